/*
 * Runs live video in a window area against the test site and checks moving windows, choosing
 * streams, stopping streams out of sight, recording, talks, tours and changes of devices. Open
 * starts a channel and waits until both the control and its window report playing; the test then
 * acts through the area or through site commands. Streams, talks and notices change
 * asynchronously, so effects are polled for, and where nothing should happen a short fixed wait
 * gives it time to show. The events the area recorded tell which notices went out.
 */
#include "AreaTest.h"

#include "WindowModule/Cell/SingleWnd.h"
#include "WindowModule/Control/PreviewControl.h"
#include "WindowModule/Control/PreviewTourControl.h"
#include "WindowModule/Window/PreviewWnd.h"
#include "WindowModule/WindowManager/AreaViewInfo.h"
#include "WindowModule/WindowManager/StreamStopCtrl.h"
#include "facade/LocalIniFile.h"
#include "facade/UIPluginMessage.h"

#include <functional>

using namespace WindowModule;

namespace {

class LiveArea : public CAreaTest
{
protected:
    CPreviewControl& Control(int iWndIndex) { return *Area().GetPreviewControl(iWndIndex); }

    // A window without a live control gives an empty string; the question comes first because
    // Control() dereferences the pointer unasked.
    std::string ChannelIn(int iWndIndex)
    {
        return Area().GetPreviewControl(iWndIndex) ? Control(iWndIndex).GetChannelId() : std::string();
    }

    bool Plays(int iWndIndex)
    {
        // The control is looked up anew in each round, as it may not exist yet or may be replaced
        // during the wait.
        return Eventually([&] {
            return Area().GetPreviewControl(iWndIndex) && Control(iWndIndex).IsPlaying()
                   && Area().GetPreviewWnd(iWndIndex)->GetPlayStatus() == PlayStatus_Playing;
        });
    }

    /// Whether the cell's picture goes on changing.
    bool Moves(int iWndIndex)
    {
        const auto* pCell = Area().GetPreviewWnd(iWndIndex)->GetCell();
        // A deep copy is taken because QImage shares its data: a frame written in place could
        // otherwise change together with the one kept for comparison.
        const QImage before = pCell->GetLastFrame().copy();
        return Eventually([&] { return !pCell->GetLastFrame().isNull() && pCell->GetLastFrame() != before; });
    }

    void Open(int iWndIndex, const char* szChannelId)
    {
        ASSERT_EQ(Area().OpenPreviewInWnd(iWndIndex, {szChannelId}), 0);
        ASSERT_TRUE(Plays(iWndIndex));
    }

    /// The picture of the window's stream is being decoded: its last start notice is in.
    bool Decodes(int iWndIndex)
    {
        return Eventually([&] {
            for (const QVariantList& event : pArea->wndEvents) {
                if (event[0].toInt() == iWndIndex && event[1].toInt() == WndEvent_DecodeStarted)
                    return true;
            }
            return false;
        });
    }

    bool OnStream(int iWndIndex, int iStreamType)
    {
        return Eventually([&] { return Control(iWndIndex).GetStreamType() == iStreamType; });
    }
};

} // namespace

TEST_F(LiveArea, VideoFollowsItsWindowThroughAnExchangeAndClosingAllIsReportedOnce)
{
    Open(0, Sample::MainGate);
    Open(1, Sample::Lobby);
    const CBaseWnd* pGate = Area().GetWnd(0);

    // The pointer kept above shows that the window object itself moves to cell 3, with its picture
    // still running, instead of being closed and reopened.
    ASSERT_EQ(Area().ExchangeWnd(0, 3), 0);
    EXPECT_EQ(Area().GetWnd(3), pGate);
    EXPECT_EQ(ChannelIn(3), Sample::MainGate);
    EXPECT_TRUE(Moves(3));
    EXPECT_FALSE(Area().IsWndBusy(0, false));

    AreaViewInfo_t view;
    ASSERT_EQ(Area().GetAreaViewInfo(view), 0);
    // The items are keyed by window index: 1 and 3 hold video, and the vacated window 0 has no
    // entry.
    ASSERT_EQ(view.items.size(), 2u);
    EXPECT_EQ(view.items[1].at(0).strId, Sample::Lobby);
    EXPECT_EQ(view.items[3].at(0).strId, Sample::MainGate);

    Area().SetHadVideo(true);
    Area().CloseAllWnd();
    EXPECT_FALSE(Area().IsAnyVideoShown());
    EXPECT_EQ(pArea->Heard(ManagerEvent_AllVideoClosed).size(), 1);
}

