/*
 * Runs a whole player panel against the sample site and checks what the user would see of it: play
 * states, the time axis, the control bar, notices and full screen. A test builds the panel with
 * MakePanel, usually fills windows with Query and Play, acts through the panel's slots, signals or
 * keys, and reads the outcome from the window's control, the progress module or the bar. Answers
 * arrive asynchronously, so outcomes are awaited with Eventually, while a fixed wait shows that
 * something does not happen. A modal box blocks the call that opens it, so the timer that answers
 * it is started beforehand.
 */
#include "PlayerPanelTest.h"

#include "MonitorUI/UI/FyndraSearch/FyndraControl.h"
#include "MonitorUI/UI/VideoPlayer/LocalProgress.h"
#include "MonitorUI/UI/VideoPlayer/PlayerCtrlBar.h"
#include "MonitorUI/UI/VideoPlayer/PlayerWnd.h"
#include "WindowModule/Cell/SingleWnd.h"
#include "WindowModule/Container/WindowContain.h"
#include "WindowModule/Control/PlaybackControl.h"
#include "WindowModule/Control/PreviewControl.h"
#include "WindowModule/CtrlBar/BasePlaybackCtrlBar.h"
#include "WindowModule/SnapSearchInfo.h"
#include "WindowModule/Utils/CaptureWaterMarkDlg.h"
#include "WindowModule/Window/PlaybackWnd.h"
#include "WindowModule/Window/PreviewWnd.h"
#include "WindowModule/WindowConfig.h"
#include "WindowModule/WindowManager/WindowManager.h"
#include "api/ResultCode.h"
#include "facade/LocalIniFile.h"
#include "facade/LocalSettings.h"
#include "facade/SnapHelper.h"
#include "facade/UIPluginMessage.h"
#include "facade/VerifyPasswordDlg.h"
#include "facade/playback/PlaybackProgressModule.h"
#include "facade/playback/RecordRangeDlg.h"
#include "facade/playback/TimeAxis.h"
#include "facade/playback/TimeAxisView.h"
#include "logic/LogicThread.h"
#include "support/FacadeTest.h"
#include "support/SampleChannels.h"
#include "widgets/Skin.h"
#include "widgets/WyMessageBox.h"
#include "widgets/WyMessageNotify.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include <future>
#include <optional>

using namespace MonitorUI;
using namespace WindowModule;
using PlaybackLogical::PlaybackNotice_e;

namespace {

/// A panel as a host builds it, on the sample site.
class PlayerWndTest : public CPlayerPanelTest
{
protected:
    CWindowContain& Grid() const { return *Manager().GetWindowContain(); }
    // The control is looked up anew on each call and may be null before the window's first query,
    // which Query allows for. Later code in the tests uses it unchecked.
    CPlaybackControl* Control(int iWndIndex) const { return Manager().GetPlaybackControl(iWndIndex); }
    Vicore::QPlaybackProgressModule& Progress() const { return *m_pPlayer->GetProgressModule(); }

    /// The records of yesterday, shown still at its first minute.
    void Query(int iWndIndex, const char* szChannelId)
    {
        PlaybackLogical::RecordQueryParam_t param;
        param.strChannelId = szChannelId;
        param.eSource = PlaybackLogical::RecordSource_e::Centre;
        // The range is inclusive: it starts at local midnight and ends 86399 s later, the last
        // second of a day of 24 hours. The picture asked for lies at 00:01:00.
        param.tRangeBegin = Yesterday();
        param.tRangeEnd = param.tRangeBegin + 24 * 3600 - 1;
        m_pPlayer->QueryRecord(iWndIndex, param, param.tRangeBegin + 60);
        // The wait ends with the first records; the sections on the time axis may come later, so
        // tests that need them wait again. A failed assertion here leaves only this helper, not
        // the test that called it.
        ASSERT_TRUE(Eventually([&] { return Control(iWndIndex) && Control(iWndIndex)->HasRecord(); }));
    }

    void Play(int iWndIndex)
    {
        // The bar's buttons act on the focused window, so the focus moves first. BTN_PLAY also
        // pauses a playing window, so this must be called for a window that is not playing yet.
        Grid().SetCurWndIndex(iWndIndex);
        m_pPlayer->OnPlayerCtrlBarClicked(BTN_PLAY, 0);
        ASSERT_TRUE(Eventually([&] { return Control(iWndIndex)->GetPlayState() == PlayState_Playing; }));
    }

    static int64_t Yesterday() { return QDate::currentDate().addDays(-1).startOfDay().toSecsSinceEpoch(); }

    /// The next modal box is answered with its OK or its Cancel button.
    void AnswerNextBox(bool bOk)
    {
        // Call this before the action that opens the box: that action does not return until the
        // box is closed, and this timer fires inside the box's own event loop. The timer stops
        // before the click, so it answers one box, and the text is kept because the click ends the
        // box.
        auto* pPoll = new QTimer(m_pPlayer.get());
        QObject::connect(pPoll, &QTimer::timeout, [pPoll, bOk, this] {
            if (auto* pBox = qobject_cast<WYGUI::WyMessageBox*>(QApplication::activeModalWidget())) {
                pPoll->stop();
                m_strLastBox = pBox->GetText();
                pBox->findChild<QAbstractButton*>(bOk ? "MsgBtnOk" : "MsgBtnCancel")->click();
            }
        });
        pPoll->start(20);
    }

