/*
 * Checks the overlay that a cell shows for its play status: the loading animation, the buttons
 * offered, the signals they send and the dimmed ground behind them. Tests set a status on a
 * CPlayStatusWidget and look its children up by object name, so renaming a child breaks them. The
 * status alone does not decide the result, since local file mode, the disabled open offer and a
 * supplied picture change it as well. Several tests reuse one cover for a run of statuses, which
 * also shows that a new status undoes what the former one displayed.
 */
#include "WindowModule/Cell/PlayStatusWidget.h"

#include <QAbstractButton>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace WindowModule;

namespace {

/// The cover of a cell, shown on a parent of its own.
class PlayStatusWidget : public testing::Test
{
protected:
    void SetUp() override
    {
        parent.resize(640, 360);
        parent.show();
        cover.resize(parent.size());
    }

    QAbstractButton* Button(const char* szName) const { return cover.findChild<QAbstractButton*>(szName); }
    // isHidden looks at the button's own state, while isVisible would also be false whenever the
    // cover or its parent is not shown.
    bool Offers(const char* szName) const { return !Button(szName)->isHidden(); }
    QLabel* Animation() const { return cover.findChild<QLabel*>("waitLabel"); }

    // The parent is declared first so that the cover is destroyed first and takes itself off the
    // parent's child list. In the other order the parent would delete a cover that it does not own
    // on the heap.
    QWidget parent;
    CPlayStatusWidget cover{&parent};
};

TEST_F(PlayStatusWidget, TheLoadingAnimationWaitsASecondAndFitsTheCover)
{
    cover.SetPlayStatus(PlayStatus_Opening);
    cover.SetPlayStatus(PlayStatus_Playing);
    // Longer than the one-second delay, so an animation whose start had not been cancelled by the
    // change to playing would be visible by now.
    QTest::qWait(1200);
    EXPECT_TRUE(Animation()->isHidden()) << "a stream that opens at once shows no animation";

    cover.SetPlayStatus(PlayStatus_Opening);
    QTest::qWait(1200);
    EXPECT_TRUE(cover.isVisible());
    EXPECT_TRUE(Animation()->isVisible());
    EXPECT_FALSE(Offers("playStatusBtn"));

    // The side follows the cover up to a limit: 25 at a height of 100 would grow to 200 at a
    // height of 800, but it stops at 90.
    for (const auto& [size, iSide] : {std::pair{QSize(200, 100), 25}, {QSize(1000, 800), 90}}) {
        cover.resize(size);
        EXPECT_EQ(Animation()->size(), QSize(iSide, iSide)) << size.width();
        EXPECT_EQ(Animation()->geometry().center(), cover.rect().center());
    }
    cover.SetPlayStatus(PlayStatus_Stopped);
    EXPECT_TRUE(Animation()->isHidden());
}

TEST_F(PlayStatusWidget, ALocalFileOffersWhatFitsItsStatus)
{
    cover.SetLocalFileMode();
    // One row per status, with the buttons expected in local file mode. Playing, opening and
    // failed offer none of the three, and the preview button is never offered in this mode.
    struct Case
    {
        PlayStatus_e eStatus;
        bool bPlay, bOpen, bReplay;
    };
    for (const Case& row : {Case{PlayStatus_Playing, false, false, false}, Case{PlayStatus_Paused, true, false, false},
                            Case{PlayStatus_Stopped, false, true, true}, Case{PlayStatus_Ended, false, true, true},
                            Case{PlayStatus_Opening, false, false, false}, Case{PlayStatus_Failed, false, false, false},
                            Case{PlayStatus_None, false, true, false}, Case{PlayStatus_Waiting, false, true, false}}) {
        cover.SetPlayStatus(row.eStatus);
        cover.SetPauseVideoPixmap({}); // a paused file lays its buttons out once its picture has come
        EXPECT_EQ(Offers("playStatusBtn"), row.bPlay) << row.eStatus;
        EXPECT_EQ(Offers("openFileBtn"), row.bOpen) << row.eStatus;
        EXPECT_EQ(Offers("localReplayBtn"), row.bReplay) << row.eStatus;
        EXPECT_FALSE(Offers("playSwitchPreviewBtn"));
    }

    // At the end, replay and open stand side by side under the middle.
    cover.SetPlayStatus(PlayStatus_Ended);
    const QRect replay = Button("localReplayBtn")->geometry();
    const QRect open = Button("openFileBtn")->geometry();
    // QRect::right() is the last pixel inside, so the gap between the buttons is the difference
    // less one. The next line adds one for the same reason.
    EXPECT_EQ(open.left() - replay.right() - 1, 20);
    EXPECT_EQ((replay.left() + open.right() + 1) / 2, cover.width() / 2);

    // Without the offer to open another, the end offers to play again.
    cover.SetOpenFileDisabled();
    // The cover is already in this status; setting it again must lay the buttons out anew for the
    // changed offer.
    cover.SetPlayStatus(PlayStatus_Ended);
    EXPECT_TRUE(Offers("playStatusBtn"));
    EXPECT_FALSE(Offers("openFileBtn"));
    cover.SetPlayStatus(PlayStatus_None);
    EXPECT_FALSE(Offers("openFileBtn"));
}

TEST_F(PlayStatusWidget, ClicksSayWhatTheyMeanInEachStatus)
{
    QSignalSpy play(&cover, &CPlayStatusWidget::SgnPlayPause);
    QSignalSpy open(&cover, &CPlayStatusWidget::SgnFileOpen);
    cover.SetPlayStatus(PlayStatus_Frozen);
    Button("playStatusBtn")->click();
    cover.SetPlayStatus(PlayStatus_Waiting);
    Button("playStatusBtn")->click();
    ASSERT_EQ(play.size(), 2);
    // The argument tells what is asked for: false from the frozen status, true from the waiting
    // one.
    EXPECT_FALSE(play[0][0].toBool());
    EXPECT_TRUE(play[1][0].toBool());
    EXPECT_FALSE(Offers("playStatusBtn")) << "a play that was asked for hides its button";

    // The same dimmed status again keeps the picture it has.
    QPixmap first(8, 8);
    first.fill(Qt::red);
    cover.SetPlayStatus(PlayStatus_Waiting, first);
    cover.SetPlayStatus(PlayStatus_Waiting, QPixmap());
    // The ground dims the picture, so some red is enough. The point a quarter in from the corner
    // lies away from the middle of the cover.
    EXPECT_GT(cover.grab().toImage().pixelColor(cover.width() / 4, cover.height() / 4).red(), 0);

    cover.SetPlayStatus(PlayStatus_Paused);
    Button("openFileBtn")->click();
    // click() works on any enabled button, shown or not, so no signal here means that the paused
    // status sends no request to open a file.
    EXPECT_TRUE(open.isEmpty());
}

TEST_F(PlayStatusWidget, TheDimmedGroundTellsOfAClickAndLetsTheCellHaveItToo)
{
    // Counts what reaches the widget under the cover.
    struct CPresses : QObject
    {
        int iPresses = 0;
        bool eventFilter(QObject*, QEvent* pEvent) override
        {
            // The comparison adds one for a press and zero otherwise. Returning false lets the
            // event continue to the parent as usual.
            iPresses += pEvent->type() == QEvent::MouseButtonPress;
            return false;
        }
    } presses;
    parent.installEventFilter(&presses);

    cover.SetPlayStatus(PlayStatus_Waiting);
    auto* pGround = cover.findChild<CPlayStatusOpaWidget*>("PlayStatusOpacityWidget");
    ASSERT_TRUE(pGround && pGround->isVisible());
    QSignalSpy clicked(pGround, &CPlayStatusOpaWidget::SgnClicked);
    QTest::mouseClick(pGround, Qt::LeftButton);
    EXPECT_EQ(clicked.size(), 1);
    // Qt passes an unaccepted press on to the parent widget. A ground that accepted it would still
    // report its click, but the cell below would miss the press.
    EXPECT_EQ(presses.iPresses, 1);

    EXPECT_TRUE(Button("playSwitchPreviewBtn")->isChecked()) << "checked from the start";
    cover.SetPlayStatus(PlayStatus_Playing);
    // The checked state follows the status without a click, so it changes even while the button is
    // not offered.
    EXPECT_TRUE(Button("playStatusBtn")->isChecked());
    cover.SetPlayStatus(PlayStatus_Stopped);
    EXPECT_FALSE(Button("playStatusBtn")->isChecked());
}

} // namespace
