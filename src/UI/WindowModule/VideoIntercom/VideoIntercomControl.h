#pragma once

#include "WindowModule/Door/DoorNoticeControl.h"
#include "WindowModule/VideoIntercom/IntercomRules.h"

#include <cstdint>
#include <string>
#include <vector>

namespace GroupLogical {
struct DeviceInfo_t;
struct ChannelInfo_t;
} // namespace GroupLogical

namespace WindowModule {

class CPreviewControl;

/// The call engine of the video calls from the client to intercom devices, for the intercom windows of an area.
/// It also turns door events and door states into control events, as the door control does.
class CVideoIntercomControl : public CDoorNoticeControl, public AccessControlLogical::IVideoTalkCenterManagerObserver
{
    Q_OBJECT

public:
    explicit CVideoIntercomControl(QObject* pParent = nullptr);

    int Init() override;

    // Calls
    /// True when the channel's record was found, whatever became of the call.
    bool StartVideoCall(const SiteChannelInfo_t& channel);
    bool RequestVideoCall(int iSessionId, const QString& strNumber);
    /// Empty when no device answers to the call number.
    QString FindCalleeChannel(int iSessionId, bool bSilent);
    void CancelVideoCall(int iSessionId);
    void EndVideoCall(int iSessionId);
    void ResetVideoCall(int iSessionId);
    /// Opening starts a call; closing cancels it and answers true.
    bool ToggleVideoCall(const SiteChannelInfo_t& channel, bool bOpen);

    // Doors of the called device
    /// iDoor 0 or 1. -1000003 for an offline door, -1 when the door is not found, -4 without managers.
    int Unlock(const SiteChannelInfo_t& channel, int iDoor);
    /// The number of doors of the device, or -4; fills the tips of the first two.
    int GetUnlockTexts(int iSessionId, const QString& strChannelId, QString& strFirst, QString& strSecond);
    bool GetLinkedChannels(const SiteChannelInfo_t& channel, std::vector<std::string>& ids) const;

    /// Raises CtrlEvent_OpenVideo for the window manager.
    void RequestOpenVideo(int iWndIndex, const QString& strFirst, const QString& strSecond);
    /// The live control of an intercom window; null when it cannot be made.
    CPreviewControl* CreatePreviewControl(int iWndIndex);

    // State
    int GetCallState() const { return m_iCallState; }
    void SetCallState(int iState) { m_iCallState = iState; }
    int GetDeviceType() const { return m_iDeviceType; }
    std::uint64_t GetDeviceCapability() const { return m_ullCapabilities; }
    QString GetCallNumber() const { return m_strCallNumber; }
    bool IsServiceOnline() const { return m_iServiceOnline != 0; }
    int GetServiceOnline() const { return m_iServiceOnline; }
    void SetServiceOnline(int iOnline) { m_iServiceOnline = iOnline; }
    void SetCallId(int iCallId) { m_iCallId = iCallId; }
    void SetSecondCallId(int /*iCallId*/) {}
    int GetSuffixMode() const { return m_iSuffixMode; }

signals:
    void
    SignalNotifyVideoTalkCenterManagerState(AccessControlLogical::IVideoTalkCenterManagerObserver::Param struParam);
    void SignalNotifyVideoTalkStop(bool isOpen);
    /// Relays the talk state of the live controls that this control made.
    void SignalUpdateTalkState(int iTalkType, const QString& strCameraId, bool bTalkState);

protected slots:
    void OnNotifyDoorManagerState(AccessControlLogical::IDoorManagerObserver::Param struParam) override;
    void NotifyVideoTalkCenterManagerState(AccessControlLogical::IVideoTalkCenterManagerObserver::Param struParam);
    void OnNotifyVideoTalkCenterManagerState(AccessControlLogical::IVideoTalkCenterManagerObserver::Param struParam);

protected:
    void Observe(int iSessionId, WyPluginAPI::CObserverRegistration& registration) override;

private:
    void OnNotify(const AccessControlLogical::IVideoTalkCenterManagerObserver::Param& param) override;
    std::shared_ptr<AccessControlLogical::IVideoTalkCenterManager> CallManager(int iSessionId) const;
    /// The device behind a channel id, or behind a device id.
    bool FindDevice(int iSessionId, const std::string& strId, GroupLogical::DeviceInfo_t& device) const;
    bool DoorChannels(int iSessionId, const QString& strChannelId, std::vector<GroupLogical::ChannelInfo_t>& doors);

    int m_iDoorRequestId = 0;
    int m_iSuffixMode = 0;
    int m_iServiceOnline = 1;
    QString m_strCallNumber;
    int m_iCallState = CallState_None;
    int m_iCallId = 0;
    int m_iSecondCallId = 0;
    int m_iDeviceType = 0;
    std::uint64_t m_ullCapabilities = 0;
};

/// Shows a message notifier notice, as every part of a call does.
void ShowCallNotice(const QString& strText);

} // namespace WindowModule
