/*
 * Runs SQL on one SQLite connection and returns rows copied into typed values, which stay valid
 * after the statement is reset. Run takes a cached statement, binds the parameters, steps through
 * the rows and resets it, holding the mutex throughout. Begin, Commit and RollBack share a depth
 * counter, so that transactions can nest as savepoints. SQLite errors are turned into CError by
 * Fail, except during rollback and closing.
 */
#include "site/Store.h"

#include <QScopeGuard>
#include <sqlite3.h>

#include <algorithm>

namespace Site {
namespace {

constexpr int BusyTimeoutMs = 5000;

int Bind(sqlite3_stmt* pStatement, int iPosition, const Value& value)
{
    if (const auto* pNumber = std::get_if<std::int64_t>(&value))
        return sqlite3_bind_int64(pStatement, iPosition, *pNumber);
    if (const auto* pReal = std::get_if<double>(&value))
        return sqlite3_bind_double(pStatement, iPosition, *pReal);
    // SQLITE_STATIC makes SQLite keep the pointer without copying the text, so the value must
    // outlive the binding. Run clears the bindings before its caller's parameters can go away.
    if (const auto* pText = std::get_if<std::string>(&value))
        return sqlite3_bind_text64(pStatement, iPosition, pText->data(), pText->size(), SQLITE_STATIC, SQLITE_UTF8);
    return sqlite3_bind_null(pStatement, iPosition);
}

Value ReadColumn(sqlite3_stmt* pStatement, int iColumn)
{
    switch (sqlite3_column_type(pStatement, iColumn)) {
    case SQLITE_NULL:
        return nullptr;
    case SQLITE_INTEGER:
        return static_cast<std::int64_t>(sqlite3_column_int64(pStatement, iColumn));
    case SQLITE_FLOAT:
        return sqlite3_column_double(pStatement, iColumn);
    default:
        const auto* pBytes = static_cast<const char*>(sqlite3_column_blob(pStatement, iColumn));
        // SQLite returns a null pointer for a value of zero length. The explicit size keeps zero
        // bytes inside the data.
        return pBytes ? std::string(pBytes, sqlite3_column_bytes(pStatement, iColumn)) : std::string();
    }
}

std::shared_ptr<const std::vector<std::string>> ColumnNames(sqlite3_stmt* pStatement)
{
    auto pNames = std::make_shared<std::vector<std::string>>();
    for (int iColumn = 0; iColumn < sqlite3_column_count(pStatement); ++iColumn)
        pNames->emplace_back(sqlite3_column_name(pStatement, iColumn));
    return pNames;
}

} // namespace

CRow::CRow(std::shared_ptr<const std::vector<std::string>> pNames, std::vector<Value> values)
    : m_pNames(std::move(pNames)), m_values(std::move(values))
{}

// Reals are cut towards zero, so 2.9 gives 2. Null and text give 0, even text that looks like a
// number.
std::int64_t CRow::Int64(Column column) const
{
    const Value& value = At(column);
    if (const auto* pReal = std::get_if<double>(&value))
        return static_cast<std::int64_t>(*pReal);
    const auto* pNumber = std::get_if<std::int64_t>(&value);
    return pNumber ? *pNumber : 0;
}

double CRow::Real(Column column) const
{
    const auto* pReal = std::get_if<double>(&At(column));
    return pReal ? *pReal : static_cast<double>(Int64(column));
}

// Integers are written in decimal; null and reals give an empty string.
std::string CRow::Text(Column column) const
{
    const Value& value = At(column);
    if (const auto* pNumber = std::get_if<std::int64_t>(&value))
        return std::to_string(*pNumber);
    const auto* pText = std::get_if<std::string>(&value);
    return pText ? *pText : std::string();
}

const Value& CRow::At(Column column) const
{
    const auto* pName = std::get_if<std::string_view>(&column);
    // An unknown name yields the number of names, and a negative index wraps to a huge value, so
    // the one check below rejects both.
    const std::size_t uIndex =
        pName ? std::find(m_pNames->begin(), m_pNames->end(), *pName) - m_pNames->begin() : std::get<int>(column);
    if (uIndex >= m_values.size())
        throw CError(ResultCode::StoreFailed, "The query has no column " + (pName ? std::string(*pName) : "there"));
    return m_values[uIndex];
}

CStore::CStore(const std::string& strPath, Open_e eOpen) : m_strPath(strPath)
{
    try {
        Prepare(eOpen);
    } catch (const CError&) {
        // Closing would otherwise fold the write-ahead log into the damaged file.
        sqlite3_db_config(m_pDatabase, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        // A constructor that throws gets no destructor call, so the handle is released here.
        Close();
        throw;
    }
}

CStore::~CStore()
{
    Close();
}

void CStore::Prepare(Open_e eOpen)
{
    const int iFlags = SQLITE_OPEN_READWRITE | (eOpen == Open_e::CreateIfMissing ? SQLITE_OPEN_CREATE : 0);
    if (sqlite3_open_v2(m_strPath.c_str(), &m_pDatabase, iFlags, nullptr) != SQLITE_OK)
        Fail();
    sqlite3_busy_timeout(m_pDatabase, BusyTimeoutMs);

    // SQLite takes a zero-length file for a valid empty database, which would pass the quick
    // check. An existing store must therefore have at least one schema entry; a new one is
    // naturally empty and skips this test.
    const bool bTruncated = eOpen == Open_e::Existing && !QueryOne("SELECT 1 FROM sqlite_schema LIMIT 1");
    if (bTruncated || QueryOne("PRAGMA quick_check(1)")->Text(0) != "ok")
        throw CError(ResultCode::StoreFailed, "The store " + m_strPath + " is damaged");
    // Comes after the check because changing the journal mode can write to the file. Foreign keys
    // are enforced per connection, so they are switched on at every opening.
    ExecuteScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA foreign_keys = ON;");
}

void CStore::Close()
{
    // Statements go first, since sqlite3_close refuses while any is left. Finalizing a null entry
    // does nothing.
    for (const auto& [strSql, pStatement] : m_statements)
        sqlite3_finalize(pStatement);
    sqlite3_close(m_pDatabase);
}

void CStore::ExecuteScript(const char* pszSql)
{
    const std::lock_guard lock(m_mutex);
    if (sqlite3_exec(m_pDatabase, pszSql, nullptr, nullptr, nullptr) != SQLITE_OK)
        Fail();
}

sqlite3_stmt* CStore::Statement(const std::string& strSql)
{
    // The reference is to the map's own slot, so a prepared statement is kept for the next call
    // with the same SQL. A failed prepare leaves null there and is tried again next time. The
    // caller must hold m_mutex.
    sqlite3_stmt*& pStatement = m_statements[strSql];
    if (!pStatement && sqlite3_prepare_v2(m_pDatabase, strSql.c_str(), -1, &pStatement, nullptr) != SQLITE_OK)
        Fail();
    return pStatement;
}

CStore::Outcome_t CStore::Run(const std::string& strSql, const std::vector<Value>& parameters)
{
    const std::lock_guard lock(m_mutex);
    sqlite3_stmt* pStatement = Statement(strSql);
    // Runs on every exit, exceptions included, and before the lock is released, because it is
    // declared after it. A statement left unreset could keep its read lock on the database.
    const auto reset = qScopeGuard([pStatement] {
        sqlite3_reset(pStatement);
        sqlite3_clear_bindings(pStatement);
    });

    int iPosition = 0;
    for (const Value& value : parameters) {
        if (Bind(pStatement, ++iPosition, value) != SQLITE_OK)
            Fail();
    }

    Outcome_t outcome;
    int iStatus = sqlite3_step(pStatement);
    const auto pNames = iStatus == SQLITE_ROW ? ColumnNames(pStatement) : nullptr;
    for (; iStatus == SQLITE_ROW; iStatus = sqlite3_step(pStatement)) {
        std::vector<Value> values(pNames->size());
        for (std::size_t uColumn = 0; uColumn < values.size(); ++uColumn)
            values[uColumn] = ReadColumn(pStatement, static_cast<int>(uColumn));
        outcome.rows.emplace_back(pNames, std::move(values));
    }
    if (iStatus != SQLITE_DONE)
        Fail();

    // Read under the same lock as the step, so that another thread's insert cannot change them
    // first. After a SELECT they still describe an earlier write.
    outcome.iChanges = sqlite3_changes(m_pDatabase);
    outcome.iRowId = sqlite3_last_insert_rowid(m_pDatabase);
    return outcome;
}

// The outermost level takes the write lock at once, so waiting for another writer happens here and
// not halfway through. Inner levels share one savepoint name, which SQLite resolves to the newest.
// The depth rises only if the statement succeeds.
void CStore::Begin()
{
    ExecuteScript(m_iTransactionDepth == 0 ? "BEGIN IMMEDIATE" : "SAVEPOINT nested");
    ++m_iTransactionDepth;
}

void CStore::Commit()
{
    // At depth 2 this merely merges the inner changes into the outer transaction; they become
    // permanent with the COMMIT at depth 1.
    ExecuteScript(m_iTransactionDepth == 1 ? "COMMIT" : "RELEASE nested");
    --m_iTransactionDepth;
}

// Lowers the depth first: from 1 it undoes the whole transaction, from 2 just the inner part.
// ROLLBACK TO leaves the savepoint in place, hence the RELEASE.
void CStore::RollBack()
{
    // SQLite may have rolled back by itself already, so a failure here tells nothing new.
    const char* pszSql = --m_iTransactionDepth == 0 ? "ROLLBACK" : "ROLLBACK TO nested; RELEASE nested";
    sqlite3_exec(m_pDatabase, pszSql, nullptr, nullptr, nullptr);
}

// Must follow the failed call directly, as another call on the connection may replace the error
// that it reads.
void CStore::Fail() const
{
    const int iError = sqlite3_errcode(m_pDatabase);
    if (iError == SQLITE_CORRUPT || iError == SQLITE_NOTADB)
        throw CError(ResultCode::StoreFailed, "The store " + m_strPath + " is damaged");
    throw CError(ResultCode::StoreFailed, "The store " + m_strPath + " failed: " + sqlite3_errmsg(m_pDatabase));
}

} // namespace Site
