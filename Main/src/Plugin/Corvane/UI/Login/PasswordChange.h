#pragma once

#include "api/user/AccountRecords.h"
#include "base/PasswordGuard.h"
#include "facade/SecureString.h"

namespace Corvane {

/// Guards both passwords under one fresh key.
inline UserLogical::PasswordChange_t MakePasswordChange(const QString& oldPassword, const QString& newPassword)
{
    const Vicore::SecureString oldText(oldPassword);
    const Vicore::SecureString newText(newPassword);
    const char key = Common::PasswordGuardTool::GeneralKey({oldText.Text(), newText.Text()});
    return {Common::PwdEntryptGuarder::EncryptStr(oldText.Text(), key),
            Common::PwdEntryptGuarder::EncryptStr(newText.Text(), key), key};
}

} // namespace Corvane
