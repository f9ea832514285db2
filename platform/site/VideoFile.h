#pragma once

#include <string>

namespace Site {

/// Whether a file holds video that plays: a video track whose first picture decodes. Another file that a camera
/// were given would only leave its cell black.
bool DecodesAPicture(const std::string& strPath);

} // namespace Site
