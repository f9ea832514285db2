#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// What live video and playback have in common.
namespace VideoLogical {

enum class StreamType_e { Any = 0, Main = 1, Sub = 2, Third = 3 };

/// Several makers' variants share a codec.
enum class EncodeType_e {
    Unknown = 0,
    Mpeg4 = 1,
    H264Baseline = 2,
    Mjpeg = 3,
    H264 = 4,
    Jpeg = 6,
    Avs = 7,
    H264Standard = 8,
    Mpeg2 = 9,
    Vnc = 10,
    Svac = 11,
    H265 = 12,
};

/// How much delay is accepted for the sake of even motion.
enum class PlayPriority_e { RealTime = 0, Fluency = 1, Balance = 2, Custom = 3 };

enum class IvsOverlay_e { Rule = 1, Box = 2, Trajectory = 3, MovixBox = 4, FaceFeature = 5, Area = 6, Image = 7 };

/// The kinds of data that a play object takes from its stream besides the picture.
enum class VideoCallback_e {
    FirstPicture = 0, ///< playback: report the first picture after the next seek too
    Ivs = 1,          ///< rules and targets; while it is off, no overlay of theirs is drawn
    IvsTracks = 3,    ///< the trajectories among them
    PictureSize = 5,
    PictureRate = 6,
};

/// The whole picture, with so many enlarged details of it.
enum class SplitMode_e { Normal = 0, OnePlusThree = 1, OnePlusFive = 2, OnePlusOne = 7, OnePlusThreeTop = 8 };

/// Says what a capture into a given file was asked for; the answer repeats it.
enum class CaptureType_e { SearchByPicture = 1, QuickSearch = 2 };

/// In picture pixels, right and bottom exclusive. All zero is the whole picture.
struct DisplayRegion_t
{
    int iLeft = 0;
    int iTop = 0;
    int iRight = 0;
    int iBottom = 0;
};

/// The local colour adjustment. Each value runs from 0 to Max.
struct VideoColor_t
{
    static constexpr int Neutral = 64;
    static constexpr int Max = 128;

    int iBrightness = Neutral;
    int iContrast = Neutral;
    int iSaturation = Neutral;
    int iHue = Neutral;

    bool IsNeutral() const
    {
        return iBrightness == Neutral && iContrast == Neutral && iSaturation == Neutral && iHue == Neutral;
    }
};

/// A text that is tiled over the picture.
struct Watermark_t
{
    bool bEnabled = false;
    bool bTiled = false; ///< the kind of watermark that play objects draw
    std::string strText;
    int iFontSize = 16;
    int iOpacityPercent = 50;
    int iAngle = 30;
    uint32_t uRgb = 0xBBBBBB;
};

struct LocalRecordParam_t
{
    std::string strPath;
    int iMaxSizeMb = 1024; ///< a file that reaches it is finished and the next one begun
    int iRecordType = 0;   ///< the caller's own mark, repeated when a file is finished
    bool bWatermark = false;
    Watermark_t watermark;
};

/// A finished local recording.
struct RecordInfo_t
{
    uint64_t uBeginTime = 0;
    uint64_t uEndTime = 0;
    std::string strFile;
    int iRecordType = 0;
    int iPlayHandle = 0;
};

} // namespace VideoLogical

namespace ResultCode {

/// There is no picture yet.
inline constexpr int VideoLoading = -2;
inline constexpr int DeviceOverloaded = 105;
inline constexpr int OutsideViewingHours = 1163;
inline constexpr int TimeSyncUnreachable = 3029;
inline constexpr int StreamRefused = 110301;
inline constexpr int StreamUnauthorized = 110302;
inline constexpr int StreamLost = 110303;
inline constexpr int StreamUnreadable = 110304;
inline constexpr int StoragePathMissing = -107315;
inline constexpr int FileWriteFailed = -107316;

} // namespace ResultCode
