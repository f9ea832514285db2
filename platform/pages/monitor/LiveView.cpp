#include "pages/monitor/LiveView.h"

#include "MonitorUI/UI/VideoPlayer/FyndraBar/FyndraBar.h"
#include "MonitorUI/UI/VisualTrack/VisualTrackCover.h"
#include "MonitorUI/UI/WebBrowser/BrowserWindowFactory.h"
#include "MonitorUI/UI/WebBrowser/BrowserWnd.h"
#include "MonitorUI/UI/WebBrowser/WebBrowserWnd.h"
#include "WindowModule/Container/WindowContain.h"
#include "WindowModule/Control/PreviewControl.h"
#include "WindowModule/Control/PreviewTourControl.h"
#include "WindowModule/SnapSearchInfo.h"
#include "WindowModule/Window/PlaybackWnd.h"
#include "WindowModule/Window/PreviewWnd.h"
#include "WindowModule/WindowManager/WindowManager.h"
#include "facade/InterfaceSetManager.h"
#include "facade/TimeConvert.h"

#include <QAbstractButton>
#include <QTimer>

namespace Pages {

using namespace MonitorUI;
using namespace WindowModule;
using GroupLogical::ChannelKind_e;

namespace {

constexpr int64_t InstantPlaybackSeconds = 30;
constexpr int FisheyeUnits = 8192;

CWindowConfig LiveConfig()
{
    CWindowConfig config;
    config.SetPanelMode(PanelMode_Live);
    config.SetPanelBarFlags(PanelBar_NoRecordProgress);
    config.SetCtrlBarItemHidden(true);
    config.SetFeatureFlags(Feature_Anpr | Feature_Entrance | Feature_Detection | Feature_Door | Feature_Face
                           | Feature_Sites | Feature_Uvss);
    config.SetWndOptions(WndOption_AnprPictures | WndOption_EventPictures | WndOption_AlarmLinkData);
    config.SetMenuFlags(MenuFlag_Favorites | MenuFlag_AreaItems);
    config.SetTargetTypeBtnEnabled(true);
    config.SetMapLocateEnabled(true);
    config.SetPanoramaMenuEnabled(false);
    // Each started camera asks for its tracking points, which offer Visual Tracking on its tool bar.
    config.SetStartConfigEnabled(true);
    return config;
}

} // namespace

CLiveView::CLiveView(Vicore::CInterfaceSetManager* pFacade, int iNumber, QWidget* pParent)
    : CPlayerView(pFacade, LiveConfig(), pParent), m_iNumber(iNumber)
{
    setObjectName("liveView");
    Manager().SetAreaNumber(iNumber);
    Manager().SetFocusedMainStream(true);
    Manager().SetPtzMarksEnabled(true);
    // Before any door is opened, which would narrow it to doors.
    Player().InitEventControl();

    connect(AddStripButton("btnSaveView", tr("Save View"), "20_monitor_saveview.svg"), &QAbstractButton::clicked, this,
            &CLiveView::AskViewName);
    connect(AddStripButton("btnWebPage", tr("Web Page"), "20_monitor_webpage.svg"), &QAbstractButton::clicked, this,
            &CLiveView::OpenWebPage);
    CreateTourBar();

    connect(&Player(), &CPlayerWnd::SignalWndSplitChanged, this, [this] { Manager().SetFishDomePair(false); });
    ShowFyndraBar();
    connect(&Manager(), &CWindowManager::sgnManagerEvent, this,
            [this](Wnd_ManagerEvent_e eEvent, const QVariant& ids, const QVariant& siteNames) {
                if (eEvent == ManagerEvent_AddToFavorites)
                    emit SignalAddToFavorites(ids.toStringList(), siteNames.toStringList());
            });
    connect(&Manager(), &CWindowManager::SignalControlGeneralEvent, this, &CLiveView::OnDoorControlEvent);
    // An alarm window whose video is closed is the first to take the next alarm's.
    connect(&Manager(), &CWindowManager::SignalWndGeneralEvent, this, [this](int iWndIndex, Wnd_GeneralEvent_e eEvent) {
        if (eEvent == WndEvent_CloseWnd || eEvent == WndEvent_CloseVideo)
            Vicore::CAlarmFrame::Instance().SetCloseLinkVideo(m_iNumber - 1, iWndIndex);
        else if (eEvent == WndEvent_CloseAll)
            Tour().StopTour();
    });
}

CLiveView::~CLiveView()
{
    Tour().StopTour();
    Vicore::CAlarmFrame::Instance().DelAlarmFrames(m_iNumber - 1);
}

void CLiveView::CloseAll()
{
    Tour().StopTour();
    CPlayerView::CloseAll();
}

// Opening

void CLiveView::OpenChannel(int iWndIndex, const SiteChannelInfo_t& channel)
{
    Open(iWndIndex, channel, CWindowManager::AutoStream);
}

/// Chooses the kind of window that fits the channel.
void CLiveView::Open(int iWndIndex, const SiteChannelInfo_t& channel, int iStreamType)
{
    switch (KindOf(channel)) {
    case ChannelKind_e::Pos:
        if (Manager().OpenPosVideoInWnd(iWndIndex, channel) == WndResult_PosWithoutChannels)
            Notify(CPlayerWnd::tr("Please bind at least one video channel."));
        return;
    case ChannelKind_e::Scanner: {
        SiteChannelInfo_t scanner = channel;
        Manager().OpenUVSSWndAt(iWndIndex, scanner);
        return;
    }
    case ChannelKind_e::Door:
        if (Manager().OpenDoorWndAt(iWndIndex, channel, 0, false) == WndResult_Ok)
            Grid().SetCurWndIndex(iWndIndex);
        return;
    case ChannelKind_e::Speaker:
        if (Manager().OpenSpeakerWndAt(iWndIndex, channel, false) == WndResult_Ok)
            Grid().SetCurWndIndex(iWndIndex);
        return;
    case ChannelKind_e::Lift:
        // The panel sets its whole area up for a door, which is not meant for the cameras that follow.
        Player().OpenVideo(iWndIndex, channel, iStreamType);
        return Player().SetWindowConfig(LiveConfig());
    default:
        Player().OpenVideo(iWndIndex, channel, iStreamType);
    }
}

bool CLiveView::HasLinkedVideo(const Vicore::TreeChannel_t& channel) const
{
    const ChannelKind_e eKind = KindOf({QString::fromStdString(channel.strChannelId), channel.iSessionId});
    return eKind == ChannelKind_e::Door || eKind == ChannelKind_e::Lift;
}

/// The camera plays with the pictures of the door's events; a door without a camera says so in the window.
void CLiveView::OpenLinkedVideo(const Vicore::TreeChannel_t& channel)
{
    const int iWndIndex = FindWndToOpen();
    Grid().SetFocusWnd(iWndIndex);
    Player().OpenVideo(iWndIndex, {QString::fromStdString(channel.strChannelId), channel.iSessionId},
                       CWindowManager::AutoStream);
    // The panel sets its whole area up for a door, which is not meant for the cameras that follow.
    Player().SetWindowConfig(LiveConfig());
    Player().setFocus();
}

void CLiveView::OpenWebPage()
{
    const int iWndIndex = Manager().GetFreeWndIndex();
    if (CBaseWnd* pWnd = CBrowserWindowFactory::Instance().CreateWindow(iWndIndex, &Manager(), &Grid())) {
        Grid().SetCurWndIndex(iWndIndex);
        static_cast<CWebBrowserWnd*>(pWnd)->GetBrowser()->OnJumpSlot({});
    }
}

void CLiveView::OpenWebPages(int iWndIndex, const QString& strUrls)
{
    auto* pWnd =
        static_cast<CWebBrowserWnd*>(CBrowserWindowFactory::Instance().CreateWindow(iWndIndex, &Manager(), &Grid()));
    if (!pWnd)
        return;
    const QStringList urls = strUrls.split(',', Qt::SkipEmptyParts);
    for (const QString& strUrl : urls)
        pWnd->GetBrowser()->OnJumpSlot(strUrl);
    // A view keeps a page that had no address as an empty one.
    if (urls.isEmpty())
        pWnd->GetBrowser()->OnJumpSlot({});
}

void CLiveView::ShowAlarmVideo(const Vicore::CAlarmFrame::LinkVideoInfo_t& order)
{
    if (order.mapVideos.isEmpty())
        return;
    if (Tour().IsTourActive())
        Tour().PauseTour();
    Grid().RestoreShowAll();
    GrowSplitTo(order.mapVideos.lastKey() + 1);
    for (auto video = order.mapVideos.begin(); video != order.mapVideos.end(); ++video)
        Open(video.key(), {QString::fromStdString(video->strCameraId), order.iSessionId, true}, video->iStreamType);
}

void CLiveView::OpenFishDomePair(const FishDomeLogical::FishDomeLink_t& link, int iSessionId)
{
    CloseAll();
    Grid().SetFocusWnd(0);
    if (Manager().OpenFishDomePair(link.llLinkId, iSessionId) != WndResult_Ok)
        Notify(tr("Failed to open the fisheye and dome linkage."));
}

void CLiveView::OpenLenses(const Vicore::TreeChannel_t& channel, int iLensCount)
{
    CloseAll();
    Player().SetSplitCount(4, true);
    const LensLayout_e eLayout = iLensCount > 3    ? LensLayout_ThreeOverviews
                                 : iLensCount == 3 ? LensLayout_DomeLast
                                                   : LensLayout_OneOverview;
    Manager().OpenMultiChannelDevice({QString::fromStdString(channel.strChannelId), channel.iSessionId}, eLayout,
                                     false);
}

// Events

void CLiveView::OnWndEvent(int iWndIndex, Wnd_GeneralEvent_e eEvent, const QVariant& param1, const QVariant& param2)
{
    switch (eEvent) {
    case WndEvent_VisualTrack:
        return ToggleTrackingPoints(iWndIndex);
    case WndEvent_SetAlarmWnd:
        return Manager().SetAlarmWnd(iWndIndex, param1.toBool());
    case WndEvent_FisheyeSmartTrack:
        return AimDome(iWndIndex, param1.toRect(), param2.toPoint());
    case WndEvent_MouseSimulator:
        return SetMouseSimulator(iWndIndex, param1.toList().value(0).toBool());
    case WndEvent_ChannelCommand:
        if (CPreviewWnd* pWnd = Manager().GetPreviewWnd(iWndIndex))
            pWnd->StopPtzAction();
        return;
    // Both replace the window whose button is being clicked.
    case WndEvent_InstantPlayback:
        return QTimer::singleShot(0, this, [this, iWndIndex] { StartInstantPlayback(iWndIndex); });
    case WndEvent_BackToLive:
        return QTimer::singleShot(0, this, [this, iWndIndex] { EndInstantPlayback(iWndIndex); });
    default:
        CPlayerView::OnWndEvent(iWndIndex, eEvent, param1, param2);
    }
}

// Quick target search on the live picture: the bar speaks for live windows here, and offers itself while one shows
// its picture.
void CLiveView::ShowFyndraBar()
{
    MonitorUI::CFyndraBar* pBar = Player().GetCtrlBar()->GetFyndraBar();
    pBar->SetPlayMode(WindowModule::SnapSource_Live);
    Player().GetCtrlBar()->SetFyndraBarVisible(true);
    const auto update = [this, pBar](int iFocused) {
        if (pBar->GetFyndraState() == MonitorUI::CFyndraBar::State_Idle
            || pBar->GetFyndraState() == MonitorUI::CFyndraBar::State_Drawing)
            pBar->SwitchFyndraState(false);
        pBar->UpdateBtnState(ShowsPicture(iFocused) ? 1 : 0);
    };
    connect(&Player(), &CPlayerWnd::SignalPlayerWndEvent, pBar,
            [this, update](PlayerWnd_Event_e eEvent, int iWndIndex) {
                // The panel tells of a new focus before the grid has moved it there.
                if (eEvent == PlayerEvent_FocusChanged)
                    update(iWndIndex);
                else if (eEvent == PlayerEvent_LiveStarted || eEvent == PlayerEvent_LiveStopped)
                    update(Grid().GetCurWndIndex());
            });

    // A window that a search or a drawing leaves opens its stream again, and has no picture to search until the
    // stream shows one: a capture asked for meanwhile would fail.
    connect(&Manager(), &CWindowManager::SignalWndGeneralEvent, pBar,
            [this](int iWndIndex, Wnd_GeneralEvent_e eEvent, const QVariant& param1, const QVariant& param2) {
                const CPreviewControl* pLive = Player().GetPreviewControl(iWndIndex);
                switch (eEvent) {
                case WndEvent_FirstFrame:
                    if (pLive && param1.toInt() == WndResult_Ok)
                        m_picturedStreams[pLive] = param2.toInt();
                    break;
                case WndEvent_StreamClosed:
                    m_picturedStreams.remove(pLive);
                    break;
                case WndEvent_Selected:
                    // Also once the panel is done with it: it enables the bar again when a drawing ends.
                    QMetaObject::invokeMethod(this, [this] { FollowFocusedPicture(); }, Qt::QueuedConnection);
                    break;
                case WndEvent_StreamResult:
                    break;
                default:
                    return;
                }
                FollowFocusedPicture();
            });
    update(Grid().GetCurWndIndex());
}

bool CLiveView::ShowsPicture(int iWndIndex) const
{
    const CPreviewControl* pLive = Player().GetPreviewControl(iWndIndex);
    // Each opening of a stream has a play object of its own.
    return pLive && pLive->IsPlaying() && pLive->GetPlayHandle() != 0
           && m_picturedStreams.value(pLive, 0) == pLive->GetPlayHandle();
}

void CLiveView::FollowFocusedPicture()
{
    MonitorUI::CFyndraBar* pBar = Player().GetCtrlBar()->GetFyndraBar();
    if (pBar->GetFyndraState() == MonitorUI::CFyndraBar::State_Idle)
        pBar->UpdateBtnState(ShowsPicture(Grid().GetCurWndIndex()) ? 1 : 0);
}

// The camera's tracking points over its picture; a click on one reaches the host as WndEvent_VisualTrackPoint.
void CLiveView::ToggleTrackingPoints(int iWndIndex)
{
    CPreviewWnd* pWnd = Manager().GetPreviewWnd(iWndIndex);
    const CPreviewControl* pLive = Player().GetPreviewControl(iWndIndex);
    if (!pWnd || !pLive)
        return;
    if (pWnd->GetVisualTrackCover())
        return pWnd->DestroyVisualTrackCover();

    MonitorUI::CVisualTrackCover* pCover = pWnd->ShowVisualTrackCover();
    pCover->Init(Facade(), pLive->GetSessionId());
    pCover->RequestTrackingPoints(QString::fromStdString(pLive->GetChannelId()), pLive->GetSessionId());
    pWnd->SetVisualTrackVisible(true);
}

void CLiveView::StartInstantPlayback(int iWndIndex)
{
    const CPreviewControl* pLive = Player().GetPreviewControl(iWndIndex);
    if (!pLive)
        return;
    CPlayerWnd::RecordQueryParam_t param;
    param.strChannelId = pLive->GetChannelId();
    param.iSessionId = pLive->GetSessionId();
    param.tRangeEnd = Vicore::CTimeConvert::GetInstance().UtcTimeToTimeline(QDateTime::currentSecsSinceEpoch(),
                                                                            param.strChannelId, param.iSessionId);
    param.tRangeBegin = param.tRangeEnd - InstantPlaybackSeconds;
    Player().QueryRecord(iWndIndex, param, param.tRangeBegin);

    if (PlaybackWndInfo_t* pInfo = Manager().GetPlaybackWndInfo(iWndIndex)) {
        pInfo->eAfterQueryPlayState = PlayState_Playing;
        Manager().GetPlaybackWnd(iWndIndex)->SetInstantPlayback();
    }
}

void CLiveView::EndInstantPlayback(int iWndIndex)
{
    if (const PlaybackWndInfo_t* pInfo = Manager().GetPlaybackWndInfo(iWndIndex))
        OpenChannel(iWndIndex, {QString::fromStdString(pInfo->strChannelId), pInfo->iSessionId});
}

void CLiveView::SetMouseSimulator(int iWndIndex, bool bOn)
{
    CPreviewWnd* pWnd = Manager().GetPreviewWnd(iWndIndex);
    if (!pWnd)
        return;
    if (bOn) {
        // Ends 3D positioning and the digital zoom, in every window of the camera.
        pWnd->OnPtz3DSiteStatus(PtzMouseUse_Steer);
    } else {
        pWnd->SetWndPtzMouseSim(false);
        pWnd->UpdateToolBarStatus();
    }
}

void CLiveView::AimDome(int iWndIndex, const QRect& picture, const QPoint& point)
{
    const PreviewWndInfo_t* pInfo = Manager().GetPreviewWndInfo(iWndIndex);
    if (!pInfo || !pInfo->bFishDomeLinked || picture.isEmpty())
        return;
    if (const auto pLinks = Facade()->GetFishDomeComponent()->GetFishDome(pInfo->request.iSessionID)) {
        pLinks->AimDome(pInfo->iFishDomeLinkId, point.x() * FisheyeUnits / picture.width(),
                        point.y() * FisheyeUnits / picture.height());
    }
}

} // namespace Pages
