/*
 * Covers the speaker's own window with its talk, broadcast and file controls, and the list of
 * speaker operations that a live window offers for a linked speaker. Presses go through the panel
 * or the list to the shared talk manager, which runs one talk at a time; the outcome shows in the
 * user's operation log, the notices, the manager's talk state and a badge over the cell. Two tests
 * need no site and check only title shortening, sizes and rows. The later tests are about when the
 * list opens, where it stands and what closes it, and they depend on real window positions, so
 * they wait until the windows are exposed.
 */
#include "DoorsTest.h"

#include "WindowModule/Audio/VolumeSettingDialog.h"
#include "WindowModule/Cell/SingleWnd.h"
#include "WindowModule/Control/PreviewControl.h"
#include "WindowModule/Door/CardWndParts.h"
#include "WindowModule/IPSpeaker/AudioStateWgt.h"
#include "WindowModule/IPSpeaker/IPSpeakerWgt.h"
#include "WindowModule/IPSpeaker/IPSpeakerWnd.h"
#include "WindowModule/ToolBar/PreviewWndToolBar.h"
#include "WindowModule/Window/PreviewWnd.h"
#include "api/talk/AudioTalkManager.h"
#include "api/user/User.h"
#include "widgets/Skin.h"

#include <QAbstractButton>
#include <QCursor>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QListView>
#include <QScreen>
#include <QSlider>

using namespace WindowModule;

TEST(ElideTitleTest, KeepsWhatFitsAndCutsFourBeforeTheFirstMiss)
{
    // If the font is not installed, Qt takes another one. The test still holds, because the width
    // below is measured with the same metrics.
    const QFontMetrics metrics(QFont("Lato", 10));
    EXPECT_EQ(ElideTitle("Yard", 1000, metrics), "Yard");
    const QString strLong = "A speaker with a very long name indeed";
    const int iWidth = metrics.horizontalAdvance(strLong.left(20));
    const QString strShown = ElideTitle(strLong, iWidth, metrics);
    EXPECT_TRUE(strShown.endsWith("...")) << strShown.toStdString();
    // The width fits exactly 20 characters, so the 21st is the first miss. Four are cut from those
    // 21, leaving 17, and three dots bring the text to 20.
    EXPECT_EQ(strShown.size(), 21 - 4 + 3);
    // Here the very first character misses. Nothing is left after the cut, and the dots are not
    // shown alone.
    EXPECT_TRUE(ElideTitle(strLong, 1, metrics).isEmpty());
}

TEST(SpeakerCoversTest, BadgeAndOperationList)
{
    WYGUI::ApplySkinToApplication();
    CAudioStateWgt badge;
    badge.show();
    EXPECT_EQ(badge.GetText(), "Talking");
    EXPECT_EQ(badge.size(), QSize(70, 24));
    badge.SetAudioState(AudioState_Broadcasting);
    EXPECT_EQ(badge.GetText(), "Broadcasting");
    EXPECT_EQ(badge.size(), QSize(130, 24));
    const QSize size = badge.size();
    // 2 is a state the badge does not show, so text and size stay as they were.
    badge.SetAudioState(2);
    EXPECT_EQ(badge.GetText(), "Broadcasting");
    EXPECT_EQ(badge.size(), size);
    EXPECT_EQ(badge.GetCoverType(), CoverType_AudioState);

    CIPSpeakerOperationWgt list;
    // 99 is the protocol an ONVIF speaker reports, and it leaves two rows. Each row takes 36 px
    // with 6 px around them: 2 x 36 + 6 = 78, and for the full list 5 x 36 + 6 = 186.
    list.FillItems(99);
    EXPECT_EQ(list.GetModel()->rowCount(), 2);
    EXPECT_EQ(list.height(), 78);
    list.FillItems(1);
    EXPECT_EQ(list.GetModel()->rowCount(), 5);
    EXPECT_EQ(list.size(), QSize(300, 186));
    // The first flag marks row 0, talk, and the second row 1, broadcast.
    list.SetOperationState(true, false);
    EXPECT_TRUE(list.GetListView()->selectionModel()->isRowSelected(0, {}));
    EXPECT_FALSE(list.GetListView()->selectionModel()->isRowSelected(1, {}));

    QSignalSpy operations(&list, &CIPSpeakerOperationWgt::sgnIPSpeakerOperation);
    list.show();
    // Volume is set in place: the list stays open and reports nothing. Other rows, such as playing
    // a file, send their operation and close the list.
    list.OnItemPress(list.GetModel()->index(CIPSpeakerOperationWgt::Op_Volume, 0));
    EXPECT_TRUE(operations.isEmpty());
    EXPECT_TRUE(list.isVisible());
    list.OnItemPress(list.GetModel()->index(CIPSpeakerOperationWgt::Op_PlayAudio, 0));
    ASSERT_EQ(operations.size(), 1);
    EXPECT_EQ(operations[0][0].toInt(), CIPSpeakerOperationWgt::Op_PlayAudio);
    EXPECT_FALSE(list.isVisible());
}

