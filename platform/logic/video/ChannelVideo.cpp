/*
 * Translates what the site holds about a channel into what playing and capturing need: a stream
 * location, spans of footage, a caption with its scene, a fisheye circle, a PTZ view or a snapshot
 * path. The functions that take the site look everything up anew on each call and cache nothing.
 * Live and recorded video both bound the wanted stream with StreamNumber and then resolve it with
 * LocationOf. PtzArea and PtzPositionFor are inverses for the centre of the view and must change
 * together.
 */
#include "logic/video/ChannelVideo.h"

#include "api/localconfig/LocalConfig.h"
#include "base/GlobalDataCenter.h"
#include "logic/Plugin.h"
#include "logic/group/Group.h"
#include "media/SampleClips.h"
#include "media/scenes/Scene.h"
#include "site/Error.h"
#include "site/device/PtzHead.h"
#include "site/group/Devices.h"
#include "site/video/Recordings.h"

#include <QDateTime>
#include <QDir>
#include <QRegularExpression>

using VideoLogical::StreamType_e;

namespace Logic {

namespace {

using LocalConfigLogical::FileNaming_e;

/// Zoomed out, a PTZ camera sees this much of its scene's width and height; the rest is there to turn to.
constexpr double WidestPtzView = 0.5;
// File systems allow 255 bytes.
constexpr int LongestNamePart = 60;
// Leaves 25 bytes for the four-byte extension and for the number that a taken name gets.
constexpr int LongestNameBytes = 230;

// A known sample scene wins over the configured addresses. The result is empty when there is no
// such scene and the chosen address is empty, which LiveLocation checks for.
std::string LocationOf(const Site::ChannelSource_t& source, int iStream)
{
    if (const Media::Scene_t* pScene = Media::FindScene(source.strScene))
        return Media::ClipPath(*pScene, iStream);
    // A higher stream without an address of its own falls back to the main one, so a camera with a
    // single address still plays.
    return iStream > static_cast<int>(StreamType_e::Main) && !source.strSub.empty() ? source.strSub : source.strMain;
}

int StreamNumber(const GroupLogical::ChannelInfo_t& channel, StreamType_e eStreamType)
{
    // The inner max keeps the range valid for a channel that reports no streams, because
    // std::clamp is undefined when the upper bound is below the lower. With two streams, a request
    // for stream 3 becomes 2.
    return std::clamp(static_cast<int>(eStreamType), 1, std::max(channel.iStreamCount, 1));
}

QString CleanNamePart(const std::string& strText)
{
    static const QRegularExpression forbidden(R"([\\/:*?"<>|\x00-\x1F])");
    // The cut counts UTF-16 units, not bytes: 60 Chinese characters still take 180 bytes in UTF-8,
    // so SnapshotPath has to limit the bytes of the whole name as well.
    return QString::fromStdString(strText).remove(forbidden).trimmed().left(LongestNamePart);
}

std::vector<std::string> NameParts(const PlaybackLogical::CaptureParam_t& param, const std::string& strId,
                                   const std::string& strTime)
{
    const std::string& strChannel = param.strChannelName;
    switch (param.eNaming) {
    case FileNaming_e::TimeChannel:
        return {strTime, strChannel};
    case FileNaming_e::IdTime:
        return {strId, strTime};
    case FileNaming_e::ChannelTime:
        return {strChannel, strTime};
    case FileNaming_e::TimeOrganisationDeviceChannel:
        return {strTime, param.strOrgName, param.strDeviceName, strChannel};
    case FileNaming_e::OrganisationDeviceChannelTime:
        return {param.strOrgName, param.strDeviceName, strChannel, strTime};
    case FileNaming_e::TimeDeviceChannel:
        return {strTime, param.strDeviceName, strChannel};
    case FileNaming_e::DeviceChannelTime:
        return {param.strDeviceName, strChannel, strTime};
    case FileNaming_e::TimeId:
        // Shares the return below with any value outside the enumeration, so that a name still
        // gets a time and an id.
        break;
    }
    return {strTime, strId};
}

std::string PictureFolder()
{
    auto* pConfig = FindManager<LocalConfigLogical::ILocalConfig>();
    return pConfig ? pConfig->GetFileStorageConfig()->Get().strPicturePath
                   : Common::CGlobalDataCenter::GetInstance()->GetLocalDataDirPath_UTF8() + "/Picture";
}

} // namespace

