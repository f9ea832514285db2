/*
 * Checks the window bars by building each one, resizing it or feeding it a state, and reading back
 * which buttons are in sight, where they stand and what they emit. Many tests put the bar into
 * Shown_t, because a child widget is visible only under a shown parent, and compare button ids
 * through InSight. Many expected positions follow from a button step of 32 pixels, or 12 in the
 * small mode of the soft-trigger strip.
 */
#include "BarTestSupport.h"

#include "WindowModule/Audio/VolumeSettingDialog.h"
#include "WindowModule/BottomBar/CustomBtnPtzStatus.h"
#include "WindowModule/BottomBar/CustomBtnWidget.h"
#include "WindowModule/BottomBar/LinkChannelWgt.h"
#include "WindowModule/BottomBar/PlaybackWndBottomBar.h"
#include "WindowModule/BottomBar/PreviewWndBottomBar.h"
#include "WindowModule/BottomBar/SearchListWidget.h"
#include "WindowModule/CtrlBar/BasePlaybackCtrlBar.h"
#include "WindowModule/RightBar/WndRightBar.h"
#include "WindowModule/ToolBar/EmapWndToolBar.h"
#include "WindowModule/ToolBar/PlaybackWndToolBar.h"
#include "WindowModule/ToolBar/PreviewWndToolBar.h"
#include "WindowModule/WindowConfig.h"
#include "widgets/WyButtons.h"

#include "../GridTestSupport.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>

#include <numeric>

using namespace WindowModule;
using Ids = std::vector<int>;

namespace {

/// The ids of the buttons in sight, from left to right and from top to bottom.
Ids InSight(const CWndBar& bar)
{
    // In a single row y is constant and in a single column x is, so the sum orders the buttons by
    // place. Two buttons on the same spot would share a key, and only the higher id would survive.
    std::map<int, int> byPlace;
    for (int iId = 0; iId <= LiveBtn_LaserRanging; ++iId) {
        // A button that did not fit can still count as visible while it stands outside the bar, so
        // its whole geometry has to lie inside.
        if (bar.IsBtnVisible(iId) && bar.rect().contains(bar.GetButton(iId)->geometry()))
            byPlace[bar.GetButton(iId)->x() + bar.GetButton(iId)->y()] = iId;
    }
    Ids ids;
    for (const auto& entry : byPlace)
        ids.push_back(entry.second);
    return ids;
}

/// As a child, so that no window manager has a say in its size.
template <class Bar>
struct Shown_t
{
    explicit Shown_t(int iWidth, int iHeight = 32)
    {
        // As every window sets up its bottom bar.
        if constexpr (std::is_base_of_v<CWndBottomBar, Bar>)
            bar.SetLayoutFlag(true);
        bar.resize(iWidth, iHeight);
        window.resize(800, 300);
        // Shown last: a child added to a window that is already on show stays hidden until it is
        // shown itself.
        window.show();
    }

    // Declared before the bar, since the parent must exist when the bar is built. The bar is then
    // destroyed first and leaves the window's child list, so the window does not try to delete a
    // member object.
    QWidget window;
    Bar bar{&window};
};

} // namespace

class WndBarsTest : public CBarTest
{
protected:
    /// As the live window builds it.
    static void BuildColumn(CWndRightBar& bar)
    {
        // Seeded with one id to prove that the call replaces the list it is given instead of
        // appending: kind 1 leaves it empty, and WholeColumn then fills it.
        std::vector<int> ids{PtzBtn_Light};
        bar.GetBtnList(1, ids);
        EXPECT_TRUE(ids.empty());
        bar.GetBtnList(CWndRightBar::WholeColumn, ids);
        bar.InitButtons(ids);
        bar.InitStyle();
    }
};

TEST_F(WndBarsTest, ToolBarLaysOutByIdFromTheRightAndDropsWhatDoesNotFit)
{
    Shown_t<CPreviewWndToolBar> shown(600);
    CPreviewWndToolBar& bar = shown.bar;
    bar.SetWndIndex(3);
    // Ids 1 and 27 add nothing to the result, and the second Close takes no place of its own. From
    // the right edge that gives Close at 568, Snapshot at 536 and LocalRecord at 504.
    bar.InitButtons({LiveBtn_Audio, 1, LiveBtn_Close, 27, LiveBtn_LocalRecord, LiveBtn_Snapshot, LiveBtn_Close});
    EXPECT_EQ(InSight(bar), (Ids{10, 5, 4, 0}));

    // A button shown or hidden leaves the others where they stand until the window lays the bar out.
    bar.SetBtnVisible(LiveBtn_Snapshot, false);
    EXPECT_EQ(bar.GetButton(LiveBtn_LocalRecord)->x(), 600 - 96);
    bar.UpdateBtnPos();
    EXPECT_EQ(bar.GetButton(LiveBtn_LocalRecord)->x(), 600 - 64);
    // Two buttons of 32 pixels take 64 of the 70, so the third is dropped. The 6 pixels left over
    // are not given to the text.
    bar.resize(70, 32);
    EXPECT_EQ(InSight(bar), (Ids{5, 0}));
    EXPECT_EQ(bar.GetTextRect().width(), 0);

    QSignalSpy clicks(&bar, &CWndBar::SignalBtnClicked);
    Click(bar, "BTN_RECORD");
    // The window index set above comes first, then the button id.
    EXPECT_EQ(clicks.value(0), (QVariantList{3, 5}));
    // The wiper button was not in the list given to InitButtons, so there is nothing to check.
    EXPECT_EQ(bar.SetBtnChecked(LiveBtn_Wiper, true), WndResult_InvalidWnd);
}

TEST_F(WndBarsTest, ToolBarMirrorsTheWindowsState)
{
    Shown_t<CPreviewWndToolBar> shown(600);
    CPreviewWndToolBar& bar = shown.bar;
    bar.InitButtons(bar.GetBtnList(ToolBarKind_Standard));
    bar.SetText("Gate", "Gate");
    ToolBarState_t state;
    state.bPlaying = state.bTalkAvailable = state.bLocalRecording = state.bRestricted = true;

    bar.UpdateBtnState(state);
    EXPECT_FALSE(bar.IsBtnVisible(LiveBtn_InstantPlayback));
    EXPECT_TRUE(bar.IsBtnChecked(LiveBtn_LocalRecord));
    EXPECT_FALSE(bar.GetButton(LiveBtn_Talk)->isEnabled());
    bar.ResetBtnState(state);
    EXPECT_EQ(InSight(bar), (Ids{24, 10, 9, 5, 4, 0}));
    // A default state leaves just the close button and clears the title, so nothing of the
    // previous state lingers in the bar.
    bar.ResetBtnState({});
    EXPECT_EQ(InSight(bar), Ids{0});
    EXPECT_TRUE(bar.GetText().isEmpty());
}

