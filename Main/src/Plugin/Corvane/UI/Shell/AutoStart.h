#pragma once

// Starting the client with the desktop session, through an XDG autostart entry named after the application.

namespace Corvane {

/// True only when the entry starts this very program.
bool IsAutoStartEnabled();
bool SetAutoStart(bool bEnable);

} // namespace Corvane
