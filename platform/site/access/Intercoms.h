#pragma once

#include "api/access/CallRecords.h"
#include "site/DocumentModule.h"

#include <atomic>
#include <chrono>

namespace Site {

/// Event: somebody calls the operators.
struct IncomingCall_t
{
    std::string strNumber;
    std::string strName;
    std::string strClientType;
};

/// Event: the far end of whatever call is ringing or running puts down its receiver, or says that it is busy.
struct FarEndLeft_t
{
    bool bBusy = false;
};

/// How the far end takes a call.
struct Callee_t
{
    enum class Behaviour_e { Answer, Busy, NoAnswer, Forward, MediaFailure };

    std::string strNumber;
    Behaviour_e eBehaviour = Behaviour_e::Answer;
    std::chrono::milliseconds ringTime{};
    std::string strForwardNumber;
};

/// The far ends of video-intercom calls. Documents: "intercom" (how it takes calls) by call number;
/// the history "call".
class CIntercoms : public CDocumentModule
{
public:
    using CDocumentModule::CDocumentModule;

    void AddCommands(CCommands& commands) override;

    bool IsServiceOnline() const { return m_bServiceOnline; }
    AccessControlLogical::CallNumberSuffix_e NumberSuffix() const;
    /// The device of a call number, or of a device's or a channel's id. Throws NotFound.
    GroupLogical::DeviceInfo_t DeviceOf(const std::string& strCallee) const;
    /// Throws when the device is offline.
    Callee_t Reach(const GroupLogical::DeviceInfo_t& stuDevice) const;

    void LogCall(const std::string& strNumber, const std::string& strUser, const std::string& strOutcome);

private:
    std::string Call(const CArguments& arguments);
    std::string SetBehaviour(const CArguments& arguments);
    std::string SetService(const CArguments& arguments);

    std::atomic<bool> m_bServiceOnline = true;
};

} // namespace Site