// What the bar itself has shown counts, not what happens to be in sight: hiding all but some keeps the count.
TEST_F(WndBarsTest, ToolBarsCountTheButtonsTheyHaveShown)
{
    // Each note adds one digit, so a result such as "1111011" reads as the answers of
    // HasVisibleBtn after the seven steps in order.
    const auto counts = [](CVideoWndToolBar& bar, int iKind) {
        std::string strCounts;
        const auto note = [&] { strCounts += bar.HasVisibleBtn() ? '1' : '0'; };
        bar.InitButtons(bar.GetBtnList(iKind));
        note();
        bar.SetBtnVisible(27, true);
        note();
        bar.SetBtnVisible(0, true);
        note();
        // No exceptions are given, yet the fourth digit stays 1 for all three bars. The
        // SetAllBtnVisible call that follows is what brings it to 0.
        bar.SetBtnsVisibleExcept(false, {});
        note();
        bar.SetAllBtnVisible(false);
        note();
        bar.SetAllBtnVisible(true);
        bar.SetBtnVisible(0, false);
        note();
        bar.SetAllBtnVisible(false);
        bar.InitButtons({0});
        note();
        return strCounts;
    };
    CPreviewWndToolBar live;
    CPlaybackWndToolBar playback;
    CEmapWndToolBar emap;
    // The playback bar's window says which buttons show, and it keeps what it built before.
    EXPECT_EQ(counts(live, ToolBarKind_Standard), "1111011");
    // Building shows nothing here, and neither does id 27, hence the two leading zeros; showing
    // button 0 gives the first 1. The last digit is 0 because InitButtons again shows nothing by
    // itself.
    EXPECT_EQ(counts(playback, PlaybackBarKind_Standard), "0011010");
    EXPECT_EQ(playback.GetBtnCount(), 8);
    // The sixth digit differs from the live bar's: close is the only button this bar has, so
    // hiding it after showing all leaves none.
    EXPECT_EQ(counts(emap, CEmapWndToolBar::EmapKind), "1111001");

    // Left with the close button only, the bar has shown nothing once that goes too.
    live.InitButtons(live.GetBtnList(ToolBarKind_Standard));
    live.ResetBtnState({});
    EXPECT_TRUE(live.HasVisibleBtn());
    live.SetBtnVisible(LiveBtn_Close, false);
    EXPECT_FALSE(live.HasVisibleBtn());
}

TEST_F(WndBarsTest, ToolBarSizesItsVolumePopOversAndShowsTheBattery)
{
    Shown_t<CPreviewWndToolBar> shown(600);
    CPreviewWndToolBar& bar = shown.bar;
    bar.InitButtons({LiveBtn_Close, LiveBtn_PlayAudio, LiveBtn_Broadcast});
    const auto popOvers = [&bar] { return bar.findChildren<WYGUI::WyPopOver*>(); };
    // One pop-over each for PlayAudio and Broadcast; Close has none.
    ASSERT_EQ(popOvers().size(), 2);
    const std::pair<QSize, QSize> sizes[] = {{{400, 300}, {230, 83}}, {{600, 300}, {313, 83}}};
    for (const auto& [window, popOver] : sizes) {
        // The argument is the size of the window, not of the bar. The pop-over's width follows it,
        // from 230 to 313 here, while the height stays at 83.
        bar.AdjustChildSize(window);
        for (const WYGUI::WyPopOver* pPopOver : popOvers())
            EXPECT_EQ(pPopOver->size(), popOver);
    }
    bar.InitButtons({LiveBtn_Close});
    // Lets the event loop run, so pop-overs that go by deferred deletion are gone before they are
    // counted.
    QTest::qWait(0);
    EXPECT_TRUE(popOvers().isEmpty()) << "a pop-over goes with its button";

    const QLabel& battery = Child<QLabel>(bar, "LAB_POWERVALUE");
    // Zero is a genuine reading and must show as "0%" in the warning colour. Only UnknownBattery
    // empties the label.
    bar.SetDeviceCommInfo({}, {}, 0);
    EXPECT_EQ(battery.text(), "0%");
    EXPECT_EQ(battery.styleSheet(), "color: rgb(236,111,115)");
    bar.SetDeviceCommInfo({}, {}, 87);
    EXPECT_EQ(battery.styleSheet(), "color: rgb(245,245,245)");
    bar.SetDeviceCommInfo({}, {}, CVideoWndToolBar::UnknownBattery);
    EXPECT_EQ(battery.text(), "");

    // The title keeps to the small buttons' row.
    const QLabel& title = Child<QLabel>(bar, "LAB_TEXT");
    bar.SetSmallMode(true);
    bar.InitButtons({LiveBtn_Close});
    EXPECT_EQ(title.geometry().topLeft(), QPoint(12, 5));
    EXPECT_EQ(title.styleSheet(), "QLabel#LAB_TEXT{font-size:10px;}");
    bar.SetSmallMode(false);
    // The title's place is worked out with the layout, so it is checked after a new one: y goes
    // from 5 back to 0.
    bar.UpdateBtnPos();
    EXPECT_EQ(title.y(), 0);
}

TEST_F(WndBarsTest, OnlyTheButtonsThatChangeTheirSizeInSmallModeSayWhichTheyHave)
{
    // The rvalue reference takes temporaries of the different bar classes without slicing them, so
    // each bar keeps its own GetBtnList and lives just for the one call.
    const auto sizes = [](CVideoWndToolBar&& bar, int iKind, bool bSmall) {
        bar.SetSmallMode(bSmall);
        bar.InitButtons(bar.GetBtnList(iKind));
        QStringList values;
        for (int iId = 0; iId <= LiveBtn_LaserRanging; ++iId) {
            // A button without the property yields an empty text, which leaves the id followed by
            // a bare blank, as in "0 ". Ids that were not built are skipped.
            if (const QAbstractButton* pButton = bar.GetButton(iId))
                values << QString("%1 %2").arg(iId).arg(pButton->property("IconSize").toString());
        }
        return values.join(',').toStdString();
    };
    // Buttons 0, 4 and 24 look the same in both modes and carry no value, so a style rule on
    // IconSize has nothing to match there.
    EXPECT_EQ(sizes(CPreviewWndToolBar(), 1, true),
              "0 ,4 ,5 Small,9 Small,10 Small,11 Small,18 Small,19 Small,20 Small,21 Small,24 ,25 Small");
    EXPECT_EQ(sizes(CPlaybackWndToolBar(), 0, true), "0 ,2 ,3 Small,4 Small,5 Small,7 Small,8 Small,9 Small");
    EXPECT_EQ(sizes(CPlaybackWndToolBar(), 0, false), "0 ,2 ,3 Normal,4 Normal,5 Normal,7 Normal,8 Normal,9 Normal");
    EXPECT_EQ(sizes(CEmapWndToolBar(), 3, true), "0 ");
}

