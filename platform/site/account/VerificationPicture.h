#pragma once

#include <string>

namespace Site {

/// A PNG file that shows the digits askew and crossed by lines.
std::string DrawVerificationPicture(const std::string& digits);

} // namespace Site
