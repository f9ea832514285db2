#pragma once

/// Under the thread checker: it no longer watches the threads that Qt starts for its own work. Call before the
/// application object exists.
void IgnoreQtOwnThreads();
