/*
 * Covers the drawing layers over a video picture: the overlay's arithmetic, the matting rectangle
 * with its menu and saved cut, the line and area drawing, and the tracking markers. The geometry
 * functions are tested alone with worked numbers, the covers by mouse events sent to them
 * directly. Each cover is larger than its picture or offset from it, so tests must keep cover,
 * picture and source coordinates apart. Rectangles are QRect with inclusive edges, which explains
 * many results that are one pixel off a plain product.
 */
#include "MonitorUI/UI/FyndraSearch/FrameMatting.h"
#include "MonitorUI/UI/FyndraSearch/FyndraSearch.h"
#include "MonitorUI/UI/FyndraSearch/MixLineAndAreaSearchCover.h"
#include "MonitorUI/UI/VisualTrack/VisualTrackCover.h"
#include "facade/QCommon.h"
#include "widgets/Skin.h"
#include "widgets/WyMessageNotify.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace MonitorUI;
using RemoteConfigLogical::TrackingPointInfo;
using RemoteConfigLogical::TrackingShape_e;

namespace {

/// Sent directly: a move of the real pointer would arrive too late.
void Move(QWidget* pWidget, const QPoint& pos, Qt::MouseButtons buttons = Qt::LeftButton)
{
    // A move has no button that caused it, hence NoButton first; the held buttons go in the next
    // argument. The default means dragging, while passing NoButton means hovering.
    QMouseEvent event(QEvent::MouseMove, pos, pWidget->mapToGlobal(pos), Qt::NoButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(pWidget, &event);
}

// The overlay's arithmetic

TEST(FyndraGeometry, LargeFramesAreSentReducedAndResultsScaledBack)
{
    struct Row_t
    {
        QSize frame;
        QSize sent;
        float fScale;
    };
    // Only the first frame is over the limit. The third is exactly 1920 wide and stays as it is,
    // so the limit itself is still allowed.
    for (const Row_t& row : {Row_t{{3840, 2160}, {1920, 1080}, 0.5f}, Row_t{{1280, 720}, {1280, 720}, 1.0f},
                             Row_t{{1920, 1000}, {1920, 1000}, 1.0f}}) {
        QImage frame(row.frame, QImage::Format_RGB32);
        // The image is reduced in place and the factor returned; the size check after it reads the
        // changed image.
        EXPECT_FLOAT_EQ(FyndraGeometry::ScaleImageDown(frame), row.fScale);
        EXPECT_EQ(frame.size(), row.sent);
    }

    const DeviceFuncLogical::TargetSearchResult_t result{DeviceFuncLogical::TargetType_e(1), 100, 100, 300, 500};
    // The result holds corners, not a size: from 100 to 300 and from 100 to 500 at a scale of 0.5
    // gives 200 / 0.5 = 400 wide and 400 / 0.5 = 800 high.
    EXPECT_EQ(FyndraGeometry::ResultToPicture(result, 0.5f), QRect(200, 200, 400, 800));
    // Inclusive edges: a 300-pixel square on a third of the frame shows as 100 pixels.
    EXPECT_EQ(FyndraGeometry::PictureToDisplay(QRect(QPoint(300, 300), QPoint(599, 599)), 1 / 3.f, 1 / 3.f),
              QRect(QPoint(100, 100), QPoint(199, 199)));
}

TEST(FyndraGeometry, WaitingLabelAndSearchButtonKeepInsideThePicture)
{
    // Centred across, and in a low picture the height is what limits it: 12 + 376 + 12 = 400.
    EXPECT_EQ(FyndraGeometry::WaitingLabelRect({800, 400}), QRect((800 - 381) / 2, 12, 381, 376));
    EXPECT_EQ(FyndraGeometry::WaitingLabelRect({1280, 720}).size(), QSize(557, 545));
    // The button goes 12 pixels left of and above the given point, but no further than 34 pixels
    // from the far edges. For x, 630 - 12 = 618 is cut to 640 - 34 = 606; in the next row, 338 is
    // cut to 360 - 34 = 326 for y.
    EXPECT_EQ(FyndraGeometry::SearchButtonPos({630, 100}, {640, 360}), QPoint(606, 88));
    EXPECT_EQ(FyndraGeometry::SearchButtonPos({300, 350}, {640, 360}), QPoint(288, 326));
}

// The frame matting cover

class FrameMattingCover : public testing::Test
{
protected:
    // The picture starts at (15, 15) inside the cover, so its last pixel is (414, 314), and 15 has
    // to be taken off to get picture coordinates.
    void SetUp() override
    {
        WYGUI::ApplySkinToApplication();
        m_pCover = std::make_unique<CFrameMatting>(nullptr, 1);
        m_pCover->setFixedSize(CFrameMatting::GetCoverSize({400, 300}));
        m_pCover->SetVideoRect({15, 15, 400, 300});
        m_pCover->SetMattingEnabled(true);
        m_pCover->SetMattingActive();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pCover.get()));
    }

