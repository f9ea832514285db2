/*
 * Stands between the client and the managers of its plugins. Managers are added under one abstract
 * type and kept in a single vector, while callers get them back under their concrete interfaces
 * through typed getters. Getters return plain pointers to long-lived managers, whereas the free
 * functions below return shared pointers to the objects of one session.
 */
#pragma once

#include <memory>
#include <vector>

// clang-format off
namespace WyPluginAPI { class IAbstractResourceManager; }
namespace AccessControlLogical { class IAccessControlManager; }
namespace AlarmLogical { class IAlarmManager; }
namespace ANPRMonitorLogical { class IANPRMonitorManager; }
namespace AudioTalkLogical { class IAudioTalkManager; }
namespace DeviceFuncLogical { class IDeviceFunctionManager; }
namespace FishDomeLogical { class IFishDomeComponent; }
namespace GroupLogical { class IGroup; class IGroupManager; }
namespace LocalConfigLogical { class ILocalConfig; }
namespace LocalDBLogical { class ILocalDBManager; }
namespace PlaybackLogical { class IPlaybackManager; }
namespace PreviewLogical { class IPreviewManager; }
namespace RemoteConfigLogical { class IRemoteConfigManager; }
namespace UserLogical { class ILoginManager; class IUser; class IUserManager; }
// clang-format on

namespace Vicore {

/// The client's way to the managers of the logical plugins, which own them. A getter gives null when its plugin is
/// missing.
class CInterfaceSetManager
{
public:
    // The vector filled here is the class's only state, so what a getter returns can change from
    // null to a manager as plugins are added.
    void AddAbstractResourceManager(WyPluginAPI::IAbstractResourceManager* pManager);

    UserLogical::IUserManager* GetUserManager() const;
    LocalConfigLogical::ILocalConfig* GetLocalConfig() const;
    LocalDBLogical::ILocalDBManager* GetLocalDBManager() const;
    GroupLogical::IGroupManager* GetGroupManager() const;
    PreviewLogical::IPreviewManager* GetPreviewManager() const;
    PlaybackLogical::IPlaybackManager* GetPlaybackManager() const;
    DeviceFuncLogical::IDeviceFunctionManager* GetDeviceFunctionManager() const;
    AlarmLogical::IAlarmManager* GetAlarmManager() const;
    RemoteConfigLogical::IRemoteConfigManager* GetRemoteConfigManager() const;
    AccessControlLogical::IAccessControlManager* GetAccessControlManager() const;
    ANPRMonitorLogical::IANPRMonitorManager* GetANPRMonitorManager() const;
    AudioTalkLogical::IAudioTalkManager* GetTalkStream() const;
    FishDomeLogical::IFishDomeComponent* GetFishDomeComponent() const;

private:
    // Private and declared without a body, so code that includes this header goes through the
    // typed getters instead of asking for an arbitrary type.
    template <class Manager>
    Manager* Find() const;

    // Plain pointers: destroying the facade deletes no manager, and an entry has to stay valid for
    // as long as a getter may return it.
    std::vector<WyPluginAPI::IAbstractResourceManager*> m_vecManagers;
};

// The objects of a session; null when the facade, their manager or the session is missing.
std::shared_ptr<UserLogical::IUser> GetUser(const CInterfaceSetManager* pFacade, int iSessionId = -1);
// Keep the returned shared pointer in a variable while using the object, rather than taking a
// plain pointer from the temporary.
std::shared_ptr<UserLogical::ILoginManager> GetLoginManager(const CInterfaceSetManager* pFacade, int iSessionId = -1);
std::shared_ptr<GroupLogical::IGroup> GetGroup(const CInterfaceSetManager* pFacade, int iSessionId = -1);

} // namespace Vicore
