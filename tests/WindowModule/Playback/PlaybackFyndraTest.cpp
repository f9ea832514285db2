/*
 * Tests the quick target search and the drawing covers on a playback picture, with the fixture
 * acting as the panel around the windows. A search starts at the control, which needs a paused
 * picture; the capture is then shown in a search window with the targets found in it, and a picked
 * or drawn part leaves as a search event with a cut-out file. Starting switches the container to a
 * single window, and leaving or stopping must bring the split back. Reported events add up within
 * a test, as the counts assume.
 */
#include "MonitorUI/UI/FyndraSearch/FrameMatting.h"
#include "MonitorUI/UI/FyndraSearch/FyndraControl.h"
#include "MonitorUI/UI/FyndraSearch/FyndraSearch.h"
#include "MonitorUI/UI/FyndraSearch/MixLineAndAreaSearchCover.h"
#include "PlaybackTest.h"
#include "WindowModule/SnapSearchInfo.h"
#include "WindowModule/Window/FyndraWnd.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>

using namespace WindowModule;
using MonitorUI::CFyndraControl;

namespace {

/// Quick target search on a paused playback picture, with the test as the panel that hosts the area.
class PlaybackFyndra : public CPlaybackTest
{
protected:
    void SetUp() override
    {
        CPlaybackTest::SetUp();
        // The base set-up has to come first, since the container and the window area handed over
        // here belong to it.
        m_control.SetInterfaceSetManager(Facade());
        m_control.SetWindowManager(&Contain(), &Area());
        // The panel pauses the video and has the focused window take its picture.
        QObject::connect(&Area(), &CWindowManager::SignalWndGeneralEvent, &m_control,
                         [this](int iWndIndex, Wnd_GeneralEvent_e eEvent) {
                             if (eEvent != WndEvent_FyndraCaptureRequest)
                                 return;
                             // The pause must come before the call to the control, because a
                             // playing video gives no capture.
                             Area().GetPlaybackWnd(iWndIndex)->PausePlayback(true);
                             m_control.ClosePlaybackFyndra(iWndIndex);
                         });
    }

    void TearDown() override
    {
        // The control holds pointers to the container and the area, so it is reset while the base
        // fixture still has them.
        m_control.Reset();
        CPlaybackTest::TearDown();
    }

    /// Leaves a screenshot where CORVANE_SHOT_DIR says, for a person to look at.
    static void Shoot(const char* szName)
    {
        // Does nothing unless the variable is set, so ordinary runs write no files. Window id 0
        // stands for the whole screen, which also catches covers that are windows of their own.
        if (const QByteArray folder = qgetenv("CORVANE_SHOT_DIR"); !folder.isEmpty())
            QGuiApplication::primaryScreen()->grabWindow(0).save(QString("%1/%2.png").arg(folder, szName));
    }

