/*
 * Drives playback windows through their bars, menus, dialogs and public calls, and checks what
 * follows in the control's state, in the events reported to the host and in the notices. A typical
 * test plays a sample, moves the pointer over the window so that its bars appear, then clicks a
 * button or emits the signal a bar would emit. A dialog or menu is answered by a timer that has to
 * be armed before the call that opens it. Reported events add up over a test, so a later count
 * includes the earlier ones, and an unchanged count proves that nothing new was sent.
 */
#include "PlaybackTest.h"

#include "WindowModule/BottomBar/LinkChannelWgt.h"
#include "WindowModule/BottomBar/PlaybackWndBottomBar.h"
#include "WindowModule/BottomBar/SearchListWidget.h"
#include "WindowModule/Cell/Window.h"
#include "WindowModule/Sleep/SleepDeviceControll.h"
#include "WindowModule/SnapSearchInfo.h"
#include "WindowModule/ToolBar/PlaybackWndToolBar.h"
#include "WindowModule/Utils/CaptureWaterMarkDlg.h"
#include "WindowModule/Utils/TagDialog.h"
#include "api/preview/PreviewManager.h"
#include "facade/FisheyeRealizer.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>

using namespace WindowModule;
using namespace PlaybackLogical;

namespace {

class PlaybackCommandsTest : public CPlaybackTest
{
protected:
    void SetUp() override
    {
        CPlaybackTest::SetUp();
        // The container's place on the screen is settled only once it is exposed, and the next
        // line computes a pointer position from that geometry.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Contain()));
        // The pointer is parked 50 pixels beyond the bottom right corner, so that one left over
        // the windows by an earlier test doesn't bring up the bars before a test asks for them.
        QCursor::setPos(Contain().geometry().bottomRight() + QPoint(50, 50));
    }

    // Looks through all descendants of the window and gives the first visible one of that class,
    // or null. A bar that exists but is hidden also counts as null, so callers use this both to
    // find a bar and to ask whether it is up.
    template <class Bar>
    static Bar* Shown(const Wnd& wnd)
    {
        const QList<Bar*> bars = wnd.findChildren<Bar*>();
        const auto bar = std::find_if(bars.begin(), bars.end(), [](const Bar* pBar) { return pBar->isVisible(); });
        return bar == bars.end() ? nullptr : *bar;
    }

    // Moves the real pointer to the middle of the window and waits for the tool bar to come up in
    // response. The reference is to a widget inside the window, so tests keep it and go on asking
    // it for its buttons or its visibility after it has been hidden again.
    static CPlaybackWndToolBar& Hover(Wnd& wnd)
    {
        QCursor::setPos(wnd.mapToGlobal(wnd.rect().center()));
        EXPECT_TRUE(Eventually([&] { return Shown<CPlaybackWndToolBar>(wnd); }));
        return *Shown<CPlaybackWndToolBar>(wnd);
    }

    /// The shown buttons stand edge to edge from the bar's right end, in id order.
    static void ExpectEdgeToEdge(const CPlaybackWndToolBar& bar)
    {
        // Walks leftwards from the right end. In a bar 300 wide with buttons of 30, the first
        // shown button must start at 270 and the next at 240. A hidden button is skipped without
        // taking its width off, so a gap left in its place fails the check for the next one.
        int iRight = bar.width();
        for (int iId = PlaybackBtn_Close; iId <= PlaybackBtn_TrackPrevious; ++iId) {
            if (!bar.IsBtnVisible(iId))
                continue;
            iRight -= bar.GetButton(iId)->width();
            EXPECT_EQ(bar.GetButton(iId)->x(), iRight) << "button " << iId;
        }
    }

    /// Runs the action on the next modal dialog or pop-up of that class.
    template <class Popup>
    void OnNext(std::function<void(Popup&)> action)
    {
        // The timer belongs to the window area, so a watch that never meets its dialog goes away
        // with the area. The action is copied into the connection, but what it captured by
        // reference must still exist when the dialog opens.
        auto* pWatch = new QTimer(&Area());
        QObject::connect(pWatch, &QTimer::timeout, [pWatch, action] {
            QWidget* pTop = QApplication::activePopupWidget();
            // A pop-up comes before a modal dialog, since a menu can be open on top of one. A
            // widget of another class is passed over and the polling goes on.
            if (auto* pPopup = qobject_cast<Popup*>(pTop ? pTop : QApplication::activeModalWidget())) {
                // Stopped before the action runs: an action that spins the event loop would
                // otherwise let the timer fire again and act twice on the same dialog.
                pWatch->stop();
                action(*pPopup);
            }
        });
        // Starting the watch returns at once. The polling happens every 10 ms once an event loop
        // turns, which includes the loop a modal dialog or menu runs inside the call that opened
        // it.
        pWatch->start(10);
    }
};

} // namespace

// A file that can't be played must not leave the previous video running unseen. The main gate is
// therefore played first, so that the failure has something to stop.
TEST_F(PlaybackCommandsTest, AnEmptyFileStopsWhatPlayedAndLeavesTheBarInReach)
{
    Wnd& wnd = Play(Sample::MainGate);
    // The file exists and can be opened but holds no bytes, so the failure comes from its content
    // and not from a missing path.
    QFile file(RMX::QCommon::GetLocalDataDirPath() + "/empty.dav");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    EXPECT_EQ(wnd.OpenLocalFile(file.fileName()), WndResult_NoChannelDetail);
    EXPECT_FALSE(Control(wnd).IsPlaying()) << "nothing plays on unseen behind the failure";
    EXPECT_EQ(wnd.GetWndTip(), "Invalid file");
    EXPECT_EQ(wnd.GetCell()->GetPlayStatus(), PlayStatus_Failed);
    // Hover is left out on purpose: the pointer is still parked outside, so a bar found here was
    // put up by the failure itself and gives the user a way to close the window.
    const auto* pBar = Shown<CPlaybackWndToolBar>(wnd);
    ASSERT_TRUE(pBar) << "shown without the pointer over the window";
    EXPECT_TRUE(pBar->IsBtnVisible(PlaybackBtn_Close));
}

