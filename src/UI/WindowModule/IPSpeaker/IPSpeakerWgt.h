/*
 * Declares a panel that is driven from two sides, by its user and by the logic layer. It
 * implements three observer interfaces whose private OnNotify overloads only emit signals, and the
 * queued slots behind those signals change the widgets. The expected order is
 * SetInterfaceSetManager, then SetChannelInfo, with ResetChannel before another channel is bound.
 * Volume and audio file handling is implemented in IPSpeakerWgtAudio.cpp, the rest in
 * IPSpeakerWgt.cpp.
 */
#pragma once

#include "WindowModule/SiteChannelInfo.h"
#include "api/device/DeviceFunction.h"
#include "api/group/GroupManager.h"
#include "api/talk/AudioTalkManager.h"
#include "facade/OperSequence.h"
#include "facade/gatekit/DeviceRequests.h"

#include <QWidget>

class QAbstractButton;
class QLabel;
class QSlider;

namespace Vicore {
class CInterfaceSetManager;
}

namespace WindowModule {

/// Fills an IP speaker window: the speaker's picture and name, talk and broadcast to it, its stored audio files,
/// and its microphone and speaker volumes.
class CIPSpeakerWgt : public QWidget,
                      public GroupLogical::IChannelObserver,
                      public DeviceFuncLogical::IDeviceFunctionObserver,
                      public AudioTalkLogical::IAudioTalkObserver
{
    Q_OBJECT

public:
    explicit CIPSpeakerWgt(QWidget* pParent = nullptr);
    ~CIPSpeakerWgt() override;

    // The facade is kept as a plain pointer and not owned, so it has to stay valid as long as the
    // panel uses it.
    void SetInterfaceSetManager(Vicore::CInterfaceSetManager* pFacade);
    // Has no effect while a channel is bound, when the channel id is empty or when the session's
    // group is not found.
    void SetChannelInfo(const SiteChannelInfo_t& channel);
    /// Ends the panel's own talk, and lets the channel go.
    void ResetChannel();
    // Still describes the last channel after ResetChannel, while GetChannelId and GetChannelName
    // return nothing from then on.
    SiteChannelInfo_t GetChannelInfo() const { return m_channel; }
    QString GetChannelId() const;
    QString GetChannelName() const;
    bool IsOnline() const { return m_bOnline; }
    // Already true when a start has been requested, before the result is known.
    bool IsOwnTalk() const { return m_bOwnTalk; }
    int GetDeviceProtocol() const { return m_iProtocol; }
    void SetDeviceOnline(const QString& strDeviceId, bool bOnline);

    QAbstractButton* TalkButton() const { return m_pTalk; }
    QAbstractButton* BroadcastButton() const { return m_pBroadcast; }
    QAbstractButton* PlayButton() const { return m_pPlay; }
    QAbstractButton* StopButton() const { return m_pStop; }
    QSlider* MicrophoneSlider() const { return m_pMicrophone; }
    QSlider* SpeakerSlider() const { return m_pSpeaker; }
    QWidget* SliderArea() const { return m_pSliders; }
    QLabel* PictureLabel() const { return m_pPicture; }

signals:
    // Emitted on each online update, even if the state is the same as before, but not by
    // SetChannelInfo. Whoever binds a channel has to read IsOnline afterwards.
    void SignalChnStateChanged(bool bOnline);
    // This signal and the next two only carry observer notices from OnNotify to the queued slots.
    void SignalNotifyChannelState(GroupLogical::IChannelObserver::Param struParam);
    void signalNotifyTalkState(AudioTalkLogical::IAudioTalkObserver::Param struParam);
    void SignalNotifyDeviceFunctionState(DeviceFuncLogical::IDeviceFunctionObserver::Param struParam);

protected:
    void resizeEvent(QResizeEvent* pEvent) override;
    /// The audio format dialog, modal; false when the user cancelled it.
    virtual bool AskTalkMedia(AudioTalkLogical::TalkMediaInfo_t& media);
    /// The audio file dialog, modal.
    virtual void ChooseAudioFile(const std::vector<DeviceFuncLogical::AudioFileInfo_t>& files);

private slots:
    void OnBtnTalkClicked();
    void OnBtnBroadcastClicked();
    void OnBtnPlayAudioClicked();
    void OnBtnStopAudioClicked();
    void OnMicrophoneSliderReleased();
    void OnSpeakerSliderReleased();
    void OnNotifyChannelState(GroupLogical::IChannelObserver::Param struParam);
    void OnNotifyTalkState(AudioTalkLogical::IAudioTalkObserver::Param struParam);
    void OnNotifyDeviceFunctionState(DeviceFuncLogical::IDeviceFunctionObserver::Param struParam);
    // Talk, broadcast and volume without their buttons' steps; nothing in the panel connects them.
    void OnBtnStartTalk();
    void OnBtnStartBroadcast();
    void OnBtnCloseTalk();
    void OnBtnStopBroadcast();
    void OnMicrophoneValueChanged(int iVolume);
    void OnSpeakerValueChanged(int iVolume);

public slots:
    void OnSelectAudioFileInfo(const Gatekit::IPSpeakerControlReq_t& vecInfo);

private:
    // The parameter type alone decides which of the three overloads a notice reaches.
    void OnNotify(const GroupLogical::IChannelObserver::Param& param) override;
    void OnNotify(const DeviceFuncLogical::IDeviceFunctionObserver::Param& param) override;
    void OnNotify(const AudioTalkLogical::IAudioTalkObserver::Param& param) override;

    AudioTalkLogical::IAudioTalkManager* TalkManager() const;
    std::shared_ptr<DeviceFuncLogical::IDeviceFunction> DeviceFunction() const;
    std::shared_ptr<GroupLogical::IGroup> Group() const;
    int CurrentSessionId() const;
    void Observe();
    void OnTalkButton(QAbstractButton* pButton, AudioTalkLogical::TalkKind_e eKind);
    /// Starts a talk or broadcast when the channel is bound, online and known; the result is kept.
    void StartOwnTalk(AudioTalkLogical::TalkKind_e eKind);
    void StopOwnTalk();
    void ExplainRefusal();
    void SetControlsEnabled(bool bEnabled);
    void ApplyLayout();
    // Either argument may be VolumeUnchanged, so one side can be set without touching the other.
    void SendVolume(int iMicrophone, int iSpeaker);
    // With bReport false the request is sent, but neither success nor failure is shown.
    void SendSpeakerControl(const Gatekit::IPSpeakerControlReq_t& request, bool bReport);
    void WriteTalkLog(bool bSuccess, bool bStart, AudioTalkLogical::TalkKind_e eKind);
    void UpdateOnline(bool bOnline);
    void ShowNotice(const QString& strText) const;
    QString ErrorText(const QString& strPrefix, int iCode) const;

    QLabel* m_pPicture = nullptr;
    QLabel* m_pName = nullptr;
    QAbstractButton* m_pTalk = nullptr;
    QAbstractButton* m_pBroadcast = nullptr;
    QAbstractButton* m_pPlay = nullptr;
    QAbstractButton* m_pStop = nullptr;
    QWidget* m_pSliders = nullptr;
    QSlider* m_pMicrophone = nullptr;
    QSlider* m_pSpeaker = nullptr;

    // Being set is what makes the panel count as bound. ResetChannel clears it, and late talk
    // notices are dropped from then on.
    std::shared_ptr<GroupLogical::IChannel> m_pChannel;
    // Keeps its value after ResetChannel, so check m_pChannel to learn whether a channel is bound.
    std::string m_strChannelId;
    std::string m_strDeviceId;
    SiteChannelInfo_t m_channel;
    Vicore::CInterfaceSetManager* m_pFacade = nullptr;
    // Result of the latest start, or of a stop made by the panel itself on closing, on a break or
    // on going offline. A negative value after a start means it was refused.
    int m_iLastTalkResult = -1;
    bool m_bOnline = false;
    // Set as soon as StartTalk has been called, and cleared by a refusal, a confirmed stop,
    // closing or a break that is not Silent.
    bool m_bOwnTalk = false;
    // The device's access type, or 0 if the group did not know the device when the channel was
    // bound.
    int m_iProtocol = 0;
    Gatekit::IPSpeakerControlReq_t m_lastPlay;
    // Sequence numbers of the device requests sent from here. Answers with other numbers are
    // ignored.
    Vicore::COperSequence m_requests;
    // False only while reported volumes are being put into the sliders. SendVolume does nothing
    // during that time.
    bool m_bApplyVolume = true;

    // Covers the talk manager and the device functions. The channel has its own registration
    // below, so Observe can renew this one without losing the channel's notices.
    WyPluginAPI::CObserverRegistration m_observers;
    WyPluginAPI::CObserverRegistration m_channelObserver;
};

} // namespace WindowModule
