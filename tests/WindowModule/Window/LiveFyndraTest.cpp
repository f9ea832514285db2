/*
 * Runs searches on the picture of a live window within a complete area. A test opens a channel,
 * starts the search through m_control and waits, because the capture, the targets and the restart
 * of the video arrive through the event loop. Results are read from the event list of the area,
 * the notices and the state of the window. A search that was started is ended again through the
 * control, which brings the live video back.
 */
#include "../WindowManager/AreaTest.h"
#include "MonitorUI/UI/FyndraSearch/FrameMatting.h"
#include "MonitorUI/UI/FyndraSearch/FyndraControl.h"
#include "MonitorUI/UI/FyndraSearch/FyndraSearch.h"
#include "WindowModule/Cell/SingleWnd.h"
#include "WindowModule/Control/PreviewControl.h"
#include "WindowModule/SnapSearchInfo.h"
#include "WindowModule/Window/FyndraWnd.h"
#include "WindowModule/Window/PreviewWnd.h"

#include <QGuiApplication>
#include <QScreen>

using namespace WindowModule;
using MonitorUI::CFyndraControl;

namespace {

/// Searching by the live picture, with the test as the panel that hosts the area.
class LiveFyndra : public CAreaTest
{
protected:
    void SetUp() override
    {
        // The base class goes first, since it provides the facade, the container and the area that
        // the control is bound to.
        CAreaTest::SetUp();
        m_control.SetInterfaceSetManager(Facade());
        m_control.SetWindowManager(&Contain(), &Area());
    }

    void TearDown() override
    {
        // The control points into the area, so it lets go before the base class takes the area
        // down.
        m_control.Reset();
        CAreaTest::TearDown();
    }

    // Opens the channel in window 0 and returns once it plays and has a decoded frame. The checks
    // are EXPECT because an ASSERT can stand only in a function that returns void.
    CPreviewWnd& Open(const char* szChannelId)
    {
        EXPECT_EQ(Area().OpenPreviewInWnd(0, {szChannelId}), 0);
        EXPECT_TRUE(
            Eventually([&] { return Area().GetPreviewControl(0) && Area().GetPreviewControl(0)->IsPlaying(); }));
        // A picture can be taken once a frame has been decoded.
        EXPECT_TRUE(Eventually([&] { return !Area().GetPreviewWnd(0)->GetCell()->GetLastFrame().isNull(); }));
        Contain().SetCurWndIndex(0);
        return *Area().GetPreviewWnd(0);
    }

    // Counts over everything gathered since the list was last cleared, so a second search in one
    // test needs a clear first.
    int Count(Wnd_GeneralEvent_e eEvent) const
    {
        return int(std::count_if(pArea->wndEvents.begin(), pArea->wndEvents.end(),
                                 [eEvent](const QVariantList& event) { return event[1].toInt() == eEvent; }));
    }

    // Saves the whole primary screen if the environment names a folder, and does nothing
    // otherwise. A failed save does not fail the test.
    static void Shoot(const char* szName)
    {
        if (const QByteArray folder = qgetenv("CORVANE_SHOT_DIR"); !folder.isEmpty())
            QGuiApplication::primaryScreen()->grabWindow(0).save(QString("%1/%2.png").arg(folder, szName));
    }