// Opens speakers in cells and reads what the user's log says about them.
class CSpeakerWndTest : public CDoorAreaTest
{
protected:
    void SetUp() override
    {
        CDoorAreaTest::SetUp();
        // Settings once chosen skip the format dialog.
        Talks()->SetTalkMediaInfo({});
    }

    AudioTalkLogical::IAudioTalkManager* Talks() { return Manager<AudioTalkLogical::IAudioTalkManager>(); }

    // Returns the window that now stands in the cell, which callers check for null. The session is
    // given as -1 and left to the area.
    CIPSpeakerWnd* Open(const char* szSpeaker, int iWndIndex)
    {
        EXPECT_EQ(Area().OpenSpeakerWndAt(iWndIndex, {szSpeaker, -1}, false), 0);
        return Area().GetSpeakerWnd(iWndIndex);
    }

    // Read afresh at each call, so it can be used inside Eventually while entries are still being
    // added.
    QStringList LogTexts()
    {
        std::vector<UserLogical::OperationLog_t> entries;
        UserManager()->GetUser()->GetOperationLog(20, entries);
        QStringList texts;
        for (const auto& entry : entries)
            texts << QString::fromStdString(entry.strText);
        return texts;
    }
};

TEST_F(CSpeakerWndTest, TalkIsLoggedAndASecondSpeakerIsRefused)
{
    CIPSpeakerWnd* pYard = Open(SampleDoors::YardSpeaker, 0);
    CIPSpeakerWnd* pRoof = Open("1000063$21$0$0", 1);
    ASSERT_TRUE(pYard && pRoof);
    EXPECT_EQ(pYard->GetWndType(), WndType_IPSpeaker);
    EXPECT_EQ(pYard->GetChannelId(), SampleDoors::YardSpeaker);
    CIPSpeakerWgt* pPanel = pYard->GetPanel();
    EXPECT_TRUE(pPanel->IsOnline());
    EXPECT_TRUE(pYard->GetWndTip().isEmpty());
    // The volumes are the device's own and arrive after the window has opened, so the first slider
    // is waited for.
    ASSERT_TRUE(Eventually([&] { return pPanel->MicrophoneSlider()->value() == 4; }));
    EXPECT_EQ(pPanel->SpeakerSlider()->value(), 7);

    pPanel->TalkButton()->click();
    // The log entry is written when the start has succeeded, so it also serves as the sign that
    // the talk is running.
    ASSERT_TRUE(Eventually([&] { return LogTexts().contains("Started voice talk on Yard Speaker"); }));
    EXPECT_TRUE(pPanel->IsOwnTalk());

    pRoof->GetPanel()->TalkButton()->click();
    // The click has already toggled the button, so a refusal has to take the check back, or the
    // panel would show a talk that does not exist.
    EXPECT_FALSE(pRoof->GetPanel()->TalkButton()->isChecked());
    EXPECT_TRUE(notices.contains("Other device is using audio talk.")) << notices.join("|").toStdString();

    // Closing the window ends its own talk.
    Area().HandleCloseWnd(0, false);
    EXPECT_TRUE(notices.contains("Close the window to end talk."));
    // The manager is asked, not the window, since that is gone by now and the talk must not
    // outlive it.
    EXPECT_TRUE(Eventually([&] { return Talks()->GetTalkState() == AudioTalkLogical::TalkState_e::Idle; }));
    // The stop's result, still on its way, is not logged a second time.
    QTest::qWait(300);
    // Both the closing and the late result could write this entry; exactly one of them may.
    EXPECT_EQ(LogTexts().count("Stopped voice talk on Yard Speaker"), 1);
}

