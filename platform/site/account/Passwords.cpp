/*
 * Lets users set their passwords, each way with its own proof: the first start, a known old
 * password, a mailed code or the administrator's security answers. All of them end in Set, which
 * applies the password rules, refuses recent passwords and stores the new one. A reset by mail
 * goes from GuideFor to MailResetCode, CheckResetCode and ResetByCode. The last step checks the
 * code again, so it does not depend on the one before having been called.
 */
#include "site/account/Passwords.h"

#include "api/user/PasswordRules.h"
#include "site/account/MailOutbox.h"
#include "site/account/SecurityQuestions.h"
#include "site/account/VerifyCodes.h"
#include "site/user/PasswordHash.h"
#include "site/user/Users.h"

using namespace UserLogical;

namespace Site {
namespace {

constexpr auto Reset = CVerifyCodes::Purpose_e::PasswordReset;

/// An account that was never given a password, or is disabled, cannot be opened by a reset either.
bool CanResetByEmail(const std::optional<User_t>& user)
{
    return user && user->bHasPassword && !user->bDisabled && !user->strEmail.empty();
}

} // namespace

SITE_MODULE(CPasswords, "passwords")

const char* CPasswords::Schema() const
{
    // AUTOINCREMENT never reuses an id, so a higher id in earlier_password means a later entry;
    // KeepInHistory relies on that order.
    return R"(
        CREATE TABLE IF NOT EXISTS earlier_password (
            id INTEGER PRIMARY KEY AUTOINCREMENT,
            user_id INTEGER NOT NULL REFERENCES user ON DELETE CASCADE,
            password_hash TEXT NOT NULL);
        CREATE TABLE IF NOT EXISTS expired_password (
            user_id INTEGER PRIMARY KEY REFERENCES user ON DELETE CASCADE);)";
}

void CPasswords::AddCommands(CCommands& commands)
{
    const auto expire = [this](const CArguments& arguments) {
        // The row itself is the mark, so repeating the command for the same user changes nothing.
        Store().Execute("INSERT OR IGNORE INTO expired_password VALUES (?)",
                        GetSite().Module<CUsers>().Get(arguments.Text("USER")).iId);
        return std::string();
    };
    commands.Add({"expire-password USER", "Make a user choose a new password before the next login.", expire});
}

bool CPasswords::IsInitialized() const
{
    // There is no separate flag: the site counts as initialised as soon as its administrator has a
    // password.
    return GetSite().Module<CUsers>().Get(CUsers::AdministratorId).bHasPassword;
}

void CPasswords::Initialize(const InitUserInfo_t& info)
{
    auto& users = GetSite().Module<CUsers>();
    // The check for an earlier initialisation belongs in the same transaction as the writes that
    // it guards. Set opens another transaction inside this one, so Transaction has to allow
    // nesting.
    Store().Transaction([&] {
        if (IsInitialized())
            throw CError(ResultCode::AlreadyInitialized, "The site has its administrator already");
        if (info.strUserName != AdministratorName)
            throw CError(ResultCode::InvalidParameter, "Only the administrator can be initialised");

        Set(users.Get(CUsers::AdministratorId), info.strPassword, UserChanged_t::Password);
        users.SetEmail(CUsers::AdministratorId, info.strEmail);
        // SetAnswers can still throw here, after the password and the mail address were written.
        // The shared transaction is what holds the three steps together.
        GetSite().Module<CSecurityQuestions>().SetAnswers(info.vecAnswers);
    });
}

void CPasswords::Change(const User_t& user, const std::string& strNewPassword)
{
    Set(user, strNewPassword, UserChanged_t::Password);
}

bool CPasswords::MustChange(const User_t& user) const
{
    return Store().QueryOne("SELECT 1 FROM expired_password WHERE user_id = ?", user.iId).has_value();
}

// Tells the client which ways are open. An administrator without a usable address gets
// bQueryQuestion even if no questions were chosen; one with an address gets it only if there are
// some. Another user without an address, or an unknown name, gets UserHasNoEmail. Whether the
// outbox is ready is reported separately and does not change iResult.
ForgetPasswordGuide_t CPasswords::GuideFor(const std::string& strUserName) const
{
    const auto user = GetSite().Module<CUsers>().Find(strUserName);
    ForgetPasswordGuide_t guide;
    guide.strUserName = strUserName;
    guide.bEmailReady = GetSite().Module<CMailOutbox>().IsReady();
    guide.bVerifyByEmail = CanResetByEmail(user);
    if (guide.bVerifyByEmail)
        guide.strEmail = user->strEmail;

    // Without any other way, the query for the questions is what tells the administrator that none were set.
    guide.bQueryQuestion = strUserName == AdministratorName
                           && (!guide.bVerifyByEmail || !GetSite().Module<CSecurityQuestions>().Chosen().empty());
    guide.iResult = guide.bVerifyByEmail || guide.bQueryQuestion ? ResultCode::Success : ResultCode::UserHasNoEmail;
    return guide;
}