// Follows one tool bar through hovering, a snapshot, sound, a change of direction, a restart and
// the pointer leaving. The order matters: the sound opened in the middle is what the later restart
// has to bring back.
TEST_F(PlaybackCommandsTest, TheBarsFollowThePointerAndThePlayState)
{
    Wnd& wnd = Play(Sample::MainGate);
    EXPECT_FALSE(Shown<CPlaybackWndToolBar>(wnd));

    CPlaybackWndToolBar& bar = Hover(wnd);
    EXPECT_TRUE(bar.GetText().startsWith("Main Gate"));
    EXPECT_FALSE(bar.IsBtnVisible(PlaybackBtn_InstantPlayback));
    bar.GetButton(PlaybackBtn_Snapshot)->click();
    EXPECT_TRUE(Noticed("Snapshot captured."));
    EXPECT_FALSE(Reported(WndEvent_Selected).isEmpty());

    bar.GetButton(PlaybackBtn_Audio)->click();
    EXPECT_TRUE(Control(wnd).IsAudioOpen());
    ExpectEdgeToEdge(bar);
    wnd.SetPlayDirection(true);
    // The refresh hides the recording button for the changed direction. The second edge-to-edge
    // check then proves that the remaining buttons moved up to close the gap.
    wnd.UpdateToolBarStatus();
    EXPECT_FALSE(bar.IsBtnVisible(PlaybackBtn_LocalRecord));
    ExpectEdgeToEdge(bar);

    // Restarts at a time known to have video, keeping the picture and passing true as the second
    // argument, as a change of stream does. The sound isn't opened again by the test, so finding
    // it open means the restart carried it over.
    PlayParam_t again = At(GoodTime(wnd));
    again.bKeepPicture = true;
    wnd.StartPlayback(again, true);
    EXPECT_TRUE(Eventually([&] { return Control(wnd).IsAudioOpen(); })) << "the sound outlasts a change of stream";

    // Back to the parking place used in SetUp. Hiding follows the pointer event with a delay, so
    // both bars are waited for together.
    QCursor::setPos(Contain().geometry().bottomRight() + QPoint(50, 50));
    EXPECT_TRUE(Eventually([&] { return !Shown<CPlaybackWndToolBar>(wnd) && !Shown<CPlaybackWndBottomBar>(wnd); }));
}

// The button stays in the bar but does nothing. In Qt, click() on a disabled button has no effect,
// so the sound staying closed after the click is the evidence that it is disabled.
TEST_F(PlaybackCommandsTest, ARadarCameraShowsItsAudioButtonDisabled)
{
    Wnd& wnd = Play(Sample::Radar);
    CPlaybackWndToolBar& bar = Hover(wnd);
    ASSERT_TRUE(bar.IsBtnVisible(PlaybackBtn_Audio));
    bar.GetButton(PlaybackBtn_Audio)->click();
    EXPECT_FALSE(Control(wnd).IsAudioOpen());
}

// An empty query result still occupies the window. The close button has to work while the snapshot
// button is both hidden and disabled, and no bottom bar appears even with the pointer over the
// picture.
TEST_F(PlaybackCommandsTest, AWindowWithoutRecordsCanOnlyBeClosed)
{
    Wnd& wnd = AddWnd();
    PlaybackLogical::RecordQueryParam_t request = Request(Sample::LoadingDock);
    request.tRangeBegin = QDate(2001, 1, 1).startOfDay().toSecsSinceEpoch(); // long before the recorder's records
    // One whole day: the end lies one second short of the next midnight, so the range runs from
    // 00:00:00 to 23:59:59 on the same date.
    request.tRangeEnd = request.tRangeBegin + 24 * Hour - 1;
    Query(wnd, request);
    CPlaybackWndToolBar& bar = Hover(wnd);
    EXPECT_FALSE(bar.IsBtnVisible(PlaybackBtn_Snapshot));
    EXPECT_FALSE(bar.GetButton(PlaybackBtn_Snapshot)->isEnabled());
    EXPECT_TRUE(bar.GetButton(PlaybackBtn_Close)->isEnabled());
    EXPECT_FALSE(Shown<CPlaybackWndBottomBar>(wnd));

    // Closing must undo the empty query too: the control is free for another use and the message
    // about the missing records is gone from the window.
    bar.GetButton(PlaybackBtn_Close)->click();
    EXPECT_FALSE(Control(wnd).IsInUse());
    EXPECT_EQ(wnd.GetWndTip(), "");
}

// The same empty answer takes two routes. For a camera it goes into a notice and the window stays
// blank; for a recorder it is written in the window and no notice is raised.
TEST_F(PlaybackCommandsTest, ACameraTellsWhyInANoticeAndARecorderInItsWindow)
{
    Wnd& camera = AddWnd(0);
    Query(camera, Request(Sample::SideStreet));
    // The leading line break means the message has at least one line before this one. Only the
    // ending is compared, so the test doesn't depend on what that first line says.
    const QString strNoVideos = '\n' + Wnd::tr("No videos");
    ASSERT_TRUE(Eventually([&] {
        return std::any_of(notices.begin(), notices.end(), [&](const QString& s) { return s.endsWith(strNoVideos); });
    }));
    EXPECT_EQ(camera.GetWndTip(), "");

    // Emptied so that the last check sees only what the recorder's query adds, not the notice the
    // camera has just raised.
    notices.clear();
    Wnd& recorder = AddWnd(1);
    PlaybackLogical::RecordQueryParam_t request = Request(Sample::LoadingDock);
    request.tRangeBegin = QDate(2001, 1, 1).startOfDay().toSecsSinceEpoch();
    request.tRangeEnd = request.tRangeBegin + 24 * Hour - 1;
    Query(recorder, request);
    EXPECT_TRUE(Eventually([&] { return recorder.GetWndTip().endsWith(strNoVideos); }));
    // Checked after the window text has arrived. Before that, an empty list could simply mean that
    // the answer was still on its way.
    EXPECT_TRUE(notices.filter(Wnd::tr("No videos")).isEmpty());
}