TEST_F(CSpeakerWndTest, ASecondSpeakerInTheSameCellHearsItsResults)
{
    Open(SampleDoors::YardSpeaker, 0);
    // Takes the cell over from the first speaker. Results are passed on by channel, so the window
    // must now listen for the roof speaker.
    CIPSpeakerWnd* pWnd = Open("1000063$21$0$0", 0);
    ASSERT_TRUE(pWnd);
    EXPECT_EQ(pWnd->GetChannelId(), "1000063$21$0$0");
    pWnd->GetPanel()->BroadcastButton()->click();
    ASSERT_TRUE(Eventually([&] { return LogTexts().contains("Started broadcasting on Roof Speaker"); }));
    // The same button stops what it started. The stop is confirmed by the log before the panel is
    // asked whether a talk is still its own.
    pWnd->GetPanel()->BroadcastButton()->click();
    EXPECT_TRUE(Eventually([&] { return LogTexts().contains("Stopped broadcasting on Roof Speaker"); }));
    EXPECT_FALSE(pWnd->GetPanel()->IsOwnTalk());
}

TEST_F(CSpeakerWndTest, AnOnvifSpeakerOffersTalkAndBroadcastOnly)
{
    CIPSpeakerWnd* pWnd = Open(SampleDoors::DockSpeaker, 0);
    ASSERT_TRUE(pWnd);
    // The area is made large and laid out first, so that lack of room is not a reason for a
    // control to be missing.
    Contain().resize(1600, 900);
    QCoreApplication::processEvents();
    EXPECT_EQ(pWnd->GetPanel()->GetDeviceProtocol(), 99);
    // Playing files and setting volumes go away with this protocol, while broadcasting stays.
    EXPECT_FALSE(pWnd->GetPanel()->PlayButton()->isVisible());
    EXPECT_FALSE(pWnd->GetPanel()->SliderArea()->isVisible());
    EXPECT_TRUE(pWnd->GetPanel()->BroadcastButton()->isVisible());
}

TEST_F(CSpeakerWndTest, AnOfflineSpeakerShowsATipUntilItIsBack)
{
    // The device is named by the first part of the channel id. It goes offline before the window
    // opens, so the window must find this state and cannot rely on hearing of a change.
    Admin({"device-offline", "1000060"});
    CSiteTest::Settle();
    CIPSpeakerWnd* pWnd = Open(SampleDoors::YardSpeaker, 0);
    ASSERT_TRUE(pWnd);
    EXPECT_EQ(pWnd->GetWndTip(), "Channel Yard Speaker is offline");
    EXPECT_FALSE(pWnd->GetPanel()->TalkButton()->isEnabled());
    Admin({"device-online", "1000060"});
    // The window stays open meanwhile, so here it is the message of the change that clears the tip
    // and enables the button.
    EXPECT_TRUE(Eventually([&] { return pWnd->GetWndTip().isEmpty(); }));
    EXPECT_TRUE(pWnd->GetPanel()->TalkButton()->isEnabled());
}

TEST_F(CSpeakerWndTest, EveryOpeningReportsTheCloseFirst)
{
    // Listening starts before the opening, as its events are sent while it runs.
    QSignalSpy events(&Area(), &CWindowManager::SignalWndGeneralEvent);
    Open(SampleDoors::YardSpeaker, 0);
    QList<int> kinds;
    for (const QVariantList& event : events)
        kinds << event[1].toInt();
    // The spy keeps the signals in the order they came, so a smaller position means an earlier
    // event.
    EXPECT_LT(kinds.indexOf(WndEvent_ChannelClosed), kinds.indexOf(WndEvent_ChannelOpened)) << kinds.size();
}

