#pragma once

#include "api/video/VideoRecords.h"

#include <map>
#include <string>

// The local settings. Each record comes with the kinds of notice that tell which of its fields has changed.

namespace LocalConfigLogical {

enum class IdleAction_e { Lock = 0, LogOut = 1 };
/// What a device tree shows below an organisation. Unknown: a stored value that is neither, or settings that could
/// not be read; a tree then shows devices and channels.
enum class TreePattern_e { Unknown = 0, DevicesAndChannels = 1, ChannelsOnly = 2 };
enum class CardNumberMode_e { Hexadecimal = 0, Decimal = 1 };

struct GeneralConfig_t
{
    bool bRememberPassword = false;
    bool bAutoLogin = false;
    bool bAutoStart = false;
    TreePattern_e eTreePattern = TreePattern_e::DevicesAndChannels;
    /// The main window's size: 0 = 1280 x 800, 1 = 1280 x 1024, 2 = 1440 x 900, 3 = 1680 x 1050, 4 = 1920 x 1080.
    int iResolution = 2;
    bool bShowZoneTime = false;
    /// As QDateTime reads them.
    std::string strDateFormat = "yyyy-MM-dd";
    std::string strTimeFormat = "hh:mm:ss";
    bool bStreamEncryption = false;
    bool bIdleAction = true;
    IdleAction_e eIdleAction = IdleAction_e::Lock;
    /// Minutes until the lock, hours until the logout.
    int iIdleTime = 60;
    CardNumberMode_e eCardNumberMode = CardNumberMode_e::Hexadecimal;
};

enum class GeneralChange_e {
    RememberPassword = 1,
    AutoLogin = 2,
    AutoStart = 4,
    TreePattern = 5,
    Resolution = 6,
    StreamEncryption = 8,
    TimeDisplay = 10,
    IdleAction = 11,
    CardNumberMode = 12,
};

struct VideoConfig_t
{
    /// Reopen the monitor-centre windows of the last run.
    bool bRestoreAtStart = false;
    /// The picture's proportion in its cell: 0 original, 1 fill, then the fixed ratios.
    int iDisplayScale = 1;
    bool bSmallBar = false;
    /// An empty or failed cell offers no button.
    bool bHideStatusButton = false;
    bool bIvsEnable = true;
    bool bImageOverlayEnable = true;
    int iVisualTrackMode = 0;
    /// Kept for the pages that host a player area, which ask its window manager for it.
    bool bHostOption = false;

    // Live video
    /// With more windows than this, live video takes the sub stream.
    int iSubStreamWndCount = 9;

    // Playback
    VideoLogical::StreamType_e ePlaybackStream = VideoLogical::StreamType_e::Any;
    /// With more windows than iPlaybackSubStreamWndCount, playback takes the sub stream.
    bool bPlaybackStreamBySplit = false;
    int iPlaybackSubStreamWndCount = 9;
    /// Custom chooses by the number of windows, with iPlayModeWndCount as the threshold.
    VideoLogical::PlayPriority_e ePlayMode = VideoLogical::PlayPriority_e::RealTime;
    int iPlayModeWndCount = 9;
    bool bLimitSyncSpeed = true;
    /// Play on into the records that a later query finds.
    bool bExternalPlay = true;
    /// Only users with the function RestrictedPlayback may play from devices.
    bool bRestrictPlayback = false;
};

enum class VideoChange_e {
    Other = 0,
    DisplayScale = 6,
    SubStreamWndCount = 11,
    PlayMode = 29,         ///< the play mode of playback windows
    PlayModeWndCount = 30, ///< the play mode or the window count of the play mode by window count
    SmallBar = 35,
    StatusButton = 36,
    SyncSpeedLimit = 37,
    ExternalPlay = 40,
};

enum class PictureFormat_e { Bmp = 0, Jpeg = 1 };

/// The parts of a saved file's name, in their order.
enum class FileNaming_e {
    TimeId = 0,
    TimeChannel = 1,
    IdTime = 2,
    ChannelTime = 3,
    TimeOrganisationDeviceChannel = 4,
    OrganisationDeviceChannelTime = 5,
    TimeDeviceChannel = 6,
    DeviceChannelTime = 7,
};

struct FileStorageConfig_t
{
    /// A segment length that leaves a record query whole.
    static constexpr int NoSegments = -1;

    /// Reading gives "Picture/" and "Record/" in the local data folder for empty ones, and always a final "/".
    std::string strPicturePath;
    std::string strRecordPath;
    PictureFormat_e ePictureFormat = PictureFormat_e::Jpeg;
    FileNaming_e ePictureNaming = FileNaming_e::TimeId;
    FileNaming_e eRecordNaming = FileNaming_e::TimeId;
    int iRecordSizeMB = 1024;

    // Record queries
    bool bDragQuery = true;
    int iDragQueryHours = 12;
    int iPrimarySegmentHours = 12;
    int iSecondarySegmentHours = 6;
    int iShortSegmentHours = 3;
};

enum class FileStorageChange_e { Pictures = 1, Records = 2, Queries = 3 };

/// Where an alarm's linked video goes.
enum class AlarmLinkMode_e { Popup = 0, MonitorCenter = 1 };

struct AlarmConfig_t
{
    bool bSound = true;
    /// Alarms with linked video are shown at all.
    bool bPopupEnabled = true;
    AlarmLinkMode_e eLinkMode = AlarmLinkMode_e::Popup;
    /// 0 leaves the pop-up open.
    int iDisplaySeconds = 0;
    /// The pop-up also brings the main window forward.
    bool bRaiseMainWindow = false;
    /// Linked video in the monitor centre opens or activates its window.
    bool bActivateMonitorCenter = true;
    bool bShowMap = false;
    /// Whether each type of alarm is selected.
    std::map<int, bool> mapAlarmTypes;
};

enum class AlarmChange_e { Sound = 1, Popup = 2, AlarmTypes = 3 };

/// Which keyboard works the client. Only with the computer's own are the hot keys on.
enum class HotKeyMode_e { ComputerKeyboard = 0, Joystick = 1, NetworkKeyboard = 2 };

struct KeyConfig_t
{
    HotKeyMode_e eMode = HotKeyMode_e::ComputerKeyboard;
};

enum class KeyChange_e { Mode = 1 };

} // namespace LocalConfigLogical
