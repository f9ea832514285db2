/*
 * Runs the quick target search through a complete playback panel: bar button, paused picture,
 * search window over it, and the way back to playing. Each test first plays a record in window 0
 * through the fixture, then presses the start button and follows the state of the bar, the time
 * bar and the search window. Stream, picture and answer arrive in their own time, so they are
 * polled for with a limit, while leaving the search is checked at once. Exit button and Esc must
 * lead to the same end state.
 */
#include "MonitorUI/UI/FyndraSearch/FyndraSearch.h"
#include "MonitorUI/UI/VideoPlayer/FyndraBar/FyndraBar.h"
#include "MonitorUI/UI/VideoPlayer/PlayerCtrlBar.h"
#include "MonitorUI/UI/VideoPlayer/PlayerWnd.h"
#include "WindowModule/Cell/SingleWnd.h"
#include "WindowModule/Container/WindowContain.h"
#include "WindowModule/Control/PlaybackControl.h"
#include "WindowModule/Window/FyndraWnd.h"
#include "WindowModule/Window/PlaybackWnd.h"
#include "WindowModule/WindowConfig.h"
#include "WindowModule/WindowManager/WindowManager.h"
#include "facade/playback/PlaybackProgressModule.h"
#include "support/FacadeTest.h"
#include "support/SampleChannels.h"
#include "widgets/Skin.h"
#include "widgets/WyMessageNotify.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

using namespace MonitorUI;
using namespace WindowModule;

namespace {

// Longer than a single search needs, because a wait may cover a record query or the start of a
// stream.
constexpr int TimeoutMs = 20000;

/// A playback panel whose bar offers quick target search, as the monitor centre's playback view has it.
class PlayerFyndra : public CFacadeTest
{
protected:
    // The panel is configured for playback before it gets the facade and its four windows. It must
    // really be exposed, as later checks depend on visible widgets, mouse clicks and focus.
    void SetUp() override
    {
        WYGUI::ApplySkinToApplication();
        CFacadeTest::SetUp();
        m_pPlayer = std::make_unique<CPlayerWnd>();
        CWindowConfig config;
        config.SetPanelMode(PanelMode_Playback);
        config.SetWndKind(WndType_Playback);
        m_pPlayer->SetWindowConfig(config);
        m_pPlayer->UpdateBarLayout();
        m_pPlayer->SetInterfaceSetManager(Facade());
        m_pPlayer->SetSplitCount(4, true);
        m_pPlayer->GetCtrlBar()->SetFyndraBarVisible(true);
        m_pPlayer->resize(1280, 760);
        m_pPlayer->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pPlayer.get()));
    }

    void TearDown() override
    {
        m_pPlayer.reset();
        // Carries out the deletions that were put off with deleteLater while the panel closed, so
        // that those objects are gone before the facade is.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        CFacadeTest::TearDown();
    }

    // Both accessors ask the panel each time, so they are valid only between SetUp and TearDown.
    CFyndraBar& Bar() const { return *m_pPlayer->GetCtrlBar()->GetFyndraBar(); }
    CWindowManager& Manager() const { return *m_pPlayer->GetWindowManager(); }

    // Brings window 0 to a running picture: query the record, wait until it is there, press play,
    // then wait for a first frame. The search needs that frame, so a started stream alone is not
    // enough.
    CPlaybackWnd& Play(const char* szChannelId)
    {
        PlaybackLogical::RecordQueryParam_t param;
        param.strChannelId = szChannelId;
        param.eSource = PlaybackLogical::RecordSource_e::Centre;
        // Starts at local midnight two days ago, so the whole range of 24 * 3600 = 86400 seconds
        // lies in the past. Playing begins 60 seconds into it.
        param.tRangeBegin = QDate::currentDate().addDays(-2).startOfDay().toSecsSinceEpoch();
        param.tRangeEnd = param.tRangeBegin + 24 * 3600;
        m_pPlayer->QueryRecord(0, param, param.tRangeBegin + 60);
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return Manager().GetPlaybackControl(0) && Manager().GetPlaybackControl(0)->HasRecord(); },
            TimeoutMs));
        m_pPlayer->OnPlayerCtrlBarClicked(BTN_PLAY, 0);
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                // Control and window are fetched again at each poll instead of being kept from
                // before the play button was pressed.
                const CPlaybackControl* pControl = Manager().GetPlaybackControl(0);
                const CPlaybackWnd* pWnd = Manager().GetPlaybackWnd(0);
                return pControl && pControl->GetWndInfo()->bStreamStarted && !pWnd->GetCell()->GetLastFrame().isNull();
            },
            TimeoutMs));
        return *Manager().GetPlaybackWnd(0);
    }

    std::unique_ptr<CPlayerWnd> m_pPlayer;
};

