#include "logic/user/UserManager.h"

#include "logic/user/FunctionControl.h"
#include "logic/user/LoginManager.h"
#include "logic/user/SiteManager.h"
#include "logic/user/User.h"

#include <atomic>

namespace UserLogical {
namespace {

std::atomic<CUserManager*> g_pUserManager = nullptr;

} // namespace

void CUserManager::AnnounceLogin(int iSessionId)
{
    if (const CUserManager* pManager = g_pUserManager)
        Logic::PostNotice(*pManager, {UserManagerNotice_e::NewLoginManager, ResultCode::Success, 0, iSessionId});
}

bool CUserManager::Init()
{
    g_pUserManager = this;
    return true;
}

void CUserManager::UnInit()
{
    g_pUserManager = nullptr;
    Logic::CLogicThread::Instance().Flush(); // requests under way refer to this object
}

int CUserManager::GetSessionId() const
{
    return Logic::CSessions::MainSessionId;
}

std::shared_ptr<IUser> CUserManager::GetUser(int iSessionId)
{
    return Logic::FindService<CUser>(iSessionId);
}

std::shared_ptr<ILoginManager> CUserManager::GetLoginManager(int iSessionId)
{
    return Logic::FindService<CLoginManager>(iSessionId);
}

std::shared_ptr<IFunctionControl> CUserManager::GetFunctionControl(int iSessionId)
{
    return Logic::FindService<CFunctionControl>(iSessionId);
}

std::shared_ptr<ISiteManager> CUserManager::GetSiteManager()
{
    return Logic::FindService<CSiteManager>(GetSessionId());
}

} // namespace UserLogical
