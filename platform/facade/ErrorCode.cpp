#include "facade/ErrorCode.h"

#include "base/Faultlens.h"

#include <QCoreApplication>

#include <mutex>

namespace Vicore {
namespace {

std::mutex g_limitMutex;
std::map<int, std::map<int, int>> g_mapLimitsBySession;

int SessionKey(int iSessionId)
{
    return iSessionId < 1 ? -1 : iSessionId;
}

QString FillLimit(const QString& strText, int iCode, int iSessionId)
{
    const std::lock_guard lock(g_limitMutex);
    const std::map<int, int>& mapLimits = g_mapLimitsBySession[SessionKey(iSessionId)];
    const auto limit = mapLimits.find(iCode);
    return limit != mapLimits.end() && strText.contains("%1") ? strText.arg(limit->second) : strText;
}

} // namespace

QString CErrorCode::GetErroCodeInfor(const QString& strFallback, int iCode, bool bNameCode, int iSessionId)
{
    if (const QString strText = FaultlensGetErrorText(iCode); !strText.isEmpty())
        return FillLimit(strText, iCode, iSessionId);
    if (!strFallback.isEmpty() || iCode == 0)
        return strFallback;
    return bNameCode ? QCoreApplication::translate("ErrorCode", "Operation failed (error %1).").arg(iCode)
                     : QCoreApplication::translate("ErrorCode", "Operation failed");
}

void CErrorCode::SetErroDifCount(int iSessionId, const std::map<int, int>& mapLimits)
{
    const std::lock_guard lock(g_limitMutex);
    g_mapLimitsBySession[SessionKey(iSessionId)] = mapLimits;
}

} // namespace Vicore
