/*
 * Puts a live window into a talk and follows two signs of it, a badge and the talk button of the
 * toolbar. The badge shows while the bars are hidden and gives way once the toolbar is visible
 * again. The steps build on each other: one talk is started, ended, started again and finally cut
 * off by closing the window.
 */
#include "../Window/LiveTest.h"

#include "WindowModule/IPSpeaker/AudioStateWgt.h"

using namespace WindowModule;

namespace {

// A hidden badge is returned too, so callers ask isVisible() themselves; null means that none
// exists.
CAudioStateWgt* FindBadge()
{
    for (QWidget* pWidget : QApplication::allWidgets()) {
        if (auto* pBadge = qobject_cast<CAudioStateWgt*>(pWidget))
            return pBadge;
    }
    return nullptr;
}

} // namespace

TEST_F(CLiveTest, ATalkingWindowShowsItsBadgeWhileItsBarsAreAway)
{
    ASSERT_TRUE(pLive->Play(Sample::MainGate));
    EXPECT_FALSE(FindBadge());
    AcceptNextDialog();
    pLive->Click(LiveBtn_Talk);
    ASSERT_TRUE(Eventually([&] { return Control().IsTalking(); })) << qPrintable(notices.join('|'));
    Wnd().ShowWndBars(false);
    ASSERT_TRUE(Eventually([] { return FindBadge() && FindBadge()->isVisible(); }));
    EXPECT_EQ(FindBadge()->GetText(), "Talking");
    // In the bottom-right corner, also after a resize.
    const auto corner = [&] { return Wnd().mapToGlobal(QPoint(Wnd().width() - 12, Wnd().height() - 12)); };
    // QRect::bottomRight() is the last pixel inside, (99, 99) for a 100 x 100 badge, so one more
    // pixel each way gives its outer corner.
    EXPECT_EQ(FindBadge()->mapToGlobal(FindBadge()->rect().bottomRight() + QPoint(1, 1)), corner());
    Wnd().resize(Wnd().size() + QSize(40, 20));
    EXPECT_EQ(FindBadge()->mapToGlobal(FindBadge()->rect().bottomRight() + QPoint(1, 1)), corner());

    // A shown bar follows the talk when it is told, without being shown anew.
    CPreviewWndToolBar* pBar = pLive->ToolBar();
    ASSERT_TRUE(pBar && pBar->isVisible());
    EXPECT_TRUE(pBar->GetButton(LiveBtn_Talk)->isChecked());
    EXPECT_FALSE(FindBadge()->isVisible());
    Control().StartTalk(false);
    ASSERT_TRUE(Eventually([&] { return !Control().IsTalking(); }));
    EXPECT_TRUE(Eventually([&] { return !pBar->GetButton(LiveBtn_Talk)->isChecked(); }));
    EXPECT_TRUE(pBar->isVisible());
    EXPECT_TRUE(!FindBadge() || !FindBadge()->isVisible());

    Control().StartTalk(true);
    ASSERT_TRUE(Eventually([&] { return Control().IsTalking(); }));
    EXPECT_TRUE(Eventually([&] { return pBar->GetButton(LiveBtn_Talk)->isChecked(); }));

    Wnd().CloseWnd();
    ASSERT_TRUE(Eventually([&] { return !Control().IsTalking(); }));
    // A badge released by deleteLater() would stay among allWidgets() until this event is handled.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(!FindBadge() || !FindBadge()->isVisible());
}
