#pragma once

#include <string>

namespace AccessControlLogical {

inline constexpr int MaxCallVolume = 65535;

/// The client type of a caller that is a phone app and none of the site's devices.
inline constexpr auto AppClientType = "APPClient";

/// What may follow a room's number in the call number of its master monitor.
enum class CallNumberSuffix_e { None = 0, Dash = 1, Hash = 2 };

constexpr const char* CallNumberSuffixText(CallNumberSuffix_e eSuffix)
{
    if (eSuffix == CallNumberSuffix_e::Dash)
        return "-0";
    return eSuffix == CallNumberSuffix_e::Hash ? "#0" : "";
}

struct CallNumberConfig_t
{
    CallNumberSuffix_e eSuffix = CallNumberSuffix_e::None;
};

/// Together they identify one call.
struct CallIds_t
{
    int iCallId = 0;
    int iDialogId = 0;
    int iTransactionId = 0;
};

struct CallStartRequest
{
    std::string strCallee; ///< a call number, or the id of the device or of one of its channels
};

struct CallCancelRequest
{
    std::string strCallNumber;
    int iCallId = 0;
    int iDialogId = 0;
};

/// An incoming call. Hand it back unchanged to answer.
struct CallInvitationInfo_t
{
    std::string strCallNumber;
    std::string strClientType;
    CallIds_t stuIds;
};

struct CallDeclineInfo_t
{
    std::string strCallNumber;
    CallIds_t stuIds;
    bool bBusy = false;
};

} // namespace AccessControlLogical
