/*
 * Builds the preview window's bottom bar, keeps its buttons in step with the control, and carries
 * out their clicks. UpdateBottomBarStatus is the hub: it creates the bar when needed, sets the
 * buttons and then decides whether the bar shows. An ordinary bar and an intercom bar are both
 * made by BuildBottomBar, but clicks on the first are handled here while those on the second are
 * passed on as a signal. The linked channels live in m_stuPreviewParam, from which a new bar is
 * filled and a newly selected channel is opened.
 */
#include "WindowModule/Window/PreviewWnd.h"

#include "WindowModule/BottomBar/PreviewWndBottomBar.h"
#include "WindowModule/Control/PreviewControl.h"
#include "WindowModule/Detection/DetectionEventControl.h"
#include "base/Log.h"
#include "facade/GlobalPtzInfo.h"

namespace WindowModule {

namespace {

constexpr int IntercomBarMask = BottomBarKind_Alarm | BottomBarKind_Intercom;
// These start checked, show while the image overlay is enabled, and stay available under a
// tracking cover.
const std::vector<int> TargetTypeButtons = {LiveBottomBtn_Human, LiveBottomBtn_Vehicle, LiveBottomBtn_NonVehicle};

/// The detection kind of a target-type button: person, motor vehicle, non-motor vehicle.
int TargetTypeKind(int iBtnId)
{
    // Any id other than the first two gives 2, so callers must pass one of TargetTypeButtons.
    return iBtnId == LiveBottomBtn_Human ? 0 : iBtnId == LiveBottomBtn_Vehicle ? 1 : 2;
}

} // namespace

// Building and showing

CPreviewWndBottomBar* CPreviewWnd::GetPreviewBottomBar() const
{
    // Null when there is no bar or the bar is of another class.
    return qobject_cast<CPreviewWndBottomBar*>(m_pBottomBar.data());
}

void CPreviewWnd::CreateBottomBar()
{
    // An existing bar is kept, so this can be called on each status update. None and Camera must
    // match the whole mask, whereas Intercom is tested as a bit: such a mask is left to
    // SetupBottomBar. Without a control the mask counts as None.
    const int iMask = m_pControl ? m_pControl->GetBottomBarMask() : CallBackType_None;
    if (m_pBottomBar || iMask == CallBackType_None || iMask == CallBackType_Camera || iMask & CallBackType_Intercom)
        return;
    BuildBottomBar(iMask);
    connect(GetPreviewBottomBar(), &CWndBar::SignalBtnClicked, this, &CPreviewWnd::OnWndBottomBarBtnClicked);
}

void CPreviewWnd::SetupBottomBar()
{
    if (!m_pControl)
        return;
    // The mask is stored as well as used, so that later status updates read the same kind of bar
    // from the control. Any earlier bar is destroyed before the new one takes its place.
    m_pControl->SetBottomBarMask(IntercomBarMask);
    DestroyBottomBar();
    BuildBottomBar(IntercomBarMask);
    GetPreviewBottomBar()->SetAllBtnVisible(false);
    connect(GetPreviewBottomBar(), &CWndBar::SignalBtnClicked, this, &CPreviewWnd::sgnBottomBarBtnClicked);
}

// Needs a control, which both callers have checked: CreateBottomBar does so through the mask,
// which is None without one.
void CPreviewWnd::BuildBottomBar(int iMask)
{
    auto* pBar = new CPreviewWndBottomBar;
    pBar->hide();
    pBar->SetLayoutFlag(true);
    pBar->SetWndIndex(GetWndIndex());
    pBar->SetSmallMode(IsSmallBar());
    std::vector<int> ids = pBar->GetBtnList(iMask, GetWindowConfig());
    // The barrier of another site's channel is not this client's to open.
    if (!m_pControl->IsCurrentSession())
        ids.erase(std::remove(ids.begin(), ids.end(), int(LiveBottomBtn_OpenBarrier)), ids.end());
    pBar->InitButtons(ids);
    pBar->CreatePtzStatusBtn();
    for (const int iId : TargetTypeButtons)
        pBar->SetBtnChecked(iId, true);
    // Queued, because a choice closes the video, and the bar with it.
    connect(pBar, &CWndBottomBar::sgnChnlSelectChange, this, &CPreviewWnd::OnLinkChannelSelect, Qt::QueuedConnection);

    SetBottomBar(pBar);
    AddCover({}, pBar);
    PlaceBars();
    // A new bar knows nothing of the custom buttons and linked channels set earlier, so both are
    // filled in again from the members.
    UpdateCustomButtons();
    UpdateBottomBarLinkChannel();
}

void CPreviewWnd::UpdateBottomBarVisible(bool bShow)
{
    CPreviewWndBottomBar* pBar = GetPreviewBottomBar();
    if (!pBar)
        return;

    // The bar may take up at most a third of the window's height, in whole pixels: at a height of
    // 100 the limit is 33, and a thickness of 34 hides it. A bar without buttons stays hidden too.
    const bool bVisible = bShow && pBar->GetThickness() <= height() / 3 && !pBar->IsBarEmpty();
    // Raised only when it comes out of hiding, so a refresh does not change the stacking of a bar
    // already shown.
    if (bVisible && pBar->isHidden())
        pBar->raise();
    pBar->setVisible(bVisible);
    emit sgnSetBottomToolBarVisible(bVisible);
}

// The buttons' states

void CPreviewWnd::UpdateBottomBarStatus()
{
    if (!m_pControl || !m_pControl->IsOpened() || m_pControl->GetPriorityMode() == PriorityMode_Bare)
        return UpdateBottomBarVisible(false);

    // Comes before CreateBottomBar, which refuses intercom masks. Once this has made the bar, the
    // call below finds it and returns.
    if (!m_pBottomBar && m_pControl->GetBottomBarMask() & CallBackType_Intercom)
        SetupBottomBar();
    CreateBottomBar();
    CPreviewWndBottomBar* pBar = GetPreviewBottomBar();
    const WndStateRecord track = GetWndStateRecord();
    // While following with its cover suppressed, the window leaves the bar exactly as it was,
    // neither refreshed nor hidden.
    if (!pBar || (track.iTrackMode == TrackMode_Follow && track.bCoverSuppressed))
        return;

    const bool bAlarm = m_pControl->GetAlarmInfo()->bActive;
    pBar->SetAlarmState(bAlarm);
    pBar->SetSessionId(GetSessionId());
    pBar->SetMapLocationOffered(m_bOnMap);
    pBar->UpdateAlarmBtnState(bAlarm, m_pControl->IsCurrentSession());
    pBar->SetBtnsVisible(IsImgOverlayEnabled(), TargetTypeButtons);
    pBar->SetBtnVisible(LiveBottomBtn_QuickTag, m_pControl->IsPlaying());
    pBar->SetBtnVisible(LiveBottomBtn_CloseAlarmOutput, bAlarm && m_pControl->HasAlarmOutputs());
    // A single linked channel leaves nothing to switch to.
    pBar->SetBtnVisible(LiveBottomBtn_LinkChannel, pBar->GetLinkChannelCount() > 1);
    UpdatePtzStatusButton();

    // Must follow the settings above, since it overrides them: everything outside the kept list is
    // hidden, and the kept buttons retain the visibility they were just given. The map button is
    // kept only in TrackMode_Origin.
    if (track.ShowsTrackCover()) {
        std::vector<int> kept = TargetTypeButtons;
        kept.push_back(LiveBottomBtn_QuickTag);
        if (track.iTrackMode == TrackMode_Origin)
            kept.push_back(LiveBottomBtn_MapLocation);
        pBar->SetBtnsVisibleExcept(false, kept);
        pBar->UpdateBtnPos();
    }
    if (!bAlarm)
        emit sgnOnUpdateIntercomBtnState();
    // Last, so that the test for an empty bar sees the buttons in their final state.
    UpdateBottomBarVisible(true);
}

void CPreviewWnd::UpdateCustomButtons()
{
    if (CPreviewWndBottomBar* pBar = GetPreviewBottomBar())
        pBar->SetCustomBtns(m_customButtons);
}

void CPreviewWnd::UpdatePtzStatusButton()
{
    CPreviewWndBottomBar* pBar = GetPreviewBottomBar();
    // The control is used without a test; UpdateBottomBarStatus makes sure of it before calling.
    const auto channel = m_pControl->FindChannel();
    if (!pBar || !channel)
        return;

    // Hidden first, so that each early return below leaves no stale status behind.
    pBar->SetPtzStatusVisible(false);
    if (!channel->IsPtz())
        return;
    const Vicore::CGlobalPtzInfo& ptz = Vicore::CGlobalPtzInfo::Instance();
    const std::string& strId = channel->strId;
    // One status shows at a time, and the first match wins: a tour, then a pattern being recorded,
    // then a running pattern. With tour 3 and pattern 2 both running, the button shows tour 3. Ids
    // of 0 or less count as not running.
    if (const int iTour = ptz.GetRunningCruiseId(GetSessionId(), strId); iTour > 0) {
        pBar->UpdatePtzStatusBtn(iTour, ptz.GetRunningCruiseName(GetSessionId(), strId), PtzStatus_Tour);
    } else if (const int iRecording = ptz.GetRecordingTrackId(GetSessionId(), strId); iRecording > 0) {
        pBar->UpdatePtzStatusBtn(iRecording, QString::number(iRecording), PtzStatus_RecordingPattern);
    } else if (const int iRunning = ptz.GetRunningTrackId(GetSessionId(), strId); iRunning >= 1) {
        pBar->UpdatePtzStatusBtn(iRunning, QString::number(iRunning), PtzStatus_Pattern);
    } else {
        return;
    }
    pBar->SetPtzStatusVisible(true);
}

// Clicks

void CPreviewWnd::OnWndBottomBarBtnClicked(int, int nBtnIndex)
{
    if (!m_pControl || !m_pBottomBar)
        return;

    switch (nBtnIndex) {
    case LiveBottomBtn_AlarmAck:
        return OnAlarmManagementButton();
    case LiveBottomBtn_MapLocation:
        return EmitWndGeneralEvent(WndEvent_LocateOnMap, QString::fromStdString(m_pControl->GetPlayObjectId(true)),
                                   GetSessionId());
    case LiveBottomBtn_OpenBarrier:
        return OnOpenBarrierCommand();
    case LiveBottomBtn_OpenDoor:
    case LiveBottomBtn_CloseDoor:
        return OnDoorCommand(nBtnIndex == LiveBottomBtn_OpenDoor);
    case LiveBottomBtn_LinkChannel:
        return ShowLinkChannelList(GetPreviewBottomBar(), m_stuPreviewParam.vecLinkChannelList,
                                   m_stuPreviewParam.iCurSelectLinkChannel);
    case LiveBottomBtn_CloseAlarmOutput:
        return OnAlarmOutputCommand();
    case LiveBottomBtn_QuickTag:
        return RequestTag(true);
    case LiveBottomBtn_Disarm:
        return EmitChannelEvent(WndEvent_TemporaryDisarm);
    case LiveBottomBtn_StopPtzAction:
        return EmitChannelEvent(WndEvent_ChannelCommand);
    case LiveBottomBtn_Human:
    case LiveBottomBtn_Vehicle:
    case LiveBottomBtn_NonVehicle:
        // The subscription sent is the opposite of the button's checked state at this moment.
        if (const CPreviewWndBottomBar* pBar = GetPreviewBottomBar(); pBar && GetDetectionControl())
            GetDetectionControl()->SetWndSubscription(GetWndIndex(), TargetTypeKind(nBtnIndex),
                                                      !pBar->IsBtnChecked(nBtnIndex));
        return;
    // Ids not listed above are tried as custom buttons, which checks their range.
    default:
        return OnCustomButton(nBtnIndex);
    }
}

void CPreviewWnd::OnAlarmManagementButton()
{
    // A copy, so that the test after the event still uses the alarm that was reported, even if
    // handling the event changes the control's own. Without an active alarm the event goes out
    // with an empty code and the bars stay.
    const PreviewAlarmInfo_t alarm = *m_pControl->GetAlarmInfo();
    EmitWndGeneralEvent(WndEvent_AlarmDetails, alarm.bActive ? alarm.strAlarmCode : QString(), alarm.iAlarmId);
    if (alarm.bActive)
        ShowWndBars(false);
}

void CPreviewWnd::OnCustomButton(int iId)
{
    // Both ends of the range are included. The right is checked last, so an id outside the range
    // does not cause a rights check.
    if (iId < LiveBottomBtn_FirstCustom || iId > LiveBottomBtn_LastCustom
        || !CheckOperateRight(GroupLogical::ChannelRight_e::SoftTrigger))
        return;
    RemoteConfigLogical::CustomButtonInfo_t trigger;
    if (m_pToolBar && GetPreviewBottomBar()->GetCustomBtnInfo(iId, trigger))
        m_pControl->RequestCustomButton(trigger.strId);
}

// Linked channels

void CPreviewWnd::SetLinkChannels(const std::vector<std::string>& vecChannelIds, int iShown)
{
    // An empty list keeps the channels set before, but the shown index is replaced in either case.
    if (!vecChannelIds.empty())
        m_stuPreviewParam.vecLinkChannelList = vecChannelIds;
    m_stuPreviewParam.iCurSelectLinkChannel = iShown;
    UpdateBottomBarLinkChannel();
    CreateLinkChannelList();
}

void CPreviewWnd::UpdateBottomBarLinkChannel()
{
    CPreviewWndBottomBar* pBar = GetPreviewBottomBar();
    if (!pBar)
        return;

    const PreviewParam_t& param = m_stuPreviewParam;
    const std::vector<std::string>& vecIds = param.vecLinkChannelList;
    // Emptied before the early return below, so the selector does not keep channels of an earlier
    // list or gain duplicates.
    pBar->ClearLinkChannel();
    KLOG_INFO("m_stuPreviewParam.vecLinkChannelList.size()=%d,m_stuPreviewParam.iCurSelectLinkChannel=%d",
              int(vecIds.size()), param.iCurSelectLinkChannel);
    const int iShown = param.iCurSelectLinkChannel;
    // The index must lie within the list: with three channels 0 to 2 pass, while -1 and 3 hide the
    // button, as does a list of fewer than two.
    if (!m_pControl || vecIds.size() < 2 || iShown < 0 || iShown >= int(vecIds.size())) {
        pBar->SetBtnVisible(CWndBottomBar::LinkChannelBtn, false);
        return;
    }

    // The selector switches between the shown camera and the scanner under the vehicle; the list offers the rest.
    const QString strShown = QString::fromStdString(vecIds[std::size_t(iShown)]);
    pBar->AddLinkChannel(m_pControl->GetInterfaceSetManager(), GetSessionId(), strShown,
                         GetLinkChannelIconKind(strShown.toStdString()));
    if (!param.strCallbackId800.isEmpty())
        pBar->AddLinkChannel(m_pControl->GetInterfaceSetManager(), GetSessionId(), param.strCallbackId800);
    pBar->SetCurrentLinkChannel(strShown);
    pBar->SetBtnVisible(CWndBottomBar::LinkChannelBtn, true);
}

int CPreviewWnd::GetLinkChannelIconKind(const std::string& strChannelId) const
{
    if (!m_pControl)
        return LinkIcon_ByRecord;
    const auto channel = m_pControl->FindChannel(strChannelId);
    const auto device = m_pControl->FindDevice(strChannelId);
    // The order decides when several apply: a battery camera with the fisheye capability gets the
    // fisheye icon.
    if (channel && channel->HasCapability(GroupLogical::ChannelCapability::Fisheye))
        return LinkIcon_Fisheye;
    if (channel && channel->HasCapability(GroupLogical::ChannelCapability::PointQuery))
        return LinkIcon_Thermal;
    return device && device->IsSleepDevice() ? LinkIcon_BatteryCamera : LinkIcon_ByRecord;
}

int CPreviewWnd::GetLinkBarMask() const
{
    const PreviewParam_t& param = m_stuPreviewParam;
    // The first source that is set decides the mask. With both strCallbackId400 and
    // strAccessChannelId filled, the result is CallBackType_LinkedSource.
    if (!param.strCallbackId400.isEmpty())
        return CallBackType_LinkedSource;
    if (param.bAccessDevice5001)
        return CallBackType_Lift;
    if (!param.strAccessChannelId.isEmpty())
        return CallBackType_Door;
    if (!param.strCallbackId800.isEmpty())
        return CallBackType_AuxSource;
    // A request that names no source opens nothing.
    return param.strCallbackId10.isEmpty() ? CallBackType_None : CallBackType_Pos;
}

void CPreviewWnd::OnLinkChannelSelect(const QString& strChannelId)
{
    PreviewParam_t& param = m_stuPreviewParam;
    if (strChannelId == param.strChannelId)
        return;
    // The old video is closed while the parameters still name its channel; they are changed only
    // afterwards.
    CloseVideo();
    // This id is not opened here. The signal hands it on, and the stored channel and index stay
    // those of the camera.
    if (strChannelId == param.strCallbackId800)
        return emit sgnOpenUVSSChannel();

    param.strChannelId = strChannelId;
    param.iStreamType = int(VideoLogical::StreamType_e::Main);
    bool bOpened = false;
    // With no source named nothing is started, yet the choice is still stored and shown in the
    // selector below.
    if (const int iMask = GetLinkBarMask(); iMask != CallBackType_None && m_pControl) {
        m_pControl->SetBottomBarMask(iMask);
        bOpened = StartVideo(false, iMask == CallBackType_Lift) == WndResult_Ok;
        if (bOpened)
            EmitWndGeneralEvent(WndEvent_LinkChannelSwitched, strChannelId, param.strAccessChannelId);
    }

    const std::vector<std::string>& vecIds = param.vecLinkChannelList;
    // An id that is not in the list leaves the index on the earlier channel.
    if (const auto id = std::find(vecIds.begin(), vecIds.end(), strChannelId.toStdString()); id != vecIds.end())
        param.iCurSelectLinkChannel = int(id - vecIds.begin());
    UpdateBottomBarLinkChannel();
    // Sent after the selector is up to date, so receivers of this event find the new channel
    // already shown there.
    if (bOpened)
        EmitWndGeneralEvent(WndEvent_VideoOpened, WndResult_Ok, strChannelId);
}

} // namespace WindowModule
