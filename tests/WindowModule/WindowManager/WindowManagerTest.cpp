/*
 * Exercises the manager of a window area: its start and end, the search for a free window,
 * exchanges inside an area and between two, alarm marks, full screen, and what it passes on from
 * the server. The tests act on the manager through Area() and on its container through Contain(),
 * then read the recorded manager, control and window events, with Heard picking the manager events
 * of one kind. Server changes are caused with Admin, and Settle or Eventually gives them time to
 * arrive before a check. Some tests end the first area early by resetting pArea, to see what
 * survives it.
 */
#include "AreaTest.h"

#include "WindowModule/ANPR/ANPRControl.h"
#include "WindowModule/ANPR/EntranceControl.h"
#include "WindowModule/Detection/DetectionEventControl.h"
#include "WindowModule/Door/DoorWnd.h"
#include "api/MenuRight.h"

#include <QVBoxLayout>

using namespace WindowModule;

namespace {

/// Stands in for an e-map window, and keeps the scripts it is given.
class CPageWnd : public CBaseWnd
{
public:
    using CBaseWnd::CBaseWnd;
    WndType_e GetWndType() const override { return WndType_Emap; }
    void ExecuteJavaScript(const QString& strScript) override { scripts << strScript; }

    QStringList scripts;
};

// Says it is in use whatever its state, so that a page needs no real source behind it.
class CBusyControl : public CWndControl
{
public:
    using CWndControl::CWndControl;
    bool IsInUse() const override { return true; }
};

class WindowManager : public CAreaTest
{
protected:
    // Replaces whatever is at the index with a page and its control. The control is made and set
    // up first because InstallWnd takes it together with the window; from then on it is found
    // under ControlKind_Emap at that index. Callers do not delete either of them.
    static CPageWnd* AddPage(Area_t& area, int iWndIndex)
    {
        area.manager.DestroyWnd(iWndIndex, false);
        auto* pControl = new CBusyControl(&area.manager);
        area.manager.SetUpControl(pControl, iWndIndex);
        auto* pWnd = new CPageWnd(&area.contain);
        area.manager.InstallWnd(iWndIndex, pWnd, ControlKind_Emap, pControl);
        return pWnd;
    }
};

} // namespace

// Init fails both without an interface set and with one that is empty, while the face control is
// to be had even before that.
TEST_F(WindowManager, InitNeedsTheLogicLayer)
{
    Vicore::CInterfaceSetManager empty;
    CWindowManager manager;
    EXPECT_EQ(manager.Init(), WndResult_Failed);
    // Controls that hear the logic layer are not made before it.
    EXPECT_FALSE(manager.GetANPRControl() || manager.GetAreaControl<CEntranceControl>()
                 || manager.GetAreaControl<CDetectionEventControl>());
    EXPECT_TRUE(manager.GetAreaControl<CFaceControl>());
    manager.SetInterfaceSetManager(&empty);
    EXPECT_EQ(manager.Init(), WndResult_Failed);
    EXPECT_TRUE(Area().GetANPRControl() && Area().GetAreaControl<CDetectionEventControl>());
}

TEST_F(WindowManager, TheFreeWindowSearchWrapsAndThenAsksForALargerSplit)
{
    Contain().SetSplit(1, 5);
    // Only window 2 of the indexes 0 to 4 stays empty. A search from 3 passes 3, 4, 0 and 1 before
    // it gets there, and makes it the current window.
    for (const int iWndIndex : {0, 1, 3, 4})
        AddPage(*pArea, iWndIndex);
    EXPECT_EQ(Area().GetNextFreeWnd(3), 2);
    EXPECT_EQ(Contain().GetCurWndIndex(), 2);

    // The alarm mark keeps window 2 from being offered although it still counts as free, so the
    // answer is 5, one past the last index.
    Area().SetAlarmWnd(2, true);
    EXPECT_EQ(Area().GetFreeWndCount(), 1);
    EXPECT_EQ(Area().GetFreeWndIndex(), 5);
    // Five windows are no built-in split, after which comes the first one; the host grows to the window anyway.
    EXPECT_EQ(pArea->managerEvents.last().mid(1), QVariantList({5, 1}));
}

