#pragma once

#include "api/access/VideoTalkCenterManager.h"
#include "api/group/DeviceTypes.h"

#include <QString>

#include <cstdint>
#include <memory>

class QLabel;
class QSound;
class QTimer;
class QWidget;
class QAbstractButton;

namespace Vicore {
class CInterfaceSetManager;
}
namespace AccessControlLogical {
class IDoorManager;
class IPersonManager;
class IVideoTalkCenterManager;
} // namespace AccessControlLogical
namespace ANPRMonitorLogical {
class IEntranceManager;
}
namespace GroupLogical {
class IGroup;
}
namespace RemoteConfigLogical {
class ISystemConfig;
}
namespace UserLogical {
class IUser;
}

// What the call dialogs share: the door-station rule, channel ids, skin, notices and the way to the logic layer.
namespace WebBusinessModule {

/// Skin folder of the call dialogs and their widgets.
inline constexpr auto AccessSkinFolder = "WebBusinessModule/AccessMainControl";

/// A caller with a camera and doors of its own.
bool IsDoorStation(int iDeviceType, std::uint64_t ullCapabilities);
/// A door station whose video, doors and entrance are prepared for a call; an emergency phone has none of that.
bool HasDoorStationVideo(int iDeviceType, std::uint64_t ullCapabilities);

/// The first video channel and the first door channel of a device.
QString VideoChannelOf(const QString& strDeviceId);
QString DoorChannelOf(const QString& strDeviceId);

/// The number of windows of the split that holds a number of channels.
int SplitCountFor(int iChannels);

/// "<application>/Sound/sound_<en or zh>/<name>.wav".
QString GetRingSoundPath(const QString& strName);
/// The tone of that name, looping until stopped. It belongs to the process: Qt's sample cache can wait for ever
/// when a sound is deleted while its file is still loading, so the tones are made once and never deleted.
QSound* RingTone(const QString& strName);

/// Names the widget by its class, then gives it the class's sheet of the call dialogs' skin folder.
void ApplyClassStyleSheet(QWidget* pWidget);
/// An icon of the skin's "Icon" folder as the button's picture.
void SetButtonIcon(QAbstractButton* pButton, const QString& strFile);

/// A notice that does not wait for the operator.
void PostNotice(const QString& strText, bool bEnterCenter = false);

// The logic-layer objects of the current session; null when the facade or a manager is missing.
int CurrentSessionId(const Vicore::CInterfaceSetManager* pFacade);
std::shared_ptr<AccessControlLogical::IVideoTalkCenterManager>
VideoTalkCenter(const Vicore::CInterfaceSetManager* pFacade);
std::shared_ptr<AccessControlLogical::IDoorManager> DoorManager(const Vicore::CInterfaceSetManager* pFacade);
std::shared_ptr<AccessControlLogical::IPersonManager> PersonManager(const Vicore::CInterfaceSetManager* pFacade);
std::shared_ptr<ANPRMonitorLogical::IEntranceManager> EntranceManager(const Vicore::CInterfaceSetManager* pFacade);
std::shared_ptr<GroupLogical::IGroup> Group(const Vicore::CInterfaceSetManager* pFacade);
std::shared_ptr<RemoteConfigLogical::ISystemConfig> SystemConfig(const Vicore::CInterfaceSetManager* pFacade);
std::shared_ptr<UserLogical::IUser> CurrentUser(const Vicore::CInterfaceSetManager* pFacade);

/// The call flow both call dialogs follow alike: the notices they treat the same way, the ring tones, hanging up,
/// ending and cancelling the call, the talk sound and the failure notices. A dialog keeps what it does its own way
/// and gives the texts in its own translation context.
class CCallFlow
{
public:
    virtual ~CCallFlow() = default;

protected:
    using CallParam = AccessControlLogical::IVideoTalkCenterManagerObserver::Param;
    /// No call: the first state of each dialog's call states.
    static constexpr int IdleCallState = 0;

    /// Handles a notice that both dialogs treat alike; false for one the dialog handles itself.
    bool HandleSharedCallNotice(const CallParam& param);

    /// The ring tones of the process, taken once as the dialog is made.
    void TakeRingTones();
    void StopRingTones();
    /// Stops the tones and lets them go, as the dialog is uninitialised.
    void ReleaseRingTones();

    bool IsCallerDoorStation() const;
    void PostFailure(const QString& strOperation, int iResult, int iContext) const;
    /// The current invitation; false, with a notice, when there is none.
    bool GetInvitation(AccessControlLogical::IVideoTalkCenterManager& center,
                       AccessControlLogical::CallInvitationInfo_t& stuInvitation) const;

    /// Declines the ringing call; false, with a notice, when it still rings.
    bool DeclineInvitation();
    void HangUp();
    void EndVideoCall();
    void CancelVideoCall();
    /// The talk's audio is there; with the video the sound opens.
    void OnVtFirstStreamReceiveNotify();
    void OpenSound();
    /// "Call ended" over the video; the dialog closes a moment later.
    void ShowCallEnded();

    // What each dialog does its own way
    /// The text translated in the dialog's own context.
    virtual QString CallText(const char* pText) const = 0;
    virtual void HangUpRoutine() = 0;
    /// The far end rings: the call ids and the ring-back tone are taken care of.
    virtual void OnRingNotify() = 0;
    /// Closes the call's video when it is on show, before the call is ended or cancelled.
    virtual void CloseShownCallVideo() = 0;
    /// The dialog's state of a cancelled call.
    virtual int CancelledCallState() const = 0;
    virtual void SetVolumeSliderPosition(int iVolume) = 0;

    Vicore::CInterfaceSetManager* m_pInterfaceSetManager = nullptr;
    int m_iCallState = 0;
    QString m_strCallNumber;
    int m_iDeviceType = 0;
    std::uint64_t m_llDeviceCaps = 0;
    int m_iTalkArg1 = 0;
    int m_iTalkArg2 = 0;
    bool m_bCallListIgnored = true;
    int m_iStreamReadyCount = 0;
    int m_iVideoStreamReady = 0;
    int m_iAudioStreamReady = 0;
    QSound* m_pRingInSound = nullptr;
    QSound* m_pRingOutSound = nullptr;
    QLabel* m_plbCallEnded = nullptr;
    QTimer* m_pCloseTimer = nullptr;
};

} // namespace WebBusinessModule
