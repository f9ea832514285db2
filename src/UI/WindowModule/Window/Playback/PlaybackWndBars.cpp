/*
 * Builds, fills, places and hides the two button bars that lie over a playback picture. Pointer
 * and resize events lead to UpdateToolBarStatus and UpdateBottomBarStatus, which decide from the
 * control's record, play and search state and from the track record whether a bar may stand and
 * what it shows. A bar is created on first need, so either pointer may be null, and code that
 * touches a bar tests it or runs after the create call. m_bHovered is the shared gate:
 * OnEnterDelayed sets it, leaveEvent clears it and MayShowBars reads it.
 */
#include "WindowModule/Window/PlaybackWnd.h"

#include "WindowModule/BottomBar/LinkChannelWgt.h"
#include "WindowModule/BottomBar/PlaybackWndBottomBar.h"
#include "WindowModule/Cell/SingleWnd.h"
#include "WindowModule/Control/PlaybackControl.h"
#include "WindowModule/Sleep/SleepDeviceControll.h"
#include "WindowModule/ToolBar/PlaybackWndToolBar.h"
#include "WindowModule/WindowConfig.h"
#include "WindowModule/WndUtils.h"
#include "facade/LocalSettings.h"

namespace WindowModule {

using PlaybackLogical::RecordSource_e;

namespace {

constexpr int BottomBarShare = 3; // the bar may take a third of the window's height

// Negative lengths count as zero. 3725 seconds give 3725 / 3600 = 1, 62 % 60 = 2 and 3725 % 60 =
// 5, so "01:02:05". Hours don't wrap at a day: 360000 seconds read "100:00:00".
QString LengthText(int64_t iSeconds)
{
    const int iLength = int(std::max<int64_t>(iSeconds, 0));
    return QString::asprintf("%02d:%02d:%02d", iLength / 3600, iLength / 60 % 60, iLength % 60);
}

// Once the stream has started, every play state but the ended one counts as video.
bool ShowsVideo(const PlaybackWndInfo_t& info)
{
    return info.bStreamStarted && info.ePlayState != PlayState_Ended;
}

} // namespace

// Both bars

CPlaybackWndBottomBar* CPlaybackWnd::BottomBar() const
{
    // The cast is unchecked. It holds as long as the stored bar is the CPlaybackWndBottomBar that
    // CreateBottomBar hands over; a null pointer stays null.
    return static_cast<CPlaybackWndBottomBar*>(m_pBottomBar.data());
}

std::vector<CWndBar*> CPlaybackWnd::Bars() const
{
    // Bars not built yet are dropped, so a caller gets none, one or two pointers, none of them
    // null, with the tool bar first.
    std::vector<CWndBar*> bars{m_pToolBar, BottomBar()};
    bars.erase(std::remove(bars.begin(), bars.end(), nullptr), bars.end());
    return bars;
}

// The member that holds the bar must be set before this call, because PlaceBars finds the bars
// through the members. The bar starts hidden, which ShowToolBar needs for its first showing to
// take effect.
void CPlaybackWnd::AddBar(CWndBar* pBar)
{
    pBar->SetSmallMode(GetLocalVideoConfigFlag());
    pBar->SetWndIndex(GetWndIndex());
    pBar->hide();
    // Either bar is added at the top edge; PlaceBars then moves the bottom bar to its place.
    AddCover({0, 0, width(), pBar->GetThickness()}, pBar);
    PlaceBars();
}

// Both bars span the full width. The bottom bar ends at the lower edge: with a height of 480 and a
// thickness of 30 it starts at 450.
void CPlaybackWnd::PlaceBars()
{
    if (m_pToolBar)
        m_pToolBar->SetCoverGeometry({0, 0, width(), m_pToolBar->GetThickness()});
    if (CWndBar* pBar = BottomBar())
        pBar->SetCoverGeometry({0, height() - pBar->GetThickness(), width(), pBar->GetThickness()});
}

// A cover on which a rectangle is being marked takes the whole picture; a bar over it would hide its hint.
bool CPlaybackWnd::MayShowBars() const
{
    // True also proves that m_pControl is set. Both status updates rely on this and use the
    // control afterwards without another test.
    return m_bHovered && m_pControl && m_pControl->GetSmartSearchState() != SmartSearch_Selecting
           && !IsFyndraSearchEnabled() && !IsMattingActive();
}

// Showing is only a request, as each status update may still hide its bar. Hiding is final, and
// takes the search list along, which a later showing doesn't bring back.
void CPlaybackWnd::UpdateBarsVisible(bool bVisible)
{
    if (bVisible) {
        UpdateToolBarStatus();
        UpdateBottomBarStatus();
        return;
    }
    ShowToolBar(false);
    ShowBottomBar(false);
    if (m_pSearchList)
        m_pSearchList->hide();
}

void CPlaybackWnd::CloseEmbeddedPages()
{
    if (m_pSearchList && m_pSearchList->isVisible())
        m_pSearchList->hide();
    // A hidden list ends its own run, so the caller that opened it goes on.
    if (m_pLinkChannelList && m_pLinkChannelList->isVisible())
        m_pLinkChannelList->hide();
}

// The tool bar

void CPlaybackWnd::CreateToolBar()
{
    // A standing bar is kept, so every update may call this. Without a control the pointer stays
    // null.
    if (m_pToolBar || !m_pControl)
        return;
    m_pToolBar = new CPlaybackWndToolBar;
    AddBar(m_pToolBar);
    // The set of buttons is chosen once, when the bar is built. A tool bar kind that is set on the
    // control later doesn't reach a standing bar through here.
    m_pToolBar->InitButtons(m_pToolBar->GetBtnList(m_pControl->GetToolBarKind()));
    m_pToolBar->InitStyle();
    connect(m_pToolBar, &CWndBar::SignalBtnClicked, this, &CPlaybackWnd::OnWndToolBarBtnClicked);
}

void CPlaybackWnd::DestroyToolBar()
{
    // Hiding comes first, so that HideDeviceCommunication still gets a living bar.
    ShowToolBar(false);
    DestroyCover(m_pToolBar);
}

void CPlaybackWnd::ShowToolBar(bool bShow)
{
    // Leaves when the bar is already in the wanted state, so raising and device communication
    // happen once per change. A hidden bar with bShow true compares true with true and goes on.
    // isHidden() tells the bar's own flag, whatever the state of its parents.
    if (!m_pToolBar || m_pToolBar->isHidden() != bShow)
        return;
    m_pToolBar->setVisible(bShow);
    if (bShow) {
        m_pToolBar->raise();
        ShowDeviceCommunication(m_pToolBar);
    } else {
        HideDeviceCommunication(m_pToolBar);
    }
}

void CPlaybackWnd::UpdateToolBarStatus()
{
    const WndStateRecord track = GetWndStateRecord();
    if (!MayShowBars() || (track.iTrackMode == TrackMode_Follow && track.bCoverSuppressed))
        return ShowToolBar(false);

    // A window with nothing to play must still be closable when it shows why.
    const bool bAsleep = GetSleepDeviceControl()->IsSleepMaskActive();
    const bool bHasRecords = m_pControl->HasRecord() && m_pControl->IsInUse() && !bAsleep;
    const bool bExplains = !GetWndTip().isEmpty() || m_bNoRecordPicture || bAsleep;
    const bool bVideo = bHasRecords && ShowsVideo(*m_pControl->GetWndInfo());
    const bool bShowsHits = m_pControl->GetSmartSearchState() == SmartSearch_Found;
    // With records, the bar is withheld only when a search has found hits and no video runs.
    // Without records, it is withheld unless there is a tip, a no-record picture or a sleep mask
    // to go with. Leaving here also avoids building a bar that nobody would see.
    if (bHasRecords ? bShowsHits && !bVideo : !bExplains)
        return ShowToolBar(false);

    CreateToolBar();
    if (bHasRecords) {
        SetToolBarTitle(GetWindowConfig() ? GetWindowConfig()->GetToolBarKind() : 0);
        // The same bar may have been through UpdateExplainingButtons, which disables everything.
        // Enabling all must come before the two calls below, since they disable single buttons
        // again.
        m_pToolBar->SetAllBtnEnabled(true);
        m_pToolBar->SetBtnVisible(PlaybackBtn_Close, !bShowsHits);
        UpdateVideoButtons(bVideo);
        UpdateTrackButtons();
    } else {
        UpdateExplainingButtons();
    }
    m_pToolBar->UpdateBtnPos();
    ShowToolBar(true);
}

void CPlaybackWnd::SetToolBarTitle(int nKind)
{
    if (!m_pToolBar || !m_pControl)
        return;
    // Either sign is enough for a file title: the kind passed in or the control's own flag.
    const QString strTitle = ToolBarTitle(nKind == ToolBarKind_LocalFile || m_pControl->GetWndInfo()->bLocalFile);
    m_pToolBar->SetText(strTitle, strTitle);
}

QString CPlaybackWnd::ToolBarTitle(bool bLocalFile) const
{
    const PlaybackWndInfo_t& info = *m_pControl->GetWndInfo();
    if (bLocalFile) {
        const QString strPath = QString::fromStdString(info.strFilePath);
        if (strPath.isEmpty())
            return {};
        // The backslash separates only when the path holds no slash. A path without either is
        // taken whole as the name.
        const QChar separator = strPath.contains('/') ? '/' : '\\';
        // "D:/rec/a.mp4" with a range from 100 to 165 becomes "a.mp4(00:01:05)". The two-argument
        // arg() fills both places in one pass, so a "%2" inside a file name is left alone.
        return QString("%1(%2)").arg(strPath.section(separator, -1), LengthText(info.tRangeEnd - info.tRangeBegin));
    }
    const QString strName = QString::fromStdString(info.strChannelName);
    const QString strStream = m_pControl->GetStreamInfoText();
    return strStream.isEmpty() ? strName : QString("%1 (%2)").arg(strName, strStream);
}

void CPlaybackWnd::UpdateVideoButtons(bool bVideo)
{
    const PlaybackWndInfo_t& info = *m_pControl->GetWndInfo();

    m_pToolBar->SetBtnVisible(PlaybackBtn_Snapshot, bVideo);
    // Recording a clip is offered only while video runs forward from a source that isn't a local
    // file.
    m_pToolBar->SetBtnVisible(PlaybackBtn_LocalRecord, bVideo && !info.bLocalFile && !info.bBackward);
    m_pToolBar->SetBtnChecked(PlaybackBtn_LocalRecord, IsLocalRecording());
    m_pToolBar->SetBtnVisible(PlaybackBtn_Audio, bVideo && m_pControl->GetKind33Flag());
    // A radar camera keeps the button in its place, but offers no sound.
    m_pToolBar->SetBtnEnabled(PlaybackBtn_Audio, !m_pControl->IsDeviceKind4303());
    m_pToolBar->SetBtnChecked(PlaybackBtn_Audio, IsAudioOn());
    m_pToolBar->SetBtnVisible(PlaybackBtn_InstantPlayback, IsWndPlaying());
    m_pToolBar->SetInstantPlaybackChecked(PlaybackBtn_InstantPlayback, true);
}

// Nothing to play: only closing, going back to live and the track stay at hand.
void CPlaybackWnd::UpdateExplainingButtons()
{
    m_pToolBar->SetText({}, {});
    // Everything is switched off first, then single buttons are given back. Visible and enabled
    // are separate flags, so a button needs both to be of use.
    m_pToolBar->SetAllBtnVisible(false);
    m_pToolBar->SetAllBtnEnabled(false);
    if (IsWndPlaying()) {
        m_pToolBar->SetBtnVisible(PlaybackBtn_InstantPlayback, true);
        m_pToolBar->SetBtnEnabled(PlaybackBtn_InstantPlayback, true);
        m_pToolBar->SetInstantPlaybackChecked(PlaybackBtn_InstantPlayback, true);
    }
    // Only the enabled flag is set here; whether the button is seen is left to UpdateTrackButtons.
    m_pToolBar->SetBtnEnabled(PlaybackBtn_VisualTrack, true);
    UpdateTrackButtons();
    m_pToolBar->SetBtnVisible(PlaybackBtn_Close, true);
    m_pToolBar->SetBtnEnabled(PlaybackBtn_Close, true);
}

// Doesn't ask MayShowBars, so the bar appears even when the pointer is elsewhere. The next
// UpdateToolBarStatus may hide it again.
void CPlaybackWnd::ShowExplainingToolBar()
{
    CreateToolBar();
    if (!m_pToolBar)
        return;
    UpdateExplainingButtons();
    m_pToolBar->UpdateBtnPos();
    ShowToolBar(true);
}

// Uses m_pToolBar untested, so callers must have built the bar.
void CPlaybackWnd::UpdateTrackButtons()
{
    const WndStateRecord track = GetWndStateRecord();
    const bool bNavigation = track.bTracking && track.bNavigationShown && !track.bCoverSuppressed;

    // During a track the record decides about this button; otherwise it depends on whether a track
    // is available at all.
    m_pToolBar->SetBtnVisible(PlaybackBtn_VisualTrack,
                              track.bTracking ? track.bNavigationShown : m_bVisualTrackAvailable);
    m_pToolBar->SetBtnChecked(PlaybackBtn_VisualTrack, track.bTracking);
    m_pToolBar->SetBtnVisible(PlaybackBtn_TrackNext, bNavigation);
    // At the end of the history a step button turns grey but keeps its place, as its visibility
    // doesn't depend on the history.
    m_pToolBar->SetBtnEnabled(PlaybackBtn_TrackNext, !IsForwardHistoryEmpty());
    m_pToolBar->SetBtnVisible(PlaybackBtn_TrackPrevious, bNavigation);
    m_pToolBar->SetBtnEnabled(PlaybackBtn_TrackPrevious, !IsBackHistoryEmpty());
}

// The bottom bar

void CPlaybackWnd::CreateBottomBar()
{
    if (m_pBottomBar || !m_pControl)
        return;
    auto* pBar = new CPlaybackWndBottomBar;
    pBar->SetLayoutFlag(true);
    // Must precede AddBar, whose PlaceBars call reaches this bar only through BottomBar().
    SetBottomBar(pBar);
    AddBar(pBar);
    pBar->InitButtons(pBar->GetBtnList(GetWindowConfig()));
    pBar->SetLocateBtnEnabled(m_pControl->IsCurrentSession());
    if (m_pControl->GetVideoMode() == VideoMode_HostTags)
        pBar->SetBtnToolTip(PlaybackBottomBtn_DetailedTag, tr("Tag"));
    // The window keeps the channels and the selection itself, so a bar built anew starts with the
    // same ones.
    FillLinkChannels(pBar, m_vecLinkChannels, m_iLinkChannel);

    connect(pBar, &CWndBar::SignalBtnClicked, this, &CPlaybackWnd::OnWndBottomBarBtnClicked);
    connect(pBar, &CPlaybackWndBottomBar::sgnSmartSearchWidgetShowOrHide, this,
            &CPlaybackWnd::OnSmartSearchWidgetShowOrHide);
    // Queued, because both may end in this bar being built anew.
    connect(pBar, &CWndBottomBar::sgnChnlSelectChange, this, &CPlaybackWnd::OnLinkChannelSelect, Qt::QueuedConnection);
    connect(pBar, &CPlaybackWndBottomBar::sgnSearchBtnClicked, this, &CPlaybackWnd::OnSearchBtnClicked,
            Qt::QueuedConnection);
}

void CPlaybackWnd::DestroyBottomBar()
{
    DestroyCover(m_pBottomBar);
}

void CPlaybackWnd::ShowBottomBar(bool bShow)
{
    if (CWndBar* pBar = BottomBar()) {
        // The limit uses whole numbers: a bar 100 high shows at a height of 300, but not at 299,
        // where 299 / 3 is 99.
        pBar->setVisible(bShow && pBar->GetThickness() <= height() / BottomBarShare);
        pBar->raise();
    }
}

void CPlaybackWnd::UpdateBottomBarStatus()
{
    if (!MayShowBars() || !m_pControl->IsInUse())
        return ShowBottomBar(false);
    const PlaybackWndInfo_t& info = *m_pControl->GetWndInfo();
    const bool bTagsOnFiles = GetWindowConfig() && GetWindowConfig()->IsDetailedTagEnabled();
    // A file source gets the bar only when the configuration enables detailed tags.
    if (info.bProportionReset || info.bInstantPlayback || (info.IsFileSource() && !bTagsOnFiles))
        return ShowBottomBar(false);

    CreateBottomBar();
    // Can't be null here: MayShowBars has proved the control, so CreateBottomBar has built a bar
    // unless one stood already.
    CPlaybackWndBottomBar& bar = *BottomBar();
    const WndStateRecord track = GetWndStateRecord();
    const bool bVideo = m_pControl->HasRecord() && ShowsVideo(info);
    const bool bSearch = bVideo && !track.bTracking;
    const SmartSearchState_e eSearch = m_pControl->GetSmartSearchState();

    bar.SetBtnVisible(PlaybackBottomBtn_MapLocation,
                      m_bOnMap && !(track.bTracking && track.iTrackMode == TrackMode_Follow));
    bar.SetBtnVisible(PlaybackBottomBtn_DetailedTag, bVideo && !info.bLocalFile);
    bar.SetBtnVisible(PlaybackBottomBtn_Thumbnail, bSearch);
    // The comparisons here and below rest on the order of values in SmartSearchState_e, so a new
    // state must be placed with both limits in mind.
    bar.SetBtnVisible(PlaybackBottomBtn_Search, bSearch && eSearch < SmartSearch_Selecting);
    bar.SetBtnVisible(PlaybackBottomBtn_SmartSearch,
                      bSearch && eSearch < SmartSearch_Running && info.eSource == RecordSource_e::Device);
    bar.SetBtnEnabled(PlaybackBottomBtn_SmartSearch, eSearch != SmartSearch_Unavailable);
    // Without video only link channels justify the bar, so a lone map button doesn't bring it up.
    ShowBottomBar(bVideo ? bar.HasShownBtn() || bar.GetLinkChannelCount() > 0 : bar.GetLinkChannelCount() > 0);
}

void CPlaybackWnd::OnSmartSearchWidgetShowOrHide(bool bShow, const QPoint& position)
{
    // The panel opens at the button, wherever the bar has moved it meanwhile.
    const QRect button = bShow ? GetSmartSearchButtonRect() : QRect();
    // On closing, or when no button rectangle is known, the position sent with the signal is
    // passed on.
    EmitWndGeneralEvent(WndEvent_SmartSearchPanel, bShow, button.isNull() ? position : button.topLeft());
}

QRect CPlaybackWnd::GetSmartSearchButtonRect() const
{
    return m_pControl && BottomBar() ? BottomBar()->GetBtnGlobalRect(PlaybackBottomBtn_SmartSearch) : QRect();
}

void CPlaybackWnd::UpdateSmartSearchButton(bool bOn)
{
    if (!m_pControl)
        return;
    // The state must change before the bars are updated, because MayShowBars refuses while a
    // selection is running.
    m_pControl->SetSmartSearchState(bOn ? SmartSearch_Selecting : SmartSearch_Ready);
    UpdateBarsVisible(!bOn);
    if (BottomBar())
        BottomBar()->SetBtnToolTip(PlaybackBottomBtn_SmartSearch, tr("Enable Smart Search"));
}

// The pointer

void CPlaybackWnd::enterEvent(QEvent* pEvent)
{
    // The bars don't appear yet; that is left to OnEnterDelayed. leaveEvent stops the timer, so a
    // pointer that merely crosses the picture doesn't call them up.
    CBaseVideoWnd::enterEvent(pEvent);
    StartEnterTimer();
}

void CPlaybackWnd::OnEnterDelayed()
{
    // Set first, or MayShowBars would still refuse both bars.
    m_bHovered = true;
    UpdateBarsVisible(true);
    EmitWndGeneralEvent(WndEvent_MouseEnter);
}

void CPlaybackWnd::leaveEvent(QEvent* pEvent)
{
    // When the bar claims the leave, nothing else happens: the timer, the hover flag and the
    // listeners stay untouched.
    if (BottomBar() && BottomBar()->ClaimsLeave())
        return;
    CBaseVideoWnd::leaveEvent(pEvent);
    StopEnterTimer();

    // The hover ends when the pointer is off the rectangle or, with embedded covers, on another
    // window above it. In other cases m_bHovered stays true, though the leave event is still sent.
    if (IsPointerOutside() || (CSingleWnd::CanEmbedCovers() && IsPointerOnAnotherWindow(*this))) {
        m_bHovered = false;
        UpdateBarsVisible(false);
    } else if (CSingleWnd::CanEmbedCovers()) {
        // The pointer went onto a bar that is a window of its own, which takes it from the picture.
        if (m_pToolBar && m_pToolBar->internalWinId())
            ShowToolBar(false);
        // internalWinId() is zero for a bar without a native window and, unlike winId(), doesn't
        // create one by asking.
        if (BottomBar() && BottomBar()->internalWinId())
            ShowBottomBar(false);
    }
    EmitWndGeneralEvent(WndEvent_MouseLeave);
}

bool CPlaybackWnd::IsPointerOutside() const
{
    const QPoint pointer = mapFromGlobal(QCursor::pos());
    // Row and column 0 count as outside. In a window of 640 by 360, x from 1 to 639 and y from 1
    // to 360 are inside.
    return pointer.y() < 1 || pointer.y() > height() || pointer.x() < 1 || pointer.x() > width() - 1;
}

void CPlaybackWnd::resizeEvent(QResizeEvent* pEvent)
{
    CBaseVideoWnd::resizeEvent(pEvent);
    PlaceBars();
    // The new height may change whether the bar keeps within its share, so the decision is made
    // again.
    UpdateBottomBarStatus();
    ApplyFisheyePictureSize();
    if (GetWndStateRecord().bTracking && GetWndStateRecord().iTrackMode == TrackMode_Follow)
        EmitWndGeneralEvent(WndEvent_Resized);
}

void CPlaybackWnd::moveEvent(QMoveEvent* pEvent)
{
    CBaseVideoWnd::moveEvent(pEvent);
    PlaceBars();
}

} // namespace WindowModule
