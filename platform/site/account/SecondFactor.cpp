/*
 * Decides which code a user owes besides the password, and checks the answer. A user has at most
 * one row in second_factor, and none means that nothing more is asked. Check works from the same
 * ChallengeFor that tells a client what to ask for. Mailed codes are left to CVerifyCodes, while
 * authenticator codes are matched here against the sealed secret. The column last_step shows
 * whether an authenticator is enrolled and also keeps its codes from being used twice.
 */
#include "site/account/SecondFactor.h"

#include "site/account/MailOutbox.h"
#include "site/account/OneTimeCodes.h"
#include "site/account/SecurityQuestions.h"
#include "site/account/VerifyCodes.h"
#include "site/group/Sealing.h"
#include "site/user/Users.h"

using namespace UserLogical;

namespace Site {

SITE_MODULE(CSecondFactor, "second-factor")

const char* CSecondFactor::Schema() const
{
    return R"(
        CREATE TABLE IF NOT EXISTS second_factor (
            user_id INTEGER PRIMARY KEY REFERENCES user ON DELETE CASCADE,
            type INTEGER NOT NULL,
            sealed_secret TEXT NOT NULL,
            last_step INTEGER NOT NULL DEFAULT 0))";
}

void CSecondFactor::AddCommands(CCommands& commands)
{
    const auto require = [this](const CArguments& arguments) {
        // The order must match the words given to Choice below, whose result is the index: "mail"
        // gives 1 and so VerifyByMail.
        constexpr int Types[] = {VerifyNone, VerifyByMail, VerifyByAuthenticator};
        Require(GetSite().Module<CUsers>().Get(arguments.Text("USER")).iId,
                Types[arguments.Choice("KIND", {"none", "mail", "authenticator"})]);
        return std::string();
    };
    commands.Add({"second-factor USER KIND", "Ask a user for a code at login: none, mail or authenticator.", require});
}

void CSecondFactor::Require(int iUserId, int iVerifyType)
{
    const std::string strSecret = iVerifyType == VerifyByAuthenticator ? MakeAuthenticatorSecret() : std::string();
    // REPLACE drops the old row, so last_step falls back to 0 and ChallengeFor hands out the new
    // secret.
    Store().Execute("INSERT OR REPLACE INTO second_factor (user_id, type, sealed_secret) VALUES (?, ?, ?)", iUserId,
                    iVerifyType, Seal(GetSite(), strSecret));
}

Challenge_t CSecondFactor::ChallengeFor(const User_t& user) const
{
    const auto row = Store().QueryOne("SELECT * FROM second_factor WHERE user_id = ?", user.iId);
    if (!row)
        return {};

    Challenge_t challenge{row->Int("type")};
    // Without a ready outbox the address stays empty, and Check then refuses with MailUnavailable.
    if (challenge.iVerifyType == VerifyByMail && GetSite().Module<CMailOutbox>().IsReady())
        challenge.strEmail = user.strEmail;
    // Step 0 means that no code was accepted yet, so the user still needs the secret to set up the
    // app.
    if (challenge.iVerifyType == VerifyByAuthenticator && row->Int64("last_step") == 0)
        challenge.strSecretKey = Unseal(GetSite(), row->Text("sealed_secret"));
    return challenge;
}

void CSecondFactor::Check(const User_t& user, const VerifyLoginInfo& answer)
{
    // The administrator may give the security answers instead, whichever kind of code is set.
    if (answer.iVerifyType == VerifyByAnswers && user.iId == CUsers::AdministratorId)
        return GetSite().Module<CSecurityQuestions>().CheckAnswers(answer.vecAnswers);

    const Challenge_t challenge = ChallengeFor(user);
    if (answer.iVerifyType != challenge.iVerifyType)
        throw CError(ResultCode::InvalidParameter, "The user was asked for another kind of code");
    if (challenge.iVerifyType == VerifyByAuthenticator)
        return CheckAuthenticator(user.iId, answer.strVerifyCode);
    // A user with VerifyNone has no address in the challenge and would end here as well, so Check
    // is meant for users who were asked for a code.
    if (challenge.strEmail.empty())
        throw CError(ResultCode::MailUnavailable, "No code can have been mailed");

    auto& codes = GetSite().Module<CVerifyCodes>();
    codes.CheckMailed(user.iId, CVerifyCodes::Purpose_e::Login, answer.strVerifyCode);
    codes.ForgetMailed(user.iId, CVerifyCodes::Purpose_e::Login);
}

void CSecondFactor::CheckAuthenticator(int iUserId, const std::string& strCode)
{
    const auto row = Store().QueryOne("SELECT * FROM second_factor WHERE user_id = ?", iUserId);
    // Without a row the secret is empty, which FindAuthenticatorStep refuses like a wrong code.
    const std::string strSecret = row ? Unseal(GetSite(), row->Text("sealed_secret")) : std::string();
    const auto iStep = FindAuthenticatorStep(strSecret, strCode, std::time(nullptr));
    if (!iStep)
        throw CError(ResultCode::WrongVerifyCode, "Wrong authenticator code");
    // Comparing and storing in one statement lets only one of two simultaneous logins use a code.
    // With last_step at 100, codes of steps 99 and 100 change no row and are refused, while 101
    // passes.
    if (!Store().Execute("UPDATE second_factor SET last_step = ?1 WHERE user_id = ?2 AND last_step < ?1", *iStep,
                         iUserId))
        throw CError(ResultCode::VerifyCodeExpired, "The authenticator code was used before");
}

} // namespace Site
