/*
 * Ties a user's login to a site, runs work on that site, and passes the site's events on to the
 * session's services. Requests go through Call, which turns exceptions into result codes. Events
 * take the other way: OnNotify posts them to the logic thread, HandleSiteEvent adds the session
 * events that follow from them, and Deliver hands them to the subscribers. One mutex guards the
 * login and the subscriptions, another the services; neither is held while a site or a handler
 * runs, except that a service is created and started under the service mutex.
 */
#include "logic/Session.h"

#include "base/Log.h"
#include "logic/Service.h"
#include "site/user/Users.h"

#include <algorithm>

namespace Logic {

int ResultOf(const std::function<void()>& work)
{
    try {
        work();
        return ResultCode::Success;
    } catch (const Site::CError& error) {
        // A refusal is an ordinary answer and is logged as information; only a failing store
        // counts as an error.
        KLOG(error.Code() == ResultCode::StoreFailed ? korm::LogError : korm::LogInfo, "Refused with %d: %s",
             error.Code(), error.what());
        return error.Code();
    } catch (const std::exception& error) {
        KLOG_ERROR("A request failed: %s", error.what());
        return ResultCode::Failed;
    }
}

bool CSession::IsOnline() const
{
    const auto pSite = GetSite();
    return pSite && pSite->IsOnline();
}

std::shared_ptr<Site::CSite> CSession::GetSite() const
{
    const std::lock_guard lock(m_mutex);
    return m_pSite;
}

Site::User_t CSession::User() const
{
    const std::lock_guard lock(m_mutex);
    return m_user;
}

std::string CSession::Token() const
{
    const std::lock_guard lock(m_mutex);
    return m_strToken;
}

Site::CRights CSession::Rights() const
{
    const std::lock_guard lock(m_mutex);
    return m_rights;
}

void CSession::Require(const std::string& strRight) const
{
    const auto pSite = GetSite();
    if (!pSite)
        throw Site::CError(ResultCode::NotLoggedIn, "Not logged in");
    pSite->Module<Site::CUsers>().Require(User().iId, strRight);
}

int CSession::Call(const std::function<void(Site::CSite&)>& work) const
{
    // The local pointer keeps the site alive during the work even if another thread logs out
    // meanwhile. A session without a login also gets ServerUnreachable here, not NotLoggedIn.
    const auto pSite = GetSite();
    if (!pSite || !pSite->IsOnline())
        return ResultCode::ServerUnreachable;
    return ResultOf([&] {
        pSite->Module<Site::CUsers>().UserOfToken(Token()); // the site may have ended the login
        work(*pSite);
    });
}

void CSession::LogIn(std::shared_ptr<Site::CSite> pSite, const Site::User_t& user)
{
    // The old login ends first. If the site then refuses the rights or the token, the exception
    // leaves the session logged out, because the new values are stored only after both have
    // succeeded.
    LogOut();
    auto& users = pSite->Module<Site::CUsers>();
    Site::CRights rights = users.Rights(user.iId);
    std::string strToken = users.IssueToken(user.iId);
    pSite->AddObserver(this);
    {
        const std::lock_guard lock(m_mutex);
        m_pSite = std::move(pSite);
        m_user = user;
        m_strToken = std::move(strToken);
        m_rights = std::move(rights);
    }
    Announce(SessionEvent_e::LoggedIn);
}

void CSession::LogOut()
{
    std::unique_lock lock(m_mutex);
    // Taking the site out under the lock means that of two simultaneous logouts only one finds it,
    // so the token is revoked and LoggedOut announced once.
    const auto pSite = std::exchange(m_pSite, nullptr);
    const std::string strToken = std::exchange(m_strToken, {});
    m_user = {};
    m_rights = {};
    lock.unlock();
    if (!pSite)
        return;

    pSite->RemoveObserver(this);
    pSite->Module<Site::CUsers>().RevokeToken(strToken);
    Announce(SessionEvent_e::LoggedOut);
}

void CSession::Close()
{
    std::unique_lock serviceLock(m_serviceMutex);
    // Set under the service lock, so that FindService cannot add a service after the map has been
    // emptied.
    m_bClosed = true;
    const auto services = std::exchange(m_services, {});
    serviceLock.unlock();

    // Services stop before the logout, while they can still reach the site.
    for (const auto& [type, pService] : services)
        pService->Stop();
    LogOut();
    std::unique_lock lock(m_mutex);
    // Moved out so that the handlers, and whatever they hold, are destroyed without the lock. A
    // LoggedOut that the logic thread delivers after this point finds no subscriber, so services
    // must do their final work in Stop.
    const auto subscriptions = std::exchange(m_subscriptions, {});
    lock.unlock();
}

std::shared_ptr<CServiceBase> CSession::FindService(std::type_index type,
                                                    const std::function<std::shared_ptr<CServiceBase>()>& create)
{
    const std::lock_guard lock(m_serviceMutex);
    if (m_bClosed)
        return nullptr;
    if (const auto service = m_services.find(type); service != m_services.end())
        return service->second;

    // The service is entered before it starts. If Start leads to a request for the same class on
    // this thread, the recursive lock lets it in and it gets this object instead of creating
    // another. Other threads wait until Start has returned.
    const auto pService = m_services[type] = create();
    pService->Start();
    return pService;
}

void CSession::Subscribe(std::type_index eventType, std::weak_ptr<void> pOwner,
                         std::function<void(const std::any&)> handler)
{
    const std::lock_guard lock(m_mutex);
    // Subscriptions whose owner has died are cleared out here, whenever a new one is added.
    const auto isOrphan = [](const Subscription_t& subscription) { return subscription.pOwner.expired(); };
    m_subscriptions.erase(std::remove_if(m_subscriptions.begin(), m_subscriptions.end(), isOrphan),
                          m_subscriptions.end());
    m_subscriptions.push_back({eventType, std::move(pOwner), std::move(handler)});
}

// State changes pass even when the site is offline; otherwise the change to offline itself would
// never be heard.
void CSession::OnNotify(const std::any& event)
{
    // What happens while the site is offline is lost to the client, as it would be with a real server.
    if (IsOnline() || event.type() == typeid(Site::SiteState_t))
        CLogicThread::Instance().Post([pSelf = shared_from_this(), event] { pSelf->HandleSiteEvent(event); });
}

void CSession::HandleSiteEvent(const std::any& event)
{
    // The logout may have happened between posting and now.
    if (!IsLoggedIn())
        return;

    if (const auto* pState = std::any_cast<Site::SiteState_t>(&event))
        Deliver(pState->bOnline ? SessionEvent_e::Online : SessionEvent_e::Offline);
    // When a site comes back, subscribers hear Online, then RightsChanged if the rights differ,
    // then the SiteState_t itself. When it goes offline, the reload fails and the last known
    // rights stay.
    const bool bMayAffectRights =
        event.type() == typeid(Site::SiteState_t) || event.type() == typeid(Site::UserChanged_t);
    if (bMayAffectRights && ReloadRights())
        Deliver(SessionEvent_e::RightsChanged);
    Deliver(event);
}

bool CSession::ReloadRights()
{
    Site::CRights rights;
    if (Call([&](Site::CSite& site) { rights = site.Module<Site::CUsers>().Rights(User().iId); })
        != ResultCode::Success)
        return false;
    const std::lock_guard lock(m_mutex);
    // Stores the new rights and compares the previous ones with them, so true means a real change.
    return std::exchange(m_rights, rights) != rights;
}

void CSession::Announce(SessionEvent_e eEvent)
{
    CLogicThread::Instance().Post([pSelf = shared_from_this(), eEvent] { pSelf->Deliver(eEvent); });
}

void CSession::Deliver(const std::any& event)
{
    // Handlers run on a copy of the list, without the lock, and may therefore subscribe or query
    // the session.
    std::vector<Subscription_t> interested;
    {
        const std::lock_guard lock(m_mutex);
        std::copy_if(m_subscriptions.begin(), m_subscriptions.end(), std::back_inserter(interested),
                     [&](const Subscription_t& subscription) { return subscription.eventType == event.type(); });
    }
    for (const Subscription_t& subscription : interested) {
        // Locking the owner keeps it alive while its handler runs. Each handler has its own
        // ResultOf, so one that throws does not keep the event from the rest.
        if (const auto pAlive = subscription.pOwner.lock())
            ResultOf([&] { subscription.handler(event); });
    }
}

CSessions& CSessions::Instance()
{
    static CSessions sessions;
    return sessions;
}

std::shared_ptr<CSession> CSessions::Find(int iSessionId) const
{
    const std::lock_guard lock(m_mutex);
    // Ids 0 and -5 both become 1, the main session, while 7 stays 7.
    const auto session = m_sessions.find(std::max(iSessionId, MainSessionId));
    return session == m_sessions.end() ? nullptr : session->second;
}

std::vector<std::shared_ptr<CSession>> CSessions::All() const
{
    const std::lock_guard lock(m_mutex);
    std::vector<std::shared_ptr<CSession>> sessions;
    for (const auto& [iId, pSession] : m_sessions)
        sessions.push_back(pSession);
    return sessions;
}

std::shared_ptr<CSession> CSessions::Open()
{
    const std::lock_guard lock(m_mutex);
    const int iId = m_iNextId++;
    return m_sessions[iId] = std::make_shared<CSession>(iId);
}

void CSessions::Close(int iSessionId)
{
    std::unique_lock lock(m_mutex);
    // The session leaves the map under the lock but closes after it, since stopping services may
    // look up sessions. Unlike in Find, an id below 1 is not mapped to the main session; an
    // unknown id does nothing.
    const auto node = m_sessions.extract(iSessionId);
    lock.unlock();
    if (node)
        node.mapped()->Close();
}

void CSessions::CloseAll()
{
    // All returns a copy, so Close can change the map during the loop.
    for (const auto& pSession : All())
        Close(pSession->Id());
    const std::lock_guard lock(m_mutex);
    // The next Open must produce the main session's id again.
    m_iNextId = MainSessionId;
}

} // namespace Logic
