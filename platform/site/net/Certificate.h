#pragma once

#include <string>

namespace Site {

/// Makes a key and a self-signed certificate for the address, unless both files exist. Throws CError.
void EnsureCertificate(const std::string& strCertificatePath, const std::string& strKeyPath,
                       const std::string& strAddress);

} // namespace Site