    QString m_strLastBox;
};

TEST_F(PlayerWndTest, AQueryShowsItsSectionsStillAndPlayingMovesTheIndicatorWithTheKeys)
{
    MakePanel(PanelMode_Playback, WndType_Playback);
    Query(0, Sample::Lobby);
    EXPECT_TRUE(Eventually([&] { return !Progress().GetTimeAxis(0)->GetSections().empty(); }));
    // A start that should not come gets time to show itself; the query alone must leave the window
    // still.
    QTest::qWait(1500);
    EXPECT_NE(Control(0)->GetPlayState(), PlayState_Playing);

    Play(0);
    // The indicator follows the first playback of the panel, which no live video has started the clock for.
    const qint64 tStarted = Progress().GetPlayIndicator(0);
    EXPECT_TRUE(Eventually([&] { return Progress().GetPlayIndicator(0) >= tStarted + 2; }));

    // The keys go to the panel itself: Up takes the speed from 1x to 2x, and Space pauses the
    // focused window.
    QTest::keyClick(m_pPlayer.get(), Qt::Key_Up);
    EXPECT_TRUE(Eventually([&] { return m_pPlayer->GetCtrlBar()->GetSpeedText() == "2x"; }));
    QTest::keyClick(m_pPlayer.get(), Qt::Key_Space);
    EXPECT_TRUE(Eventually([&] { return Control(0)->GetPlayState() == PlayState_Paused; }));
}

TEST_F(PlayerWndTest, DraggingTheTimeAxisPastTheKnownRecordsAsksForTheNextStretch)
{
    MakePanel(PanelMode_Playback, WndType_Playback);
    Query(0, Sample::Lobby);
    // The end of the known range is what the later checks compare with, so the whole day must have
    // been answered before the first drag.
    ASSERT_TRUE(Eventually([&] { return Control(0)->GetQueryRange().tEnd == Yesterday() + 24 * 3600 - 1; }));
    // The progress module's signal is emitted directly, which stands for a drag without any mouse
    // events on the axis.
    const auto drag = [&](int64_t tTime) { emit Progress().sgnProgressBarMouseDragMove(0, tTime); };

    // Forward, but still ten hours or more before the last known time: nothing to ask for yet.
    drag(Yesterday() + 3600);
    QTest::qWait(1000);
    EXPECT_EQ(Control(0)->GetQueryRange().tEnd, Yesterday() + 24 * 3600 - 1);

    // Past it, and the twelve hours after the known ones are asked for, also for a window that plays nothing.
    drag(Yesterday() + 26 * 3600);
    EXPECT_TRUE(Eventually([&] { return Control(0)->GetQueryRange().tEnd >= Yesterday() + 36 * 3600 - 1; }))
        << Control(0)->GetQueryRange().tEnd - Yesterday();
}

// The answer to a drag draws the window's records anew without the lock marks of the earlier answer; the locks
// shown again are those of the lock query that follows it.
TEST_F(PlayerWndTest, TheAnswerToADragClearsTheLockMarksUntilTheLocksAreAskedForAgain)
{
    MakePanel(PanelMode_Playback, WndType_Playback);
    Query(0, Sample::Lobby);
    // The argument 1 checks the button and starts the lock mode. The two signals then give the
    // range, 30 s from 00:01:00, and end the mode as the axis would.
    m_pPlayer->OnPlayerCtrlBarClicked(BTN_LOCK, 1);
    emit Progress().sgnProgressBarLockVideo(0, QDateTime::fromSecsSinceEpoch(Yesterday() + 60),
                                            QDateTime::fromSecsSinceEpoch(Yesterday() + 90));
    emit Progress().sgnProgressBarLockVideoCancel();
    ASSERT_TRUE(Eventually([&] { return !Progress().GetTimeAxis(0)->GetLocks().empty(); }));

    // Connected after the panel, so it sees the axis as the panel left it.
    std::optional<size_t> locksAfterDrag;
    std::optional<size_t> sectionsAfterDrag;
    QObject::connect(&Manager(), &CWindowManager::SignalControlGeneralEvent, m_pPlayer.get(),
                     [&](int, int iEvent, const QVariant& result) {
                         // The signal carries other events and other kinds of answer too. Only the
                         // one that appends records to the known ones may fill the two values.
                         if (iEvent == PlaybackCtrlEvent_RecordQueryResult
                             && result.value<RecordQueryResultInfo_t>().eKind
                                    == PlaybackLogical::RecordDataNotice_e::RecordsAppended) {
                             locksAfterDrag = Progress().GetTimeAxis(0)->GetLocks().size();
                             sectionsAfterDrag = Progress().GetTimeAxis(0)->GetSections().size();
                         }
                     });
    emit Progress().sgnProgressBarMouseDragMove(0, Yesterday() + 26 * 3600);
    ASSERT_TRUE(Eventually([&] { return locksAfterDrag.has_value(); }));
    // Both counts were taken while the answer was being delivered. Read from the axis at this
    // point, the locks might already include those of the following lock query.
    EXPECT_EQ(*locksAfterDrag, 0u);
    EXPECT_GT(*sectionsAfterDrag, 0u);
    EXPECT_TRUE(Eventually([&] { return Progress().GetTimeAxis(0)->GetLocks().size() == 1; }));
}

TEST_F(PlayerWndTest, APauseAtHighSpeedBringsTheIndicatorToTheStillPicture)
{
    MakePanel(PanelMode_Playback, WndType_Playback);
    Query(0, Sample::Lobby);
    Play(0);
    // The query's own start, at its first minute, comes after the click.
    ASSERT_TRUE(Eventually([&] { return Control(0)->GetPlayTime() >= Yesterday() + 60; }));
    // The speed is raised after playing has begun, and the bar's text shows when the new speed has
    // been taken.
    m_pPlayer->SetPlaySpeed(FastestSpeedStep);
    ASSERT_TRUE(Eventually([&] { return m_pPlayer->GetCtrlBar()->GetSpeedText() == "64x"; }));

    // Half-way between two ticks at that speed, when the picture is some 30 s ahead of the indicator.
    const qint64 tStarted = Progress().GetPlayIndicator(0);
    // A step of more than 32 s shows that the indicator already moves at the new speed. The change
    // awaited next marks a tick, and 500 ms after it the picture is about 0.5 * 64 = 32 s further
    // on.
    ASSERT_TRUE(Eventually([&] { return Progress().GetPlayIndicator(0) > tStarted + 32; }));
    const qint64 tTick = Progress().GetPlayIndicator(0);
    ASSERT_TRUE(Eventually([&] { return Progress().GetPlayIndicator(0) != tTick; }));
    QTest::qWait(500);
    QTest::keyClick(m_pPlayer.get(), Qt::Key_Space);
    ASSERT_TRUE(Eventually([&] { return Control(0)->GetPlayState() == PlayState_Paused; }));
    // The still picture is a whole frame, which may lie a little off the key frame shown last.
    QTest::qWait(300);
    const int64_t tStill = Control(0)->GetPlayTime();
    // The indicator must jump to the picture rather than wait for a tick, as none is due in a
    // paused window. One second of difference is allowed for rounding.
    EXPECT_TRUE(Eventually([&] { return std::abs(Progress().GetPlayIndicator(0) - tStill) <= 1; }))
        << Progress().GetPlayIndicator(0) << " against the picture's " << tStill;
    // Checked once more after a wait longer than a tick, so that a late update which pulls the
    // indicator away again is noticed.
    QTest::qWait(1500);
    EXPECT_LE(std::abs(Progress().GetPlayIndicator(0) - Control(0)->GetPlayTime()), 1);
}

TEST_F(PlayerWndTest, WhileASnapshotAsksForItsWatermarkTheBarShowsThePause)
{
    // The setting is changed before the panel is made, so the panel works with it from its start.
    Admin({"set", "watermark-playback", "1"});
    Settle();
    MakePanel(PanelMode_Playback, WndType_Playback);
    Query(0, Sample::Lobby);
    Play(0);
    // Well after the query's own start at its first minute, which comes after the click, and the notices of a start.
    ASSERT_TRUE(Eventually([&] { return Control(0)->GetPlayTime() >= Yesterday() + 63; }));
    auto* pPlay = m_pPlayer->GetCtrlBar()->findChild<QAbstractButton*>("playButton");
    ASSERT_TRUE(pPlay);
    ASSERT_TRUE(Eventually([&] { return pPlay->isChecked(); }));

    // The dialog is answered once the bar has shown the pause, or after a while without it.
    bool bShownPaused = false;
    QElapsedTimer open;
    auto* pPoll = new QTimer(m_pPlayer.get());
    // The key press below does not return while the dialog is open, so everything that concerns
    // the open dialog is looked at in this timer. The captured locals stay alive because the
    // dialog is answered before that call returns.
    QObject::connect(pPoll, &QTimer::timeout, [&] {
        auto* pDialog = qobject_cast<CaptureWaterMarkDlg*>(QApplication::activeModalWidget());
        if (!pDialog)
            return;
        // The clock starts when the dialog is first seen. Its validity later serves as proof that
        // there was a dialog at all.
        if (!open.isValid())
            open.start();
        // The state of the window and the button are read in the same tick, so both must show the
        // pause together. After 3 s without it the dialog is closed anyway, so that the test fails
        // instead of hanging.
        bShownPaused = Control(0)->GetPlayState() == PlayState_Paused && !pPlay->isChecked();
        if (bShownPaused || open.elapsed() > 3000) {
            pPoll->stop();
            pDialog->reject();
        }
    });
    pPoll->start(20);
    QTest::keyClick(m_pPlayer.get(), Qt::Key_P);

    EXPECT_TRUE(open.isValid()) << "the snapshot asked for its watermark";
    EXPECT_TRUE(bShownPaused);
    // The dialog was rejected, and the window must play on all the same. It does so by the time
    // the key press returns, while the bar may follow a little later.
    EXPECT_EQ(Control(0)->GetPlayState(), PlayState_Playing);
    EXPECT_TRUE(Eventually([&] { return pPlay->isChecked(); })) << "the bar plays on with the video";
}

TEST_F(PlayerWndTest, AfterALockThePlayingWindowStillOffersItsQuickTargetSearch)
{
    MakePanel(PanelMode_Playback, WndType_Playback);
    Query(0, Sample::Lobby);
    Play(0);
    const auto& fyndra = *m_pPlayer->GetCtrlBar()->findChild<QAbstractButton*>("BTN_FYNDRA");
    ASSERT_TRUE(Eventually([&] { return fyndra.isEnabled(); }));

    m_pPlayer->OnPlayerCtrlBarClicked(BTN_LOCK, 1);
    // The locked range is the last 30 s up to the picture now shown.
    const int64_t tNow = Control(0)->GetPlayTime();
    emit Progress().sgnProgressBarLockVideo(0, QDateTime::fromSecsSinceEpoch(tNow - 30),
                                            QDateTime::fromSecsSinceEpoch(tNow));
    emit Progress().sgnProgressBarLockVideoCancel();
    // Neither check waits: leaving the lock mode must not pause the window or grey the button even
    // for a moment.
    EXPECT_EQ(Control(0)->GetPlayState(), PlayState_Playing);
    EXPECT_TRUE(fyndra.isEnabled());
}

// The user marks the range with a drag over the time axis, confirms it, and the window's channel locks it.
TEST_F(PlayerWndTest, ARangeDrawnOnTheTimeAxisInTheLockModeIsLocked)
{
    MakePanel(PanelMode_Playback, WndType_Playback);
    Query(0, Sample::Lobby);
    auto& axis = *Progress().findChild<Vicore::CTimeAxisView*>("timeAxis");
    ASSERT_TRUE(Eventually([&] { return !Progress().GetTimeAxis(0)->GetSections().empty(); }));
    m_pPlayer->OnPlayerCtrlBarClicked(BTN_LOCK, 1);
    // Entering the lock mode puts a first range on the axis at once, which the drag then replaces.
    ASSERT_TRUE(axis.GetSelection());

    // Within the records of the day, and away from the range that the mode began with
    const int iFrom = axis.width() / 2 + axis.width() / 8;
    const int iTo = axis.width() / 2 + axis.width() / 4;
    // The expected times are taken before the drag, while the axis stands as the user sees it on
    // pressing the button.
    const Vicore::TimeSpan_t drawn{axis.TimeAt(iFrom), axis.TimeAt(iTo)};
    const qint64 tNeedle = axis.GetNeedleTime();
    // The events are sent synchronously to the middle of the axis's height, so each one has been
    // handled before the next is made.
    const auto send = [&axis](QEvent::Type eType, int x, Qt::MouseButtons buttons) {
        const QPoint point(x, axis.height() / 2);
        QMouseEvent event(eType, point, axis.mapToGlobal(point), Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(&axis, &event);
    };
    send(QEvent::MouseButtonPress, iFrom, Qt::LeftButton);
    // Ten equal moves, for example 510, 520 and so on up to 600, stand for a real drag; the last
    // one reaches the end exactly.
    for (int i = 1; i <= 10; ++i)
        send(QEvent::MouseMove, iFrom + (iTo - iFrom) * i / 10, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, iTo, Qt::NoButton);
    // In the lock mode a drag draws a range. An unchanged needle shows that it did not also move
    // the axis in time.
    EXPECT_EQ(axis.GetNeedleTime(), tNeedle);
    ASSERT_TRUE(axis.GetSelection());
    EXPECT_EQ(*axis.GetSelection(), drawn);

    Progress().findChild<QAbstractButton*>("btnRangeOk")->click();
    // The click returns with the dialog still open, so it can be looked up and confirmed right
    // here, without a timer as for the modal boxes.
    auto* pDialog = Progress().findChild<Vicore::CRecordRangeDlg*>();
    ASSERT_TRUE(pDialog);
    pDialog->findChild<QAbstractButton*>("btnDialogOk")->click();
    ASSERT_TRUE(Eventually([&] { return !Progress().GetTimeAxis(0)->GetLocks().empty(); }));
    const Vicore::RecordLockInfo& lock = Progress().GetTimeAxis(0)->GetLocks().front();
    // Both ends must match to the second: neither the dialog nor the site may round or widen what
    // was drawn.
    EXPECT_EQ(lock.tBegin, drawn.tBegin);
    EXPECT_EQ(lock.tEnd, drawn.tEnd);
    EXPECT_FALSE(axis.GetSelection()) << "the lock mode ends with the lock";
}

TEST_F(PlayerWndTest, AnotherStreamLeavesTheLocksOfTheOldOneBehind)
{
    MakePanel(PanelMode_Playback, WndType_Playback);
    Query(0, Sample::Lobby);
    Play(0);
    m_pPlayer->OnPlayerCtrlBarClicked(BTN_LOCK, 1);
    const int64_t tNow = Control(0)->GetPlayTime();
    emit Progress().sgnProgressBarLockVideo(0, QDateTime::fromSecsSinceEpoch(tNow - 30),
                                            QDateTime::fromSecsSinceEpoch(tNow));
    emit Progress().sgnProgressBarLockVideoCancel();
    // The lock has to be visible first; otherwise its absence after the change of stream would
    // prove nothing.
    ASSERT_TRUE(Eventually([&] { return !Progress().GetTimeAxis(0)->GetLocks().empty(); }));

    // Sub stream 1 is played from the records that are known, which show again; the lock was of the main stream.
    m_pPlayer->OnPlaybackStreamChange(0, int(VideoLogical::StreamType_e::Sub));
    EXPECT_TRUE(Progress().GetTimeAxis(0)->GetLocks().empty());
    EXPECT_FALSE(Progress().GetTimeAxis(0)->GetSections().empty());
}

TEST_F(PlayerWndTest, OnAnotherStreamAWindowPlaysOrStandsStillAsTheUserLastAsked)
{
    using VideoLogical::StreamType_e;
    MakePanel(PanelMode_Playback, WndType_Playback);
    Query(0, Sample::Lobby);
    Query(1, Sample::Corridor);
    // The lambdas below take this by reference, so setting it points all of them at another
    // window.
    int iWnd = 0;
    const auto state = [&] { return Control(iWnd)->GetPlayState(); };
    // A window stands still in either of two states, paused or stepped by frames; a window that
    // comes up paused may show either.
    const auto isStill = [&] { return state() == PlayState_Paused || state() == PlayState_FrameStep; };
    const auto click = [&](int iButton) {
        Grid().SetCurWndIndex(iWnd);
        m_pPlayer->OnPlayerCtrlBarClicked(iButton, 0);
    };
    const auto changeStream = [&](StreamType_e eStream) { m_pPlayer->OnPlaybackStreamChange(iWnd, int(eStream)); };
    // Until its first picture has come, a restarted window has not yet done what it was started for.
    const auto shows = [&](StreamType_e eStream) {
        return Eventually([&] {
            const PlaybackWndInfo_t& info = *Control(iWnd)->GetWndInfo();
            return info.ePlayedStream == eStream && info.bStreamStarted;
        });
    };
    // The state alone could say playing while the picture hangs, so the time must also move on
    // during the wait.
    const auto playsOn = [&] {
        const int64_t tShown = Control(iWnd)->GetPlayTime();
        QTest::qWait(1500);
        return state() == PlayState_Playing && Control(iWnd)->GetPlayTime() > tShown;
    };
    // A failed assertion in here leaves only the lambda, so its caller wraps it in
    // ASSERT_NO_FATAL_FAILURE. The closing click makes the window play again, so each caller gets
    // back a playing window.
    const auto pauseAndChangeTo = [&](StreamType_e eStream) {
        click(BTN_PLAY);
        ASSERT_TRUE(Eventually([&] { return state() == PlayState_Paused; }));
        changeStream(eStream);
        ASSERT_TRUE(shows(eStream));
        ASSERT_TRUE(Eventually(isStill));
        // The window is checked again after a while, so that one which comes up still and then
        // starts by itself is caught.
        QTest::qWait(1500);
        ASSERT_TRUE(isStill()) << "a paused window comes up still on its new stream, and stays so: " << int(state());
        click(BTN_PLAY);
        ASSERT_TRUE(Eventually([&] { return state() == PlayState_Playing; }));
    };

    // The loop counts with the shared index itself, so the lambdas follow it. It ends at 2, where
    // there is no query, which is why the index is set again before the next step.
    for (iWnd = 0; iWnd < 2; ++iWnd) {
        Play(iWnd);
        ASSERT_TRUE(Eventually([&] { return Control(iWnd)->GetPlayTime() >= Yesterday() + 60; }));
        ASSERT_NO_FATAL_FAILURE(pauseAndChangeTo(StreamType_e::Sub));
    }

    // Resumed, it plays on the next stream: the pause it came up with is spent. The third stream's records are
    // asked for anew, and the window is started again on their answer.
    iWnd = 0;
    // The window was resumed at the end of pauseAndChangeTo, so a pause remembered from the
    // earlier change must not return here.
    changeStream(StreamType_e::Third);
    ASSERT_TRUE(shows(StreamType_e::Third));
    EXPECT_TRUE(playsOn()) << int(state());

    // Stopped, it shows the first picture of the new stream and stands still, as any window that was not asked to
    // play, but is not stepped on.
    iWnd = 1;
    // The stop comes before the change, so no wish to play is left for the new stream to carry
    // out.
    click(BTN_STOP);
    changeStream(StreamType_e::Main);
    ASSERT_TRUE(shows(StreamType_e::Main));
    QTest::qWait(1500);
    EXPECT_EQ(state(), PlayState_Paused);
    // The stream changes right after the click, without waiting for the playback; the wish to play
    // must survive the change.
    click(BTN_PLAY);
    changeStream(StreamType_e::Sub);
    ASSERT_TRUE(shows(StreamType_e::Sub));
    EXPECT_TRUE(playsOn()) << int(state());

    // Also when it is stopped before the new stream showed how it stood.
    click(BTN_PLAY);
    ASSERT_TRUE(Eventually([&] { return state() == PlayState_Paused; }));
    // The stop follows at once, while the window still has to bring up its earlier pause on the
    // main stream. It must cancel that, and the next change must then show a still picture.
    changeStream(StreamType_e::Main);
    click(BTN_STOP);
    changeStream(StreamType_e::Sub);
    ASSERT_TRUE(shows(StreamType_e::Sub));
    QTest::qWait(1500);
    EXPECT_EQ(state(), PlayState_Paused);

    // Stopped at once again, and its records asked for anew on the third stream while it stands: the Play that
    // follows plays, though it starts the window as on a changed stream.
    changeStream(StreamType_e::Main);
    click(BTN_STOP);
    changeStream(StreamType_e::Third);
    // The mark shows that the window still counts as changing streams after the stop, which is the
    // situation the following Play must cope with.
    ASSERT_TRUE(Control(iWnd)->GetWndInfo()->bStreamSwitch);
    // Play is clicked only after the new records have arrived, so the start comes from the click
    // and not from the answer.
    ASSERT_TRUE(Eventually([&] { return !Control(iWnd)->IsQueryRunning() && Control(iWnd)->HasRecord(); }));
    click(BTN_PLAY);
    ASSERT_TRUE(Eventually([&] { return Control(iWnd)->GetWndInfo()->bStreamStarted; }));
    EXPECT_TRUE(playsOn()) << int(state());
}

TEST_F(PlayerWndTest, AWindowPausedBackwardComesUpOnAnotherStreamPausedAndTurnedForward)
{
    MakePanel(PanelMode_Playback, WndType_Playback);
    Query(0, Sample::Lobby);
    Play(0);
    ASSERT_TRUE(Eventually([&] { return Control(0)->GetPlayTime() >= Yesterday() + 60; }));
    // The reference is kept through the whole test, across the turn backward and the change of
    // stream, so each check reads the window's current state.
    const PlaybackWndInfo_t& info = *Control(0)->GetWndInfo();
    // The first click turns the window backward and plays it; the second, further below, pauses it
    // and leaves it turned backward.
    m_pPlayer->OnPlayerCtrlBarClicked(BTN_BACK, 0);
    ASSERT_TRUE(
        Eventually([&] { return info.bBackward && info.bStreamStarted && info.ePlayState == PlayState_Playing; }));
    ASSERT_TRUE(Eventually([&] { return info.tCurrentTime > 0; })) << "the progress keeps where it plays";
    m_pPlayer->OnPlayerCtrlBarClicked(BTN_BACK, 0);
    // The pause takes effect within the click, so it is checked without waiting.
    ASSERT_EQ(info.ePlayState, PlayState_Paused);

    // Its records are asked for anew, and their answer starts it backward again; on its first picture it is
    // paused and turned forward, as a Play turns a window that plays backward.
    m_pPlayer->OnPlaybackStreamChange(0, int(VideoLogical::StreamType_e::Third));
    ASSERT_TRUE(
        Eventually([&] { return info.ePlayedStream == VideoLogical::StreamType_e::Third && info.bStreamStarted; }));
    // The first picture comes while the window still runs backward. The wait leaves room for the
    // pause and the turn that follow it.
    QTest::qWait(1500);
    EXPECT_EQ(info.ePlayState, PlayState_Paused);
    EXPECT_FALSE(info.bBackward);
}

TEST_F(PlayerWndTest, TheConfiguredPlaybackStreamDecidesWhetherAnotherStreamIsAskedForAnew)
{
    using VideoLogical::StreamType_e;
    struct Case
    {
        int iMode;
        StreamType_e eNew;
        bool bQueried;
    };
    // The records that are known came of the configured stream; a mode the client does not know never asks again.
    const Case cases[] = {
        {0, StreamType_e::Third, true}, {0, StreamType_e::Sub, false},   {1, StreamType_e::Sub, true},
        {1, StreamType_e::Main, false}, {2, StreamType_e::Third, true},  {2, StreamType_e::Sub, false},
        {3, StreamType_e::Main, true},  {3, StreamType_e::Any, true},    {3, StreamType_e::Third, false},
        {4, StreamType_e::Sub, false},  {4, StreamType_e::Third, false},
    };
    MakePanel(PanelMode_Playback, WndType_Playback);
    for (const Case& c : cases) {
        // A fresh query gives each case known records and a cleared mark, so no row depends on the
        // one before it.
        Query(0, Sample::Lobby);
        ASSERT_FALSE(Control(0)->GetWndInfo()->bStreamSwitch);
        // The mode is set after the query and put back to Any before the next one, so that all
        // rows query under the same setting and only the change of stream sees the mode.
        Facade()->GetLocalConfig()->GetVideoConfig()->Set(&LocalConfigLogical::VideoConfig_t::ePlaybackStream,
                                                          StreamType_e(c.iMode));
        m_pPlayer->OnPlaybackStreamChange(0, int(c.eNew));
        // The mark is set within the call when the records are asked for anew, so it tells the two
        // ways apart without waiting for an answer.
        EXPECT_EQ(Control(0)->GetWndInfo()->bStreamSwitch, c.bQueried) << c.iMode << " " << int(c.eNew);
        Facade()->GetLocalConfig()->GetVideoConfig()->Set(&LocalConfigLogical::VideoConfig_t::ePlaybackStream,
                                                          StreamType_e::Any);
    }
}

// Beyond the configured count of windows a query asks for the sub stream, and finds its records as any other query.
TEST_F(PlayerWndTest, ASplitOfManyWindowsQueriesTheSubStreamAndShowsItsRecords)
{
    using VideoLogical::StreamType_e;
    MakePanel(PanelMode_Playback, WndType_Playback);
    Facade()->GetLocalConfig()->GetVideoConfig()->Set(&LocalConfigLogical::VideoConfig_t::bPlaybackStreamBySplit, true);
    // Nine windows still leave the stream open, as Any, while sixteen ask for Sub, so the
    // configured count lies between the two.
    for (const auto& [iWndCount, eStream] : {std::pair{9, StreamType_e::Any}, {16, StreamType_e::Sub}}) {
        m_pPlayer->SetSplitCount(iWndCount, true);
        // A new spy for each split counts only the notices of that round.
        const QSignalSpy notices(&WYGUI::WyMessageNotify::Instance(), &WYGUI::WyMessageNotify::SgnNoticeAdded);
        Query(0, Sample::Lobby);
        EXPECT_EQ(Control(0)->GetWndInfo()->eStreamType, eStream) << iWndCount;
        EXPECT_TRUE(Eventually([&] { return !Progress().GetTimeAxis(0)->GetSections().empty(); })) << iWndCount;
        // A query for the sub stream that found nothing would say so in a notice.
        EXPECT_EQ(notices.count(), 0) << iWndCount;
    }
}

// A split too small for the focused window focuses the first, and the control bar follows it.
TEST_F(PlayerWndTest, ASplitThatDropsTheFocusedWindowMovesTheBarToTheFirst)
{
    MakePanel(PanelMode_Playback, WndType_Playback);
    // Window 10 exists only in a split of more than ten, and it goes when the split shrinks to
    // windows 0 to 3.
    m_pPlayer->SetSplitCount(16, true);
    Query(10, Sample::Lobby);
    Play(10);
    auto* pDownload = m_pPlayer->GetCtrlBar()->findChild<QAbstractButton*>("BTN_DOWNLOAD");
    ASSERT_TRUE(pDownload && pDownload->isEnabled());

    const QSignalSpy events(m_pPlayer.get(), &CPlayerWnd::SignalPlayerWndEvent);
    m_pPlayer->SetSplitCount(4, true);
    EXPECT_EQ(Grid().GetCurWndIndex(), 0);
    // Window 0 was never queried, so the bar has nothing to download. A button left enabled would
    // still belong to window 10.
    EXPECT_FALSE(pDownload->isEnabled());
    // Changing the split may send other events as well, so the list is searched for the first
    // change of focus instead of being read at a fixed place.
    const auto focused = std::find_if(events.begin(), events.end(),
                                      [](const QVariantList& event) { return event[0] == PlayerEvent_FocusChanged; });
    ASSERT_NE(focused, events.end());
    EXPECT_EQ(focused->at(1).toInt(), 0);
}

TEST_F(PlayerWndTest, ADoubleClickWhereNothingWasRecordedSaysSo)
{
    MakePanel(PanelMode_Playback, WndType_Playback);
    Query(0, Sample::Lobby);
    int64_t tGap = 0;
    // The day is searched minute by minute for the first time that has no record although one
    // exists an hour earlier, so the gap follows recorded video. The half minute added keeps the
    // time off the step itself.
    for (int64_t t = Yesterday(); t < Yesterday() + 24 * 3600 && !tGap; t += 60) {
        if (!Control(0)->HasRecordAtTime(t) && Control(0)->HasRecordAtTime(t - 3600))
            tGap = t + 30;
    }
    // The sample site must have such a gap, or there is nothing to double-click on.
    ASSERT_NE(tGap, 0);

    const QSignalSpy notices(&WYGUI::WyMessageNotify::Instance(), &WYGUI::WyMessageNotify::SgnNoticeAdded);
    m_pPlayer->OnDbClickedProgressBar(0, tGap);
    // The notice comes within the call, so a count right after it is enough.
    ASSERT_EQ(notices.count(), 1);
    EXPECT_EQ(notices.at(0).at(0).value<WYGUI::Notice_t>().strText, CPlayerWnd::tr("No videos"));
}

TEST_F(PlayerWndTest, APlaybackWindowLearnsWhetherItsAreaShowsItAlone)
{
    MakePanel(PanelMode_Playback, WndType_Playback);
    Query(0, Sample::Lobby);
    CPlaybackWnd& wnd = *Manager().GetPlaybackWnd(0);
    ASSERT_TRUE(wnd.IsShowAllWnd());

    // The area's mode is set first, and the double click then makes the panel pass it on to the
    // window. The order ends with all windows shown, as at the start.
    for (const ShowMode_e eMode : {ShowMode_Single, ShowMode_All}) {
        Grid().SetShowMode(eMode);
        m_pPlayer->OnWndGeneralEvent(0, WndEvent_DoubleClick);
        EXPECT_EQ(wnd.IsShowAllWnd(), eMode == ShowMode_All);
    }
}

TEST_F(PlayerWndTest, TheChoosersMainLayoutsAreTheFirstThreeTheStoreKeeps)
{
    constexpr int MainLayouts = 3;
    MakePanel(PanelMode_Playback, WndType_Playback);
    QSignalSpy changed(m_pPlayer.get(), &CPlayerWnd::SignalWndSplitChanged);
    // The store's main layouts 0 to 4 hold 2, 3, 3, 4 and 3 windows; the panel shows 4 to begin with.
    for (const auto& [iNumber, iShown] : {std::pair{4, 4}, {0, 2}, {3, 2}, {-1, 2}, {2, 3}}) {
        const int iBefore = changed.count();
        m_pPlayer->OnCustomSplitChanged(iNumber, MainLayouts);
        EXPECT_EQ(Grid().GetWndCount(), iShown) << iNumber;
        // A refused number must not send the signal either, so the growth of the count is 1 for
        // the numbers 0 to 2 and 0 for the others.
        EXPECT_EQ(changed.count() - iBefore, iNumber >= 0 && iNumber < MainLayouts ? 1 : 0) << iNumber;
    }
}

// A quick target search enlarges the window it searches, and its search hides the panel; the windows beside it stop.
// Whoever gives the others back, they play again.
TEST_F(PlayerWndTest, TheWindowsBesideAnEnlargedOnePlayAgainWhenTheyAreShown)
{
    // Written before the panel is made, so that whatever the panel reads of it has the new value.
    Vicore::CLocalIniFile::WriteValue("time", "StopVideoStreamTime", 10);
    MakePanel(PanelMode_Live, WndType_Preview, PanelBar_NoRecordProgress);
    for (const auto& [iWndIndex, szChannel] : {std::pair{0, Sample::Lobby}, {1, Sample::Corridor}})
        ASSERT_EQ(m_pPlayer->OpenVideo(iWndIndex, {szChannel, -1}, CWindowManager::MainStream), 0);
    // A window may have no control yet, which counts as not playing.
    const auto plays = [this](int iWndIndex) {
        const CPreviewControl* pControl = Manager().GetPreviewControl(iWndIndex);
        return pControl && pControl->IsPlaying();
    };
    const auto stopped = [this] { return !Manager().GetPreviewControl(1)->IsInUse(); };
    ASSERT_TRUE(Eventually([&] { return plays(0) && plays(1); }));

    Grid().SetCurWndIndex(0);
    Grid().SetShowMode(ShowMode_Single);
    // Window 0 alone is shown now, so window 1, hidden beside it, must give up its stream.
    EXPECT_TRUE(Eventually(stopped));
    m_pPlayer->hide();
    // The short wait lets the panel work through being hidden before it is shown again.
    QTest::qWait(100);
    m_pPlayer->show();
    // Shown again, the area still shows the searched window alone.
    EXPECT_TRUE(Eventually(stopped));
    Grid().SetShowMode(ShowMode_All);
    EXPECT_TRUE(Eventually([&] { return plays(0) && plays(1); }));
}

TEST_F(PlayerWndTest, ThePartsGoByThePanelsNamesAndTheBarNarrowsBelow400)
{
    MakePanel(PanelMode_Playback, WndType_Playback);
    // Other code may look these parts up by object name, so the names are checked together with
    // the objects they lead to.
    EXPECT_EQ(m_pPlayer->findChild<CWindowContain*>("CBasePlayWnd"), &Grid());
    EXPECT_EQ(m_pPlayer->findChild<CPlayerCtrlBar*>("CPlayerBar"), m_pPlayer->GetCtrlBar());
    EXPECT_TRUE(m_pPlayer->findChild<CLocalProgress*>("wgtLocalProgress"));
    // The margins the form does not give are the style's.
    QWidget top;
    // The style is asked through a layout on a child widget, because a window's own layout can
    // have other margins. Both objects belong to the widget above and go with it.
    const QMargins style = (new QHBoxLayout(new QWidget(&top)))->contentsMargins(); // of a widget inside a window
    // With margins of zero the checks below could not tell the style's values from values set to
    // zero.
    ASSERT_NE(style, QMargins());
    const auto margins = [&](const char* szLayout) {
        return m_pPlayer->findChild<QWidget*>("wgtDownProgress")->findChild<QLayout*>(szLayout)->contentsMargins();
    };
    EXPECT_EQ(margins("verticalLayout_3"), QMargins(style.left(), style.top(), style.right(), 9));
    EXPECT_EQ(margins("horizontalLayout_2"), QMargins(style.left(), 0, style.right(), 0));
    EXPECT_EQ(margins("horizontalLayout_9"), QMargins(10, 1, style.right(), 1));

    const auto* pCtrlArea = m_pPlayer->GetCtrlBar()->findChild<CBasePlaybackCtrlBar*>();
    ASSERT_TRUE(pCtrlArea);
    // A child of the host's layout is as wide as the host makes it.
    QWidget host;
    host.resize(1280, 760);
    m_pPlayer->setParent(&host);
    host.show();
    m_pPlayer->show();
    // The width crosses the limit in both directions: 399 narrows the controls to 120, 400 gives
    // them 310, and going back to 399 must narrow them again.
    for (const auto& [iWidth, iCtrlWidth] : {std::pair{399, 120}, {400, 310}, {399, 120}}) {
        m_pPlayer->resize(iWidth, 760);
        EXPECT_EQ(m_pPlayer->width(), iWidth);
        EXPECT_EQ(pCtrlArea->minimumWidth(), iCtrlWidth) << iWidth;
    }
    // The host would delete its children when it goes out of scope, but the panel is owned by the
    // fixture's pointer, so it must be taken out first. The loop above uses EXPECT, which does not
    // return early and skip this line.
    m_pPlayer->setParent(nullptr);
}

TEST_F(PlayerWndTest, TheSearchControlAndTheSnapshotHelperComeWithTheFirstBindingOnly)
{
    {
        // This panel is never given a facade and goes at the end of the block, before the bound
        // one is made.
        CPlayerWnd unbound;
        EXPECT_FALSE(unbound.GetFyndraControl());
        EXPECT_TRUE(unbound.findChildren<Vicore::CSnapHelper*>().isEmpty());
        // The bar's buttons find nothing to start yet.
        emit unbound.GetCtrlBar()->sgnStartFyndra(SnapSource_Live, "");
        emit unbound.GetCtrlBar()->sgnExitFyndra(SnapSource_Live);
    }

    MakePanel(PanelMode_Playback, WndType_Playback);
    // A guarded pointer turns null when its object is deleted, which shows both that rebinding
    // keeps the control and that UnInit removes it.
    const QPointer<CFyndraControl> pFirst = m_pPlayer->GetFyndraControl();
    ASSERT_TRUE(pFirst);
    // Taking the facade away and giving it back must neither replace the control nor add a second
    // helper.
    m_pPlayer->SetInterfaceSetManager(nullptr);
    m_pPlayer->SetInterfaceSetManager(Facade());
    EXPECT_EQ(m_pPlayer->GetFyndraControl(), pFirst);
    EXPECT_EQ(m_pPlayer->findChildren<Vicore::CSnapHelper*>().size(), 1);

    // The panel stays with the fixture, so TearDown makes these two calls a second time; both have
    // to bear being repeated.
    m_pPlayer->StopAllWindows(false, false);
    m_pPlayer->UnInit();
    EXPECT_FALSE(pFirst);
    EXPECT_FALSE(m_pPlayer->GetFyndraControl());
    // The bar outlives the control, so its signal must also do nothing when there is no control
    // left.
    emit m_pPlayer->GetCtrlBar()->sgnManualBtnClicked(SnapSource_Live);
}

TEST_F(PlayerWndTest, InSynchronousPlayADeclinedBoxKeepsTheSpeedAndTheGroup)
{
    MakePanel(PanelMode_Playback, WndType_Playback);
    Query(0, Sample::Lobby);
    Query(1, Sample::Corridor);
    Grid().SetCurWndIndex(0);
    // The synchronous button makes a group of the queried windows and starts them, so no Play is
    // needed.
    m_pPlayer->OnPlayerCtrlBarClicked(BTN_SYNC, 0);
    ASSERT_TRUE(Manager().IsSyncPlayback());
    ASSERT_TRUE(Eventually([&] { return Control(0)->GetPlayState() == PlayState_Playing; }));

    m_pPlayer->SetPlaySpeed(10);
    EXPECT_TRUE(Eventually([&] { return m_pPlayer->GetCtrlBar()->GetSpeedText() == "8x"; }));
    // The user asks for 16x on the bar, which stands at 8x again while the question is open.
    AnswerNextBox(false);
    auto* pSpeedUp = m_pPlayer->GetCtrlBar()->findChild<QAbstractButton*>("btnSpeedInc");
    ASSERT_TRUE(pSpeedUp);
    pSpeedUp->click();
    EXPECT_TRUE(m_strLastBox.contains("For synchronous play")) << m_strLastBox.toStdString();
    // The old speed must still stand after a while, both on the bar and in the window, so a late
    // update to 16x would be noticed.
    QTest::qWait(300);
    EXPECT_EQ(m_pPlayer->GetCtrlBar()->GetSpeedText(), "8x");
    EXPECT_EQ(Control(0)->GetWndInfo()->iSpeed, 8 * NormalSpeed);

    // The window names the stream that was asked for even when the user stays in the group.
    m_strLastBox.clear();
    AnswerNextBox(false);
    m_pPlayer->OnPlaybackStreamChange(0, int(VideoLogical::StreamType_e::Third));
    EXPECT_TRUE(m_strLastBox.contains("exit synchronous play")) << m_strLastBox.toStdString();
    EXPECT_EQ(Control(0)->GetWndInfo()->eStreamType, VideoLogical::StreamType_e::Third);
    EXPECT_TRUE(Manager().IsSyncPlayback());
}

TEST_F(PlayerWndTest, InSynchronousPlayAWindowThatStartsAnewShowsTheGroupsSpeed)
{
    MakePanel(PanelMode_Playback, WndType_Playback);
    Query(0, Sample::Lobby);
    Query(1, Sample::Corridor);
    // The requested time goes back to 0 when a window takes its first answer. Both must have done
    // so, or a late answer could restart a window in the middle of the test.
    ASSERT_TRUE(Eventually([&] {
        return Control(0)->GetWndInfo()->tRequestedPlayTime == 0 && Control(1)->GetWndInfo()->tRequestedPlayTime == 0;
    })) << "both answers taken";
    Grid().SetCurWndIndex(0);
    m_pPlayer->OnPlayerCtrlBarClicked(BTN_SYNC, 0);
    m_pPlayer->SetPlaySpeed(10);

    // A first answer that the window takes only now leaves it stopped, and the host starts it anew on its own, at the
    // time its query asked for and at the speed of a start; it joins the group once it decodes.
    Control(0)->GetWndInfo()->tRequestedPlayTime = Yesterday() + 60;
    Control(0)->GetWndInfo()->ePlayState = PlayState_Stopped;
    const RecordQueryResultInfo_t answer{PlaybackLogical::RecordDataNotice_e::Records, ResultCode::Success, false};
    emit Manager().SignalControlGeneralEvent(0, PlaybackCtrlEvent_RecordQueryResult, QVariant::fromValue(answer),
                                             ResultCode::Success);
    // The panel handles the signal within the emit, so the requested time is already used up here.
    ASSERT_EQ(Control(0)->GetWndInfo()->tRequestedPlayTime, 0) << "the window was started";
    // A start begins at normal speed; reaching eight times that shows that the window took over
    // the group's speed.
    EXPECT_TRUE(Eventually([&] {
        return Control(0)->GetPlayState() == PlayState_Playing && Control(0)->GetWndInfo()->iSpeed == 8 * NormalSpeed;
    }));
    EXPECT_TRUE(Eventually([&] { return m_pPlayer->GetCtrlBar()->GetSpeedText() == "8x"; }))
        << "the bar shows the speed the window joined the group with";
}

TEST_F(PlayerWndTest, AFailureNamesTheChannelOfItsOwnWindow)
{
    MakePanel(PanelMode_Playback, WndType_Playback);
    Query(0, Sample::Lobby);
    Query(1, Sample::Corridor);
    // Window 1 is played last and keeps the focus. If a message took its channel from the focused
    // window, both texts would name the Corridor.
    Play(0);
    Play(1);

    // Both are cameras, whose windows tell it in a notice.
    const QSignalSpy notices(&WYGUI::WyMessageNotify::Instance(), &WYGUI::WyMessageNotify::SgnNoticeAdded);
    // The failures are handed to the panel directly, window 1 first, so the order of the texts
    // shows which window each came from. Two different codes must lead to the same wording.
    m_pPlayer->OnHandlePlaybackState(1, PlaybackNotice_e::Opened, ResultCode::ChannelOffline);
    m_pPlayer->OnHandlePlaybackState(0, PlaybackNotice_e::Opened, ResultCode::DeviceOffline);
    QStringList texts;
    for (const QList<QVariant>& notice : notices)
        texts << notice.at(0).value<WYGUI::Notice_t>().strText;
    EXPECT_EQ(texts, QStringList({CPlayerWnd::tr("Channel %1 is offline").arg("Corridor"),
                                  CPlayerWnd::tr("Channel %1 is offline").arg("Lobby")}));
    // A camera's failure is told in the notice alone, so the window's own tip stays empty.
    EXPECT_EQ(Manager().GetPlaybackWnd(0)->GetWndTip(), "");
    EXPECT_EQ(Control(0)->GetPlayState(), PlayState_Stopped);
}

// Its channel did not go offline when a playback ends: the window says only that it failed, and no notice names it.
TEST_F(PlayerWndTest, APlaybackThatEndsOfflineShowsItFailedWithoutNamingItsChannel)
{
    MakePanel(PanelMode_Playback, WndType_Playback);
    // Each way of ending has its own window and its own offline code, so nothing carries over from
    // the first case to the second.
    const struct
    {
        int iWndIndex;
        const char* szChannel;
        PlaybackNotice_e eEnd;
        int iError;
    } ends[] = {
        {0, Sample::Lobby, PlaybackNotice_e::RenderOver, ResultCode::ChannelOffline},
        {1, Sample::Corridor, PlaybackNotice_e::Disconnected, ResultCode::DeviceOffline},
    };
    for (const auto& end : ends) {
        Query(end.iWndIndex, end.szChannel);
        Play(end.iWndIndex);
        // Made after the window plays, so only notices caused by the end itself are counted.
        const QSignalSpy notices(&WYGUI::WyMessageNotify::Instance(), &WYGUI::WyMessageNotify::SgnNoticeAdded);
        m_pPlayer->OnHandlePlaybackState(end.iWndIndex, end.eEnd, end.iError);
        const CPlaybackWnd& wnd = *Manager().GetPlaybackWnd(end.iWndIndex);
        EXPECT_EQ(Control(end.iWndIndex)->GetPlayState(), PlayState_Stopped) << end.szChannel;
        EXPECT_EQ(wnd.GetWndTip(), "") << end.szChannel;
        // The failure shows in the cell's status, as neither a tip nor a notice tells it.
        EXPECT_EQ(wnd.GetCell()->GetPlayStatus(), PlayStatus_Failed) << end.szChannel;
        EXPECT_EQ(notices.count(), 0) << end.szChannel;
    }
}

TEST_F(PlayerWndTest, APanelDeletedInFullScreenWhilePlayingTakesItsBarsAlong)
{
    MakePanel(PanelMode_Playback, WndType_Playback);
    Query(0, Sample::Lobby);
    Play(0);
    m_pPlayer->ToggleFullScreen();
    ASSERT_TRUE(Manager().GetWindowConfig()->GetAreaState()->bFullScreen);
    // In full screen the bar floats outside the panel, so it does not simply go as the panel's
    // child. The guarded pointer shows whether it was deleted as well.
    const QPointer<QWidget> pBar = m_pPlayer->GetCtrlBar();
    ASSERT_TRUE(Eventually([&] { return pBar->isVisible(); }));

    // The panel is deleted without being stopped or unbound first, so its destructor has to cope
    // alone. TearDown then finds no panel and skips those steps.
    m_pPlayer.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(pBar);
    // A floating part left behind would be a visible window of its own, so none may remain.
    const QWidgetList windows = QApplication::topLevelWidgets();
    EXPECT_TRUE(
        std::none_of(windows.begin(), windows.end(), [](const QWidget* pWidget) { return pWidget->isVisible(); }));
}

TEST_F(PlayerWndTest, APageFillsTheFreeWindowsAndBrokenDataOpensNothing)
{
    MakePanel(PanelMode_Live, WndType_Preview, PanelBar_NoRecordProgress);
    ASSERT_EQ(m_pPlayer->OpenVideo(1, {Sample::Corridor, -1}, CWindowManager::MainStream), 0);

    // The text breaks off inside its first object. It must be refused as a whole: no window opens
    // and the focus stays where it was.
    m_pPlayer->OnMainCall(NoWndIndex, "openVedio", "[{\"channelId\": \"x\"");
    EXPECT_FALSE(Manager().GetPreviewControl(0));
    EXPECT_EQ(Grid().GetCurWndIndex(), 0);

    const QString strJson = QString(R"([{"channelId": "%1"}, {"channelId": "%2"}, {"channelId": "%3"}])")
                                .arg(Sample::Lobby, Sample::MainGate, Sample::Plaza);
    // No window is named, so the channels take the free ones in order: 0, 2 and 3. Window 1 keeps
    // the Corridor that was opened there before.
    m_pPlayer->OnMainCall(NoWndIndex, "openVedio", strJson);
    const auto channelAt = [this](int iWndIndex) {
        const CPreviewControl* pControl = Manager().GetPreviewControl(iWndIndex);
        return pControl ? pControl->GetChannelId() : std::string();
    };
    EXPECT_EQ(channelAt(0), Sample::Lobby);
    EXPECT_EQ(channelAt(1), Sample::Corridor);
    EXPECT_EQ(channelAt(2), Sample::MainGate);
    EXPECT_EQ(channelAt(3), Sample::Plaza);
    // The focus ends on the last window that was filled.
    EXPECT_EQ(Grid().GetCurWndIndex(), 3);
}

TEST_F(PlayerWndTest, ADoorWithoutACameraSaysSoInItsWindow)
{
    MakePanel(PanelMode_Live, WndType_Preview, PanelBar_NoRecordProgress);
    EXPECT_EQ(m_pPlayer->OpenVideo(0, {Sample::FireExit, -1}, 0), CPlayerWnd::Result_NoLinkedChannel);
    // The window is made even though nothing can be played, because it has to carry the message.
    ASSERT_TRUE(Manager().GetWnd(0));
    EXPECT_EQ(Manager().GetWnd(0)->GetWndTip(), CPlayerWnd::tr("Please bind at least one video channel."));
    EXPECT_FALSE(Manager().GetPreviewControl(0) && Manager().GetPreviewControl(0)->IsPlaying());
}

TEST_F(PlayerWndTest, AClosedPlaybackWindowNamesTheChannelItShowed)
{
    MakePanel(PanelMode_Playback, WndType_Playback);
    Query(0, Sample::Lobby);
    Play(0);
    // The type must be registered before the spy is made; otherwise the spy could not record the
    // signal's first argument.
    qRegisterMetaType<PlayerWnd_Event_e>();
    QSignalSpy events(m_pPlayer.get(), &CPlayerWnd::SignalPlayerWndEvent);
    Manager().GetPlaybackWnd(0)->OnCloseBtnClicked();
    QStringList closed;
    // The constant view keeps the loop from detaching the spy's list, which copies it.
    for (const QList<QVariant>& event : qAsConst(events)) {
        if (event.at(0).value<PlayerWnd_Event_e>() == PlayerEvent_PlaybackClosed)
            closed << event.at(2).toString();
    }
    // With no event at all, the comparison of counts below would hold as 0 = 0, so at least one is
    // required.
    EXPECT_FALSE(closed.isEmpty());
    EXPECT_EQ(closed.count(Sample::Lobby), closed.size()) << closed.join(',').toStdString();
    EXPECT_FALSE(Control(0)->IsPlaying());
}

TEST_F(PlayerWndTest, ADriverMonitorPlaysEveryQueryAndReportsItsWindows)
{
    MakePanel(PanelMode_DriverMonitor, WndType_Playback);
    const QSignalSpy focus(m_pPlayer.get(), &CPlayerWnd::SignalDriverMonitorWndIndexChanged);
    const QSignalSpy speeds(m_pPlayer.get(), &CPlayerWnd::SignalDriverMonitorTypeSpeedChanged);
    const QSignalSpy closed(m_pPlayer.get(), &CPlayerWnd::SignalDriverMonitorPlaybackWndClose);

    Query(0, Sample::Lobby);
    // No Play is clicked: in this mode the query itself starts the window, while in an ordinary
    // playback panel it stays still.
    EXPECT_TRUE(Eventually([&] { return Control(0)->GetPlayState() == PlayState_Playing; }));

    // The second argument is the window that gets the focus, and the panel must report that one.
    // More than one report is allowed; the last one counts.
    emit Grid().sgnScreenFoucsChanged(0, 1);
    ASSERT_GE(focus.count(), 1);
    EXPECT_EQ(focus.last().at(0).toInt(), 1);
    ASSERT_GE(speeds.count(), 1);
    // Window 1 plays nothing, so its speed is reported as the normal one.
    EXPECT_EQ(speeds.last().at(1).toString(), "1x");

    m_pPlayer->OnWndGeneralEvent(0, WndEvent_CloseWnd);
    ASSERT_EQ(closed.count(), 1);
    EXPECT_EQ(closed.at(0).at(0).toInt(), 0);
}

TEST_F(PlayerWndTest, EachBarButtonReportsItsIdAndLockAndCutExcludeEachOther)
{
    MakePanel(PanelMode_Playback, WndType_Playback);
    CPlayerCtrlBar& bar = *m_pPlayer->GetCtrlBar();
    QSignalSpy clicks(&bar, &CPlayerCtrlBar::SignalCtrlBtnClicked);
    // Clicking a disabled button does nothing, and without any video some may be disabled, so each
    // is enabled before use. The names are looked up exactly as the form spells them.
    const auto button = [&bar](const char* szName) {
        auto* pButton = bar.findChild<QAbstractButton*>(szName);
        if (pButton)
            pButton->setEnabled(true);
        return pButton;
    };
    for (const char* szName : {"BTN_CUT", "BTN_LOCK", "BTN_FULLSCREEN", "btnRatote", "BIN_RETURN", "BTN_SPLIT_9"})
        ASSERT_TRUE(button(szName)) << szName;

    button("BTN_CUT")->click();
    button("BTN_LOCK")->click();
    EXPECT_FALSE(button("BTN_CUT")->isChecked());
    button("BTN_FULLSCREEN")->click();
    button("btnRatote")->click();
    button("BIN_RETURN")->click();
    button("BTN_SPLIT_9")->click();
    // The second number is the checked state, 1 for the cut and the lock button. Lock unchecks cut
    // without a click of its own, so no pair of BTN_CUT and 0 may appear between them.
    const std::vector<std::pair<int, int>> expected = {{BTN_CUT, 1},    {BTN_LOCK, 1},   {BTN_FULLSCREEN, 0},
                                                       {BTN_ROTATE, 0}, {BIN_RETURN, 0}, {BTN_SPLIT_9, 0}};
    std::vector<std::pair<int, int>> sent;
    for (const QList<QVariant>& click : clicks)
        sent.emplace_back(click.at(0).toInt(), click.at(1).toInt());
    EXPECT_EQ(sent, expected);
}

TEST_F(PlayerWndTest, AWindowWithoutRecordsLeavesNoClipButtonCheckedBehindTheBar)
{
    MakePanel(PanelMode_Playback, WndType_Playback);
    CPlayerCtrlBar& bar = *m_pPlayer->GetCtrlBar();
    bar.SetBarMode(PanelMode_Playback);
    auto* pCut = bar.findChild<QAbstractButton*>("BTN_CUT");
    auto* pDownload = bar.findChild<QAbstractButton*>("BTN_DOWNLOAD");
    ASSERT_TRUE(pCut && pDownload);
    // No window has records here, so the button is enabled by hand to get it checked.
    pCut->setEnabled(true);
    pCut->click();
    ASSERT_TRUE(pCut->isChecked());

    // A null pointer stands for a window that has nothing to show on the bar.
    bar.UpdateByPlaybackInfo(nullptr, false);
    EXPECT_FALSE(pCut->isChecked()) << "a hidden cut button would come back checked with its mode";
    EXPECT_FALSE(pDownload->isEnabled());
    // Setting the mode shows the cut button again, and its checked state must not have survived
    // while it was hidden.
    bar.SetBarMode(PanelMode_Playback);
    EXPECT_TRUE(pCut->isVisibleTo(&bar));
    EXPECT_FALSE(pCut->isChecked());
}

TEST_F(PlayerWndTest, AQueryThatFindsNothingNamesTheChannelAboveNoVideos)
{
    MakePanel(PanelMode_Playback, WndType_Playback);
    PlaybackLogical::RecordQueryParam_t param;
    param.strChannelId = Sample::LoadingDock; // a recorder's channel: a camera would tell it in a notice
    param.eSource = PlaybackLogical::RecordSource_e::Centre;
    param.tRangeBegin = QDate(2001, 1, 1).startOfDay().toSecsSinceEpoch(); // long before the sample's records
    param.tRangeEnd = param.tRangeBegin + 24 * 3600 - 1;
    m_pPlayer->QueryRecord(0, param, param.tRangeBegin + 60);

    // The tip has the channel on its first line and this text on a line of its own, so the line
    // break belongs to the comparison.
    const QString strNoVideos = '\n' + CPlayerWnd::tr("No videos");
    ASSERT_TRUE(Eventually([&] {
        const CPlaybackWnd* pWnd = Manager().GetPlaybackWnd(0);
        return pWnd && pWnd->GetWndTip().endsWith(strNoVideos);
    }));
    const QString strTip = Manager().GetPlaybackWnd(0)->GetWndTip();
    EXPECT_TRUE(strTip.startsWith(CPlayerWnd::tr("Channel Name:"))) << strTip.toStdString();
    // The tip is longer than its two fixed parts together, so a channel name stands between them.
    EXPECT_GT(strTip.size(), CPlayerWnd::tr("Channel Name:").size() + strNoVideos.size());
}

// The day around a time chosen in the calendar is asked for in two halves that meet at that time, so the first half's
// records end just before it. The second half is still being answered when the panel takes the first.
// A finished query offers the way back to the event video, even when it failed in a window beside the focused one,
// which has nothing for the bar to show.
TEST_F(PlayerWndTest, AFailedQueryOffersTheWayBackInThePanelsCorner)
{
    MakePanel(PanelMode_Playback, WndType_Playback);
    const QWidget& back = *m_pPlayer->findChild<QWidget*>("btnBackAlarmTime");
    ASSERT_EQ(Grid().GetCurWndIndex(), 0);
    PlaybackLogical::RecordQueryParam_t param;
    param.strChannelId = Sample::Lobby;
    param.eSource = PlaybackLogical::RecordSource_e::Centre;
    param.tRangeBegin = Yesterday();
    param.tRangeEnd = param.tRangeBegin + 24 * 3600 - 1;
    // Asked for directly, as the Query helper would wait for records and this answer is to fail.
    m_pPlayer->QueryRecord(1, param, param.tRangeBegin + 60);
    ASSERT_TRUE(Control(1));
    ASSERT_FALSE(back.isVisible());

    // Answered before the site's own answer arrives
    const RecordQueryResultInfo_t answer{PlaybackLogical::RecordDataNotice_e::Records, ResultCode::Failed, false};
    // The event loop does not run between the query and this emit, so the site's answer cannot be
    // delivered first.
    emit Manager().SignalControlGeneralEvent(1, PlaybackCtrlEvent_RecordQueryResult, QVariant::fromValue(answer),
                                             ResultCode::Failed);
    EXPECT_TRUE(back.isVisible());
    const QRect panel = m_pPlayer->rect();
    // The place is counted from the panel's lower right corner and the bar's height. In a panel of
    // 1280 by 760 with a bar 60 high it is x = 1279 - 30 = 1249 and y = 759 - 60 - 26 = 673.
    EXPECT_EQ(back.pos(), QPoint(panel.right() - 30, panel.bottom() - m_pPlayer->GetCtrlBar()->height() - 26));
}

TEST_F(PlayerWndTest, ATimeChosenInTheCalendarWaitsForTheHalfOfTheDayThatHoldsIt)
{
    MakePanel(PanelMode_Playback, WndType_Playback);
    Query(0, Sample::Corridor);
    ASSERT_TRUE(Eventually([&] { return Control(0)->GetQueryRange().tEnd == Yesterday() + 24 * 3600 - 1; }));
    const int64_t tChosen = Yesterday() + 30 * 60;
    // The chosen time, 00:30:00, must be recorded; otherwise a notice about missing video would be
    // right.
    ASSERT_TRUE(Control(0)->HasRecordAtTime(tChosen));

    // The answer to the first half holds the logic thread up until the panel has taken it, so that the second half's
    // request, which the answer's arrival sends, waits behind it.
    std::promise<void> panelTookFirstHalf;
    const std::shared_future<void> taken = panelTookFirstHalf.get_future().share();
    QObject::connect(
        Control(0), &CPlaybackControl::SignalNotifyRecordDataState, Control(0),
        [taken, bHeld = false](const PlaybackLogical::IRecordDataObserver::Param& notice) mutable {
            // The direct connection runs this in the thread that sends the notice, before the
            // panel gets to handle it. The flag lets only the first such notice post the waiting
            // task.
            if (notice.bFollowUp && !std::exchange(bHeld, true))
                Logic::CLogicThread::Instance().Post([taken] { taken.wait(); });
        },
        Qt::DirectConnection);

    const QSignalSpy notices(&WYGUI::WyMessageNotify::Instance(), &WYGUI::WyMessageNotify::SgnNoticeAdded);
    Progress().SetSelDate(QDateTime::fromSecsSinceEpoch(tChosen));
    m_pPlayer->OnCalendarOkBtnClick();
    // The result is kept and checked only after the gate has been opened. An assertion that left
    // the test here would leave the logic thread waiting for ever.
    const bool bFirstHalf = Eventually([&] { return Control(0)->GetQueryRange().tEnd == tChosen; });
    panelTookFirstHalf.set_value();
    ASSERT_TRUE(bFirstHalf);

    // The requested time is cleared once the window has been started, which shows that the second
    // half was waited for.
    EXPECT_TRUE(Eventually([&] { return Control(0)->GetWndInfo()->tRequestedPlayTime == 0; }));
    // The nested value calls give an empty text when there was no notice, so the message can be
    // built in either case.
    EXPECT_EQ(notices.count(), 0) << notices.value(0).value(0).value<WYGUI::Notice_t>().strText.toStdString();
    EXPECT_EQ(Progress().GetPlayIndicator(0), tChosen);
    EXPECT_TRUE(Control(0)->HasRecordAtTime(tChosen));
}

TEST_F(PlayerWndTest, ACloudFileThatIsMissingSaysNoVideos)
{
    MakePanel(PanelMode_Playback, WndType_Playback);
    Query(0, Sample::Lobby);
    CloudFile_t file;
    file.strChannelId = Sample::Lobby;
    // The negative length marks the file as missing.
    file.iLength = -1;
    EXPECT_EQ(m_pPlayer->SetOSSFilePlaybackInfo(0, file), WndResult_Failed);
    EXPECT_EQ(Manager().GetPlaybackWnd(0)->GetWndTip(), CPlayerWnd::tr("No videos"));
    // The window showed the records of the query before; they must go, since they do not belong to
    // the file asked for.
    EXPECT_TRUE(Progress().GetTimeAxis(0)->GetSections().empty());
}

} // namespace

namespace {

TEST_F(PlayerWndTest, DownloadingWithoutTheRightSaysSo)
{
    // The user is changed before the panel is made, so the panel never works with the rights of
    // the earlier one.
    SwitchUser("technician"); // who may watch recordings, but not download them
    MakePanel(PanelMode_Playback, WndType_Playback);
    Query(0, Sample::Lobby);
    m_pPlayer->ToggleFullScreen();

    const QSignalSpy notices(&WYGUI::WyMessageNotify::Instance(), &WYGUI::WyMessageNotify::SgnNoticeAdded);
    m_pPlayer->OnPlayerCtrlBarClicked(BTN_DOWNLOAD, 0);
    // It leaves full screen first, so that the notice is seen.
    EXPECT_FALSE(Manager().GetWindowConfig()->GetAreaState()->bFullScreen);
    ASSERT_EQ(notices.count(), 1);
    EXPECT_EQ(notices.at(0).at(0).value<WYGUI::Notice_t>().strText, CPlayerWnd::tr("No permissions."));
}

} // namespace

namespace {

TEST_F(PlayerWndTest, AnAlarmsRecordsAreAskedForAroundTheTimeTheHostGives)
{
    Admin({"alarm", "intrusion"});
    Settle();
    MakePanel(PanelMode_Playback, WndType_Playback);
    const QSignalSpy counts(m_pPlayer.get(), &CPlayerWnd::SignalLinkChannelsCount);
    const int64_t tAlarm = Yesterday() + 10 * 3600;
    m_pPlayer->SetAlarmReferenceTime(tAlarm);
    m_pPlayer->OnAlarmLinkRecords(Manager().CurrentSession());

    // The panel reports the number of linked channels once, within the call and before their
    // records arrive.
    ASSERT_EQ(counts.count(), 1);
    ASSERT_GE(counts.at(0).at(0).toInt(), 1);
    ASSERT_TRUE(Control(0));
    ASSERT_TRUE(Eventually([&] { return Control(0)->HasRecord() && Control(0)->GetWndInfo()->tQueryBegin > 0; }));
    // Half a day on each side of the alarm, less the time recorded before it.
    const PlaybackWndInfo_t& info = *Control(0)->GetWndInfo();
    // The alarm is at 10:00, so the query must begin between 21:00 and 22:00 of the evening
    // before: 12 hours earlier, and up to one more for the time recorded ahead of an alarm.
    EXPECT_LE(info.tQueryBegin, tAlarm - 12 * 3600);
    EXPECT_GE(info.tQueryBegin, tAlarm - 13 * 3600);
}

} // namespace

namespace {

TEST_F(PlayerWndTest, InFullScreenTheBarsFloatAtTheBottomAndGoHomeAfter)
{
    MakePanel(PanelMode_Playback, WndType_Playback);
    Query(0, Sample::Lobby);
    QWidget* pBar = m_pPlayer->GetCtrlBar();
    QWidget* pProgress = &Progress();
    // The parent is remembered because full screen takes the bar out of it, and leaving full
    // screen has to put it back.
    QWidget* const pBarHome = pBar->parentWidget();

    m_pPlayer->ToggleFullScreen();
    ASSERT_TRUE(Eventually([&] { return Grid().isFullScreen() && pBar->isVisible() && pProgress->isVisible(); }));
    const QRect screen = Grid().screen()->geometry();
    // The bars have other parents now, so their places are turned into screen coordinates before
    // they are compared.
    const QRect bar(pBar->mapToGlobal(QPoint()), pBar->size());
    const QRect progress(pProgress->mapToGlobal(QPoint()), pProgress->size());
    // The control bar lies lowest, the time axis right above it, both over the whole width but the grid's frame.
    constexpr int Frame = 3;
    EXPECT_NEAR(bar.bottom(), screen.bottom(), Frame);
    // The bottom of a QRect is its last row, so the bar below starts exactly one further on when
    // there is no gap.
    EXPECT_EQ(progress.bottom() + 1, bar.top());
    EXPECT_NEAR(bar.width(), screen.width(), 2 * Frame);
    // Keys still reach the panel.
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : Grid().window(), Qt::Key_Escape);
    EXPECT_TRUE(Eventually([&] { return !Grid().isFullScreen(); }));
    EXPECT_EQ(pBar->parentWidget(), pBarHome);
    EXPECT_TRUE(pBar->isVisible());

