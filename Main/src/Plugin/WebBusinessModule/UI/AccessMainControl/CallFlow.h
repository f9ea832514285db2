#pragma once

#include "api/access/VideoTalkCenterManager.h"
#include "widgets/WyDialog.h"

#include <QString>

#include <cstdint>

class QAbstractButton;
class QCheckBox;
class QLabel;
class QSlider;
class QSound;
class QTimer;

namespace MonitorUI {
class CPlayerWnd;
}

namespace Vicore {
class CInterfaceSetManager;
}

namespace WebBusinessModule {

/// The base of the call dialogs: the call flow they follow alike. It queues the call notices and handles those they
/// treat the same way, and holds the ring tones, declining, hanging up, ending and cancelling the call, the talk
/// sound and volume, snapshot and recording, the "Call ended" close and the failure notices. A dialog keeps what it
/// does its own way and gives the texts in its own translation context.
class CCallFlow : public WYGUI::WyDialog, public AccessControlLogical::IVideoTalkCenterManagerObserver
{
    Q_OBJECT

public:
    using VideoTalkParam = AccessControlLogical::IVideoTalkCenterManagerObserver::Param;

    explicit CCallFlow(QWidget* pParent = nullptr);

    /// On a logic thread: only queues the notice.
    void OnNotify(const VideoTalkParam& param) override;

public slots:
    void OnDisconnectCms();

signals:
    void SignalNotifyVideoTalkCenterManagerState(AccessControlLogical::IVideoTalkCenterManagerObserver::Param param);

protected slots:
    virtual void
    OnNotifyVideoTalkCenterManagerState(AccessControlLogical::IVideoTalkCenterManagerObserver::Param param) = 0;
    void OnRejectInviteBtnClicked();
    void OnByeBtnClicked();
    void OnCloseTimerTimeout();
    void OnchkVolumstateChanged(int iState);
    void OnVolumevalueChanged(int iValue);
    void OnCaptureBtnClicked();
    void OnRecordBtnClicked();

protected:
    /// No call: the first state of each dialog's call states.
    static constexpr int IdleCallState = 0;

    /// Handles a notice that both dialogs treat alike; false for one the dialog handles itself.
    bool HandleSharedCallNotice(const VideoTalkParam& param);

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
    void CloseSound();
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
    virtual QSlider* VolumeSlider() const = 0;
    virtual QCheckBox* SoundCheck() const = 0;
    /// The window whose first view shows the caller's video.
    virtual MonitorUI::CPlayerWnd* CallPlayerWnd() const = 0;
    virtual QAbstractButton* RecordButton() const = 0;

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