TEST_F(CSpeakerWndTest, TheQuietOpenTakesTheChannelWithoutTellingTheHost)
{
    // A negative cell is refused with a code of its own, and the spy is set up only after this.
    EXPECT_EQ(Area().OpenSpeakerInWnd(-1, {SampleDoors::YardSpeaker, -1}), WndResult_InvalidWnd);
    QSignalSpy events(&Area(), &CWindowManager::SignalWndGeneralEvent);
    EXPECT_EQ(Area().OpenSpeakerInWnd(1, {SampleDoors::YardSpeaker, -1}), WndResult_Ok);
    ASSERT_TRUE(Area().GetSpeakerWnd(1));
    EXPECT_EQ(Area().GetSpeakerWnd(1)->GetChannelId(), SampleDoors::YardSpeaker);
    // Other events may well be sent; it is just the speaker change that the host must not hear of.
    for (const QVariantList& event : events)
        EXPECT_NE(event[1].toInt(), WndEvent_SpeakerWndChanged);
}

TEST_F(CSpeakerWndTest, AChosenAudioFilePlaysOnTheSpeaker)
{
    CIPSpeakerWnd* pWnd = Open(SampleDoors::YardSpeaker, 0);
    ASSERT_TRUE(pWnd);
    // Filled in by hand, this takes the place of a choice made in the file dialog, which would
    // otherwise wait for a user.
    Gatekit::IPSpeakerControlReq_t request;
    request.vecEntries.push_back({SampleDoors::YardSpeaker, "1", 1});
    request.eOperation = Gatekit::IPSpeakerOperation_e::Play;
    pWnd->GetPanel()->OnSelectAudioFileInfo(request);
    // The notice is checked without a wait, so it has to be given within the call above.
    EXPECT_TRUE(notices.contains("Successfully played the audio on channel Yard Speaker."))
        << notices.join("|").toStdString();
}

TEST_F(CSpeakerWndTest, ALiveWindowWithASpeakerOffersItsOperationsAndShowsTheTalk)
{
    ASSERT_EQ(Area().OpenPreviewInWnd(0, {Sample::Lobby}), 0);
    // The cell has no preview control until the video is opened, so the pointer is tested on each
    // poll before it is used.
    ASSERT_TRUE(Eventually([&] { return Area().GetPreviewControl(0) && Area().GetPreviewControl(0)->IsPlaying(); }));
    CPreviewWnd& wnd = *Area().GetPreviewWnd(0);

    // The camera has a speaker linked to it, so the button opens the list of operations instead of
    // starting a talk at once.
    wnd.OnIntercomButton();
    CIPSpeakerOperationWgt* pList = wnd.GetIPSpeakerOperationWgt();
    ASSERT_TRUE(pList);
    EXPECT_TRUE(pList->isVisible());
    EXPECT_EQ(pList->GetModel()->rowCount(), 5);
    // The list can be a window of its own, so its place is carried over global coordinates into
    // those of the live window.
    const auto place = [&] { return QRect(wnd.mapFromGlobal(pList->mapToGlobal(QPoint())), pList->size()); };
    EXPECT_LE(place().right(), wnd.width() - 96);

    // Under the tool bar's strip, also while the bar is hidden.
    wnd.ShowWndBars(true);
    const auto* pToolBar = wnd.findChild<CPreviewWndToolBar*>();
    ASSERT_TRUE(pToolBar);
    wnd.ShowWndBars(false);
    ASSERT_FALSE(pToolBar->isVisible());
    // Hiding the bar may or may not have closed the list. This makes sure that it is closed, so
    // that the next press opens it and its place is worked out with the bar hidden.
    if (pList->isVisible())
        wnd.OnIntercomButton();
    wnd.OnIntercomButton();
    ASSERT_TRUE(pList->isVisible());
    // The list starts 2 px below the strip, so a bar 30 px high would put its top at 32.
    EXPECT_EQ(place().top(), 2 + pToolBar->height());

    // The Talk row talks through the speaker, and the window shows it.
    pList->OnItemPress(pList->GetModel()->index(CIPSpeakerOperationWgt::Op_Talk, 0));
    EXPECT_FALSE(pList->isVisible());
    ASSERT_TRUE(Eventually([&] { return Talks()->GetTalkState() == AudioTalkLogical::TalkState_e::Talking; }));
    // The talk runs on the speaker's channel, not on the camera's, though it was started from the
    // camera's window.
    EXPECT_EQ(Talks()->GetTalkingChannel(), Sample::LobbySpeaker);
    // The badge is searched from the cell, because it is laid over the cell and is not part of the
    // live window.
    ASSERT_TRUE(Eventually([&] { return wnd.GetCell()->findChild<CAudioStateWgt*>(); }));
    EXPECT_EQ(wnd.GetCell()->findChild<CAudioStateWgt*>()->GetText(), "Talking");

    // Opened again, the list marks the running talk.
    wnd.OnIntercomButton();
    EXPECT_TRUE(pList->isVisible());
    EXPECT_TRUE(pList->GetListView()->selectionModel()->isRowSelected(CIPSpeakerOperationWgt::Op_Talk, {}));
    wnd.OnIntercomButton();
    EXPECT_FALSE(pList->isVisible());

    QTest::qWait(150); // past the guard against a double click
    // The row is pressed by a direct call, which works although the list is closed. With the talk
    // running, the same row ends it.
    pList->OnItemPress(pList->GetModel()->index(CIPSpeakerOperationWgt::Op_Talk, 0));
    EXPECT_TRUE(Eventually([&] { return Talks()->GetTalkState() == AudioTalkLogical::TalkState_e::Idle; }));
}

