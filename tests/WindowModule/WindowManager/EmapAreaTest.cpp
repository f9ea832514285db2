/*
 * Opens map pages in area windows and checks both directions between page and host. Scripts
 * evaluated in the web view ask or click in the page; calls from the page arrive at the window's
 * onMainCall, which handles them, passes them to the area as page-call events, or does both. The
 * page loads and answers asynchronously, so a test opens the map, waits for its page-ready event
 * and polls for effects. Further tests cover map addresses, the hover bar, a speaker talk tied to
 * the window's life, and locating a channel in a free window.
 */
#include "AreaTest.h"

#include "WindowModule/Emap/EmapWnd.h"
#include "WindowModule/Menu/WndRClickAction.h"
#include "api/MenuRight.h"
#include "api/talk/AudioTalkManager.h"
#include "api/user/User.h"
#include "facade/GlobalInfo.h"
#include "facade/UIPluginMessage.h"
#include "facade/web/WebView.h"

#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QTimer>
#include <QUrl>

using namespace WindowModule;

namespace {

class EmapArea : public CAreaTest
{
protected:
    CEmapWnd& OpenMap(int iWndIndex, const QString& strMapId = "1")
    {
        EXPECT_EQ(Area().OpenEMapInWnd(iWndIndex, strMapId, {}, false), WndResult_Ok);
        EXPECT_TRUE(WaitForPage(iWndIndex));
        return *Area().GetEmapWnd(iWndIndex);
    }

    bool WaitForPage(int iWndIndex)
    {
        // The record is searched, so a page that became ready before this call counts too. To wait
        // for a second page in the same window, wndEvents would have to be cleared first.
        return Eventually([&] { return WndEventCount(iWndIndex, WndEvent_PageReady) > 0; });
    }

    int WndEventCount(int iWndIndex, Wnd_GeneralEvent_e eEvent) const
    {
        return int(std::count_if(pArea->wndEvents.begin(), pArea->wndEvents.end(), [&](const QVariantList& event) {
            return event[0].toInt() == iWndIndex && event[1].toInt() == eEvent;
        }));
    }

    QVariantList PageCalls(const QString& strOperation) const
    {
        QVariantList data;
        for (const QVariantList& event : pArea->wndEvents) {
            if (event[1].toInt() == WndEvent_PageCall && event[2].toString() == strOperation)
                data << event[3];
        }
        return data;
    }

    /// What the script gives in the page, once it has given it.
    static QVariant Evaluate(CEmapWnd& wnd, const QString& strScript)
    {
        // The shared pointer lets the callback outlive a wait that timed out: a late answer is
        // then written to memory the callback still holds. The optional tells an empty answer from
        // no answer yet.
        const auto pResult = std::make_shared<std::optional<QVariant>>();
        wnd.GetWebView()->ExecuteJavaScript(strScript, [pResult](const QVariant& value) { *pResult = value; });
        (void)QTest::qWaitFor([&] { return pResult->has_value(); }, NoticeTimeoutMs);
        return pResult->value_or(QVariant());
    }