    CFyndraControl m_control;
};

TEST_F(LiveFyndra, TheLiveVideoStopsUnderTheSearchAndComesBackAfterIt)
{
    CPreviewWnd& wnd = Open(Sample::Plaza);
    m_control.StartFyndra(SnapSource_Live, "1000017", -1);
    ASSERT_TRUE(Eventually([&] { return Count(WndEvent_FyndraCaptureReady) == 1; }));
    CFyndraWnd* pFyndra = wnd.GetFyndraWnd();
    ASSERT_TRUE(pFyndra && pFyndra->isVisible());
    // By the time the capture is reported the player has to be stopped already, so this is checked
    // without waiting.
    EXPECT_FALSE(Area().GetPreviewControl(0)->IsPlaying());
    // The targets are answered separately from the capture, so they get a wait of their own.
    ASSERT_TRUE(Eventually([&] { return pFyndra->GetSearchOverlay()->GetTargetRects().size() == 3; }));
    // Leaves time for painting before the screenshot; the checks do not depend on it.
    QTest::qWait(100);
    Shoot("live-fyndra-targets");

    m_control.ExitFyndra(SnapSource_Live);
    EXPECT_FALSE(pFyndra->isVisible());
    EXPECT_FALSE(wnd.IsFyndraSearchEnabled());
    // Hiding the search takes effect at once, but the stream needs time to start again, hence the
    // wait here and none above.
    EXPECT_TRUE(Eventually([&] { return Area().GetPreviewControl(0)->IsPlaying(); }));
    EXPECT_EQ(Contain().GetShowModeValue(), ShowMode_All);
}

// Also a camera that outlines nothing in its live view: the site knows the scene that it films.
TEST_F(LiveFyndra, ASampleCameraOffersThePeopleOfItsSceneAndNoVehicle)
{
    for (const char* szChannel : {Sample::Lobby, Sample::Corridor}) {
        SCOPED_TRACE(szChannel);
        Open(szChannel);
        // The bar names no camera for one that does not search by itself.
        m_control.StartFyndra(SnapSource_Live, {}, -1);
        ASSERT_TRUE(Eventually([&] { return Count(WndEvent_FyndraCaptureReady) == 1; }));
        CFyndraWnd* pFyndra = Area().GetPreviewWnd(0)->GetFyndraWnd();
        ASSERT_TRUE(pFyndra);
        // Somebody stands in the lobby all the time; the corridor may be empty for a moment.
        const bool bAnswered = Eventually([&] { return !pFyndra->GetSearchOverlay()->GetTargetRects().isEmpty(); });
        if (szChannel == Sample::Lobby) {
            ASSERT_TRUE(bAnswered);
        }
        QVector<QRect> bodies;
        QVector<QRect> faces;
        for (const MonitorUI::FyndraTarget_t& target : pFyndra->GetSearchOverlay()->GetTargetRects()) {
            EXPECT_NE(target.iType, MonitorUI::FyndraTarget_Vehicle) << "the scene holds people only";
            (target.iType == MonitorUI::FyndraTarget_Body ? bodies : faces) << target.rcPicture;
        }
        // Once there is any target there must be a body as well: a face alone would mean that its
        // person was missed.
        if (bAnswered) {
            EXPECT_FALSE(bodies.isEmpty());
        }
        // Only the centre of a face has to lie in a body, so a face may reach over the edge.
        // Without faces the loop has nothing to check.
        for (const QRect& face : faces) {
            EXPECT_TRUE(std::any_of(bodies.begin(), bodies.end(), [&](const QRect& body) {
                return body.contains(face.center());
            })) << "a face outside every person";
        }
        // The order prepares the next round: the search ends while its window still exists, the
        // list is emptied so that the count can be 1 again, and the cell is freed for the next
        // channel.
        m_control.ExitFyndra(SnapSource_Live);
        pArea->wndEvents.clear();
        Area().CloseAllWnd();
    }
}

TEST_F(LiveFyndra, AReopenedWindowComesBackTheWayItWasOpened)
{
    CPreviewWnd& wnd = Open(Sample::Plaza);
    // A re-open empties the window's request: only its own record can open it again.
    ASSERT_EQ(wnd.ReopenVideo({"1000002"}, 1, 0), 0);
    ASSERT_TRUE(Eventually([&] { return Area().GetPreviewControl(0)->IsPlaying(); }));
    // The waits in Open covered the first channel; the search needs the re-opened one to play and
    // a frame to be there.
    ASSERT_TRUE(Eventually([&] { return !wnd.GetCell()->GetLastFrame().isNull(); }));
    m_control.StartFyndra(SnapSource_Live, "1000017", -1);
    ASSERT_TRUE(Eventually([&] { return Count(WndEvent_FyndraCaptureReady) == 1; }));
    EXPECT_FALSE(Area().GetPreviewControl(0)->IsPlaying());

    m_control.ExitFyndra(SnapSource_Live);
    EXPECT_TRUE(Eventually([&] { return Area().GetPreviewControl(0)->IsPlaying(); }));
    // Channel 1000002 is the one from the re-open. Getting Plaza back here would mean that the
    // first request had been used.
    EXPECT_EQ(Area().GetPreviewControl(0)->GetChannelId(), "1000002");
    EXPECT_EQ(wnd.GetOpenMode(), OpenMode_Reopened);
}

TEST_F(LiveFyndra, ASearchForAnotherKindOfWindowLeavesTheAreaAsItWas)
{
    CPreviewWnd& wnd = Open(Sample::Plaza);
    // The only open window is a live one, so a search for playback finds no target and must
    // neither change the layout nor create a search window.
    m_control.StartFyndra(SnapSource_Playback, {}, -1);
    EXPECT_EQ(Contain().GetShowModeValue(), ShowMode_All);
    EXPECT_FALSE(wnd.GetFyndraWnd());
}

TEST_F(LiveFyndra, ADrawnRectangleIsCutFromTheFrozenPicture)
{
    CPreviewWnd& wnd = Open(Sample::Plaza);
    m_control.StartManualSearch(SnapSource_Live, -1);
    MonitorUI::CFrameMatting* pCover = wnd.GetFrameMatting();
    ASSERT_TRUE(pCover && pCover->IsMattingActive());
    // The cover can be drawn on at once, while the picture to cut from is stored later. Without
    // this wait a rectangle could be sent before there is a source.
    ASSERT_TRUE(Eventually([&] { return !pCover->GetCaptureInfo().strSrcPath.isEmpty(); }));
    EXPECT_FALSE(Area().GetPreviewControl(0)->IsPlaying());
    // Rectangles are given in cover coordinates, so the picture area of the cover must be as large
    // as the picture in the cell.
    EXPECT_EQ(pCover->GetVideoRect().size(), wnd.GetCell()->GetVideoRect().size());
    QTest::qWait(100);
    Shoot("live-manual-search");

    // The shown picture is smaller than the frame; a rectangle across it is too wide a cut.
    emit pCover->SignalFaceSearch(QRect(0, 0, wnd.GetCell()->GetVideoRect().width() - 1, 50));
    EXPECT_TRUE(notices.contains("The image is larger than 1,000 * 1,000 px. Please select again."));
    // A refused cut ends with the notice and must not ask for a search, so the count is still 0
    // before the smaller rectangle is tried.
    EXPECT_EQ(Count(WndEvent_FaceSearchByPic), 0);

    emit pCover->SignalFaceSearch(QRect(20, 20, 100, 120));
    ASSERT_EQ(Count(WndEvent_FaceSearchByPic), 1);
    const auto info = pArea->wndEvents.last()[2].value<SnapSearchInfo_t>();
    EXPECT_EQ(info.strPage, SearchPage::Face);
    EXPECT_TRUE(QFileInfo(info.strCutPath).fileName().startsWith("FaceSearch_matting_"));

    // Closing the cover reports the exit as an event. The test then acts as the panel and ends the
    // search through the control, after which the video is expected back.
    pCover->ExitMatting();
    EXPECT_EQ(Count(WndEvent_MattingExit), 1);
    m_control.ExitManualSearch(SnapSource_Live, 1);
    EXPECT_TRUE(Eventually([&] { return Area().GetPreviewControl(0)->IsPlaying(); }));
    EXPECT_EQ(Contain().GetShowModeValue(), ShowMode_All);
}

TEST_F(LiveFyndra, ADrawingGoesOnOnANewCoverWhenTheAreaGoesFullScreen)
{
    CPreviewWnd& wnd = Open(Sample::Plaza);
    m_control.StartManualSearch(SnapSource_Live, -1);
    // The guarded pointer turns null when the cover is deleted, which makes its release visible
    // further down.
    const QPointer<MonitorUI::CFrameMatting> pOld = wnd.GetFrameMatting();
    ASSERT_TRUE(pOld && pOld->IsMattingActive());
    pOld->SetSelectRect(QRect(40, 40, 120, 80));
    pOld->ShowSelection(QRect(40, 40, 120, 80));

    Area().SetFullScreen(true);
    MonitorUI::CFrameMatting* pNew = wnd.GetFrameMatting();
    ASSERT_TRUE(pNew && pNew != pOld);
    EXPECT_TRUE(pNew->IsMattingActive());
    // Asks only that a rectangle was carried over, not which one, as the picture has another size
    // in full screen.
    EXPECT_FALSE(pNew->GetSelectRect().isEmpty());
    EXPECT_TRUE(Eventually([&] { return !pOld; })) << "the old cover is let go";
    EXPECT_TRUE(Eventually([&] { return pNew->GetVideoRect().size() == wnd.GetCell()->GetVideoRect().size(); }));
    Area().SetFullScreen(false);
}

} // namespace
