#include "facade/DigitalSeparatorConver.h"

#include "widgets/WySingleton.h"

#include <QLocale>
#include <QRegularExpression>

namespace Vicore {
namespace {

/// The "C" locale, which stands in where none is set, groups nothing.
QLocale NumberLocale()
{
    return QLocale().language() == QLocale::C ? QLocale(QLocale::English) : QLocale();
}

} // namespace

CDigitalSeparatorConver& CDigitalSeparatorConver::Instance()
{
    return WYGUI::WySingleton<CDigitalSeparatorConver>::Instance();
}

QString CDigitalSeparatorConver::ConvertIntToDigitalSeparateString(qint64 llNumber) const
{
    return NumberLocale().toString(llNumber);
}

QString CDigitalSeparatorConver::ConvertStringToDigitalSeparateString(const QString& strNumber) const
{
    static const QRegularExpression number(R"(\A(-?)([0-9]{1,18})(?:\.([0-9]+))?\z)");
    const QRegularExpressionMatch match = number.match(strNumber);
    if (!match.hasMatch())
        return strNumber;
    const QString strWhole = match.captured(1) + ConvertIntToDigitalSeparateString(match.captured(2).toLongLong());
    return match.captured(3).isEmpty() ? strWhole : strWhole + NumberLocale().decimalPoint() + match.captured(3);
}

} // namespace Vicore