    // A press, a single move with the button held, and the release, all in cover coordinates. The
    // points may lie outside the picture, which is how the limits are tested.
    void Drag(const QPoint& from, const QPoint& to)
    {
        QTest::mousePress(m_pCover.get(), Qt::LeftButton, {}, from);
        Move(m_pCover.get(), to);
        QTest::mouseRelease(m_pCover.get(), Qt::LeftButton, {}, to);
    }

    std::unique_ptr<CFrameMatting> m_pCover;
};

TEST_F(FrameMattingCover, ADrawnRectangleStopsAtThePictureAndGetsItsButton)
{
    Drag({100, 100}, {600, 500});
    EXPECT_EQ(m_pCover->GetState(), CFrameMatting::State_Selected);
    // The drag to (600, 500) ends at the picture's last pixel: 15 + 400 - 1 = 414 and 15 + 300 - 1
    // = 314.
    EXPECT_EQ(m_pCover->GetSelectRect(), QRect(QPoint(100, 100), QPoint(414, 314)));
    ASSERT_TRUE(m_pCover->GetOperationButton()->isVisible());
    // Comes to (403, 303), so the button overlaps the corner of the selection and reaches beyond
    // it.
    EXPECT_EQ(m_pCover->GetOperationButton()->pos(), QPoint(414 + 2 - 13, 314 + 2 - 13));
}

TEST_F(FrameMattingCover, ResizingKeepsFiftyPixelsAndTheLeftEdgeInsideThePicture)
{
    Drag({100, 100}, {300, 250});
    // The right edge is pulled far past the left one; the left edge then towards the picture's edge and beyond.
    Move(m_pCover.get(), {301, 180}, Qt::NoButton);
    QTest::mousePress(m_pCover.get(), Qt::LeftButton, {}, {301, 180});
    Move(m_pCover.get(), {0, 180});
    QTest::mouseRelease(m_pCover.get(), Qt::LeftButton, {}, {0, 180});
    // For a QRect, width() - 1 is right minus left, the distance that is limited to 50.
    EXPECT_EQ(m_pCover->GetSelectRect().width() - 1, 50);

    Move(m_pCover.get(), {100, 180}, Qt::NoButton);
    // The same with the left edge, which the first pull has left at 100.
    QTest::mousePress(m_pCover.get(), Qt::LeftButton, {}, {100, 180});
    Move(m_pCover.get(), {-200, 180});
    QTest::mouseRelease(m_pCover.get(), Qt::LeftButton, {}, {-200, 180});
    EXPECT_GE(m_pCover->GetSelectRect().left(), 15);
}

