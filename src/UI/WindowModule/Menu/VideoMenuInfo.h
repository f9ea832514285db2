#pragma once

#include "WindowModule/Playback/PlaybackWndInfo.h"
#include "api/video/Fisheye.h"
#include "api/video/VideoRecords.h"

#include <QString>

namespace WindowModule {

/// What a live or playback window tells its menu. The menu looks up the device, the rights and the area's settings.
struct VideoMenuInfo_t
{
    QString strChannelId;
    int nSessionId = -1;
    int nAudioChannel = 0; // 0 audio 1, 1 audio 2, 2 the mix
    int nStreamType = int(VideoLogical::StreamType_e::Main);
    bool bDigitalZoom = false;
    int nFishInstallMode = int(Common::FISH_MOUNT_MODE::None);
    int nFishShowMode = int(Common::FISH_SHOWMODES_BASE::Off);

    // Those that are on
    bool bRuleOverlay = false;
    bool bBoxOverlay = false;
    bool bAreaOverlay = false;
    bool bMovixBoxOverlay = false;
    bool bOverlayItemsOff = false; // the overlay items are disabled
    bool bPrivacy = false;
    // -1 when the channel has none, 0 off, other on
    int nCrowdMapState = -1;
    int nVehicleDensityState = -1;

    // A blocked menu is shorter, and shows at all only when it is also allowed.
    bool bMenuBlocked = false;
    bool bMenuAllowed = false;
};

struct PreviewMenuInfo_t : VideoMenuInfo_t
{
    int nPlayState = 0;          // a PreviewLogical::PreviewState_e; most items need the stream to play
    bool bNoItems = false;       // the menu shows nothing
    bool bSimpleMenu = false;    // the short menu of the device's category
    bool bVideoItemsOff = false; // leaves out what acts on the picture
    bool bStreamFixed = false;   // leaves out the stream types
    bool bStreamMenuOff = false; // disables them
    bool bNoWindowMode = false;
    bool bFavoriteOff = false;
    bool bTalkSupported = false; // a device of category 12, which has a menu of its own

    bool bRemoteRecord = false;
    int nPlayMode = int(VideoLogical::PlayPriority_e::RealTime);
    int nWindowMode = int(VideoLogical::SplitMode_e::Normal);
    bool bLinkageTrack = false;
    bool bZoomed = false; // the picture is enlarged now

    bool bPosItems = false;
    bool bPosOverlay = false;
    bool bAnprView = false; // the window can show either plate pictures or video
    int nAnprMode = 0;      // an AnprMode_e; 2 while it shows the pictures
    int nStreamState = 0;   // not 0 when the stream comes with captured pictures
    bool bImgOverlay = false;
};

struct PlaybackMenuInfo_t : VideoMenuInfo_t
{
    int nPlayState = PlayState_Stopped; // a PlayState_e
    bool bShortMenu = false;            // for a local file
    bool bStreamMenu = true;
    bool bWallCapable = false;
    int nWallState = 0; // a WallState_e
    /// The window dewarps a channel that is no fisheye any more; its mount can still be switched off.
    bool bFisheyeModeUnsupported = false;
};

} // namespace WindowModule
