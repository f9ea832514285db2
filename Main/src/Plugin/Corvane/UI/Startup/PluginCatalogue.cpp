/*
 * Turns the tables of a read-only SQLite file into lists of PluginRecord_t. The public queries
 * each hand Read a table name and a function that converts one row, and Read runs the statement;
 * the column numbers in that function must follow the order of its SELECT.
 */
#include "Corvane/Startup/PluginCatalogue.h"

#include <sqlite3.h>

namespace Corvane {
namespace {

/// The current row of a query. NULL reads as an empty text or as 0.
struct Row_t
{
    std::string Text(int iColumn) const
    {
        // SQLite owns this text and may free it at the next step, so it is copied into the string.
        const auto* pText = reinterpret_cast<const char*>(sqlite3_column_text(pStatement, iColumn));
        return pText ? pText : "";
    }
    // Widens each Latin-1 byte to UTF-8: the byte E9 becomes C3 A9.
    std::string Latin1Text(int iColumn) const { return QString::fromLatin1(Text(iColumn).c_str()).toStdString(); }
    int Number(int iColumn) const { return sqlite3_column_int(pStatement, iColumn); }

    sqlite3_stmt* pStatement = nullptr;
};

} // namespace

CPluginCatalogue::CPluginCatalogue(const QString& strFolder)
{
    sqlite3* pDatabase = nullptr;
    const int iResult =
        sqlite3_open_v2(qUtf8Printable(strFolder + "/ClientFramework"), &pDatabase, SQLITE_OPEN_READONLY, nullptr);
    // SQLite usually hands out a handle even when opening fails, and it has to be closed as well.
    m_pDatabase.reset(pDatabase, sqlite3_close);
    if (iResult != SQLITE_OK)
        m_pDatabase.reset();
}

template <class Convert>
std::vector<PluginRecord_t> CPluginCatalogue::Read(const char* queryFormat, const char* table, Convert convert) const
{
    std::vector<PluginRecord_t> records;
    Row_t row;
    // The table names are our own constants, never outside text.
    const QByteArray query = QString::asprintf(queryFormat, table).toUtf8();
    if (!IsOpen() || sqlite3_prepare_v2(m_pDatabase.get(), query.constData(), -1, &row.pStatement, nullptr) != SQLITE_OK)
        return records;
    // Stops at the end or at an error; the rows read until then are kept.
    while (sqlite3_step(row.pStatement) == SQLITE_ROW)
        records.push_back(convert(row));
    // A connection with an open statement cannot be closed.
    sqlite3_finalize(row.pStatement);
    return records;
}

std::vector<PluginRecord_t> CPluginCatalogue::LogicalPlugins() const
{
    return Read("SELECT pluginID, name FROM %s", "LogicalPlugin", [](const Row_t& row) {
        return PluginRecord_t{row.Latin1Text(1), row.Text(0), 0, false};
    });
}

std::vector<PluginRecord_t> CPluginCatalogue::UIPlugins() const
{
    return Read("SELECT widgetName, name, type, start, sn FROM %s", "UIPlugin", [](const Row_t& row) {
        const int iSerial = row.Number(4);
        // The serial number tells apart several entries of one widget: Map with 2 becomes Map2,
        // with 0 it stays Map.
        const std::string strWidgetName = row.Text(0) + (iSerial != 0 ? std::to_string(iSerial) : "");
        return PluginRecord_t{row.Latin1Text(1), strWidgetName, row.Number(2), row.Number(3) != 0};
    });
}

std::vector<PluginRecord_t> CPluginCatalogue::ToolPlugins() const
{
    return Read("SELECT widgetName, name, start FROM %s", "ToolManagerPlugin", [](const Row_t& row) {
        return PluginRecord_t{row.Latin1Text(1), row.Text(0), 0, row.Number(2) != 0};
    });
}

std::vector<PluginRecord_t> CPluginCatalogue::StylePlugins() const
{
    return Read("SELECT pluginID, name, type FROM %s", "StylePlugin", [](const Row_t& row) {
        // The second column is the library to load and the first is the id.
        return PluginRecord_t{row.Text(1), row.Text(0), row.Number(2), false};
    });
}

} // namespace Corvane