// Tagging pauses the video while the dialog is open and resumes it afterwards. The second half
// closes the window from inside the dialog and then accepts it, so the code after the dialog has
// to cope with a window that is no longer in use.
TEST_F(PlaybackCommandsTest, ADetailedTagPausesAsksAndPlaysOn)
{
    Wnd& wnd = Play(Sample::MainGate);
    Hover(wnd);
    OnNext<CTagDialog>([&](CTagDialog& dialog) {
        // Checked from inside the dialog, since the pause lasts only as long as the dialog does.
        EXPECT_EQ(Control(wnd).GetPlayState(), PlayState_Paused);
        dialog.accept();
    });
    Shown<CPlaybackWndBottomBar>(wnd)->GetButton(PlaybackBottomBtn_DetailedTag)->click();

    ASSERT_TRUE(Noticed("Successfully tagged."));
    EXPECT_EQ(Control(wnd).GetPlayState(), PlayState_Playing);
    const Tag_Info_t tag = Control(wnd).GetTagList().at(0);
    // The video plays on between tagging and this check, so the two times may differ by up to 30
    // seconds.
    EXPECT_NEAR(tag.tTime, Control(wnd).GetPlayTime(), 30);
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // that the name begins with this text.
    EXPECT_EQ(tag.strName.rfind("Main Gate_", 0), 0u);

    OnNext<CTagDialog>([&](CTagDialog& dialog) {
        wnd.OnCloseWnd();
        dialog.accept();
    });
    wnd.OnMenuTag();
    ASSERT_TRUE(Eventually([&] { return !Control(wnd).IsInUse(); }));
    // Leaves time for a late notice. Without the wait, the count below could be taken before a
    // wrong second tag had been announced.
    Settle();
    EXPECT_EQ(notices.size(), 1) << "a window that was closed meanwhile tags nothing";
}

TEST_F(PlaybackCommandsTest, ALinkedChannelIsQueriedAtTheSameTime)
{
    Wnd& wnd = Play(Sample::MainGate);
    const int64_t tShown = Control(wnd).GetPlayTime();
    // The host notes the time it shows.
    Control(wnd).GetWndInfo()->tCurrentTime = tShown;
    // The second argument is the position of the shown channel in the list, here the main gate at
    // 0. The lobby at 1 is what the bar then offers to switch to.
    wnd.SetLinkChannels({Sample::MainGate, Sample::Lobby}, 0);
    Hover(wnd);
    emit Shown<CPlaybackWndBottomBar>(wnd)->sgnChnlSelectChange(Sample::Lobby);

    ASSERT_TRUE(Eventually([&] { return Control(wnd).GetChannelId() == Sample::Lobby && Control(wnd).HasRecord(); }));
    // The new query asks for the moment that was on screen before the switch, with 30 seconds
    // allowed for the video having played on.
    EXPECT_NEAR(Info(wnd).tRequestedPlayTime, tShown, 30);
    ASSERT_EQ(Reported(WndEvent_PlaybackLinkSwitched).size(), 1);
    // The first index picks the event and the second its argument. The switched query still ends
    // 24 hours after TwoDaysAgo(), so changing the channel hasn't narrowed the searched range to
    // the shown moment.
    EXPECT_EQ(Reported(WndEvent_PlaybackLinkSwitched)[0][0].value<RecordQueryParam_t>().tRangeEnd,
              TwoDaysAgo() + 24 * Hour);
}

// During a visual track a saved clip is handed to the host under the track's sequence number. The
// saving is simulated by emitting the control's signal, so no recording has to run, and the same
// signal is sent again without a track for comparison.
TEST_F(PlaybackCommandsTest, AClipSavedDuringAVisualTrackGoesToTheTracksSequence)
{
    Wnd& wnd = Play(Sample::MainGate);
    // The record is fetched, changed and written back as a whole, so fields the test doesn't set
    // keep the window's own values.
    WndStateRecord track = wnd.GetWndStateRecord();
    track.bTracking = true;
    track.iTrackMode = TrackMode_Follow;
    track.iRecordSequence = 7;
    wnd.SetWndStateRecord(track);

    VideoLogical::RecordInfo_t clip;
    clip.strFile = "/tmp/clip.mp4";
    emit Control(wnd).SignalGeneralPlaybackEvent(PlaybackEvent_RecordSaved, "Successfully saved video.",
                                                 QVariant::fromValue(clip));
    ASSERT_EQ(Reported(WndEvent_TrackRecordSaved).size(), 1);
    // The clip was sent without a record type. The 7 found here is the track's sequence, written
    // into the clip on its way to the host.
    EXPECT_EQ(Reported(WndEvent_TrackRecordSaved)[0][0].value<VideoLogical::RecordInfo_t>().iRecordType, 7);
    int iType = 0;
    int iHandle = 0;
    // Both variables start at 0, so the 7 and the play handle must have been filled in by this
    // call.
    Control(wnd).GetLocalRecordParam(iType, iHandle);
    EXPECT_EQ(iType, 7);
    EXPECT_EQ(iHandle, Control(wnd).GetPlayHandle());

    // Without a track the clip is announced.
    track.bTracking = false;
    wnd.SetWndStateRecord(track);
    emit Control(wnd).SignalGeneralPlaybackEvent(PlaybackEvent_RecordSaved, "Successfully saved video.",
                                                 QVariant::fromValue(clip));
    // Still the one event from the first half: the second clip didn't go to a track.
    EXPECT_EQ(Reported(WndEvent_TrackRecordSaved).size(), 1);
}

