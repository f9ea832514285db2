/*
 * Drives a video call from the window's side: a button click asks the control to open or hang up,
 * and the outcome comes back later as notices. Each notice is passed on as a signal and then
 * sorted by kind into small handlers, which move the control's call state, the talk time cover,
 * the card's wait counter and the buttons. The flag m_bCall ties this together: it is set when a
 * request is accepted, cleared when the call ends or fails to start, and without it notices have
 * almost no effect. Handlers that refresh the buttons must set the call state first, because the
 * buttons are worked out from it.
 */
#include "WindowModule/VideoIntercom/VideoIntercomWnd.h"

#include "WindowModule/BottomBar/PreviewWndBottomBar.h"
#include "WindowModule/Control/PreviewControl.h"
#include "WindowModule/Door/CapturePicWgt.h"
#include "WindowModule/Door/CardWndParts.h"
#include "WindowModule/Menu/SimpleRClickActions.h"
#include "WindowModule/VideoIntercom/IntercomShades.h"
#include "WindowModule/VideoIntercom/VideoIntercomCardWgt.h"
#include "WindowModule/VideoIntercom/VideoIntercomControl.h"
#include "WindowModule/Window/PreviewWnd.h"
#include "WindowModule/Window/WndDragDrop.h"
#include "WindowModule/WindowConfig.h"
#include "api/user/UserManager.h"
#include "base/GlobalDataCenter.h"
#include "base/Log.h"
#include "facade/ErrorCode.h"
#include "facade/GlobalInfo.h"
#include "facade/InterfaceSetManager.h"
#include "facade/LocalIniFile.h"
#include "facade/ToolWnd.h"
#include "widgets/WyGlobal.h"
#include "widgets/WyMessageBox.h"
#include "widgets/WyTimeMeter.h"

#include <QDropEvent>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>

