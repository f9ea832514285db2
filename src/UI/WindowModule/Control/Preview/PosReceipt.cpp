#include "WindowModule/Control/Preview/PosReceipt.h"

#include <QDateTime>
#include <QFontMetricsF>
#include <QtMath>

namespace WindowModule {

using DeviceFuncLogical::PosEventRecord_t;

namespace {

constexpr int MaxLines = 28;
constexpr int FontPointSize = 9;
constexpr int EventColumnWidth = 55;
constexpr int ItemColumnWidth = 60;
constexpr std::array EmptyColumnWidths = {45, 45, 45, 40};
const QString ColumnGap(2, ' ');
/// Padding may reach this many pixels past a column's width.
constexpr int PaddingSlack = 2;

/// What an event shows after its amount: the first field, or else the second in its format.
struct DetailRow_t
{
    int iEventCode;
    std::string PosEventRecord_t::*pField;
    std::string PosEventRecord_t::*pFallback = nullptr;
    const char* szFallbackFormat = "%1";
};

using Record = PosEventRecord_t;
constexpr DetailRow_t Details[] = {
    {3, &Record::strCardNumber, &Record::strPaymentType},
    {6, &Record::strReceiptNumber},
    {9, &Record::strReason},
    {10, &Record::strCashier},
    {12, &Record::strManager},
    {13, &Record::strPaymentType},
    {16, &Record::strCardNumber, &Record::strPaymentType},
    {35, &Record::strDiscount},
    {36, &Record::strPaymentType, &Record::strCouponCode, "(%1)"},
    {42, &Record::strAmount, &Record::strQuantity},
    {44, &Record::strAmount, &Record::strQuantity},
    {49, &Record::strDrawer},
    {53, &Record::strTaxRate},
    {69, &Record::strComment},
    {71, &Record::strMemberNumber},
    {73, &Record::strAmount, &Record::strQuantity},
    {79, &Record::strCashier},
};

QString Text(const std::string& strText)
{
    return QString::fromStdString(strText);
}

QString DetailOf(const PosEventRecord_t& record, int iEventCode)
{
    for (const DetailRow_t& row : Details) {
        if (row.iEventCode != iEventCode)
            continue;
        if (!(record.*row.pField).empty() || !row.pFallback || (record.*row.pFallback).empty())
            return Text(record.*row.pField);
        return QString(row.szFallbackFormat).arg(Text(record.*row.pFallback));
    }
    return {};
}

QFontMetricsF ReceiptMetrics()
{
    QFont font;
    font.setPointSize(FontPointSize);
    return QFontMetricsF(font);
}

} // namespace

QString CPosReceipt::BuildPosText(const std::vector<PosEventRecord_t>& records)
{
    QString strLine;
    for (const PosEventRecord_t& record : records)
        strLine += FormatRecord(strLine, record);

    m_lines << strLine;
    if (m_lines.size() > MaxLines)
        m_lines.removeFirst();
    return m_lines.join('\n') + '\n';
}

QString CPosReceipt::FormatRecord(const QString& strLine, const PosEventRecord_t& record)
{
    const int iEventCode = Text(record.strEventCode).toInt();
    const QString strTime = QDateTime::fromSecsSinceEpoch(Text(record.strEventTime).toLongLong()).toString("hh:mm:ss");
    std::array columns = {Text(record.strQuantity), Text(record.strUnitPrice), Text(record.strAmount), strTime};
    for (size_t i = 0; i < columns.size(); ++i) {
        if (m_widths[i] == 0)
            m_widths[i] =
                columns[i].isEmpty() ? EmptyColumnWidths[i] : qCeil(ReceiptMetrics().horizontalAdvance(columns[i]));
    }
    columns[2] += DetailOf(record, iEventCode);

    // Padding rounds to whole spaces. Each column is therefore padded up to where it is meant to end, measured from the
    // start of the line, so that what one column lacks or has too much does not carry on into the columns after it.
    const QFontMetricsF metrics = ReceiptMetrics();
    const double gap = metrics.horizontalAdvance(ColumnGap);
    double start = metrics.horizontalAdvance(strLine);
    QString strText;
    const auto append = [&](const QString& strColumn, int iWidth) {
        strText += FitPosColumn(strColumn, start + iWidth - metrics.horizontalAdvance(strLine + strText));
        start += iWidth + PaddingSlack + gap;
    };
    append(Text(GetPosEventName(iEventCode)), EventColumnWidth);
    append(Text(record.strItemName), ItemColumnWidth);
    for (size_t i = 0; i < columns.size(); ++i)
        append(columns[i], m_widths[i]);
    return strText;
}

QString CPosReceipt::FitPosColumn(const QString& strText, double width)
{
    const QFontMetricsF metrics = ReceiptMetrics();
    const double textWidth = metrics.horizontalAdvance(strText);
    if (textWidth > width) {
        constexpr QChar Ellipsis(0x2026);
        QString strKept = strText;
        while (!strKept.isEmpty() && metrics.horizontalAdvance(strKept + Ellipsis) > width)
            strKept.chop(strKept.at(strKept.size() - 1).isLowSurrogate() ? 2 : 1);
        return strKept + Ellipsis + ColumnGap;
    }

    // An empty column takes as much room as a filled one, so that the columns after it stay in line.
    const double space = std::max(metrics.horizontalAdvance(' '), 1.0);
    const int iSpaces = std::max(int((width - textWidth + PaddingSlack) / space), 0);
    return strText + QString(iSpaces, ' ') + ColumnGap;
}

} // namespace WindowModule