// A leave event alone doesn't hide the bars; where the pointer stands at that moment decides. The
// three steps place it in the middle of the picture, near the top edge and on the top row, and
// look at each bar separately.
TEST_F(PlaybackCommandsTest, ALeaveWithThePointerStillOverThePictureKeepsTheBars)
{
    // The test depends on covers being embedded in the window. The native bar in the second step
    // is made by hand as the exception.
    ASSERT_TRUE(CSingleWnd::CanEmbedCovers());
    Wnd& wnd = Play(Sample::MainGate);
    CPlaybackWndToolBar& bar = Hover(wnd);
    ASSERT_TRUE(Eventually([&] { return Shown<CPlaybackWndBottomBar>(wnd); }));
    CPlaybackWndBottomBar* pBottom = Shown<CPlaybackWndBottomBar>(wnd);
    // Places the pointer first, because the handler judges the leave by its position. sendEvent
    // delivers at once, so the result can be checked without waiting. The host hears of each
    // leave, whether or not a bar goes away.
    const auto leave = [&](QPoint at) {
        QCursor::setPos(wnd.mapToGlobal(at));
        const int iBefore = Reported(WndEvent_MouseLeave).size();
        QEvent event(QEvent::Leave);
        QApplication::sendEvent(&wnd, &event);
        EXPECT_EQ(Reported(WndEvent_MouseLeave).size(), iBefore + 1);
    };

    // Something of this program came over the pointer, which is still on the picture.
    ASSERT_TRUE(pBottom->isVisible());
    leave(wnd.rect().center());
    EXPECT_TRUE(bar.isVisible());
    EXPECT_TRUE(pBottom->isVisible());

    // A bar that is a window of its own has taken the pointer from the picture.
    QApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings, true);
    // Together with the application attribute above, this keeps the bar's change to a native
    // window from spreading to its parents and siblings. Otherwise the bottom bar would become
    // native too and the two could no longer be told apart.
    bar.setAttribute(Qt::WA_DontCreateNativeAncestors);
    // Asking for the id forces Qt to create the native window; the returned value isn't needed.
    bar.winId();
    // The attribute holds for the whole application, so it is put back right after the one window
    // has been created.
    QApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings, false);
    ASSERT_FALSE(pBottom->internalWinId());
    // Only the bar with its own native window goes away here, while the embedded one stays, so the
    // two are judged one by one and not as a pair.
    leave({wnd.width() / 2, 5});
    EXPECT_FALSE(bar.isVisible());
    EXPECT_TRUE(pBottom->isVisible());

    // The top row of the window is outside it already.
    leave({wnd.width() / 2, 0});
    EXPECT_FALSE(pBottom->isVisible());
}

// Both search ids reach the host as events of their own while a video plays. After a stop the same
// signal has to be dropped, even though the bar object still exists and can emit it.
TEST_F(PlaybackCommandsTest, TheSearchIdsOfTheBottomBarAskForASearchOnlyWhilePlaying)
{
    Wnd& wnd = Play(Sample::MainGate);
    Hover(wnd);
    CPlaybackWndBottomBar* pBar = Shown<CPlaybackWndBottomBar>(wnd);
    ASSERT_TRUE(pBar);
    emit pBar->SignalBtnClicked(wnd.GetWndIndex(), PlaybackBottomBtn_TripwireSearch);
    emit pBar->SignalBtnClicked(wnd.GetWndIndex(), PlaybackBottomBtn_AreaSearch);
    EXPECT_EQ(Reported(WndEvent_TripwireSearch).size(), 1);
    EXPECT_EQ(Reported(WndEvent_AreaSearch).size(), 1);

    wnd.StopPlayback(false);
    emit pBar->SignalBtnClicked(wnd.GetWndIndex(), PlaybackBottomBtn_AreaSearch);
    EXPECT_EQ(Reported(WndEvent_AreaSearch).size(), 1) << "nothing plays";
}

// Covers two views of the same channels: the pop-up list, which is reused between openings, and
// the selector in the bar, which reorders them.
TEST_F(PlaybackCommandsTest, TheLinkedChannelListIsKeptAndRefilled)
{
    Wnd& wnd = Play(Sample::Lobby);
    wnd.SetLinkChannels({Sample::Lobby, Sample::Corridor, Sample::MainGate}, 0);
    Hover(wnd);
    CPlaybackWndBottomBar* pBar = Shown<CPlaybackWndBottomBar>(wnd);
    ASSERT_TRUE(pBar);

    // Opens the list, lets the caller look at its table and closes it again. The list runs modally
    // inside the emit, so the watch has finished and the pointer is set before the return. A list
    // that never opened gives null.
    const auto run = [&](auto&& act) {
        CLinkChannelWgt* pShown = nullptr;
        OnNext<CLinkChannelWgt>([&](CLinkChannelWgt& list) {
            pShown = &list;
            act(*list.findChild<QAbstractItemView*>("m_LinkChnlTable"));
            list.reject();
        });
        emit pBar->SignalBtnClicked(wnd.GetWndIndex(), CWndBottomBar::LinkChannelBtn);
        return pShown;
    };
    QStringList rows;
    const auto readRows = [&](QAbstractItemView& view) {
        // Cleared on each run, so the row count belongs to one opening. The check for two rows
        // would otherwise see five.
        rows.clear();
        for (int i = 0; i < view.model()->rowCount(); ++i)
            rows << view.model()->index(i, 0).data().toString();
    };
    CLinkChannelWgt* pFirst = run(readRows);
    EXPECT_EQ(rows.size(), 3);

    wnd.SetLinkChannels({Sample::Lobby, Sample::Corridor}, 0);
    // The same address twice means the list was hidden and shown again, not built anew.
    EXPECT_EQ(run(readRows), pFirst) << "one list, made once";
    EXPECT_EQ(rows.size(), 2) << "refilled, without the old rows";

    // The bar's selector puts the shown channel at its head.
    wnd.SetLinkChannels({Sample::Corridor, Sample::Lobby, Sample::MainGate}, 1);
    const auto* pSelector = pBar->findChild<QComboBox*>("BTN_LINKCHANNEL");
    ASSERT_TRUE(pSelector);
    QStringList codes;
    for (int i = 0; i < pSelector->count(); ++i)
        codes << pSelector->itemData(i).toString();
    // With the list corridor, lobby, main gate and position 1 shown, the lobby moves to the front
    // and the other two follow in their given order. The current index is then 0 rather than the 1
    // passed in.
    EXPECT_EQ(codes, QStringList({QString(Sample::Lobby), QString(Sample::Corridor), QString(Sample::MainGate)}));
    EXPECT_EQ(pSelector->currentIndex(), 0);
}

