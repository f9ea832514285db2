#pragma once

#include "site/Site.h"
#include "site/user/Rights.h"
#include "site/user/User.h"

#include <any>
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <typeindex>
#include <vector>

namespace Logic {

class CServiceBase;

/// Event: the session itself has changed.
enum class SessionEvent_e { LoggedIn, Offline, Online, RightsChanged, LoggedOut };

/// Runs `work` and turns what it throws into a result code.
int ResultOf(const std::function<void()>& work);

/// One user's connection to one site. It exists before the login and after the logout. Any thread may use it.
class CSession : public std::enable_shared_from_this<CSession>, private Site::IEventObserver
{
public:
    explicit CSession(int iId) : m_iId(iId) {}

    int Id() const { return m_iId; }
    /// Above 0 and unique in the session.
    int NextSequence() { return ++m_iSequence; }

    // The login. Without one: null, empty, false.
    bool IsLoggedIn() const { return GetSite() != nullptr; }
    bool IsOnline() const;
    std::shared_ptr<Site::CSite> GetSite() const;
    Site::User_t User() const;
    std::string Token() const;
    /// As last heard from the site, so also while it is offline.
    Site::CRights Rights() const;
    bool HasMenuRight(const std::string& strCode) const { return Rights().Has(strCode); }

    /// Has the site check a right, and throws NoPermission without it. For use inside Call and Request.
    void Require(const std::string& strRight) const;
    /// Runs `work` at once, unless the site cannot be reached, and returns the result code.
    int Call(const std::function<void(Site::CSite&)>& work) const;

    /// The session's one object of that class, made and started at first use; null once the session is closed.
    template <class Class>
    std::shared_ptr<Class> Service()
    {
        const auto create = [this] { return std::make_shared<Class>(shared_from_this()); };
        return std::static_pointer_cast<Class>(FindService(typeid(Class), create));
    }

    /// `handler` hears, on the logic thread, the site's events of that type, as long as `pOwner` lives.
    void Subscribe(std::type_index eventType, std::weak_ptr<void> pOwner, std::function<void(const std::any&)> handler);

    // For the user logic
    void LogIn(std::shared_ptr<Site::CSite> pSite, const Site::User_t& user);
    void LogOut();
    /// Logs out, and stops and releases the services.
    void Close();

private:
    struct Subscription_t
    {
        std::type_index eventType;
        std::weak_ptr<void> pOwner;
        std::function<void(const std::any&)> handler;
    };

    void OnNotify(const std::any& event) override;
    void HandleSiteEvent(const std::any& event);
    bool ReloadRights();
    void Announce(SessionEvent_e eEvent);
    void Deliver(const std::any& event);
    std::shared_ptr<CServiceBase> FindService(std::type_index type,
                                              const std::function<std::shared_ptr<CServiceBase>()>& create);

    const int m_iId;
    std::atomic<int> m_iSequence = 0;

    mutable std::mutex m_mutex;
    std::shared_ptr<Site::CSite> m_pSite;
    Site::User_t m_user;
    std::string m_strToken;
    Site::CRights m_rights;
    std::vector<Subscription_t> m_subscriptions;

    /// Recursive, because a service may ask for another one while it starts.
    std::recursive_mutex m_serviceMutex;
    std::map<std::type_index, std::shared_ptr<CServiceBase>> m_services;
    bool m_bClosed = false;
};

/// The sessions of this process: the main one, and one per remote site.
class CSessions
{
public:
    static constexpr int MainSessionId = 1;

    static CSessions& Instance();

    /// Any id below 1 means the main session. Null when there is no such session.
    std::shared_ptr<CSession> Find(int iSessionId) const;
    std::vector<std::shared_ptr<CSession>> All() const;

    /// The first one is the main session.
    std::shared_ptr<CSession> Open();
    void Close(int iSessionId);
    void CloseAll();

private:
    mutable std::mutex m_mutex;
    std::map<int, std::shared_ptr<CSession>> m_sessions;
    int m_iNextId = MainSessionId;
};

} // namespace Logic