TEST_F(WindowManager, ClosingTheLastWindowIsReportedOnce)
{
    // The QPointer turns null when the page is deleted, which happens some time after the close
    // and is therefore polled for at the end.
    const QPointer<CBaseWnd> pPage = AddPage(*pArea, 1);
    // Set by hand, since the page plays no video and the report that all video is closed is about
    // areas that had some.
    Area().SetHadVideo(true);
    pPage->EmitWndGeneralEvent(WndEvent_CloseWnd, true);
    // The area is already empty here, so this must not add a second report.
    Area().CloseAllWnd();

    EXPECT_EQ(pArea->Heard(ManagerEvent_AllVideoClosed).size(), 1);
    EXPECT_EQ(pArea->wndEvents.size(), 1);
    // No window is registered any more, yet index 1 still answers with a visible, blank one.
    EXPECT_TRUE(Area().GetWndRegistry()->empty() && Area().GetWnd(1)->isVisible());
    EXPECT_TRUE(Eventually([&] { return !pPage; }));
}

TEST_F(WindowManager, AnExchangeMovesTheControlsAndTheAlarmMarkOrNothing)
{
    CBaseWnd* pPage = AddPage(*pArea, 0);
    Area().SetAlarmWnd(0, true);
    // Index 40 lies outside the area, so nothing may move.
    EXPECT_EQ(Area().ExchangeWnd(0, 40), WndResult_Failed);
    Contain().SetExchangeEnabled(false);
    Area().ExchangeWnd(0, 3);
    EXPECT_EQ(Area().GetWndIndexes(), std::vector<int>{0});

    Contain().SetExchangeEnabled(true);
    Area().ExchangeWnd(0, 3);
    EXPECT_EQ(Area().GetWnd(3), pPage);
    // The control has to learn its new index as well, or its events would name the old window.
    EXPECT_EQ(Area().GetWndControl(3, ControlKind_Emap)->GetWndIndex(), 3);
    // The mark is kept both by the container and by the window, and the two must agree at the old
    // and the new index.
    EXPECT_TRUE(Contain().IsAlarmWnd(3) && pPage->IsAlarmWnd());
    EXPECT_FALSE(Contain().IsAlarmWnd(0) || Area().GetWnd(0)->IsAlarmWnd());
}

TEST_F(WindowManager, AWindowMovedToAnotherAreaOutlivesTheFirst)
{
    Area_t second(Facade(), 2);
    CBaseWnd* pPage = AddPage(*pArea, 0);
    const QPointer<CWndControl> pControl = Area().GetWndControl(0, ControlKind_Emap);
    Area().SetAlarmWnd(0, true);

    // The area's own manager is refused as the target; exchanges within an area go through
    // ExchangeWnd.
    EXPECT_EQ(Area().ExchangeWndWithManager(0, 2, &Area()), WndResult_Failed);
    EXPECT_EQ(Area().ExchangeWndWithManager(0, 2, &second.manager), WndResult_Ok);
    // Ends the first area while the page lives on in the second. Had the control stayed behind,
    // the QPointer would be null now.
    pArea.reset();

    ASSERT_TRUE(pControl);
    EXPECT_TRUE(second.contain.IsAlarmWnd(2));
    EXPECT_EQ(pPage->GetWindowConfig(), second.manager.GetWindowConfig());
    // Events sent now must reach the recorders of the second area, and once each, which shows that
    // the connections moved along with the window.
    pControl->EmitControlEvent(pControl->GetWndIndex(), CtrlEvent_SourceClosed);
    pPage->EmitWndGeneralEvent(WndEvent_PageCall);
    EXPECT_EQ(second.controlEvents.size(), 1);
    EXPECT_EQ(second.wndEvents.size(), 1);
}

TEST_F(WindowManager, TooManyAlarmWindowsAreRefused)
{
    Area().SetSplitByCount(25);
    // Runs one index past the limit on purpose: indexes 0 to MaxAlarmFrames - 1 are marked, and
    // MaxAlarmFrames itself is refused. The split has to hold more windows than the limit for that
    // index to exist.
    for (int i = 0; i <= Vicore::CAlarmFrame::MaxAlarmFrames; ++i)
        Area().SetAlarmWnd(i, true);
    EXPECT_EQ(pArea->Heard(ManagerEvent_AlarmWndRefused).size(), 1);
    EXPECT_FALSE(Contain().IsAlarmWnd(Vicore::CAlarmFrame::MaxAlarmFrames));
}

