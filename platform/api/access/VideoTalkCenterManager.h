#pragma once

#include "api/Observer.h"
#include "api/access/CallRecords.h"

#include <QMetaType>

namespace ResultCode {
/// The start result names another number to call.
inline constexpr int CallForwarded = 302;
inline constexpr int CallInProgress = -401;
inline constexpr int NoSuchCall = -402;
inline constexpr int CallServiceOffline = -403;
/// The callee rang but its stream could not be set up; the caller must cancel.
inline constexpr int CallMediaFailed = -405;
} // namespace ResultCode

namespace AccessControlLogical {

enum class CallNotice_e {
    None = 0,
    StartResult = 9,
    CallEnded = 10, ///< follows every ending
    AnswerResult = 16,
    EndResult = 18,
    StatusChangeResult = 20,
    DeclineResult = 21,
    CancelResult = 22,
    ServiceState = 28,
    Invitation = 30,
    FarEndHungUp = 31,
    FarEndCancelled = 32,
    Ringing = 33,
    Busy = 34, ///< or not answered
    FirstStream = 40,
    OfflineNumbers = 44,
};

class IVideoTalkCenterManagerObserver : public WyPluginAPI::IObserver
{
public:
    struct Param
    {
        CallNotice_e eKind{};
        int iResult = 0;
        int iSequence = 0; ///< StartResult: what StartVideoCall returned
        int iSessionId = -1;

        std::string strCallNumber;
        std::string strCallerName;
        bool bIncoming = false; ///< Invitation: it is this user's to handle
        CallIds_t stuIds;
        std::string strForwardNumber;

        // ServiceState and OfflineNumbers
        bool bServiceOnline = true;
        bool bCentralService = true;
        std::string strServiceName;
        std::vector<std::string> vecNumbers;
    };

    virtual void OnNotify(const Param& param) = 0;
};

/// The one video-intercom call of a session. Operations return 0 when accepted; their outcome is a notice.
class IVideoTalkCenterManager : public WyPluginAPI::CObservable<IVideoTalkCenterManagerObserver>
{
public:
    virtual ~IVideoTalkCenterManager() = default;

    virtual int GetCallNumberConfig(CallNumberConfig_t& stuConfig) = 0;

    // Outgoing: Ringing, then StartResult and FirstStream twice, or Busy
    /// Returns the sequence number, or a negative code.
    virtual int StartVideoCall(const CallStartRequest& stuRequest) = 0;
    /// Also ends a running call, and acknowledges FarEndCancelled.
    virtual int CancelVideoCall(const CallCancelRequest& stuRequest) = 0;

    // Incoming: Invitation, then AnswerResult and FirstStream
    virtual int GetInvitationInfo(const std::string& strCallNumber, CallInvitationInfo_t& stuInvitation) const = 0;
    virtual int AnswerInvitation(const CallInvitationInfo_t& stuInvitation) = 0;
    virtual int DeclineInvitation(const CallDeclineInfo_t& stuRequest) = 0;

    /// Also acknowledges FarEndHungUp.
    virtual int EndVideoCall() = 0;
    /// Hangs up. No call runs afterwards; CallEnded follows if there was one.
    virtual void ResetCall() = 0;

    // The call's sound
    virtual int OpenSound() = 0;
    virtual int CloseSound() = 0;
    virtual bool IsSoundOpen() const = 0;
    virtual int GetVolume(int& iVolume) const = 0;
    virtual int SetVolume(int iVolume) = 0;
};

} // namespace AccessControlLogical

Q_DECLARE_METATYPE(AccessControlLogical::IVideoTalkCenterManagerObserver::Param)
