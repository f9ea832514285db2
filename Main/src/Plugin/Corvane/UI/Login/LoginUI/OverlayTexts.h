#pragma once

#include "Corvane/Startup/SdkWrappers.h"

namespace Corvane {

/// The labels that the SDK draws into the video, in the client's language.
OverlayTextConfig_t MakeOverlayTexts();

} // namespace Corvane
