#pragma once

#include <QString>

namespace Corvane {

/// Why a login was refused. A wrong password or a lock comes with a count (attempts left, or seconds to wait) and the
/// lock time in minutes.
QString GetLoginErrorText(int code, int count = 0, int lockMinutes = 0);

/// Why a change of password was refused.
QString GetPasswordChangeErrorText(int code, int count = 0, int lockMinutes = 0);

} // namespace Corvane
