#include "site/Sites.h"

#include "base/GlobalDataCenter.h"
#include "base/Log.h"
#include "site/net/ControlSocket.h"

#include <QDir>
#include <QHostAddress>
#include <QNetworkProxy>
#include <QRegularExpression>
#include <QTcpServer>

#include <random>

namespace Site {
namespace {

constexpr int FirstUnprivilegedPort = 1024;
constexpr int LastPort = 65535;

// A port of the range that the system hands out to outgoing connections can be taken by one of them between
// the probe and the site's own bind, as happens when many clients run on one computer. Ports below that range
// are taken only by listeners, so a site that may have any port gets one of those.
constexpr int FirstQuietPort = 20000;
constexpr int LastQuietPort = 32767;
constexpr int QuietPortTries = 64;

bool IsFree(const QHostAddress& address, int iPort)
{
    QTcpServer probe;
    probe.setProxy(QNetworkProxy::NoProxy);
    return probe.listen(address, static_cast<quint16>(iPort));
}

/// The port if nobody listens there (for 0: some such port), else 0.
int FreePort(const QHostAddress& address, int iPort)
{
    if (iPort != 0)
        return IsFree(address, iPort) ? iPort : 0;

    static std::mt19937 random(std::random_device{}());
    std::uniform_int_distribution<int> quietPort(FirstQuietPort, LastQuietPort);
    for (int iTry = 0; iTry < QuietPortTries; ++iTry) {
        if (const int iQuiet = quietPort(random); IsFree(address, iQuiet))
            return iQuiet;
    }
    QTcpServer probe;
    probe.setProxy(QNetworkProxy::NoProxy);
    return probe.listen(address, 0) ? probe.serverPort() : 0;
}

std::optional<SiteInfo_t> FindByAddress(const std::string& strAddress, int iPort)
{
    const bool bLocalhost = QString::fromStdString(strAddress).compare("localhost", Qt::CaseInsensitive) == 0;
    for (const SiteInfo_t& info : CSites::List()) {
        if (info.iPort == iPort && info.strAddress == (bLocalhost ? CSites::DefaultAddress : strAddress))
            return info;
    }
    return std::nullopt;
}

/// A site whose port another program took while the site was down gets a free one, kept for its later starts, as a new
/// site would. A site that runs elsewhere holds its own port and keeps it. The new port is none that another site
/// here is to listen on.
SiteInfo_t WithFreePort(const SiteInfo_t& info)
{
    const QHostAddress address(QString::fromStdString(info.strAddress));
    if (!address.isLoopback() || IsFree(address, info.iPort) || CControlSocket::IsServed(info.strFolder))
        return info;

    SiteInfo_t moved = info;
    for (int iTry = 0; iTry < QuietPortTries; ++iTry) {
        moved.iPort = FreePort(address, 0);
        if (moved.iPort == 0 || !FindByAddress(moved.strAddress, moved.iPort))
            break;
    }
    if (moved.iPort == 0 || FindByAddress(moved.strAddress, moved.iPort))
        return info;
    moved.Write();
    KLOG_WARNING("Another program holds %s:%d, so the site %s moves to port %d", info.strAddress.c_str(), info.iPort,
                 info.strName.c_str(), moved.iPort);
    return moved;
}

} // namespace

CSites& CSites::Instance()
{
    static CSites sites;
    return sites;
}

std::string CSites::Folder()
{
    return Common::CGlobalDataCenter::GetInstance()->GetLocalDataDirPath_UTF8() + "/Sites";
}

std::vector<SiteInfo_t> CSites::List()
{
    std::vector<SiteInfo_t> sites;
    const QDir root(QString::fromStdString(Folder()));
    for (const QString& name : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        try {
            if (const auto info = SiteInfo_t::Read(root.filePath(name).toStdString()))
                sites.push_back(*info);
        } catch (const CError& error) {
            KLOG_ERROR("%s", error.what());
        }
    }
    return sites;
}

SiteInfo_t CSites::Create(const std::string& strName, const std::string& strAddress, int iPort,
                          CSite::Content_e eContent)
{
    static const QRegularExpression plainName(R"(\A\w[\w \-]{0,63}\z)", QRegularExpression::UseUnicodePropertiesOption);
    if (!plainName.match(QString::fromStdString(strName)).hasMatch())
        throw CError(ResultCode::InvalidParameter, "A site's name is made of letters, digits, blanks and hyphens");

    const QHostAddress address(QString::fromStdString(strAddress));
    if (address.protocol() != QAbstractSocket::IPv4Protocol || !address.isLoopback())
        throw CError(ResultCode::InvalidParameter, "A site's address must be on loopback, such as 127.0.0.2");

    const SiteInfo_t info{Folder() + '/' + strName, strName, address.toString().toStdString(),
                          iPort == 0 ? FreePort(address, 0) : iPort};
    if (info.iPort < FirstUnprivilegedPort || info.iPort > LastPort)
        throw CError(ResultCode::InvalidParameter, "A site's port must lie between 1024 and 65535");
    if (const auto other = FindByAddress(info.strAddress, info.iPort))
        throw CError(ResultCode::InvalidParameter, "The site " + other->strName + " has that address and port");

    CSite::Create(info, eContent);
    return info;
}

void CSites::StartAll()
{
    const auto logFailure = [](const auto& step) {
        try {
            step();
        } catch (const std::exception& error) {
            KLOG_ERROR("%s", error.what());
        }
    };

    if (List().empty()) {
        const int iPort = FreePort(QHostAddress(DefaultAddress), DefaultPort);
        logFailure([&] { Create(DefaultName, DefaultAddress, iPort, CSite::Content_e::Sample); });
    }
    for (const SiteInfo_t& info : List())
        logFailure([&] { Start(WithFreePort(info)); });
}

void CSites::StopAll()
{
    std::unique_lock lock(m_mutex);
    const auto running = std::exchange(m_runningByFolder, {});
    lock.unlock();
    for (const auto& [strFolder, pSite] : running)
        pSite->Stop();
}

std::vector<std::shared_ptr<CSite>> CSites::Running() const
{
    const std::lock_guard lock(m_mutex);
    std::vector<std::shared_ptr<CSite>> sites;
    for (const auto& [strFolder, pSite] : m_runningByFolder)
        sites.push_back(pSite);
    return sites;
}

std::shared_ptr<CSite> CSites::Connect(const std::string& strAddress, int iPort)
{
    const auto info = FindByAddress(strAddress, iPort);
    std::shared_ptr<CSite> pSite = info ? Start(*info) : nullptr;
    if (!pSite || !pSite->IsOnline())
        throw CError(ResultCode::ServerUnreachable, "No site answers on " + strAddress + ':' + std::to_string(iPort));
    return pSite;
}

std::shared_ptr<CSite> CSites::Start(const SiteInfo_t& info)
{
    const std::lock_guard lock(m_mutex);
    if (const auto running = m_runningByFolder.find(info.strFolder); running != m_runningByFolder.end())
        return running->second;

    auto pSite = std::make_shared<CSite>(info);
    pSite->Start();
    return m_runningByFolder[info.strFolder] = pSite;
}

} // namespace Site
