/*
 * Opens door stations in cell 0 of the area, either as a card or with live video, and follows
 * calls, unlocking, dragging, menus and overlays through that window. Clicks and signals go into
 * the window, which passes them to the intercom control and on to the sample site; the results
 * return as button states, covers over the picture, notices and window events. The window keeps
 * its card or its preview window, and rebuilds parts such as the bottom bar, so the tests fetch
 * these again instead of holding on to them. Most checks after a call or a close have to wait,
 * since the site answers later.
 */
#include "DoorsTest.h"

#include "WindowModule/BottomBar/PreviewWndBottomBar.h"
#include "WindowModule/Control/PreviewControl.h"
#include "WindowModule/Menu/WndRClickAction.h"
#include "WindowModule/VideoIntercom/IntercomShades.h"
#include "WindowModule/VideoIntercom/VideoIntercomCardWgt.h"
#include "WindowModule/VideoIntercom/VideoIntercomWnd.h"
#include "WindowModule/Window/PreviewWnd.h"
#include "WindowModule/Window/WndDragDrop.h"
#include "base/GlobalDataCenter.h"
#include "facade/GlobalInfo.h"
#include "facade/LocalIniFile.h"
#include "widgets/WyButtons.h"

#include <QAbstractButton>
#include <QDrag>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>

using namespace WindowModule;

// Adds the two things these tests need again and again: a station opened as a card, and the busy
// flag.
class CIntercomWndTest : public CDoorAreaTest
{
protected:
    // Always uses cell 0, so a second call replaces what the first one opened. The result code is
    // checked with EXPECT, because the ASSERT macros return without a value and do not compile in
    // a function that returns one. Callers test the returned pointer themselves before they rely
    // on it.
    CVideoIntercomWnd* OpenCard(const char* szStation)
    {
        EXPECT_EQ(Area().OpenIntercomCallInWnd(0, {{}, -1}, szStation, false), 0);
        return Area().GetIntercomWnd(0);
    }

    // The flag belongs to the whole process, not to one window, which is why the base fixture
    // clears it before each test.
    bool Busy() const { return Vicore::CGlobalInfo::Instance().GetVtcallBusyStatue(); }
};

TEST_F(CIntercomWndTest, ACardCallsTheStationAndHangsUp)
{
    CVideoIntercomWnd* pWnd = OpenCard(SampleDoors::TowerStation);
    ASSERT_TRUE(pWnd);
    EXPECT_EQ(pWnd->GetWndType(), WndType_VideoIntercom);
    // The door is a channel of its own beside the station: the station is called, the door is what
    // gets opened and what is reported on closing.
    pWnd->SetDoorChannel(SampleDoors::TowerDoor, Area().CurrentSession());
    CVideoIntercomCardWgt* pCard = pWnd->GetCard();
    ASSERT_TRUE(pCard);
    EXPECT_EQ(pCard->findChild<QLabel*>("lbChnlName")->text(), "Tower Door Station");
    // isHidden looks at the button's own state, whereas isVisible would also need every parent to
    // be on screen.
    EXPECT_FALSE(pCard->Button("btnOpenDoor")->isHidden());
    EXPECT_TRUE(pCard->Button("btnIntercom")->isEnabled());

    // The second round proves that hanging up brings the card back to where it started. A button
    // left disabled or a flag left set would make it fail.
    for (int iCall = 0; iCall < 2; ++iCall) {
        pCard->Button("btnIntercom")->click();
        EXPECT_TRUE(pWnd->IsCalling());
        EXPECT_TRUE(Busy());
        EXPECT_FALSE(pCard->Button("btnIntercom")->isEnabled());
        // The local site keeps no time of its calls, so the card counts the wait until the station answers.
        auto* pWaitTime = pCard->findChild<QLabel*>("labWaitTime");
        EXPECT_FALSE(pWaitTime->isHidden());
        EXPECT_EQ(pWaitTime->text(), "00:00:00");
        // The state moves from requested to running when the station answers. Only then does the
        // talk time take the place of the wait time, so the two waits below come after this one.
        ASSERT_TRUE(Eventually([&] { return Intercom().GetCallState() == CallState_Running; }));
        EXPECT_TRUE(Eventually([&] { return pWaitTime->isHidden(); }));
        ASSERT_TRUE(pWnd->GetTalkTimeCover());
        EXPECT_TRUE(Eventually([&] { return pWnd->GetTalkTimeCover()->isVisible(); }));

        pCard->Button("btnCloseIntercom")->click();
        // Hanging up is finished only when the site has answered, and the state, the flag and the
        // button below are read after that.
        ASSERT_TRUE(Eventually([&] { return !pWnd->IsCalling(); }));
        EXPECT_EQ(Intercom().GetCallState(), CallState_None);
        EXPECT_FALSE(Busy());
        EXPECT_TRUE(pCard->Button("btnIntercom")->isEnabled());
    }
    EXPECT_TRUE(notices.contains("Call ended")) << notices.join("|").toStdString();

    // The card's Unlock opens the station's door.
    pCard->Button("btnOpenDoor")->click();
    // The button goes off within the click, before the door has opened, so a quick second click
    // sends nothing.
    EXPECT_FALSE(pCard->Button("btnOpenDoor")->isEnabled());
    EXPECT_TRUE(Eventually([&] { return GetSite().Module<Site::CDoors>().IsOpen(SampleDoors::TowerDoor); }));
}

