#pragma once

#include <QString>

#include <cstdint>
#include <set>

namespace WindowModule {

/// The state of the one call of an area's intercom control.
enum CallState_e : int {
    CallState_None = 0,
    CallState_Requested = 3, // the start was accepted; its result is pending
    CallState_Answered = 4,  // by a device outside the door-station class
    CallState_NoAnswer = 5,  // the redial shade is shown
    CallState_Cancelled = 6, // by this client
    CallState_Running = 7,
};

namespace IntercomRules {

inline constexpr std::uint64_t CallCapabilityMask = 0x18000; // video or audio intercom
inline constexpr int AccessTerminal = 716;

/// The devices that can be called.
inline const std::set<int>& CalleeTypes()
{
    static const std::set<int> types{716, 1902, 1903, 1905, 1906, 1907, 1908, 1910, 1920};
    return types;
}

inline bool IsCallingTerminal(int iType, std::uint64_t ullCapabilities)
{
    return iType == AccessTerminal && (ullCapabilities & CallCapabilityMask) != 0;
}

/// A terminal takes part only when it can place calls.
inline bool IsCalleeCandidate(int iType, std::uint64_t ullCapabilities)
{
    return CalleeTypes().count(iType) && (iType != AccessTerminal || IsCallingTerminal(iType, ullCapabilities));
}

/// A callee with a camera and a door of its own, whose answer runs the call at once.
inline bool IsDoorStationClass(int iType, std::uint64_t ullCapabilities)
{
    return iType == 1902 || iType == 1905 || iType == 1907 || IsCallingTerminal(iType, ullCapabilities);
}

/// The devices whose first streams open the call's sound.
inline bool OpensSoundOnStream(int iType, std::uint64_t ullCapabilities)
{
    return iType == 1920 || IsDoorStationClass(iType, ullCapabilities);
}

/// The devices whose call card offers Unlock.
inline bool CardOffersUnlock(int iType, std::uint64_t ullCapabilities)
{
    return iType == 1902 || iType == 1905 || iType == 1920 || IsCallingTerminal(iType, ullCapabilities);
}

/// Suffix mode 1 tries "-0", 2 "#0".
inline QString CallNumberSuffix(int iSuffixMode)
{
    return iSuffixMode == 1 ? "-0" : iSuffixMode == 2 ? "#0" : QString();
}

inline bool MatchesCallNumber(const QString& strCandidate, const QString& strNumber, int iSuffixMode)
{
    if (strCandidate == strNumber)
        return true;
    const QString strSuffix = CallNumberSuffix(iSuffixMode);
    return !strSuffix.isEmpty() && strCandidate == strNumber + strSuffix;
}

} // namespace IntercomRules
} // namespace WindowModule