TEST_F(LiveArea, AWindowDroppedOnItsOwnCellBecomesTheSelectedOne)
{
    Open(2, Sample::Lobby);
    pArea->wndEvents.clear();
    ASSERT_EQ(Area().ExchangeWnd(2, 2), 0);
    EXPECT_EQ(Contain().GetCurWndIndex(), 2);
    EXPECT_EQ(ChannelIn(2), Sample::Lobby);
    EXPECT_TRUE(Eventually([&] {
        for (const QVariantList& event : pArea->wndEvents) {
            if (event[0].toInt() == 2 && event[1].toInt() == WndEvent_Selected)
                return true;
        }
        return false;
    }));
}

TEST_F(LiveArea, AChannelOpenedWithoutItsSiteLearnsTheCurrentOne)
{
    using Open = std::function<int(int, SiteChannelInfo_t&)>;
    const struct
    {
        const char* szEntry;
        Open open;
    } cases[] = {
        {"plain", [this](int i, SiteChannelInfo_t& channel) { return Area().OpenPreviewInWnd(i, channel); }},
        {"with the snapshot notice",
         [this](int i, SiteChannelInfo_t& channel) { return Area().OpenPreviewInWndEx(i, channel, true, 0); }},
    };
    const int iCurrent = Area().CurrentSession();
    for (const auto& test : cases) {
        SCOPED_TRACE(test.szEntry);
        // The channel is passed by reference and starts each case with session 0; an accepted open
        // writes the current session back into it.
        SiteChannelInfo_t channel{Sample::Lobby, 0};
        EXPECT_EQ(test.open(-1, channel), WndResult_InvalidWnd);
        EXPECT_EQ(channel.iSessionID, 0) << "a refused open changes nothing";
        ASSERT_EQ(test.open(1, channel), 0);
        EXPECT_EQ(channel.iSessionID, iCurrent);
        EXPECT_EQ(Control(1).GetSessionId(), iCurrent);
    }
}

TEST_F(LiveArea, AStreamChosenBeforeTheLastChoiceIsAnsweredIsTaken)
{
    Open(0, Sample::MainGate);
    CPreviewWnd& wnd = *Area().GetPreviewWnd(0);
    ASSERT_EQ(wnd.ShowExchangeStream(CWindowManager::SubStream, false), 0);
    // No wait stands between the two choices, so this one is made while the first may still be
    // unanswered.
    EXPECT_EQ(wnd.ShowExchangeStream(3, false), 0);
    EXPECT_TRUE(OnStream(0, 3));
    // The pause lets a late answer to the first choice arrive, which must not pull the window away
    // from stream 3.
    QTest::qWait(300);
    EXPECT_EQ(Control(0).GetStreamType(), 3);
    EXPECT_FALSE(Control(0).IsStreamSwitching());
}

TEST_F(LiveArea, StreamsFollowTheSplitWhereTheCameraHasThem)
{
    Area().SetAutoStreamEnabled(true);
    // The threshold itself still counts as small: 9 windows get the main stream, 13 the sub
    // stream, and 4 the main stream again.
    Area().SetAutoStreamThreshold(9);
    Area().SetSplitByCount(9);
    Open(0, Sample::Lobby);
    Open(1, Sample::Corridor);
    EXPECT_EQ(Control(0).GetStreamType(), CWindowManager::MainStream);

    Area().SetSplitByCount(13);
    Area().ApplyStreamBySplit();
    EXPECT_TRUE(OnStream(0, CWindowManager::SubStream));
    EXPECT_EQ(Control(1).GetStreamType(), CWindowManager::MainStream);
    // This camera has no first sub stream, so it stays on the main stream and is named in a
    // notice.
    EXPECT_EQ(pArea->Heard(ManagerEvent_NoSubStream1), QVariantList{"Corridor"});

    Area().SetSplitByCount(4);
    Area().ApplyStreamBySplit();
    EXPECT_TRUE(OnStream(0, CWindowManager::MainStream));
}