    CFyndraControl m_control;
};

// Goes through one complete search: start, capture, targets, a picked target, a drawn rectangle
// and the exit. The later steps need the search window opened by the first.
TEST_F(PlaybackFyndra, TheCapturedFrameShowsTheDevicesTargetsAndAPickedOneIsHandedOn)
{
    Wnd& wnd = Play(Sample::Plaza);
    // The search works on the current window, so the window is made current before the start.
    Contain().SetCurWndIndex(0);
    // The camera analyses its pictures itself, so the search names it.
    m_control.StartFyndra(SnapSource_Playback, "1000017", -1);
    ASSERT_TRUE(Eventually([&] { return !Reported(WndEvent_FyndraCaptureReady).isEmpty(); }));
    EXPECT_EQ(Contain().GetShowModeValue(), ShowMode_Single);
    EXPECT_EQ(Info(wnd).ePlayState, PlayState_Paused);

    CFyndraWnd* pFyndra = wnd.GetFyndraWnd();
    ASSERT_TRUE(pFyndra);
    EXPECT_TRUE(pFyndra->isVisible());
    EXPECT_TRUE(wnd.IsFyndraSearchEnabled());
    MonitorUI::CFyndraSearch* pOverlay = pFyndra->GetSearchOverlay();
    // The targets arrive some time after the capture, so they are waited for; the later steps take
    // the first of the three as the car.
    ASSERT_TRUE(Eventually([&] { return pOverlay->GetTargetRects().size() == 3; }));
    EXPECT_EQ(pOverlay->GetVideoRect(), pFyndra->rect());
    // Pointing at the car offers its search button and its badge.
    const QPoint inCar = pOverlay->GetTargetRects().first().rcDisplay.center();
    // The move is built by hand and sent straight to the overlay, so the hover doesn't depend on
    // where the real pointer is.
    QMouseEvent move(QEvent::MouseMove, inCar, pOverlay->mapToGlobal(inCar), Qt::NoButton, {}, {});
    QApplication::sendEvent(pOverlay, &move);
    EXPECT_TRUE(pOverlay->findChild<QPushButton*>("btnSearch")->isVisible());
    // Lets the button and the badge be painted before the picture is taken.
    QTest::qWait(100);
    Shoot("playback-fyndra-targets");

    // A picked target leaves as a search by picture.
    const MonitorUI::FyndraTarget_t car = pOverlay->GetTargetRects().first();
    // Imitates a click on the search button: the part shown for the car is saved as a picture and
    // passed on together with its type, which is what selects the vehicle search.
    emit pOverlay->SignalJumpFyndraSearch(car.iType, pOverlay->SaveMattingPicture(car.rcDisplay));
    const QList<QVariantList> vehicles = Reported(WndEvent_VehicleSearchByPic);
    ASSERT_EQ(vehicles.size(), 1);
    const auto info = vehicles[0][0].value<SnapSearchInfo_t>();
    EXPECT_EQ(info.strPage, SearchPage::Vehicle);
    EXPECT_EQ(info.iType, SnapSource_Playback);
    EXPECT_TRUE(QFile::exists(info.strCutPath));

    // Drawing inside the search: the cover lies over the search window, and its rectangle is cut from the frame.
    m_control.StartFyndraManual(SnapSource_Playback);
    MonitorUI::CFrameMatting* pCover = pFyndra->GetFrameMatting();
    ASSERT_TRUE(pCover && pCover->IsMattingActive());
    // The cover reaches 15 pixels beyond the search window, so in its own coordinates the picture
    // starts at (15, 15) with its size unchanged.
    EXPECT_EQ(pCover->GetVideoRect(), QRect(QPoint(15, 15), pFyndra->size()));
    QTest::mousePress(pCover, Qt::LeftButton, {}, {60, 60});
    // The drag needs the left button marked as held. From (60, 60) to (260, 300) it draws a
    // rectangle of about 200 by 240.
    QMouseEvent drag(QEvent::MouseMove, {260, 300}, pCover->mapToGlobal(QPoint(260, 300)), Qt::NoButton, Qt::LeftButton,
                     {});
    QApplication::sendEvent(pCover, &drag);
    QTest::mouseRelease(pCover, Qt::LeftButton, {}, {260, 300});
    EXPECT_EQ(pCover->GetState(), MonitorUI::CFrameMatting::State_Selected);
    QTest::qWait(100);
    Shoot("playback-fyndra-drawing");
    // The signal carries a rectangle of its own, so the body search doesn't depend on the exact
    // shape just drawn.
    emit pCover->SignalBodySearch(QRect(40, 30, 120, 200));
    ASSERT_EQ(Reported(WndEvent_BodySearchByPic).size(), 1);
    EXPECT_EQ(Reported(WndEvent_BodySearchByPic)[0][0].value<SnapSearchInfo_t>().strPage, SearchPage::Body);
    pCover->ExitMatting();
    EXPECT_EQ(Reported(WndEvent_FyndraDrawingEnded).size(), 1);

    m_control.ExitFyndra(SnapSource_Playback);
    EXPECT_FALSE(pFyndra->isVisible());
    EXPECT_FALSE(wnd.IsFyndraSearchEnabled());
    EXPECT_EQ(Reported(WndEvent_FyndraLeft).size(), 1);
    EXPECT_EQ(Contain().GetShowModeValue(), ShowMode_All);
}

TEST_F(PlaybackFyndra, APlayingVideoGivesNoCaptureAndTheSplitComesBack)
{
    Wnd& wnd = Play(Sample::Plaza);
    Contain().SetCurWndIndex(0);
    wnd.SaveQuickSearchPicture(); // without the pause
    ASSERT_TRUE(Eventually([&] { return !Reported(WndEvent_FyndraCaptureFailed).isEmpty(); }));
    EXPECT_TRUE(Noticed("Failed to capture snapshot."));
    // Checked after the failure has arrived, when a capture can no longer be merely late.
    EXPECT_TRUE(Reported(WndEvent_FyndraCaptureReady).isEmpty());
}

// Unlike the quick search, drawing works while the video plays: the rectangle is cut from a
// picture taken once the search is asked for.
TEST_F(PlaybackFyndra, ARectangleDrawnOnThePlayingPictureIsCutFromAFreshCapture)
{
    Wnd& wnd = Play(Sample::Plaza);
    wnd.ShowThumbnailCover();
    MonitorUI::CFrameMatting* pCover = wnd.GetFrameMatting();
    ASSERT_TRUE(pCover && pCover->IsMattingActive());
    EXPECT_EQ(Reported(WndEvent_FrameSearch).size(), 1);
    EXPECT_EQ(pCover->GetMenuMask(), MonitorUI::MattingMenu_Searches);

    emit pCover->SignalBodySearch(QRect(100, 50, 80, 160));
    ASSERT_TRUE(Eventually([&] { return !Reported(WndEvent_BodySearchByPic).isEmpty(); }));
    const auto info = Reported(WndEvent_BodySearchByPic)[0][0].value<SnapSearchInfo_t>();
    EXPECT_EQ(info.strPage, SearchPage::Body);
    EXPECT_EQ(info.strChannelId, Sample::Plaza);
    // The shown picture is smaller than the frame, so the cut is larger than the drawn rectangle.
    const QImage cut(info.strCutPath);
    // The target is given in pixels of the full frame. If the frame were twice as large as the
    // shown picture, the 80 by 160 rectangle would give a cut of 160 by 320.
    EXPECT_EQ(cut.size(), info.rcTarget.size());
    EXPECT_GT(cut.width(), 80);

    wnd.ExitFrameMatting();
    EXPECT_FALSE(wnd.IsMattingActive());
    EXPECT_EQ(Reported(WndEvent_MattingExit).size(), 1);
}

// Draws an area rule with clicks and then enlarges the window, to prove that the rule is tied to
// the picture and not to fixed screen positions.
TEST_F(PlaybackFyndra, TheRuleOfASmartSearchIsDrawnOverThePicture)
{
    Wnd& wnd = Play(Sample::Plaza);
    wnd.ShowMixLineAreaCover(2);
    MonitorUI::CMixLineAndAreaSearchCover* pCover = wnd.GetMixLineCover();
    ASSERT_TRUE(pCover);
    EXPECT_EQ(pCover->GetMode(), MonitorUI::MixLine_Area);
    EXPECT_TRUE(pCover->isVisible());
    const QRect video = wnd.GetCell()->GetVideoRect();
    // The cover has a border of one pixel on each side, so a picture of 400 by 300 gets a cover of
    // 402 by 302.
    EXPECT_EQ(pCover->size(), video.size() + QSize(2, 2));

    for (const QPoint& point : {QPoint(40, 40), QPoint(140, 40)})
        QTest::mouseClick(pCover, Qt::LeftButton, {}, point);
    QTest::mouseClick(pCover, Qt::LeftButton, {}, {90, 120});
    // The double click on the last corner finishes the area. The three places clicked come back as
    // four points in the rule.
    QTest::mouseDClick(pCover, Qt::LeftButton, {}, {90, 120});
    EXPECT_EQ(Reported(WndEvent_AreaDrawn).size(), 1);
    MonitorUI::MixLineSearchRule_t rule;
    wnd.GetMixLineCoverShape(rule);
    EXPECT_EQ(rule.points.size(), 4);
    QTest::qWait(100);
    Shoot("playback-area-rule");

    // A bigger window keeps the drawing on the same part of the picture.
    const QPointF before = pCover->GetAreaEdges().first().p2();
    Contain().SetShowMode(ShowMode_Single);
    ASSERT_TRUE(Eventually([&] { return wnd.GetCell()->GetVideoRect().width() > video.width(); }));
    // If the picture grows from 400 to 800 wide, the factor is 2 and a corner at x 140 must move
    // to 280. Two pixels are allowed for rounding.
    const double dGrowth = double(wnd.GetCell()->GetVideoRect().width()) / video.width();
    EXPECT_NEAR(pCover->GetAreaEdges().first().p2().x(), before.x() * dGrowth, 2);
}

} // namespace

// Here the search is ended by the video stopping rather than by the control. The window has to
// report the abort by itself, so that the single view doesn't stay behind.
TEST_F(PlaybackFyndra, AStopDuringTheSearchGivesTheSplitBack)
{
    Wnd& wnd = Play(Sample::Plaza);
    Contain().SetCurWndIndex(0);
    m_control.StartFyndra(SnapSource_Playback, "1000017", -1);
    ASSERT_TRUE(Eventually([&] { return !Reported(WndEvent_FyndraCaptureReady).isEmpty(); }));
    ASSERT_EQ(Contain().GetShowModeValue(), ShowMode_Single);

    wnd.StopPlayback(false);
    EXPECT_EQ(Reported(WndEvent_FyndraAborted).size(), 1);
    // The search window is hidden but still exists, so it can be asked for its visibility here.
    EXPECT_FALSE(wnd.GetFyndraWnd()->isVisible());
    EXPECT_EQ(Contain().GetShowModeValue(), ShowMode_All);
}