TEST_F(FrameMattingCover, WithoutThumbnailsASelectionSpansAtMostAThousandSourcePixels)
{
    // Ten source pixels for each one shown, so the limit of 1000 source pixels is reached at 100
    // on the cover.
    m_pCover->SetSizeMapper([](QSize size) { return size * 10; });
    m_pCover->SetMenuMask(MattingMenu_Searches);
    Drag({20, 20}, {220, 80});
    EXPECT_EQ(m_pCover->GetSelectRect().width() - 1, 100); // 200 shown pixels are 2000 source pixels

    m_pCover->SetMenuMask(MattingMenu_Searches | MattingMenu_Thumbnail);
    Drag({20, 20}, {220, 80});
    // The right button leaves matting, which also disables the cover; it is therefore enabled
    // again before the drag that is measured.
    QTest::mouseRelease(m_pCover.get(), Qt::RightButton, {}, {30, 30});
    m_pCover->SetMattingEnabled(true);
    Drag({20, 20}, {220, 80});
    // With the thumbnail entry in the mask the same drag keeps its full 200 pixels.
    EXPECT_EQ(m_pCover->GetSelectRect().width() - 1, 200);
}

// The exit signal carries the matting type set before it. Leaving also disables the cover, so a
// second exit stays silent even though the type has changed.
TEST_F(FrameMattingCover, LeavingTellsTheHostOnlyWhileEnabled)
{
    m_pCover->SetMattingType(2);
    QSignalSpy exits(m_pCover.get(), &CFrameMatting::SignalMattingExit);
    Drag({100, 100}, {200, 200});
    QTest::mouseRelease(m_pCover.get(), Qt::RightButton, {}, {150, 150});
    ASSERT_EQ(exits.count(), 1);
    EXPECT_EQ(exits[0][0].toInt(), 2);
    EXPECT_FALSE(m_pCover->isVisible());
    EXPECT_FALSE(m_pCover->IsMattingActive());

    m_pCover->SetMattingType(1);
    m_pCover->ExitMatting(); // disabled now
    EXPECT_EQ(exits.count(), 1);
}

TEST_F(FrameMattingCover, TheOptionMenuOffersTheMaskedSearchesAndSendsTheRectangleInPictureCoordinates)
{
    QSignalSpy thumbnails(m_pCover.get(), &CFrameMatting::SignalThumbnail);
    QSignalSpy bodies(m_pCover.get(), &CFrameMatting::SignalBodySearch);
    QSignalSpy vehicles(m_pCover.get(), &CFrameMatting::SignalVehicleSearch);
    Drag({100, 100}, {200, 200});
    QAbstractButton* pButton = m_pCover->GetOperationButton();

    // Runs the menu that a release of the button opens, and picks the entry of that row, or none.
    const auto choose = [&](int iMask, int iRow) {
        m_pCover->SetMenuMask(iMask);
        QStringList texts;
        // Has to be queued before the release: the menu runs its own event loop inside that call,
        // and only a timer firing in that loop can reach it. That is also why capturing the local
        // list by reference works, as the menu closes before the function returns.
        QTimer::singleShot(0, [&] {
            auto* pMenu =
                QApplication::activePopupWidget() ? qobject_cast<QMenu*>(QApplication::activePopupWidget()) : nullptr;
            if (!pMenu)
                return;
            for (const QAction* pAction : pMenu->actions())
                texts << pAction->text();
            // A negative row closes the menu without a choice; the entries have been collected by
            // then.
            if (iRow < 0) {
                pMenu->close();
                return;
            }
            // Return triggers the active entry, so the wanted row is made active first.
            pMenu->setActiveAction(pMenu->actions().value(iRow));
            QTest::keyClick(pMenu, Qt::Key_Return);
        });
        QTest::mouseRelease(pButton, Qt::LeftButton, {}, pButton->rect().center());
        return texts;
    };

    EXPECT_EQ(choose(MattingMenu_Searches, 1),
              QStringList({"Search Face by Image", "Search Body by Image", "Search for Vehicle by Image"}));
    ASSERT_EQ(bodies.count(), 1);
    // The selection is kept in cover coordinates, and the signal gives it relative to the
    // picture's corner at (15, 15).
    EXPECT_EQ(bodies[0][0].toRect(), m_pCover->GetSelectRect().translated(-15, -15));

    // The rows follow the mask: with face and body left out, row 1 is the vehicle search and no
    // longer the body search.
    EXPECT_EQ(choose(MattingMenu_Thumbnail | MattingMenu_Vehicle, 1),
              QStringList({"Search by Thumbnail", "Search for Vehicle by Image"}));
    EXPECT_EQ(vehicles.count(), 1);
    EXPECT_EQ(choose(MattingMenu_Thumbnail, -1), QStringList({"Search by Thumbnail"}));
    EXPECT_EQ(thumbnails.count(), 0) << "a menu closed without a choice sends nothing";
    // Neither a choice nor a closed menu gives up the selection, so a further search can start
    // from it.
    EXPECT_EQ(m_pCover->GetState(), CFrameMatting::State_Selected);
}