TEST_F(CIntercomWndTest, AnUnansweredCallOffersARedial)
{
    CVideoIntercomWnd* pWnd = OpenCard(SampleDoors::SilentStation);
    ASSERT_TRUE(pWnd);
    // Does without the card's button what a click on it does: true starts the call.
    pWnd->OnCardWndBottonClicked(true);
    ASSERT_TRUE(Eventually([&] { return pWnd->GetNoResponse() && pWnd->GetNoResponse()->isVisible(); }));
    // The text shown is the part of the channel id before the first $, so 1000052$1$0$0 gives
    // 1000052.
    EXPECT_EQ(pWnd->GetNoResponse()->GetDeviceText(), "1000052");
    // The cover and the end of the call are waited for one after the other, so the test does not
    // need them to come in the same step.
    ASSERT_TRUE(Eventually([&] { return !pWnd->IsCalling(); }));
    EXPECT_FALSE(Busy());

    // Redialling works within the click: the cover is gone and a new request is out without any
    // wait.
    pWnd->GetNoResponse()->GetRedialButton()->click();
    EXPECT_FALSE(pWnd->GetNoResponse()->isVisible());
    EXPECT_TRUE(pWnd->IsCalling());
    EXPECT_EQ(Intercom().GetCallState(), CallState_Requested);
}

TEST_F(CIntercomWndTest, AStationWithoutANumberKeepsTheButtonUsable)
{
    CVideoIntercomWnd* pWnd = OpenCard(SampleDoors::SpareStation);
    ASSERT_TRUE(pWnd && pWnd->GetCard());
    EXPECT_EQ(pWnd->GetCard()->findChild<QLabel*>("lbChnlName")->text(), "Spare Door Station");
    auto* pIntercom = pWnd->GetCard()->findChild<QAbstractButton*>("btnIntercom");
    ASSERT_TRUE(pIntercom);
    // A disabled button ignores click(), so the second click counts only if the first refused call
    // left the button enabled. The two equal notices below are the proof.
    pIntercom->click();
    pIntercom->click();
    EXPECT_FALSE(pWnd->IsCalling());
    EXPECT_TRUE(pIntercom->isEnabled());
    EXPECT_EQ(notices.count("Failed to start video call:The number you are trying to call does not exist."), 2);
    // Nothing is waited for.
    EXPECT_FALSE(pWnd->GetCard()->findChild<QLabel*>("labWaitTime")->isVisibleTo(pWnd->GetCard()));
}

