#pragma once

#include "WindowModule/Playback/PlaybackWndInfo.h"
#include "api/video/Fisheye.h"
#include "api/video/VideoRecords.h"

#include <QString>


namespace WindowModule {

/// What a live or playback window tells its menu, filled anew at every right click. The menu looks up the channel's
/// records and the user's rights itself.
struct VideoMenuInfo_t
{
    QString strChannelId;
    int nSessionId = -1;
    int nAudioChannel = 0; // 0 audio 1, 1 audio 2, 2 the mix
    /// Live: a PreviewLogical::PreviewState_e, 3 while the stream plays. Playback: a PlayState_e.
    int nPlayState = 0;
    int nStreamType = 1; // 1 main, 2 sub stream 1, 3 sub stream 2
    bool bDigitalZoom = false;

    bool bFishEyeDevice = false;
    quint32 nAbility = 0;     // DeviceFlag_e bits of the channel
    int nFishInstallMode = 0; // a Common::FISH_MOUNT_MODE: 0 none, 1 ceiling, 2 wall, 3 ground
    int nFishShowMode = 0;    // a Common::FISH_SHOWMODES_BASE

    bool bOverlayItemsOff = false; // the overlay items are disabled
    bool bRuleOverlay = false;
    bool bBoxOverlay = false;
    bool bAreaOverlay = false;
    bool bMovixBoxOverlay = false;
    bool bPrivacy = false;
    int nCrowdMapState = -1; // -1 the channel has none, 0 off, other on
    int nVehicleDensityState = -1;

    bool bAlarmWnd = false;
    bool bAlarmWndItem = false;
    // A blocked menu is shorter, and shows at all only when it is also allowed.
    bool bMenuBlocked = false;
    bool bMenuAllowed = false;

    bool HasAbility(quint32 uMask) const { return (nAbility & uMask) != 0; }
};

struct PreviewMenuInfo_t : VideoMenuInfo_t
{
    bool bNoItems = false;        // the menu shows nothing
    bool bSimpleMenu = false;     // the short menu of the device's category
    bool bTalkSupported = false;  // a device of category 12, which has a menu of its own
    bool bVideoItemsOff = false;  // leaves out what acts on the picture
    bool bDeviceItems = false;    // commands to the device can reach it
    bool bStreamFixed = false;    // leaves out the stream types
    bool bStreamMenuOff = false;  // disables them
    bool bNoWindowMode = false;
    bool bFavoriteOff = false;
    bool bFavoriteHidden = false;
    quint32 nAreaFlags = 0;       // MenuFlag_e bits of the area
    bool bAreaRestricted = false; // leaves out stream type, digital zoom, window mode, AI overlay and time sync
    bool bPanoramaArea = false;   // the area offers panoramic splicing

    int nDeviceType = -1;
    int nAccessType = -1;
    bool bRemoteRecord = false;
    int nPlayMode = 0;   // a VideoLogical::PlayPriority_e
    int nWindowMode = 0; // a VideoLogical::SplitMode_e, 0 none
    bool bLinkageTrack = false;
    bool bZoomed = false; // the picture is enlarged now

    bool bPosItems = false;
    bool bPosOverlay = false;
    bool bAnprView = false;     // the window can show either plate pictures or video
    bool bAnprOnlyMode = false; // and may not switch
    int nAnprMode = -1;         // an AnprMode_e, 2 while it shows the pictures
    int nStreamState = 0;       // StreamState_e bits: the stream comes with captured pictures
    bool bImgOverlay = false;

    bool IsPlaying() const { return nPlayState == 3; }
};

struct PlaybackMenuInfo_t : VideoMenuInfo_t
{
    bool bShortMenu = false; // for a local file
    bool bStreamMenu = true;
    bool bWallCapable = false;
    int nWallState = 0; // a WallState_e
    /// The window dewarps a channel that is no fisheye any more; its mount can still be switched off.
    bool bFisheyeModeUnsupported = false;
};

struct MenuContext_t;
/// Adds what the action and the area settings of the context know: the alarm-window item and, for a live window,
/// the favourites switch and the area's flags. The context must have area settings.
void ReadMenuContext(const MenuContext_t& context, VideoMenuInfo_t& info);
void ReadMenuContext(const MenuContext_t& context, PreviewMenuInfo_t& info);

} // namespace WindowModule
