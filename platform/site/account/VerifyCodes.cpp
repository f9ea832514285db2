/*
 * Keeps mailed codes, one for each user and purpose, and a single graphic code for the whole site,
 * all in memory under m_mutex. A mailed code goes through Mail, CheckMailed and ForgetMailed.
 * Checking does not use it up, so the caller must forget it once its purpose is met. A graphic
 * code is used up by the check itself.
 */
#include "site/account/VerifyCodes.h"

#include "api/user/AccountRecords.h"
#include "site/Settings.h"
#include "site/account/MailOutbox.h"
#include "site/account/OneTimeCodes.h"
#include "site/account/VerificationPicture.h"

using namespace std::chrono;

namespace Site {
namespace {

constexpr auto MailedCodeLife = 10min;
constexpr int PictureCodeLength = 4;

} // namespace

SITE_MODULE(CVerifyCodes, "verify-codes")

void CVerifyCodes::Mail(const User_t& user, Purpose_e ePurpose)
{
    const std::string strCode = MakeRandomDigits(UserLogical::VerifyCodeLength);
    // Sending comes first and outside the lock: if it throws, an earlier code stays valid, and a
    // slow Send does not hold up other checks.
    GetSite().Module<CMailOutbox>().Send(user.strEmail,
                                         ePurpose == Purpose_e::Login ? "Confirm your login" : "Reset your password",
                                         "Your verification code is " + strCode + ". It is valid for "
                                             + std::to_string(MailedCodeLife.count()) + " minutes.");

    const std::lock_guard lock(m_mutex);
    // Replaces the whole entry, so the count of failures starts again at 0. The steady clock keeps
    // the expiry independent of changes to the system time.
    m_mailed[{user.iId, ePurpose}] = {strCode, steady_clock::now() + MailedCodeLife};
}

void CVerifyCodes::CheckMailed(int iUserId, Purpose_e ePurpose, const std::string& strCode)
{
    const std::lock_guard lock(m_mutex);
    const auto entry = m_mailed.find({iUserId, ePurpose});
    if (entry == m_mailed.end())
        throw CError(ResultCode::WrongVerifyCode, "No code was mailed");

    MailedCode_t& mailed = entry->second;
    // Once the limit of failures is reached, even the right code is refused until a new one is
    // mailed.
    if (steady_clock::now() > mailed.expiry || mailed.iFailures >= UserLogical::MaxFailedAttempts)
        throw CError(ResultCode::VerifyCodeExpired, "The mailed code is no longer valid");
    if (strCode != mailed.strCode) {
        ++mailed.iFailures;
        throw CError(ResultCode::WrongVerifyCode, "Wrong mailed code");
    }
}

void CVerifyCodes::ForgetMailed(int iUserId, Purpose_e ePurpose)
{
    const std::lock_guard lock(m_mutex);
    m_mailed.erase({iUserId, ePurpose});
}

std::string CVerifyCodes::NewPicture()
{
    if (!NeedsPicture())
        return {};
    const std::lock_guard lock(m_mutex);
    // This overwrites the code of any picture handed out before, which can then no longer be
    // answered.
    m_strPictureCode = MakeRandomDigits(PictureCodeLength);
    return DrawVerificationPicture(m_strPictureCode);
}

std::string CVerifyCodes::PictureCode() const
{
    const std::lock_guard lock(m_mutex);
    return m_strPictureCode;
}

void CVerifyCodes::CheckPictureCode(const std::string& strCode)
{
    if (!NeedsPicture()) {
        if (!strCode.empty())
            throw CError(ResultCode::GraphicCodeNotNeeded, "The site no longer asks for a graphic code");
        return;
    }
    const std::lock_guard lock(m_mutex);
    // The stored code is cleared before the comparison, so a wrong guess uses it up too. After
    // that it is empty, and without the second test an empty answer would match it.
    if (std::exchange(m_strPictureCode, {}) != strCode || strCode.empty())
        throw CError(ResultCode::WrongVerifyCode, "Wrong graphic code");
}

bool CVerifyCodes::NeedsPicture() const
{
    return GetSite().Module<CSettings>().Number("graphic-code") != 0;
}

} // namespace Site
