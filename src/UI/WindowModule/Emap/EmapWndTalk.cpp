/*
 * Runs voice talk and broadcast to IP speakers for the page in the map window. A request goes
 * through OnOperateIPSpeakerTalk to the talk manager, which reports the outcome later on a logic
 * thread; OnNotify queues it as a signal, and OnNotifyTalkState passes it to the handler for its
 * kind. m_strTalkChannel and m_bTalkStartedHere record the talk that this window started, so that
 * a break or the closing of the window ends that talk and no other. Once ReleaseWnd has cleared
 * m_pFacade, Talk() gives null and late notices are dropped.
 */
#include "WindowModule/Emap/EmapWnd.h"

#include "api/group/GroupManager.h"
#include "api/user/UserManager.h"
#include "base/Log.h"
#include "facade/ErrorCode.h"
#include "facade/InterfaceSetManager.h"
#include "facade/TalkMediaTranDlg.h"
#include "facade/web/WebControl.h"
#include "widgets/WyMessageNotify.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>

namespace WindowModule {

using namespace AudioTalkLogical;

namespace {

constexpr auto TalkLogCode = "254";
constexpr auto BroadcastLogCode = "255";

void Notice(const QString& strText)
{
    WYGUI::WyMessageNotify::Instance().AddTextNotification(strText);
}

// The fallback is translated here from a variable, which lupdate cannot extract, so callers must
// mark the literal with QT_TR_NOOP.
QString ErrorText(const char* szFallback, const IAudioTalkObserver::Param& param)
{
    return Vicore::CErrorCode::GetErroCodeInfor(CEmapWnd::tr(szFallback), param.iResult, true, param.iSessionId);
}

QString Compact(const QJsonObject& object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

} // namespace

// Null also after ReleaseWnd, so it must be asked again after anything that runs an event loop.
IAudioTalkManager* CEmapWnd::Talk() const
{
    return m_pFacade ? m_pFacade->GetTalkStream() : nullptr;
}

void CEmapWnd::OnNotify(const Param& param)
{
    // On a logic thread: only this window's talks, and nothing touched but the queue.
    if (param.pOwner == this)
        emit signalNotifyTalkState(param);
}

// Requests of the page

void CEmapWnd::OnOperateIPSpeakerTalk(const RMX::OperateIPSpeakerTalk& struOperateInfo, const QString& strCallBackName)
{
    // Kept in a member because the answer is usually sent later, from a notice. Only the latest
    // name is held.
    m_strTalkCallback = strCallBackName;
    if (!m_pFacade || !m_pFacade->GetUserManager() || !Talk())
        return;
    // Zero stops; any other value starts.
    if (struOperateInfo.iOperation == 0)
        StopSpeakerTalk(struOperateInfo);
    else
        StartSpeakerTalk(struOperateInfo);
}

// Acts only when the running talk is on the requested channel, so a page cannot end a talk with
// another speaker. The answer to the page comes with the stop notice, from HandleTalkStopped.
void CEmapWnd::StopSpeakerTalk(const RMX::OperateIPSpeakerTalk& request)
{
    if (Talk()->GetTalkState() == TalkState_e::Talking && Talk()->GetTalkingChannel() == request.strChannelId)
        Talk()->StopTalk(request.strChannelId);
}

// Settles the media format, finds the device and asks the manager to start. A refusal is answered
// here at once; otherwise the page waits for the start notice.
void CEmapWnd::StartSpeakerTalk(const RMX::OperateIPSpeakerTalk& request)
{
    TalkMediaInfo_t media;
    // The current settings are what the dialog opens with.
    Talk()->GetTalkMediaInfo(media);
    if (!Talk()->IsTalkMediaDialogSkipped()) {
        if (!Vicore::GetGroup(m_pFacade))
            return;
        switch (ChooseTalkMedia(request.strChannelId, media)) {
        // The window may already be deleted here, so no member may be touched on this path.
        case MediaChoice_e::Closed:
            return;
        case MediaChoice_e::Refused:
            return AnswerTalkRequest(false);
        case MediaChoice_e::Chosen:
            Talk()->SetTalkMediaInfo(media);
        }
    }

    GroupLogical::DeviceInfo_t device;
    // Fetched after the dialog, not kept from before it, because the dialog's event loop can
    // change what the facade offers.
    const auto pGroup = Vicore::GetGroup(m_pFacade);
    if (!pGroup || !pGroup->GetDevInfoByChnID(request.strChannelId, device))
        return;

    // Any mode other than the broadcast value counts as voice.
    const TalkKind_e eKind =
        request.iTalkMode == int(TalkKind_e::Broadcast) ? TalkKind_e::Broadcast : TalkKind_e::Voice;
    m_iLastTalkResult = Talk()->StartTalk(request.strChannelId, TalkTypeOfDevice(device.iType), this,
                                          m_pFacade->GetUserManager()->GetSessionId(), eKind);
    // Zero or more means only that the request was accepted; HandleTalkStarted learns whether the
    // talk really began.
    if (m_iLastTalkResult >= 0)
        return;
    ShowTalkRefusal(request.strChannelId);
    AnswerTalkRequest(false);
}

// Changes media only when the user accepts. The caller passes its own local variable, which stays
// valid even if the window is deleted during the dialog.
CEmapWnd::MediaChoice_e CEmapWnd::ChooseTalkMedia(const std::string& strChannelId, TalkMediaInfo_t& media)
{
    // The dialog runs its own event loop, in which the window may be closed or deleted, and the dialog with it.
    const QPointer<CEmapWnd> self(this);
    const QPointer<Vicore::QTalkMediaTranDlg> pDialog = new Vicore::QTalkMediaTranDlg(this);
    GroupLogical::DeviceInfo_t device;
    if (const auto pGroup = Vicore::GetGroup(m_pFacade); pGroup && pGroup->GetDevInfoByChnID(strChannelId, device))
        pDialog->SetOnvifEnabled(device.IsOnvif());
    pDialog->SetMediaInfo(media);
    const bool bAccepted = pDialog->exec() == QDialog::Accepted;
    // Must be the first test after exec: if the window is gone, its child dialog went with it, and
    // both m_pFacade and a delete are out of bounds.
    if (!self)
        return MediaChoice_e::Closed;
    if (bAccepted && pDialog)
        media = pDialog->GetMediaInfo();
    // Taken before the delete, which clears the QPointer; worked out afterwards it would come out
    // false every time.
    const bool bChosen = bAccepted && pDialog;
    delete pDialog;
    // Closed meanwhile: the window no longer talks.
    if (!Talk())
        return MediaChoice_e::Closed;
    return bChosen ? MediaChoice_e::Chosen : MediaChoice_e::Refused;
}

// Tells the user what occupies the talk manager. If it is neither talking nor broadcasting, no
// notice is shown.
void CEmapWnd::ShowTalkRefusal(const std::string& strChannelId)
{
    const TalkState_e eState = Talk()->GetTalkState();
    const bool bBroadcasting = Talk()->GetTalkKind() != TalkKind_e::Voice;
    if (eState == TalkState_e::Talking) {
        // The same channel held by another owner counts as another device: a talk on A started
        // elsewhere gives "Other device is using audio talk." even when A is requested.
        const bool bSameSpeaker = Talk()->GetTalkingChannel() == strChannelId && !Talk()->IsTalkOwnedByOther();
        if (bBroadcasting)
            Notice(tr("Client is broadcasting"));
        else
            Notice(bSameSpeaker ? tr("Device is in an audio talk.") : tr("Other device is using audio talk."));
    } else if (eState == TalkState_e::Broadcasting) {
        Notice(tr("Client is broadcasting"));
    }
}

// The page reads 0 as success, the reverse of the bool: true sends {"iResult":0} and false
// {"iResult":1}.
void CEmapWnd::AnswerTalkRequest(bool bSucceeded)
{
    CallPage(m_strTalkCallback, Compact({{"iResult", bSucceeded ? 0 : 1}}));
}

// Notices of the talk manager, on this thread

void CEmapWnd::OnNotifyTalkState(const Param& struParam)
{
    // A notice queued before the window let go of the talk manager: the close has already answered for it.
    if (!m_pFacade)
        return;
    switch (struParam.eKind) {
    case TalkNotice_e::StartResult:
        return HandleTalkStarted(struParam);
    case TalkNotice_e::StopResult:
        return HandleTalkStopped(struParam);
    case TalkNotice_e::Broken:
        return HandleTalkBroken(struParam);
    default:
        return;
    }
}

void CEmapWnd::HandleTalkStarted(const Param& param)
{
    const bool bSucceeded = param.iResult == WndResult_Ok;
    // These two members are what HandleTalkBroken and StopVoiceTalk compare with later. On failure
    // the old channel stays, but the cleared flag keeps it from being acted on.
    if (bSucceeded) {
        m_strTalkChannel = param.strId;
        m_bTalkStartedHere = true;
    } else {
        m_bTalkStartedHere = false;
        // For a broadcast, remove takes every full stop out of the finished text, not just the
        // last one.
        if (param.eTalkKind == TalkKind_e::Broadcast)
            Notice(ErrorText(QT_TR_NOOP("Failed to enable broadcast."), param).remove('.'));
        else
            Notice(ErrorText(QT_TR_NOOP("Failed to enable talk"), param));
    }
    AnswerTalkRequest(bSucceeded);
    WriteTalkLog(bSucceeded, true, param.eTalkKind, param.strId);
}

void CEmapWnd::HandleTalkStopped(const Param& param)
{
    const bool bSucceeded = param.iResult == WndResult_Ok;
    // After a failed stop the flag stays set, so closing the window tries once more to end the
    // talk.
    if (bSucceeded)
        m_bTalkStartedHere = false;
    else
        Notice(ErrorText(QT_TR_NOOP("Failed to stop audio talk"), param));
    AnswerTalkRequest(bSucceeded);
    WriteTalkLog(bSucceeded, false, param.eTalkKind, param.strId);
}

void CEmapWnd::HandleTalkBroken(const Param& param)
{
    if (!Talk())
        return;
    // All three must hold, or the break of an earlier talk could stop one that someone else has
    // started since.
    if (Talk()->GetTalkState() == TalkState_e::Talking && Talk()->GetTalkingChannel() == m_strTalkChannel
        && m_bTalkStartedHere) {
        m_iLastTalkResult = Talk()->StopTalk(m_strTalkChannel);
        KLOG_ERROR("TalkStreamException");
        SendWebExceptionMessage(param.strId);
    }
    // A silent break shows no notice and leaves the flag to the stop notice that follows a
    // successful StopTalk.
    if (param.eBreak != TalkBreak_e::Silent) {
        m_bTalkStartedHere = false;
        Notice(tr("Abnormal voice talk."));
    }
}

// Goes to a fixed function of the page, not to the stored callback, because no request is waiting
// for it. The status is sent as the string "0", not as a number.
void CEmapWnd::SendWebExceptionMessage(const std::string& strChannelId)
{
    const QString strData = Compact({{"talkingStatus", "0"}, {"channelId", QString::fromStdString(strChannelId)}});
    KLOG_ERROR("SendWebExceptionMessage, qs=%s", qUtf8Printable(strData));
    CallPage("notifyTalkingStatus", strData);
}

void CEmapWnd::WriteTalkLog(bool bSucceeded, bool bStarted, TalkKind_e eKind, const std::string& strChannelId) const
{
    const auto pUser = Vicore::GetUser(m_pFacade);
    const auto pGroup = Vicore::GetGroup(m_pFacade);
    if (!pUser || !pGroup)
        return;

    GroupLogical::ChannelInfo_t channel;
    GroupLogical::DeviceInfo_t device;
    // An unknown channel or device does not prevent the entry; it is written with an empty name in
    // place of %1.
    const bool bFound =
        pGroup->GetChannelInfoByCode(strChannelId, channel) && pGroup->GetDevInfoByChnID(strChannelId, device);
    const bool bVoice = eKind == TalkKind_e::Voice;
    // Each case is a whole literal inside tr, so that lupdate finds it and the word order can
    // differ between languages.
    const QString strText = bVoice ? (bStarted ? tr("Started voice talk on %1") : tr("Stopped voice talk on %1"))
                                   : (bStarted ? tr("Started broadcasting on %1") : tr("Stopped broadcasting on %1"));
    pUser->AddOperationLog({bVoice ? TalkLogCode : BroadcastLogCode, QDateTime::currentSecsSinceEpoch(),
                            strText.arg(bFound ? QString::fromStdString(channel.strName) : QString()).toStdString(),
                            bSucceeded});
}

// Closing

void CEmapWnd::ReleaseWnd()
{
    // The talk must be stopped and the observers detached while m_pFacade is still set, since
    // Talk() goes through it.
    if (m_pFacade && m_pFacade->GetUserManager() && Talk()) {
        StopVoiceTalk();
        m_talkObserver.DetachObservers();
    }
    ClosePage();
    m_pWebControl->DetachComponent();
    m_pControl = nullptr;
    m_pFacade = nullptr;
}

void CEmapWnd::StopVoiceTalk()
{
    // A talk that another window started, or one on another channel, goes on when this window
    // closes.
    if (!Talk() || Talk()->GetTalkState() != TalkState_e::Talking || Talk()->GetTalkingChannel() != m_strTalkChannel
        || !m_bTalkStartedHere)
        return;
    // Read while the talk is still on, for the log entry below.
    const TalkKind_e eKind = Talk()->GetTalkKind();
    m_iLastTalkResult = Talk()->StopTalk(m_strTalkChannel);
    // The stop notice will no longer be handled, as the caller detaches the observers and clears
    // m_pFacade next, so the user notice, the log entry and the flag are dealt with here.
    Notice(tr("Close the window to end talk."));
    WriteTalkLog(true, false, eKind, m_strTalkChannel);
    m_bTalkStartedHere = false;
}

} // namespace WindowModule