// Two kinds of list are tried because they close differently: the search list is an ordinary child
// that can be checked from outside, while the linked-channel list holds the caller until it is
// closed.
TEST_F(PlaybackCommandsTest, ReapplyingTheStreamChoiceClosesTheListsOpenOverAPlaybackWindow)
{
    Area().GetWindowConfig()->SetThumbnailSearchEnabled(true);
    Wnd& wnd = Play(Sample::Lobby);
    wnd.SetLinkChannels({Sample::Lobby, Sample::Corridor}, 0);
    Hover(wnd);
    CPlaybackWndBottomBar* pBar = Shown<CPlaybackWndBottomBar>(wnd);
    ASSERT_TRUE(pBar);

    emit pBar->sgnSearchBtnClicked(wnd.GetWndIndex(), wnd.mapToGlobal(wnd.rect().center()));
    // Looked up anew on each call, since the list need not exist until the signal has been
    // handled.
    const auto searchList = [&] { return wnd.findChild<CSearchListWidget*>(); };
    ASSERT_TRUE(Eventually([&] { return searchList() && searchList()->isVisible(); }));
    Area().ReapplyAutoStream();
    EXPECT_FALSE(searchList()->isVisible());

    // The linked-channel list runs modally; closing it from inside its run must end that run.
    bool bStillShown = true;
    // The flag starts as true, so a list that never opens fails the test as well. If the list
    // survives the call, it is rejected by hand; the emit below would otherwise never return and
    // the test would hang.
    OnNext<CLinkChannelWgt>([&](CLinkChannelWgt& list) {
        Area().ReapplyAutoStream();
        bStillShown = list.isVisible();
        if (bStillShown)
            list.reject();
    });
    emit pBar->SignalBtnClicked(wnd.GetWndIndex(), CWndBottomBar::LinkChannelBtn);
    EXPECT_FALSE(bStillShown);
}

TEST_F(PlaybackCommandsTest, TheMenuOffersWhatTheStateAllows)
{
    Wnd& wnd = Play(Sample::MainGate);
    // Requests the menu as a right click would, copies its entries while it is open and closes it,
    // which lets the emit return with the texts filled in.
    const auto items = [&] {
        QStringList texts;
        OnNext<QMenu>([&](QMenu& menu) {
            for (const QAction* pItem : menu.actions())
                texts << pItem->text();
            menu.close();
        });
        emit wnd.sgnRClick(0, 10, 10);
        return texts;
    };
    EXPECT_TRUE(items().contains("Detailed Tag"));
    wnd.StopPlayback(false);
    // Compared as a whole list, so any further entry left in the menu of a stopped window fails
    // the test.
    EXPECT_EQ(items(), QStringList{"Stream Type"});
}

// Runs the same menu with a right withdrawn and then granted. Each time the right is changed
// before the window starts playing, and Settle gives the change time to arrive.
TEST_F(PlaybackCommandsTest, AUserWithTheShortMenuGetsNoneWhileNothingPlays)
{
    const auto items = [&](Wnd& wnd) {
        QStringList texts;
        OnNext<QMenu>([&](QMenu& menu) {
            for (const QAction* pItem : menu.actions())
                texts << pItem->text();
            menu.close();
        });
        emit wnd.sgnRClick(wnd.GetWndIndex(), 10, 10);
        // Gives the watch about ten polls. An empty result means that no menu appeared within that
        // time, not that the test looked too early.
        QTest::qWait(100);
        return texts;
    };
    Admin({"withdraw", Administrator, "function:49"});
    Settle();
    Wnd& limited = Play(Sample::Fisheye);
    // The flag reads the opposite way to what its name suggests: it is true while the right is
    // withdrawn and false once it has been granted.
    EXPECT_TRUE(Control(limited).GetRightFlag());
    const QStringList texts = items(limited);
    EXPECT_TRUE(texts.contains("Detailed Tag"));
    EXPECT_FALSE(texts.contains("Installation Mode"));
    limited.StopPlayback(false);
    EXPECT_TRUE(items(limited).isEmpty());

    Admin({"grant", Administrator, "function:49"});
    Settle();
    Wnd& full = Play(Sample::Fisheye, 1);
    EXPECT_FALSE(Control(full).GetRightFlag());
    EXPECT_TRUE(items(full).contains("Installation Mode"));
}

