#pragma once

#include "api/group/DeviceRecords.h"
#include "api/playback/Playback.h"
#include "media/io/Footage.h"
#include "media/picture/PictureSettings.h"

namespace Site {
class CSite;
struct PtzPosition_t;
} // namespace Site

// From what the site knows of a channel to what the media engine needs. Those that take the site throw as it does.
namespace Logic {

class CSession;

/// The file or address of a channel's live stream. A stream that the channel lacks is replaced by the nearest.
std::string LiveLocation(Site::CSite& site, const std::string& strChannelId, VideoLogical::StreamType_e eStreamType);

/// The video of records. StreamType_e::Any takes each record's own stream.
Media::CFootage FootageOf(Site::CSite& site, const std::vector<PlaybackLogical::Record_Info>& vecRecords,
                          VideoLogical::StreamType_e eStreamType = VideoLogical::StreamType_e::Any);

/// Throws unless the session's user may play the records now.
void RequirePlayback(const CSession& session, Site::CSite& site, const std::string& strChannelId,
                     PlaybackLogical::RecordSource_e eSource);

/// A sample channel's caption and scene; nothing for a real camera, which draws its own.
Media::Origin_t OriginOf(Site::CSite& site, const std::string& strChannelId);

/// What a fisheye camera says of its circle; invalid for other cameras and for ONVIF ones, which must be calibrated.
VideoLogical::FisheyeCircle_t CircleOf(Site::CSite& site, const std::string& strChannelId, const QSize& picture);

/// The part of its scene that a simulated PTZ camera sees, and the position from which it would see a part.
QRectF PtzArea(const Site::PtzPosition_t& stuPosition);
Site::PtzPosition_t PtzPositionFor(const QPointF& centre, double dZoom);

/// The path of a new snapshot.
std::string SnapshotPath(const PlaybackLogical::CaptureParam_t& param, const std::string& strChannelId);

} // namespace Logic