TEST_F(WndBarsTest, EmapBarReportsADroppedWindowAndNothingElse)
{
    Shown_t<CEmapWndToolBar> shown(400);
    shown.bar.SetWndIndex(5);
    shown.bar.SetOwnerId(99);
    QSignalSpy orders(&shown.bar, &CEmapWndToolBar::SgnChangeWndOrder);
    // Data of another type is ignored; the single signal expected below has to come from the
    // second drop.
    SendDrop(&shown.bar, {{"CTreeWnd-Drag", "x"}});
    SendDrop(&shown.bar, {{"SingleBaseWnd-Dragdrop", "2,77"}});
    ASSERT_EQ(orders.size(), 1);
    // The dropped text "2,77" is passed on with the receiving bar's own index 5 and owner 99
    // appended, so the receiver of the signal knows both ends of the move.
    EXPECT_EQ(orders[0][0].toByteArray(), "2,77,5,99");
}

TEST_F(WndBarsTest, BottomBarsFollowTheAreaAndTheUsersRights)
{
    CWindowConfig config;
    config.SetMapLocateEnabled(true);
    config.SetThumbnailSearchEnabled(true);
    Shown_t<CPreviewWndBottomBar> shown(600);
    CPreviewWndBottomBar& live = shown.bar;
    const CPlaybackWndBottomBar playback;
    EXPECT_EQ(live.GetBtnList(BottomBarKind_Nothing, &config), Ids{});
    // Bottom bar kinds are bit flags that can be combined. The list comes in the order the bar
    // names its buttons, not sorted: the layout does the sorting by id.
    EXPECT_EQ(live.GetBtnList(0x48, &config), (Ids{1, 14, 0, 16, 15, 9, 10, 11, 12}));
    EXPECT_EQ(playback.GetBtnList(&config), (Ids{0, 2, 8, 10}));

    live.InitButtons(live.GetBtnList(BottomBarKind_Alarm | BottomBarKind_Door, &config));
    live.UpdateAlarmBtnState(true, true);
    EXPECT_EQ(InSight(live), (Ids{0, 14, 15, 16}));
    live.SetMapLocationOffered(true);
    // With the alarm over, 0, 14 and 16 give way to the door buttons 3 and 4, and offering the map
    // location brings in 1. Button 15 stays in both states.
    live.UpdateAlarmBtnState(false, true);
    EXPECT_EQ(InSight(live), (Ids{1, 3, 4, 15}));

    SwitchUser("visitor");
    live.SetMapLocationOffered(false);
    // The buttons are not rebuilt after the change of user, yet 16 is gone: the rights are applied
    // when the state is updated, not just when the bar is built.
    live.UpdateAlarmBtnState(true, true);
    EXPECT_EQ(InSight(live), (Ids{0, 14, 15}));
    EXPECT_EQ(playback.GetBtnList(&config), (Ids{2, 8, 10}));
    // The kind of window overrides the ordinary list altogether, so none of 2, 8 and 10 remains.
    config.SetWndKind(WndType_LocalVideo);
    EXPECT_EQ(playback.GetBtnList(&config), Ids{1});
}

// The bar's alarm veil lets the picture through, and a camera writes its name into the picture's lower left corner,
// where "Management" stands: the button needs a ground of its own to stay legible over any picture.
TEST_F(WndBarsTest, TheAlarmButtonHidesThePictureBehindIt)
{
    Shown_t<CPreviewWndBottomBar> shown(600);
    CPreviewWndBottomBar& live = shown.bar;
    // Without this a child-bearing window need not paint its palette colour, and the colour stands
    // in for the picture.
    shown.window.setAutoFillBackground(true);
    live.InitButtons({LiveBottomBtn_AlarmAck, LiveBottomBtn_QuickTag});
    live.setProperty("alarmState", true);
    live.UpdateAlarmBtnState(true, false);
    const QWidget& button = Child<QWidget>(live, "BTN_ALARM_ACK");
    ASSERT_TRUE(button.isVisible());

    // Both points are in the bar's coordinates. They serve as pixel positions because the grab
    // below is cropped to the bar's geometry.
    const QPoint onButton = button.geometry().topLeft() + QPoint(4, 4); // inside its outline, clear of its text
    const QPoint onVeil(live.width() - 4, live.height() / 2);
    const auto pictureBehind = [&](const QColor& colour) {
        QPalette palette = shown.window.palette();
        palette.setColor(QPalette::Window, colour);
        shown.window.setPalette(palette);
        return shown.window.grab(live.geometry()).toImage();
    };
    const QImage overWhite = pictureBehind(Qt::white);
    const QImage overBlack = pictureBehind(Qt::black);
    // This guards the check after it: if the two backgrounds did not show through at all, equal
    // pixels on the button would prove nothing.
    ASSERT_NE(overWhite.pixelColor(onVeil), overBlack.pixelColor(onVeil)) << "the veil lets the picture through";
    EXPECT_EQ(overWhite.pixelColor(onButton), overBlack.pixelColor(onButton));
}

TEST_F(WndBarsTest, TheSoftTriggerStripCountsAStepPerButtonAndOneForMore)
{
    CCustomBtnWidget strip;
    for (int i = 0; i < 4; ++i)
        strip.AddButton({QString::number(i), {}, {20, 20}, LiveBottomBtn_FirstCustom + i});
    // The number of buttons in the row, and whether "More" shows.
    const auto shown = [&strip](int iWidth) {
        strip.SetAvailableWidth(iWidth);
        strip.RefreshLayout();
        int iShown = 0;
        // Asks isHidden rather than isVisible, because the strip itself is not shown and so none
        // of its children counts as visible.
        for (int i = 0; i < 4; ++i)
            iShown += !Child(strip, QString::number(i)).isHidden();
        return std::pair(iShown, !Child<QWidget>(strip, "widgetMore").isHidden());
    };
    EXPECT_EQ(shown(4 * 32), std::pair(4, false));
    // Three steps for four buttons: one step is kept for "More", which leaves room for two.
    EXPECT_EQ(shown(3 * 32), std::pair(2, true));
    // Less than one step holds no button, but "More" still shows, so the triggers remain within
    // reach.
    EXPECT_EQ(shown(31), std::pair(0, true));
    EXPECT_EQ(shown(1000), std::pair(4, false));
    EXPECT_EQ(strip.width(), 4 * 32) << "no wider than its buttons";
    strip.SetSmallMode(true);
    EXPECT_EQ(shown(4 * 12), std::pair(4, false));
    // 47 pixels hold three whole steps of 12; with one of them for "More", two buttons remain.
    EXPECT_EQ(shown(4 * 12 - 1), std::pair(2, true));
}