TEST_F(LiveArea, AThirdStreamGivesWayToTheFirstSubStreamOnlyWhenItWasAskedFor)
{
    Open(0, Sample::MainGate);
    Open(1, Sample::MainGate);
    // The windows differ only in the last argument. With false, the larger split takes window 0
    // from stream 3 to the sub stream; with true, window 1 stays on 3. The small split brings both
    // back to the main stream.
    Area().GetPreviewWnd(0)->ShowExchangeStream(3, false);
    Area().GetPreviewWnd(1)->ShowExchangeStream(3, true);
    ASSERT_TRUE(OnStream(0, 3) && OnStream(1, 3));

    Area().SetSplitByCount(13);
    Area().ApplyStreamBySplit();
    EXPECT_TRUE(OnStream(0, CWindowManager::SubStream));
    QTest::qWait(300);
    EXPECT_EQ(Control(1).GetStreamType(), 3);

    Area().SetSplitByCount(4);
    Area().ApplyStreamBySplit();
    EXPECT_TRUE(OnStream(0, CWindowManager::MainStream) && OnStream(1, CWindowManager::MainStream));
}

TEST_F(LiveArea, StreamsOutOfSightStopAndComeBack)
{
    Vicore::CLocalIniFile::WriteValue("time", "StopVideoStreamTime", 10);
    CStreamStopCtrl stopper;
    stopper.SetManager(&Area(), &Contain());
    Open(0, Sample::MainGate);
    Open(3, Sample::Lobby);

    // A split of 1 puts window 3 out of view while window 0 stays visible, so only window 3 loses
    // its stream.
    Area().SetSplitByCount(1);
    stopper.StopHiddenWndStreams();
    EXPECT_TRUE(Eventually([&] { return !Control(3).IsInUse(); }));
    EXPECT_TRUE(Control(0).IsPlaying());

    stopper.MarkHiddenPlayStatus();
    stopper.StartHideStopTimer();
    EXPECT_TRUE(Eventually([&] { return !Control(0).IsInUse(); }));
    stopper.RestorePlayStatus();
    stopper.RestoreHiddenStreams();
    EXPECT_TRUE(Plays(0));
    // Coming back restores window 0 alone; window 3 is still outside the split and has to wait for
    // the split of 4 below.
    EXPECT_FALSE(Control(3).IsInUse());

    Area().SetSplitByCount(4);
    // The same call also works the other way: with window 3 in view again, its stopped stream is
    // started anew.
    stopper.StopHiddenWndStreams();
    EXPECT_TRUE(Plays(3));
    EXPECT_EQ(ChannelIn(3), Sample::Lobby);
    EXPECT_TRUE(Moves(3));
}

TEST_F(LiveArea, AWindowOpenedByItsDeviceIsNoViewItemAlsoWhileItsStreamIsStoppedByHiding)
{
    Vicore::CLocalIniFile::WriteValue("time", "StopVideoStreamTime", 10);
    CStreamStopCtrl stopper;
    stopper.SetManager(&Area(), &Contain());
    Open(0, Sample::Lobby);
    ASSERT_EQ(Area().ReopenPreviewInWnd(1, {"1000001"}, CWindowManager::MainStream, 0), 0);
    ASSERT_TRUE(Plays(1));
    AreaViewInfo_t playing;
    // The strict query gives this result already while window 1 plays and nothing has been hidden
    // yet. The plain query further down returns 0 and just leaves that window out.
    EXPECT_EQ(Area().GetAreaViewInfoStrict(playing), WndResult_StreamStoppedByHide);

    stopper.MarkHiddenPlayStatus();
    stopper.StartHideStopTimer();
    ASSERT_TRUE(Eventually([&] { return Area().GetPreviewWnd(1)->IsStreamStoppedByHide(); }));
    AreaViewInfo_t strict;
    EXPECT_EQ(Area().GetAreaViewInfoStrict(strict), WndResult_StreamStoppedByHide);
    EXPECT_EQ(strict.items[0].at(0).strId, Sample::Lobby);
    AreaViewInfo_t view;
    ASSERT_EQ(Area().GetAreaViewInfo(view), 0);
    EXPECT_EQ(view.items.count(1), 0u);
    EXPECT_EQ(view.items.size(), 1u);
}