TEST(FrameMattingCut, OversizedAndTooWideCutsAreRefusedAndAFailedWriteIsAFailure)
{
    QTemporaryDir folder;
    const QString strSource = folder.filePath("frame.png");
    QImage(1200, 1100, QImage::Format_ARGB32).save(strSource);
    // Cuts from the same source each time; only rectangle and target vary.
    const auto cut = [&](const QRect& rect, const QString& strTarget) {
        return CFrameMatting::CutAndSaveImage({strSource, strTarget, rect, 0});
    };
    // 1001 x 100 is small in area but one pixel too wide.
    EXPECT_EQ(cut({0, 0, 1001, 100}, folder.filePath("a.jpg")), CutResult_TooWide);
    // 1100 x 1000 breaks both limits and is reported as too large, so the area is judged before
    // the width. 1000 x 1000 in the next row still passes both.
    EXPECT_EQ(cut({0, 0, 1100, 1000}, folder.filePath("b.jpg")), CutResult_TooLarge);
    EXPECT_EQ(cut({0, 0, 1000, 1000}, folder.filePath("c.jpg")), CutResult_Saved);
    EXPECT_EQ(QImage(folder.filePath("c.jpg")).size(), QSize(1000, 1000));
    // The target's folder does not exist and is not created, so the write fails and the result
    // says so. An empty target fails too.
    EXPECT_EQ(cut({0, 0, 100, 100}, folder.filePath("missing/d.jpg")), CutResult_Failed);
    EXPECT_EQ(cut({0, 0, 100, 100}, {}), CutResult_Failed);
}

TEST(FrameMattingCut, ASelectionIsSavedInTheCacheAndAFailedWriteGivesNoPath)
{
    QTemporaryDir folder;
    const QString strSource = folder.filePath("frame.png");
    QImage frame(800, 600, QImage::Format_RGB32);
    frame.fill(Qt::gray);
    ASSERT_TRUE(frame.save(strSource));
    const QRect selection(10, 10, 100, 50);
    // The source is 800 x 600, so each shown pixel stands for two.
    const QRect shown(0, 0, 400, 300); // half the picture's size

    const QString strPath = CFrameMatting::SaveMattingPicture(selection, shown, strSource);
    const QString strCache = RMX::QCommon::GetLocalDataDirPath() + "/Cache/Fyndra";
    EXPECT_EQ(QFileInfo(strPath).absolutePath(), QFileInfo(strCache).absoluteFilePath());
    EXPECT_TRUE(QFileInfo(strPath).fileName().startsWith("FrameMatting_"));
    // The selection runs from 10 to 109 and from 10 to 59. Doubled, that is 20 to 218 and 20 to
    // 118, which with inclusive edges is 199 x 99.
    EXPECT_EQ(QImage(strPath).size(), QSize(199, 99)) << "the selection's inclusive edges, doubled";
    EXPECT_TRUE(CFrameMatting::SaveMattingPicture(selection, shown, {}).isEmpty());

    // A cache folder that cannot be made: no file is written, so the search gets no path to a picture.
    ASSERT_TRUE(QDir(strCache).removeRecursively());
    // A plain file under the folder's name keeps the folder from being made.
    QFile blocker(strCache);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_TRUE(CFrameMatting::SaveMattingPicture(selection, shown, strSource).isEmpty());
    // Clears the way again, so that the cache folder can be made the next time it is needed.
    blocker.remove();
}

