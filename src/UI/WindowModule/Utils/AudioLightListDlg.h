#pragma once

#include "api/device/DeviceFunction.h"
#include "widgets/WyDialog.h"

namespace Gatekit {
struct ChannelControlRsp;
}
namespace GroupLogical {
struct ChannelInfo_t;
}
namespace Vicore {
class CInterfaceSetManager;
class UserDefinedSlider;
} // namespace Vicore
namespace WYGUI {
class WyStandardItemModel;
class WyTableView;
} // namespace WYGUI

namespace WindowModule {

/// Lists the sirens and lights of a camera, switches one or all of them, and sets the sirens' volumes.
class QAlarmManageAudioLightListDlg : public WYGUI::WyDialog, private DeviceFuncLogical::IDeviceFunctionObserver
{
    Q_OBJECT

public:
    QAlarmManageAudioLightListDlg(QWidget* pParent, const Vicore::CInterfaceSetManager* pFacade);

    /// A channel or device that is not found leaves the table as it was.
    void InitChannelData(const QString& strChannelId);
    /// Called when the area that owns the dialog is torn down.
    void DetachObserver() { m_registration.DetachObservers(); }

signals:
    void SignalNotifyDeviceFunctionState(const DeviceFuncLogical::IDeviceFunctionObserver::Param& param);

private slots:
    void OnDealClicked(const std::string& strChannelId, bool bOpen);
    void OnAdjustAudio(const std::string& strChannelId, int iVolume);
    void OnClickAllOperatorBtn();
    void OnNotifyDeviceFunctionState(const DeviceFuncLogical::IDeviceFunctionObserver::Param& struParam);

private:
    std::shared_ptr<DeviceFuncLogical::IDeviceFunction> DeviceFunction() const;
    void FillTable();
    void AddRow(const GroupLogical::ChannelInfo_t& channel, std::vector<std::string>& volumeQueries);
    /// The row's controls, when the channel is an audio channel of the device that the table shows.
    Vicore::UserDefinedSlider* AudioControls(const std::string& strChannelId) const;
    void ReportFailures(const std::vector<Gatekit::ChannelControlRsp>& failures) const;

    void OnNotify(const Param& param) override;

    const Vicore::CInterfaceSetManager* const m_pFacade;
    WYGUI::WyStandardItemModel* const m_pModel;
    WYGUI::WyTableView* const m_pTable;
    QString m_strDeviceId;
    QString m_strChannelId;
    WyPluginAPI::CObserverRegistration m_registration;
};

} // namespace WindowModule
