/*
 * Turns clicks on the picture, the bars and the menu of a playback window into calls on its
 * playback control or into general events for listeners. The control may be missing, so commands
 * that need it test it first and then do nothing or return WndResult_InvalidWnd. Two commands can
 * outlive the window they started in, closing and the tag dialog, and both hold guarded pointers
 * for that. The right-click menu asks GetMenuInfo for its state through a callback.
 */
#include "WindowModule/Window/PlaybackWnd.h"

#include "WindowModule/BottomBar/PlaybackWndBottomBar.h"
#include "WindowModule/Cell/SingleWnd.h"
#include "WindowModule/Control/PlaybackControl.h"
#include "WindowModule/Control/Preview/PreviewWndInfo.h"
#include "WindowModule/Menu/BaseWndMenu.h"
#include "WindowModule/Menu/PlaybackRClickAction.h"
#include "WindowModule/ToolBar/PlaybackWndToolBar.h"
#include "WindowModule/WindowConfig.h"

namespace WindowModule {

namespace {
constexpr int TrackStepNext = 1;
constexpr int TrackStepPrevious = 2;
} // namespace

// The cell

void CPlaybackWnd::OnWndEvent(int, Wnd_ActiveEvent_e eEvent, const QVariant& param1, const QVariant&)
{
    // For events whose parameter isn't a point this gives (0, 0), which their cases don't use;
    // they pass param1 on as it came.
    const QPoint point = param1.toPoint();
    switch (eEvent) {
    case ActiveEvent_LeftRelease:
        return OnFrameClick(point.x(), point.y());
    case ActiveEvent_RightRelease:
        return EmitWndGeneralEvent(WndEvent_MouseRelease, point.x(), point.y());
    case ActiveEvent_Enter:
        return StartEnterTimer();
    case ActiveEvent_PlayStatusClicked:
        return EmitWndGeneralEvent(WndEvent_PlayRequested, param1);
    case ActiveEvent_SwitchVideoClicked:
        return EmitWndGeneralEvent(WndEvent_PlaybackSwitchVideo, param1);
    case ActiveEvent_OpenFileClicked:
        return EmitWndGeneralEvent(WndEvent_OpenLocalFile, param1, 0);
    case ActiveEvent_LocalReplayClicked:
        return EmitWndGeneralEvent(WndEvent_LocalReplay, param1);
    default:
        return;
    }
}

void CPlaybackWnd::OnFrameClick(int x, int y)
{
    OnVideoWndClick(0, x, y);
    EmitWndGeneralEvent(WndEvent_MouseRelease, x, y);
    emit sgnClick(GetWndIndex(), x, y);
}

void CPlaybackWnd::OnVideoWndClick(int, int nPointX, int nPointY)
{
    EmitWndGeneralEvent(WndEvent_MouseRelease, nPointX, nPointY);
    if (m_pControl)
        m_pControl->RefreshAudio();
}

// The bars

void CPlaybackWnd::ReportSelected()
{
    EmitWndGeneralEvent(WndEvent_SetFocus);
    EmitWndGeneralEvent(WndEvent_Selected);
}

void CPlaybackWnd::OnWndToolBarBtnClicked(int, int nBtnIndex)
{
    // Comes before the command, so listeners know the window as the selected one when the
    // command's own events arrive. It couldn't come after, since closing may destroy the window.
    ReportSelected();
    switch (nBtnIndex) {
    case PlaybackBtn_Close:
        return OnCloseBtnClicked();
    case PlaybackBtn_Snapshot:
        SnapshotNow();
        return;
    case PlaybackBtn_LocalRecord:
        ToggleLocalRecord();
        // The toggle returns nothing, so the bar is refreshed from the actual recording state and
        // not from what the click asked for.
        return UpdateToolBarStatus();
    case PlaybackBtn_Audio:
        ToggleAudio();
        return UpdateToolBarStatus();
    case PlaybackBtn_InstantPlayback:
        return ReportInstantPlayback();
    case PlaybackBtn_VisualTrack:
        return OnVisualTrackBtnClicked();
    case PlaybackBtn_TrackNext:
        return OnVisualTrackStepBtnClicked(TrackStepNext);
    case PlaybackBtn_TrackPrevious:
        return OnVisualTrackStepBtnClicked(TrackStepPrevious);
    }
}

void CPlaybackWnd::OnWndBottomBarBtnClicked(int, int nBtnIndex)
{
    if (!m_pControl)
        return;
    // Buttons without a case, such as PlaybackBottomBtn_Search, are ignored here; the search
    // button has its own signal, which leads to OnSearchBtnClicked.
    switch (nBtnIndex) {
    case PlaybackBottomBtn_MapLocation:
        return ReportMapLocation();
    case PlaybackBottomBtn_Thumbnail:
        return OnSelectSearchItemClicked(SearchItem_Thumbnail);
    case PlaybackBottomBtn_DetailedTag:
        return AddDetailedTag();
    case PlaybackBottomBtn_LinkChannel:
        return ShowLinkChannelList(BottomBar(), m_vecLinkChannels);
    case PlaybackBottomBtn_TripwireSearch:
        return OnSelectSearchItemClicked(SearchItem_Tripwire);
    case PlaybackBottomBtn_AreaSearch:
        return OnSelectSearchItemClicked(SearchItem_Area);
    }
}

void CPlaybackWnd::ReportInstantPlayback()
{
    EmitWndGeneralEvent(WndEvent_BackToLive);
}

void CPlaybackWnd::ReportMapLocation()
{
    if (m_pControl)
        EmitWndGeneralEvent(WndEvent_LocateOnMap, QString::fromStdString(m_pControl->GetChannelId()), GetSessionId());
}

void CPlaybackWnd::OnCloseBtnClicked()
{
    // With this flag set, only the alarm video is asked to close. The window then neither reports
    // a track nor hides its own bars.
    if (GetToolBarFlag())
        return EmitWndGeneralEvent(WndEvent_CloseAlarmVideo);
    // Listeners hear of the track's end before the close request, as the window may be gone after
    // that.
    if (const WndStateRecord track = GetWndStateRecord(); track.bTracking && track.iTrackMode == TrackMode_Origin)
        EmitWndGeneralEvent(WndEvent_VisualTrackClosed);
    // The close request may take the window apart.
    const QPointer<CPlaybackWnd> self(this);
    EmitWndGeneralEvent(WndEvent_CloseWnd, true);
    if (!self)
        return;
    // Reached only when the window has outlived the request; it then stays as an empty frame
    // without bars and overlay.
    UpdateBarsVisible(false);
    SetOverlayVisible(false);
}

// Snapshots, clips and sound

// A released window has no stream left to change.
void CPlaybackWnd::OnMenuStreamType(int iStreamType)
{
    if (m_pControl && GetCell())
        UpdateWndInfo(iStreamType, true);
}

int CPlaybackWnd::SnapPicture(bool bNotify)
{
    return m_pControl ? m_pControl->SnapPic(false, bNotify) : WndResult_InvalidWnd;
}

int CPlaybackWnd::SnapshotNow()
{
    return SnapPicture(true);
}

int CPlaybackWnd::ToggleDigitalZoom(bool bLeave)
{
    if (!m_pControl || !m_pControl->IsPlaying())
        return WndResult_InvalidWnd;
    // The base class switches first, because IsZoomSelectMode() below must tell the new state.
    const int iResult = CBaseVideoWnd::ToggleDigitalZoom(bLeave);
    // A measurement drawn over the whole picture would stand in the wrong place on a part of it.
    if (iResult == WndResult_Ok)
        m_pControl->SetPlayOptionC(!IsZoomSelectMode());
    return iResult;
}

int CPlaybackWnd::LocalRecord(bool bStart, int iSequence)
{
    return m_pControl ? m_pControl->LocalRecord(bStart, iSequence) : WndResult_InvalidWnd;
}

bool CPlaybackWnd::IsLocalRecording() const
{
    return m_pControl && m_pControl->IsLocalRecording();
}

void CPlaybackWnd::ToggleAudio()
{
    if (!m_pControl)
        return;
    // The wanted state is worked out once, before anything changes, so the track mark and the
    // control get the same value.
    const bool bOpen = !IsAudioOn();
    MarkTrackItem(TrackItem_Audio, bOpen);
    m_pControl->OpenAudio(bOpen);
    // Reads the sound state again instead of using bOpen: if opening fails and the sound stays
    // off, false is what gets stored.
    m_pControl->SetAudioRestore(IsAudioOn());
}

// Sound is answered by this window, every other item by the base class.
std::optional<bool> CPlaybackWnd::QueryTrackItem(TrackItem_e eItem) const
{
    if (eItem == TrackItem_Audio)
        return IsAudioOn();
    return CBaseVideoWnd::QueryTrackItem(eItem);
}

// Tags

void CPlaybackWnd::AddDetailedTag()
{
    // A missing control takes this way too, and OnMenuTag then does nothing.
    if (!m_pControl || m_pControl->GetVideoMode() != VideoMode_HostTags)
        return OnMenuTag();
    const qint64 tNow = m_pControl->GetPlayTime();
    // Sends the distance from the first frame along with the play time. A play time of 1000 and a
    // first frame at 940 give 60; a play time before the first frame gives 0 and not a negative
    // distance.
    EmitWndGeneralEvent(WndEvent_DetailedTag, std::max<qint64>(tNow - GetFirstFrameTime(), 0), tNow);
}

// Only requests the record plan; the dialog isn't opened from here.
void CPlaybackWnd::OnMenuTag()
{
    if (m_pControl)
        m_pControl->RequestRecordPlan();
}

void CPlaybackWnd::ShowTagDialog()
{
    if (!HasPlayObject() || !CheckTagRight())
        return;

    // The result is kept because ReleaseAfterDialog may run only if this call did the holding.
    const bool bPaused = m_pControl->HoldForDialog();
    // Taken before the dialog opens, so the tag marks the moment at which it was asked for,
    // however long the user types.
    const qint64 tTime = m_pControl->GetPlayTime();
    // After the dialog this window may no longer exist, so the code below it uses these local
    // copies and no member.
    const QPointer<CPlaybackControl> pControl = m_pControl;
    // A living control isn't proof enough, since it may have begun to play something else; the
    // handle tells the two apart.
    const int iPlayHandle = pControl->GetPlayHandle();
    const std::optional<TagDetails_t> tag = AskTagDetails(tTime, false);

    // The window may have been closed, or given another channel, while the dialog was open.
    if (!pControl || pControl->GetPlayHandle() != iPlayHandle)
        return;
    // A cancelled dialog adds no tag, but the release below still has to happen.
    if (tag)
        pControl->AddTag(tag->strName.toStdString(), tag->strRemark.toStdString(), tTime, tag->iSecondsBefore,
                         tag->iSecondsAfter);
    if (bPaused)
        pControl->ReleaseAfterDialog();
}

// The menu

void CPlaybackWnd::InitRClickAction()
{
    const CWindowConfig* pConfig = GetWindowConfig();
    if (!m_pControl || !pConfig)
        return;
    // Set even when the menu is disabled, because the early return comes after it.
    m_pControl->SetToolBarKind(pConfig->GetPlaybackMode());
    // An action of this type is kept, so repeated calls don't build a second one.
    if (!pConfig->IsRClickMenuEnabled() || qobject_cast<CPlaybackRClickAction*>(GetRClickAction()))
        return;
    // The callback reads the window's state each time it is called, so the action doesn't hold an
    // old copy.
    auto* pAction = new CPlaybackRClickAction(this, [this] { return GetMenuInfo(); });
    pAction->SetInterfaceSetManager(m_pControl->GetInterfaceSetManager());
    SetRClickAction(pAction);
}

std::optional<PlaybackMenuInfo_t> CPlaybackWnd::GetMenuInfo() const
{
    if (!m_pControl)
        return std::nullopt;
    const PlaybackWndInfo_t& info = *m_pControl->GetWndInfo();

    PlaybackMenuInfo_t menu;
    FillMenuInfo(menu);
    menu.nFishInstallMode = m_pControl->GetWndIntA();
    menu.nFishShowMode = m_pControl->GetWndIntB();
    m_pControl->CheckFisheyeModeSupport(menu);
    // The play object is asked once more before the menu shows the two switches.
    m_pControl->ApplyStreamSwitchA();
    m_pControl->ApplyStreamSwitchB();
    // The stream of the last answer, or else the one asked for or played.
    const int iAnswered = m_pControl->GetRecordQueryState();
    // Both ends of the range count. An answer outside it names no stream, and the control's own
    // stream type is used instead. This needs the values between Main and Third to be streams as
    // well.
    menu.nStreamType =
        iAnswered >= int(VideoLogical::StreamType_e::Main) && iAnswered <= int(VideoLogical::StreamType_e::Third)
            ? iAnswered
            : int(m_pControl->GetStreamType());
    menu.bMenuBlocked = m_pControl->GetRightFlag();
    menu.bMenuAllowed = m_pControl->IsPlaying();
    menu.nPlayState = info.ePlayState;
    // The channel's capabilities in the bits that the live window reports.
    const auto has = [&info](std::uint64_t ullBit) { return (info.ullCapabilities & ullBit) != 0; };
    // has() is true as soon as one bit is shared: capabilities 6 and bit 2 give 6 & 2 = 2, which
    // isn't zero.
    menu.bFishEyeDevice = has(GroupLogical::ChannelCapability::Fisheye);
    menu.nAbility = (menu.bFishEyeDevice ? DeviceFlag_Fisheye : 0u)
                    | (has(GroupLogical::ChannelCapability::PrivacyMask) ? DeviceFlag_PrivacyMask : 0u);
    menu.bShortMenu = info.bLocalFile;
    // Switching streams needs a channel id and a source that isn't a file, and isn't offered for
    // national standard access.
    menu.bStreamMenu = !info.strChannelId.empty() && !info.IsFileSource()
                       && info.iAccessType != GroupLogical::AccessType::NationalStandard;
    menu.bWallCapable = m_pControl->IsWallCapable();
    menu.nWallState = info.bOnWall ? WallState_Decoding : WallState_Idle;
    return menu;
}

void CPlaybackWnd::OnMenuConCapturePic()
{
    if (m_pControl)
        m_pControl->ContinueSnapPic();
}

void CPlaybackWnd::OnMenuPlaybackMatrix()
{
    if (!m_pControl)
        return;
    // Encrypted records end here with a notice, before any request goes out.
    if (m_pControl->HasEncryptedRecords())
        return emit sgnShowNotify(
            tr("Failed to decode and send the video to the video wall. The video might be encrypted."));
    // Sends the wanted state, the opposite of the present one: true when nothing is being decoded
    // to the wall, false to stop it.
    EmitWndGeneralEvent(WndEvent_PlaybackOnVideoWall, !m_pControl->IsDecodingToWall());
}

void CPlaybackWnd::OnMenuIvsOverlay(int iOverlayKind, bool bOn)
{
    // The control tells a failure itself.
    if (!m_pControl || !CheckOperateRight(GroupLogical::ChannelRight_e::Overlay))
        return;
    // The data is enabled only after the overlay was switched on successfully. Switching it off
    // leaves the data setting as it is.
    if (m_pControl->SwitchIvsOverlayInfo(bOn, iOverlayKind) == WndResult_Ok && bOn)
        m_pControl->EnableIvsData();
}

void CPlaybackWnd::OnMenuPrivacyRecover()
{
    // Passes the present state and not its opposite: true while the mask is removed, false while
    // it is in place.
    if (m_pControl)
        m_pControl->SwitchFacePrivacy(m_pControl->IsPrivacyMaskRemoved());
}

} // namespace WindowModule
