#pragma once

#include "api/device/DeviceFunction.h"
#include "facade/OperSequence.h"
#include "widgets/WyPopOver.h"

class QGridLayout;

namespace WYGUI {
class WySlider;
}

namespace Vicore {
class CInterfaceSetManager;
}

namespace WindowModule {

/// The microphone and speaker volume of a device. Reads them whenever it is shown, and sends each change.
class CVolumeSettingDialog : public WYGUI::WyPopOver, public DeviceFuncLogical::IDeviceFunctionObserver
{
    Q_OBJECT

public:
    explicit CVolumeSettingDialog(QWidget* pParent = nullptr);

    /// Without it nothing is read or sent.
    void SetInterfaceSetManager(Vicore::CInterfaceSetManager* pFacade);
    void SetDeviceInfo(const std::string& strChannelId, int iSessionId);

signals:
    // For a host that follows the volumes (device id, volume); the pop-over sends them to the device itself and
    // raises neither.
    void SignalMicrophoneVolumeChanged(std::string strDeviceId, int iVolume);
    void SignalSpeakerVolumeChanged(std::string strDeviceId, int iVolume);
    void SignalNotifyDeviceFunctionState(const DeviceFuncLogical::IDeviceFunctionObserver::Param& param);

public slots:
    void OnMicrophoneSliderReleased();
    void OnSpeakerSliderReleased();
    /// Sent unless the sliders are being set from the device's answer.
    void OnMicrophoneVolumeChanged(int iVolume);
    void OnSpeakerVolumeChanged(int iVolume);

protected:
    void showEvent(QShowEvent* pEvent) override;
    void leaveEvent(QEvent* pEvent) override;
    void changeEvent(QEvent* pEvent) override;

private:
    void OnNotify(const Param& param) override { emit SignalNotifyDeviceFunctionState(param); }
    void OnNotifyDeviceFunctionState(const Param& param);

    WYGUI::WySlider* AddRow(QGridLayout* pLayout, const char* szLabelName, const char* szSliderName,
                            const QString& strTip);
    void SendVolume(int DeviceFuncLogical::VolumeRequest_t::*pVolume, int iVolume);
    std::shared_ptr<DeviceFuncLogical::IDeviceFunction> DeviceFunction() const;
    QString SetFailureText(const Param& param) const;

    WYGUI::WySlider* m_pMicrophone = nullptr;
    WYGUI::WySlider* m_pSpeaker = nullptr;
    bool m_bReportChanges = true;
    Vicore::CInterfaceSetManager* m_pFacade = nullptr;
    std::string m_strChannelId;
    int m_iSessionId = -1;
    Vicore::COperSequence m_requests;
    WyPluginAPI::CObserverRegistration m_registration;
};

} // namespace WindowModule
