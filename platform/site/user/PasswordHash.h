#pragma once

#include <string>

namespace Site {

/// A salted Argon2id hash that carries its own parameters.
std::string HashSecret(const std::string& strSecret);
/// False for an empty hash.
bool MatchesHash(const std::string& strSecret, const std::string& strHash);

/// Hexadecimal text of that many random bytes.
std::string RandomText(int iBytes);

} // namespace Site
