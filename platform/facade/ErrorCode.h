#pragma once

#include <QString>

#include <map>

namespace Vicore {

/// Turns result codes into texts for the user. Any thread may call.
class CErrorCode
{
public:
    /// The text of `iCode`, or else `strFallback`. When both are missing, a general text, which names the code if
    /// `bNameCode` is set.
    static QString GetErroCodeInfor(const QString& strFallback, int iCode, bool bNameCode = true, int iSessionId = -1);

    /// Limits that differ from server to server, by result code. Each fills the "%1" of its code's text.
    static void SetErroDifCount(int iSessionId, const std::map<int, int>& mapLimits);
};

} // namespace Vicore
