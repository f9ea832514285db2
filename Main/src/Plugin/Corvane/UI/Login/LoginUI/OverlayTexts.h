#pragma once

#include "Corvane/Startup/SdkWrappers.h"

#include <string>

namespace Corvane {

/// The labels that the SDK draws into the video, in the client's language, each cut to fit the SDK's record.
OverlayTextConfig_t MakeOverlayTexts();

/// The longest start of a UTF-8 text that leaves room for the NUL in a field of so many bytes. No character is cut.
std::string FitTextField(const std::string& text, std::size_t fieldBytes);

} // namespace Corvane
