/*
 * Chooses one address from a list by trying TCP connections in the order given, and remembers the
 * answer for each host and port. The answers are shared by all callers and last until ClearNetInfo
 * or a call with probeAgain.
 */
#include "base/UrlNetCheck.h"

#include <QTcpSocket>
#include <QUrl>

namespace Common {
namespace {

constexpr int ProbeTimeoutMs = 300;

int PortOf(const QUrl& url)
{
    return url.port(url.scheme() == "https" ? 443 : url.scheme() == "ftp" ? 21 : 80);
}

} // namespace

CUrlNetCheckGlobal* CUrlNetCheckGlobal::GetInstance()
{
    static CUrlNetCheckGlobal instance;
    return &instance;
}

std::string CUrlNetCheckGlobal::GetValidPicUrl(const std::string& addresses, bool probeAgain)
{
    QStringList candidates;
    for (const QString& address : QString::fromStdString(addresses).split('|')) {
        if (QUrl(address.trimmed()).isValid())
            candidates << address.trimmed();
    }
    if (candidates.size() > 1) {
        for (const QString& address : candidates) {
            if (IsReachable(QUrl(address), probeAgain))
                return address.toStdString();
        }
    }
    // With no candidate left, value(0) gives an empty string.
    return candidates.value(0).toStdString();
}

void CUrlNetCheckGlobal::ClearNetInfo()
{
    const std::lock_guard lock(m_mutex);
    m_mapReachable.clear();
}

bool CUrlNetCheckGlobal::IsReachable(const QUrl& url, bool probeAgain)
{
    const std::string key = url.host().toStdString() + ':' + std::to_string(PortOf(url));
    // Held through the probe, so a second caller asking about the same host waits for its answer
    // instead of probing too. Callers asking about other hosts wait as well.
    const std::lock_guard lock(m_mutex);
    const auto [entry, isNew] = m_mapReachable.try_emplace(key);
    if (isNew || probeAgain) {
        QTcpSocket socket;
        socket.connectToHost(url.host(), PortOf(url));
        entry->second = socket.waitForConnected(ProbeTimeoutMs);
    }
    return entry->second;
}

} // namespace Common