std::string LiveLocation(Site::CSite& site, const std::string& strChannelId, StreamType_e eStreamType)
{
    const auto& devices = site.Module<Site::CDevices>();
    const int iStream = StreamNumber(devices.OnlineChannel(strChannelId), eStreamType);
    const std::string strLocation = LocationOf(devices.Source(strChannelId), iStream);
    // Reached when the channel has neither a known scene nor an address for this stream; the
    // caller gets an error instead of an empty location.
    if (strLocation.empty())
        throw Site::CError(ResultCode::StreamRefused, strChannelId + " has no video");
    return strLocation;
}

// Makes at most one span per record, in the order of the records.
Media::CFootage FootageOf(Site::CSite& site, const std::vector<PlaybackLogical::Record_Info>& vecRecords,
                          StreamType_e eStreamType)
{
    const auto& devices = site.Module<Site::CDevices>();
    GroupLogical::ChannelInfo_t channel;
    Site::ChannelSource_t source;
    std::map<std::string, Site::CRecordings::File_t> addedFiles;

    std::vector<Media::Span_t> spans;
    for (const PlaybackLogical::Record_Info& record : vecRecords) {
        // Looks the channel up again only when it differs from that of the record before, so
        // records grouped by channel cost one lookup per group. The empty id stands for nothing
        // loaded yet.
        if (channel.strId.empty() || record.strChannelId != channel.strId) {
            channel = devices.Channel(record.strChannelId);
            source = devices.Source(channel.strId);
            addedFiles = site.Module<Site::CRecordings>().AddedFiles(channel.strId);
        }

        // Both the record's own stream and a requested one are bounded by what the channel has
        // now, which may be fewer streams than when it was recorded.
        const int iStream = StreamNumber(channel, eStreamType == StreamType_e::Any ? record.eStreamType : eStreamType);
        // Record times are in seconds and are scaled to the engine's unit. The path is still empty
        // here and is filled in below.
        Media::Span_t span = Media::LoopedSpan({}, record.tBegin * Media::Second, record.tEnd * Media::Second);
        // An added file takes precedence over the scene. Its origin is the time at which the file
        // itself begins, which need not be the record's begin.
        if (const auto added = addedFiles.find(record.strFileName); added != addedFiles.end()) {
            span.path = added->second.strPath;
            span.origin = added->second.tBegin * Media::Second;
        } else if (!source.strScene.empty()) {
            span.path = LocationOf(source, iStream);
        } else {
            // No video exists for this record, so it leaves a gap; the footage can even end up
            // without spans.
            continue;
        }
        spans.push_back(std::move(span));
    }
    return Media::CFootage(std::move(spans));
}

void RequirePlayback(const CSession& session, Site::CSite& site, const std::string& strChannelId,
                     PlaybackLogical::RecordSource_e eSource)
{
    RequireChannelRight(session, strChannelId, GroupLogical::ChannelRight_e::Playback);
    // Called for its exception alone. Records from other sources skip it and stay playable while
    // the device is offline.
    if (eSource == PlaybackLogical::RecordSource_e::Device)
        site.Module<Site::CDevices>().OnlineDevice(strChannelId);
}

Media::Origin_t OriginOf(Site::CSite& site, const std::string& strChannelId)
{
    const auto& devices = site.Module<Site::CDevices>();
    Media::Origin_t origin;
    origin.scene = Media::FindScene(devices.Source(strChannelId).strScene);
    // The caption is set only together with the scene, so a null scene is enough to recognise a
    // real camera.
    if (origin.scene)
        origin.caption = QString::fromStdString(devices.Channel(strChannelId).strName);
    return origin;
}