TEST_F(WndBarsTest, SoftTriggersThatDoNotFitMoveBehindMore)
{
    // Exactly one step for QuickTag and four for the triggers, so "More" is not needed.
    Shown_t<CPreviewWndBottomBar> shown(32 * 5);
    CPreviewWndBottomBar& bar = shown.bar;
    bar.InitButtons({LiveBottomBtn_QuickTag});
    bar.SetCustomBtns({{"11", "A", "a"}, {"12", "B", "b"}, {"13", "C", "c"}, {"14", "D", "d"}});
    EXPECT_TRUE(Child(bar, "d").isVisible());
    EXPECT_FALSE(Child(bar, "BTN_CUSTROM_MORE").isVisible());

    // QuickTag takes 32 of the 128 pixels. The 96 left make three steps: "a", "b" and "More", with
    // "c" and "d" moving into the pop-up.
    bar.resize(32 * 4, 32);
    EXPECT_TRUE(Child(bar, "b").isVisible());
    EXPECT_FALSE(Child(bar, "c").isVisible());
    QSignalSpy clicks(&bar, &CWndBar::SignalBtnClicked);
    Click(bar, "BTN_CUSTROM_MORE");
    EXPECT_TRUE(bar.IsPopupVisible());
    EXPECT_EQ(Child<CCustomBtnPopView>(bar).findChildren<QAbstractButton*>().size(), 2);
    Click(Child<CCustomBtnPopView>(bar), "d");

    RemoteConfigLogical::CustomButtonInfo_t trigger;
    // The pop-up's click arrives through the bar's own signal, and its second value is the id that
    // leads back to the trigger's record.
    ASSERT_TRUE(bar.GetCustomBtnInfo(clicks.value(0).value(1).toInt(), trigger));
    EXPECT_EQ(trigger.strId, "14");
    // A shorter list replaces the records under its own ids only.
    bar.SetCustomBtns({{"21", "E", "e"}});
    ASSERT_TRUE(bar.GetCustomBtnInfo(LiveBottomBtn_FirstCustom, trigger));
    EXPECT_EQ(trigger.strId, "21");
    ASSERT_TRUE(bar.GetCustomBtnInfo(LiveBottomBtn_FirstCustom + 3, trigger));
    EXPECT_EQ(trigger.strId, "14");
    // A failed lookup must leave the caller's record as it was, so it is marked first.
    trigger.strId = "kept";
    EXPECT_FALSE(bar.GetCustomBtnInfo(LiveBottomBtn_FirstCustom + 4, trigger));
    EXPECT_EQ(trigger.strId, "kept");
}

TEST_F(WndBarsTest, PtzStatusShrinksItsNameButNotItselfBelowItsLeast)
{
    QWidget bar;
    auto* pStatus = new CCustomBtnPtzStatus(&bar);
    pStatus->UpdateStatus(3, "A tour with a rather long name", PtzStatus_Tour);
    QSignalSpy stops(pStatus, &CCustomBtnPtzStatus::sgnClicked);
    const QLabel& title = Child<QLabel>(bar, "labelTitle");
    pStatus->FitWidth(1000);
    // Measured with the widgets' own fonts, so the expected widths hold whichever font the machine
    // provides.
    const int iStop = Child(bar, "btnStop").fontMetrics().horizontalAdvance("Stop") + 5;
    EXPECT_EQ(pStatus->width(), title.fontMetrics().horizontalAdvance(title.text()) + 19 + iStop);
    pStatus->FitWidth(120);
    EXPECT_EQ(pStatus->width(), 120);
    // The stop button keeps its full width and the title gives up the rest, less 14 pixels of
    // fixed gaps.
    EXPECT_EQ(title.width(), 120 - iStop - 14);
    pStatus->FitWidth(40);
    // A request for 40 ends at the lower bound of 95, so the widget can be wider than the room it
    // was offered.
    EXPECT_EQ(pStatus->width(), 95);

    bar.show();
    Click(bar, "btnStop");
    // A click on stop reports once and also hides the status, without waiting for another update.
    EXPECT_EQ(stops.size(), 1);
    EXPECT_TRUE(pStatus->isHidden());
}

TEST_F(WndBarsTest, AChoiceOfLinkedChannelMayRebuildTheSelector)
{
    Shown_t<CPlaybackWndBottomBar> shown(600);
    CPlaybackWndBottomBar& bar = shown.bar;
    EXPECT_EQ(bar.GetLinkChannelPopupHeight(), -1) << "no selector yet";
    // Rebuilds the buttons and fills the selector anew. The unknown id yields no entry, so Lobby
    // ends up at index 1 and the count stays at 2 however often this runs.
    const auto fill = [&] {
        bar.InitButtons(bar.GetBtnList(nullptr));
        for (const char* szId : {Sample::MainGate, "unknown", Sample::Lobby})
            bar.AddLinkChannel(Facade(), -1, szId);
    };
    QSignalSpy choices(&bar, &CWndBottomBar::sgnChnlSelectChange);
    // The rebuild runs while the selector's own signal is still being delivered, so the bar must
    // not destroy that selector under the running call. Filling must emit nothing either, or this
    // slot would call itself again.
    QObject::connect(&bar, &CWndBottomBar::sgnChnlSelectChange, fill);
    fill();

    bar.BlockLinkChannelSignals(true);
    Child<QComboBox>(bar).setCurrentIndex(1);
    EXPECT_EQ(choices.size(), 0) << "blocked";
    bar.BlockLinkChannelSignals(false);
    // The selector is looked up afresh for every step, since the rebuild triggered by the previous
    // choice may have replaced it.
    Child<QComboBox>(bar).setCurrentIndex(0);
    Child<QComboBox>(bar).setCurrentIndex(1);
    ASSERT_EQ(choices.size(), 2);
    EXPECT_EQ(choices[1][0], Sample::Lobby);
    EXPECT_EQ(bar.GetLinkChannelCount(), 2);
    EXPECT_GT(bar.GetLinkChannelPopupWidth(), 0);

    QSignalSpy clicks(&bar, &CWndBar::SignalBtnClicked);
    // At this width the selector gives way to a single button, which reports under the fixed id
    // LinkChannelBtn.
    bar.resize(150, 32);
    EXPECT_FALSE(Child<QComboBox>(bar).isVisible());
    Click(bar, "BTN_LINKCHANNEL_LIST");
    EXPECT_EQ(clicks.value(0).value(1), CWndBottomBar::LinkChannelBtn);
}

