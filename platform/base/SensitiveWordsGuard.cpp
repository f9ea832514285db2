#include "base/SensitiveWordsGuard.h"

#include <QRegularExpression>

namespace Common {

CSensitiveWordsGuardGlobal* CSensitiveWordsGuardGlobal::GetInstance()
{
    static CSensitiveWordsGuardGlobal instance;
    return &instance;
}

std::string CSensitiveWordsGuardGlobal::GetDisplayStr(const std::string& text, int type) const
{
    if (type != SensitiveUrl)
        return "***";

    // By pattern, not through QUrl: a malformed address must lose its secrets too.
    static const QRegularExpression credentials("(^|//)[^/?#]*@");
    static const QRegularExpression parameterValue("([?&;#][^=?&;#]*=)[^&]*");
    return QString::fromStdString(text).replace(credentials, "\\1***@").replace(parameterValue, "\\1***").toStdString();
}

} // namespace Common
