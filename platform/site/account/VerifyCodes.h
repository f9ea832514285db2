#pragma once

#include "site/Module.h"
#include "site/user/User.h"

#include <chrono>
#include <map>
#include <mutex>
#include <string>

namespace Site {

/// The short-lived codes that a site hands out by mail or as a picture. A restart forgets them.
class CVerifyCodes : public CModule
{
public:
    enum class Purpose_e { Login, PasswordReset };

    using CModule::CModule;

    // Mailed codes. A new one replaces the one before.
    void Mail(const User_t& user, Purpose_e ePurpose);
    /// Throws WrongVerifyCode, or VerifyCodeExpired when the code is old or was guessed at too often.
    void CheckMailed(int iUserId, Purpose_e ePurpose, const std::string& strCode);
    void ForgetMailed(int iUserId, Purpose_e ePurpose);

    // The graphic code, which a login needs while the setting "graphic-code" is on
    /// A PNG file; empty when no code is needed.
    std::string NewPicture();
    /// What the last picture shows.
    std::string PictureCode() const;
    /// A picture is good for one attempt. Throws WrongVerifyCode or GraphicCodeNotNeeded.
    void CheckPictureCode(const std::string& strCode);

private:
    struct MailedCode_t
    {
        std::string strCode;
        std::chrono::steady_clock::time_point expiry;
        int iFailures = 0;
    };

    bool NeedsPicture() const;

    mutable std::mutex m_mutex;
    std::map<std::pair<int, Purpose_e>, MailedCode_t> m_mailed;
    std::string m_strPictureCode;
};

} // namespace Site