TEST_F(WndBarsTest, TheSelectorStandsAtTheRightEndOfABarWithRoomForIt)
{
    CWindowConfig config;
    config.SetThumbnailSearchEnabled(true);
    Shown_t<CPlaybackWndBottomBar> playback(400);
    playback.bar.InitButtons(playback.bar.GetBtnList(&config));
    playback.bar.AddLinkChannel(Facade(), -1, Sample::Lobby);
    Shown_t<CPreviewWndBottomBar> live(300);
    live.bar.InitButtons({LiveBottomBtn_QuickTag, LiveBottomBtn_Disarm, LiveBottomBtn_LinkChannel});
    live.bar.AddLinkChannel(Facade(), -1, Sample::Lobby);
    live.bar.SetAlarmState(true);
    // The geometry is read after a paint, so a paint that moved the selector would show up below.
    for (QWidget* pBar : std::initializer_list<QWidget*>{&playback.bar, &live.bar})
        pBar->repaint();

    // It starts at 238 and is 154 wide, so it ends at 392, 8 pixels short of the right edge.
    EXPECT_EQ(Child<QComboBox>(playback.bar).geometry(), QRect(400 - 162, 1, 154, 17));
    EXPECT_EQ(Child<QComboBox>(live.bar).geometry(), QRect(300 - 162, 1, 154, 20));
}

TEST_F(WndBarsTest, ThePtzStatusKeepsClearOfTheSelectorAndTheListOpensAtItsButton)
{
    Shown_t<CPreviewWndBottomBar> live(500);
    live.bar.InitButtons({LiveBottomBtn_QuickTag, LiveBottomBtn_LinkChannel});
    live.bar.AddLinkChannel(Facade(), -1, Sample::Lobby);
    // The status button is created first, then given its content, and shown last.
    live.bar.CreatePtzStatusBtn();
    live.bar.UpdatePtzStatusBtn(3, "Tour", PtzStatus_Tour);
    live.bar.SetPtzStatusVisible(true);
    const QComboBox& selector = Child<QComboBox>(live.bar);
    const QWidget& status = Child<CCustomBtnPtzStatus>(live.bar);
    ASSERT_TRUE(selector.isVisible() && status.isVisible());
    EXPECT_LT(status.geometry().right(), selector.x()) << "the status button must not take the selector's clicks";

    // Without room for the selector, its list opens above the button that stands in for it.
    live.bar.resize(150, 32);
    const QWidget& standIn = Child(live.bar, "BTN_LINKCHANNEL_LIST");
    ASSERT_TRUE(standIn.isVisible() && !selector.isVisible());
    EXPECT_EQ(live.bar.GetBtnGlobalPos(CWndBottomBar::LinkChannelBtn), standIn.mapToGlobal(QPoint(21, 0)));
}

TEST_F(WndBarsTest, SearchListHasOneRowPerKnownKindAndReportsALeftPress)
{
    CSearchListWidget list;
    QSignalSpy kinds(&list, &CSearchListWidget::SignalSelectSearchItemClicked);
    // Filled and cleared once beforehand, so a row left behind would show up in the count.
    list.SetItems({SearchItem_Area});
    list.ClearItems();
    // The unknown kind 9 is skipped, while the repeated Thumbnail keeps a second row: four entries
    // give three rows.
    list.SetItems({SearchItem_Thumbnail, SearchItemType_e(9), SearchItem_Tripwire, SearchItem_Thumbnail});
    // Called on the spot. The pointers belong to the list and hold only until its items are
    // cleared.
    const auto rows = [&] {
        std::vector<CSearchItemWidget*> widgets;
        for (int i = 0; i < list.GetItemCount(); ++i)
            widgets.push_back(qobject_cast<CSearchItemWidget*>(
                Child<QListWidget>(list, "listWidget").itemWidget(Child<QListWidget>(list, "listWidget").item(i))));
        return widgets;
    }();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(Child<QLabel>(*rows[0], "lbName").text(), "Search by Thumbnail");
    EXPECT_EQ(rows[1]->GetKind(), SearchItem_Tripwire);
    // 36 pixels a row and 8 for the frame make 116.
    EXPECT_EQ(list.height(), 36 * 3 + 8);

    list.ShowAbove(QPoint(300, 400));
    // The list ends 3 pixels above the point. The further 1 comes from QRect::bottom, which names
    // the last row inside the rectangle.
    EXPECT_EQ(list.geometry().bottom(), 400 - 3 - 1);
    QTest::mouseClick(rows[1], Qt::RightButton);
    EXPECT_EQ(kinds.size(), 0) << "a right press chooses nothing";
    // A press without a release is enough: the choice is reported when the button goes down.
    QTest::mousePress(rows[1], Qt::LeftButton);
    ASSERT_EQ(kinds.size(), 1);
    EXPECT_EQ(kinds[0][0].value<SearchItemType_e>(), SearchItem_Tripwire);

    list.ClearItems();
    // Both kinds are unknown, just outside or far below the valid ones, so no row results and the
    // list that was on show has to hide.
    list.SetItems({SearchItemType_e(4), SearchItemType_e(-1)});
    EXPECT_EQ(list.GetItemCount(), 0);
    EXPECT_TRUE(list.isHidden()) << "no empty frame";
}

