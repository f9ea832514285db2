/*
 * Shows a CFyndraWnd on its own and checks how it places its matting cover, turns signals of its
 * overlay and cover into general window events, and answers drags. The fixture gives the window a
 * known place and size and records its events from construction on. Tests emit the child signals
 * themselves, so no search service takes part.
 */
#include "WindowModule/Window/FyndraWnd.h"
#include "MonitorUI/UI/FyndraSearch/FrameMatting.h"
#include "MonitorUI/UI/FyndraSearch/FyndraSearch.h"
#include "WindowModule/SnapSearchInfo.h"
#include "WindowModule/Window/WndDragDrop.h"
#include "widgets/Skin.h"

#include <QDragEnterEvent>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace WindowModule;
using MonitorUI::CFrameMatting;

namespace {

class FyndraWnd : public testing::Test
{
protected:
    void SetUp() override
    {
        WYGUI::ApplySkinToApplication();
        m_wnd.setGeometry(100, 200, 640, 360);
        m_wnd.show();
        // Global positions are compared later, which needs a window that is really on the screen.
        // A fatal failure here keeps the test body from running.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_wnd));
    }

    // Lists the event codes, the second signal argument, in order of arrival. The spy keeps its
    // content, so a test with several phases clears it in between.
    QList<int> Events() const
    {
        QList<int> events;
        for (const QVariantList& event : m_events)
            events << event[1].toInt();
        return events;
    }

    CFyndraWnd m_wnd;
    // Declared after the window because members are built in this order: the spy needs a finished
    // window to connect to, and is destroyed before it.
    QSignalSpy m_events{&m_wnd, &CBaseWnd::SignalWndGeneralEvent};
};

TEST_F(FyndraWnd, TheMattingCoverLiesFifteenPixelsBeyondTheWindow)
{
    m_wnd.StartFrameMatting();
    CFrameMatting* pCover = m_wnd.GetFrameMatting();
    ASSERT_TRUE(pCover && pCover->IsMattingActive());
    // The margin of 15 counts on both sides: 640 + 30 by 360 + 30. The picture therefore starts at
    // (15, 15) within the cover.
    EXPECT_EQ(pCover->size(), QSize(670, 390));
    EXPECT_EQ(pCover->mapToGlobal(QPoint()), m_wnd.mapToGlobal(QPoint(-15, -15)));
    EXPECT_EQ(pCover->GetVideoRect(), QRect(15, 15, 640, 360));
    EXPECT_EQ(pCover->GetMenuMask(), MonitorUI::MattingMenu_Searches);

    m_wnd.resize(800, 450);
    EXPECT_EQ(pCover->size(), QSize(829, 479));
    EXPECT_EQ(pCover->GetVideoRect(), QRect(15, 15, 799, 449));

    // Hidden and shown again, the window gets a new cover that keeps the rectangle.
    pCover->SetSelectRect({40, 40, 100, 80});
    const QRect selection = pCover->GetSelectRect();
    m_wnd.hide();
    EXPECT_FALSE(pCover->isVisible());
    m_wnd.show();
    QCoreApplication::processEvents();
    // The old cover serves just as an address to compare with from here on, since it may already
    // have been deleted.
    ASSERT_NE(m_wnd.GetFrameMatting(), pCover);
    EXPECT_EQ(m_wnd.GetFrameMatting()->GetSelectRect(), selection);
    EXPECT_TRUE(m_wnd.GetFrameMatting()->isVisible());
}

TEST_F(FyndraWnd, PickedTargetsAndEndedDrawingsBecomeWindowEvents)
{
    MonitorUI::CFyndraSearch* pOverlay = m_wnd.GetSearchOverlay();
    // Four types are sent but three events are expected: type 4 has no search and must stay
    // silent. The third argument of an event carries the search details.
    for (const int iType : {1, 2, 3, 4})
        emit pOverlay->SignalJumpFyndraSearch(iType, "cut.jpg");
    ASSERT_EQ(Events(), QList<int>({WndEvent_FaceSearchByPic, WndEvent_BodySearchByPic, WndEvent_VehicleSearchByPic}));
    EXPECT_EQ(m_events[2][2].value<SnapSearchInfo_t>().strPage, SearchPage::Vehicle);
    EXPECT_EQ(m_events[2][2].value<SnapSearchInfo_t>().strCutPath, "cut.jpg");

    m_events.clear();
    m_wnd.StartFrameMatting();
    m_wnd.GetFrameMatting()->SetMattingType(1);
    m_wnd.ExitFrameMatting();
    // Leaving a drawing of type 1 reports nothing. The next start sets the type back to 2, whose
    // end is reported.
    EXPECT_TRUE(Events().isEmpty());
    m_wnd.StartFrameMatting(); // type 2 again
    m_wnd.ExitFrameMatting();
    EXPECT_EQ(Events(), QList<int>({WndEvent_FyndraDrawingEnded}));

    // A rectangle that cannot be cut out of a frame that is not there still asks for the search, without a picture.
    m_events.clear();
    m_wnd.StartFrameMatting();
    emit m_wnd.GetFrameMatting()->SignalBodySearch({10, 10, 50, 50});
    ASSERT_EQ(Events(), QList<int>({WndEvent_BodySearchByPic}));
    const auto drawn = m_events[0][2].value<SnapSearchInfo_t>();
    EXPECT_EQ(drawn.strPage, SearchPage::Body);
    EXPECT_TRUE(drawn.strCutPath.isEmpty());
}

TEST_F(FyndraWnd, ChannelsAndFilesMayBeDraggedOverItButNothingElse)
{
    // Sends a drag enter event straight to the window and returns its verdict; a null format
    // stands for a file address. Such an event starts out ignored, so true means that the window
    // accepted it.
    const auto accepts = [&](const char* szFormat) {
        QMimeData data;
        if (szFormat)
            data.setData(szFormat, "x");
        else
            data.setUrls({QUrl::fromLocalFile("/tmp/a.dav")});
        QDragEnterEvent event(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&m_wnd, &event);
        return event.isAccepted();
    };
    EXPECT_TRUE(accepts(DragFormat::TreeNode));
    EXPECT_TRUE(accepts(DragFormat::LocalFile));
    EXPECT_TRUE(accepts(nullptr));
    EXPECT_FALSE(accepts(DragFormat::Window));
    EXPECT_FALSE(accepts("text/plain"));
}

} // namespace
