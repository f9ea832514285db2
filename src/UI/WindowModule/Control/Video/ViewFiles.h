#pragma once

#include "api/video/Fisheye.h"

#include <QRect>
#include <QString>

#include <optional>
#include <vector>

// How each channel was last looked at, as two files in the local data folder keep it.
namespace WindowModule {

using FisheyeEptzList = std::vector<VideoLogical::FisheyeEptz_t>;

struct FisheyeMode_t
{
    Common::FISH_MOUNT_MODE eMount = Common::FISH_MOUNT_MODE::None;
    Common::FISH_SHOWMODES_BASE eShow = Common::FISH_SHOWMODES_BASE::Off;
    Common::FISH_VIEW_MODE eView = Common::FISH_VIEW_MODE::Default; // not stored

    bool IsOn() const { return eMount != Common::FISH_MOUNT_MODE::None; }
};

struct FisheyeRecord_t
{
    QString strChannelId;
    FisheyeMode_t mode;
    VideoLogical::FisheyeCircle_t circle;
    QSize pictureSize{0, 0};
    FisheyeEptzList vecEptz;
};

// fisheye.dat: one text record per channel, then an XML document with the panes and the calibrated circles.
void UpdateFisheyeFile(const FisheyeRecord_t& record);
/// Nothing for a channel that was never dewarped, or is no longer.
std::optional<FisheyeRecord_t> LoadFisheyeFile(const QString& strChannelId);
/// The circle that the user calibrated for a camera whose stream does not tell it.
bool SaveCircleInfo(const QString& strChannelId, const VideoLogical::FisheyeCircle_t& circle);
std::optional<VideoLogical::FisheyeCircle_t> LoadFisheyeCalibration(const QString& strChannelId);

struct DisplayRect_t
{
    int iLevel = 0;
    QRect rect;
    QSize pictureSize{0, 0}; // that the rectangle refers to
};

// displayrect.dat: the digital zoom of each channel, for the user who is logged in.
void SaveDisplayRectFile(const QString& strChannelId, const DisplayRect_t& zoom);
std::optional<DisplayRect_t> LoadDisplayRectFile(const QString& strChannelId);

} // namespace WindowModule
