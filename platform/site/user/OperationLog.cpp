#include "site/user/OperationLog.h"

#include <QDateTime>

#include <ctime>

using UserLogical::OperationLog_t;

namespace Site {

SITE_MODULE(COperationLog, "operation-log")

const char* COperationLog::Schema() const
{
    return R"(CREATE TABLE IF NOT EXISTS operation_log (
                  id INTEGER PRIMARY KEY, code TEXT, time INTEGER, text TEXT, success INTEGER, user_name TEXT))";
}

void COperationLog::AddSampleData(const Json::Value& sample)
{
    constexpr int SecondsPerMinute = 60;
    for (const Json::Value& entry : sample) {
        Add({entry["code"].asString(), std::time(nullptr) - entry["minutesAgo"].asInt() * SecondsPerMinute,
             entry["text"].asString(), true, entry["user"].asString()});
    }
}

void COperationLog::AddCommands(CCommands& commands)
{
    commands.Add(
        {"log [--limit COUNT]", "Show the operation log, the newest entry first.", [this](const CArguments& arguments) {
             constexpr int DefaultLimit = 100;
             std::string strLog;
             for (const OperationLog_t& entry : Latest(arguments.Number("--limit", DefaultLimit))) {
                 strLog += QDateTime::fromSecsSinceEpoch(entry.iTime).toString(Qt::ISODate).toStdString() + '\t'
                           + entry.strUserName + '\t' + entry.strCode + (entry.bSuccess ? "\tok\t" : "\tfailed\t")
                           + entry.strText + '\n';
             }
             return strLog;
         }});
}

void COperationLog::Add(const OperationLog_t& entry)
{
    Store().Execute("INSERT INTO operation_log (code, time, text, success, user_name) VALUES (?, ?, ?, ?, ?)",
                    entry.strCode, entry.iTime ? entry.iTime : std::time(nullptr), entry.strText, entry.bSuccess,
                    entry.strUserName);
}

std::vector<OperationLog_t> COperationLog::Latest(int iLimit) const
{
    std::vector<OperationLog_t> entries;
    for (const CRow& row : Store().Query("SELECT * FROM operation_log ORDER BY id DESC LIMIT ?", iLimit))
        entries.push_back(
            {row.Text("code"), row.Int64("time"), row.Text("text"), row.Bool("success"), row.Text("user_name")});
    return entries;
}

} // namespace Site