TEST_F(PlayerFyndra, TheBarStartsASearchOnThePausedPictureAndLeavesIt)
{
    CPlaybackWnd& wnd = Play(Sample::Plaza);
    QAbstractButton* pStart = Bar().Button(CFyndraBar::Btn_Fyndra);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pStart->isEnabled() && pStart->isVisible(); }, TimeoutMs));
    // Saves a picture of the screen only when the variable names a folder; otherwise nothing is
    // written.
    if (const QByteArray folder = qgetenv("CORVANE_SHOT_DIR"); !folder.isEmpty())
        QGuiApplication::primaryScreen()->grabWindow(0).save(QString("%1/player-idle.png").arg(folder.constData()));

    pStart->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Bar().GetFyndraState() == CFyndraBar::State_Searching; }, TimeoutMs));
    // The pause must already be in force when the bar shows the search, or the picture would move
    // on under it.
    EXPECT_EQ(wnd.GetPlaybackControl()->GetPlayState(), PlayState_Paused);
    // The time bar cannot move the picture that is being searched.
    ASSERT_TRUE(m_pPlayer->GetProgressModule());
    EXPECT_FALSE(m_pPlayer->GetProgressModule()->isEnabled());
    // The bar shows the search as soon as the picture is asked for; the search opens on it once it is taken.
    ASSERT_TRUE(QTest::qWaitFor([&] { return wnd.GetFyndraWnd() && wnd.GetFyndraWnd()->isVisible(); }, TimeoutMs));
    CFyndraWnd* pFyndra = wnd.GetFyndraWnd();
    // The platform analyses the picture itself; it knows the frame as the Plaza's and finds its three targets.
    EXPECT_TRUE(QTest::qWaitFor([&] { return pFyndra->GetSearchOverlay()->GetTargetRects().size() == 3; }, TimeoutMs));
    // Manual search becomes available once the search has come back, not when it starts.
    EXPECT_TRUE(QTest::qWaitFor([&] { return Bar().Button(CFyndraBar::Btn_FyndraManual)->isEnabled(); }, TimeoutMs));
    EXPECT_FALSE(pStart->isVisible());
    // Gives the targets time to be painted before the screen is saved.
    QTest::qWait(100);
    if (const QByteArray folder = qgetenv("CORVANE_SHOT_DIR"); !folder.isEmpty())
        QGuiApplication::primaryScreen()->grabWindow(0).save(QString("%1/player-fyndra.png").arg(folder.constData()));

    QAbstractButton* pExit = Bar().Button(CFyndraBar::Btn_ExitFyndra);
    ASSERT_TRUE(pExit->isVisible());
    // Without an active window there is no focus widget at all, and the focus checks below would
    // pass without testing anything.
    m_pPlayer->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_pPlayer.get()));
    QTest::mouseClick(pExit, Qt::LeftButton);
    // Checked without a wait: the window is hidden and the bar idle by the time the click returns.
    // Only the stream needs time to play again.
    EXPECT_FALSE(pFyndra->isVisible());
    // The hidden exit button does not hand the focus on to the next button of the bar, which would then look lit.
    const auto* pFullScreen = m_pPlayer->GetCtrlBar()->findChild<QAbstractButton*>("BTN_FULLSCREEN");
    ASSERT_TRUE(pFullScreen);
    EXPECT_FALSE(pFullScreen->hasFocus());
    EXPECT_FALSE(qobject_cast<QAbstractButton*>(QApplication::focusWidget()));
    EXPECT_EQ(Bar().GetFyndraState(), CFyndraBar::State_Idle);
    EXPECT_TRUE(m_pPlayer->GetProgressModule()->isEnabled());
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return wnd.GetPlaybackControl()->GetPlayState() == PlayState_Playing; }, TimeoutMs));
}

