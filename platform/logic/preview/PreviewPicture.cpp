#include "logic/preview/Preview.h"

#include "api/device/DeviceFunction.h"
#include "logic/group/Group.h"
#include "logic/video/ChannelVideo.h"
#include "media/scenes/Scene.h"
#include "site/device/PtzCameras.h"
#include "site/group/Devices.h"

using namespace PreviewLogical;
using Media::PictureSettings_t;

namespace Logic {

namespace {

/// A smaller box is a click, which turns the camera and leaves its zoom alone.
constexpr int SmallestZoomBox = 8;

} // namespace

int CPreview::SetSurfaceInfo(int iWidth, int iHeight, Common::VideoWndId_t wndId)
{
    if (wndId == 0)
        return ResultCode::InvalidParameter;
    SetRenderSize(iWidth, iHeight);
    Display().SetSurface(wndId);
    return ResultCode::Success;
}

bool CPreview::SetSurfacePictureSize(int iWidth, int iHeight)
{
    if (iWidth <= 0 || iHeight <= 0)
        return false;
    SetRenderSize(iWidth, iHeight);
    return true;
}

bool CPreview::SetSplitMode(VideoLogical::SplitMode_e eMode)
{
    bool bKnown = false;
    Display().Edit([&](PictureSettings_t& settings) { bKnown = settings.split.SetMode(eMode); });
    return bKnown;
}

void CPreview::MouseCommand(MouseCommand_e eCommand, int x, int y, int a, int b)
{
    if (eCommand == MouseCommand_e::Release)
        FinishSelection();
    if (!Settings()->split.IsOn())
        return;

    Display().Edit([=, point = Fraction({x, y}), other = Fraction({a, b})](PictureSettings_t& settings) {
        switch (eCommand) {
        case MouseCommand_e::Click:
            return settings.split.Select(point);
        case MouseCommand_e::Drag:
            return settings.split.Drag(point, other);
        case MouseCommand_e::Release:
        case MouseCommand_e::Hover:
            return settings.split.EndDrag();
        case MouseCommand_e::Wheel:
            return settings.split.Zoom(x);
        case MouseCommand_e::Centre:
            return settings.split.Centre(point);
        }
    });
}

void CPreview::DrawPointInfo(int x, int y, float fValue, int iUnit)
{
    using DeviceFuncLogical::PointUnit_e;
    // A failed measurement comes without a unit, and its value means nothing: an earlier reading goes with it.
    if (iUnit != int(PointUnit_e::Celsius) && iUnit != int(PointUnit_e::Fahrenheit))
        return Set(&PictureSettings_t::reading, std::optional<Media::Reading_t>());
    const QString text = QString::number(fValue, 'f', 1) + (iUnit == int(PointUnit_e::Fahrenheit) ? " °F" : " °C");
    Set(&PictureSettings_t::reading, std::optional(Media::Reading_t{Fraction({x, y}), text}));
}

void CPreview::UpdateDrawing(const Drawing_t& drawing)
{
    Set(&PictureSettings_t::drawing, drawing);
}

int CPreview::Ptz3DPosition(int x, int y, int iWidth, int iHeight, bool bPositioning)
{
    const QRect box(x, y, iWidth, iHeight);
    if (box.isNull()) {
        FinishSelection();
        m_finishedSelection.reset();
    } else if (box.topLeft() != m_finishedSelection) {
        Set(&PictureSettings_t::selection, box);
        Set(&PictureSettings_t::selectionAims, bPositioning);
    }
    return ResultCode::Success;
}

bool CPreview::SetLinkageTracking(bool bOn)
{
    Display().Edit([bOn](PictureSettings_t& settings) {
        settings.markAllTargets = bOn;
        settings.trackedTarget = 0;
    });
    return true;
}

int CPreview::GetTrackTargetAt(int x, int y) const
{
    const auto target = TargetAt({x, y});
    return target ? target->first : 0;
}

TrackObject_e CPreview::GetTrackObjectAt(int x, int y) const
{
    const auto target = TargetAt({x, y});
    return target ? target->second : TrackObject_e::None;
}

void CPreview::SelectTrackTarget(TrackObject_e eObject, int iTargetId)
{
    Set(&PictureSettings_t::trackedTarget, eObject == TrackObject_e::None ? 0 : iTargetId);
}

void CPreview::FollowPtzCamera()
{
    const std::shared_ptr<Site::CSite> pSite = Session().GetSite();
    if (!pSite || !Settings()->origin.scene)
        return;
    bool bPtz = false;
    Session().Call([&](Site::CSite& site) { bPtz = site.Module<Site::CDevices>().Channel(ChannelId()).IsPtz(); });
    if (!bPtz)
        return;

    const auto camera = [pWeakSite = std::weak_ptr(pSite), strChannelId = ChannelId()] {
        const auto pSite = pWeakSite.lock();
        const Site::PtzPose_t pose = pSite ? pSite->Module<Site::CPtzCameras>().Pose(strChannelId) : Site::PtzPose_t();
        return Media::CameraView_t{PtzArea(pose), pose.bLight, pose.bWiper};
    };
    Display().Edit([&camera](PictureSettings_t& settings) { settings.origin.camera = camera; });
}

void CPreview::FinishSelection()
{
    const auto pSettings = Settings();
    if (pSettings->selection.isNull())
        return;
    m_finishedSelection = pSettings->selection.topLeft();
    Set(&PictureSettings_t::selection, QRect());
    if (pSettings->selectionAims && pSettings->origin.camera)
        AimCamera(pSettings->selection);
}

void CPreview::AimCamera(const QRect& box)
{
    const QPointF part = Fraction({std::abs(box.width()), std::abs(box.height())});
    const bool bClick = std::max(std::abs(box.width()), std::abs(box.height())) < SmallestZoomBox;
    const double dFactor = bClick ? 1 : 1 / std::max(part.x(), part.y());

    // A camera that somebody else has locked simply stays where it is.
    Session().Call([&](Site::CSite& site) {
        RequireChannelRight(Session(), ChannelId(), GroupLogical::ChannelRight_e::Ptz);
        auto& cameras = site.Module<Site::CPtzCameras>();
        const double dZoom = cameras.Pose(ChannelId()).dZoom;
        cameras.Aim(ChannelId(), Session().User().strName,
                    PtzPositionFor(SceneAt(box.center()), box.width() > 0 ? dZoom * dFactor : dZoom / dFactor));
    });
}

QPointF CPreview::SceneAt(const QPoint& point) const
{
    const Media::Snapshot_t shown = Display().Snapshot();
    return Media::CRenderer::SceneToImage(shown.picture.camera, *shown.settings, Display().DrawSize())
        .inverted()
        .map(QPointF(point));
}

std::optional<std::pair<int, TrackObject_e>> CPreview::TargetAt(const QPoint& point) const
{
    const Media::Snapshot_t shown = Display().Snapshot();
    if (!shown.picture.frame || !shown.settings->origin.scene)
        return std::nullopt;

    const std::vector<Media::Target_t> targets =
        shown.settings->origin.scene->TargetsAt(Media::TimeOf(shown.picture.frame));
    const auto nearest = std::find_if(targets.rbegin(), targets.rend(),
                                      [at = SceneAt(point)](const auto& target) { return target.box.contains(at); });
    if (nearest == targets.rend())
        return std::nullopt;
    return std::pair(nearest->id, nearest->IsPerson() ? TrackObject_e::Person : TrackObject_e::Vehicle);
}

} // namespace Logic