TEST_F(WindowManager, PagesHearOfDevicesAndOfTheServer)
{
    const CPageWnd* pPage = AddPage(*pArea, 0);
    Admin({"device-offline", "1000002"});
    Settle();
    // The script is compared as a whole, so the order of the keys and the lack of spaces are part
    // of what is checked.
    EXPECT_TRUE(
        pPage->scripts.contains(R"(window.webAPICaller('devStateChange',[{"id":"1000002","state":0,"type":1}]))"));

    Admin({"offline"});
    ASSERT_TRUE(Eventually([&] { return Area().IsDisconnected(); }));
    EXPECT_EQ(pPage->scripts.last(), R"(window.webAPICaller('connectCms',{"connected":false}))");
    Admin({"online"});
    ASSERT_TRUE(Eventually([&] { return !Area().IsDisconnected(); }));
    EXPECT_EQ(pArea->Heard(ManagerEvent_ServerConnection), QVariantList({false, true}));
}

TEST_F(WindowManager, OnlyJsonFromTheServerReachesAPage)
{
    const CPageWnd* pPage = AddPage(*pArea, 0);
    // Of these texts only the last is a JSON value, and it arrives rewritten without its line
    // break, as {"id":7}. The text 1,2 would turn into two arguments of the call. In the fifth,
    // merely dropping the raw line break would let the backslash escape the quote after it, and
    // the string would end elsewhere.
    for (const char* szText : {"{});alert(1", "1],[2", "1,2", "", "[\"a\\\n\",\"]);alert(1)//\"]", "{\"id\":\n7}"})
        Area().OnEmapNotify(int(UserLogical::LoginNotice_e::EmapMarkersChanged), szText);
    EXPECT_EQ(pPage->scripts, QStringList{R"(window.webAPICaller('changeBridgeSource',{"id":7}))"});
}

TEST_F(WindowManager, OnlyTheNoticesThatTheAreaActsOnCrossToItsThread)
{
    QSignalSpy logins(&Area(), &CWindowManager::SignalNotifyLoginState);
    QSignalSpy groups(&Area(), &CWindowManager::SignalNotifyGroupManagerState);
    // The manager is an observer of both kinds, and the reference type picks whose OnNotify is
    // called.
    auto& loginObserver = static_cast<UserLogical::ILoginManagerObserver&>(Area());
    auto& groupObserver = static_cast<GroupLogical::IGroupObserver&>(Area());
    using UserLogical::LoginNotice_e;
    for (const auto eKind : {LoginNotice_e::PasswordChangeResult, LoginNotice_e::ServerOffline,
                             LoginNotice_e::LoginResult, LoginNotice_e::SessionKicked, LoginNotice_e::ForcedOffline})
        loginObserver.OnNotify({eKind});
    for (const int iKind : {105, 104, 0, 112, 102}) {
        GroupLogical::IGroupObserver::Param notice;
        notice.eKind = GroupLogical::GroupNotice_e(iKind);
        groupObserver.OnNotify(notice);
    }

    // Two of the five login notices pass, in the order they were sent. The size is asserted first
    // because the next lines index into the list.
    ASSERT_EQ(logins.size(), 2);
    EXPECT_EQ(logins[0][0].value<UserLogical::ILoginManagerObserver::Param>().eKind, LoginNotice_e::ServerOffline);
    EXPECT_EQ(logins[1][0].value<UserLogical::ILoginManagerObserver::Param>().eKind, LoginNotice_e::SessionKicked);
    ASSERT_EQ(groups.size(), 2);
    EXPECT_EQ(int(groups[0][0].value<GroupLogical::IGroupObserver::Param>().eKind), 104);
    EXPECT_EQ(int(groups[1][0].value<GroupLogical::IGroupObserver::Param>().eKind), 112);
}

TEST_F(WindowManager, NothingIsHeardAfterUnInit)
{
    Area().UnInit();
    Admin({"remove-device", "1000002"});
    Settle();
    EXPECT_TRUE(pArea->managerEvents.isEmpty());
}

TEST_F(WindowManager, MenuRightsComeFromTheLogin)
{
    EXPECT_TRUE(Area().HasMenuRight(MenuRight::VideoDownload));
    // The area of the first login goes before the user changes, and the next one is made under the
    // new login.
    pArea.reset();
    SwitchUser("visitor");
    EXPECT_FALSE(Area_t(Facade()).manager.HasMenuRight(MenuRight::VideoDownload));
}

