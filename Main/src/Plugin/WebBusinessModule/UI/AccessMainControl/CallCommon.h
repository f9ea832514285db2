#pragma once

#include "api/group/DeviceTypes.h"

#include <QString>

#include <cstdint>
#include <memory>

class QSound;
class QWidget;
class QAbstractButton;

namespace Vicore {
class CInterfaceSetManager;
}
namespace AccessControlLogical {
class IDoorManager;
class IPersonManager;
class IVideoTalkCenterManager;
} // namespace AccessControlLogical
namespace ANPRMonitorLogical {
class IEntranceManager;
}
namespace GroupLogical {
class IGroup;
}
namespace RemoteConfigLogical {
class ISystemConfig;
}
namespace UserLogical {
class IUser;
}

// What the call dialogs share: the door-station rule, channel ids, skin, notices and the way to the logic layer.
namespace WebBusinessModule {

/// Skin folder of the call dialogs and their widgets.
inline constexpr auto AccessSkinFolder = "WebBusinessModule/AccessMainControl";

/// A caller with a camera and doors of its own.
bool IsDoorStation(int iDeviceType, std::uint64_t ullCapabilities);
/// A door station whose video, doors and entrance are prepared for a call; an emergency phone has none of that.
bool HasDoorStationVideo(int iDeviceType, std::uint64_t ullCapabilities);

/// The first video channel and the first door channel of a device.
QString VideoChannelOf(const QString& strDeviceId);
QString DoorChannelOf(const QString& strDeviceId);

/// The number of windows of the split that holds a number of channels.
int SplitCountFor(int iChannels);

/// "<application>/Sound/sound_<en or zh>/<name>.wav".
QString GetRingSoundPath(const QString& strName);
/// The tone of that name, looping until stopped. It belongs to the process: Qt's sample cache can wait for ever
/// when a sound is deleted while its file is still loading, so the tones are made once and never deleted.
QSound* RingTone(const QString& strName);

/// Names the widget by its class, then gives it the class's sheet of the call dialogs' skin folder.
void ApplyClassStyleSheet(QWidget* pWidget);
/// An icon of the skin's "Icon" folder as the button's picture.
void SetButtonIcon(QAbstractButton* pButton, const QString& strFile);

/// A notice that does not wait for the operator.
void PostNotice(const QString& strText, bool bEnterCenter = false);

// The logic-layer objects of the current session; null when the facade or a manager is missing.
int CurrentSessionId(const Vicore::CInterfaceSetManager* pFacade);
std::shared_ptr<AccessControlLogical::IVideoTalkCenterManager>
VideoTalkCenter(const Vicore::CInterfaceSetManager* pFacade);
std::shared_ptr<AccessControlLogical::IDoorManager> DoorManager(const Vicore::CInterfaceSetManager* pFacade);
std::shared_ptr<AccessControlLogical::IPersonManager> PersonManager(const Vicore::CInterfaceSetManager* pFacade);
std::shared_ptr<ANPRMonitorLogical::IEntranceManager> EntranceManager(const Vicore::CInterfaceSetManager* pFacade);
std::shared_ptr<GroupLogical::IGroup> Group(const Vicore::CInterfaceSetManager* pFacade);
std::shared_ptr<RemoteConfigLogical::ISystemConfig> SystemConfig(const Vicore::CInterfaceSetManager* pFacade);
std::shared_ptr<UserLogical::IUser> CurrentUser(const Vicore::CInterfaceSetManager* pFacade);

} // namespace WebBusinessModule