// A cell of a small screen's 16 is narrower than the list, which opens beyond it as a drop-down list does.
TEST_F(CSpeakerWndTest, InASmallCellTheSpeakerListOpensWholeBeyondTheCell)
{
    Contain().resize(1004, 654); // the area of a 1280 x 800 screen
    Area().SetSplitByCount(16);
    ASSERT_EQ(Area().OpenPreviewInWnd(5, {Sample::Lobby}), 0);
    ASSERT_TRUE(Eventually([&] { return Area().GetPreviewControl(5) && Area().GetPreviewControl(5)->IsPlaying(); }));
    CPreviewWnd& wnd = *Area().GetPreviewWnd(5);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(wnd.window()));
    // Sixteen cells stand four by four, so a cell gets about 1004 / 4 = 251 px, less than the 300
    // px of the list.
    ASSERT_LT(wnd.width(), 300);

    wnd.OnIntercomButton();
    CIPSpeakerOperationWgt* pList = wnd.GetIPSpeakerOperationWgt();
    ASSERT_TRUE(pList && pList->isVisible());
    // Only a top-level window can reach beyond the cell; a child widget would be clipped at its
    // parent's edges.
    EXPECT_TRUE(pList->isWindow());
    // Under the cell's top edge, and not within the cell.
    const QRect cell(wnd.mapToGlobal(QPoint()), wnd.size());
    const QRect list(pList->mapToGlobal(QPoint()), pList->size());
    EXPECT_GT(list.top(), cell.top());
    EXPECT_FALSE(cell.contains(list));
    // Leaving the cell is fine, leaving the screen is not.
    EXPECT_TRUE(pList->screen()->availableGeometry().contains(list));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(pList));
    // The visible part equals the whole rectangle, so no edge of the list is cut off.
    EXPECT_EQ(pList->visibleRegion().boundingRect(), pList->rect());
}

// The list hangs under the tool bar's Intercom button, and goes with the bar, unless its volume is being set.
TEST_F(CSpeakerWndTest, TheSpeakerListGoesWithTheBars)
{
    ASSERT_EQ(Area().OpenPreviewInWnd(0, {Sample::Lobby}), 0);
    ASSERT_TRUE(Eventually([&] { return Area().GetPreviewControl(0) && Area().GetPreviewControl(0)->IsPlaying(); }));
    CPreviewWnd& wnd = *Area().GetPreviewWnd(0);
    // Sends the leave event without moving the real pointer, so what the window does on leaving
    // can be tried on its own.
    const auto leave = [&wnd] {
        QEvent leaving(QEvent::Leave);
        QCoreApplication::sendEvent(&wnd, &leaving);
    };

    wnd.OnIntercomButton();
    CIPSpeakerOperationWgt* pList = wnd.GetIPSpeakerOperationWgt();
    ASSERT_TRUE(pList && pList->isVisible());
    pList->OnItemPress(pList->GetModel()->index(CIPSpeakerOperationWgt::Op_Volume, 0));
    ASSERT_TRUE(pList->GetVolumePopOver()->isVisible());
    // It opens under the list, within its edges, and not over whatever stands left of it.
    const QRect listRect(pList->mapToGlobal(QPoint()), pList->size());
    const QRect volumeRect = pList->GetVolumePopOver()->frameGeometry();
    // A few pixels are allowed for the pop-over's frame and shadow, here to the side and below as
    // an overlap of at most 10.
    EXPECT_LE(std::abs(volumeRect.left() - listRect.left()), 4) << volumeRect.left() << " " << listRect.left();
    EXPECT_GE(volumeRect.top(), listRect.bottom() - 10);
    leave();
    // Leaving must not close the list now, since the pop-over hangs on it and would go in the
    // middle of setting the volume.
    EXPECT_TRUE(pList->isVisible());

    // The pointer left the window from the pop-over, so closing the pop-over takes the bars and the list away.
    QCursor::setPos(wnd.mapToGlobal(QPoint(wnd.width() + 50, wnd.height() + 50)));
    pList->GetVolumePopOver()->hide();
    EXPECT_FALSE(pList->isVisible());

    wnd.OnIntercomButton();
    ASSERT_TRUE(pList->isVisible());
    // With no pop-over open, the same event takes the list away at once.
    leave();
    EXPECT_FALSE(pList->isVisible());
}