// A drag on the dewarped picture has to move the pane. The cell's mouse tracking is switched off
// first, so that the fisheye code turning it on and leaving it on would be noticed.
TEST_F(PlaybackCommandsTest, ADewarpedPaneIsDraggedThroughTheSurfaceAndTheCellKeepsItsTracking)
{
    Wnd& wnd = Play(Sample::Fisheye);
    wnd.GetCell()->setMouseTracking(false);
    // Set up before the menu calls, so that a surface event sent while they run is recorded too.
    QSignalSpy events(&Control(wnd), &CPlaybackControl::SignalGeneralPlaybackEvent);
    wnd.OnMenuInstallMode(int(Common::FISH_MOUNT_MODE::Ceiling));
    wnd.OnMenuFishShowModel(int(Common::FISH_SHOWMODES_BASE::FourViews), 0);
    ASSERT_TRUE(Eventually([&] {
        return std::any_of(events.begin(), events.end(),
                           [](const QVariantList& event) { return event[0].toInt() == PlaybackEvent_FisheyeSurface; });
    }));
    ASSERT_TRUE(wnd.GetCell()->IsFisheyeMode());
    EXPECT_FALSE(wnd.GetCell()->hasMouseTracking());

    // Reads one number from the first pane as a fingerprint of the view. The test only compares it
    // before and after the drag; -1 stands for no panes.
    const auto pan = [&] {
        std::vector<VideoLogical::FisheyeEptz_t> panes;
        EXPECT_TRUE(Control(wnd).GetPlayer()->GetFisheyeEptzUpdateParams(panes));
        return panes.empty() ? -1 : panes.front().iArg1;
    };
    const int iBefore = pan();
    QWidget* pSurface = wnd.findChild<CWindow*>();
    ASSERT_NE(pSurface, nullptr);
    const auto send = [&](QEvent::Type eType, const QPoint& point, Qt::MouseButtons buttons) {
        // A Qt move event names no button of its own and carries the held ones separately, while
        // press and release name the button that changed. A move with no held button wouldn't
        // count as a drag.
        QMouseEvent event(eType, point, eType == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, {});
        QCoreApplication::sendEvent(pSurface, &event);
    };
    send(QEvent::MouseButtonPress, {100, 100}, Qt::LeftButton);
    // Sixty pixels to the right at the same height, with the button still held.
    send(QEvent::MouseMove, {160, 100}, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, {160, 100}, Qt::NoButton);
    EXPECT_NE(pan(), iBefore);
    EXPECT_FALSE(wnd.GetCell()->hasMouseTracking());
}

TEST_F(PlaybackCommandsTest, ARefusedDewarpingIsToldByTheControl)
{
    Wnd& wnd = Play(Sample::Fisheye);
    // Dewarping has to be available first. Otherwise the refusal below could come from a channel
    // that isn't ready yet rather than from the removed entry.
    ASSERT_TRUE(Eventually([&] { return Control(wnd).IsFisheyeEnabled(); }));
    QSignalSpy events(&Control(wnd), &CPlaybackControl::SignalGeneralPlaybackEvent);
    // Takes this play handle away from the realizer, which makes the following request fail while
    // the video itself goes on.
    Vicore::CFisheyeRealizer::Instance().RemoveFisheyePlayInfo(Control(wnd).GetPlayHandle());
    EXPECT_EQ(Control(wnd).ControlFisheye(true), WndResult_Failed);
    // Exactly one message: the failure is announced by the control, and not a second time by
    // another layer.
    EXPECT_EQ(std::count_if(events.begin(), events.end(),
                            [](const QVariantList& event) {
                                return event[0].toInt() == PlaybackEvent_Message
                                       && event[1].toString() == "Failed to enable fisheye.";
                            }),
              1);
    EXPECT_FALSE(Control(wnd).GetFisheyeMode().IsOn());
}

TEST_F(PlaybackCommandsTest, DewarpingAndZoomComeBackAfterARestart)
{
    Wnd& fisheye = Play(Sample::Fisheye, 0);
    // Stops, checks that fisheye and zoom are off in both the cell and the control, and starts
    // again at a time with video. What comes back afterwards was therefore restored by the start
    // and hadn't just survived the stop.
    const auto restart = [](Wnd& wnd) {
        wnd.StopPlayback(false);
        EXPECT_FALSE(wnd.GetCell()->IsFisheyeMode() || wnd.IsCellZoomMode() || Control(wnd).GetFisheyeMode().IsOn());
        wnd.StartPlayback(At(GoodTime(wnd)));
    };
    const int iCeiling = int(Common::FISH_MOUNT_MODE::Ceiling);
    fisheye.OnMenuInstallMode(iCeiling);
    EXPECT_TRUE(Control(fisheye).GetFisheyeState());
    restart(fisheye);
    ASSERT_TRUE(Eventually([&] { return Control(fisheye).GetFisheyeState() && fisheye.GetCell()->IsFisheyeMode(); }));
    // Choosing the mounting that is already active switches dewarping off again, so the same call
    // serves as both on and off.
    fisheye.OnMenuInstallMode(iCeiling);
    EXPECT_FALSE(Control(fisheye).GetFisheyeState());
    // Stopping is never refused; starting on a channel without a fisheye is, and takes the cell's flag back.
    EXPECT_TRUE(fisheye.EnableFisheyeWithCell(false));
    // A window straight from its constructor has nothing to switch, so even the request to turn
    // dewarping off answers false.
    EXPECT_FALSE(Wnd().EnableFisheyeWithCell(false));

    Wnd& plain = Play(Sample::MainGate, 1);
    // The flag is set by hand first, so that the refused start has something to take back.
    plain.GetCell()->SetFisheyeMode(true);
    EXPECT_FALSE(plain.EnableFisheyeWithCell(true));
    EXPECT_FALSE(plain.GetCell()->IsFisheyeMode());
    // Imitates a wheel turn over the cell of window 1, which is how zooming in begins.
    emit plain.GetCell()->SignalSingleWndEvent(1, ActiveEvent_Wheel, QPoint(50, 50), 1);
    ASSERT_TRUE(plain.IsCellZoomMode());
    restart(plain);
    EXPECT_TRUE(Eventually([&] { return plain.IsCellZoomMode(); }));
}