// The line and area cover

class LineAndAreaCover : public testing::Test
{
protected:
    // Called by each test with the mode it needs instead of a SetUp. The picture starts at (1, 1),
    // so a click at (201, 151) is the picture's centre.
    void Make(int iMode)
    {
        m_pCover = std::make_unique<CMixLineAndAreaSearchCover>(nullptr, iMode);
        m_pCover->setFixedSize(CMixLineAndAreaSearchCover::GetCoverSize({400, 300}));
        m_pCover->SetVideoRect({1, 1, 400, 300});
        m_pCover->SetCoverEnabled(true);
        m_pCover->UpdateVisible(true);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pCover.get()));
    }

    void Click(const QPoint& point) { QTest::mouseClick(m_pCover.get(), Qt::LeftButton, {}, point); }

    std::unique_ptr<CMixLineAndAreaSearchCover> m_pCover;
};

TEST_F(LineAndAreaCover, TwoClicksMakeALineAndAThirdAddsNothing)
{
    Make(MixLine_Line);
    QSignalSpy done(m_pCover.get(), &CMixLineAndAreaSearchCover::MixLineCoverModePaintOver);
    Click({100, 100});
    Click({200, 100});
    Click({300, 200});
    // Read after all three clicks: the second one finished the line, and the third neither
    // reported again nor moved an end.
    EXPECT_EQ(done.count(), 1);
    EXPECT_EQ(m_pCover->GetMode(), MixLine_LineDone);
    EXPECT_EQ(m_pCover->GetLine(), QLineF(100, 100, 200, 100));

    QPointF normal, centre;
    // Gives the unit normal of the line: for one running to the right it is (0, 1), which points
    // down on the screen. A line without length has no direction, so the call returns false.
    ASSERT_TRUE(MixLineGeometry::LineFrame(m_pCover->GetLine(), normal, centre));
    EXPECT_EQ(normal, QPointF(0, 1));
    EXPECT_FALSE(MixLineGeometry::LineFrame(QLineF(5, 5, 5, 5), normal, centre));

    m_pCover->SetLineDirection(Direction_AToB);
    MixLineSearchRule_t rule;
    m_pCover->GetSearchRule(rule);
    EXPECT_EQ(rule.iRuleKind, 1);
    EXPECT_EQ(rule.iDirection, Direction_AToB);
    EXPECT_EQ(rule.points.size(), 2);
}

TEST_F(LineAndAreaCover, ATriangleClosesWithADoubleClickAndGivesFourGridPoints)
{
    Make(MixLine_Area);
    QSignalSpy done(m_pCover.get(), &CMixLineAndAreaSearchCover::AreaSearchCoverModePaintOver);
    Click({201, 151});
    Click({301, 151});
    Click({201, 251}); // the first click of the double-click places the last corner
    QTest::mouseDClick(m_pCover.get(), Qt::LeftButton, {}, {201, 251});
    EXPECT_EQ(done.count(), 1);
    EXPECT_EQ(m_pCover->GetMode(), MixLine_AreaDone);
    EXPECT_EQ(m_pCover->GetAreaEdges().size(), 3);

    MixLineSearchRule_t rule;
    // A point that is already in the rule, to show that the call adds to the list and does not
    // replace it.
    rule.points << QPoint(1, 1);
    m_pCover->GetSearchRule(rule);
    EXPECT_EQ(rule.iRuleKind, 2);
    // One point from before, three corners, and the first corner once more to close the area.
    ASSERT_EQ(rule.points.size(), 5); // appended after what was there
    // (201, 151) less the offset of 1 is (200, 150), half of 400 x 300, and so half of a grid of
    // 8192.
    EXPECT_EQ(rule.points[1], QPoint(4096, 4096));
    EXPECT_EQ(rule.points[4], rule.points[1]);
}

