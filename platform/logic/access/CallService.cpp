/*
 * Runs at most one video call per session as a state machine: from Idle to Calling or Invited, on
 * to Talking, and back to Idle. Client requests, site events and delayed tasks all change m_eState
 * and m_stuCall under m_mutex, and tell the client about it through posted notices. The mutex must
 * be recursive, because methods that hold it call others that take it again. Delayed steps carry
 * the id of their call and check it first, so they cannot touch a later call.
 */
#include "logic/access/CallService.h"

#include "api/MenuRight.h"
#include "site/access/Intercoms.h"

namespace AccessControlLogical {

using Logic::SessionEvent_e;
using Site::CIntercoms;
using Site::CSite;

namespace {

/// How long a caller lets it ring.
constexpr std::chrono::seconds InvitationTime{60};

} // namespace

void CCallService::Start()
{
    CDeviceService::Start();
    Subscribe<Site::IncomingCall_t>([this](const auto& call) { Invite(call); });
    Subscribe<Site::FarEndLeft_t>([this](const Site::FarEndLeft_t& event) { LetFarEndLeave(event.bBusy); });
    // Without the site a call cannot go on, so losing it or the login ends the call.
    Subscribe<SessionEvent_e>([this](SessionEvent_e event) {
        if (event == SessionEvent_e::Offline || event == SessionEvent_e::LoggedOut)
            ResetCall();
    });
}

int CCallService::GetCallNumberConfig(CallNumberConfig_t& stuConfig)
{
    // When the site cannot be reached, stuConfig stays as it was.
    return Session().Call([&](CSite& site) { stuConfig.eSuffix = site.Module<CIntercoms>().NumberSuffix(); });
}

int CCallService::StartVideoCall(const CallStartRequest& stuRequest)
{
    // Asked before the lock is taken, so the site is not called under it. Read gives false when
    // the site is unreachable, which therefore also counts as an offline call service.
    if (!Read([](CSite& site) { return site.Module<CIntercoms>().IsServiceOnline(); }))
        return ResultCode::CallServiceOffline;

    const std::lock_guard lock(m_mutex);
    if (m_eState != State_e::Idle)
        return ResultCode::CallInProgress;
    Begin(State_e::Calling, stuRequest.strCallee, {});
    const int callId = m_stuCall.stuIds.iCallId;
    // Dialling asks the site, so it runs later on the logic thread. The caller gets the call id at
    // once and hears the outcome in notices whose iSequence is that id.
    Post([=] { Dial(stuRequest.strCallee, callId); });
    return callId;
}

int CCallService::CancelVideoCall(const CallCancelRequest&)
{
    return Close(CallNotice_e::CancelResult, "cancelled");
}

int CCallService::GetInvitationInfo(const std::string& strCallNumber, CallInvitationInfo_t& stuInvitation) const
{
    const std::lock_guard lock(m_mutex);
    if (m_eState != State_e::Invited || m_stuCall.strCallNumber != strCallNumber)
        return ResultCode::NoSuchCall;
    stuInvitation = m_stuCall;
    return ResultCode::Success;
}

int CCallService::AnswerInvitation(const CallInvitationInfo_t& stuInvitation)
{
    // The site is asked without the lock, so the invitation may lapse meanwhile; the state is
    // checked only afterwards.
    const int result = Session().Call([](CSite& site) { site.Checkpoint("call"); });

    const std::lock_guard lock(m_mutex);
    if (!Is(State_e::Invited, stuInvitation.stuIds.iCallId))
        return ResultCode::NoSuchCall;
    Notify(CallNotice(CallNotice_e::AnswerResult, result));
    if (result == ResultCode::Success) {
        m_eState = State_e::Talking;
        Notify(CallNotice(CallNotice_e::FirstStream));
    } else {
        Finish("failed");
    }
    // Success means that the answer was processed. Whether the site agreed is told by the
    // AnswerResult notice.
    return ResultCode::Success;
}

int CCallService::DeclineInvitation(const CallDeclineInfo_t& stuRequest)
{
    // Held over both the check and Close, so that the invitation declined is the one that was
    // checked.
    const std::lock_guard lock(m_mutex);
    if (!Is(State_e::Invited, stuRequest.stuIds.iCallId))
        return ResultCode::NoSuchCall;
    return Close(CallNotice_e::DeclineResult, stuRequest.bBusy ? "declined as busy" : "declined");
}

int CCallService::EndVideoCall()
{
    return Close(CallNotice_e::EndResult, "ended");
}

void CCallService::ResetCall()
{
    const std::lock_guard lock(m_mutex);
    Finish("ended");
}

int CCallService::OpenSound()
{
    const std::lock_guard lock(m_mutex);
    // Sound can be open only during a call; Finish closes it again.
    m_bSoundOpen = m_eState != State_e::Idle;
    return m_bSoundOpen ? ResultCode::Success : ResultCode::NoSuchCall;
}

int CCallService::CloseSound()
{
    m_bSoundOpen = false;
    return ResultCode::Success;
}

int CCallService::GetVolume(int& iVolume) const
{
    iVolume = m_iVolume;
    return ResultCode::Success;
}

int CCallService::SetVolume(int iVolume)
{
    // Both ends, 0 and MaxCallVolume, are valid. Anything else is refused and keeps the old
    // volume.
    if (iVolume < 0 || iVolume > MaxCallVolume)
        return ResultCode::InvalidParameter;
    m_iVolume = iVolume;
    return ResultCode::Success;
}

bool CCallService::Admit(Param& notice)
{
    // Ready-made notices are all let through, without a channel check, once they carry the
    // session's id.
    notice.iSessionId = Session().Id();
    return true;
}

void CCallService::Dial(const std::string& strCallee, int iCallId)
{
    Site::Callee_t callee;
    const int result = Session().Call([&](CSite& site) {
        const auto& intercoms = site.Module<CIntercoms>();
        const GroupLogical::DeviceInfo_t device = intercoms.DeviceOf(strCallee);
        // The exception ends the lambda and comes back from Call as NoPermission, so the client
        // hears of it in StartResult.
        Logic::RequireVisible(Session(), device.strId);
        site.Checkpoint("call");
        callee = intercoms.Reach(device);
    });

    const std::lock_guard lock(m_mutex);
    // The user may have cancelled while the site was being asked. Whoever ended the call has
    // already sent its notices.
    if (!Is(State_e::Calling, iCallId))
        return;
    if (result != ResultCode::Success) {
        Notify(CallNotice(CallNotice_e::StartResult, result));
        return Finish("failed");
    }

    // From here on, the notices and the call log carry the number reached instead of the one
    // requested.
    m_stuCall.strCallNumber = callee.strNumber;
    using Behaviour_e = Site::Callee_t::Behaviour_e;
    if (callee.eBehaviour == Behaviour_e::Busy || callee.eBehaviour == Behaviour_e::Forward)
        return PickUp(callee, iCallId);
    Notify(CallNotice(CallNotice_e::Ringing));
    // With a ring time of 5 seconds, a cancel after 2 and a new call after 3, this task still runs
    // at 5, but finds another call id and does nothing.
    Post([=] { PickUp(callee, iCallId); }, callee.ringTime);
}

void CCallService::PickUp(const Site::Callee_t& stuCallee, int iCallId)
{
    const std::lock_guard lock(m_mutex);
    if (!Is(State_e::Calling, iCallId))
        return;

    using Behaviour_e = Site::Callee_t::Behaviour_e;
    switch (stuCallee.eBehaviour) {
    case Behaviour_e::Answer:
        m_eState = State_e::Talking;
        Notify(CallNotice(CallNotice_e::StartResult));
        Notify(CallNotice(CallNotice_e::FirstStream)); // video
        Notify(CallNotice(CallNotice_e::FirstStream)); // sound
        break;
    case Behaviour_e::Busy:
    case Behaviour_e::NoAnswer:
        Notify(CallNotice(CallNotice_e::Busy));
        Finish("not answered");
        break;
    case Behaviour_e::Forward: {
        // No CallEnded: for the user the call goes on, with the next number.
        Param answer = CallNotice(CallNotice_e::StartResult, ResultCode::CallForwarded);
        answer.strForwardNumber = stuCallee.strForwardNumber;
        // Set directly instead of through Finish, so this leg is not logged either, and the client
        // can start the call to the next number.
        m_eState = State_e::Idle;
        Notify(answer);
        break;
    }
    case Behaviour_e::MediaFailure:
        Notify(CallNotice(CallNotice_e::StartResult, ResultCode::CallMediaFailed));
        break;
    }
}

void CCallService::Invite(const Site::IncomingCall_t& stuCall)
{
    const std::lock_guard lock(m_mutex);
    // During another call, or without the right, the incoming call is dropped without a notice.
    if (m_eState != State_e::Idle || !Session().HasMenuRight(MenuRight::VideoIntercom))
        return;

    // Must come before CallNotice, which reads the ids and the number from m_stuCall.
    Begin(State_e::Invited, stuCall.strNumber, stuCall.strClientType);
    Param invitation = CallNotice(CallNotice_e::Invitation);
    invitation.strCallerName = stuCall.strName;
    invitation.bIncoming = true;
    Notify(invitation);

    // Nothing cancels this timer when the user answers. An invitation answered after 10 seconds is
    // no longer Invited after 60, so the task then does nothing.
    const auto giveUp = [this, callId = m_stuCall.stuIds.iCallId] {
        const std::lock_guard laterLock(m_mutex);
        if (Is(State_e::Invited, callId))
            LetFarEndLeave();
    };
    Post(giveUp, InvitationTime);
}

void CCallService::LetFarEndLeave(bool bBusy)
{
    const std::lock_guard lock(m_mutex);
    // Busy ends a call in whatever state it is. Otherwise the state tells what the far end's
    // leaving means: not answering while Calling, withdrawing while Invited, hanging up while
    // Talking.
    if (m_eState != State_e::Idle && bBusy) {
        Notify(CallNotice(CallNotice_e::Busy));
        return Finish("busy");
    }
    switch (m_eState) {
    case State_e::Idle:
        return;
    case State_e::Calling:
        Notify(CallNotice(CallNotice_e::Busy));
        return Finish("not answered");
    case State_e::Invited:
        Notify(CallNotice(CallNotice_e::FarEndCancelled));
        return Finish("missed");
    case State_e::Talking:
        Notify(CallNotice(CallNotice_e::FarEndHungUp));
        return Finish("ended");
    }
}

void CCallService::Begin(State_e eState, const std::string& strNumber, const std::string& strClientType)
{
    m_eState = eState;
    // Braces evaluate from left to right, so after sequence number 10 the three ids are 11, 12 and
    // 13, provided no other request draws a number in between.
    m_stuCall = {
        strNumber, strClientType, {Session().NextSequence(), Session().NextSequence(), Session().NextSequence()}};
}

CCallService::Param CCallService::CallNotice(CallNotice_e eKind, int iResult) const
{
    Param notice = Notice(eKind);
    notice.iResult = iResult;
    // m_stuCall keeps its values after the call has ended, so CallEnded, and a Close without a
    // call, still carry the last call's ids.
    notice.iSequence = m_stuCall.stuIds.iCallId;
    notice.strCallNumber = m_stuCall.strCallNumber;
    notice.stuIds = m_stuCall.stuIds;
    return notice;
}

void CCallService::Finish(const std::string& strOutcome)
{
    // Makes ending idempotent: a second end neither logs nor sends CallEnded again. Callers hold
    // the lock.
    if (std::exchange(m_eState, State_e::Idle) == State_e::Idle)
        return;
    m_bSoundOpen = false;
    // The log entry is written later, so that the site is not called under the lock. The number is
    // copied because the next Begin may overwrite m_stuCall first. If the site is unreachable by
    // then, no entry is made.
    Post([=, number = m_stuCall.strCallNumber] {
        Session().Call([&](CSite& site) { site.Module<CIntercoms>().LogCall(number, UserName(), strOutcome); });
    });
    Notify(CallNotice(CallNotice_e::CallEnded));
}

int CCallService::Close(CallNotice_e eResultKind, const std::string& strOutcome)
{
    // Accepted without a call too: that is how clients acknowledge the far end's leaving.
    const std::lock_guard lock(m_mutex);
    // The result goes out before the CallEnded that Finish sends.
    Notify(CallNotice(eResultKind));
    Finish(strOutcome);
    return ResultCode::Success;
}

} // namespace AccessControlLogical
