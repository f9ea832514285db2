#pragma once

#include "site/Error.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace Site {

using Value = std::variant<std::nullptr_t, std::int64_t, double, std::string>;

/// One row of a query's result. A column is named by its position or its name; NULL reads as 0 or empty.
class CRow
{
public:
    using Column = std::variant<int, std::string_view>;

    CRow(std::shared_ptr<const std::vector<std::string>> pNames, std::vector<Value> values);

    int Int(Column column) const { return static_cast<int>(Int64(column)); }
    bool Bool(Column column) const { return Int64(column) != 0; }
    std::int64_t Int64(Column column) const;
    double Real(Column column) const;
    std::string Text(Column column) const;
    template <class Enumeration>
    Enumeration Enum(Column column) const
    {
        return static_cast<Enumeration>(Int64(column));
    }

private:
    const Value& At(Column column) const;

    std::shared_ptr<const std::vector<std::string>> m_pNames;
    std::vector<Value> m_values;
};

/// An SQLite file in WAL mode. Any thread may use it; values travel only as bound parameters; failures throw CError.
class CStore
{
public:
    enum class Open_e { Existing, CreateIfMissing };

    /// A damaged file is refused and left as it is.
    explicit CStore(const std::string& strPath, Open_e eOpen = Open_e::CreateIfMissing);
    ~CStore();

    /// Several statements without parameters, such as a schema.
    void ExecuteScript(const char* pszSql);

    /// Returns the number of rows changed.
    template <class... Arguments>
    int Execute(const std::string& strSql, const Arguments&... arguments)
    {
        return Run(strSql, {ToValue(arguments)...}).iChanges;
    }

    /// Returns the new row's id.
    template <class... Arguments>
    std::int64_t Insert(const std::string& strSql, const Arguments&... arguments)
    {
        return Run(strSql, {ToValue(arguments)...}).iRowId;
    }

    template <class... Arguments>
    std::vector<CRow> Query(const std::string& strSql, const Arguments&... arguments)
    {
        return Run(strSql, {ToValue(arguments)...}).rows;
    }

    template <class... Arguments>
    std::optional<CRow> QueryOne(const std::string& strSql, const Arguments&... arguments)
    {
        std::vector<CRow> rows = Query(strSql, arguments...);
        return rows.empty() ? std::nullopt : std::optional(std::move(rows.front()));
    }

    /// Runs `work` as one transaction, which other threads wait for and an exception undoes. Transactions nest.
    template <class Work>
    void Transaction(Work&& work)
    {
        const std::lock_guard lock(m_mutex);
        Begin();
        try {
            work();
            Commit();
        } catch (...) {
            RollBack();
            throw;
        }
    }

private:
    struct Outcome_t
    {
        std::vector<CRow> rows;
        int iChanges = 0;
        std::int64_t iRowId = 0;
    };

    template <class T>
    static Value ToValue(const T& value)
    {
        if constexpr (std::is_integral_v<T> || std::is_enum_v<T>)
            return static_cast<std::int64_t>(value);
        else if constexpr (std::is_floating_point_v<T>)
            return static_cast<double>(value);
        else if constexpr (std::is_null_pointer_v<T>)
            return nullptr;
        else
            return std::string(value);
    }

    void Prepare(Open_e eOpen);
    Outcome_t Run(const std::string& strSql, const std::vector<Value>& parameters);
    sqlite3_stmt* Statement(const std::string& strSql);
    void Begin();
    void Commit();
    void RollBack();
    void Close();
    [[noreturn]] void Fail() const;

    const std::string m_strPath;
    std::recursive_mutex m_mutex;
    sqlite3* m_pDatabase = nullptr;
    std::unordered_map<std::string, sqlite3_stmt*> m_statements;
    int m_iTransactionDepth = 0;
};

} // namespace Site
