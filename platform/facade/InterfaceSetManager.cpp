#include "facade/InterfaceSetManager.h"

#include "api/access/AccessControlManager.h"
#include "api/alarm/AlarmManager.h"
#include "api/anpr/ANPRMonitorManager.h"
#include "api/config/RemoteConfigManager.h"
#include "api/device/DeviceFunctionManager.h"
#include "api/fishdome/FishDomeComponent.h"
#include "api/group/GroupManager.h"
#include "api/localconfig/LocalConfig.h"
#include "api/localdb/LocalDBManager.h"
#include "api/playback/PlaybackManager.h"
#include "api/preview/PreviewManager.h"
#include "api/talk/AudioTalkManager.h"
#include "api/user/UserManager.h"

namespace Vicore {

void CInterfaceSetManager::AddAbstractResourceManager(WyPluginAPI::IAbstractResourceManager* pManager)
{
    if (pManager)
        m_vecManagers.push_back(pManager);
}

template <class Manager>
Manager* CInterfaceSetManager::Find() const
{
    for (WyPluginAPI::IAbstractResourceManager* pCandidate : m_vecManagers) {
        if (auto* pManager = dynamic_cast<Manager*>(pCandidate))
            return pManager;
    }
    return nullptr;
}

UserLogical::IUserManager* CInterfaceSetManager::GetUserManager() const
{
    return Find<UserLogical::IUserManager>();
}

LocalConfigLogical::ILocalConfig* CInterfaceSetManager::GetLocalConfig() const
{
    return Find<LocalConfigLogical::ILocalConfig>();
}

LocalDBLogical::ILocalDBManager* CInterfaceSetManager::GetLocalDBManager() const
{
    return Find<LocalDBLogical::ILocalDBManager>();
}

GroupLogical::IGroupManager* CInterfaceSetManager::GetGroupManager() const
{
    return Find<GroupLogical::IGroupManager>();
}

PreviewLogical::IPreviewManager* CInterfaceSetManager::GetPreviewManager() const
{
    return Find<PreviewLogical::IPreviewManager>();
}

PlaybackLogical::IPlaybackManager* CInterfaceSetManager::GetPlaybackManager() const
{
    return Find<PlaybackLogical::IPlaybackManager>();
}

DeviceFuncLogical::IDeviceFunctionManager* CInterfaceSetManager::GetDeviceFunctionManager() const
{
    return Find<DeviceFuncLogical::IDeviceFunctionManager>();
}

AlarmLogical::IAlarmManager* CInterfaceSetManager::GetAlarmManager() const
{
    return Find<AlarmLogical::IAlarmManager>();
}

RemoteConfigLogical::IRemoteConfigManager* CInterfaceSetManager::GetRemoteConfigManager() const
{
    return Find<RemoteConfigLogical::IRemoteConfigManager>();
}

AccessControlLogical::IAccessControlManager* CInterfaceSetManager::GetAccessControlManager() const
{
    return Find<AccessControlLogical::IAccessControlManager>();
}

ANPRMonitorLogical::IANPRMonitorManager* CInterfaceSetManager::GetANPRMonitorManager() const
{
    return Find<ANPRMonitorLogical::IANPRMonitorManager>();
}

AudioTalkLogical::IAudioTalkManager* CInterfaceSetManager::GetTalkStream() const
{
    return Find<AudioTalkLogical::IAudioTalkManager>();
}

FishDomeLogical::IFishDomeComponent* CInterfaceSetManager::GetFishDomeComponent() const
{
    return Find<FishDomeLogical::IFishDomeComponent>();
}

std::shared_ptr<UserLogical::IUser> GetUser(const CInterfaceSetManager* pFacade, int iSessionId)
{
    UserLogical::IUserManager* pManager = pFacade ? pFacade->GetUserManager() : nullptr;
    return pManager ? pManager->GetUser(iSessionId) : nullptr;
}

std::shared_ptr<UserLogical::ILoginManager> GetLoginManager(const CInterfaceSetManager* pFacade, int iSessionId)
{
    UserLogical::IUserManager* pManager = pFacade ? pFacade->GetUserManager() : nullptr;
    return pManager ? pManager->GetLoginManager(iSessionId) : nullptr;
}

std::shared_ptr<GroupLogical::IGroup> GetGroup(const CInterfaceSetManager* pFacade, int iSessionId)
{
    GroupLogical::IGroupManager* pManager = pFacade ? pFacade->GetGroupManager() : nullptr;
    return pManager ? pManager->GetGroup(iSessionId) : nullptr;
}

} // namespace Vicore