TEST_F(LiveArea, AWindowWhoseStreamWasStoppedByHidingIsBusyAlsoWithoutARecord)
{
    // There is a window object here but no record in the registry, so the flag set on the window
    // is the only thing that can make it busy.
    CPreviewWnd* pEmpty = Area().GetPreviewWnd(2);
    ASSERT_TRUE(pEmpty && !Area().GetWndRegistry()->count(2));
    pEmpty->SetStreamStoppedByHide(true);

    EXPECT_TRUE(Area().IsWndBusy(2, false));
    int iFound = NoWndIndex;
    ASSERT_EQ(Area().FindFreeWnd(2, iFound), 0);
    // The search begins at window 2, passes over it and takes 3; of the four windows three count
    // as free.
    EXPECT_EQ(iFound, 3);
    EXPECT_EQ(Area().GetFreeWndCount(), 3);
}

TEST_F(LiveArea, RemoteRecordingStartsStopsAndIsRefusedForAMobileDevice)
{
    Open(0, Sample::MainGate);
    Area().HandleRemoteRecord(0, true);
    EXPECT_TRUE(Eventually([&] { return Control(0).IsRemoteRecord(); }));
    Area().HandleRemoteRecord(0, false);
    EXPECT_TRUE(Eventually([&] { return !Control(0).IsRemoteRecord(); }));
    EXPECT_TRUE(Eventually([&] { return notices.size() == 2; }));
    EXPECT_EQ(notices, (QStringList{"Start Remote Recording", "Stop Remote Recording"}));
    EXPECT_EQ(Area().HandleRemoteRecord(0, false), WndResult_InvalidWnd);

    Open(1, Sample::MobileCamera);
    EXPECT_EQ(Area().HandleRemoteRecord(1, true), WndResult_InvalidWnd);
    EXPECT_TRUE(
        notices.contains("Failed to enable remote recording. The mobile device does not support this function."));
}

TEST_F(LiveArea, ATalkUnderAKeyEndsWithItsKey)
{
    Open(0, Sample::MainGate);
    Open(1, Sample::Lobby);
    ASSERT_EQ(Control(0).StartTalk(true), 0);
    ASSERT_TRUE(Eventually([&] { return Control(0).IsTalking(); }));
    // Only window 0 talks, yet the key covers both windows. The stop is sent from window 1 and
    // still has to end the talk in window 0.
    Area().SetKeyWnds("call-7", {0, 1});
    QStringList stoppedKeys;
    QObject::connect(&Vicore::CUIPluginMessage::Instance(), &Vicore::CUIPluginMessage::SignalASyncMsg, &Area(),
                     [&](const Vicore::PluginMsg_Param& message) {
                         if (message.iEventType == Vicore::PluginEvent::KeyTalkStopped)
                             stoppedKeys << message.vtFirst.toString();
                     });
    // The streams' own start notices come late on a busy machine; only what the key talk does is watched.
    ASSERT_TRUE(Decodes(0) && Decodes(1));
    pArea->wndEvents.clear();

    // Sent twice on purpose: the first stop removes the key, so the second must not add another
    // stopped message.
    for (int i = 0; i < 2; ++i)
        Area().GetWnd(1)->EmitWndGeneralEvent(WndEvent_StopKeyTalk, "call-7");
    EXPECT_TRUE(Eventually([&] { return !Control(0).IsTalking(); }));
    EXPECT_TRUE(Control(0).IsPlaying() && Control(1).IsPlaying());
    std::vector<int> indexes;
    EXPECT_FALSE(Area().GetKeyWnds("call-7", indexes));
    QTest::qWait(100);
    EXPECT_EQ(stoppedKeys, QStringList{"call-7"});
    EXPECT_TRUE(pArea->wndEvents.isEmpty());
}

