#pragma once

#include "api/device/PosRecords.h"

#include <QStringList>

#include <array>
#include <map>
#include <vector>

namespace WindowModule {

/// The running receipt of one till, laid out in columns.
class CPosReceipt
{
public:
    bool HasEventNames() const { return !m_eventNames.empty(); }
    void SetEventNames(std::map<int, std::string> names) { m_eventNames = std::move(names); }

    /// Adds the records as one line, and returns the latest lines.
    QString BuildPosText(const std::vector<DeviceFuncLogical::PosEventRecord_t>& records);
    void Clear() { m_lines.clear(); }

    /// Pads or cuts the text to a width in pixels, and ends it with the gap to the next column.
    static QString FitPosColumn(const QString& strText, double width);

private:
    /// The columns of one record, which follows the line's text so far.
    QString FormatRecord(const QString& strLine, const DeviceFuncLogical::PosEventRecord_t& record);
    /// An unknown code has an empty name, and is remembered with it.
    const std::string& GetPosEventName(int iCode) { return m_eventNames[iCode]; }

    std::map<int, std::string> m_eventNames;
    std::array<int, 4> m_widths{}; // of the last four columns; the first record sets them
    QStringList m_lines;
};

} // namespace WindowModule