    // A window whose query found nothing floats no time axis.
    PlaybackLogical::RecordQueryParam_t empty;
    empty.strChannelId = Sample::Lobby;
    empty.eSource = PlaybackLogical::RecordSource_e::Centre;
    // 3650 days make 315360000 s, about ten years back, which still fits into an int. The sample
    // has no records there.
    empty.tRangeBegin = Yesterday() - 3650 * 24 * 3600;
    empty.tRangeEnd = empty.tRangeBegin + 3600;
    m_pPlayer->QueryRecord(1, empty, empty.tRangeBegin);
    // The query must be over before full screen begins, so that the window surely has no records
    // by then.
    ASSERT_TRUE(Eventually([&] { return Control(1) && !Control(1)->IsQueryRunning(); }));
    ASSERT_FALSE(Control(1)->HasRecord());
    Grid().SetCurWndIndex(0);
    m_pPlayer->ToggleFullScreen();
    ASSERT_TRUE(Eventually([&] { return Grid().isFullScreen() && pProgress->isVisible(); }));
    // The focus moves as a click on the window moves it, which tells the panel; the quiet setter would not.
    Grid().SetFocusWnd(1);
    // The time axis has to follow the focus in both directions: hidden for the empty window, shown
    // again for the one with records.
    EXPECT_TRUE(Eventually([&] { return !pProgress->isVisible(); }));
    Grid().SetFocusWnd(0);
    EXPECT_TRUE(Eventually([&] { return pProgress->isVisible(); }));
    m_pPlayer->ToggleFullScreen();
}

TEST_F(PlayerWndTest, APageGivingBackTheScreenBringsFloatingBarsHome)
{
    MakePanel(PanelMode_Playback, WndType_Playback);
    QWidget* pBar = m_pPlayer->GetCtrlBar();
    QWidget* const pBarHome = pBar->parentWidget();
    const auto fullScreen = [&] { return Manager().GetWindowConfig()->GetAreaState()->bFullScreen; };

    m_pPlayer->ToggleFullScreen();
    ASSERT_TRUE(fullScreen());
    ASSERT_NE(pBar->parentWidget(), pBarHome) << "the bars float";
    // The same call gives the screen back when it is taken and takes it when it is not. Here it
    // ends a full screen that the panel itself had begun.
    m_pPlayer->OnMainCall(0, "fullScreen", {});
    EXPECT_FALSE(fullScreen());
    EXPECT_EQ(pBar->parentWidget(), pBarHome) << "no bar floats over the panel at its normal size";

    // The page's own full screen leaves the bars where they are, both ways.
    m_pPlayer->OnMainCall(0, "fullScreen", {});
    ASSERT_TRUE(fullScreen());
    EXPECT_EQ(pBar->parentWidget(), pBarHome);
    m_pPlayer->OnMainCall(0, "fullScreen", {});
    EXPECT_FALSE(fullScreen());
    EXPECT_EQ(pBar->parentWidget(), pBarHome);
}

} // namespace