    static QString MarkerClass(CEmapWnd& wnd, const char* szChannelId)
    {
        // The empty object stands in for a marker that is not there, so the script gives undefined
        // instead of throwing, and the text comes out empty.
        return Evaluate(wnd, QString("(document.querySelector('[data-id=\"%1\"]') || {}).className").arg(szChannelId))
            .toString();
    }
};

TEST_F(EmapArea, AMapShowsItsMarkersAndFollowsTheirDevices)
{
    CEmapWnd& wnd = OpenMap(1);
    EXPECT_EQ(Area().GetWndType(1), WndType_Emap);
    EXPECT_TRUE(Area().IsWndBusy(1, false));
    EXPECT_EQ(Evaluate(wnd, "document.title").toString(), "Head Office");
    EXPECT_EQ(MarkerClass(wnd, Sample::MainGate), "marker camera");
    EXPECT_EQ(MarkerClass(wnd, Sample::YardSpeaker), "marker speaker");

    Admin({"device-offline", "1000001"});
    EXPECT_TRUE(Eventually([&] { return MarkerClass(wnd, Sample::MainGate).contains("offline"); }));
    Admin({"device-online", "1000001"});
    EXPECT_TRUE(Eventually([&] { return !MarkerClass(wnd, Sample::MainGate).contains("offline"); }));

    // A camera asks the host for its video; the page's own data comes along unchanged.
    Evaluate(wnd, QString("document.querySelector('[data-id=\"%1\"]').click()").arg(Sample::Lobby));
    ASSERT_TRUE(Eventually([&] { return !PageCalls("openVedio").isEmpty(); }));
    EXPECT_EQ(PageCalls("openVedio").first().toString(), QString(R"([{"channelId":"%1"}])").arg(Sample::Lobby));

    // A double click on the camera asks once, and leaves the map's window as it is; one beside it reaches the window.
    Evaluate(wnd, QString(R"(
        for (const target of [document.querySelector('[data-id="%1"]'), document.querySelector('#plan')]) {
            for (const detail of [1, 2])
                target.dispatchEvent(new MouseEvent('click', {bubbles: true, detail}));
            target.dispatchEvent(new MouseEvent('dblclick', {bubbles: true, detail: 2}));
        })")
                      .arg(Sample::Lobby));
    ASSERT_TRUE(Eventually([&] { return !PageCalls("mouseDoubleClick").isEmpty(); }));
    // One call came from the plain click further up and one from the first click of the double
    // click, 2 in all; the second click has detail 2 and asks for nothing more.
    EXPECT_EQ(PageCalls("openVedio").size(), 2);
    EXPECT_EQ(PageCalls("mouseDoubleClick").size(), 1);
}

TEST_F(EmapArea, AddressesNameTheMapOrThePlaceAndKeepTheirStructure)
{
    const CEmapWnd& wnd = OpenMap(0);
    const QUrl map(wnd.GetEmapControl()->GetUrl());
    EXPECT_EQ(map.fragment(), "/emapView/1");
    EXPECT_EQ(map.path(), "/client-web/emap/");
    EXPECT_EQ(QUrlQuery(map).queryItemValue("hoverBar"), "1");
    EXPECT_EQ(QUrlQuery(map).queryItemValue("time").size(), 13);
    EXPECT_TRUE(QUrlQuery(map).hasQueryItem("logLevel"));

    // Locating opens a view without a map number: the address ends in -1, the channel goes into
    // the query, and GetMapId gives the channel id.
    ASSERT_EQ(Area().LocateChannelInWnd(2, {Sample::Lobby}), WndResult_Ok);
    ASSERT_TRUE(WaitForPage(2));
    const CEmapControl& located = *Area().GetEmapWnd(2)->GetEmapControl();
    EXPECT_TRUE(located.GetUrl().endsWith("#/emapViewPosition/-1"));
    EXPECT_EQ(QUrlQuery(QUrl(located.GetUrl())).queryItemValue("channelId", QUrl::FullyDecoded), Sample::Lobby);
    EXPECT_EQ(located.GetMapId(), Sample::Lobby);
    EXPECT_EQ(located.GetViewMode(), EmapView_Location);
    EXPECT_EQ(Evaluate(*Area().GetEmapWnd(2), "document.querySelector('.located').dataset.id").toString(),
              Sample::Lobby);

    // Ids come from outside, and must not add parameters or move the fragment.
    const EmapUrlParts_t parts{"127.0.0.1", 443, "u&x=1", "en", 1, "dark", 4};
    const QUrl odd("https://" + EmapViewUrl(parts, "7#/other?&a=b"));
    // An unescaped "&" would end userId at "u" and make x a parameter of its own, which the last
    // check rules out.
    EXPECT_EQ(QUrlQuery(odd).queryItemValue("userId", QUrl::FullyDecoded), "u&x=1");
    EXPECT_EQ(odd.fragment(QUrl::FullyDecoded), "/emapView/7#/other?&a=b");
    EXPECT_FALSE(QUrlQuery(odd).hasQueryItem("x"));
}

TEST_F(EmapArea, TheMenuOffersTheAlarmWindowWhereLiveWindowsDo)
{
    CEmapWnd& wnd = OpenMap(0);
    EXPECT_FALSE(wnd.GetRClickAction()->IsAlarmWndEnabled());
    CWindowConfig config;
    config.SetTargetTypeBtnEnabled(true);
    Area().SetWindowConfig(config);
    EXPECT_TRUE(OpenMap(1).GetRClickAction()->IsAlarmWndEnabled());
}

TEST_F(EmapArea, AWindowWithoutItsMapControlHasNoMenu)
{
    CEmapWnd& wnd = OpenMap(0);
    EXPECT_EQ(wnd.GetRClickAction()->DoAction(0, 0, 0), WndResult_Ok) << "an empty menu, which is not shown";
    wnd.SetEmapControl(nullptr);
    EXPECT_EQ(wnd.GetRClickAction()->DoAction(0, 0, 0), WndResult_Failed);
}

TEST_F(EmapArea, AnUnknownMapOpensNothing)
{
    EXPECT_EQ(Area().OpenEMapInWnd(-1, "1", {}, false), WndResult_InvalidWnd);
    EXPECT_EQ(Area().OpenEMapInWnd(3, "404", {}, false), WndResult_MapNotFound);
    EXPECT_EQ(pArea->Heard(ManagerEvent_MapNotFound), QVariantList{3});
    EXPECT_NE(Area().GetWndType(3), WndType_Emap);
}

TEST_F(EmapArea, TheWindowAnnouncesEachPageClosedOnce)
{
    CEmapWnd& wnd = OpenMap(0);
    // Reopens the window with the same address but without a map id, so afterwards there is
    // content while the id is empty.
    ASSERT_EQ(wnd.OpenEMap({}, wnd.GetEmapControl()->GetUrl(), true, -1), WndResult_Ok);
    EXPECT_TRUE(wnd.GetEmapControl()->HasContent());
    EXPECT_TRUE(wnd.GetEmapControl()->GetMapId().isEmpty());

    QVariantList closed;
    for (const QVariantList& event : pArea->controlEvents) {
        if (event[1].toInt() == CtrlEvent_SourceClosed)
            closed << event[2].toStringList().value(0);
    }
    // Opening announces the empty state, reopening the first map.
    EXPECT_EQ(closed, (QVariantList{"", "1"}));
}

TEST_F(EmapArea, PageCallsAreHandledOrPassedOn)
{
    CEmapWnd& wnd = OpenMap(0);
    QSignalSpy cellEvents(&wnd, &CBaseWnd::SignalSingleWndEvent);
    QSignalSpy rightClicks(&wnd, &CBaseWnd::sgnBaseWndRClick);
    QSignalSpy messages(&Vicore::CUIPluginMessage::Instance(), &Vicore::CUIPluginMessage::SignalASyncMsg);
    // Drops the page-ready event of OpenMap, so that the record holds only what the calls below
    // cause.
    pArea->wndEvents.clear();

    // Text that is not JSON gives no event. The valid click with button 2 gives one cell event and
    // one right click, with window 0 and the point 10, 20.
    wnd.onMainCall("mouseClick", "not json", {});
    wnd.onMainCall("mouseClick", R"({"x": 10, "y": 20, "button": 2})", {});
    EXPECT_EQ(cellEvents.size(), 1);
    ASSERT_EQ(rightClicks.size(), 1);
    EXPECT_EQ(rightClicks.first(), (QVariantList{0, 10, 20}));
    EXPECT_TRUE(pArea->wndEvents.isEmpty());

    // From the second round on the expected state flips each time, so a call without effect is
    // noticed; "off" has to undo what "3" switched on.
    for (const auto& [strText, bPush] : {std::pair{"0", false}, {"3", true}, {"off", false}, {"1", true}}) {
        wnd.onMainCall("setRadarPointPush", strText, {});
        EXPECT_EQ(wnd.IsRadarPointPush(), bPush) << strText;
    }
    EXPECT_EQ(PageCalls("setRadarPointPush").size(), 4);

    wnd.onMainCall("closeWindow", {}, {});
    EXPECT_TRUE(Eventually([&] { return Area().GetWndType(0) != WndType_Emap; }));
}

TEST_F(EmapArea, TheHoverBarShowsUnderTheCursorButNotUnderAPopUp)
{
    CEmapWnd& wnd = OpenMap(0);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Contain()));
    // The real cursor is moved, so the window has to be exposed first; until then its place on the
    // screen may not be final.
    QCursor::setPos(wnd.mapToGlobal(wnd.rect().center()));
    ASSERT_TRUE(Eventually([&] { return wnd.IsToolBarShown(); }));

    // The split chooser lies over the window.
    Vicore::CGlobalInfo::Instance().SetPopWidgetTypes(Vicore::PopWidget::SplitChooser, true);
    wnd.onTimeOut();
    EXPECT_FALSE(wnd.IsToolBarShown());
    Vicore::CGlobalInfo::Instance().SetPopWidgetTypes(Vicore::PopWidget::SplitChooser, false);
    wnd.onTimeOut();
    EXPECT_TRUE(wnd.IsToolBarShown());

    // So does a modal dialog of the window, such as its talk settings.
    QDialog dialog(&wnd);
    bool bShownUnderDialog = true;
    // exec() blocks in an event loop of its own, so the check has to run from a timer. The dialog
    // is the timer's context object, so it cannot fire once the dialog is gone; reject() then ends
    // exec().
    QTimer::singleShot(100, &dialog, [&] {
        wnd.onTimeOut();
        wnd.onMainCall("clientMouseEnter", {}, {});
        bShownUnderDialog = wnd.IsToolBarShown();
        dialog.reject();
    });
    dialog.exec();
    EXPECT_FALSE(bShownUnderDialog);
    wnd.onTimeOut();
    EXPECT_TRUE(wnd.IsToolBarShown());

    // Nor under a window of its own that lies over the map and holds the pointer, as the alarm pop-up lies over the
    // event centre's map, though it is no dialog that blocks the map.
    QDialog over(&Contain());
    // A square of 80 by 80 that starts 40 to the left of and above the centre has the cursor in
    // its middle.
    over.setGeometry({wnd.mapToGlobal(wnd.rect().center()) - QPoint(40, 40), QSize(80, 80)});
    over.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&over));
    // Makes sure that the pointer really is on the dialog, as the check on the bar would otherwise
    // mean nothing.
    ASSERT_EQ(QApplication::widgetAt(QCursor::pos()), &over);
    wnd.onTimeOut();
    EXPECT_FALSE(wnd.IsToolBarShown());
    over.hide();
    // The display server gives the place back once it has taken the window away.
    EXPECT_TRUE(Eventually([&] {
        wnd.onTimeOut();
        return wnd.IsToolBarShown();
    }));

    QCursor::setPos(Contain().mapToGlobal(QPoint(Contain().width() - 5, Contain().height() - 5)));
    EXPECT_TRUE(Eventually([&] { return !wnd.IsToolBarShown(); }));
}

