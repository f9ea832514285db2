/*
 * Runs the sound, the talk and the bound speaker of a live view window. A talk request goes
 * through OnTalkCommand, which picks start or stop, and then StartWndTalk, which checks the
 * conditions, settles the audio format and hands over to m_pControl. With a talk channel bound to
 * the camera, the Intercom button opens a list of operations instead, and its choices come back
 * through OnIPSpeakerOperation into the same path. Whether sound or talk is on is asked of
 * m_pControl at the time of the click rather than stored here, and sound is refused while a talk
 * or a broadcast runs.
 */
#include "WindowModule/Window/PreviewWnd.h"

#include "WindowModule/Control/PreviewControl.h"
#include "WindowModule/IPSpeaker/AudioStateWgt.h"
#include "WindowModule/ToolBar/PreviewWndToolBar.h"
#include "WindowModule/VideoIntercom/VideoIntercomControl.h"
#include "api/ResultCode.h"
#include "facade/ErrorCode.h"
#include "facade/GlobalInfo.h"
#include "facade/TalkMediaTranDlg.h"

#include <QCursor>
#include <QJsonArray>
#include <QPointer>

namespace WindowModule {

using namespace AudioTalkLogical;
using Vicore::QTalkMediaTranDlg;

// Sound

void CPreviewWnd::OnSoundCommand()
{
    if (!m_pControl)
        return;
    EmitWndGeneralEvent(WndEvent_SetFocus);

    // An empty optional equals none of the enumerators, so it passes the first two checks and ends
    // at the Idle test with the general message.
    const std::optional<TalkState_e> eTalk = m_pControl->GetTalkState();
    if (eTalk == TalkState_e::Broadcasting)
        return emit sgnShowNotify(tr("Cannot open audio when in broadcasting."));
    if (eTalk == TalkState_e::Talking)
        return emit sgnShowNotify(tr("Cannot open audio when in talk."));
    // Without the talk logic, or in a state of it that this window does not know, the sound stays shut.
    if (eTalk != TalkState_e::Idle)
        return emit sgnShowNotify(tr("Failed to open audio."));
    if (IsInIntercomCall())
        return emit sgnShowNotify(tr("Cannot open audio when in talk."));

    const bool bOpen = !m_pControl->IsAudioOpen();
    MarkTrackItem(TrackItem_Audio, bOpen);
    ShowErrorNotify(m_pControl->OpenAudio(bOpen));
}

int CPreviewWnd::SetIntercomControl(CVideoIntercomControl* pControl)
{
    m_pIntercomControl = pControl;
    return WndResult_Ok;
}

// Both signs are needed: a call state on this window's own intercom control and the client-wide
// busy flag. A control that is null or of another class counts as no call.
bool CPreviewWnd::IsInIntercomCall() const
{
    const auto* pIntercom = qobject_cast<const CVideoIntercomControl*>(m_pIntercomControl.data());
    return pIntercom && pIntercom->GetCallState() != CallState_None
           && Vicore::CGlobalInfo::Instance().GetVtcallBusyStatue();
}

// Touches the window only if it shows a body camera with its sound open. The result is dropped, so
// a failure here stays silent.
void CPreviewWnd::CloseAudioOfKind9()
{
    if (m_pControl && m_pControl->GetWndInfo()->iDeviceType == GroupLogical::DeviceType::BodyCamera
        && m_pControl->IsAudioOpen())
        m_pControl->OpenAudio(false);
}

// Talk

void CPreviewWnd::OnTalkCommand(TalkKind_e eKind)
{
    if (!m_pControl || IsClickToolBtnSoQuick(LiveBtn_Talk))
        return;
    EmitWndGeneralEvent(WndEvent_SetFocus);
    if (!m_pControl->HasOperateRight(GroupLogical::ChannelRight_e::Talk))
        return ShowTalkError(tr("Failed to enable talk"), ResultCode::NoPermission);

    // Comes before IsTalking, because the same button starts and stops: a talk that is on turns
    // the click into a stop.
    m_pControl->RefreshAudioState();
    const bool bStart = !m_pControl->IsTalking();
    // With a bound talk channel, one kind of talk cannot be ended by asking for the other. If a
    // broadcast runs and Voice is asked for, the user reads that the client is broadcasting and
    // the broadcast goes on. Without a bound channel the click stops the talk whatever its kind.
    if (!bStart && m_pControl->GetTalkKind() != eKind && !m_pControl->GetBindTalkChannel().empty()) {
        ShowErrorNotify(eKind == TalkKind_e::Voice ? VideoResult_ClientBroadcasting : VideoResult_DeviceTalking);
        return;
    }

    // A talk that goes on in the next camera of a track takes the place of its sound there.
    if (WndStateRecord record = GetWndStateRecord(); bStart && record.bTracking) {
        record.bAudioOpen = false;
        SetWndStateRecord(record);
    }
    MarkTrackItem(TrackItem_Talk, bStart);
    StartWndTalk(bStart, eKind);
}

// Used for starting and for stopping; the audio format is settled just for a start. The result
// goes back to the caller even when the user has already been told of it.
int CPreviewWnd::StartWndTalk(bool bStart, TalkKind_e eKind)
{
    if (!m_pControl)
        return WndResult_Failed;
    if (const int iResult = m_pControl->CheckTalkCondition(bStart); iResult != WndResult_Ok) {
        ShowErrorNotify(iResult);
        return iResult;
    }
    if (bStart && !AskTalkMedia())
        return WndResult_Failed;

    const int iResult = m_pControl->StartTalk(bStart, eKind);
    // Negative results are shown, except the one for a stop with no talk to end, which leaves the
    // window in the wanted state anyway.
    if (iResult < 0 && iResult != ResultCode::NoTalkToStop)
        ShowTalkError(tr("Failed to enable talk"), iResult);
    return iResult;
}

// Returns true at once if the control already has its media settings; otherwise the user chooses
// them, starting from what the control filled in. False covers a cancelled dialog, a window that
// is gone or shows another channel, and settings the control refuses. The caller must have checked
// m_pControl.
bool CPreviewWnd::AskTalkMedia()
{
    TalkMediaInfo_t media;
    if (m_pControl->GetTalkMediaInfo(media))
        return true;

    QTalkMediaTranDlg dialog;
    dialog.SetOnvifEnabled(m_pControl->IsOnvifChannel());
    dialog.SetMediaInfo(media);

    // Meanwhile the window may be gone, or a tour may have put another camera into it.
    const QPointer<CPreviewWnd> self(this);
    const QString strChannelId = ChannelId();
    if (dialog.exec() != QDialog::Accepted || !self || ChannelId() != strChannelId)
        return false;
    return m_pControl->SetTalkMediaInfo(dialog.GetMediaInfo()) == WndResult_Ok;
}

void CPreviewWnd::ShowTalkError(const QString& strFallback, int iResult)
{
    if (iResult != WndResult_Ok)
        emit sgnShowNotify(ErrorText(strFallback, iResult));
}

// Outside a track the flag keeps its former value, so it speaks just for talks noted during
// tracking.
void CPreviewWnd::NoteTalkResult(int iResult)
{
    if (GetWndStateRecord().bTracking)
        m_bTalkFailed = iResult != WndResult_Ok;
}

// The array is read by position: result at 1, sampling rate at 2, bits at 3, encoding at 4. A
// missing or non-numeric entry reads as 0, as QJsonValue::toInt gives by default.
void CPreviewWnd::ShowTalkMediaNotice(const QJsonArray& values)
{
    enum { TalkType, Result, Rate, Bits, Encoding };
    // The advice is the same for every site.
    constexpr int AnySession = -1;
    emit sgnShowNotify(QStringList{
        Vicore::CErrorCode::GetErroCodeInfor(tr("Failed to enable talk"), values[Result].toInt(), true, AnySession),
        tr("Recommended Parameters:"),
        tr("Sampling Frequency: %1").arg(values[Rate].toInt()),
        tr("Sampling Bits: %1").arg(values[Bits].toInt()),
        tr("Audio Format: %1").arg(QTalkMediaTranDlg::AudioEncodeTypeToText(values[Encoding].toInt())),
    }
                           .join('\n'));
    NoteTalkResult(values[Result].toInt());
}

// What goes on in the next camera of a visual track

std::optional<bool> CPreviewWnd::QueryTrackItem(TrackItem_e eItem) const
{
    if (!m_pControl)
        return std::nullopt;
    switch (eItem) {
    case TrackItem_Audio:
        return m_pControl->IsAudioOpen();
    case TrackItem_Talk:
        return m_pControl->IsTalking();
    case TrackItem_RemoteRecord:
        return m_pControl->IsRemoteRecord();
    default:
        return CBaseVideoWnd::QueryTrackItem(eItem);
    }
}

// True means that a start was tried, not that the talk runs, since the result of StartWndTalk is
// not looked at. A talk state other than Idle, or no state at all, gives false and leaves things
// as they are.
bool CPreviewWnd::ResumeTrackTalk()
{
    if (m_pControl && m_pControl->GetTalkState() != TalkState_e::Idle)
        return false;
    StartWndTalk(true, TalkKind_e::Voice);
    return true;
}

// The speaker bound to the camera

void CPreviewWnd::PlayIPSpeakerAudio()
{
    EmitWndGeneralEvent(WndEvent_SetFocus);
    if (m_pControl && !m_pControl->GetBindTalkChannel().empty())
        m_pControl->RequestAudioFileList();
}

void CPreviewWnd::StopIPSpeakerAudio()
{
    EmitWndGeneralEvent(WndEvent_SetFocus);
    if (m_pControl)
        m_pControl->StopIPSpeakerAudio();
}

namespace {

/// The operation list keeps clear of the tool bar's buttons at the right.
constexpr int SpeakerListRightGap = 96;
constexpr int SpeakerListTopGap = 2;

} // namespace

// Without a bound speaker the button is a plain talk toggle. With one, it toggles the operation
// list, which is built on the first click and brought up to date on later ones.
void CPreviewWnd::OnIntercomButton()
{
    if (!m_pControl)
        return;
    const std::string strSpeakerId = m_pControl->GetBindTalkChannel();
    if (strSpeakerId.empty())
        return OnTalkCommand(TalkKind_e::Voice);

    const std::optional<GroupLogical::DeviceInfo_t> speaker = m_pControl->FindDevice(strSpeakerId);
    if (!m_pSpeakerOperations) {
        m_pSpeakerOperations = new CIPSpeakerOperationWgt(this);
        m_pSpeakerOperations->SetInterfaceSetManager(m_pControl->GetInterfaceSetManager());
        connect(m_pSpeakerOperations, &CIPSpeakerOperationWgt::sgnIPSpeakerOperation, this,
                &CPreviewWnd::OnIPSpeakerOperation);
        // HideBarsWhenLeft keeps the bars up while the list is in use. When the volume control
        // closes with the pointer already outside the window, the check has to be made again here.
        connect(m_pSpeakerOperations, &CIPSpeakerOperationWgt::sgnVolumeHidden, this, [this] {
            if (!rect().contains(mapFromGlobal(QCursor::pos())))
                HideBarsWhenLeft();
        });
        // The button is looked up at the time of the call, since the tool bar can be destroyed and
        // rebuilt while the list lives on.
        m_pSpeakerOperations->SetAnchor([pWnd = QPointer<CPreviewWnd>(this)]() -> const QWidget* {
            return pWnd && pWnd->m_pToolBar ? pWnd->m_pToolBar->GetButton(LiveBtn_Talk) : nullptr;
        });
    }
    // Set on each click, because the list is kept between clicks while the speaker, its access
    // type and the talk state may differ.
    m_pSpeakerOperations->SetChannel(strSpeakerId, m_pControl->GetSessionId());
    m_pSpeakerOperations->FillItems(speaker ? speaker->iAccessType : 0);
    const bool bTalking = m_pControl->IsTalking();
    const bool bBroadcast = bTalking && m_pControl->GetTalkKind() == TalkKind_e::Broadcast;
    m_pSpeakerOperations->SetOperationState(bTalking && !bBroadcast, bBroadcast);
    if (bTalking && m_pAudioState)
        m_pAudioState->SetAudioState(bBroadcast ? AudioState_Broadcasting : AudioState_Talking);

    if (m_pSpeakerOperations->isVisible())
        return m_pSpeakerOperations->hide();
    // The list keeps the tool bar's strip clear, whether the bar shows now or comes with the pointer.
    const int iBarHeight = m_pToolBar ? m_pToolBar->height() : 0;
    const int iListWidth = m_pSpeakerOperations->width();
    // For a window 640 wide, a list 200 wide and a bar 30 high, the list opens at x = 640 - 200 -
    // 96 = 344 and y = 2 + 30 = 32, then mapped to the screen.
    m_pSpeakerOperations->ShowAt(
        mapToGlobal(QPoint(width() - iListWidth - SpeakerListRightGap, SpeakerListTopGap + iBarHeight)));
}

void CPreviewWnd::OnIPSpeakerOperation(int nOperationType)
{
    switch (nOperationType) {
    case CIPSpeakerOperationWgt::Op_Talk:
        return OnTalkCommand(TalkKind_e::Voice);
    case CIPSpeakerOperationWgt::Op_Broadcast:
        return OnTalkCommand(TalkKind_e::Broadcast);
    case CIPSpeakerOperationWgt::Op_PlayAudio:
        return PlayIPSpeakerAudio();
    case CIPSpeakerOperationWgt::Op_StopPlaying:
        return StopIPSpeakerAudio();
    default:
        return;
    }
}

} // namespace WindowModule