VideoLogical::FisheyeCircle_t CircleOf(Site::CSite& site, const std::string& strChannelId, const QSize& picture)
{
    const auto& devices = site.Module<Site::CDevices>();
    if (!devices.Channel(strChannelId).HasCapability(GroupLogical::ChannelCapability::Fisheye)
        || devices.Device(strChannelId).IsOnvif())
        return {};
    constexpr std::uint16_t Half = VideoLogical::FisheyeCircle_t::Scale / 2;
    // The first three values are relative to the scale, so they hold for any picture size; the
    // last two are the size in pixels.
    return {Half, Half, Half, std::uint32_t(picture.width()), std::uint32_t(picture.height())};
}

// At zoom 1 with pan and tilt 0 the view is the square from 0.25 to 0.75. Pan 1 moves its centre
// to 0.75, so its right edge just touches 1.0. Positive tilt looks up, hence the minus for y. The
// zoom must not be zero.
QRectF PtzArea(const Site::PtzPosition_t& stuPosition)
{
    // The centre does not depend on the zoom, so that zooming keeps the aim.
    const double dSize = WidestPtzView / stuPosition.dZoom;
    const double dReach = (1 - WidestPtzView) / 2;
    return {0.5 + dReach * stuPosition.dPan - dSize / 2, 0.5 - dReach * stuPosition.dTilt - dSize / 2, dSize, dSize};
}

// Solves the centre formula of PtzArea for pan and tilt: a centre at x 0.625 gives 0.125 / 0.25 =
// 0.5. A centre that the camera cannot reach, such as x 0.9, is clamped to pan 1.
Site::PtzPosition_t PtzPositionFor(const QPointF& centre, double dZoom)
{
    const double dReach = (1 - WidestPtzView) / 2;
    return {std::clamp((centre.x() - 0.5) / dReach, -1.0, 1.0), std::clamp((0.5 - centre.y()) / dReach, -1.0, 1.0),
            std::clamp(dZoom, 1.0, Site::MaxPtzZoom)};
}

std::string SnapshotPath(const PlaybackLogical::CaptureParam_t& param, const std::string& strChannelId)
{
    QDateTime time = QDateTime::currentDateTime();
    // The requested time has whole seconds. When it is the current second, the clock's value is
    // kept for its milliseconds, which tell quick captures apart; another time ends in 000. Zero
    // or less means now.
    if (param.tCaptureTime > 0 && param.tCaptureTime != time.toSecsSinceEpoch())
        time.setSecsSinceEpoch(param.tCaptureTime);

    std::vector<std::string> parts =
        NameParts(param, strChannelId, time.toString("yyyy-MM-dd-hhmmsszzz").toStdString());
    parts.push_back(param.strFileNameBase);
    if (param.strWndName != param.strFileNameBase)
        parts.push_back(param.strWndName);

    QString name;
    for (const std::string& strPart : parts) {
        const QString part = CleanNamePart(strPart);
        // Joins with one underscore, and adds none for an empty part or before a part that brings
        // its own: "Gate" and "_1" give "Gate_1".
        name += name.isEmpty() || part.isEmpty() || part.startsWith('_') ? part : '_' + part;
    }
    // Shortens by characters but measures UTF-8 bytes, before the extension is added, so the
    // extension is not cut off.
    while (name.toUtf8().size() > LongestNameBytes)
        name.chop(1);

    const QDir folder(QString::fromStdString(param.strFolder.empty() ? PictureFolder() : param.strFolder));
    const bool bBitmap = param.eFormat == LocalConfigLogical::PictureFormat_e::Bmp;
    return folder.filePath(name + (bBitmap ? ".bmp" : ".jpg")).toStdString();
}

} // namespace Logic