TEST_F(LineAndAreaCover, ACrossingCornerIsRefusedAndTooFewCornersStartAgain)
{
    Make(MixLine_Area);
    const QSignalSpy notices(&WYGUI::WyMessageNotify::Instance(), &WYGUI::WyMessageNotify::SgnNoticeAdded);
    for (const QPoint& point : {QPoint(50, 50), QPoint(250, 50), QPoint(250, 250), QPoint(50, 250)})
        Click(point);
    // At x = 250 the new edge is at y = 170, between the ends of the upright edge.
    Click({300, 150}); // its edge from (50, 250) cuts the one from (250, 50) to (250, 250)
    // Four corners make three edges while the area is open; the refused corner adds none.
    EXPECT_EQ(m_pCover->GetAreaEdges().size(), 3);
    ASSERT_EQ(notices.count(), 1);
    EXPECT_EQ(notices[0][0].value<WYGUI::Notice_t>().strText, "Do not cross the lines when drawing the area.");

    m_pCover->ClearDrawing();
    // One corner and a double-click are too few for an area, so the drawing is thrown away and a
    // notice given.
    Click({50, 50});
    QTest::mouseDClick(m_pCover.get(), Qt::LeftButton, {}, {150, 50});
    EXPECT_TRUE(m_pCover->GetAreaEdges().isEmpty());
    EXPECT_EQ(notices.last()[0].value<WYGUI::Notice_t>().strText, "Draw the area with at least 3 points.");
}

TEST(LineAndAreaGeometry, EdgesThatOnlyMeetAtTheirEndsDoNotCross)
{
    const QLineF a(0, 0, 10, 0);
    // The cases in turn: a shared end, an end resting on the middle of the other edge, and two
    // edges lying on each other. Only the last line, which passes through at (5, 0), counts as
    // crossing.
    EXPECT_FALSE(MixLineGeometry::HasCrossingLines({a, QLineF(10, 0, 10, 10)}));
    EXPECT_FALSE(MixLineGeometry::HasCrossingLines({a, QLineF(5, 0, 5, 10)}));
    EXPECT_FALSE(MixLineGeometry::HasCrossingLines({a, QLineF(0, 0, 20, 0)}));
    EXPECT_TRUE(MixLineGeometry::HasCrossingLines({a, QLineF(5, -5, 5, 5)}));
}

TEST_F(LineAndAreaCover, AResizeKeepsTheDrawingInProportion)
{
    Make(MixLine_Area);
    Click({100, 100});
    Click({200, 100});
    // Saved first, as the restore works from the stored shapes. The picture doubles from 400 x 300
    // to 800 x 600, and the points double with it: (100, 100) becomes (200, 200).
    m_pCover->SaveScaledShapes();
    m_pCover->RestoreScaledShapes({1, 1, 800, 600});
    EXPECT_EQ(m_pCover->GetAreaEdges().first(), QLineF(200, 200, 400, 200));
}

// The visual tracking cover

TrackingPointInfo Point(const char* szId, double x, double y, TrackingShape_e eShape = TrackingShape_e::Rectangle)
{
    // Position is in the units of the tracking grid; size and scaling are left to the tests that
    // need them.
    TrackingPointInfo point;
    point.strChannelId = szId;
    point.strColor = "#00ffcc";
    point.dX = x;
    point.dY = y;
    point.eShape = eShape;
    return point;
}

std::vector<int> SlotsOf(RemoteConfigLogical::TrackingPointInfoVec points)
{
    // Works in place on a copy, as the points are taken by value. The slots are read in the order
    // the list has afterwards.
    TrackGeometry::ArrangeTrackingPoints(points);
    std::vector<int> vecSlots;
    for (const TrackingPointInfo& point : points)
        vecSlots.push_back(point.iLayoutSlot);
    return vecSlots;
}

