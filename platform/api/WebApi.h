#pragma once

/// The server's web API: a JSON value is posted to the prefix plus the request's name, and another comes back.
namespace WebApi {

inline constexpr auto PathPrefix = "/api/";
inline constexpr auto TokenHeader = "X-Subject-Token";
/// Carries the result code of a refusal.
inline constexpr auto ResultHeader = "X-Result-Code";

/// Ties a stretch of recorded video to an emergency. Its answer has a member "code": one of these, or a result code.
inline constexpr auto LinkRecordPath = "/apu/linkRecord";
inline constexpr int LinkRecordDone = 1000;
inline constexpr int LinkRecordSystemError = 520;

} // namespace WebApi