void CPasswords::MailResetCode(const VerifyCodeMail_t& request)
{
    GetSite().Module<CVerifyCodes>().Mail(GetByEmail(request.strUserName, request.strEmail), Reset);
}

void CPasswords::CheckResetCode(const VerifyCodeCheck_t& request)
{
    // A right code is not used up here, so ResetByCode can take it again, but a wrong one counts
    // towards the limit of failures.
    const User_t user = GetByEmail(request.strUserName, request.strEmail);
    GetSite().Module<CVerifyCodes>().CheckMailed(user.iId, Reset, request.strCode);
}

void CPasswords::ResetByCode(const ResetPasswordInfo_t& request)
{
    const User_t user = GetByEmail(request.strUserName, request.strEmail);
    auto& codes = GetSite().Module<CVerifyCodes>();
    codes.CheckMailed(user.iId, Reset, request.strCode);
    Set(user, request.strNewPassword, UserChanged_t::PasswordReset);
    // The code is forgotten only after Set has succeeded. If the new password breaks the rules,
    // the user can try another one with the same code.
    codes.ForgetMailed(user.iId, Reset);
}

void CPasswords::ResetByAnswers(const InitUserInfo_t& request)
{
    if (request.strUserName != AdministratorName)
        throw CError(ResultCode::InvalidParameter, "Only the administrator has security questions");
    GetSite().Module<CSecurityQuestions>().CheckAnswers(request.vecAnswers);
    Set(GetSite().Module<CUsers>().Get(CUsers::AdministratorId), request.strPassword, UserChanged_t::PasswordReset);
}

User_t CPasswords::GetByEmail(const std::string& strUserName, const std::string& strEmail) const
{
    const auto user = GetSite().Module<CUsers>().Find(strUserName);
    // An unknown name, an account that may not be reset and a wrong address all give the same
    // error. The address must match exactly, including upper and lower case.
    if (!CanResetByEmail(user) || user->strEmail != strEmail)
        throw CError(ResultCode::UserHasNoEmail, "No user has that name and mail address");
    return *user;
}

void CPasswords::Set(const User_t& user, const std::string& strPassword, UserChanged_t::Change_e eChange)
{
    if (FindPasswordFault(strPassword, user.strName) != PasswordFault_e::None)
        throw CError(ResultCode::PasswordTooWeak, "The password breaks the rules");
    // The current password counts as used too, so setting the same one again is refused.
    if (WasUsedBefore(user.iId, strPassword))
        throw CError(ResultCode::PasswordUsedBefore, "The password was used before");

    Store().Transaction([&] {
        // This must come before SetPassword, because it copies the old hash out of the user row
        // that SetPassword changes.
        KeepInHistory(user.iId);
        Store().Execute("DELETE FROM expired_password WHERE user_id = ?", user.iId);
        GetSite().Module<CUsers>().SetPassword(user.iId, strPassword, eChange);
    });
}

bool CPasswords::WasUsedBefore(int iUserId, const std::string& strPassword) const
{
    const auto hashes = Store().Query("SELECT password_hash FROM user WHERE id = ?1 UNION "
                                      "SELECT password_hash FROM earlier_password WHERE user_id = ?1",
                                      iUserId);
    // The text is tested against one hash after another with MatchesHash, up to the first match.
    return std::any_of(hashes.begin(), hashes.end(),
                       [&](const CRow& row) { return MatchesHash(strPassword, row.Text(0)); });
}

/// Keeps the password that is about to be replaced. The new one will count as one of the last few.
void CPasswords::KeepInHistory(int iUserId)
{
    // A user who never had a password has an empty hash, which is not worth keeping.
    Store().Execute("INSERT INTO earlier_password (user_id, password_hash) "
                    "SELECT id, password_hash FROM user WHERE id = ? AND password_hash != ''",
                    iUserId);
    // Deletes all but the newest PasswordHistoryLength - 1 entries. With a length of 5, four old
    // hashes stay and the new password is the fifth. SQLite accepts OFFSET only after a LIMIT, and
    // -1 means no limit.
    Store().Execute("DELETE FROM earlier_password WHERE id IN "
                    "(SELECT id FROM earlier_password WHERE user_id = ? ORDER BY id DESC LIMIT -1 OFFSET ?)",
                    iUserId, PasswordHistoryLength - 1);
}

} // namespace Site
