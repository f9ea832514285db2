#include "WindowModule/Control/BaseVideoControl.h"

#include "base/Log.h"
#include "facade/FisheyeRealizer.h"

namespace WindowModule {

using Vicore::ControlFisheye_Result_e;
using Vicore::FisheyeNotice_e;

namespace {

Vicore::CFisheyeRealizer& Realizer()
{
    return Vicore::CFisheyeRealizer::Instance();
}

bool HasMovablePanes(Common::FISH_SHOWMODES_BASE eShow)
{
    using Show = Common::FISH_SHOWMODES_BASE;
    return eShow != Show::Off && eShow != Show::Original && eShow != Show::Panorama;
}

} // namespace

void CBaseVideoControl::AddFisheyePlayInfo(const QSize& size)
{
    if (const auto pPlayer = GetPlayer())
        Realizer().AddFisheyePlayInfo(GetPlayHandle(), size, pPlayer);
}

void CBaseVideoControl::SetFisheyeWndSize(const QSize& size)
{
    Realizer().SetVideoWndSize(GetPlayHandle(), size);
}

void CBaseVideoControl::HandleFisheyeInfo(const VideoLogical::FisheyeCircle_t& circle)
{
    const auto pPlayer = GetPlayer();
    if (!pPlayer)
        return;

    if (TakesStreamCircle()) {
        Realizer().OnFisheyeInfo(GetPlayHandle(), circle);
        if (circle.IsValid())
            pPlayer->SetFisheyeInfo(circle);
    }
    m_bFisheyeEnabled = circle.IsValid();
    if (m_bFisheyeEnabled) {
        EnableIvsData();
        RaiseFisheyeEvent(FisheyeEvent_e::Info, {}, {});
    }
    m_fisheyeCircle = circle;
}

void CBaseVideoControl::OnNotifyFisheyeState(const Vicore::FisheyeParam_s& param)
{
    if (param.iHandle != GetPlayHandle())
        return;

    switch (param.eKind) {
    case FisheyeNotice_e::Size:
        return RaiseFisheyeEvent(FisheyeEvent_e::Size, param.size.width(), param.size.height());
    case FisheyeNotice_e::Available:
        m_bFisheyeEnabled = param.bOn;
        // The dewarped views show the stream's rules and targets too.
        if (param.bOn && GetPlayer())
            EnableIvsData();
        return RaiseFisheyeEvent(FisheyeEvent_e::Enabled, param.bOn, {});
    case FisheyeNotice_e::Mouse:
        return RaiseFisheyeEvent(FisheyeEvent_e::Surface, param.bOn, {});
    }
}

// Switching

bool CBaseVideoControl::GetFisheyeState() const
{
    return Realizer().GetFisheyeState(GetPlayHandle());
}

int CBaseVideoControl::ControlFisheye(bool bOn)
{
    if (!GetPlayer() || !CanDewarp())
        return WndResult_Failed;

    const ControlFisheye_Result_e eResult = Realizer().ControlFisheye(GetPlayHandle(), bOn);
    const bool bDone = eResult == ControlFisheye_Result_e::Done;
    if (bOn && !bDone) {
        // A refused switch-on starts the window's next attempt from the beginning.
        m_fisheyeMode = {};
        ForgetFisheyeRestore();
        if (eResult != ControlFisheye_Result_e::NoPicture)
            OnFisheyeRefused();
    }
    if (!bOn) {
        // A view that was switched off is stored as off, so that it stays off and the same mode switches it on again;
        // one that could not be switched off still stands.
        if (bDone)
            m_fisheyeMode = {};
        SaveFisheyeInfo({});
    }

    if (bOn && eResult == ControlFisheye_Result_e::NoPicture)
        return VideoResult_FisheyeNotReady;
    return bDone ? WndResult_Ok : WndResult_Failed;
}

void CBaseVideoControl::SuspendFisheye()
{
    if (GetFisheyeState()) {
        SaveFisheyeState();
        Realizer().ControlFisheye(GetPlayHandle(), false);
    }
    m_fisheyeMode = {};
    m_bFisheyeEnabled = false;
}

bool CBaseVideoControl::SetFisheyeMode(const FisheyeMode_t& mode, const FisheyeEptzList& vecEptz)
{
    if (!Realizer().SetFisheyeMode(GetPlayHandle(), mode.eMount, mode.eShow))
        return false;
    m_fisheyeMode = mode;
    SaveFisheyeInfo(vecEptz);
    return true;
}

bool CBaseVideoControl::SetFisheyeEptzUpdateParams(const FisheyeEptzList& vecEptz)
{
    const auto pPlayer = GetPlayer();
    return pPlayer && pPlayer->SetFisheyeEptzUpdateParams(vecEptz);
}

void CBaseVideoControl::OnFisheyeMouseEvent(FisheyeMouse_e eKind, const QPoint& point)
{
    if (!GetPlayer())
        return;

    switch (eKind) {
    case FisheyeMouse_e::Press:
        return Realizer().OnMouseLButtonDown(GetPlayHandle(), point);
    case FisheyeMouse_e::Move:
        return Realizer().OnMouseMove(GetPlayHandle(), point);
    case FisheyeMouse_e::Release:
        Realizer().OnMouseLButtonUp(GetPlayHandle());
        break;
    case FisheyeMouse_e::Wheel:
        Realizer().OnMouseWheel(GetPlayHandle(), point.x());
        break;
    }
    // A drag or a wheel step may have moved a pane.
    if (m_bFisheyeEnabled || IsDeviceFisheyeNow())
        SaveFisheyeState();
}

// The stored view

std::optional<FisheyeRecord_t> CBaseVideoControl::GetFisheyeRestoreInfo()
{
    auto record = LoadFisheyeFile(ChannelIdText());
    if (record)
        SetStoredFisheyeMode(record->mode);
    return record;
}

bool CBaseVideoControl::HasFisheyeRecord() const
{
    return LoadFisheyeFile(ChannelIdText()).has_value();
}

void CBaseVideoControl::SaveFisheyeInfo(const FisheyeEptzList& vecEptz)
{
    if (!GetChannelId().empty())
        UpdateFisheyeFile({ChannelIdText(), m_fisheyeMode, m_fisheyeCircle, GetPictureSize(), vecEptz});
}

void CBaseVideoControl::SaveFisheyeState()
{
    const auto pPlayer = GetPlayer();
    if (!pPlayer) {
        KLOG_ERROR("GetFisheyeEptzUpdateParams error");
        return;
    }

    // Only a dewarped picture has panes to keep, and the fixed layouts have none that move.
    FisheyeEptzList vecEptz;
    const bool bDewarped = m_bFisheyeEnabled || IsDeviceFisheyeNow();
    if (bDewarped && HasMovablePanes(m_fisheyeMode.eShow) && !pPlayer->GetFisheyeEptzUpdateParams(vecEptz)) {
        KLOG_ERROR("GetFisheyeEptzUpdateParams error");
        return;
    }
    SaveFisheyeInfo(vecEptz);
}

} // namespace WindowModule