TEST_F(WindowManager, FullScreenLiftsTheAreaOutOfItsHostAndPutsItBack)
{
    QWidget host;
    (new QVBoxLayout(&host))->addWidget(&Contain());
    host.resize(600, 400);
    host.show();

    Area().SetFullScreen(true);
    // Wider than the 600 pixels of the host, so the container has really left it.
    EXPECT_TRUE(Eventually([&] { return Contain().isFullScreen() && Contain().width() > 600; }));
    EXPECT_TRUE(Area().GetWindowConfig()->GetAreaState()->bFullScreen);
    // A second call with true ends full screen and puts the container back into the host's layout.
    Area().SetFullScreen(true);
    EXPECT_TRUE(Eventually([&] { return Contain().isVisible() && host.rect().contains(Contain().geometry()); }));
    EXPECT_FALSE(Contain().isWindow() || Contain().isFullScreen());
    // The host is destroyed before the area and would delete the container as its child.
    Contain().setParent(nullptr);
}

TEST_F(WindowManager, ADoorMovedToAnotherAreaWorksWithThatAreasControl)
{
    Area_t second(Facade(), 2);
    Area().GetDoorControl();
    ASSERT_EQ(Area().OpenDoorWndAt(0, {Sample::FrontDoor}, 0, false), 0);
    CDoorWnd* pDoor = Area().GetDoorWnd(0);

    ASSERT_EQ(Area().ExchangeWndWithManager(0, 1, &second.manager), WndResult_Ok);
    // The first area is gone, so the door can work only if it was handed the door control of the
    // second.
    pArea.reset();
    ASSERT_EQ(second.manager.GetDoorWnd(1), pDoor);
    EXPECT_EQ(pDoor->GetDoorControl(), second.manager.GetDoorControl());
}

TEST_F(WindowManager, AManualAlarmIsReportedDoneOnceItsRequestSucceeds)
{
    const int iSession = Facade()->GetUserManager()->GetSessionId();
    // A result above 0 says only that the request went out. The unknown channel fails afterwards,
    // and a failure must not be reported as done.
    EXPECT_GT(Area().SendAlarmRequest({"no-such-channel", "500", ""}, iSession), 0);
    Settle();
    EXPECT_TRUE(pArea->Heard(ManagerEvent_OperationDone).isEmpty());

    // A session of -1 stands for the current one: the report names iSession.
    EXPECT_GT(Area().SendAlarmRequest({Sample::Lobby, "500", ""}, -1), 0);
    EXPECT_TRUE(Eventually([&] { return pArea->Heard(ManagerEvent_OperationDone) == QVariantList{iSession}; }));
}

TEST_F(WindowManager, ASessionThatLeavesTakesItsNoticesAlongUntilItIsBack)
{
    CWindowConfig config;
    config.SetFeatureFlags(Feature_Sites);
    Area_t sites(Facade(), 2, config);
    QSignalSpy groups(&sites.manager, &CWindowManager::SignalNotifyGroupManagerState);
    const int iSession = sites.manager.CurrentSession();
    // The list is cleared before the command, so that silent and heard judge only the notices this
    // command causes.
    const auto send = [&](const char* pszKind) {
        groups.clear();
        Admin({pszKind, "1000002"});
    };
    const auto silent = [&] {
        Settle();
        return groups.isEmpty();
    };
    const auto heard = [&] { return Eventually([&] { return !groups.isEmpty(); }); };

    // A session that ends is let go even when it never came as a site: here the area's own one.
    sites.manager.DetachSession(iSession);
    send("device-offline");
    EXPECT_TRUE(silent());

    sites.manager.AttachSession(iSession);
    send("device-online");
    EXPECT_TRUE(heard());
    // Attaching a session that is already attached adds nothing: the single detach below is enough
    // to silence it.
    sites.manager.AttachSession(iSession);
    sites.manager.DetachSession(iSession);
    send("device-offline");
    EXPECT_TRUE(silent());
    // Detached twice, then attached again, it is heard again.
    sites.manager.DetachSession(iSession);
    sites.manager.AttachSession(iSession);
    send("device-online");
    EXPECT_TRUE(heard());
}

TEST_F(WindowManager, UnInitWithoutTheLogicLayerLeavesTheWindowsInPlace)
{
    const QPointer<CBaseWnd> pPage = AddPage(*pArea, 1);
    auto* const pFacade = Area().GetInterfaceSetManager();
    // Without the interface set UnInit changes nothing and can be called again later; with it, the
    // windows go and index 1 answers null.
    Area().SetInterfaceSetManager(nullptr);
    Area().UnInit();
    EXPECT_TRUE(pPage && Area().GetWnd(1) == pPage);

    Area().SetInterfaceSetManager(pFacade);
    Area().UnInit();
    EXPECT_EQ(Area().GetWnd(1), nullptr);
}