TEST_F(CIntercomWndTest, TheServiceStateIsKeptSilentlyBetweenCalls)
{
    CVideoIntercomWnd* pWnd = OpenCard(SampleDoors::TowerStation);
    ASSERT_TRUE(pWnd);
    // This switches the service at the site. The control learns of it by a message, hence the wait
    // on its own view of the service.
    Admin({"call-service", "offline"});
    ASSERT_TRUE(Eventually([&] { return !Intercom().IsServiceOnline(); }));
    // Gives a notice the time to appear before its absence is checked.
    CSiteTest::Settle();
    EXPECT_TRUE(notices.isEmpty()) << notices.join("|").toStdString();
    // Now the user asks for something, so the offline state that was kept silently is told, once.
    pWnd->OnCardWndBottonClicked(true);
    EXPECT_FALSE(pWnd->IsCalling());
    EXPECT_EQ(notices, QStringList{"Video call service is offline."});

    // Back online, the next call goes out again; the return itself is not announced.
    Admin({"call-service", "online"});
    ASSERT_TRUE(Eventually([&] { return Intercom().IsServiceOnline(); }));
    CSiteTest::Settle();
    EXPECT_FALSE(notices.contains("Reconnecting video call service.")) << notices.join("|").toStdString();
    pWnd->OnCardWndBottonClicked(true);
    EXPECT_TRUE(pWnd->IsCalling());
}

TEST_F(CIntercomWndTest, TheVideoCarriesTheCallAndUnlockButtons)
{
    // The station stands in for the call, the video and the called channel alike, so one device
    // gives both the picture and the call.
    const SiteChannelInfo_t call{SampleDoors::TowerStation, -1};
    Area().OpenIntercomVideoInWnd(0, call, SampleDoors::TowerStation, SampleDoors::TowerStation, true);
    CVideoIntercomWnd* pWnd = Area().GetIntercomWnd(0);
    ASSERT_TRUE(pWnd);
    ASSERT_TRUE(pWnd->GetPreviewWnd());
    // The area finds the video of this cell by the usual way, though it sits inside the intercom
    // window. Code that handles live windows by cell index therefore reaches it too.
    EXPECT_EQ(Area().GetPreviewControl(0), pWnd->GetPreviewControl());
    EXPECT_FALSE(pWnd->GetCard());
    ASSERT_TRUE(pWnd->GetBackgroundColor().isValid());
    EXPECT_EQ(pWnd->GetPreviewWnd()->GetBackgroundColor(), pWnd->GetBackgroundColor()) << "the cell's border colour";

    // The bar is built anew as the video's state changes.
    const auto bar = [pWnd] {
        // Asked for at each use, since a pointer kept from before a rebuild would point to a
        // deleted bar. If there is none at the moment, it is set up on the spot.
        if (!pWnd->GetPreviewWnd()->GetPreviewBottomBar())
            pWnd->GetPreviewWnd()->SetupBottomBar();
        return pWnd->GetPreviewWnd()->GetPreviewBottomBar();
    };
    ASSERT_TRUE(bar());
    pWnd->SetBottomToolBarVisible(true);
    EXPECT_TRUE(bar()->IsBtnVisible(LiveBottomBtn_Unlock));
    // The tower station has two doors, so the second unlock button shows as well.
    EXPECT_TRUE(bar()->IsBtnVisible(LiveBottomBtn_UnlockSecond));
    EXPECT_EQ(bar()->GetButton(LiveBottomBtn_Unlock)->toolTip(), "Tower Door Unlock");

    // The signal is sent as the bar would send it, which skips the button and its enabled state.
    emit bar()->SignalBtnClicked(0, LiveBottomBtn_Call);
    EXPECT_TRUE(pWnd->IsCalling());
    // Brings the buttons in line with the call right away, so that the next two checks need no
    // wait.
    pWnd->OnUpdateIntercomBtnState();
    EXPECT_FALSE(bar()->GetButton(LiveBottomBtn_Call)->isEnabled());
    EXPECT_TRUE(bar()->GetButton(LiveBottomBtn_HangUp)->isEnabled());
    ASSERT_TRUE(Eventually([&] { return Intercom().GetCallState() == CallState_Running; }));
    // The call's sound is the device's; the video's own sound is refused while it runs.
    QStringList videoNotices;
    // The refusal is sent by the video window's own signal, so it is collected there and not
    // looked for in the fixture's notices.
    QObject::connect(pWnd->GetPreviewWnd(), &CBaseVideoWnd::sgnShowNotify,
                     [&videoNotices](const QString& strText) { videoNotices << strText; });
    pWnd->GetPreviewWnd()->OnSoundCommand();
    EXPECT_TRUE(videoNotices.contains("Cannot open audio when in talk.")) << videoNotices.join("|").toStdString();
    // The talk time stands 20 px below the video's top edge.
    ASSERT_TRUE(pWnd->GetTalkTimeCover());
    ASSERT_TRUE(Eventually([&] { return pWnd->GetTalkTimeCover()->isVisible(); }));
    // Both points are taken in global coordinates, so the check holds whatever the cover's parent
    // is.
    EXPECT_EQ(pWnd->GetTalkTimeCover()->mapToGlobal(QPoint()), pWnd->mapToGlobal(QPoint(0, 20)));
    emit bar()->SignalBtnClicked(0, LiveBottomBtn_HangUp);
    ASSERT_TRUE(Eventually([&] { return !pWnd->IsCalling(); }));
    // The new bar state is read after the call has ended; Call must be usable again for the next
    // one.
    pWnd->OnUpdateIntercomBtnState();
    EXPECT_TRUE(bar()->GetButton(LiveBottomBtn_Call)->isEnabled());

    emit bar()->SignalBtnClicked(0, LiveBottomBtn_Unlock);
    EXPECT_TRUE(Eventually([&] { return GetSite().Module<Site::CDoors>().IsOpen(SampleDoors::TowerDoor); }));
}