TEST_F(EmapArea, AWindowClosedUnderItsTalkSettingsStartsNothing)
{
    const QPointer<CEmapWnd> pWnd = &OpenMap(0);
    // The settings must be asked for, or nothing would hold the call below open while the timer
    // closes the window.
    ASSERT_FALSE(Facade()->GetTalkStream()->IsTalkMediaDialogSkipped());
    // A server notice may close the map while the settings are asked for.
    QTimer::singleShot(300, [&] { Area().DestroyWnd(0, true); });
    // The 300 ms timer fires inside this call, while the settings are being asked for, so control
    // comes back into a window already told to close. The deletion is flushed only after the call
    // has returned.
    pWnd->OnOperateIPSpeakerTalk({Sample::YardSpeaker, 1, 0}, "onSpeakerTalk");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(pWnd);
    EXPECT_EQ(Facade()->GetTalkStream()->GetTalkState(), AudioTalkLogical::TalkState_e::Idle);
}

TEST_F(EmapArea, ASpeakerOnTheMapTalksUntilItsWindowCloses)
{
    auto* pTalk = Facade()->GetTalkStream();
    // With the media information set beforehand, the click on the speaker starts the talk with no
    // settings dialog to answer.
    pTalk->SetTalkMediaInfo({});
    CEmapWnd& wnd = OpenMap(0);

    Evaluate(wnd, QString("document.querySelector('[data-id=\"%1\"]').click()").arg(Sample::YardSpeaker));
    ASSERT_TRUE(Eventually([&] {
        return Evaluate(wnd, "document.querySelector('#status').textContent").toString().startsWith("Talking to");
    }));
    EXPECT_TRUE(MarkerClass(wnd, Sample::YardSpeaker).contains("talking"));
    EXPECT_EQ(pTalk->GetTalkState(), AudioTalkLogical::TalkState_e::Talking);

    std::vector<UserLogical::OperationLog_t> log;
    // The entry may reach the log late, so the log is asked again until the newest entry, which
    // stands first, is the expected one.
    ASSERT_TRUE(Eventually([&] {
        Vicore::GetUser(Facade())->GetOperationLog(5, log);
        return !log.empty() && log.front().strText == "Started voice talk on Yard Speaker";
    }));
    EXPECT_EQ(log.front().strCode, "254");

    Area().DestroyWnd(0, true);
    EXPECT_TRUE(notices.contains("Close the window to end talk."));
    EXPECT_TRUE(Eventually([&] { return pTalk->GetTalkState() == AudioTalkLogical::TalkState_e::Idle; }));

    // The stop that the close asked for is logged once, by the close.
    QTest::qWait(500);
    // The pause gives a second stop entry time to appear, and the flush lets the window's deletion
    // add one of its own; the count must still be 1.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Vicore::GetUser(Facade())->GetOperationLog(5, log);
    EXPECT_EQ(std::count_if(log.begin(), log.end(),
                            [](const auto& entry) { return entry.strText == "Stopped voice talk on Yard Speaker"; }),
              1);
}

