#pragma once

#include "api/device/DeviceFunction.h"
#include "widgets/WyDialog.h"

#include <map>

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

    /// A channel that is not found leaves the table empty.
    void InitChannelData(const QString& strChannelId, int iSessionId = -1);
    void DetachObserver() { m_registration.DetachObservers(); }

private:
    struct Row_t
    {
        QString strName;
        Vicore::UserDefinedSlider* pControls;
    };

    std::shared_ptr<DeviceFuncLogical::IDeviceFunction> DeviceFunction() const;
    void AddRow(const GroupLogical::ChannelInfo_t& channel);

    void OnDealClicked(const std::string& strChannelId, bool bOpen);
    void OnAdjustAudio(const std::string& strChannelId, int iVolume);
    void OnClickAllOperatorBtn(bool bOn);
    void ReportFailures(const std::vector<Gatekit::ChannelControlRsp>& failures) const;

    void OnNotify(const Param& param) override;
    void OnNotifyDeviceFunctionState(const Param& param);

    const Vicore::CInterfaceSetManager* const m_pFacade;
    WYGUI::WyStandardItemModel* const m_pModel;
    WYGUI::WyTableView* const m_pTable;
    int m_iSessionId = -1;
    std::map<std::string, Row_t> m_rows; // by channel id
    WyPluginAPI::CObserverRegistration m_registration;
};

} // namespace WindowModule