TEST_F(CIntercomWndTest, ClosingTheCellEndsTheCall)
{
    CVideoIntercomWnd* pWnd = OpenCard(SampleDoors::TowerStation);
    ASSERT_TRUE(pWnd);
    pWnd->SetDoorChannel(SampleDoors::TowerDoor, Area().CurrentSession());
    pWnd->OnCardWndBottonClicked(true);
    EXPECT_TRUE(Busy());
    // Drops the events of the opening, so that only those of the closing are looked at.
    pArea->wndEvents.clear();
    Area().ClearCellForIntercom(0);
    EXPECT_FALSE(Area().GetIntercomWnd(0));
    // The cell loses its window at once, but the flag clears only when the hang-up has gone
    // through.
    EXPECT_TRUE(Eventually([&] { return !Busy(); }));

    // The host hears of the closed door first, by its id.
    QStringList closed;
    // In an event, index 1 is the kind and index 3 a list that begins with the channel id.
    for (const QVariantList& event : pArea->wndEvents) {
        if (event[1].toInt() == WndEvent_ChannelClosed)
            closed << event[3].toStringList().value(0);
    }
    // value(0) gives an empty string when no event came, so the test then fails instead of reading
    // past the end of the list.
    EXPECT_EQ(closed.value(0), SampleDoors::TowerDoor);
}

TEST_F(CIntercomWndTest, ClosingACardTellsTheHost)
{
    // The opening names the station, not a door channel, so the card has none to report.
    CVideoIntercomWnd* pWnd = OpenCard(SampleDoors::AnnexStation);
    ASSERT_TRUE(pWnd);
    pArea->wndEvents.clear();
    pWnd->CloseCall(false);
    std::vector<QVariantList> closed;
    for (const QVariantList& event : pArea->wndEvents) {
        if (event[1].toInt() == WndEvent_ChannelClosed)
            closed.push_back(event);
    }
    ASSERT_EQ(closed.size(), 1u);
    // The close is reported with the door type, although the window itself is a
    // WndType_VideoIntercom. Hosts that tell windows apart by this value depend on it.
    EXPECT_EQ(closed[0][2].toInt(), WndType_Door);
    // The channel id is empty because no door was set. The session is the current one, although
    // the card was opened with -1.
    EXPECT_EQ(closed[0][3].toStringList(), (QStringList{"", QString::number(Area().CurrentSession()), ""}));
}

