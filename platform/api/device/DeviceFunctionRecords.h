#pragma once

#include <string>
#include <vector>

namespace DeviceFuncLogical {

/// Positions in a picture are given in 1/8192 of its width and height.
inline constexpr int PictureUnits = 8192;

enum class TrackCommand_e { Point = 1, Region = 2, Target = 3, SwitchAutoTracking = 4 };

/// Tells the dome of a multi-lens camera what to follow.
struct TrackCommand_t
{
    TrackCommand_e eType = TrackCommand_e::Point;
    std::string strChannelId;
    int iLens = 0; ///< the window's play-mode value
    int iX1 = 0;   ///< the point, or the corner where the region's drag began
    int iY1 = 0;
    int iX2 = 0;
    int iY2 = 0;
    bool bRightToLeft = false;
    int iTargetId = 0;
    bool bEnable = false; ///< SwitchAutoTracking
};

enum class VolumeKind_e { None = 0, Microphone = 1, Speaker = 2 };

inline constexpr int VolumeUnchanged = -1;
inline constexpr int MaxDeviceVolume = 10;
inline constexpr int MaxSirenVolume = 100;

struct VolumeRequest_t
{
    std::string strChannelId;
    int iMicrophoneVolume = VolumeUnchanged;
    int iSpeakerVolume = VolumeUnchanged;
};

/// An audio file stored on an IP speaker.
struct AudioFileInfo_t
{
    std::string strChannelId;
    std::string strFileId;
    std::string strFileName;
};

struct AudioFileEntry_t
{
    std::string strChannelId;
    std::string strFileId;
};

/// The copies of one audio file on several speakers.
struct AudioFileGroup_t
{
    std::string strName;
    std::vector<AudioFileEntry_t> vecEntries;
};

/// Where a device stands on a map.
struct DevLocationDetailInfo
{
    std::string strDeviceId;
    std::string strMapId;
    double dGpsX = 0;
    double dGpsY = 0;
};

/// Where a channel stands on a map.
struct ChnLocationDetailInfo
{
    std::string strChannelId;
    std::string strMapId;
    double dGpsX = 0;
    double dGpsY = 0;
};

struct OwnerContactInfo
{
    std::string strName;
    std::string strPhone; ///< encoded; VantaSDK_DecodeDevicePWD gives the text
    std::string strEmail; ///< encoded
    std::string strRemark;
};

/// Who is responsible for a device.
struct DeviceContactInfo
{
    std::string strHeading;
    std::string strAddress;
    std::vector<OwnerContactInfo> vecOwners;
};

} // namespace DeviceFuncLogical