// The same call is made twice. On a moving picture it ends in a notice and a failure event; once
// paused it delivers a file together with the channel's details.
TEST_F(PlaybackCommandsTest, OnlyAPausedPictureIsTakenForAQuickSearch)
{
    Wnd& wnd = Play(Sample::MainGate);
    wnd.SaveQuickSearchPicture();
    EXPECT_TRUE(Noticed("Failed to capture snapshot."));
    EXPECT_EQ(Reported(WndEvent_FyndraCaptureFailed).size(), 1);

    wnd.PausePlayback(false);
    wnd.SaveQuickSearchPicture();
    ASSERT_TRUE(Eventually([&] { return !Reported(WndEvent_FyndraCaptureReady).isEmpty(); }));
    const auto info = Reported(WndEvent_FyndraCaptureReady)[0][0].value<SnapSearchInfo_t>();
    EXPECT_TRUE(info.strPicPath.contains("/Cache/Fyndra/PlaybackSearch_"));
    // Loads the saved file again, so the reported width is checked against the picture on disk.
    EXPECT_EQ(QImage(info.strPicPath).width(), info.iWidth);
    // One second is enough here, because the paused video no longer runs away from the captured
    // moment.
    EXPECT_NEAR(info.tmCapture, Control(wnd).GetPlayTime(), 1);
}

// The first query asks for the device's own records and masks the window while the camera sleeps.
// Waking the camera lifts the mask, and the last query uses the request's default source and finds
// records with no mask in the way.
TEST_F(PlaybackCommandsTest, ASleepingCameraIsMaskedOnlyForItsOwnRecords)
{
    Wnd& wnd = AddWnd();
    EXPECT_EQ(Query(wnd, Request(Sample::SleepingCamera, 6, Source::Device)), 0);
    EXPECT_TRUE(wnd.GetSleepDeviceControl()->IsSleepMaskActive());
    EXPECT_EQ(wnd.GetWndTip(), "");

    // A camera tells it in a notice rather than in its window.
    Admin({"sleep", "wake", "--channel", Sample::SleepingCamera});
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return notices.contains("The device woke up. You can search for videos again."); }, NoticeTimeoutMs));
    EXPECT_EQ(wnd.GetWndTip(), "");
    EXPECT_FALSE(wnd.GetSleepDeviceControl()->IsSleepMaskActive());

    Query(wnd, Request(Sample::SleepingCamera));
    EXPECT_FALSE(wnd.GetSleepDeviceControl()->IsSleepMaskActive());
    EXPECT_TRUE(Control(wnd).HasRecord());
}

TEST_F(PlaybackCommandsTest, WhereVideoIsMarkedASnapshotAsksForItsText)
{
    // Set and settled before playback starts, so that the window plays with the marking already in
    // force.
    Admin({"set", "watermark-playback", "1"});
    Settle();
    Wnd& wnd = Play(Sample::MainGate);

    // Cancelling the text dialog cancels the snapshot, which shows as a negative result. The video
    // must be playing again afterwards, not left paused.
    OnNext<CaptureWaterMarkDlg>([](CaptureWaterMarkDlg& dialog) { dialog.reject(); });
    EXPECT_LT(wnd.SnapPicture(true), 0);
    EXPECT_EQ(Control(wnd).GetPlayState(), PlayState_Playing);

    OnNext<CaptureWaterMarkDlg>([](CaptureWaterMarkDlg& dialog) {
        dialog.findChild<QLineEdit*>()->setText("Case 12");
        dialog.accept();
    });
    EXPECT_GE(wnd.SnapPicture(true), 0);
    EXPECT_TRUE(Noticed("Snapshot captured."));
}

// While the cover is up the bars must stay hidden, although the pointer never leaves the picture.
// The marking is ended once by request and once by a stop, and the two endings report different
// events.
TEST_F(PlaybackCommandsTest, MarkingOnThePictureKeepsTheBarsAwayAndAStopEndsIt)
{
    Wnd& wnd = Play(Sample::MainGate);
    Hover(wnd);
    wnd.ShowThumbnailCover();
    ASSERT_TRUE(wnd.IsMattingActive());
    EXPECT_FALSE(Shown<CPlaybackWndToolBar>(wnd));

    // A refresh of the play state while the pointer stays on the picture must not lay a bar over the cover.
    wnd.UpdateToolBarStatus();
    wnd.UpdateBottomBarStatus();
    EXPECT_FALSE(Shown<CPlaybackWndToolBar>(wnd));
    EXPECT_FALSE(Shown<CPlaybackWndBottomBar>(wnd));

    wnd.ExitFrameMatting();
    EXPECT_TRUE(Shown<CPlaybackWndToolBar>(wnd)) << "the bars come back once the marking has ended";
    wnd.ShowThumbnailCover();
    ASSERT_TRUE(wnd.IsMattingActive());

    wnd.StopPlayback(false);
    EXPECT_FALSE(wnd.IsMattingActive());
    // One exit from the request and one from the stop. The abort below is counted once, since only
    // the stop cuts a marking short.
    EXPECT_EQ(Reported(WndEvent_MattingExit).size(), 2) << "the host gives back its controls";
    EXPECT_EQ(Reported(WndEvent_FyndraAborted).size(), 1);
}