TEST_F(CIntercomWndTest, AVideoCallLeavesItsCellCleanly)
{
    const SiteChannelInfo_t call{SampleDoors::TowerStation, -1};
    Area().OpenIntercomVideoInWnd(0, call, SampleDoors::TowerStation, SampleDoors::TowerStation, true);
    CVideoIntercomWnd* pWnd = Area().GetIntercomWnd(0);
    ASSERT_TRUE(pWnd && pWnd->GetPreviewWnd());
    pWnd->OnCardWndBottonClicked(true);
    // The cell is closed in the middle of a running call, not while it is still being set up, so
    // there is sound, a timer cover and a busy flag to take down.
    ASSERT_TRUE(Eventually([&] { return Intercom().GetCallState() == CallState_Running; }));

    Area().HandleCloseWnd(0, false);
    // Objects given to deleteLater go only when their deferred event is handled. Forcing that here
    // destroys the window now, so anything that still used it would show up in the waits that
    // follow.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(Area().GetIntercomWnd(0));
    // Flag and state are awaited together, since the next call needs both to be free.
    EXPECT_TRUE(Eventually([&] { return !Busy() && Intercom().GetCallState() == CallState_None; }));

    // The cell takes the next call at once.
    Area().OpenIntercomVideoInWnd(0, call, SampleDoors::TowerStation, SampleDoors::TowerStation, true);
    ASSERT_TRUE(Area().GetIntercomWnd(0));
    // The window is fetched anew, as pWnd belonged to the cell's earlier content.
    Area().GetIntercomWnd(0)->OnCardWndBottonClicked(true);
    EXPECT_TRUE(Area().GetIntercomWnd(0)->IsCalling());
}

