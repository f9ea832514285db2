#pragma once

#include "api/Observer.h"
#include "site/Commands.h"
#include "site/Error.h"

#include <any>
#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

namespace Site {

class CControlSocket;
class CListener;
class CModule;
class CStore;

/// Where a site is and how it is reached; kept as "site.json" in its folder.
struct SiteInfo_t
{
    std::string strFolder;
    std::string strName;
    std::string strAddress;
    int iPort = 0;

    static std::optional<SiteInfo_t> Read(const std::string& strFolder);
    /// Into its folder.
    void Write() const;
};

/// Event: the site went offline or came back.
struct SiteState_t
{
    bool bOnline = true;
};

/// The counts that the home page shows. Events are counted within a span of time.
struct Statistics_t
{
    std::int64_t iBeginTime = 0;
    std::int64_t iEndTime = 0;
    int iDevices = 0;
    int iDevicesOnline = 0;
    int iEvents = 0;
    int iEventsProcessed = 0;
};

/// Hears every event of a site, on the publisher's thread.
class IEventObserver : public WyPluginAPI::IObserver
{
public:
    using Param = std::any;
    virtual void OnNotify(const Param& event) = 0;
};

/// A local management server: a folder with a store, the modules that work on it, and the events they raise.
class CSite : public WyPluginAPI::CObservable<IEventObserver>
{
public:
    enum class Content_e { Empty, Sample };

    /// Makes a new site's folder: all of it, or nothing.
    static void Create(const SiteInfo_t& info, Content_e eContent);
    /// A site without a folder, which serves to list the commands.
    static std::unique_ptr<CSite> InMemory();

    /// Opens an existing site.
    explicit CSite(const SiteInfo_t& info);
    ~CSite();

    const SiteInfo_t& Info() const { return m_info; }
    CStore& Store() const { return *m_pStore; }
    template <class Class>
    Class& Module() const
    {
        return static_cast<Class&>(*m_modulesByType.at(typeid(Class)));
    }
    Statistics_t Statistics(std::int64_t iBeginTime, std::int64_t iEndTime) const;

    // Files. Those below FilePath("") are served to clients that have a token.
    /// Also makes the file's folder.
    std::string FilePath(const std::string& strRelativePath) const;
    std::string FileUrl(const std::string& strRelativePath) const;
    /// The certificate of the listener, which clients may trust.
    std::string CertificatePath() const;
    /// A file that came with the application, below "SampleSite".
    static std::string SamplePath(const std::string& strRelativePath);

    // Serving
    void Start();
    void Stop();
    bool IsRunning() const { return m_bRunning; }
    bool IsOnline() const { return m_bRunning && m_bOnline; }
    void SetOnline(bool bOnline);
    /// Any copyable struct is an event. Sessions hear it on the logic thread.
    void Publish(const std::any& event) const { Observers()->Notify(event); }
    /// Throws when the administrator has told the named request to fail ("fail REQUEST").
    void Checkpoint(const std::string& strRequest) const;

    // Administration
    const CCommands& Commands() const { return m_commands; }
    /// Returns what the command prints.
    std::string Run(const Invocation_t& invocation);

private:
    CSite(const SiteInfo_t& info, std::unique_ptr<CStore> pStore);
    void AddOwnCommands();
    void Fill(Content_e eContent);

    struct NamedModule_t
    {
        std::string strName;
        std::unique_ptr<CModule> pModule;
    };

    const SiteInfo_t m_info;
    const std::unique_ptr<CStore> m_pStore;
    std::vector<NamedModule_t> m_modules;
    std::map<std::type_index, CModule*> m_modulesByType;
    CCommands m_commands;
    std::unique_ptr<CListener> m_pListener;
    std::unique_ptr<CControlSocket> m_pControlSocket;
    std::atomic<bool> m_bRunning = false;
    std::atomic<bool> m_bOnline = true;
    mutable std::mutex m_faultMutex;
    std::map<std::string, int> m_faults;
};

} // namespace Site