TEST_F(PlayerFyndra, InDeviceComparisonOnlyACameraThatSearchesItselfIsOffered)
{
    // Set before anything is played, so both cameras are judged in device comparison mode.
    Admin({"set", "device-comparison", "1"});
    const QSignalSpy notices(&WYGUI::WyMessageNotify::Instance(), &WYGUI::WyMessageNotify::SgnNoticeAdded);
    // Counts over both cameras: 0 after the Main Gate, 1 after the Plaza.
    QSignalSpy starts(m_pPlayer->GetCtrlBar(), &CPlayerCtrlBar::sgnStartFyndra);

    Play(Sample::MainGate);
    QAbstractButton* pStart = Bar().Button(CFyndraBar::Btn_Fyndra);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pStart->isEnabled(); }, TimeoutMs));
    // The button is enabled for this camera too; the refusal comes on the click, as a notice in
    // place of the start signal.
    pStart->click();
    EXPECT_EQ(starts.count(), 0);
    ASSERT_EQ(notices.count(), 1);
    EXPECT_TRUE(notices[0][0].value<WYGUI::Notice_t>().strText.startsWith("Currently in device comparison mode."));

    // Plays in the same window 0, so the same bar button now stands for the other camera.
    CPlaybackWnd& wnd = Play(Sample::Plaza);
    pStart->click();
    ASSERT_EQ(starts.count(), 1);
    // The signal's second argument is the channel id of the Plaza.
    EXPECT_EQ(starts[0][1].toString(), "1000017");
    ASSERT_TRUE(QTest::qWaitFor([&] { return wnd.GetFyndraWnd() && wnd.GetFyndraWnd()->isVisible(); }, TimeoutMs));
    EXPECT_TRUE(QTest::qWaitFor([&] { return wnd.GetFyndraWnd()->GetSearchOverlay()->GetTargetRects().size() == 3; },
                                TimeoutMs));
}

} // namespace

namespace {

// Leaving by keyboard has to undo as much as the exit button does: window hidden, time bar
// enabled, bar idle, stream playing.
TEST_F(PlayerFyndra, EscLeavesTheSearchAndPlaysOn)
{
    CPlaybackWnd& wnd = Play(Sample::Plaza);
    QAbstractButton* pStart = Bar().Button(CFyndraBar::Btn_Fyndra);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pStart->isEnabled() && pStart->isVisible(); }, TimeoutMs));
    pStart->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return wnd.GetFyndraWnd() && wnd.GetFyndraWnd()->isVisible(); }, TimeoutMs));

    EXPECT_FALSE(m_pPlayer->GetProgressModule()->isEnabled());
    // The key goes to the panel and not to the search window, so the panel has to pass it on or
    // act on it.
    QTest::keyClick(m_pPlayer.get(), Qt::Key_Escape);
    EXPECT_FALSE(wnd.GetFyndraWnd()->isVisible());
    EXPECT_TRUE(m_pPlayer->GetProgressModule()->isEnabled());
    EXPECT_EQ(Bar().GetFyndraState(), CFyndraBar::State_Idle);
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return wnd.GetPlaybackControl()->GetPlayState() == PlayState_Playing; }, TimeoutMs));
}

} // namespace