TEST_F(CIntercomWndTest, TheVideoIsDraggedWhenItsCellHandsOnTheMove)
{
    const SiteChannelInfo_t call{SampleDoors::TowerStation, -1};
    Area().OpenIntercomVideoInWnd(0, call, SampleDoors::TowerStation, SampleDoors::TowerStation, true);
    CVideoIntercomWnd* pWnd = Area().GetIntercomWnd(0);
    ASSERT_TRUE(pWnd && pWnd->GetPreviewWnd());

    // The drag runs its own loop; it is looked at, then given up with Escape.
    bool bDragged = false;
    QTimer watcher;
    // Starting a drag blocks until it ends, so the test could not look at it from the next line.
    // The timer runs inside the drag's own loop instead.
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        // The drag object is looked for under the intercom window, so it is this window that must
        // be its parent, not the video inside it.
        if (!pWnd->findChild<QDrag*>())
            return;
        bDragged = true;
        QTest::keyClick(pWnd, Qt::Key_Escape);
    });
    watcher.start(50);
    // Stops the polling after 3 seconds, in case no drag ever begins.
    QTimer::singleShot(3000, &watcher, &QTimer::stop); // bound to the watcher, which goes with the test
    QMouseEvent press(QEvent::MouseButtonPress, {10, 10}, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // The press alone must not start anything; it only gives the point from which the move is
    // measured.
    emit pWnd->GetPreviewWnd()->SignalWindowMouseEvent(SurfaceEvent_Press, &press, 0);
    EXPECT_FALSE(bDragged);
    // From (10, 10) to (60, 60) is 50 px each way, far beyond Qt's default start distance of 10.
    // As in a real move, no button is named as the cause, but the left one is given as held.
    QMouseEvent move(QEvent::MouseMove, {60, 60}, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    emit pWnd->GetPreviewWnd()->SignalWindowMouseEvent(SurfaceEvent_Move, &move, 0);
    EXPECT_TRUE(bDragged);
}

TEST_F(CIntercomWndTest, OnlyAnotherCellCanBeDroppedOnTheVideo)
{
    const SiteChannelInfo_t call{SampleDoors::TowerStation, -1};
    Area().OpenIntercomVideoInWnd(0, call, SampleDoors::TowerStation, SampleDoors::TowerStation, true);
    CVideoIntercomWnd* pWnd = Area().GetIntercomWnd(0);
    ASSERT_TRUE(pWnd && pWnd->GetPreviewWnd());
    std::vector<std::pair<Wnd_ActiveEvent_e, QVariant>> events;
    // The second parameter must stay invalid for each event, so that everything about the drop is
    // in the first.
    QObject::connect(pWnd, &CBaseWnd::SignalSingleWndEvent,
                     [&events](int, Wnd_ActiveEvent_e eEvent, const QVariant& param1, const QVariant& param2) {
                         EXPECT_FALSE(param2.isValid());
                         events.emplace_back(eEvent, param1);
                     });
    // The mime data and the event live on the stack, which is enough because the signal is handled
    // before emit returns.
    const auto drop = [pWnd](const char* szFormat, const QByteArray& payload) {
        QMimeData data;
        data.setData(szFormat, payload);
        QDropEvent event({5, 5}, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        emit pWnd->GetPreviewWnd()->SignalWindowMouseEvent(SurfaceEvent_Drop, &event, 0);
    };

    // Channels from the tree and files from the disk are refused without any event, so a running
    // call is not replaced by a careless drop.
    drop(DragFormat::TreeNode, "channel-1");
    drop(DragFormat::LocalFile, "/tmp/clip.dav");
    EXPECT_TRUE(events.empty());

    drop(DragFormat::Window, "3,77");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].first, ActiveEvent_DropWindow);
    // The payload names the dragged cell by index and token, and the window adds its own pair
    // behind it. With index 0 and token 5 the result would be 3,77,0,5, source first and target
    // second.
    EXPECT_EQ(events[0].second.toByteArray(),
              QString("3,77,%1,%2").arg(pWnd->GetWndIndex()).arg(pWnd->GetDragToken()).toLatin1());
}

TEST_F(CIntercomWndTest, TheVideoShowsItsCallButtonsOnItsBar)
{
    const SiteChannelInfo_t call{SampleDoors::TowerStation, -1};
    Area().OpenIntercomVideoInWnd(0, call, SampleDoors::TowerStation, SampleDoors::TowerStation, true);
    CVideoIntercomWnd* pWnd = Area().GetIntercomWnd(0);
    ASSERT_TRUE(pWnd && pWnd->GetPreviewWnd());
    CPreviewWnd* pLive = pWnd->GetPreviewWnd();
    // Playing is not needed here, but the cell must be laid out, as the bar needs the height.
    ASSERT_TRUE(Eventually([&] { return pWnd->GetPreviewControl()->IsOpened() && pLive->height() > 200; }));

    // As the mouse comes over the video, once the channel's own buttons are known.
    ASSERT_TRUE(Eventually([&] {
        // Asked for again on each poll, because one early call would come before the channel's
        // buttons are known and leave no bar.
        pLive->ShowWndBars(true);
        return pLive->GetPreviewBottomBar();
    }));
    CPreviewWndBottomBar* pBar = pLive->GetPreviewBottomBar();
    EXPECT_TRUE(pBar->isVisible());
    EXPECT_TRUE(pBar->IsBtnVisible(LiveBottomBtn_Call));
    EXPECT_TRUE(pBar->IsBtnVisible(LiveBottomBtn_HangUp));
    EXPECT_TRUE(pBar->IsBtnVisible(LiveBottomBtn_Unlock));
    EXPECT_EQ(pBar->GetButton(LiveBottomBtn_Unlock)->toolTip(), "Tower Door Unlock");
}

