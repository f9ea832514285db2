#pragma once

#include <map>
#include <mutex>
#include <string>

class QUrl;

namespace Common {

/// Picks the address from which a picture can be fetched.
class CUrlNetCheckGlobal
{
public:
    static CUrlNetCheckGlobal* GetInstance();

    /// A server on several networks lists one address for each, separated by "|". Gives the first whose host answers
    /// (else the first of all), or an empty text when none is well-formed. A single address is never probed.
    std::string GetValidPicUrl(const std::string& addresses, bool probeAgain = false);
    /// Forgets which hosts answered.
    void ClearNetInfo();

private:
    bool IsReachable(const QUrl& url, bool probeAgain);

    std::mutex m_mutex;
    std::map<std::string, bool> m_mapReachable;
};

} // namespace Common
