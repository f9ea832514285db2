#pragma once

#include <string>

namespace Site {

class CSite;

/// Encrypts a secret that the site must be able to read again. The key lies outside the store, in a file that only
/// the site's owner can read.
std::string Seal(const CSite& site, const std::string& strSecret);
/// Throws CError when the key does not fit.
std::string Unseal(const CSite& site, const std::string& strSealed);

} // namespace Site