TEST_F(CIntercomWndTest, TheVideoKeepsItsCallButtonsWhereAlarmLinksChooseTheBar)
{
    // So does the Monitoring Center, whose windows take their bottom bar from what the channel is linked to.
    Area().GetWindowConfig()->SetWndOptions(WndOption_AlarmLinkData);
    const SiteChannelInfo_t call{SampleDoors::TowerStation, -1};
    // The option is set before the video is opened, so the window is built under it from the
    // start.
    ASSERT_EQ(Area().OpenIntercomVideoInWnd(0, call, SampleDoors::TowerStation, SampleDoors::TowerStation, true), 0);
    CVideoIntercomWnd* pWnd = Area().GetIntercomWnd(0);
    ASSERT_TRUE(pWnd && pWnd->GetPreviewWnd());
    // The bar shows only once the cell is laid out tall enough for it.
    ASSERT_TRUE(
        Eventually([&] { return pWnd->GetPreviewControl()->IsPlaying() && pWnd->GetPreviewWnd()->height() > 200; }));

    // What the pointer over the video does, once the channel's own buttons are known.
    CPreviewWnd* pLive = pWnd->GetPreviewWnd();
    ASSERT_TRUE(Eventually([&] {
        pLive->ShowWndBars(true);
        return pLive->GetPreviewBottomBar();
    }));
    const CPreviewWndBottomBar* pBar = pLive->GetPreviewBottomBar();
    EXPECT_TRUE(pBar->isVisible());
    // The call buttons come from the window being an intercom, so they must be there although the
    // channel's links choose the rest.
    EXPECT_TRUE(pBar->IsBtnVisible(LiveBottomBtn_Call));
    EXPECT_TRUE(pBar->IsBtnVisible(LiveBottomBtn_Unlock));
}

TEST_F(CIntercomWndTest, TheMenuOffersTheAlarmWindowWhereLiveWindowsDo)
{
    ASSERT_TRUE(OpenCard(SampleDoors::TowerStation)->GetRClickAction());
    // The entry is off unless the configuration turns it on, which the next step does before it
    // opens the card again.
    EXPECT_FALSE(Area().GetIntercomWnd(0)->GetRClickAction()->IsAlarmWndEnabled());
    Area().GetWindowConfig()->SetTargetTypeBtnEnabled(true);
    EXPECT_TRUE(OpenCard(SampleDoors::TowerStation)->GetRClickAction()->IsAlarmWndEnabled());

    // So does the menu of a call's video, which is the live window's own.
    const SiteChannelInfo_t call{SampleDoors::TowerStation, -1};
    ASSERT_EQ(Area().OpenIntercomVideoInWnd(0, call, SampleDoors::TowerStation, SampleDoors::TowerStation, true), 0);
    const CPreviewWnd* pLive = Area().GetIntercomWnd(0)->GetPreviewWnd();
    ASSERT_TRUE(pLive && pLive->GetRClickAction());
    EXPECT_TRUE(pLive->GetRClickAction()->IsAlarmWndEnabled());
}