TEST_F(WndBarsTest, BottomBarRunsFromTheRightUntilTheWindowSwitchesIt)
{
    QWidget window;
    // Built by hand instead of through Shown_t, which would set the layout flag and so hide the
    // bar's initial direction.
    CPreviewWndBottomBar bar(&window);
    window.resize(800, 300);
    window.show();
    bar.resize(150, 32);
    bar.InitButtons({LiveBottomBtn_QuickTag, LiveBottomBtn_OpenDoor, LiveBottomBtn_Disarm, LiveBottomBtn_CloseDoor});
    const auto x = [&](int iId) { return bar.GetButton(iId)->x(); };
    // The first button stands at 150 - 32 = 118, and each further one 32 to the left.
    EXPECT_EQ((Ids{x(3), x(4), x(15), x(16)}), (Ids{118, 86, 54, 22})) << "ascending ids from the right edge";

    bar.SetBtnVisible(LiveBottomBtn_CloseDoor, false);
    // Unlike the tool bar, this bar closes the gap at once, without a call to UpdateBtnPos.
    EXPECT_EQ((Ids{x(3), x(15), x(16)}), (Ids{118, 86, 54})) << "a hidden button takes no room";

    bar.SetChannelCode("gate");
    bar.SetText("Main gate", "Main gate");
    const QLabel& label = Child<QLabel>(bar, "LAB_TEXT");
    EXPECT_EQ(label.geometry(), QRect(3, 8, 54, 32)) << "the text takes the rest";

    bar.SetBtnVisible(LiveBottomBtn_CloseDoor, true);
    bar.resize(100, 32);
    // The fourth button would start at 100 - 128 = -28 and show a strip of 4 pixels. It is moved
    // to -32 instead, wholly out of the bar.
    EXPECT_EQ(x(16), -32) << "what does not fit goes beyond the left edge";
    EXPECT_EQ(InSight(bar), (Ids{15, 4, 3}));

    bar.SetLayoutFlag(true);
    EXPECT_EQ((Ids{x(3), x(4), x(15)}), (Ids{0, 32, 64}));
    // From the left the fourth would start at 96 and be cut off at 100, so it is pushed one more
    // width, to 128.
    EXPECT_EQ(x(16), 96 + 32) << "beyond the right edge";
    EXPECT_EQ(bar.SetSpacing(4), 0);
    // 4, then 4 + 32 + 4 = 40.
    EXPECT_EQ((Ids{x(3), x(4)}), (Ids{4, 40})) << "a gap before every button";
    bar.SetSpacing(0);

    // The text stands at the right end, or right after the buttons where it has no room there.
    const Ids lastTwo{LiveBottomBtn_QuickTag, LiveBottomBtn_Disarm};
    bar.SetBtnsVisible(false, lastTwo);
    bar.resize(400, 32);
    // Two buttons end at 64, and 400 - 110 = 290 lies well beyond them, so the text gets its 110
    // pixels at the right end.
    EXPECT_EQ(label.geometry(), QRect(290, 8, 110, 32));
    bar.resize(150, 32);
    // Here the right-hand place would start at 150 - 110 = 40, under the buttons. The text
    // therefore begins at 64 and shrinks to 76, ending 10 before the edge.
    EXPECT_EQ(label.geometry(), QRect(64, 8, 76, 32));
    bar.SetChannelCode({});
    bar.resize(400, 32);
    EXPECT_EQ(label.geometry(), QRect(64, 8, 76, 32)) << "without a channel code the text is not placed";
    bar.SetBtnsVisible(true, lastTwo);

    // The target-type boxes stand apart from the icons and from each other.
    bar.resize(600, 32);
    bar.InitButtons({LiveBottomBtn_CloseDoor, LiveBottomBtn_Human, LiveBottomBtn_NonVehicle, LiveBottomBtn_Vehicle,
                     LiveBottomBtn_QuickTag});
    // Each box is 40 wide: the first runs from 38 to 78, the next from 88 to 128, the last from
    // 138 to 178. The gap is 6 next to an icon and 10 between boxes.
    EXPECT_EQ((Ids{x(4), x(5), x(6), x(7), x(15)}), (Ids{0, 32 + 6, 78 + 10, 128 + 10, 178 + 6}));

    // Only the target-type boxes take a check state.
    bar.SetAllBtnChecked(true);
    bool bOn = false;
    EXPECT_EQ(bar.GetBtnChecked(LiveBottomBtn_Vehicle, &bOn), WndResult_Ok);
    EXPECT_TRUE(bOn);
    EXPECT_EQ(bar.SetBtnChecked(LiveBottomBtn_Human, false), WndResult_Ok);
    EXPECT_EQ(bar.GetBtnChecked(LiveBottomBtn_Human, &bOn), WndResult_Ok);
    EXPECT_FALSE(bOn);
    // QuickTag is in the list just built and Disarm is not, yet both get the same answers. Setting
    // and getting fail with different codes.
    for (const int iId : {int(LiveBottomBtn_QuickTag), int(LiveBottomBtn_Disarm)}) {
        EXPECT_EQ(bar.SetBtnChecked(iId, true), WndResult_Failed) << iId;
        EXPECT_EQ(bar.GetBtnChecked(iId, &bOn), WndResult_InvalidWnd) << iId;
    }
}

TEST_F(WndBarsTest, BottomBarIconsAreInTheSkin)
{
    CPreviewWndBottomBar live;
    live.InitButtons({LiveBottomBtn_HangUp, LiveBottomBtn_CloseAlarmOutput, LiveBottomBtn_Disarm});
    for (const char* szName : {"BTN_CLOSEINTERCOM", "BTN_CLOSE_ALARM", "BTN_DISARM"}) {
        // The cast is to a reference, so a button of another class throws and fails the test
        // instead of giving a null pointer.
        const auto& button = dynamic_cast<WYGUI::WyGhostButton&>(Child(live, szName));
        EXPECT_TRUE(QFile::exists(button.GetBackgroundImage())) << button.GetBackgroundImage().toStdString();
    }
    // The blank before "_off" is part of the icon's file name and must be kept, or the path no
    // longer matches.
    EXPECT_EQ(dynamic_cast<WYGUI::WyGhostButton&>(Child(live, "BTN_DISARM")).GetBackgroundImage(),
              RMX::IconPath("20_general_defence _off.svg"));
    EXPECT_TRUE(QFile::exists(RMX::IconPath("20_general_areasearch"))) << "the search list's area icon";
}

TEST_F(WndBarsTest, SoftTriggerPopUpIsANearlySquareGrid)
{
    // The expected columns are the root rounded up, and the rows are as many as that needs: 17
    // buttons take 5 columns, and 17 / 5 rounds up to 4 rows. Beyond 100 the answer falls back to
    // a single cell.
    const std::pair<int, QSize> grids[] = {{1, {1, 1}},  {2, {2, 1}},   {3, {2, 2}},     {5, {3, 2}},
                                           {7, {3, 3}},  {12, {4, 3}},  {17, {5, 4}},    {26, {6, 5}},
                                           {43, {7, 7}}, {82, {10, 9}}, {100, {10, 10}}, {101, {1, 1}}};
    for (const auto& [iButtons, grid] : grids)
        EXPECT_EQ(PopupGridSize(iButtons), grid) << iButtons;

    CCustomBtnPopView popup(nullptr);
    QSignalSpy clicks(&popup, &CCustomBtnPopView::SignalBtnClicked);
    std::vector<CustomBtnInfo_t> buttons;
    for (int i = 0; i < 5; ++i)
        buttons.push_back({QString("key%1").arg(i), QString("Trigger %1").arg(i), {32, 32}, 500 + i});
    popup.SetButtons(buttons);
    // Five buttons make 3 columns by 2 rows, each cell 28 pixels, plus 8: 92 by 64. The size of 32
    // given with each button plays no part.
    EXPECT_EQ(popup.size(), QSize(28 * 3 + 8, 28 * 2 + 8));
    auto& fifth = Child<CCustomButton>(popup, "key4");
    // Index 4 in rows of three is row 1, column 1, so both coordinates are 8 + 28 = 36. The button
    // fills 20 of its 28-pixel cell.
    EXPECT_EQ(fifth.geometry(), QRect(36, 36, 20, 20)) << "second row, second column";
    EXPECT_EQ(fifth.GetBtnInfo().strToolTip, "Trigger 4");

    popup.show();
    QTest::mouseClick(&fifth, Qt::LeftButton);
    // The signal carries the id given in the record, 500 + 4, not the position in the grid.
    EXPECT_EQ(clicks.value(0).value(0), 504);

    popup.SetButtons({});
    EXPECT_TRUE(popup.findChildren<CCustomButton*>().isEmpty());
    EXPECT_EQ(popup.size(), QSize(28 * 3 + 8, 28 * 2 + 8)) << "an empty list keeps the size";
}

