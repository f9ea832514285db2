#pragma once

/// The server's web API: a JSON value is posted to the prefix plus the request's name, and another comes back.
namespace WebApi {

inline constexpr auto PathPrefix = "/api/";
inline constexpr auto TokenHeader = "X-Subject-Token";
/// Carries the result code of a refusal.
inline constexpr auto ResultHeader = "X-Result-Code";

} // namespace WebApi
