#pragma once

#include "api/access/VideoTalkCenterManager.h"
#include "logic/DeviceService.h"

#include <atomic>

namespace Site {
struct Callee_t;
struct IncomingCall_t;
} // namespace Site

namespace AccessControlLogical {

/// The call engine of one session: one call at a time, incoming or outgoing. A second caller hears the busy tone.
class CCallService : public Logic::CDeviceService<IVideoTalkCenterManager>
{
public:
    using CDeviceService::CDeviceService;

    void Start() override;

    int GetCallNumberConfig(CallNumberConfig_t& stuConfig) override;

    int StartVideoCall(const CallStartRequest& stuRequest) override;
    int CancelVideoCall(const CallCancelRequest& stuRequest) override;

    int GetInvitationInfo(const std::string& strCallNumber, CallInvitationInfo_t& stuInvitation) const override;
    int AnswerInvitation(const CallInvitationInfo_t& stuInvitation) override;
    int DeclineInvitation(const CallDeclineInfo_t& stuRequest) override;

    int EndVideoCall() override;
    void ResetCall() override;

    int OpenSound() override;
    int CloseSound() override;
    bool IsSoundOpen() const override { return m_bSoundOpen; }
    int GetVolume(int& iVolume) const override;
    int SetVolume(int iVolume) override;

private:
    enum class State_e { Idle, Calling, Invited, Talking };

    bool Admit(Param& notice) override;

    // The far end's moves, on the logic thread
    void Dial(const std::string& strCallee, int iCallId);
    void PickUp(const Site::Callee_t& stuCallee, int iCallId);
    void Invite(const Site::IncomingCall_t& stuCall);
    /// Busy says so in place of hanging up or giving up.
    void LetFarEndLeave(bool bBusy = false);

    // These need the mutex
    bool Is(State_e eState, int iCallId) const { return m_eState == eState && m_stuCall.stuIds.iCallId == iCallId; }
    void Begin(State_e eState, const std::string& strNumber, const std::string& strClientType);
    Param CallNotice(CallNotice_e eKind, int iResult = ResultCode::Success) const;
    /// Logs the call and sends CallEnded, unless there is none.
    void Finish(const std::string& strOutcome);

    int Close(CallNotice_e eResultKind, const std::string& strOutcome);

    mutable std::recursive_mutex m_mutex;
    State_e m_eState = State_e::Idle;
    CallInvitationInfo_t m_stuCall; ///< its id is the sequence number of StartVideoCall
    std::atomic<bool> m_bSoundOpen = false;
    std::atomic<int> m_iVolume = MaxCallVolume / 2;
};

} // namespace AccessControlLogical