TEST_F(LiveArea, ATalkEndsWhenAnotherClientTalksToTheCamera)
{
    Open(0, Sample::MainGate);
    Open(1, Sample::Lobby);
    const std::string strOwnClient = Area().GetWndParam()->strClientText.toStdString();
    const auto talk = [&](int iWndIndex) {
        return Control(iWndIndex).StartTalk(true) == 0 && Eventually([&] { return Control(iWndIndex).IsTalking(); });
    };
    ASSERT_TRUE(talk(0));

    // One talker, this client: the talk goes on.
    Admin({"talkers", "1", "--channel", Sample::MainGate, "--client", strOwnClient});
    Settle();
    EXPECT_TRUE(Control(0).IsTalking());
    // The count is still one, but the talker has another client's name, so the talk of this client
    // has to end.
    Admin({"talkers", "1", "--channel", Sample::MainGate, "--client", "Desk 12"});
    EXPECT_TRUE(Eventually([&] { return !Control(0).IsTalking(); }));

    ASSERT_TRUE(talk(0));
    // This count concerns the lobby while the talk runs on the main gate, so the talk survives.
    // The same count for the main gate ends it, even with this client named as a talker.
    Admin({"talkers", "2", "--channel", Sample::Lobby});
    Settle();
    EXPECT_TRUE(Control(0).IsTalking());
    Admin({"talkers", "2", "--channel", Sample::MainGate, "--client", strOwnClient});
    EXPECT_TRUE(Eventually([&] { return !Control(0).IsTalking(); }));
    EXPECT_TRUE(Control(0).IsPlaying());
}

TEST_F(LiveArea, ATalkThatBreaksOffIsToldAbnormalHoweverItBroke)
{
    Open(0, Sample::MainGate);
    for (const char* pszHow : {"lost", "silent"}) {
        SCOPED_TRACE(pszHow);
        ASSERT_EQ(Control(0).StartTalk(true), 0);
        ASSERT_TRUE(Eventually([&] { return Control(0).IsTalking(); }));
        // Each round starts a new talk and clears the notices, so the text found below belongs to
        // this way of breaking off.
        notices.clear();
        Admin({"talk-end", pszHow});
        EXPECT_TRUE(Eventually([&] { return !Control(0).IsTalking(); }));
        EXPECT_TRUE(Eventually([&] { return notices.contains("Abnormal voice talk."); }));
    }
}

TEST_F(LiveArea, ATillShowsItsCameraUntilTheRightIsWithdrawn)
{
    EXPECT_EQ(Area().OpenPosVideoInWnd(0, {Sample::UnlinkedPos}), WndResult_PosWithoutChannels);
    ASSERT_EQ(Area().OpenPosVideoInWnd(0, {Sample::Pos}), 0);
    ASSERT_TRUE(Plays(0));
    EXPECT_EQ(ChannelIn(0), Sample::ShopTill);
    Open(1, Sample::Lobby);

    Admin({"deny-channel", Administrator, "Shop Till"});
    EXPECT_TRUE(Eventually([&] { return !Control(0).IsInUse(); }));
    EXPECT_TRUE(Control(1).IsPlaying());
}

