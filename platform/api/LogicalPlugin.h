#pragma once

#include <string>

namespace WyPluginAPI {

/// What each logical plugin's manager answers to GetResourceName.
namespace ResourceName {
inline constexpr auto UserManager = "UserManager";
inline constexpr auto LocalConfig = "LocalConfigLogical";
inline constexpr auto GroupManager = "GroupManager";
inline constexpr auto AlarmManager = "AlarmManager";
inline constexpr auto LocalDBManager = "LocalDBManager";
inline constexpr auto PreviewManager = "PreviewManager";
inline constexpr auto PlaybackManager = "PlaybackManager";
inline constexpr auto RemoteConfigManager = "RemoteConfigManager";
inline constexpr auto ANPRMonitorManager = "ANPRMonitorManager";
inline constexpr auto AccessControlManager = "AccessControlManager";
inline constexpr auto DeviceFunction = "DeviceFunction";
inline constexpr auto AudioTalk = "AudioTalk";
inline constexpr auto FishDome = "FishDome";
} // namespace ResourceName

/// Base of the manager that a logical plugin hands out. The plugin owns it.
class IAbstractResourceManager
{
public:
    virtual ~IAbstractResourceManager() = default;
    virtual std::string GetResourceName() const = 0;
};

/// A logical plugin: one area of business behind one manager.
class IPluginAPI
{
public:
    virtual ~IPluginAPI() = default;

    virtual std::string GetPluginName() const = 0;
    /// Receives the manager of every other logical plugin before InitPlugin.
    virtual void AddPluginInterface(IAbstractResourceManager* pManager) = 0;
    virtual bool InitPlugin() = 0;
    virtual void UnInitPlugin() = 0;
    /// The session of a remote site has ended: release what is held for it.
    virtual void NotifyPlugin(unsigned uSessionId) = 0;
    /// Valid from construction on.
    virtual IAbstractResourceManager* GetResourceManager() = 0;
};

/// The C function that a logical plugin's library exports. The caller deletes the plugin.
inline constexpr auto LogicalPluginEntry = "CreateLogicalPlugin";
using LogicalPluginFactory = IPluginAPI* (*)();

/// Wherever a session id is asked for, any id below 1 means the current session.
inline constexpr int CurrentSession = -1;

} // namespace WyPluginAPI
