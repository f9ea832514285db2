#pragma once

#include <QObject>
#include <QVariant>

#include <string>

namespace Vicore {

/// Events on the plugin message bus. The comments name the first and the second value.
namespace PluginEvent {
enum : int {
    SaveState = 0,            ///< a tab has closed: widget id; during an exit "maximised:main window:x:y"
    OpenAlarmLinkVideo = 4,   ///< window name, CAlarmFrame::LinkVideoInfo
    RestoreMonitorCenter = 6, ///< the window's description as a string list
    GuardCurrentFolder = 7,
    DownloadPlayback = 8,
    DownloadByTime = 9,
    DownloadCloudFile = 10,
    OpenDownloadCenter = 12,
    OpenLocalVideo = 13, ///< nothing, file name
    OpenModule = 14,     ///< widget id
    JumpByMenuCode = 16, ///< widget id, menu code
    KeyTalkStopped = 21, ///< the key
    KeyPress = 22,       ///< key, modifiers
    HotKey = 23,         ///< key, modifiers
    ApplicationActivated = 24,
    ApplicationDeactivated = 25,
    KeyRelease = 26, ///< key, modifiers
    MousePressed = 27,
    InputBegan = 28,
    MouseReleased = 29,
    InputEnded = 30,
    ModuleRightChanged = 32, ///< the card's widget id, the forbidden ids as QVector<std::string>
    SwitchMenu = 37,         ///< right code, plugin, module and page as a string list; data for the page
    OpenModuleByList = 38,
    SiteRemoved = 43, ///< session id
    OpenConfigItem = 48,
    ReleaseFromWindow = 49, ///< widget id, the main window as a `void*` to a QWidget
    CheckSharedViews = 54,
    CheckSharedFavorites = 55,
    VideoConfigChanged = 60,
    QueryMonitorCenters = 63,
    MonitorCenterNames = 64,
    NewMonitorCenter = 65,
    PrepareLocalVideo = 75,
    CloseWebBusiness = 76,
    AskCloseWebBusiness = 77,
    OpenWebBusiness = 78,
    SystemResumed = 79,

    // What the shell tells the module concerned
    ModuleShown = 1,           ///< widget id, whether its tab was moved there
    TabSwitched = 34,          ///< the page's name, whether the tab is now the current one
    WindowMinimized = 35,      ///< widget id
    PreviewPictureWanted = 36, ///< widget id
    MenuRightsChanged = 41,
    MovedToWindow = 47,   ///< widget id
    WindowMaximized = 52, ///< widget id, false when restored
    TabRenamed = 59,      ///< the new name, whether it is the user's own
};
} // namespace PluginEvent

/// Values that can be asked for over the bus.
namespace PluginValue {
enum : int {
    IsDownloadingRecords = 2,
    IsDownloadingFiles = 33,
    HasUnreadNotices = 44,
    MonitorCenterWidgets = 45,
    IsUploading = 57,
    OpenWidgetIds = 68,
    IsShiftOpen = 80,
};
} // namespace PluginValue

struct PluginMsg_Param
{
    int iEventType = 0;
    QVariant vtFirst = {};
    QVariant vtSecond = {};
};

/// The bus over which the shell and the UI plugins talk to each other.
class CUIPluginMessage : public QObject
{
    Q_OBJECT

public:
    CUIPluginMessage();
    static CUIPluginMessage& Instance();

    /// Handled before the call returns.
    void SendEvent(const PluginMsg_Param& struParam);
    /// Handled later: receivers connect to SignalASyncMsg with a queued connection.
    void PostEvent(const PluginMsg_Param& struParam);
    /// Invalid when nobody answers. GUI thread only.
    QVariant GetValue(int iAction);

signals:
    void SignalSyncMsg(Vicore::PluginMsg_Param struParam);
    void SignalASyncMsg(Vicore::PluginMsg_Param struParam);
    void SignalGetValueMsg(int iAction, QVariant& vtValue);
};

} // namespace Vicore

Q_DECLARE_METATYPE(Vicore::PluginMsg_Param)
Q_DECLARE_METATYPE(std::string)
