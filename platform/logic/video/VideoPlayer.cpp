/*
 * Implements what live and playback objects have in common on top of one set of outputs: display,
 * sound, recording and meter. Picture options are changed through the display's Edit and read back
 * from a snapshot of its settings. Captures take their snapshot on the calling thread, then
 * render, save and report on a pool thread. Recording callbacks hold a plain pointer to the
 * player, so a derived class has to call EndOutputs while its NotifyRecord can still be called.
 */
#include "logic/video/VideoPlayer.h"

#include "base/SdkSettings.h"
#include "logic/LogicThread.h"
#include "logic/group/Group.h"
#include "logic/video/ChannelVideo.h"
#include "logic/video/SearchFrames.h"
#include "media/FootageTools.h"
#include "media/io/FileTags.h"
#include "media/picture/Renderer.h"
#include "media/scenes/Scene.h"
#include "site/group/Devices.h"

#include <QThreadPool>

using namespace VideoLogical;
using Media::PictureSettings_t;

namespace Logic {

namespace {

using namespace std::chrono_literals;

constexpr int SeriesLength = 3;
constexpr auto SeriesInterval = 1s;
constexpr std::int64_t Megabyte = 1024 * 1024;

// Incremented before use, so the first handle is 1 and 0 can stand for no play. Atomic, so that
// two players do not share a number.
std::atomic<int> g_iLastPlayHandle = 0;

/// What the live view outlines in a captured frame of a sample scene, in fractions of the frame.
std::optional<std::vector<Site::TargetArea_t>> TargetsShown(const Media::Snapshot_t& snapshot, const QSize& size)
{
    // Nothing is known about the targets here, which differs from the empty list that a scene
    // without visible targets gives.
    if (!snapshot.settings || !snapshot.picture.frame || !snapshot.settings->origin.scene || size.isEmpty())
        return std::nullopt;
    const Media::PictureSettings_t settings = snapshot.settings->ForCapture();

    // Qt applies the left transform first: from the scene to pixels, then to fractions, so that
    // pixel 960 of 1920 becomes 0.5.
    const QTransform toFraction = Media::CRenderer::SceneToImage(snapshot.picture.camera, settings, size)
                                  * QTransform::fromScale(1.0 / size.width(), 1.0 / size.height());
    std::vector<Site::TargetArea_t> targets;
    const auto add = [&](DeviceFuncLogical::TargetType_e eType, const QRectF& inScene) {
        // The intersection cuts a box at the picture's edge, and a target wholly outside the view
        // is dropped.
        if (const QRectF box = toFraction.mapRect(inScene) & Media::WholePicture; !box.isEmpty())
            targets.push_back({eType, box});
    };
    const Media::Ms time = Media::TimeOf(snapshot.picture.frame) + settings.origin.timeOffset;
    for (const Media::Target_t& target : settings.origin.scene->TargetsAt(time)) {
        if (!target.IsPerson()) {
            add(DeviceFuncLogical::TargetType_e::Vehicle, target.box);
            continue;
        }
        // A person yields two entries, each clipped by itself, so a body can be listed without its
        // face.
        add(DeviceFuncLogical::TargetType_e::Body, target.box);
        add(DeviceFuncLogical::TargetType_e::Face, target.face);
    }
    return targets;
}

// Takes one picture of a series and schedules the next; iLeft counts the present one. Only a weak
// pointer is kept between pictures, so a series does not keep a closed player's outputs alive.
void CaptureRest(const std::weak_ptr<Media::Outputs_t>& pWeakOutputs, int iLeft,
                 const std::function<std::string()>& nextPath, const CVideoPlayer::CaptureDone& done)
{
    const auto pOutputs = pWeakOutputs.lock();
    // The player is gone, and the series ends without another call of done.
    if (!pOutputs)
        return;

    // The snapshot and the path are both taken here, before the task is queued, so the name fits
    // the moment of the picture even when the pool is busy.
    QThreadPool::globalInstance()->start([=, snapshot = pOutputs->display.Snapshot(), strWanted = nextPath()] {
        std::string strPath;
        const int iResult = Media::SaveNewPicture(snapshot.Capture(), strWanted, strPath);
        if (iResult != ResultCode::Success)
            strPath = strWanted;
        // A failure also counts as the last call, so the receiver knows that no more pictures
        // follow.
        const bool bLast = iLeft == 1 || iResult != ResultCode::Success;
        done(iResult, strPath, bLast);
        // The interval starts after the save and the report, so pictures are slightly more than a
        // second apart.
        if (!bLast)
            CLogicThread::Instance().Post([=] { CaptureRest(pWeakOutputs, iLeft - 1, nextPath, done); },
                                          SeriesInterval);
    });
}

Media::CFileWriter::Tags TagsFor(const PictureSettings_t& settings, const LocalRecordParam_t& param)
{
    Media::CFileWriter::Tags tags = Media::TagsOf(settings);
    tags[Media::FileTag::StartTime] = std::to_string(settings.origin.timeOffset);
    if (param.bWatermark)
        tags[Media::FileTag::Watermark] = param.watermark.strText;
    return tags;
}

} // namespace

CVideoPlayer::CVideoPlayer(std::shared_ptr<CSession> pSession)
    : m_iHandle(++g_iLastPlayHandle), m_pSession(std::move(pSession))
{}

bool CVideoPlayer::HasOperateRight(GroupLogical::ChannelRight_e eRight) const
{
    // A local file has no channel and so no rights to check. With a channel, a missing group
    // service means no.
    if (m_strChannelId.empty())
        return true;
    const auto pGroup = Session().Service<CGroup>();
    return pGroup && pGroup->HasChannelRight(m_strChannelId, eRight);
}

int CVideoPlayer::SyncDeviceTime(const std::string& strDeviceCode)
{
    // A simulated device runs on this computer's clock, so reaching it is all there is to do.
    const int iResult = Session().Call([&](Site::CSite& site) {
        // The right is checked on the channel being played, while the device reached below is the
        // one named by the caller.
        RequireChannelRight(Session(), m_strChannelId, GroupLogical::ChannelRight_e::TimeSync);
        site.Checkpoint("time-sync");
        site.Module<Site::CDevices>().OnlineDevice(strDeviceCode);
    });
    // Only the offline result is translated; others, such as a missing right, pass through.
    return iResult == ResultCode::DeviceOffline ? ResultCode::TimeSyncUnreachable : iResult;
}

bool CVideoPlayer::GetPictureSize(int& iWidth, int& iHeight) const
{
    const QSize size = Display().PictureSize();
    // Without a valid size the caller's variables stay untouched.
    if (!size.isValid())
        return false;
    iWidth = size.width();
    iHeight = size.height();
    return true;
}

bool CVideoPlayer::SetDisplayRegion(const DisplayRegion_t& region, Common::VideoWndId_t wndId, bool bEnable)
{
    if (wndId != Display().Surface())
        return false;

    QRectF zoom = Media::WholePicture;
    // Floating point on purpose: integer division below would turn nearly every fraction into 0.
    const QSizeF size = Display().PictureSize();
    // When disabled, without a picture, or with an empty or inverted region, the zoom goes back to
    // the whole picture and the call still succeeds.
    if (bEnable && !size.isEmpty() && region.iRight > region.iLeft && region.iBottom > region.iTop) {
        // A region that hangs over an edge is moved inside rather than cut, which would distort the picture.
        zoom.setWidth(std::min((double(region.iRight) - region.iLeft) / size.width(), 1.0));
        zoom.setHeight(std::min((double(region.iBottom) - region.iTop) / size.height(), 1.0));
        // In a picture 1920 wide, a region from 1440 to 2400 has width 0.5 and would start at
        // 0.75; it is moved to 0.5 to end at the edge.
        zoom.moveTo(std::clamp(region.iLeft / size.width(), 0.0, 1 - zoom.width()),
                    std::clamp(region.iTop / size.height(), 0.0, 1 - zoom.height()));
    }
    Set(&PictureSettings_t::zoom, zoom);
    return true;
}

int CVideoPlayer::SetColor(const VideoColor_t& color)
{
    // Checks all four values at once, so one bad value rejects the colour as a whole and the old
    // one stays.
    const auto [iLeast, iMost] = std::minmax({color.iBrightness, color.iContrast, color.iSaturation, color.iHue});
    if (iLeast < 0 || iMost > VideoColor_t::Max)
        return ResultCode::InvalidParameter;
    Set(&PictureSettings_t::color, color);
    return ResultCode::Success;
}

int CVideoPlayer::EnableVideoCallback(VideoCallback_e eType, bool bOn)
{
    switch (eType) {
    case VideoCallback_e::Ivs:
        Set(&PictureSettings_t::analysis, bOn);
        return ResultCode::Success;
    case VideoCallback_e::IvsTracks:
        Set(&PictureSettings_t::tracks, bOn);
        return ResultCode::Success;
    case VideoCallback_e::FirstPicture:
    case VideoCallback_e::PictureSize:
    case VideoCallback_e::PictureRate:
        // The picture's size and rate are always reported.
        return ResultCode::Success;
    }
    return ResultCode::Failed;
}

bool CVideoPlayer::SetIvsOverlay(IvsOverlay_e eType, bool bOn)
{
    // Relies on the overlay kinds being numbered without gaps between these two; a kind added
    // outside them would be refused.
    if (eType < IvsOverlay_e::Rule || eType > IvsOverlay_e::Area)
        return false;
    Display().Edit([=](PictureSettings_t& settings) {
        if (bOn)
            settings.overlays.insert(eType);
        else
            settings.overlays.erase(eType);
    });
    return true;
}

bool CVideoPlayer::SetPrivacyMaskRemoved(bool bRemoved)
{
    // The wish is stored even when the user lacks the right. UpdateMask then keeps the mask on,
    // and the result tells the caller so.
    m_bMaskRemoved = bRemoved;
    UpdateMask();
    return !bRemoved || m_strChannelId.empty() || HasOperateRight(PrivacyRight());
}

void CVideoPlayer::SetWatermark(const Watermark_t& watermark)
{
    Set(&PictureSettings_t::watermark, watermark);
}

void CVideoPlayer::SetFisheyeInfo(const FisheyeCircle_t& circle)
{
    Display().Edit([&](PictureSettings_t& settings) { settings.fisheye.SetCircle(circle); });
}

bool CVideoPlayer::SetFisheyeView(Common::FISH_MOUNT_MODE eMount, Common::FISH_SHOWMODES_BASE eShow)
{
    bool bKnown = false;
    // The result is read after Edit, which therefore has to run the function before it returns.
    Display().Edit([&](PictureSettings_t& settings) { bKnown = settings.fisheye.SetMode(eMount, eShow); });
    return bKnown;
}

void CVideoPlayer::SelectFisheyePane(const QPoint& point)
{
    Display().Edit([at = Fraction(point)](PictureSettings_t& settings) { settings.fisheye.Select(at); });
}

void CVideoPlayer::DragFisheyePane(const QPoint& pixels)
{
    // A distance can go through Fraction like a point, since that only divides and adds no offset.
    Display().Edit([moved = Fraction(pixels)](PictureSettings_t& settings) { settings.fisheye.Drag(moved); });
}

void CVideoPlayer::ZoomFisheyePane(int iSteps)
{
    Display().Edit([iSteps](PictureSettings_t& settings) { settings.fisheye.Zoom(iSteps); });
}

bool CVideoPlayer::GetFisheyeEptzUpdateParams(std::vector<FisheyeEptz_t>& vecEntries) const
{
    // The entries are filled in even when the fisheye view is off; the result tells whether it is
    // on.
    vecEntries = Settings()->fisheye.Save();
    return Settings()->fisheye.IsOn();
}

bool CVideoPlayer::SetFisheyeEptzUpdateParams(const std::vector<FisheyeEptz_t>& vecEntries)
{
    Display().Edit([&](PictureSettings_t& settings) { settings.fisheye.Restore(vecEntries); });
    return Settings()->fisheye.IsOn();
}

int CVideoPlayer::OpenSound()
{
    if (!IsStarted())
        return ResultCode::NotAvailable;
    if (!HasOperateRight(GroupLogical::ChannelRight_e::Audio))
        return ResultCode::NoPermission;
    m_pOutputs->sound.SetOn(true);
    return ResultCode::Success;
}

bool CVideoPlayer::EnableAudioChannel(int iInput, bool bEnable)
{
    if (iInput < 0 || iInput >= Media::CSoundTrack::Inputs)
        return false;
    m_pOutputs->sound.EnableInput(iInput, bEnable);
    return true;
}

bool CVideoPlayer::StartLocalRecord(const LocalRecordParam_t& param)
{
    // Megabyte is a 64-bit value, so a limit of 4096 MB does not overflow. The tags are taken from
    // the settings as they are at the start.
    Media::CRecording::Job_t job = {param.strPath, param.iMaxSizeMb * Megabyte, TagsFor(*Settings(), param), {}, {}};
    job.onFileFinished = [this, iType = param.iRecordType](const Media::CRecording::File_t& file) {
        // A negative begin is raised to 0 first, because as an unsigned number it would become
        // huge. Times are cut to whole seconds: 12.9 becomes 12.
        NotifyRecord(RecordEvent_e::FileFinished, ResultCode::Success,
                     {std::uint64_t(std::max<Media::Ms>(file.begin, 0) / Media::Second),
                      std::uint64_t(file.end / Media::Second), file.path, iType, m_iHandle});
    };
    job.onWriteFailed = [this] {
        Set(&PictureSettings_t::recordingMark, QString());
        NotifyRecord(RecordEvent_e::WriteFailed, ResultCode::FileWriteFailed, {});
    };

    // Set before the start, because a write failure may be reported from another thread right
    // after it; setting the mark later could undo its removal.
    Set(&PictureSettings_t::recordingMark, QString::fromStdString(Common::GetSdkSettings().draw.strFirstRecordingMark));
    // The recording is started only if the play has started and the user has the right; otherwise
    // the first obstacle becomes the reported result.
    const int iResult = !IsStarted() ? ResultCode::VideoLoading
                        : !HasOperateRight(GroupLogical::ChannelRight_e::LocalRecord)
                            ? ResultCode::NoPermission
                            : m_pOutputs->recording.Start(job);
    if (iResult == ResultCode::Success)
        return true;
    // A start can fail because a recording already runs, and that one keeps its mark.
    if (!IsLocalRecording())
        Set(&PictureSettings_t::recordingMark, QString());
    NotifyRecord(RecordEvent_e::StartFailed, iResult, {});
    return false;
}

void CVideoPlayer::StopLocalRecord()
{
    if (!IsLocalRecording())
        return;
    // Any result other than zero is reported as a failure; the mark is removed either way.
    if (const int iResult = m_pOutputs->recording.Stop())
        NotifyRecord(RecordEvent_e::StopFailed, iResult, {});
    Set(&PictureSettings_t::recordingMark, QString());

    // A window that closes removes its observer next, and its user still has to be told where the file is.
    CLogicThread::Instance().Flush();
}

void CVideoPlayer::SetChannel(const std::string& strChannelId)
{
    m_strChannelId = strChannelId;
    // Cleared before the lookup, so that an unknown channel or a failed call does not inherit the
    // mask or scene of the channel before.
    m_bCanMask = false;
    Media::Origin_t origin;
    if (!strChannelId.empty()) {
        // An unknown channel is reported when it is started.
        Session().Call([&](Site::CSite& site) {
            if (const auto channel = site.Module<Site::CDevices>().FindChannel(strChannelId)) {
                m_bCanMask = channel->HasCapability(GroupLogical::ChannelCapability::PrivacyMask);
                origin = OriginOf(site, strChannelId);
            }
        });
    }
    Set(&PictureSettings_t::origin, origin);
    // UpdateMask leaves a local file alone, so a mask left over from a channel has to be removed
    // here.
    Set(&PictureSettings_t::maskFaces, false);
    UpdateMask();
}

void CVideoPlayer::EndOutputs()
{
    CloseSound();
    StopLocalRecord();
}

QPointF CVideoPlayer::Fraction(const QPoint& point) const
{
    // At least 1 by 1, so that a window without a size causes no division by zero. In a drawing
    // area of 960 by 540, the point (480, 270) gives (0.5, 0.5).
    const QSizeF size = Display().DrawSize().expandedTo({1, 1});
    return {point.x() / size.width(), point.y() / size.height()};
}

FisheyeCircle_t CVideoPlayer::ReportedCircle(const QSize& picture) const
{
    // Stays at its default for a local file or when the lookup throws.
    FisheyeCircle_t circle;
    if (!m_strChannelId.empty())
        Session().Call([&](Site::CSite& site) { circle = CircleOf(site, m_strChannelId, picture); });
    return circle;
}

void CVideoPlayer::Capture(const std::string& strPath, CaptureDone done) const
{
    // The task owns the snapshot and holds no pointer to the player, so it may finish after the
    // player is gone; done must allow for that too.
    QThreadPool::globalInstance()->start([snapshot = Display().Snapshot(), strPath, done = std::move(done)] {
        done(Media::SavePicture(snapshot.Capture(), strPath), strPath, true);
    });
}

void CVideoPlayer::CaptureSnapshot(const std::string& strWanted, CaptureDone done) const
{
    QThreadPool::globalInstance()->start([snapshot = Display().Snapshot(), strWanted, done = std::move(done)] {
        std::string strPath;
        const int iResult = Media::SaveNewPicture(snapshot.Capture(), strWanted, strPath);
        // A failed save reports the wanted path, since no file took a name.
        done(iResult, iResult == ResultCode::Success ? strPath : strWanted, true);
    });
}

void CVideoPlayer::CaptureForSearch(const std::string& strPath, CaptureDone done) const
{
    QThreadPool::globalInstance()->start(
        [snapshot = Display().Snapshot(), strPath, strChannelId = m_strChannelId, done = std::move(done)] {
            const QImage picture = snapshot.Capture();
            const int iResult = Media::SavePicture(picture, strPath);
            // Remembers only what was really saved, and does so before done, so that a search
            // started from there already finds the frame. Remember ignores the empty channel of a
            // local file.
            if (iResult == ResultCode::Success)
                CSearchFrames::Instance().Remember(picture, strChannelId, TargetsShown(snapshot, picture.size()));
            done(iResult, strPath, true);
        });
}

void CVideoPlayer::CaptureSeries(std::function<std::string()> nextPath, CaptureDone done) const
{
    // Takes the first picture at once, on the calling thread.
    CaptureRest(m_pOutputs, SeriesLength, nextPath, done);
}

// Faces are masked if the channel can mask, unless the user both asked for removal and holds the
// right. The right is read at this moment, so a later change takes effect with the next call.
void CVideoPlayer::UpdateMask()
{
    // A local file says for itself whether it is masked.
    if (!m_strChannelId.empty())
        Set(&PictureSettings_t::maskFaces, m_bCanMask && !(m_bMaskRemoved && HasOperateRight(PrivacyRight())));
}

} // namespace Logic
