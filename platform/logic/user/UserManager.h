#pragma once

#include "api/user/UserManager.h"
#include "logic/Plugin.h"

namespace UserLogical {

/// Hands out the user objects of the sessions. There is one in the process.
class CUserManager : public IUserManager, public Logic::CManagerHooks
{
public:
    /// Sends NewLoginManager for that session.
    static void AnnounceLogin(int iSessionId);

    std::string GetResourceName() const override { return WyPluginAPI::ResourceName::UserManager; }
    bool Init() override;
    void UnInit() override;

    int GetSessionId() const override;
    std::shared_ptr<IUser> GetUser(int iSessionId) override;
    std::shared_ptr<ILoginManager> GetLoginManager(int iSessionId) override;
    std::shared_ptr<IFunctionControl> GetFunctionControl(int iSessionId) override;
    std::shared_ptr<ISiteManager> GetSiteManager() override;
};

} // namespace UserLogical
