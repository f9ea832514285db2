#include "WindowModule/WindowManager/WindowManager.h"

#include "WindowModule/Cell/SingleWnd.h"
#include "WindowModule/Container/WindowContain.h"
#include "WindowModule/Control/PlaybackControl.h"
#include "WindowModule/Control/PreviewControl.h"
#include "WindowModule/Window/PlaybackWnd.h"
#include "WindowModule/Window/PreviewWnd.h"
#include "base/GlobalDataCenter.h"
#include "facade/GlobalPlayInfo.h"
#include "facade/GlobalPtzInfo.h"
#include "facade/UIPluginMessage.h"
#include "widgets/WyMessageNotify.h"

namespace WindowModule {

using Vicore::CAMERAPTZ_INFO;
using Vicore::CGlobalPlayInfo;
using Vicore::CGlobalPtzInfo;

// The PTZ modes, which all windows of a camera share

void CWindowManager::ApplyPtzStateOnOpen(int iResult, int iWndIndex, const SiteChannelInfo_t& channel)
{
    CPreviewWnd* pWnd = GetPreviewWnd(iWndIndex);
    if (!pWnd || NoteOpened(iWndIndex, iResult) != WndResult_Ok || !m_bPtzMarks)
        return;

    const std::string strChannelId = channel.strChannelId.toStdString();
    if (GetPtzFlagA(channel.iSessionID, strChannelId))
        pWnd->SetSelectMode(true, SelectKind_PtzPosition);
    if (GetPtzFlagB(channel.iSessionID, strChannelId))
        pWnd->SetToolBarMode(true);
}

bool CWindowManager::GetPtzFlagA(int iSessionId, const std::string& strChannelId)
{
    CAMERAPTZ_INFO state;
    return CGlobalPtzInfo::Instance().GetPtzInfo(iSessionId, strChannelId, state) && state.b3DPosition;
}

bool CWindowManager::GetPtzFlagB(int iSessionId, const std::string& strChannelId)
{
    CAMERAPTZ_INFO state;
    return CGlobalPtzInfo::Instance().GetPtzInfo(iSessionId, strChannelId, state) && state.bMouseControl;
}

void CWindowManager::RefreshPtzState(int iWndIndex)
{
    CPreviewWnd* pWnd = GetPreviewWnd(iWndIndex);
    const CPreviewControl* pControl = GetPreviewControl(iWndIndex);
    if (!m_bPtzMarks || !pWnd || !pControl || !pControl->IsPlaying() || pWnd->IsZoomSelectMode())
        return;

    CAMERAPTZ_INFO state;
    const auto channel = pControl->FindChannel();
    if (!channel || !channel->IsPtz()
        || !CGlobalPtzInfo::Instance().GetPtzInfo(pControl->GetSessionId(), channel->strId, state))
        return;
    if (state.b3DPosition != pWnd->GetCell()->IsRectSelectMode())
        pWnd->SetSelectMode(state.b3DPosition, SelectKind_PtzPosition);
    pWnd->GetCell()->SetPtzMouseMode(state.bMouseControl);
}

void CWindowManager::ForEachWndOfChannel(int iSessionId, const std::string& strChannelId,
                                         const std::function<void(CPreviewWnd&)>& action) const
{
    ResolveSession(iSessionId);
    ForEach<CPreviewWnd>([&](CPreviewWnd& wnd) {
        const CPreviewControl* pControl = wnd.GetPreviewControl();
        if (pControl && pControl->GetChannelId() == strChannelId && pControl->GetSessionId() == iSessionId)
            action(wnd);
    });
}

void CWindowManager::SetVideoCallBackEnableByChannel(bool bOn, int iSessionId, const std::string& strChannelId)
{
    ForEachWndOfChannel(iSessionId, strChannelId, [bOn](CPreviewWnd& wnd) {
        wnd.SetSelectMode(bOn, SelectKind_PtzPosition);
        if (bOn)
            wnd.GetPreviewControl()->EnableIvsData();
    });
}

void CWindowManager::SetToolBarModeByChannel(bool bOn, int iSessionId, const std::string& strChannelId)
{
    ForEachWndOfChannel(iSessionId, strChannelId, [bOn](CPreviewWnd& wnd) { wnd.SetToolBarMode(bOn); });
}

int CWindowManager::ClearPtzMarksOfDevice(EmapChange_e eChange, const std::string& strDeviceId, int iSessionId)
{
    // Only a device whose record changed can have lost the PTZ modes of its channels.
    if (eChange != EmapChange_Modified)
        return WndResult_Ok;
    GroupLogical::DeviceChannels_t device;
    if (const auto pGroup = Group(iSessionId); !pGroup || !pGroup->QueryDeviceInfo(strDeviceId, device))
        return WndResult_Failed;

    for (const GroupLogical::ChannelInfo_t& channel : device.Channels(GroupLogical::ChannelKind_e::Video)) {
        CAMERAPTZ_INFO state;
        const bool bKnown = CGlobalPtzInfo::Instance().GetPtzInfo(iSessionId, channel.strId, state);
        const PtzMarks_t marks{std::exchange(state.b3DPosition, false), std::exchange(state.bMouseControl, false),
                               true};
        if (bKnown)
            CGlobalPtzInfo::Instance().UpdatePtzInfo(iSessionId, channel.strId, state);

        ForEachWndOfChannel(iSessionId, channel.strId, [&](CPreviewWnd& wnd) { wnd.ResetPtzModes(marks); });
        ForEach<CPlaybackWnd>([&](CPlaybackWnd& wnd) {
            if (wnd.GetPlaybackControl() && wnd.GetPlaybackControl()->GetChannelId() == channel.strId)
                wnd.OnWndInfoChanged(marks);
        });
    }
    return WndResult_Ok;
}

void CWindowManager::ForwardTrackingPoint(const DeviceFuncLogical::IDeviceFunctionObserver::Param& param)
{
    if (!m_wndParam.bAutoTracking)
        return;
    const QString strChannelId = QString::fromStdString(param.strChannelId);
    for (const int iWndIndex : GetWndIndexes()) {
        CPreviewControl* pControl = GetPreviewControl(iWndIndex);
        if (pControl && pControl->ScaleRect(strChannelId, param.iLens, param.iTargetClass, param.iTargetId))
            return;
    }
}

// Remote recording

int CWindowManager::HandleRemoteRecord(int iWndIndex, bool bStart)
{
    const int iSessionId = GetWndSessionId(iWndIndex);
    const auto pDevices = DeviceFunction(iSessionId);
    const PreviewWndInfo_t* pInfo = GetPreviewWndInfo(iWndIndex);
    if (!pDevices || !pInfo || (bStart && !CheckRemoteRecordSupport(iSessionId, pInfo->strChannelId)))
        return WndResult_InvalidWnd;

    CGlobalPlayInfo& playInfo = CGlobalPlayInfo::Instance();
    if (playInfo.IsRemoteRecord(pInfo->strChannelId, pInfo->iStreamType, iSessionId) == bStart)
        return WndResult_InvalidWnd;
    playInfo.IncreaseRemoteRecord(
        pInfo->strChannelId, bStart ? CGlobalPlayInfo::StartRequested : CGlobalPlayInfo::StopRequested, iSessionId);
    return bStart ? pDevices->StartRemoteRecord(pInfo->strChannelId, pInfo->iStreamType)
                  : pDevices->StopRemoteRecord(pInfo->strChannelId, pInfo->iStreamType);
}

bool CWindowManager::CheckRemoteRecordSupport(int iSessionId, const std::string& strChannelId) const
{
    GroupLogical::DeviceInfo_t device;
    if (!GetDeviceRecord(QString::fromStdString(strChannelId), device, iSessionId))
        return false;
    if (device.iType != GroupLogical::DeviceType::Mobile)
        return true;
    WYGUI::WyMessageNotify::Instance().AddTextNotification(
        tr("Failed to enable remote recording. The mobile device does not support this function."));
    return false;
}

void CWindowManager::RefreshRemoteRecordCallback()
{
    ForEach<CPreviewControl>([](CPreviewControl& control) {
        if (control.IsOpened() && control.IsRemoteRecord())
            control.EnableIvsData();
    });
}

// Talk and sound

void CWindowManager::OnUpdateTalkState(int iTalkType, const QString& strCameraId, bool bTalkState)
{
    ForEach<CPreviewControl>(
        [&](CPreviewControl& control) { control.UpdateTalkState(iTalkType, strCameraId, bTalkState); });
}

void CWindowManager::SendTalkInfo(int iWndIndex) const
{
    const CPreviewControl* pControl = GetPreviewControl(iWndIndex);
    if (const auto pDevices = pControl ? DeviceFunction(pControl->GetSessionId()) : nullptr)
        pDevices->ReportTalk(pControl->GetChannelId(), pControl->IsTalking());
}

void CWindowManager::StopTalkByCamera(const QString& strCameraId)
{
    ForEach<CPreviewWnd>([&](CPreviewWnd& wnd) {
        const CPreviewControl* pControl = wnd.GetPreviewControl();
        if (!pControl)
            return;
        if (pControl->IsTalking() && pControl->GetChannelId() == strCameraId.toStdString())
            wnd.StopTalkForManager();
        else if (pControl->GetAlarmInfo()->bActive && pControl->GetAlarmInfo()->strAlarmCode == strCameraId)
            wnd.CloseForManager();
    });
}

bool CWindowManager::GetKeyWnds(const std::string& strKey, std::vector<int>& indexes) const
{
    if (m_talkKeys.count(strKey))
        indexes = m_talkKeys.at(strKey);
    return m_talkKeys.count(strKey);
}

void CWindowManager::StopTalkByKey(const QString& strKey)
{
    const auto entry = m_talkKeys.extract(strKey.toStdString());
    if (!entry)
        return;
    for (const int iWndIndex : entry.mapped()) {
        CPreviewWnd* pWnd = GetPreviewWnd(iWndIndex);
        if (!pWnd)
            continue;
        pWnd->StopTalkForManager();
    }
    Vicore::CUIPluginMessage::Instance().PostEvent({Vicore::PluginEvent::KeyTalkStopped, strKey});
}

int CWindowManager::StopCurWndSound()
{
    if (!GetWindowContain() || !m_bSoundEnabled)
        return WndResult_Ok;
    // The sound follows the focus: the focused window takes it if it wants it, and any other falls silent.
    if (CPreviewControl* pLive = GetPreviewControl(FocusedIndex()))
        pLive->RefreshAudioState();
    else if (CPlaybackControl* pPlayback = GetPlaybackControl(FocusedIndex()))
        pPlayback->RefreshAudio();
    else
        CGlobalPlayInfo::Instance().StopSoundWithInstance();
    return WndResult_Ok;
}

void CWindowManager::CloseType9Audio()
{
    ForEach<CPreviewControl>([](CPreviewControl& control) {
        if (control.GetSplitPos() == ToolBarKind_PlayerPanel && control.IsAudioOpen())
            control.OpenAudio(false);
    });
}

// What is drawn over the picture

void CWindowManager::SetIvsOverlayMode(int iMode)
{
    if (iMode == Common::OverlayDisabled)
        return;
    ForEach<CBaseVideoControl>([iMode](CBaseVideoControl& control) {
        if (!control.HasOperateRight(GroupLogical::ChannelRight_e::Overlay))
            return;
        if (iMode == Common::OverlayPerChannel)
            return control.GetLocalIvsOverlayInfo();
        control.SetAllIvsOverlay(iMode == Common::OverlayAllOn);
        control.ReapplyIvsOverlay();
        // A live picture keeps the data of an overlay that it still shows, such as a rule its window forces.
        const bool bLive = qobject_cast<CPreviewControl*>(&control);
        control.EnableIvsData(iMode == Common::OverlayAllOn || (bLive && control.GetIvsOverlayState() != 0));
    });
}

void CWindowManager::ApplyOverlayModeAll(int iMode)
{
    if (iMode != Common::OverlayDisabled)
        ForEach<CBaseWnd>([iMode](CBaseWnd& wnd) { wnd.ApplyImageOverlayMode(iMode); });
}

void CWindowManager::UpdateDisplayRects(int iSkippedIndex)
{
    if (!GetWindowContain())
        return;
    for (const int iWndIndex : GetWndIndexes()) {
        if (iWndIndex == iSkippedIndex)
            continue;
        if (CPreviewControl* pControl = GetPreviewControl(iWndIndex))
            pControl->UpdateDisplayRect(GetWindowContain()->GetShowModeValue() == ShowMode_All);
        if (CBaseVideoWnd* pWnd = GetVideoWnd(iWndIndex))
            pWnd->RefreshCellLayout();
    }
}

void CWindowManager::UpdateDisplayRectsAndSize(int iWndIndex, int iWidth, int iHeight)
{
    UpdateDisplayRects(iWndIndex);
    if (CPreviewControl* pControl = GetPreviewControl(iWndIndex); pControl && pControl->IsOpened())
        pControl->SetRenderSize({iWidth, iHeight});
}

} // namespace WindowModule