TEST_F(CIntercomWndTest, TheOverlayFollowsTheChannelsSwitchOnlyWhereTheTypeLeavesItToTheChannel)
{
    Common::CGlobalDataCenter& center = *Common::CGlobalDataCenter::GetInstance();
    // The type lives in a global object that other tests use as well, so the value found here is
    // put back at the end.
    const int iFormerType = center.GetImgOverLayEnableType();
    center.SetImgOverLayEnableType(Common::OverlayPerChannel);
    const SiteChannelInfo_t call{SampleDoors::TowerStation, -1};
    // Written before the opening, so that the window has to read the stored switch by itself. A 0
    // means that the overlay is off.
    Vicore::CLocalIniFile::WriteValue("7", SampleDoors::TowerStation, "0", "IvsOverlay_rel.ini");
    Area().OpenIntercomVideoInWnd(0, call, SampleDoors::TowerStation, SampleDoors::TowerStation, true);
    CVideoIntercomWnd* pWnd = Area().GetIntercomWnd(0);
    ASSERT_TRUE(pWnd && pWnd->GetPreviewWnd() && pWnd->GetPreviewControl());
    const QString strChannel = QString::fromStdString(pWnd->GetPreviewControl()->GetChannelId());
    ASSERT_EQ(strChannel, SampleDoors::TowerStation);
    // What the channel's menu stored last time holds when it is opened again, with its video or with its card.
    EXPECT_FALSE(pWnd->IsImageOverlay());
    // The card has no picture to draw on, yet it must report the same stored choice.
    EXPECT_FALSE(OpenCard(SampleDoors::TowerStation)->IsImageOverlay());
    Area().OpenIntercomVideoInWnd(0, call, SampleDoors::TowerStation, SampleDoors::TowerStation, true);
    pWnd = Area().GetIntercomWnd(0);
    ASSERT_TRUE(pWnd && pWnd->GetPreviewWnd() && pWnd->GetPreviewControl());

    // Three settings meet in a row: the global type, the channel's stored switch and the area's
    // mode. The stored switch counts only if both others leave it to the channel, and a missing
    // entry then counts as on. With the type on all-off, a stored 1 still gives no overlay; with
    // the area's mode on all-on, a stored 0 still gives one.
    const struct
    {
        int iType;
        const char* szStored; // null: no entry
        int iMode;
        bool bShown;
    } cases[] = {
        {Common::OverlayPerChannel, "0", Common::OverlayPerChannel, false},
        {Common::OverlayPerChannel, "1", Common::OverlayPerChannel, true},
        {Common::OverlayPerChannel, nullptr, Common::OverlayPerChannel, true},
        {Common::OverlayAllOff, "1", Common::OverlayPerChannel, false},
        {Common::OverlayAllOn, "0", Common::OverlayPerChannel, true},
        {Common::OverlayPerChannel, "1", Common::OverlayAllOff, false},
        {Common::OverlayPerChannel, "0", Common::OverlayAllOn, true},
    };
    for (const auto& row : cases) {
        // Type and stored switch are set first, since applying the mode is what makes the window
        // work out its overlay again.
        center.SetImgOverLayEnableType(row.iType);
        if (row.szStored)
            Vicore::CLocalIniFile::WriteValue("7", strChannel, row.szStored, "IvsOverlay_rel.ini");
        else
            Vicore::CLocalIniFile::RemoveValue("7", strChannel, "IvsOverlay_rel.ini");
        Area().ApplyOverlayModeAll(row.iMode);
        EXPECT_EQ(pWnd->IsImageOverlay(), row.bShown) << row.iType << " " << row.iMode;
        // The window's answer and the state of its video must agree in each row; a difference
        // would mean that the menu shows one thing and the picture another.
        EXPECT_EQ(pWnd->GetPreviewWnd()->IsImgOverlayEnabled(), row.bShown) << row.iType << " " << row.iMode;
    }

    // Overlays switched off altogether leave the channel's switch as it was, and keep the video's off.
    center.SetImgOverLayEnableType(Common::OverlayDisabled);
    // The last row left the overlay on. It is still on after this call, so a disabled type does
    // not overwrite the channel's switch.
    pWnd->ApplyLocalIvsOverlay();
    EXPECT_TRUE(pWnd->IsImageOverlay());
    // Even a direct request to switch on ends with both off while overlays are disabled.
    pWnd->SetIvsOverlayEnabled(true);
    EXPECT_FALSE(pWnd->IsImageOverlay());
    EXPECT_FALSE(pWnd->GetPreviewWnd()->IsImgOverlayEnabled());
    center.SetImgOverLayEnableType(iFormerType);
    // The entry is on disk and would otherwise be found by the next test that opens this station.
    Vicore::CLocalIniFile::RemoveValue("7", strChannel, "IvsOverlay_rel.ini");
}
