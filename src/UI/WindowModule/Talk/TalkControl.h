#pragma once

#include "WindowModule/Control/WndControl.h"
#include "api/talk/AudioTalkManager.h"

#include <string>

namespace WindowModule {

/// Busy codes of CTalkControl::CheckTalkBusy.
enum TalkBusy_e : int {
    TalkBusy_Cascaded = -1000006,  // the id names a device of another site
    TalkBusy_SameTalk = -1000007,  // a talk with this id runs
    TalkBusy_OtherTalk = -1000008, // a talk with another id runs
    TalkBusy_Broadcasting = -1000009,
    TalkBusy_OnvifDevice = -1000023,
};

/// The area's way to the audio-talk logic for the device talk: whether a talk may start, its media settings, its
/// start and stop, and the talk notices of its own talks as control events.
class CTalkControl : public CWndControl, public AudioTalkLogical::IAudioTalkObserver
{
    Q_OBJECT

public:
    explicit CTalkControl(QObject* pParent = nullptr);
    ~CTalkControl() override;

    int Init() override;
    void UnInit() override;

    /// 0 when a talk may start, else a TalkBusy_e with CtrlEvent_TalkBusy; -4 when a manager is missing.
    int CheckTalkBusy(const QString& strId);
    /// 0 when requested; CtrlEvent_TalkResult follows. A refusal comes back at once, also as that event.
    int StartTalk(const QString& strId);
    int StopTalk(const std::string& strId);
    std::string GetTalkingChannel() const;
    int GetTalkMediaInfo(bool* pSkipDialog, int* pEncoding, int* pBits, int* pSampleRate) const;
    int SetTalkMediaInfo(int iEncoding, int iBits, int iSampleRate);

signals:
    void signalNotifyTalkState(AudioTalkLogical::IAudioTalkObserver::Param struParam);

protected slots:
    void OnNotifyTalkState(AudioTalkLogical::IAudioTalkObserver::Param struParam);

private:
    void OnNotify(const AudioTalkLogical::IAudioTalkObserver::Param& param) override;
    AudioTalkLogical::IAudioTalkManager* TalkManager() const;
    int CurrentSessionId() const;

    QMetaObject::Connection m_notices;
    WyPluginAPI::CObserverRegistration m_registration;
};

} // namespace WindowModule