namespace {

/// Types into the password dialog that comes next and confirms it.
void AnswerPassword(QObject* pOwner, const QString& strPassword, bool* pbAnswered)
{
    // Start this before the action that opens the dialog, since that action may not return until
    // the dialog is closed. The flag is written through its pointer, so it must live at least as
    // long as the timer runs.
    auto* pPoll = new QTimer(pOwner);
    QObject::connect(pPoll, &QTimer::timeout, [=] {
        auto* pDialog = qobject_cast<Vicore::CVerifyPasswordDlg*>(QApplication::activeModalWidget());
        if (!pDialog)
            return;
        // The timer is stopped before the dialog is filled in, so one call answers one dialog. The
        // later closing is tied to the dialog and is dropped if the right password has already
        // ended and deleted it.
        pPoll->stop();
        pDialog->findChild<QLineEdit*>("edtPassword")->setText(strPassword);
        pDialog->findChild<QAbstractButton*>("btnDialogOk")->click();
        // A wrong one leaves the dialog open, which is then closed.
        QTimer::singleShot(1500, pDialog, [pDialog] {
            if (pDialog->isVisible())
                pDialog->reject();
        });
        *pbAnswered = true;
    });
    pPoll->start(20);
}

TEST_F(PlayerWndTest, ACutOpensTheDownloadCentreWhileTheSiteIsConnectedWhateverTheServerFlagSays)
{
    MakePanel(PanelMode_Playback, WndType_Playback);
    Query(0, Sample::Lobby);
    std::vector<int> events;
    // The messages to other parts are collected by type in the order they come. The panel is the
    // context object, so the connection ends with it.
    QObject::connect(&Vicore::CUIPluginMessage::Instance(), &Vicore::CUIPluginMessage::SignalASyncMsg, m_pPlayer.get(),
                     [&events](const Vicore::PluginMsg_Param& message) { events.push_back(message.iEventType); });

    // The flag says that the server is gone although the site is still connected; the cut must go
    // by the connection.
    m_pPlayer->OnCmsStatusChanged(false);
    Vicore::CutVideoInfo_t cut;
    cut.iWndIndex = 0;
    cut.begin = QDateTime::fromSecsSinceEpoch(Yesterday() + 60);
    // The cut is one minute long and lies inside the records that were queried.
    cut.end = cut.begin.addSecs(60);
    cut.strFormat = "dav";
    cut.strFileName = "cut";
    m_pPlayer->OnCutCurrentRecord(cut);
    ASSERT_TRUE(Eventually([&] { return !events.empty(); }));
    EXPECT_EQ(events[0], Vicore::PluginEvent::OpenDownloadCenter);
}

TEST_F(PlayerWndTest, ADownloadThatNeedsThePasswordStartsOnlyWithTheRightOne)
{
    MakePanel(PanelMode_Playback, WndType_Playback, PanelBar_DownloadNeedsPassword);
    Query(0, Sample::Lobby);
    std::vector<int> events;
    QObject::connect(&Vicore::CUIPluginMessage::Instance(), &Vicore::CUIPluginMessage::SignalASyncMsg, m_pPlayer.get(),
                     [&events](const Vicore::PluginMsg_Param& message) { events.push_back(message.iEventType); });

    bool bAnswered = false;
    AnswerPassword(m_pPlayer.get(), "Wrong-Horse-7", &bAnswered);
    m_pPlayer->OnPlayerCtrlBarClicked(BTN_DOWNLOAD, 0);
    // The call returns only after the dialog has been closed, so the flag is already set if the
    // dialog appeared.
    EXPECT_TRUE(bAnswered);
    // Messages may be delivered later, so a wrongly started download gets a moment to show itself.
    QTest::qWait(200);
    EXPECT_TRUE(events.empty());

    // Cleared so that the second check proves a second dialog.
    bAnswered = false;
    AnswerPassword(m_pPlayer.get(), Password, &bAnswered);
    m_pPlayer->OnPlayerCtrlBarClicked(BTN_DOWNLOAD, 0);
    EXPECT_TRUE(bAnswered);
    ASSERT_TRUE(Eventually([&] { return events.size() >= 2; }));
    // The order matters: the download centre must be open before it is told what to download.
    EXPECT_EQ(events[0], Vicore::PluginEvent::OpenDownloadCenter);
    EXPECT_EQ(events[1], Vicore::PluginEvent::DownloadPlayback);
}

} // namespace

