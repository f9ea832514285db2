#pragma once

#include "api/user/UserManager.h"
#include "site/Site.h"
#include "support/NoticeRecorder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

/// A fresh sample site behind the real logical plugins, with "system" logged in. Link the target test_site.
class CSiteTest : public testing::Test
{
public:
    static constexpr auto Administrator = "system";
    static constexpr auto Password = "Correct-Horse-7";

protected:
    void SetUp() override;
    void TearDown() override;

    /// The first half of SetUp, for fixtures that log in by themselves. The site is still uninitialised.
    void StartSite();
    /// Gives the user `Password` unless it has one, and waits until the session's data is loaded.
    void LogIn(const std::string& strUser = Administrator);
    /// Unloads and loads the plugins, as a new start of the client would. Nobody is logged in afterwards.
    void Restart();
    /// A further running sample site on a free port, whose administrator has `Password`.
    std::shared_ptr<Site::CSite> AddSite(const std::string& strName, const std::string& strAddress = "127.0.0.2");

    Site::CSite& GetSite() const { return *m_pSite; }
    /// Runs a command of corvane-site and returns what it prints.
    std::string Admin(const std::vector<std::string>& words, const std::string& strInput = {}) const;
    UserLogical::LoginInfo_t LoginInfo(const std::string& strUser = Administrator,
                                       const std::string& strPassword = Password) const;
    /// Waits until the logic has delivered all it has to, and the GUI thread has taken it.
    static void Settle();

    std::vector<WyPluginAPI::IAbstractResourceManager*> Managers() const;
    template <class Interface>
    Interface* Manager() const
    {
        for (WyPluginAPI::IAbstractResourceManager* pManager : Managers()) {
            if (auto* pWanted = dynamic_cast<Interface*>(pManager))
                return pWanted;
        }
        return nullptr;
    }
    UserLogical::IUserManager* UserManager() const { return Manager<UserLogical::IUserManager>(); }

private:
    void LoadPlugins();
    void UnloadPlugins();

    Site::SiteInfo_t m_siteInfo;
    std::shared_ptr<Site::CSite> m_pSite;
    std::vector<std::unique_ptr<WyPluginAPI::IPluginAPI>> m_plugins;
};
