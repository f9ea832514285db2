#include "facade/FisheyeRealizer.h"

#include "api/video/VideoPlayer.h"
#include "base/QueuedCall.h"

#include <memory>

namespace Vicore {

namespace {
std::unique_ptr<CFisheyeRealizer> g_pRealizer;
} // namespace

CFisheyeRealizer& CFisheyeRealizer::Instance()
{
    if (!g_pRealizer)
        g_pRealizer = std::make_unique<CFisheyeRealizer>();
    return *g_pRealizer;
}

void CFisheyeRealizer::DestroyInstance()
{
    g_pRealizer.reset();
}

void CFisheyeRealizer::AddFisheyePlayInfo(int iHandle, const QSize& size,
                                          const std::shared_ptr<VideoLogical::IVideoPlayer>& pPlayer)
{
    Stream_t& stream = m_streams[iHandle];
    stream.pPlayer = pPlayer;
    stream.size = size;
}

void CFisheyeRealizer::SetVideoWndSize(int iHandle, const QSize& size)
{
    if (Stream_t* pStream = Find(iHandle))
        pStream->size = size;
}

void CFisheyeRealizer::OnFisheyeInfo(int iHandle, const VideoLogical::FisheyeCircle_t& circle)
{
    if (Find(iHandle))
        Notify({FisheyeNotice_e::Available, iHandle, {}, circle.IsValid()});
}

ControlFisheye_Result_e CFisheyeRealizer::ControlFisheye(int iHandle, bool bOn)
{
    Stream_t* pStream = Find(iHandle);
    const auto pPlayer = pStream ? pStream->pPlayer.lock() : nullptr;
    if (!pPlayer)
        return ControlFisheye_Result_e::UnknownHandle;
    if (QSize picture; bOn && !pPlayer->GetPictureSize(picture.rwidth(), picture.rheight()))
        return ControlFisheye_Result_e::NoPicture;

    pStream->bOn = bOn;
    pStream->dragPoint.reset();
    if (bOn)
        Notify({FisheyeNotice_e::Mouse, iHandle, {}, true});
    else
        pPlayer->SetFisheyeView(Common::FISH_MOUNT_MODE::None, Common::FISH_SHOWMODES_BASE::Off);
    return ControlFisheye_Result_e::Done;
}

bool CFisheyeRealizer::GetFisheyeState(int iHandle) const
{
    return DewarpingPlayer(iHandle) != nullptr;
}

bool CFisheyeRealizer::SetFisheyeMode(int iHandle, Common::FISH_MOUNT_MODE eMount, Common::FISH_SHOWMODES_BASE eShow)
{
    const auto pPlayer = DewarpingPlayer(iHandle);
    if (!pPlayer || !pPlayer->SetFisheyeView(eMount, eShow))
        return false;
    Notify({FisheyeNotice_e::Size, iHandle, Find(iHandle)->size, true});
    return true;
}

void CFisheyeRealizer::OnMouseLButtonDown(int iHandle, const QPoint& point)
{
    if (const auto pPlayer = DewarpingPlayer(iHandle)) {
        pPlayer->SelectFisheyePane(point);
        Find(iHandle)->dragPoint = point;
    }
}

void CFisheyeRealizer::OnMouseMove(int iHandle, const QPoint& point)
{
    const auto pPlayer = DewarpingPlayer(iHandle);
    if (!pPlayer)
        return;

    // Without a drag the selection follows the pointer, so that the wheel zooms the pane under it.
    if (std::optional<QPoint>& dragPoint = Find(iHandle)->dragPoint)
        pPlayer->DragFisheyePane(point - std::exchange(*dragPoint, point));
    else
        pPlayer->SelectFisheyePane(point);
}

void CFisheyeRealizer::OnMouseWheel(int iHandle, int iSteps)
{
    if (const auto pPlayer = DewarpingPlayer(iHandle))
        pPlayer->ZoomFisheyePane(iSteps);
}

void CFisheyeRealizer::ClearDrawPictureInfo(int iHandle)
{
    if (Stream_t* pStream = Find(iHandle))
        pStream->dragPoint.reset();
}

CFisheyeRealizer::Stream_t* CFisheyeRealizer::Find(int iHandle)
{
    const auto stream = m_streams.find(iHandle);
    return stream == m_streams.end() ? nullptr : &stream->second;
}

std::shared_ptr<VideoLogical::IVideoPlayer> CFisheyeRealizer::DewarpingPlayer(int iHandle) const
{
    const auto stream = m_streams.find(iHandle);
    return stream != m_streams.end() && stream->second.bOn ? stream->second.pPlayer.lock() : nullptr;
}

void CFisheyeRealizer::Notify(const FisheyeParam_s& param)
{
    Common::QueueCall(this, [this, param] { emit sgnNotifyFisheyeState(param); });
}

} // namespace Vicore