namespace {

TEST_F(PlayerWndTest, ACloudFileIsAskedForAndThenPlaysOverItsOwnRange)
{
    MakePanel(PanelMode_Playback, WndType_Playback);
    Query(0, Sample::Lobby);
    // The record is copied, so it stays usable whatever window 0 does later. Its file name makes
    // sure that the site knows the file.
    const PlaybackLogical::Record_Info record = Control(0)->GetRecordList().front();
    ASSERT_FALSE(record.strFileName.empty());

    CloudFile_t file;
    file.strChannelId = Sample::Lobby;
    file.strFilePath = record.strFileName;
    file.tBegin = record.tBegin;
    // The length is at most ten minutes: a record of 1800 s gives 600, one of 200 s gives 200.
    file.iLength = std::min<int64_t>(record.tEnd - record.tBegin, 600);
    ASSERT_EQ(m_pPlayer->OpenCloudFile(1, file), WndResult_Ok);

    // The file is asked for first, so the window gets its control and turns to the file only after
    // the site has answered.
    ASSERT_TRUE(Eventually([&] { return Control(1) && Control(1)->GetWndInfo()->IsFileSource(); }));
    EXPECT_TRUE(Eventually([&] { return !Progress().GetTimeAxis(1)->GetSections().empty(); }));
    const Vicore::TimeSection_t section = Progress().GetTimeAxis(1)->GetSections().front();
    // The axis must show the length of the file that was asked for, not that of the whole record.
    EXPECT_EQ(section.tEnd - section.tBegin, file.iLength);
    // It plays by itself, and Play pauses it.
    ASSERT_TRUE(Eventually([&] { return Control(1)->GetPlayState() == PlayState_Playing; }));
    // Opening the file in window 1 need not move the focus, and the Play button works on the
    // focused window.
    Grid().SetCurWndIndex(1);
    m_pPlayer->OnPlayerCtrlBarClicked(BTN_PLAY, 0);
    EXPECT_TRUE(Eventually([&] { return Control(1)->GetPlayState() == PlayState_Paused; }));
}

TEST_F(PlayerWndTest, AnOpenedLocalFileAsksForItsFirstPictureAndABrokenOneDoesNot)
{
    MakePanel(PanelMode_Playback, WndType_Playback);
    Query(0, Sample::MainGate);
    Play(0);
    ASSERT_TRUE(Eventually([&] { return Control(0)->GetWndInfo()->bStreamStarted; }));
    const int64_t tStart = Control(0)->GetPlayTime();
    // A real clip is made first by recording the playback: 1 is returned when the recording starts
    // and 0 when it has stopped.
    ASSERT_EQ(Manager().GetPlaybackWnd(0)->LocalRecord(true, 0), 1);
    // At four times the speed, the 8 s of video that the clip should hold take about 2 s.
    Manager().GetPlaybackWnd(0)->SetPlayOption(4 * NormalSpeed);
    ASSERT_TRUE(Eventually([&] { return Control(0)->GetPlayTime() >= tStart + 8; }));
    ASSERT_EQ(Manager().GetPlaybackWnd(0)->LocalRecord(false, 0), 0);
    const QString strRecords = QString::fromStdString(Vicore::ReadFileStorageConfig(Facade()).strRecordPath);
    QString strClip;
    // The file may appear some time after the recording stops, perhaps in a subfolder, so the
    // search starts afresh on each try.
    ASSERT_TRUE(Eventually([&] {
        QDirIterator clips(strRecords, {"*.dav"}, QDir::Files, QDirIterator::Subdirectories);
        strClip = clips.hasNext() ? clips.next() : QString();
        return !strClip.isEmpty();
    }));

    QSignalSpy thumbnails(m_pPlayer->findChild<Vicore::CSnapHelper*>(),
                          &Vicore::CSnapHelper::SignalGetThumbnailImageLocal);
    // An empty file with the right ending cannot be opened as video. It is created after the
    // search above, so it cannot be taken for the clip.
    QFile broken(strRecords + "/broken.dav");
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    // The broken file is opened first, so a request for its picture would come before the clip's
    // and be seen by the spy.
    Manager().OpenLocalVideo(1, broken.fileName());
    ASSERT_EQ(Manager().OpenLocalVideo(2, strClip), 0);
    ASSERT_TRUE(thumbnails.wait(TimeoutMs));
    // The first signal ends the wait, and this gives a second one time to arrive before they are
    // counted.
    Settle();
    ASSERT_EQ(thumbnails.size(), 1);
    EXPECT_EQ(thumbnails[0][0].toString(), strClip);
    // The signal carries the path of the picture; loading it proves that a readable image was
    // written there.
    EXPECT_FALSE(QImage(thumbnails[0][1].toString()).isNull());
}

} // namespace
