#include "logic/user/SiteManager.h"

#include "logic/user/LoginManager.h"
#include "site/user/RemoteSites.h"

#include <QHostInfo>

#include <algorithm>

namespace UserLogical {
namespace {

constexpr int NoId = -1;

bool IsSameSite(const UserSiteInfo_t& left, const UserSiteInfo_t& right)
{
    const auto fields = [](const UserSiteInfo_t& site) {
        return std::tie(site.iSiteId, site.strSiteName, site.strAddress, site.iPort, site.strUserName,
                        site.strPassword);
    };
    return fields(left) == fields(right);
}

} // namespace

void CSiteManager::Start()
{
    Subscribe<Logic::SessionEvent_e>([this](Logic::SessionEvent_e eEvent) {
        if (eEvent != Logic::SessionEvent_e::LoggedOut)
            return;
        EndAllSessions();
        const std::lock_guard lock(m_mutex);
        m_sites.clear();
        m_states.clear();
    });
}

void CSiteManager::Stop()
{
    for (const Login_t& login : FindLogins([](const Login_t&) { return true; }))
        CloseSession(login.iSessionId);
}

bool CSiteManager::HasMultiSiteRight() const
{
    return Session().Rights().Has(Site::CRemoteSites::Right);
}

void CSiteManager::LoadSiteList()
{
    Post([this] {
        const int iResult = Session().Call([this](Site::CSite& site) {
            const auto stored = site.Module<Site::CRemoteSites>().List(Session().User().iId);
            const std::lock_guard lock(m_mutex);
            m_sites.clear();
            for (const UserSiteInfo_t& remote : stored)
                m_sites[remote.iSiteId] = remote;
        });
        Notify({SiteNotice_e::SiteListLoaded, iResult});
    });
}

void CSiteManager::CheckSiteInfo()
{
    Post([this] {
        bool bChanged = false;
        const int iResult = Session().Call([&](Site::CSite& site) {
            const auto stored = site.Module<Site::CRemoteSites>().List(Session().User().iId);
            std::list<UserSiteInfo_t> known;
            GetSiteList(known);
            bChanged = !std::equal(stored.begin(), stored.end(), known.begin(), known.end(), IsSameSite);
        });
        Notify({SiteNotice_e::SiteInfoChecked, bChanged ? ResultCode::Failed : iResult});
    });
}

void CSiteManager::GetSiteList(std::list<UserSiteInfo_t>& sites) const
{
    const std::lock_guard lock(m_mutex);
    sites.clear();
    for (const auto& [iSiteId, site] : m_sites)
        sites.push_back(site);
}

void CSiteManager::GetLocalSiteInfo(LocalSiteInfo_t& site) const
{
    CurrentLoginInfo_t current;
    const auto pLoginManager = Session().Service<CLoginManager>();
    if (pLoginManager && pLoginManager->GetCurrentLoginInfo(current) == ResultCode::Success)
        site = {current.strUserName, current.login.strServerAddress};
}

bool CSiteManager::GetSiteInfo(int iSiteId, UserSiteInfo_t& site) const
{
    const std::lock_guard lock(m_mutex);
    const auto known = m_sites.find(iSiteId);
    if (known != m_sites.end())
        site = known->second;
    return known != m_sites.end();
}

bool CSiteManager::GetSiteInfoByLoginId(int iLoginId, UserSiteInfo_t& site) const
{
    const auto login = FindLogin(iLoginId);
    if (login)
        site = login->site;
    return login.has_value();
}

bool CSiteManager::GetSiteInfoBySessionId(int iSessionId, UserSiteInfo_t& site) const
{
    const auto login = FindLogin([=](const Login_t& candidate) { return candidate.iSessionId == iSessionId; });
    return login && GetSiteInfoByLoginId(login->iLoginId, site);
}

bool CSiteManager::AnySite(const std::function<bool(const UserSiteInfo_t&)>& matches) const
{
    std::list<UserSiteInfo_t> sites;
    GetSiteList(sites);
    return std::any_of(sites.begin(), sites.end(), matches);
}

bool CSiteManager::IsSiteNameExist(const std::string& strName) const
{
    return AnySite([&](const UserSiteInfo_t& site) { return site.strSiteName == strName; });
}

bool CSiteManager::IsSiteAddressExist(const std::string& strAddress) const
{
    return AnySite(
        [&](const UserSiteInfo_t& site) { return qstricmp(site.strAddress.c_str(), strAddress.c_str()) == 0; });
}

bool CSiteManager::IsSiteHostExist(const std::string& strHostName) const
{
    const QList<QHostAddress> addresses = QHostInfo::fromName(QString::fromStdString(strHostName)).addresses();
    return std::any_of(addresses.begin(), addresses.end(), [this](const QHostAddress& address) {
        return IsSiteAddressExist(address.toString().toStdString());
    });
}

void CSiteManager::DeleteSite(int iSiteId)
{
    End([=](const Login_t& login) { return login.site.iSiteId == iSiteId; });
    Session().Call([&](Site::CSite& site) { site.Module<Site::CRemoteSites>().Delete(Session().User().iId, iSiteId); });
    const std::lock_guard lock(m_mutex);
    m_sites.erase(iSiteId);
    m_states.erase(iSiteId);
}

void CSiteManager::DelAllSite()
{
    EndAllSessions();
    Session().Call([this](Site::CSite& site) { site.Module<Site::CRemoteSites>().DeleteAll(Session().User().iId); });
    const std::lock_guard lock(m_mutex);
    m_sites.clear();
    m_states.clear();
}

std::vector<CSiteManager::Login_t> CSiteManager::FindLogins(const LoginTest& matches) const
{
    const std::lock_guard lock(m_mutex);
    std::vector<Login_t> logins;
    for (auto login = m_logins.rbegin(); login != m_logins.rend(); ++login) {
        if (matches(login->second))
            logins.push_back(login->second);
    }
    return logins;
}

std::optional<CSiteManager::Login_t> CSiteManager::FindLogin(const LoginTest& matches) const
{
    const std::vector<Login_t> logins = FindLogins(matches);
    return logins.empty() ? std::nullopt : std::optional(logins.front());
}

std::optional<CSiteManager::Login_t> CSiteManager::FindLogin(int iLoginId) const
{
    return FindLogin([=](const Login_t& login) { return login.iLoginId == iLoginId; });
}

int CSiteManager::GetLoginId(int iSiteId) const
{
    // A failed edit or retry must not hide the login that holds the session.
    auto login = FindLogin([=](const Login_t& l) { return l.site.iSiteId == iSiteId && l.ePhase != Phase_e::Ended; });
    if (!login)
        login = FindLogin([=](const Login_t& l) { return l.site.iSiteId == iSiteId; });
    return login ? login->iLoginId : NoId;
}

int CSiteManager::GetActiveLoginId(int iSiteId) const
{
    const auto login = FindLogin([=](const Login_t& l) { return l.site.iSiteId == iSiteId && l.IsActive(); });
    return login ? login->iLoginId : NoId;
}

int CSiteManager::GetSiteIdByLoginId(int iLoginId) const
{
    const auto login = FindLogin(iLoginId);
    return login ? login->site.iSiteId : NoId;
}

int CSiteManager::GetSiteSessionId(int iSiteId) const
{
    if (iSiteId == LocalSiteInfo_t::SiteId)
        return Session().Id();
    const auto login = FindLogin([=](const Login_t& l) { return l.site.iSiteId == iSiteId && l.HasSession(); });
    return login ? login->iSessionId : NoId;
}

SiteState_e CSiteManager::GetSiteState(int iSiteId) const
{
    if (iSiteId == LocalSiteInfo_t::SiteId)
        return SiteState_e::Online;
    const std::lock_guard lock(m_mutex);
    const auto state = m_states.find(iSiteId);
    return state == m_states.end() ? SiteState_e::Offline : state->second;
}

void CSiteManager::SetSiteState(int iSiteId, SiteState_e eState)
{
    const std::lock_guard lock(m_mutex);
    if (m_sites.count(iSiteId) > 0)
        m_states[iSiteId] = eState;
}

} // namespace UserLogical