TEST_F(WndBarsTest, SoftTriggerPopUpOpensBelowTheStripOrTurnsAtTheScreenEdge)
{
    const QRect screen(0, 0, 1920, 1080);
    const QSize popup(92, 64);
    // At x = 1900 the usual place would run from 1890 to 1982, past 1920, so the pop-up flips to
    // 1798. At y = 1060 it would end at 1134, past 1080, so it goes up to 1006.
    const std::pair<QPoint, QPoint> cases[] = {
        {{500, 400}, {490, 410}},             // below, 10 px to the left of the strip's end
        {{1900, 400}, {1900 - 92 - 10, 410}}, // to the left at the right edge
        {{500, 1060}, {490, 1060 - 64 + 10}}, // above at the bottom edge
    };
    for (const auto& [corner, topLeft] : cases)
        EXPECT_EQ(PopupGeometry(corner, popup, screen), QRect(topLeft, popup)) << corner.x() << "," << corner.y();
    // The width is cut to the screen's 1920, while the height of 64 is left alone.
    EXPECT_EQ(PopupGeometry({0, 0}, {3000, 64}, screen).size(), QSize(1920, 64)) << "never wider than the screen";
}

TEST_F(WndBarsTest, LinkedChannelListShowsTheKeptListOnlyWhenUpdated)
{
    CLinkChannelWgt list;
    QSignalSpy choices(&list, &CLinkChannelWgt::sgnChnlSelectChange);
    auto& view = Child<QAbstractItemView>(list, "m_LinkChnlTable");
    list.SetChannelList({{"c1", "Gate"}, {"c2", "Lobby"}, {"c3", "Yard"}});
    // SetChannelList merely stores the names; the view stays empty until UpdateChannelList copies
    // them over.
    EXPECT_EQ(Rows(view), "");
    list.UpdateChannelList();
    EXPECT_EQ(Rows(view), "Gate|Lobby|Yard");
    list.UpdateCurrentIndex(1);
    EXPECT_EQ(view.currentIndex().data().toString(), "Lobby") << "the shown channel is marked";
    // An index of -1 clears the mark, so no channel looks selected.
    list.UpdateCurrentIndex(-1);
    EXPECT_FALSE(view.currentIndex().isValid());

    list.SetChannelList({{"c4", "Dock"}});
    list.UpdateChannelList();
    EXPECT_EQ(Rows(view), "Dock") << "no stale row";

    list.show();
    ClickRow(view, "Dock");
    // A choice reports the channel's id, not the name on show, and closes the list.
    EXPECT_EQ(choices.value(0).value(0), "c4");
    EXPECT_FALSE(list.isVisible());

    list.ClearChannelList();
    list.show();
    // The click lands where the first row would be, so a remembered row or a missing check for
    // emptiness would produce a second signal.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(choices.size(), 1) << "an empty list reports nothing";
}

TEST_F(WndBarsTest, PtzColumnPagesThroughEveryButton)
{
    // The height divided by 32 gives the slots: 3, 5 and 6. Button 0 takes the first slot on every
    // page but the first, and 1 the last slot on every page but the last. The last page is filled
    // from the end, so at height 160 it repeats 8 rather than leave a gap.
    const std::map<int, std::vector<Ids>> pagesByHeight = {
        {100, {{2, 3, 1}, {0, 4, 1}, {0, 5, 1}, {0, 6, 1}, {0, 7, 1}, {0, 8, 1}, {0, 9, 1}, {0, 10, 11}}},
        {160, {{2, 3, 4, 5, 1}, {0, 6, 7, 8, 1}, {0, 8, 9, 10, 11}}},
        {200, {{2, 3, 4, 5, 6, 1}, {0, 7, 8, 9, 10, 11}}},
    };
    for (const auto& [iHeight, pages] : pagesByHeight) {
        Shown_t<CWndRightBar> shown(32, iHeight);
        BuildColumn(shown.bar);
        for (const Ids& page : pages) {
            EXPECT_EQ(InSight(shown.bar), page);
            // click() works on a hidden button too, so on the last page this goes one step too far
            // on purpose. The page must then stay as it is.
            shown.bar.GetButton(PtzBtn_PageDown)->click();
        }
        EXPECT_EQ(InSight(shown.bar), pages.back());
        shown.bar.GetButton(PtzBtn_PageUp)->click();
        EXPECT_EQ(InSight(shown.bar), pages[pages.size() - 2]);
    }

    // Too low for three buttons: they stay where they were.
    Shown_t<CWndRightBar> shown(32, 100);
    BuildColumn(shown.bar);
    shown.bar.resize(32, 64);
    EXPECT_TRUE(shown.bar.IsBtnVisible(PtzBtn_PageDown));
    // 64 is the third slot from the layout at height 100. The button still counts as visible
    // although it now lies below the bar's edge.
    EXPECT_EQ(shown.bar.GetButton(PtzBtn_PageDown)->y(), 64);
    shown.bar.ShowPageButtons();
    EXPECT_EQ(shown.bar.GetButton(PtzBtn_PageDown)->y(), 64);

    // A report from the camera checks the button but leaves the tool tip of the user's last click.
    shown.bar.OnNotifyUiChange(DeviceFuncLogical::Ptz_Func_Def_e::Lock, true);
    // The report goes by camera function, and the column finds the matching button itself.
    EXPECT_TRUE(shown.bar.IsBtnChecked(PtzBtn_Lock));
    EXPECT_EQ(shown.bar.GetButton(PtzBtn_Lock)->toolTip(), "Lock PTZ");
}

TEST_F(WndBarsTest, PtzZoomStopsWhenTheColumnGoesUnderAHeldButton)
{
    using MonitorUI::PtzAction_e;
    Shown_t<CWndRightBar> shown(32, 192);
    BuildColumn(shown.bar);
    std::vector<PtzAction_e> actions;
    QObject::connect(&shown.bar, &CWndRightBar::SignalPtzFunc,
                     [&](const MonitorUI::PtzFuncExecInfo_t& command) { actions.push_back(command.eAction); });
    Click(shown.bar, "BTN_PTZ_SCALE_ADD");
    // Pressed and not released: hiding the column has to supply the missing Release, or the zoom
    // would go on with no button left to stop it.
    QTest::mousePress(shown.bar.GetButton(PtzBtn_ZoomOut), Qt::LeftButton);
    shown.bar.hide();
    // The first pair comes from the complete click, the second from the press and the hiding.
    EXPECT_EQ(actions,
              (std::vector{PtzAction_e::Press, PtzAction_e::Release, PtzAction_e::Press, PtzAction_e::Release}));
}