// The bar offers linked channels only when there is a real choice and the shown one is among them.
// The first two lists break one condition each: a single channel, and position 5 in a list of two.
TEST_F(PlaybackCommandsTest, ALinkedChannelIsQueriedOnceWhenChosen)
{
    Wnd& wnd = Play(Sample::Lobby);
    wnd.SetLinkChannels({Sample::Lobby}, 0);
    Hover(wnd);
    CPlaybackWndBottomBar* pBar = Shown<CPlaybackWndBottomBar>(wnd);
    ASSERT_TRUE(pBar);
    EXPECT_EQ(pBar->GetLinkChannelCount(), 0) << "one channel offers nothing to switch to";
    wnd.SetLinkChannels({Sample::Lobby, Sample::Corridor}, 5);
    EXPECT_EQ(pBar->GetLinkChannelCount(), 0) << "nor does a shown channel outside the list";

    wnd.SetLinkChannels({Sample::Lobby, Sample::Corridor}, 0);
    EXPECT_EQ(pBar->GetLinkChannelCount(), 2);
    emit pBar->sgnChnlSelectChange(Sample::Lobby);
    // Nothing is expected to happen, so there is no event to wait for; the pause gives a wrong
    // switch the time to show up.
    QTest::qWait(50);
    EXPECT_TRUE(Reported(WndEvent_PlaybackLinkSwitched).isEmpty()) << "the shown channel is not switched to";

    emit pBar->sgnChnlSelectChange(Sample::Corridor);
    ASSERT_TRUE(Eventually([&] { return !Reported(WndEvent_PlaybackLinkSwitched).isEmpty(); }));
    EXPECT_EQ(Reported(WndEvent_PlaybackLinkSwitched).size(), 1);
    EXPECT_EQ(Reported(WndEvent_PlaybackLinkSwitched)[0][0].value<RecordQueryParam_t>().strChannelId, Sample::Corridor);
    EXPECT_EQ(Control(wnd).GetChannelId(), Sample::Corridor);
    EXPECT_FALSE(wnd.HasPlayObject()) << "the old channel's video is stopped";
}

// The first half closes the window a track started from; the second releases a window that has a
// search window and a sleep mask open and checks that neither outlives it.
TEST_F(PlaybackCommandsTest, ClosingTheWindowWhereATrackBeganEndsTheTrack)
{
    Wnd& wnd = Play(Sample::MainGate);
    WndStateRecord track = wnd.GetWndStateRecord();
    track.bTracking = true;
    track.iTrackMode = TrackMode_Origin;
    wnd.SetWndStateRecord(track);
    ASSERT_TRUE(wnd.ShowVisualTrackCover());

    Area().DestroyWnd(0, false);
    EXPECT_EQ(Reported(WndEvent_VisualTrackClosed).size(), 1);

    // Closing takes the sleep mask and the quick target search window away with the video.
    Wnd& other = Play(Sample::MainGate, 1);
    ASSERT_TRUE(other.CreateFyndraWnd());
    ASSERT_TRUE(other.ShowSleepDeviceMask(true));
    other.ReleaseWnd();
    EXPECT_FALSE(other.GetFyndraWnd());
    // There is no mask left to hide, so the call reports false. The control is gone as well, so
    // nothing may be asked of it after a release.
    EXPECT_FALSE(other.ShowSleepDeviceMask(false));
    EXPECT_FALSE(other.GetPlaybackControl());
}

// The window doesn't change the stream itself: it remembers the stream it leaves and asks the
// host. The steps build on each other, since each one checks whether that remembered stream was
// kept, replaced or reset.
TEST_F(PlaybackCommandsTest, AnotherStreamIsAskedOfTheHostAndTheStreamLeftIsKept)
{
    using VideoLogical::StreamType_e;
    Wnd& wnd = Play(Sample::MainGate);
    ASSERT_EQ(wnd.PausePlayback(true), 0);
    // Makes the third stream the one in use, so that asking for the sub stream below has a
    // distinct value to remember.
    Control(wnd).SetRecordQueryOption(StreamType_e::Third);
    const PlayState_e eSaved = Info(wnd).eSavedPlayState;

    wnd.OnMenuStreamType(int(StreamType_e::Sub));
    EXPECT_EQ(Info(wnd).ePreviousStreamType, StreamType_e::Third);
    // How the video stood is the control's to keep when the host restarts it.
    EXPECT_EQ(Info(wnd).eSavedPlayState, eSaved);
    EXPECT_EQ(Reported(WndEvent_PlaybackStreamChange), (QList<QVariantList>{{int(StreamType_e::Sub), QVariant()}}));

    // Without the flag only the host hears of it.
    Control(wnd).SetRecordQueryOption(StreamType_e::Sub);
    wnd.UpdateWndInfo(int(StreamType_e::Main), false);
    // The query option is already the sub stream, yet the remembered one is still the third: with
    // false the request goes out and the memory isn't touched.
    EXPECT_EQ(Info(wnd).ePreviousStreamType, StreamType_e::Third);
    EXPECT_EQ(Reported(WndEvent_PlaybackStreamChange).size(), 2);

    // A restart on the new stream keeps it; a fresh start forgets it.
    wnd.StartPlayback(At(GoodTime(wnd)), true);
    EXPECT_EQ(Info(wnd).ePreviousStreamType, StreamType_e::Third);
    wnd.StartPlayback(At(GoodTime(wnd)));
    EXPECT_EQ(Info(wnd).ePreviousStreamType, StreamType_e::Any);

    wnd.UpdatePlayState(true);
    // The fresh start had reset the memory to Any, so the main stream found here was stored by
    // this call.
    EXPECT_EQ(Info(wnd).ePreviousStreamType, StreamType_e::Main);

    // Once the window is released, its menu asks the host for nothing.
    wnd.ReleaseWnd();
    wnd.OnMenuStreamType(int(StreamType_e::Third));
    EXPECT_EQ(Reported(WndEvent_PlaybackStreamChange).size(), 2);
}
