#pragma once

#include <ctime>
#include <optional>
#include <string>

namespace Site {

/// Decimal digits from the system's source of randomness.
std::string MakeRandomDigits(int count);

/// A new secret for an authenticator app, as Base32 text.
std::string MakeAuthenticatorSecret();

/// The number of the 30-second step whose code this is (RFC 6238). A step before and after `now` counts too, as
/// phones' clocks drift and people type slowly.
std::optional<std::int64_t> FindAuthenticatorStep(const std::string& secret, const std::string& code, std::time_t now);

} // namespace Site