TEST_F(EmapArea, ALocatedChannelTakesTheFirstFreeWindowOfAUserWithTheRight)
{
    // Windows 0 and 1 become alarm windows and no longer pass as free, so the request from window
    // 3 ends in window 2, the first free one.
    for (const int iWndIndex : {0, 1})
        Area().SetAlarmWnd(iWndIndex, true);
    Area().OnWndGeneralEvent(3, WndEvent_LocateOnMap, Sample::Lobby, -1);
    ASSERT_TRUE(Area().GetEmapWnd(2));
    EXPECT_EQ(Area().GetEmapWnd(2)->GetEmapControl()->GetMapId(), Sample::Lobby);
    EXPECT_EQ(Contain().GetCurWndIndex(), 2);
    EXPECT_EQ(WndEventCount(3, WndEvent_LocateOnMap), 0);
    EXPECT_TRUE(notices.isEmpty());

    Area().SetAlarmWnd(3, true);
    Area().OnWndGeneralEvent(0, WndEvent_LocateOnMap, Sample::MainGate, -1);
    // Window 2 holds the map and 0, 1 and 3 are alarm windows. With none of the four free, the
    // area asks for a larger split, with 4 and 6 as the event's values.
    EXPECT_EQ(pArea->Heard(ManagerEvent_EnlargeSplit), QVariantList{4});
    EXPECT_EQ(pArea->managerEvents.last().at(2), 6);

    // The map right alone, without the wall's, is not enough.
    pArea.reset();
    SwitchUser("technician");
    pArea = std::make_unique<Area_t>(Facade());
    ASSERT_TRUE(Area().HasMenuRight(MenuRight::MapLocation));
    Area().OnWndGeneralEvent(0, WndEvent_LocateOnMap, Sample::Lobby, -1);
    EXPECT_EQ(notices, QStringList{"No permissions."});
    EXPECT_FALSE(Area().GetEmapWnd(0));
}

} // namespace