TEST_F(LiveArea, ATillsWindowsCloseWhenTheirCameraIsNoLongerLinkedAndTheyOverlayItsReceipts)
{
    ASSERT_EQ(Area().OpenPosVideoInWnd(0, {Sample::Pos}), 0);
    for (const int iWndIndex : {1, 2})
        ASSERT_EQ(Area().OpenPreviewInWndFocusMain(iWndIndex, {Sample::Lobby}, CWindowManager::MainStream, Sample::Pos),
                  0);
    for (const int iWndIndex : {0, 1, 2})
        ASSERT_TRUE(Plays(iWndIndex));
    // This sets up three cases: window 0 shows the till's own camera with the overlay, window 1
    // another camera with the overlay, and window 2 that same camera without it.
    Control(0).SetPosOverlay(true);
    Control(1).SetPosOverlay(true);

    // The till's cameras are only the shop's: the lobby window that overlays the receipts goes, the other stays.
    Area().OnControlGeneralEvent(NoWndIndex, CtrlEvent_PosLinkChanged, Sample::Pos, Area().CurrentSession());
    EXPECT_TRUE(Control(0).IsOpened());
    EXPECT_FALSE(Control(1).IsOpened());
    EXPECT_TRUE(Control(2).IsOpened());
    // The area deals with the link change itself and does not pass the event on to its listeners.
    for (const QVariantList& event : pArea->controlEvents)
        EXPECT_NE(event[1].toInt(), CtrlEvent_PosLinkChanged);
}

TEST_F(LiveArea, CamerasThatBelongTogetherOpenSideBySide)
{
    EXPECT_EQ(Area().OpenFishDomePair(99), WndResult_NoFishDomeLink);
    ASSERT_EQ(Area().OpenFishDomePair(1), 0);
    // The pair brings its own split of two, with the fisheye first and the PTZ camera second, both
    // in the same priority mode.
    EXPECT_EQ(Contain().GetWndCount(), 2);
    EXPECT_EQ(ChannelIn(0), Sample::Fisheye);
    EXPECT_EQ(ChannelIn(1), Sample::RoofPtz);
    EXPECT_EQ(Control(0).GetPriorityMode(), PriorityMode_FishDome);
    EXPECT_EQ(Control(1).GetPriorityMode(), PriorityMode_FishDome);

    Area().CloseAllWnd();
    Area().SetSplitByCount(4);
    ASSERT_EQ(Area().OpenMultiChannelDevice({Sample::ThreeLens}, LensLayout_DomeLast, false), 0);
    // The channel ids end in 0, 2 and 1 in window order, so this layout moves the channel ending
    // in 1 to the last place.
    EXPECT_EQ(ChannelIn(0), "1000011$1$0$0");
    EXPECT_EQ(ChannelIn(1), "1000011$1$0$2");
    EXPECT_EQ(ChannelIn(2), "1000011$1$0$1");
}

TEST_F(LiveArea, AChannelTourPagesThroughTheSplit)
{
    CPreviewTourControl& tour = *Area().GetTourControl();
    int iCycle = 0;
    QString strName;
    EXPECT_EQ(Area().StartTourByIdInArea(99, &iCycle, &strName), WndResult_TourPlanNotFound);
    // The tour object of a plan that is not there stays attached, and never runs.
    EXPECT_FALSE(Area().IsTouring());

    std::vector<std::string> shown;
    // The host is the context of the connection below. Locals are destroyed in reverse order, so
    // it goes before the vector and cuts the connection while the vector that the lambda writes to
    // still exists.
    QObject host;
    QObject::connect(&tour, &CPreviewTourControl::sgnTourOpenWnd, &host,
                     [&](const std::map<int, RMX::WndChannel_Info_t>& channels) {
                         for (const auto& entry : channels)
                             shown.push_back(entry.second.strId);
                     });
    Area().SetSplitByCount(1);
    ASSERT_EQ(Area().StartChannelTourInArea({{Sample::MainGate}, {Sample::Lobby}}, 600, CWindowManager::MainStream), 0);
    ASSERT_TRUE(Eventually([&] { return shown.size() == 1; }));
    // With one window and two channels each page shows one channel; this call turns to the second
    // page without waiting out the interval of 600.
    tour.QueryTourValueB();
    ASSERT_TRUE(Eventually([&] { return shown.size() == 2; }));
    EXPECT_EQ(shown, (std::vector<std::string>{Sample::MainGate, Sample::Lobby}));

    tour.PauseTour();
    // A paused tour still counts as touring; only the active state goes off, and IsTouring turns
    // false after StopTour.
    EXPECT_TRUE(Area().IsTouring());
    EXPECT_FALSE(tour.IsTourActive());
    tour.ResumeTour();
    EXPECT_TRUE(tour.IsTourActive());

    // Out of sight the tour waits with the streams, and goes on when the area is seen again.
    Vicore::CLocalIniFile::WriteValue("time", "StopVideoStreamTime", 10);
    CStreamStopCtrl stopper;
    stopper.SetManager(&Area(), &Contain());
    Open(0, Sample::MainGate);
    stopper.StartHideStopTimer();
    EXPECT_TRUE(Eventually([&] { return !tour.IsTourActive() && !Control(0).IsInUse(); }));
    stopper.RestoreHiddenStreams();
    EXPECT_TRUE(tour.IsTourActive());
    EXPECT_TRUE(Plays(0));
    tour.StopTour();
    EXPECT_FALSE(Area().IsTouring());
}