TEST(VisualTrackGeometry, PointsAreArrangedIntoTheTrackingSplit)
{
    EXPECT_EQ(SlotsOf({Point("a", 1, 1)}), std::vector<int>({0}));
    EXPECT_EQ(SlotsOf({Point("b", 9, 1), Point("a", 1, 1)}), std::vector<int>({0, 2}));
    EXPECT_EQ(SlotsOf({Point("a", 1, 5), Point("b", 2, 1), Point("c", 9, 1)}), std::vector<int>({0, 3, 2}));
    RemoteConfigLogical::TrackingPointInfoVec nine;
    for (int i = 0; i < 9; ++i)
        nine.push_back(Point("p", i, 9 - i));
    // Nine points meet eight slots, as slot 1 is never given out; the one left over gets -1.
    EXPECT_EQ(SlotsOf(nine), std::vector<int>({0, 3, 5, 6, -1, 2, 4, 8, 7}));
}

TEST(VisualTrackGeometry, PositionsFollowTheBaseAndTheDigitalZoom)
{
    TrackingPointInfo point = Point("a", 4096, 2048);
    // Makes the width follow the picture like the position does; the marker further down has a
    // fixed size instead.
    point.bToScale = true;
    point.dWidth = 819.2;
    const QRect base(0, 0, 800, 400);
    // The grid has 8192 units a side: 4096 / 8192 * 800 = 400, 2048 / 8192 * 400 = 100, and a
    // width of 819.2 gives 80.
    const TrackingPointInfo pixels = TrackGeometry::ToPixels(point, base, {}, 1, 1);
    EXPECT_DOUBLE_EQ(pixels.dX, 400);
    EXPECT_DOUBLE_EQ(pixels.dY, 100);
    EXPECT_DOUBLE_EQ(pixels.dWidth, 80);
    // Zoomed twice into the right half: the centre moves to the left edge.
    const TrackingPointInfo zoomed = TrackGeometry::ToPixels(point, base, QRect(400, 0, 400, 200), 2, 2);
    // The visible part begins at 400, just where the point lies: (400 - 400) * 2 = 0.
    EXPECT_DOUBLE_EQ(zoomed.dX, 0);
    // Without a base the raw values are drawn.
    EXPECT_DOUBLE_EQ(TrackGeometry::ToPixels(point, {}, {}, 1, 1).dX, 4096);
}

TEST(VisualTrackCoverClick, AClickOnAMarkerReportsItsChannel)
{
    WYGUI::ApplySkinToApplication();
    CVisualTrackCover cover;
    cover.resize(800, 400);
    cover.InitBaseRect({0, 0, 800, 400});
    cover.SetVideoRect({0, 0, 800, 400});
    // Lies at (400, 200) on the 800 x 400 cover, so its 40 pixels reach 20 to each side.
    TrackingPointInfo near = Point("1000002$1$0$0", 4096, 4096);
    near.dFixedWidth = 40;
    near.dFixedHeight = 40;
    TrackingPointInfo silent = Point("", 1000, 1000, TrackingShape_e::Circle);
    cover.SetTrackingPoints({near, silent});
    cover.SetTrackMode(1);
    cover.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&cover));
    cover.grab(); // regions are recorded while painting
    // The point without a channel id gets no region and so cannot be clicked.
    ASSERT_EQ(cover.GetRegions().size(), 1);

    QSignalSpy clicks(&cover, &CVisualTrackCover::SignalEnterTrackingPoint);
    // The right button is ignored even in the middle of the marker, and so is a left click away
    // from it.
    QTest::mouseClick(&cover, Qt::RightButton, {}, {400, 200});
    QTest::mouseClick(&cover, Qt::LeftButton, {}, {100, 100});
    EXPECT_EQ(clicks.count(), 0);
    // Off the centre by (10, 5) but still inside the 20 pixels, so the whole marker reacts and not
    // just its position.
    QTest::mouseClick(&cover, Qt::LeftButton, {}, {410, 205});
    ASSERT_EQ(clicks.count(), 1);
    EXPECT_EQ(clicks[0][0].toStringList(), QStringList({"1000002$1$0$0", "-1", ""}));
    EXPECT_EQ(clicks[0][1].toStringList(), QStringList({"1", "1"}));
}

} // namespace
