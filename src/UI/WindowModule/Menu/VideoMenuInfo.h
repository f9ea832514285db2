#pragma once

#include "WindowModule/Playback/PlaybackWndInfo.h"
#include "api/video/Fisheye.h"
#include "api/video/VideoRecords.h"

#include <QString>

#include <optional>
#include <set>

namespace WindowModule {

/// What a live or playback window tells its menu. The menu looks up the device, the rights and the area's settings.
struct VideoMenuInfo_t
{
    QString strChannelId;
    int iSessionId = -1;
    int iAudioInput = 0; // 0, 1, or 2 for the mix
    VideoLogical::StreamType_e eStreamType = VideoLogical::StreamType_e::Main;
    bool bDigitalZoom = false;
    Common::FISH_MOUNT_MODE eFishMount = Common::FISH_MOUNT_MODE::None;
    Common::FISH_SHOWMODES_BASE eFishShowMode = Common::FISH_SHOWMODES_BASE::Off;

    std::set<VideoLogical::IvsOverlay_e> overlays; // those that are on
    bool bOverlayItemsOff = false;                 // the overlay items are disabled
    bool bPrivacy = false;
    std::optional<bool> bCrowdMap; // nothing when the channel has none
    std::optional<bool> bVehicleDensity;

    // A blocked menu is shorter, and shows at all only when it is also allowed.
    bool bMenuBlocked = false;
    bool bMenuAllowed = false;
};

struct PreviewMenuInfo_t : VideoMenuInfo_t
{
    bool bPlaying = false;
    bool bNoItems = false;       // the menu shows nothing
    bool bSimpleMenu = false;    // the short menu of the device's category
    bool bVideoItemsOff = false; // leaves out what acts on the picture
    bool bStreamFixed = false;   // leaves out the stream types
    bool bStreamMenuOff = false; // disables them
    bool bNoWindowMode = false;
    bool bFavoriteOff = false;

    bool bRemoteRecord = false;
    VideoLogical::PlayPriority_e ePlayMode = VideoLogical::PlayPriority_e::RealTime;
    VideoLogical::SplitMode_e eWindowMode = VideoLogical::SplitMode_e::Normal;
    bool bLinkageTrack = false;
    bool bZoomed = false; // the picture is enlarged now

    bool bPosItems = false;
    bool bPosOverlay = false;
    bool bAnprSwitch = false;     // the window can show either plate pictures or video
    bool bAnprPictures = false;   // and shows the pictures now
    bool bImgOverlayItem = false; // the stream comes with captured pictures
    bool bImgOverlay = false;
};

struct PlaybackMenuInfo_t : VideoMenuInfo_t
{
    PlayState_e ePlayState = PlayState_Stopped;
    bool bShortMenu = false; // for a local file
    bool bStreamMenu = true;
    bool bWallCapable = false;
    int iWallState = 0; // a WallState_e
    /// The window dewarps a channel that is no fisheye any more; its mount can still be switched off.
    bool bFisheyeModeUnsupported = false;
};

} // namespace WindowModule
