#include "Corvane/Login/LoginErrorText.h"

#include "api/ResultCode.h"
#include "api/user/UserManager.h"
#include "facade/ErrorCode.h"

#include <QCoreApplication>

using Vicore::CErrorCode;

namespace Corvane {

namespace {

constexpr int MaxOnlineUsers = 200;

/// Not every text has a place for every number, and the server's own limit may already stand there.
QString Fill(QString text, int first, int second = 0)
{
    return text.replace("%1", QString::number(first)).replace("%2", QString::number(second));
}

} // namespace

QString GetLoginErrorText(int code, int count, int lockMinutes)
{
    const QString loginFailed = QCoreApplication::translate("CLoginUI", "Login failed");
    const QString text = CErrorCode::GetErroCodeInfor(loginFailed, code);
    switch (code) {
    case ResultCode::WrongPassword:
    case ResultCode::AccountLocked:
    case ResultCode::ComputerLockedOut:
        return count == 0 && lockMinutes == 0 ? loginFailed : Fill(text, count, lockMinutes);
    case ResultCode::TooManyUsers:
        return Fill(text, MaxOnlineUsers);
    case ResultCode::ServerUnreachable:
        return QCoreApplication::translate("CLoginUI", "Failed to establish the service address link.");
    case ResultCode::DatabaseAbnormal:
        return QCoreApplication::translate(
            "CLoginUI", "The current database is being enabled or the database is abnormal. Please wait a few minutes "
                        "and then try to log in again. If you still cannot log in, please go to Halvor to repair the "
                        "database.");
    default:
        return text;
    }
}

QString GetPasswordChangeErrorText(int code, int count, int lockMinutes)
{
    const QString changeFailed = QCoreApplication::translate("CLoginUI", "Failed to change password");
    const QString text = CErrorCode::GetErroCodeInfor(changeFailed, code);
    if (code == ResultCode::PasswordUsedBefore)
        return Fill(text, UserLogical::PasswordHistoryLength);
    return text.contains("%1") && count == 0 ? changeFailed : Fill(text, count, lockMinutes);
}

} // namespace Corvane
