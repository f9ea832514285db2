#pragma once

#include <QString>

namespace Vicore {

/// Groups the digits of numbers as the user's locale does.
class CDigitalSeparatorConver
{
public:
    static CDigitalSeparatorConver& Instance();

    QString ConvertIntToDigitalSeparateString(qint64 llNumber) const;
    /// Keeps the decimals as they are; a text that is no number comes back unchanged.
    QString ConvertStringToDigitalSeparateString(const QString& strNumber) const;
};

} // namespace Vicore
