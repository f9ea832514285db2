/*
 * Judges passwords and e-mail addresses as the user types them. The rules for passwords come from
 * UserLogical; this code turns a broken rule into a translated text and derives a strength from
 * length and kinds of characters.
 */
#include "facade/QCommon.h"

#include "api/user/PasswordRules.h"
#include "facade/SecureString.h"

#include <QCoreApplication>

using namespace UserLogical;

namespace RMX {
namespace {

// The values are what GetPasswordStrength returns, so their order matters.
enum Strength_e { NoPassword, Weak, Medium, Strong };
constexpr int LongPasswordLength = 12;

QString TextOf(PasswordFault_e eFault)
{
    switch (eFault) {
    case PasswordFault_e::ForbiddenCharacter:
        return QCoreApplication::translate("PasswordRules", "Use only English letters, digits and symbols, no spaces.");
    case PasswordFault_e::Length:
        return QCoreApplication::translate("PasswordRules", "The password must have %1 to %2 characters.")
            .arg(MinPasswordLength)
            .arg(MaxPasswordLength);
    case PasswordFault_e::TooFewKinds:
        return QCoreApplication::translate("PasswordRules", "Use at least two of: a-z, A-Z, digits and symbols.");
    case PasswordFault_e::HoldsUserName:
        return QCoreApplication::translate("PasswordRules", "The password must not contain the username.");
    case PasswordFault_e::None:
        break;
    }
    // An empty text means "no fault" to CheckPasswordVaild, so a new fault needs its own case
    // above or it would pass as valid.
    return {};
}

} // namespace

bool QCommon::CheckPasswordVaild(const QString& strPassword, const QString& strUserName, QString& strError)
{
    // The temporary SecureString lives until the whole statement ends, so the reference from
    // Text() stays valid during the check.
    strError = TextOf(FindPasswordFault(Vicore::SecureString(strPassword).Text(), strUserName.toStdString()));
    return strError.isEmpty();
}

int QCommon::GetPasswordStrength(const QString& strPassword)
{
    if (strPassword.isEmpty())
        return NoPassword;
    const int iKinds = CountCharacterKinds(Vicore::SecureString(strPassword).Text());
    if (strPassword.size() < MinPasswordLength || iKinds < 2)
        return Weak;
    // With three kinds, 12 characters are Strong and 11 are at best Medium. Four kinds need only
    // the minimum length.
    return iKinds == 4 || (iKinds == 3 && strPassword.size() >= LongPasswordLength) ? Strong : Medium;
}

bool QCommon::IsLegalEmailAddress(const QString& strAddress)
{
    return IsRegexMatch(R"([\w%+'-]+(\.[\w%+'-]+)*@([A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?\.)+[A-Za-z]{2,})",
                        strAddress);
}

} // namespace RMX