TEST_F(LiveArea, AChangedDeviceReachesTheFocusedWindowPastAWindowWithoutChannel)
{
    // Makes window 0 a live window without a channel, which the handling of the device change has
    // to get past to reach window 1.
    ASSERT_EQ(Area().PrepareLiveWnd(0, {}), 0);
    Open(1, Sample::Lobby);
    Area().FocusWnd(1);

    Admin({"set-streams", Sample::Lobby, "1"});
    ASSERT_TRUE(Eventually([&] { return !pArea->Heard(ManagerEvent_DevicesChanged).isEmpty(); }));
    EXPECT_EQ(pArea->Heard(ManagerEvent_FocusedWndReopened), QVariantList{1});
    EXPECT_TRUE(Plays(1));
}

TEST_F(LiveArea, TheToolBarKindFollowsAChangeOfChannelCategory)
{
    Area().SetToolBarKind26Enabled(false);
    // Window 0 is used throughout, because the kind an opening gives depends on the channel the
    // window showed before it.
    const auto kindAfterOpening = [this](const char* szChannelId) {
        Area().OpenPreviewInWnd(0, {szChannelId});
        return Control(0).GetSplitPos();
    };
    EXPECT_EQ(kindAfterOpening(Sample::Thermal), ToolBarKind_NoButtons);
    const int iRadarKind = kindAfterOpening(Sample::Radar);
    EXPECT_TRUE(iRadarKind == ToolBarKind_NoAudio || iRadarKind == ToolBarKind_CloseOnly);
    // A radar after a radar, and a thermal camera after a radar, get the area's kind.
    EXPECT_EQ(kindAfterOpening(Sample::Radar), ToolBarKind_Standard);
    EXPECT_EQ(kindAfterOpening(Sample::Radar), ToolBarKind_Standard);
    kindAfterOpening(Sample::MainGate);
    kindAfterOpening(Sample::Radar);
    EXPECT_EQ(kindAfterOpening(Sample::Thermal), ToolBarKind_Standard);
    EXPECT_EQ(kindAfterOpening(Sample::Thermal), ToolBarKind_NoButtons);
}

TEST_F(LiveArea, TheOnceASecondRefreshLeavesTheBarsOfALiveWindowWhereThePointerLeftThem)
{
    Open(0, Sample::MainGate);
    auto* pWnd = Area().GetPreviewWnd(0);
    // The bars are shown before the tool bar is looked up and asserted visible, so the last check
    // cannot pass merely because the bar was never there.
    const auto* pToolBar = [&] {
        pWnd->ShowWndBars(true);
        return pWnd->findChild<const QWidget*>("CSingleWndToolBar");
    }();
    ASSERT_TRUE(pToolBar && pToolBar->isVisible());

    // The cell told the container the pointer came; its leave was lost (a menu or a notice took the pointer).
    pArea->contain.OnSingleWndEvent(0, ActiveEvent_Enter, {}, {});
    // No leave event follows, so the container goes on taking window 0 as hovered although its
    // bars are hidden next.
    ASSERT_EQ(pArea->contain.GetHoverWndIndex(), 0);
    pWnd->ShowWndBars(false);
    // Two and a half seconds cover at least two rounds of a refresh that runs once a second; one
    // that went by the stale hover index would show the bar again.
    QTest::qWait(2500);
    EXPECT_FALSE(pToolBar->isVisible());
}