TEST_F(WndBarsTest, PtzTablesKeepClearOfTheScreensEdges)
{
    using MonitorUI::PtzPlacement_e;
    const std::tuple<QPoint, QPoint, PtzPlacement_e> cases[] = {
        {{500, 500}, {500, 500}, PtzPlacement_e::Beside},
        {{1819, 779}, {1819, 743}, PtzPlacement_e::NearRightEdge},
        // In the corner the table ends at the window's lower edge, left of the column.
        {{1819, 979}, {1783, 979}, PtzPlacement_e::NearCorner},
    };
    for (const auto& [corner, anchor, ePlacement] : cases) {
        MonitorUI::PtzFuncExecInfo_t command;
        // The corner stands 36 pixels to the right of the column's left edge and 36 below its
        // lower end, so the column is placed backwards from it. At the right edge the anchor rises
        // by 36, from 779 to 743; in the corner it moves left by 36, from 1819 to 1783.
        PlacePtzTable({corner - QPoint(36, 36 + 96), QSize(32, 96)}, {0, 0, 1920, 1080}, command);
        EXPECT_EQ(command.anchor, anchor);
        EXPECT_EQ(command.ePlacement, ePlacement);
    }
}

TEST_F(WndBarsTest, ControlBarEnablesWhatThePlaybackCanDo)
{
    const auto state = [](
                           PlayState_e eState, const std::function<void(CtrlBarState_t&)>& change = [](auto&) {}) {
        CtrlBarState_t result{eState};
        change(result);
        return result;
    };
    // Each case changes a few fields of a plain state and names the ids left enabled. Playing
    // backward and paused trades 10 for 11, and without the ability to step back 11 goes as well.
    const std::pair<CtrlBarState_t, Ids> cases[] = {
        {state(PlayState_Stopped), {28, 29}},
        {state(PlayState_Ended, [](auto& s) { s.iCanPlay = 1; }), {6, 7, 8, 28, 29}},
        {state(PlayState_Playing), {6, 7, 8, 9, 10, 12, 13, 28, 29}},
        {state(PlayState_Playing, [](auto& s) { s.iSpeed = 4096, s.bSync = true; }), {6, 7, 8, 9, 12, 13}},
        {state(PlayState_Paused, [](auto& s) { s.bBackward = true; }), {6, 7, 8, 9, 11, 12, 13, 28, 29}},
        {state(PlayState_FrameStep, [](auto& s) { s.bBackward = true, s.bCanStepBack = false; }),
         {6, 7, 8, 9, 12, 13, 28, 29}},
        {state(PlayState_Playing, [](auto& s) { s.bCanRewind = false, s.iMode = CtrlBarState_t::Mode_NoSync; }),
         {7, 9, 10, 12, 13}},
        {state(PlayState_Playing, [](auto& s) { s.iMode = CtrlBarState_t::Mode_NoPlayback; }), {}},
    };

    CBasePlaybackCtrlBar bar;
    bar.SetSectionBtnVisible(true);
    const auto enabled = [&bar] {
        // Starts with every id up to the last section button and drops the disabled ones, so a
        // button enabled by mistake shows up as readily as one missing.
        Ids ids(CtrlBtn_NextSection + 1);
        std::iota(ids.begin(), ids.end(), 0);
        ids.erase(std::remove_if(ids.begin(), ids.end(), [&](int iId) { return !bar.IsBtnEnabled(iId); }), ids.end());
        return ids;
    };
    // One bar goes through all the cases in turn, so each update has to enable as well as disable;
    // anything left from the case before would show.
    for (const auto& [given, ids] : cases) {
        bar.UpdatePlayButtons(given);
        EXPECT_EQ(enabled(), ids);
    }
    bar.SetLimitedMode();
    bar.UpdatePlayButtons(state(PlayState_Playing));
    // Limited mode outlasts the update: playing enables nine buttons otherwise, and here 7 and 9
    // remain.
    EXPECT_EQ(enabled(), (Ids{7, 9}));
    EXPECT_EQ(Child(bar, "playButton").toolTip(), "Pause");
}

TEST_F(WndBarsTest, ControlBarStepsTheSpeedWithinItsLimits)
{
    CBasePlaybackCtrlBar bar;
    QSignalSpy clicks(&bar, &CBasePlaybackCtrlBar::sgnCtrlBtnClicked);
    Click(bar, "btnSpeedInc");
    Click(bar, "btnSpeedInc");
    EXPECT_EQ(bar.GetBarText(), "4x");
    EXPECT_EQ(clicks.size(), 2);
    // The values are the button's id and the new speed step. Step 9 is 4x after two clicks, which
    // puts 1x at step 7.
    EXPECT_EQ(clicks.last(), (QVariantList{13, 9}));
    bar.SpeedUp(true);
    // The second call has no effect: with this argument the speed stops at 8x.
    bar.SpeedUp(true);
    EXPECT_EQ(bar.GetBarText(), "8x");

    // The short form moves the step but leaves the text to its owner.
    bar.UpdatePlayState(PlayState_Playing, 128, false);
    EXPECT_EQ(bar.GetBarText(), "8x");
    bar.SetSpeedStyle(CBasePlaybackCtrlBar::SpeedStyle_Repeating);
    // The press is held, and in the repeating style it keeps stepping down until the slowest
    // speed, 1/64x, is reached.
    QTest::mousePress(&Child(bar, "btnSpeedDec"), Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return bar.GetBarText() == "1/64x"; }));
    clicks.clear();
    // At the slowest step a further call reports nothing.
    bar.SpeedDown();
    EXPECT_TRUE(clicks.isEmpty());

    // Letting go from outside ends the press like the mouse does, and the held button no longer repeats.
    QSignalSpy released(&Child(bar, "btnSpeedDec"), &QAbstractButton::released);
    bar.ReleaseSpeedBtns();
    EXPECT_EQ(released.size(), 1);
    EXPECT_FALSE(Child(bar, "btnSpeedDec").isDown());
    bar.ResetSpeed();
    // Long enough for a repeat that was still running to move the speed away from 1x.
    QTest::qWait(400);
    EXPECT_EQ(bar.GetBarText(), "1x");

    // A speed below the table lands below the slowest step: slowing down does nothing, speeding up reaches it.
    CtrlBarState_t slow{PlayState_Playing};
    slow.iSpeed = 3;
    bar.UpdatePlayButtons(slow);
    EXPECT_EQ(bar.GetBarText(), "1/341x");
    bar.SpeedDown();
    // The record was last cleared before the release and the reset, so this also shows that
    // neither of them reported a click.
    EXPECT_TRUE(clicks.isEmpty());
    bar.SpeedUp(false);
    // Step 1 is the slowest in the table, six below 1x at step 7, which matches 1/64x.
    EXPECT_EQ(clicks.last(), (QVariantList{13, 1}));
}
