/*
 * Runs the sound, the audio talk and the bound speaker's audio files of one live window. StartTalk
 * picks the target, closes the sound and hands the control to the talk logic as owner; the outcome
 * comes back later through OnNotifyTalkState, whose handlers correct m_info.bTalking and signal
 * the new state. Sound and talk exclude each other: OpenAudio opens sound only while the talk
 * state is Idle. The talk methods share m_strBindTalkId, which the one-argument IsBindChannelTalk
 * fills, so it may be read only after that call has returned true.
 */
#include "WindowModule/Control/PreviewControl.h"

#include "WindowModule/Audio/AudioSettingDialog.h"
#include "api/group/GroupManager.h"
#include "base/Log.h"
#include "facade/GlobalPlayInfo.h"
#include "facade/InterfaceSetManager.h"
#include "facade/gatekit/DeviceRequests.h"

#include <QApplication>
#include <QJsonArray>
#include <QPointer>

namespace WindowModule {

using namespace AudioTalkLogical;
using Gatekit::CGatekit;

namespace {

// WriteTalkLog takes this code for TalkKind_e::Voice and the next one for any other kind.
constexpr auto TalkLogCode = "254";
constexpr auto BroadcastLogCode = "255";

// The common head of the talk events' payload: [type, result]. HandleTalkStarted appends three
// media values to it for a refused format, which makes five entries, so the order here must stay
// as it is.
QJsonArray TypeAndResult(const IAudioTalkObserver::Param& param)
{
    return {int(param.eTalkType), param.iResult};
}

} // namespace

// Sound

int CPreviewControl::OpenAudio(bool bOpen)
{
    if (!Talk() || !Group() || !IsPlaying())
        return WndResult_InvalidWnd;
    if (!bOpen) {
        // Whichever window has the sound loses it too.
        ForgetAudio();
        // Closing needs no check of the audio right or the talk state, which lets StartTalk
        // silence the window at any moment. The player is closed first, then the global sound is
        // stopped and its component detached.
        GetPlayer()->CloseSound();
        Vicore::CGlobalPlayInfo::Instance().StopSoundWithInstance();
        Vicore::CGlobalPlayInfo::Instance().DetachComponent(nullptr);
        return WndResult_Ok;
    }

    // Opening is refused during a talk or a broadcast, not only during this window's own talk,
    // because the state belongs to the talk logic as a whole.
    if (!CheckAudioRight() || GetTalkState() != TalkState_e::Idle)
        return WndResult_Failed;
    if (GetPlayer()->IsSoundOpen())
        return WndResult_Ok;
    // A sound that does not start is told by the stream's own notice.
    CBaseVideoControl::OpenAudio(true);
    return WndResult_Ok;
}

// Brings the sound in line with the present state: forgotten while a talk runs, opened or closed
// as IsAudioWanted says while the window plays, and stopped globally otherwise. The result of
// OpenAudio is dropped, so the caller gets WndResult_Ok even when the right to listen is missing.
int CPreviewControl::RefreshAudioState()
{
    // GetTalkState is empty without talk logic, and an empty optional differs from Idle, so that
    // case takes this branch too.
    if (GetTalkState() != TalkState_e::Idle)
        ForgetAudio();
    else if (IsPlaying())
        OpenAudio(IsAudioWanted());
    else
        Vicore::CGlobalPlayInfo::Instance().StopSoundWithInstance();
    return WndResult_Ok;
}

// Starting and stopping a talk

std::optional<TalkState_e> CPreviewControl::GetTalkState() const
{
    return Talk() ? std::optional(Talk()->GetTalkState()) : std::nullopt;
}

TalkKind_e CPreviewControl::GetTalkKind() const
{
    return Talk() ? Talk()->GetTalkKind() : TalkKind_e::Voice;
}

// Fills media with the current format; the return value says whether the media dialog is to be
// skipped, not whether the call worked. Without talk logic media stays untouched and the answer is
// false.
bool CPreviewControl::GetTalkMediaInfo(TalkMediaInfo_t& media) const
{
    if (!Talk())
        return false;
    Talk()->GetTalkMediaInfo(media);
    return Talk()->IsTalkMediaDialogSkipped();
}

int CPreviewControl::SetTalkMediaInfo(const TalkMediaInfo_t& media)
{
    if (!Talk())
        return WndResult_InvalidWnd;
    Talk()->SetTalkMediaInfo(media);
    return WndResult_Ok;
}

// Looks for a speaker bound to the channel and keeps its id in m_strBindTalkId. When none is found
// the member keeps its former value, so callers must test the result before they read it.
bool CPreviewControl::IsBindChannelTalk(const std::string& strChannelId)
{
    return IsBindChannelTalk(strChannelId, m_strBindTalkId);
}

// The first related id whose device is a CameraSpeaker wins. With relations A (a camera), B and C
// (both speakers), strBindId becomes B and C is not looked at. strBindId is written only when the
// result is true.
bool CPreviewControl::IsBindChannelTalk(const std::string& strChannelId, std::string& strBindId) const
{
    const auto pConfig = SystemConfig();
    if (!pConfig || !Group() || strChannelId.empty())
        return false;

    std::vector<std::string> vecRelated;
    if (const int iResult = pConfig->GetVideoRelation(strChannelId, vecRelated); iResult != WndResult_Ok) {
        KLOG_INFO("Get video relation error[%d].", iResult);
        return false;
    }
    for (const std::string& strId : vecRelated) {
        const auto device = FindDevice(strId);
        // A related id without a device record is logged and passed over; a later one may still be
        // the speaker.
        if (!device) {
            KLOG_ERROR("GetDevInfoByChnID failed. ChannelCode:%s", strId.c_str());
        } else if (device->iType == GroupLogical::DeviceType::CameraSpeaker) {
            strBindId = strId;
            return true;
        }
    }
    return false;
}

// Uses a local string rather than m_strBindTalkId, so a const query cannot disturb the id a talk
// relies on. Empty when no speaker is bound.
std::string CPreviewControl::GetBindTalkChannel() const
{
    std::string strBindId;
    IsBindChannelTalk(m_info.strChannelId, strBindId);
    return strBindId;
}

int CPreviewControl::GetTalkMode(int& iMode, std::string& strTalkId) const
{
    if (!Group())
        return WndResult_InvalidWnd;
    // Both outputs get their defaults before the look-up, so after WndResult_Failed they hold the
    // channel's id and the Channel type. With no group they are left as the caller set them.
    strTalkId = m_info.strChannelId;
    iMode = int(TalkType_e::Channel);
    const auto device = FindDevice();
    if (!device)
        return WndResult_Failed;
    iMode = int(TalkTypeOfDevice(device->iType));
    return WndResult_Ok;
}

// Tells why a talk could not be started or stopped now, without changing anything. The checks run
// from the window, over cascaded channels and the device record, to the talk that is already
// running.
int CPreviewControl::CheckTalkCondition(bool bStart) const
{
    if (!Talk() || !Group() || !IsPlaying())
        return WndResult_InvalidWnd;
    if (GroupLogical::IsCascadedId(m_info.strChannelId))
        return VideoResult_Cascaded;
    int iMode = 0;
    std::string strTalkId;
    if (const int iResult = GetTalkMode(iMode, strTalkId); iResult != WndResult_Ok)
        return iResult;
    // A stop needs no idle talk logic. Beyond this point a start has met a running talk, and what
    // follows only picks the code that names it.
    if (!bStart || GetTalkState() == TalkState_e::Idle)
        return WndResult_Ok;

    if (GetTalkState() == TalkState_e::Broadcasting || GetTalkKind() == TalkKind_e::Broadcast)
        return VideoResult_ClientBroadcasting;
    // If the window shows channel A and A is talking, the answer is VideoResult_DeviceTalking; if
    // B is talking, it is VideoResult_ClientTalking.
    return Talk()->GetTalkingChannel() == m_info.strChannelId ? VideoResult_DeviceTalking : VideoResult_ClientTalking;
}

// Starts or stops this window's talk. A return of 0 or more means only that the request was
// accepted; the real outcome arrives through HandleTalkStarted.
int CPreviewControl::StartTalk(bool bStart, TalkKind_e eKind)
{
    if (!Talk())
        return WndResult_InvalidWnd;
    if (!bStart)
        return StopOwnTalk();

    int iMode = int(TalkType_e::Channel);
    std::string strTalkId;
    if (const int iResult = GetTalkMode(iMode, strTalkId); iResult != WndResult_Ok)
        return iResult;
    // The sound goes off before the talk begins. It is not restored here if the start fails.
    OpenAudio(false);
    // IsBindChannelTalk has to run first, as it fills m_strBindTalkId. A bound speaker replaces
    // the target id only; iMode still follows the type of the window's own device.
    const std::string strTarget = IsBindChannelTalk(strTalkId) ? m_strBindTalkId : strTalkId;
    // Passing this as owner is what lets OnNotify recognise the answer, since notices of other
    // owners are dropped there.
    const int iResult = Talk()->StartTalk(strTarget, TalkType_e(iMode), this, GetSessionId(), eKind);
    if (iResult >= 0)
        m_info.bTalking = true;
    return iResult;
}

int CPreviewControl::StopOwnTalk()
{
    if (GetTalkState() != TalkState_e::Talking)
        return ResultCode::NoTalkToStop;

    // Only the window's own channel, or the one its talk is bound to, is ended here.
    const std::string strRunningId = Talk()->GetTalkingChannel();
    if (!IsOwnTalk(TalkType_e::Channel, strRunningId))
        return ResultCode::NoTalkToStop;
    // Cleared before the answer is known. If the stop fails, HandleTalkStopped announces the talk
    // as still running and UpdateTalkState sets the flag again.
    m_info.bTalking = false;
    return Talk()->StopTalk(strRunningId);
}

// Decides whether a talk with this id concerns the window. An empty id or a type other than Device
// and Channel never does, while the bound speaker's id does for both types.
bool CPreviewControl::IsOwnTalk(TalkType_e eType, const std::string& strId)
{
    if (strId.empty() || (eType != TalkType_e::Device && eType != TalkType_e::Channel))
        return false;
    if (IsBindChannelTalk(m_info.strChannelId) && strId == m_strBindTalkId)
        return true;
    if (eType == TalkType_e::Channel)
        return strId == m_info.strChannelId;
    // A device talk may be named by the window's own id or by a channel of the same device, so the
    // device part of the id is compared with strDeviceCode as well.
    return strId == m_info.strChannelId || GroupLogical::DeviceIdOfChannel(strId) == m_info.strDeviceCode;
}

// Takes over a changed talk state and returns true when the talk is the window's own. The timer is
// handled before that test, so another channel's talk starts or stops it too.
bool CPreviewControl::UpdateTalkState(int iTalkType, const QString& strCameraId, bool bTalkState)
{
    if (!Group())
        return false;

    // Whichever channel talks: a low-power device's window ends only its own talk when the timer runs out.
    if (bTalkState && m_info.bLowPower)
        m_talkStopTimer.start();
    else
        m_talkStopTimer.stop();

    if (!IsOwnTalk(TalkType_e(iTalkType), strCameraId.toStdString()))
        return false;
    m_info.bTalking = bTalkState;
    return true;
}

void CPreviewControl::OnTalkStopTimeOut()
{
    // The time limit ends a talk the way a user would. NoTalkToStop means the running talk is not
    // this window's, or there is none, so no notice is shown.
    if (StartTalk(false) == ResultCode::NoTalkToStop)
        return;
    ShowNotice(tr("The preset time of audio talk of %1 has passed. Audio talk will be stopped automatically.")
                   .arg(QString::fromStdString(m_info.strChannelName)));
}

// The talk logic's answers

void CPreviewControl::OnNotifyTalkState(const IAudioTalkObserver::Param& param)
{
    switch (param.eKind) {
    case TalkNotice_e::StartResult:
        return HandleTalkStarted(param);
    case TalkNotice_e::StopResult:
        return HandleTalkStopped(param);
    case TalkNotice_e::Ended:
        return AnnounceTalkState(param, false);
    case TalkNotice_e::Broken:
        return HandleTalkBroken(param);
    }
}

void CPreviewControl::HandleTalkStarted(const IAudioTalkObserver::Param& param)
{
    if (!Talk() || GetTalkState() == TalkState_e::Broadcasting || param.pOwner != this)
        return;

    // The bound flag is set only for a start that succeeded; HandleTalkStopped takes it back after
    // a successful stop.
    const bool bStarted = param.iResult == WndResult_Ok;
    if (bStarted && IsBindChannelTalk(m_info.strChannelId))
        Talk()->SetBindChannelTalk(true);
    // A refused format is told with the recommended one, so the receiver can ask for it and try
    // again. The general start result is then left out below, but the state is still announced as
    // not talking and the failure logged.
    if (param.iResult == ResultCode::TalkMediaRefused) {
        const TalkMediaInfo_t& media = param.stuRecommended;
        emit sgnGeneralPreviewEvent(PreviewEvent_TalkMediaRequired, TypeAndResult(param)
                                                                        << media.iSampleRate << media.iSampleBits
                                                                        << int(media.eEncoding));
    }
    AnnounceTalkState(param, bStarted);
    // The talk dialog's own talks are told as failures whatever their result.
    const bool bDialogTalk = param.eTalkType == TalkType_e::DeviceDialog;
    if ((!bStarted || bDialogTalk) && param.iResult != ResultCode::TalkMediaRefused)
        emit sgnGeneralPreviewEvent(PreviewEvent_TalkStartResult, TypeAndResult(param));
    WriteTalkLog(param, true);
}

void CPreviewControl::HandleTalkStopped(const IAudioTalkObserver::Param& param)
{
    const bool bStopped = param.iResult == WndResult_Ok;
    if (!bStopped)
        emit sgnGeneralPreviewEvent(PreviewEvent_TalkStopResult, TypeAndResult(param));
    else if (Talk() && IsBindChannelTalk(m_info.strChannelId))
        Talk()->SetBindChannelTalk(false);
    // A failed stop means the talk goes on, so it is announced as talking. For a low-power device
    // this also restarts the stop timer.
    AnnounceTalkState(param, !bStopped);
    WriteTalkLog(param, false);
}

void CPreviewControl::HandleTalkBroken(const IAudioTalkObserver::Param& param)
{
    if (!Talk() || param.eTalkKind == TalkKind_e::Broadcast)
        return;
    if (param.eTalkType == TalkType_e::DeviceDialog) {
        emit sgnGeneralPreviewEvent(PreviewEvent_TalkStartResult, TypeAndResult(param));
        return;
    }

    AnnounceTalkState(param, param.iResult == WndResult_Ok);
    ShowNotice(tr("Abnormal voice talk."));
}

// Updates this control before the signal goes out, so a receiver that asks it back finds the new
// state. The signal is sent whether or not the talk is the window's own.
void CPreviewControl::AnnounceTalkState(const IAudioTalkObserver::Param& param, bool bTalking)
{
    // The talk dialog's talks are not shown in video windows.
    if (param.eTalkType == TalkType_e::DeviceDialog)
        return;
    const QString strId = QString::fromStdString(param.strId);
    UpdateTalkState(int(param.eTalkType), strId, bTalking);
    emit SignalUpdateTalkState(int(param.eTalkType), strId, bTalking);
}

// Works from the session and id in the notice instead of m_info. If the channel cannot be looked
// up, the entry is still written.
void CPreviewControl::WriteTalkLog(const IAudioTalkObserver::Param& param, bool bStarted) const
{
    // The window may show another channel by now, even of another site.
    GroupLogical::ChannelInfo_t channel;
    if (const auto pGroup = Vicore::GetGroup(GetInterfaceSetManager(), param.iSessionId))
        pGroup->GetChannelInfoByCode(param.strId, channel);

    const bool bVoice = param.eTalkKind == TalkKind_e::Voice;
    const QString strText = bVoice ? (bStarted ? tr("Started voice talk on %1") : tr("Stopped voice talk on %1"))
                                   : (bStarted ? tr("Started broadcasting on %1") : tr("Stopped broadcasting on %1"));
    WriteOperateLog(param.iSessionId, bVoice ? TalkLogCode : BroadcastLogCode,
                    strText.arg(QString::fromStdString(channel.strName)), param.iResult == WndResult_Ok);
}

// The audio files of the bound speaker

void CPreviewControl::RequestAudioFileList()
{
    if (const auto pDevice = DeviceFunction())
        m_requests.InsertSeq(pDevice->RequestAudioFileList(GetBindTalkChannel(), GetSessionId()));
}

// Called from OnNotifyDeviceFunctionState, which has made sure that DeviceFunction exists.
void CPreviewControl::ChooseAudioFile(int iResult)
{
    if (iResult != WndResult_Ok)
        return ShowNotice(tr("Failed to get the audio list."));

    auto* pDialog = new CAudioSettingDialog(QApplication::activeWindow());
    pDialog->setAttribute(Qt::WA_DeleteOnClose);
    pDialog->SetAudioFileList(DeviceFunction()->GetAudioFileList(GetBindTalkChannel()));
    connect(pDialog, &CAudioSettingDialog::SgnSelectAudioFileInfo, this, &CPreviewControl::OnSelectAudioFileInfo,
            Qt::QueuedConnection);
    // exec runs its own event loop, in which this control may be destroyed; the pointer is tested
    // before a member is touched.
    const QPointer<CPreviewControl> self(this);
    if (pDialog->exec() != QDialog::Accepted && self)
        m_ipSpeakerRequest = {};
}

// Sends the chosen request to the speaker and reports on it. The request is kept in
// m_ipSpeakerRequest before it is sent.
void CPreviewControl::OnSelectAudioFileInfo(const Gatekit::IPSpeakerControlReq_t& request)
{
    using namespace Gatekit::CTesselModule;
    m_ipSpeakerRequest = request;
    // The control may be gone once ExecuteFuncs returns, so nothing of it is used before the test
    // below.
    const QPointer<CPreviewControl> self(this);
    std::vector<Gatekit::ChannelControlRsp> vecFailures;
    const int iResult = CGatekit::GetInstance().ExecuteFuncs(PacketIPSpeakerControl(request, GetSessionId()),
                                                             ParseChannelControl(vecFailures), tr("Failed to play"));
    if (!self)
        return;

    // The answer is told by the speaker's name; a speaker the user cannot see is told nothing.
    const auto speaker =
        request.vecEntries.empty() ? std::nullopt : FindChannel(request.vecEntries.front().strChannelId);
    if (!speaker)
        return;
    // Success needs both a good overall result and an empty failure list; each entry of that list
    // gets its own error notice.
    if (iResult == WndResult_Ok && vecFailures.empty())
        ShowNotice(tr("Successfully played the audio on channel %1.").arg(QString::fromStdString(speaker->strName)));
    for (const Gatekit::ChannelControlRsp& failure : vecFailures) {
        KLOG_INFO("Failed to play, errorCode = %d", failure.iResult);
        ShowErrorNotice(tr("Failed to play"), failure.iResult);
    }
}

void CPreviewControl::StopIPSpeakerAudio()
{
    const Gatekit::IPSpeakerControlReq_t request{{{GetBindTalkChannel(), {}}}, Gatekit::IPSpeakerOperation_e::Stop};
    CGatekit::GetInstance().ExecuteFuncs(Gatekit::CTesselModule::PacketIPSpeakerControl(request, GetSessionId()));
}

} // namespace WindowModule
