#pragma once

/// Result codes that several areas share. An area's own codes stand beside its interface, in this same namespace.
namespace ResultCode {

inline constexpr int Success = 0;
inline constexpr int Failed = -1;
/// A bad window index, or a window or logic object that does not exist.
inline constexpr int NotAvailable = -4;

// The way to the server
inline constexpr int ServerUnreachable = -101;
inline constexpr int ServiceLinkFailed = 101906;
inline constexpr int RequestTimedOut = 110008;

// Answers of the server
inline constexpr int InvalidParameter = 1004;
inline constexpr int NotFound = 1005;
inline constexpr int StoreFailed = 1006;
inline constexpr int NotLoggedIn = 1007;
inline constexpr int NoPermission = 1103;
inline constexpr int DeviceOffline = 110270;
inline constexpr int ChannelOffline = 110291;

} // namespace ResultCode
