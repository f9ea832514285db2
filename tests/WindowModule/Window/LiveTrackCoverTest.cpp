#include "../WindowManager/AreaTest.h"
#include "MonitorUI/UI/VisualTrack/VisualTrackCover.h"
#include "WindowModule/Cell/SingleWnd.h"
#include "WindowModule/Control/PreviewControl.h"
#include "WindowModule/Window/PreviewWnd.h"

#include <QGuiApplication>
#include <QScreen>

using namespace WindowModule;
using MonitorUI::CVisualTrackCover;

namespace {

class LiveTrackCover : public CAreaTest
{
};

TEST_F(LiveTrackCover, TheCamerasTrackingPointsFollowThePictureAndAClickReportsTheNeighbour)
{
    ASSERT_EQ(Area().OpenPreviewInWnd(0, {Sample::MainGate}), 0);
    ASSERT_TRUE(Eventually([&] { return Area().GetPreviewControl(0) && Area().GetPreviewControl(0)->IsPlaying(); }));
    CPreviewWnd& wnd = *Area().GetPreviewWnd(0);
    CVisualTrackCover* pCover = wnd.ShowVisualTrackCover();
    pCover->Init(Facade(), -1);
    pCover->RequestTrackingPoints(Sample::MainGate, -1);
    ASSERT_TRUE(Eventually([&] { return pCover->GetTrackingPoints().size() == 3; }));
    wnd.SetVisualTrackVisible(true);
    const QRect video = wnd.GetCell()->GetVideoRect();
    EXPECT_EQ(pCover->size(), video.size());
    EXPECT_EQ(pCover->GetBaseRect(), video);
    pCover->grab();
    EXPECT_EQ(pCover->GetRegions().size(), 3);
    QTest::qWait(100);
    if (const QByteArray folder = qgetenv("CORVANE_SHOT_DIR"); !folder.isEmpty())
        QGuiApplication::primaryScreen()->grabWindow(0).save(QString("%1/live-tracking.png").arg(folder.constData()));

    // The first point, a channel icon in a diamond, lies at 1800 / 8192 of the width and 3600 / 8192 of the height.
    const QPoint marker(video.width() * 1800 / 8192, video.height() * 3600 / 8192);
    QTest::mouseClick(pCover, Qt::LeftButton, {}, marker);
    QVariantList clicks;
    for (const QVariantList& event : pArea->wndEvents) {
        if (event[1].toInt() == WndEvent_VisualTrackPoint)
            clicks << event[2];
    }
    ASSERT_EQ(clicks.size(), 1);
    EXPECT_EQ(clicks[0].toStringList().value(0), "1000002$1$0$0");

    // The edges are shaded only beside the bars.
    wnd.ShowWndBars(true);
    ASSERT_TRUE(Eventually([&] { return pCover->GetTopMargin() > 0; }));
    wnd.ShowWndBars(false);
    EXPECT_TRUE(Eventually([&] { return pCover->GetTopMargin() == 0; }));

    // A bigger window gives the points the scale of the bigger picture.
    Contain().SetShowMode(ShowMode_Single);
    ASSERT_TRUE(Eventually([&] { return pCover->width() > video.width(); }));
    EXPECT_NEAR(pCover->GetScale().width(), double(pCover->width()) / video.width(), 0.01);

    // The points follow the digital zoom, and go back to the whole picture when it ends.
    emit wnd.GetCell()->SignalSingleWndEvent(0, ActiveEvent_Wheel, QPoint(50, 50), 1);
    EXPECT_FALSE(pCover->GetViewRect().isNull());
    wnd.ToggleDigitalZoom(true);
    EXPECT_TRUE(pCover->GetViewRect().isNull());
    emit wnd.GetCell()->SignalSingleWndEvent(0, ActiveEvent_Wheel, QPoint(50, 50), 1);
    EXPECT_FALSE(pCover->GetViewRect().isNull());

    // The cover goes with its window, and comes back with it only while the window tracks.
    wnd.hide();
    ASSERT_TRUE(Eventually([&] { return pCover->isHidden(); }));
    EXPECT_FALSE(pCover->IsWndVisible());
    wnd.show();
    QTest::qWait(50);
    EXPECT_TRUE(pCover->isHidden());
    WndStateRecord record = wnd.GetWndStateRecord();
    record.bTracking = true;
    wnd.SetWndStateRecord(record);
    wnd.hide();
    wnd.show();
    EXPECT_TRUE(Eventually([&] { return pCover->isVisible(); }));

    // Its clicks name the cell that the window is moved to.
    wnd.SetWndIndex(3);
    EXPECT_EQ(pCover->GetWndIndex(), 3);
    wnd.SetWndIndex(0);

    wnd.DestroyVisualTrackCover();
    EXPECT_FALSE(wnd.GetVisualTrackCover());
}

} // namespace
