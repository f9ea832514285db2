/*
 * Checks the map widget for an alarm's place and the layer window that draws a plan with a marker
 * on it. Both are driven through their public calls and judged by child widgets, a signal spy and
 * the items in the graphics scene. One location is shown under two session ids, and the layer gets
 * a plan picture from a temporary folder and mouse events sent to its viewport.
 */
#include "MonitorUI/UI/EventInfoView/Map/AlarmMap.h"
#include "MonitorUI/UI/EventInfoView/Map/EventInfoLayerWnd.h"
#include "MonitorUI/UI/VideoPlayer/PlayerWnd.h"
#include "WindowModule/WindowManager/WindowManager.h"
#include "facade/graphics/GraphicsItems.h"
#include "support/FacadeTest.h"
#include "widgets/Skin.h"

#include <QApplication>
#include <QGraphicsItem>
#include <QMouseEvent>
#include <QGraphicsView>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace MonitorUI;

namespace {

class AlarmMap : public CFacadeTest
{
protected:
    void SetUp() override
    {
        WYGUI::ApplySkinToApplication();
        CFacadeTest::SetUp();
    }
};

} // namespace

TEST_F(AlarmMap, AnAlarmOfAnotherSiteShowsThePlaceholderAndOpensNothing)
{
    CAlarmMap map;
    map.Init(Facade());
    QSignalSpy opened(&map, &CAlarmMap::sgnTabCurrentIndexChangeMap);

    AlarmLocation_t stuLocation;
    stuLocation.strChannelId = "1000001$1$0$0";
    stuLocation.fGpsX = 120.5f;
    stuLocation.iSessionId = 987;
    map.ShowAlarmPosition(true, stuLocation);
    // The map is never shown here, so isVisible() would be false for both children; isHidden()
    // tells which one was hidden explicitly.
    EXPECT_TRUE(map.findChild<QWidget*>("wgtMap")->isHidden());
    EXPECT_FALSE(map.findChild<QWidget*>("wgtNoMap")->isHidden());
    map.OnTabCurrentIndexChange(MapTab_e::Emap);
    EXPECT_EQ(opened.size(), 0);

    // Channel and position stay as they were, so the session id alone turns the placeholder into
    // the map.
    stuLocation.iSessionId = -1;
    map.ShowAlarmPosition(true, stuLocation);
    EXPECT_FALSE(map.findChild<QWidget*>("wgtMap")->isHidden());
    map.OnTabCurrentIndexChange(MapTab_e::Emap);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0][0].toInt(), 4);
    // The map page of the alarm's place opens in the panel's first window.
    const auto* pPanel = map.findChild<CPlayerWnd*>();
    ASSERT_TRUE(pPanel);
    EXPECT_TRUE(pPanel->GetWindowManager()->GetEmapWnd(0));
    map.CloseMap();
}

TEST_F(AlarmMap, TheLayerHasOneMarkerOfTheRecordsKind)
{
    QTemporaryDir folder;
    QImage plan(400, 300, QImage::Format_RGB32);
    plan.fill(Qt::gray);
    const QString strPlan = folder.filePath("plan.png");
    plan.save(strPlan);

    CEventInfoLayerWnd layer;
    layer.resize(300, 450);
    layer.show();
    const auto* pView = layer.findChild<QGraphicsView*>();
    // Counts items exactly one level below a top-level item: the plan has no parent and is
    // skipped, its marker counts, and children of the marker do not. Each match adds 1 as a
    // converted bool.
    const auto markers = [&] {
        int iCount = 0;
        for (const QGraphicsItem* pItem : pView->scene()->items())
            iCount += pItem->parentItem() && !pItem->parentItem()->parentItem();
        return iCount;
    };

    EntranceLayerInfo stuLayer;
    stuLayer.iItemType = LayerItem_e::ParkingSpace;
    stuLayer.dWidth = 40.9;
    stuLayer.dHeight = 20.5;
    stuLayer.strItemName = "A-07";
    layer.SetLayerInfo(stuLayer);
    ASSERT_TRUE(layer.ShowLayerPicture(strPlan));
    // Showing the picture again must replace the plan and marker, not add a second pair.
    ASSERT_TRUE(layer.ShowLayerPicture(strPlan));
    EXPECT_EQ(markers(), 1);
    // Ascending order lists the lowest item first, so the plan is at 0 and its marker at 1.
    const auto* pSpace = dynamic_cast<const Vicore::CGraphicsSpaceItem*>(pView->scene()->items(Qt::AscendingOrder).at(1));
    ASSERT_TRUE(pSpace);
    // The fractions are dropped, not rounded: 40.9 by 20.5 becomes 40 by 20, not 41 by 21.
    EXPECT_EQ(pSpace->GetSize(), QSize(40, 20));
    EXPECT_EQ(pSpace->GetItemName(), "A-07");
    // The marker stands in the middle of the view, wherever it lies on the plan.
    const QPointF middle = pView->mapToScene(pView->viewport()->rect().center());
    EXPECT_LE(QLineF(pSpace->mapToScene(pSpace->boundingRect().center()), middle).length(), 1.0);

    // Dragging the marker drags the plan under it.
    QWidget* pViewport = pView->viewport();
    const QPoint ptStart = pViewport->rect().center();
    const QPointF planBefore = pSpace->parentItem()->pos();
    // Mouse events go to the viewport, which is where a graphics view receives them. sendEvent()
    // delivers at once, so the event may live on the stack.
    const auto send = [&](QEvent::Type eType, const QPoint& pt, Qt::MouseButtons buttons) {
        QMouseEvent event(eType, pt, pViewport->mapToGlobal(pt), Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(pViewport, &event);
    };
    send(QEvent::MouseButtonPress, ptStart, Qt::LeftButton);
    send(QEvent::MouseMove, ptStart + QPoint(30, 10), Qt::LeftButton);
    send(QEvent::MouseButtonRelease, ptStart + QPoint(30, 10), Qt::NoButton);
    EXPECT_EQ(pSpace->parentItem()->pos() - planBefore, QPointF(30, 10));

    // For this kind the plan is still shown, but without a marker.
    stuLayer.iItemType = LayerItem_e(2);
    layer.SetLayerInfo(stuLayer);
    EXPECT_TRUE(layer.ShowLayerPicture(strPlan));
    EXPECT_EQ(markers(), 0);
    EXPECT_FALSE(layer.ShowLayerPicture(folder.filePath("missing.png")));
}