namespace WindowModule {

using namespace AccessControlLogical;

namespace {

constexpr int FullVolume = MaxCallVolume;
constexpr int SoundOnStream = 2; // the second first-stream notice opens the sound
constexpr QPoint TalkTimeOnVideo(0, 20);

} // namespace

// Starting and cancelling

QWidget* CVideoIntercomWnd::CoverHost() const
{
    // Callers cast the result to CBaseWnd with static_cast, which is not checked at run time, so
    // whatever is returned here must really be a CBaseWnd.
    return m_pPreviewWnd ? static_cast<QWidget*>(m_pPreviewWnd) : const_cast<CVideoIntercomWnd*>(this);
}

// A request that matches m_bCall is ignored, such as a hang-up without a call or a second open
// during one. Hanging up does not clear m_bCall: it stays set until a CallEnded notice or a failed
// StartResult, so that the notices which finish the call are still handled.
void CVideoIntercomWnd::OnCardWndBottonClicked(bool bOpen)
{
    if (!m_pControl || m_bCall == bOpen)
        return;
    const SiteChannelInfo_t channel = GetWindowChannel();
    const bool bResult = m_pControl->ToggleVideoCall(channel, bOpen);
    if (bOpen) {
        // Only an accepted request starts a call that its notices may end.
        m_bCall = bResult && m_pControl->GetCallState() == CallState_Requested;
        // A refused call has no wait to count.
        if (!m_bCall && m_pCard)
            m_pCard->StopCallTime();
        // The cover is made with an accepted call when there is none yet, and is then kept for
        // later calls. Without a preview window it stands near the middle: a window of 640 by 360
        // gives (270, 180).
        if (m_bCall && !m_pTalkTime) {
            const QPoint position = m_pPreviewWnd ? TalkTimeOnVideo : QPoint(width() / 2 - 50, height() / 2);
            m_pTalkTime = new CTalkTimeCover(CoverHost());
            m_pTalkTime->move(position);
            Vicore::CToolWnd::Instance().AddToolWnd(m_pTalkTime, this, position);
            static_cast<CBaseWnd*>(CoverHost())->AddChildCover(m_pTalkTime);
        }
    } else {
        if (m_pTalkTime)
            m_pTalkTime->HideShade();
        if (m_pCard)
            m_pCard->StopCallTime();
    }
    OnUpdateIntercomBtnState();
}

// Hang-up is offered only when m_bCall is set and the state is Requested or Running; in every
// other case Call is enabled instead. Without a control the state counts as None, so Call is
// enabled.
void CVideoIntercomWnd::OnUpdateIntercomBtnState()
{
    const int iState = m_pControl ? m_pControl->GetCallState() : CallState_None;
    const bool bCalling = m_bCall && (iState == CallState_Requested || iState == CallState_Running);
    // The preview window's bar takes precedence: the card's buttons are set only when there is no
    // preview window, not when the preview window merely lacks a bar.
    if (m_pPreviewWnd) {
        if (CPreviewWndBottomBar* pBar = m_pPreviewWnd->GetPreviewBottomBar()) {
            pBar->SetBtnVisible(LiveBottomBtn_Call, true);
            pBar->SetBtnVisible(LiveBottomBtn_HangUp, true);
            pBar->SetBtnEnabled(LiveBottomBtn_Call, !bCalling);
            pBar->SetBtnEnabled(LiveBottomBtn_HangUp, bCalling);
        }
    } else if (m_pCard) {
        m_pCard->SetIntercomBtnEnabled(!bCalling, bCalling);
    }
}

// Notices

void CVideoIntercomWnd::OnNotify(const IVideoTalkCenterManagerObserver::Param& param)
{
    // Does no work itself. Through the signal, the receiver's connection type decides on which
    // thread and when the notice is handled.
    emit SignalNotifyVideoTalkCenterManagerState(param);
}

void CVideoIntercomWnd::ShowCallError(const QString& strFallback, int iCode) const
{
    ShowCallNotice(Vicore::CErrorCode::GetErroCodeInfor(strFallback, iCode, true, GetSessionId()));
}

// Checks the control once for all the handlers below, several of which use m_pControl without a
// test of their own.
void CVideoIntercomWnd::OnNotifyVideoTalkCenterManagerState(IVideoTalkCenterManagerObserver::Param struParam)
{
    if (!m_pControl)
        return;
    if (!m_bCall) {
        // Between calls nothing is shown, but the service's state is still kept: a service that went offline
        // during a call and came back later would otherwise refuse every further call.
        if (struParam.eKind == CallNotice_e::ServiceState)
            m_pControl->SetServiceOnline(struParam.bServiceOnline ? 1 : 0);
        return;
    }

    switch (struParam.eKind) {
    case CallNotice_e::StartResult:
        return HandleStartResult(struParam);
    case CallNotice_e::CallEnded:
        // The count must start again for each call. After a call with two stream notices, the next
        // call would otherwise count 3 and 4, and the sound would not open.
        m_iFirstStreams = 0;
        m_bCall = false;
        // This has to come before ResetCall, which sets the state to None and would silence the
        // message. In the state NoAnswer the user has already been told by the no-response cover.
        if (struParam.iResult == 0 && m_pControl->GetCallState() != CallState_None
            && m_pControl->GetCallState() != CallState_NoAnswer)
            ShowCallError(tr("Call ended"), 0);
        HideTalkTimeCover();
        ReleaseCallBusy();
        return ResetCall();
    case CallNotice_e::EndResult:
        if (struParam.iResult != 0)
            ShowCallError(tr("Failed to end the video call"), struParam.iResult);
        // The control is reset whether or not ending succeeded; a failure only adds the message.
        return m_pControl->ResetVideoCall(struParam.iSessionId);
    case CallNotice_e::StatusChangeResult:
        if (struParam.iResult != 0)
            ShowCallError(tr("Failed to modify video intercom status"), struParam.iResult);
        return;
    case CallNotice_e::FarEndHungUp:
        // m_bCall stays set here, so an EndResult or CallEnded that follows is still handled.
        m_pControl->EndVideoCall(struParam.iSessionId);
        return HideTalkTimeCover();
    case CallNotice_e::Ringing:
        return HandleAnswer(struParam);
    case CallNotice_e::Busy:
        return ShowNoResponse(struParam.iSessionId);
    case CallNotice_e::FirstStream:
        return OnVtFirstStreamReceiveNotify();
    case CallNotice_e::ServiceState:
        return HandleServiceState(struParam);
    default:
        return;
    }
}

// Runs only during a call. A notice that repeats the known state is dropped, so two offline
// notices in a row give one message.
void CVideoIntercomWnd::HandleServiceState(const IVideoTalkCenterManagerObserver::Param& param)
{
    const int iOnline = param.bServiceOnline ? 1 : 0;
    if (iOnline == m_pControl->GetServiceOnline())
        return;
    m_pControl->SetServiceOnline(iOnline);
    const QString strName = QString::fromStdString(param.strServiceName);
    if (iOnline)
        ShowCallNotice(tr("Reconnecting video call service."));
    else if (param.bCentralService)
        ShowCallNotice(tr("Central video intercom service %1 is offline.").arg(strName));
    else
        ShowCallNotice(tr("Distributed video intercom service %1 is offline.").arg(strName));
}

// A result of 0 makes the call Running. Any other result clears m_bCall first, so that later
// notices of this call are ignored, and then decides whether the user hears of it.
void CVideoIntercomWnd::HandleStartResult(const IVideoTalkCenterManagerObserver::Param& param)
{
    if (param.iResult == 0) {
        ShowTalkTimeCover();
        if (m_pCard)
            m_pCard->StopCallTime();
        m_pMeter->Start();
        m_pControl->SetCallState(CallState_Running);
        return OnUpdateIntercomBtnState();
    }
    m_bCall = false;
    ReleaseCallBusy();
    // A forwarded call ends here without a message.
    if (param.iResult == ResultCode::CallForwarded)
        return;
    // Reported whatever the call state is, and the request is cancelled as well. The other
    // failures below depend on the state.
    if (param.iResult == ResultCode::CallMediaFailed) {
        ShowCallError(tr("Failed to start video call"), param.iResult);
        m_pControl->CancelVideoCall(GetWindowChannel().iSessionID);
        return ResetCall();
    }
    // In these states the call is already over for the user, so a late failure stays silent. In
    // the state Requested, for example, it is shown and the call is reset.
    const int iState = m_pControl->GetCallState();
    if (iState == CallState_None || iState == CallState_NoAnswer || iState == CallState_Cancelled)
        return;
    ShowCallError(tr("Failed to start video call"), param.iResult);
    ResetCall();
}

// Keeps the call's ids in the window and in the control, then splits by device. A door station
// counts as Running at once and shows the talk time; any other device becomes Answered with the
// cover hidden, and a StartResult of 0 makes it Running later.
void CVideoIntercomWnd::HandleAnswer(const IVideoTalkCenterManagerObserver::Param& param)
{
    m_callIds = param.stuIds;
    m_pControl->SetCallId(param.stuIds.iCallId);
    m_pControl->SetSecondCallId(param.stuIds.iDialogId);
    m_pMeter->Start();
    if (IntercomRules::IsDoorStationClass(m_pControl->GetDeviceType(), m_pControl->GetDeviceCapability())) {
        m_pControl->SetCallState(CallState_Running);
        ShowTalkTimeCover();
    } else {
        m_pControl->SetCallState(CallState_Answered);
        if (m_pTalkTime)
            m_pTalkTime->HideShade();
        m_pMeter->Start();
    }
    emit SignalNotifyVideoTalkStop(true);
}

void CVideoIntercomWnd::OnVtFirstStreamReceiveNotify()
{
    if (!m_pControl
        || !IntercomRules::OpensSoundOnStream(m_pControl->GetDeviceType(), m_pControl->GetDeviceCapability()))
        return;
    // The test is for equality, so the sound opens once: the first notice only counts, the second
    // opens it, and a third or fourth does nothing.
    if (++m_iFirstStreams == SoundOnStream) {
        OpenSound();
        KLOG_INFO("OnVtFirstStreamReceiveNotify OpenSound()");
    }
}

// The volume is touched only when it cannot be read or is 0, and then goes to FullVolume. A volume
// of 40 is left as the user had it.
void CVideoIntercomWnd::OpenSound()
{
    const auto pCalls = CallManager(GetWindowChannel().iSessionID);
    if (!pCalls)
        return;
    if (pCalls->OpenSound() != 0)
        return ShowCallNotice(tr("Failed to turn on the sound") + CVideoIntercomControl::tr("."));
    int iVolume = 0;
    if (pCalls->GetVolume(iVolume) != 0) {
        ShowCallNotice(tr("Failed to get the volume") + CVideoIntercomControl::tr("."));
        if (pCalls->SetVolume(FullVolume) != 0)
            ShowCallNotice(tr("Failed to set the volume") + CVideoIntercomControl::tr("."));
        return;
    }
    if (iVolume == 0)
        pCalls->SetVolume(FullVolume);
}

void CVideoIntercomWnd::ShowTalkTimeCover()
{
    if (!m_pTalkTime)
        return;
    m_pTalkTime->ShowShade();
}

void CVideoIntercomWnd::HideTalkTimeCover()
{
    if (m_pTalkTime)
        m_pTalkTime->HideShade();
    if (m_pCard)
        m_pCard->StopCallTime();
}

// Leaves m_bCall alone; the callers clear it beforehand. The state is set before the buttons are
// refreshed, since they are computed from it.
void CVideoIntercomWnd::ResetCall()
{
    if (m_pControl)
        m_pControl->SetCallState(CallState_None);
    OnUpdateIntercomBtnState();
    if (m_pCard)
        m_pCard->StopCallTime();
}

void CVideoIntercomWnd::ReleaseCallBusy()
{
    // The busy flag belongs to the shared CGlobalInfo instance, not to this window, so clearing it
    // reaches beyond this window.
    Vicore::CGlobalInfo::Instance().SetVtcallBusyStatue(false);
}

// Sets NoAnswer, the state in which a later CallEnded or failed StartResult shows no message. When
// no callee name is found, the control has been reset all the same, but no cover appears.
void CVideoIntercomWnd::ShowNoResponse(int iSiteId)
{
    m_pControl->SetCallState(CallState_NoAnswer);
    m_pControl->ResetVideoCall(iSiteId);
    const QString strCallee = m_pControl->FindCalleeChannel(iSiteId, true);
    if (strCallee.isEmpty())
        return;
    // The signals are connected only when the cover is created, so showing it again does not
    // connect them twice. The card's wait timer is tied in only if the card exists at that moment.
    if (!m_pNoResponse) {
        m_pNoResponse = new CNoResponseWgt(this);
        connect(m_pNoResponse, &CNoResponseWgt::SgnNoResponseAccept, this, &CVideoIntercomWnd::OnNoResponseDlgSgn);
        if (m_pCard)
            connect(m_pNoResponse, &CNoResponseWgt::SgnResetWaitTimer, m_pCard,
                    &CVideoIntercomCardWgt::OnBtnIntercomClicked);
        Vicore::CToolWnd::Instance().AddToolWnd(m_pNoResponse, this, {0, 0});
    }
    m_pNoResponse->SetDeviceText(strCallee);
    m_pNoResponse->setGeometry(rect());
    HideTalkTimeCover();
    // In a hidden window the cover is prepared and registered with its host, but not shown.
    if (isVisible())
        m_pNoResponse->ShowShade();
    static_cast<CBaseWnd*>(CoverHost())->AddChildCover(m_pNoResponse);
}

// Redialling takes the same path as the Call button, so it is ignored as long as m_bCall is set.
// The cover goes away with either answer.
void CVideoIntercomWnd::OnNoResponseDlgSgn(bool bRedial)
{
    if (bRedial) {
        OnCardWndBottonClicked(true);
        if (m_bCall)
            OnUpdateIntercomBtnState();
    }
    if (m_pNoResponse) {
        m_pNoResponse->HideShade();
        static_cast<CBaseWnd*>(CoverHost())->RemoveChildCover(m_pNoResponse);
    }
}

// Looks up the invitation by the control's call number and declines it with the number and ids
// found there. The call state is cleared only after the decline succeeded; on a failure it stays
// as it was.
void CVideoIntercomWnd::OnRejectInviteBtnClicked()
{
    if (!m_pFacade || !m_pControl)
        return;
    const auto pCalls = CallManager(GetWindowChannel().iSessionID);
    if (!pCalls)
        return;
    CallInvitationInfo_t invitation;
    if (pCalls->GetInvitationInfo(m_pControl->GetCallNumber().toStdString(), invitation) != 0)
        return ShowCallNotice(tr("Failed to get call invitation information") + CVideoIntercomControl::tr("."));
    CallDeclineInfo_t decline;
    decline.strCallNumber = invitation.strCallNumber;
    decline.stuIds = invitation.stuIds;
    if (pCalls->DeclineInvitation(decline) != 0)
        return ShowCallNotice(tr("Failed to decline call invitation") + CVideoIntercomControl::tr("."));
    m_pControl->SetCallState(CallState_None);
}

void CVideoIntercomWnd::OnDeviceStateChanged(bool bOnline)
{
    if (bOnline)
        ClearWndTip();
    else
        SetWndTip(tr("Device is offline"));
}

void CVideoIntercomWnd::OnUpdateFormatTime(const QString& strTime)
{
    // Times that arrive while the cover is missing or hidden are dropped, not kept for later.
    if (m_pTalkTime && m_pTalkTime->isVisible())
        m_pTalkTime->SetTimeText(strTime);
}

} // namespace WindowModule