// A press anywhere outside the list closes it, as a drop-down list closes; its own button still opens and closes it.
TEST_F(CSpeakerWndTest, APressOutsideTheSpeakerListClosesIt)
{
    ASSERT_EQ(Area().OpenPreviewInWnd(0, {Sample::Lobby}), 0);
    ASSERT_TRUE(Eventually([&] { return Area().GetPreviewControl(0) && Area().GetPreviewControl(0)->IsPlaying(); }));
    CPreviewWnd& wnd = *Area().GetPreviewWnd(0);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(wnd.window()));
    // The first picture builds the bars anew.
    ASSERT_TRUE(Eventually([&] { return wnd.GetPlayStatus() == PlayStatus_Playing; }));
    QCursor::setPos(wnd.mapToGlobal(QPoint(10, wnd.height() / 2))); // the bars stay while the pointer is in
    wnd.ShowWndBars(true);
    // The bar builds its buttons anew on a click.
    const auto clickIntercom = [&wnd] {
        const auto* pToolBar = wnd.findChild<CPreviewWndToolBar*>();
        QAbstractButton* pIntercom = pToolBar ? pToolBar->GetButton(LiveBtn_Talk) : nullptr;
        ASSERT_TRUE(pIntercom && pIntercom->isVisible());
        QTest::mouseClick(pIntercom, Qt::LeftButton);
    };

    clickIntercom();
    CIPSpeakerOperationWgt* pList = wnd.GetIPSpeakerOperationWgt();
    ASSERT_TRUE(pList && pList->isVisible());
    // The click that follows has to meet a list that is really on screen, as it would for a user.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(pList));

    // A press on its button is the button's: it closes the list, and does not open it again.
    QTest::qWait(150); // past the guard against a double click
    // The press counts as one outside the list, and the release clicks the button. If both acted,
    // the list would close and open again at once.
    clickIntercom();
    EXPECT_FALSE(pList->isVisible());

    // A press elsewhere in the window, as on its bottom bar's Temporarily Disarm, closes the list.
    QTest::qWait(150);
    clickIntercom();
    ASSERT_TRUE(pList->isVisible());
    // Press and release are sent apart, to show that the press alone closes the list.
    QTest::mousePress(&wnd, Qt::LeftButton, {}, {10, wnd.height() - 10});
    EXPECT_FALSE(pList->isVisible());
    QTest::mouseRelease(&wnd, Qt::LeftButton, {}, {10, wnd.height() - 10});

    // Escape closes it too, wherever the focus is, and goes no further; another key leaves it open.
    for (QWidget* pFocus : {static_cast<QWidget*>(&wnd), static_cast<QWidget*>(pList->GetListView())}) {
        QTest::qWait(150);
        clickIntercom();
        ASSERT_TRUE(pList->isVisible());
        QTest::keyClick(pFocus, Qt::Key_Down);
        EXPECT_TRUE(pList->isVisible());
        // The event is made by hand, since keyClick would not give it back and its accepted state
        // is needed below.
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(pFocus, &escape);
        EXPECT_FALSE(pList->isVisible());
        // An accepted key is not passed on to the parent widgets, so Escape closes the list and
        // does nothing else, such as leaving a full screen.
        EXPECT_TRUE(escape.isAccepted());
    }
}
