/*
 * Checks the call rules as plain functions, then drives the intercom and door controls directly,
 * with no window open. A call goes from the control to the sample site, and what comes back is
 * read from four places: the control's call state, the process-wide busy flag, the notices shown
 * to the user, and the control events the area collects. Answers from the site arrive later, so
 * the tests either poll with Eventually or call Settle before they check that nothing came. Where
 * a call is refused or reset, the busy flag matters as much as the state, because it is shared
 * beyond this one control.
 */
#include "DoorsTest.h"

#include "api/talk/AudioTalkManager.h"
#include "facade/GlobalInfo.h"

using namespace WindowModule;

TEST(IntercomRulesTest, CallNumbersMatchWithTheSuffixOfTheMode)
{
    // Each candidate is held against the number 1#2#101. Mode 0 wants it exactly, mode 1 with -0
    // behind it, mode 2 with #0 behind it. So 1#2#101#0 matches in mode 2 but not in mode 0, and
    // the shorter 1#2#10 does not pass as a partial match.
    struct Case_t
    {
        const char* szCandidate;
        int iMode;
        bool bMatch;
    } const cases[] = {
        {"1#2#101", 0, true},   {"1#2#101#0", 2, true},  {"1#2#101#0", 0, false},
        {"1#2#101-0", 1, true}, {"1#2#101-0", 2, false}, {"1#2#10", 2, false},
    };
    for (const Case_t& c : cases)
        EXPECT_EQ(IntercomRules::MatchesCallNumber(c.szCandidate, "1#2#101", c.iMode), c.bMatch) << c.szCandidate;
}

TEST(IntercomRulesTest, TerminalsNeedACallingCapability)
{
    // Class and capability bits decide together. Class 716 is refused with 0x1 but accepted with
    // 0x8000, and 0x10000 makes it a door station. Class 701 is refused even with 0x18000, which
    // holds both of those bits.
    EXPECT_FALSE(IntercomRules::IsCalleeCandidate(716, 0x1));
    EXPECT_TRUE(IntercomRules::IsCalleeCandidate(716, 0x8000));
    EXPECT_TRUE(IntercomRules::IsDoorStationClass(716, 0x10000));
    EXPECT_FALSE(IntercomRules::IsDoorStationClass(1920, 0));
    EXPECT_TRUE(IntercomRules::OpensSoundOnStream(1920, 0));
    EXPECT_TRUE(IntercomRules::CardOffersUnlock(1920, 0));
    EXPECT_FALSE(IntercomRules::CardOffersUnlock(1907, 0));
    EXPECT_FALSE(IntercomRules::IsCalleeCandidate(701, 0x18000));
}

using CIntercomControlTest = CDoorAreaTest;

TEST_F(CIntercomControlTest, ACallIsRequestedAndCancelled)
{
    ASSERT_TRUE(pArea->manager.GetIntercomControl());
    const SiteChannelInfo_t station{SampleDoors::TowerStation, Area().CurrentSession()};
    EXPECT_TRUE(Intercom().StartVideoCall(station));
    EXPECT_EQ(Intercom().GetCallState(), CallState_Requested);
    EXPECT_EQ(Intercom().GetCallNumber(), "1#2#101");
    EXPECT_EQ(Intercom().GetDeviceType(), 1902);
    EXPECT_TRUE(Vicore::CGlobalInfo::Instance().GetVtcallBusyStatue());

    // False cancels the call that was requested above. State and busy flag are checked without
    // waiting, so both must be updated inside this call.
    EXPECT_TRUE(Intercom().ToggleVideoCall(station, false));
    EXPECT_EQ(Intercom().GetCallState(), CallState_Cancelled);
    EXPECT_FALSE(Vicore::CGlobalInfo::Instance().GetVtcallBusyStatue());
    // Late answers of the site get their time here; without it the empty list of notices would
    // prove nothing.
    CSiteTest::Settle();
    EXPECT_TRUE(notices.isEmpty()) << notices.join("|").toStdString();
}

TEST_F(CIntercomControlTest, AStationWithoutANumberIsNeverCalled)
{
    const SiteChannelInfo_t spare{SampleDoors::SpareStation, Area().CurrentSession()};
    // True comes back although no call is made, so the return value alone does not tell whether
    // one is running; the call state does. The second attempt shows that the first left nothing
    // behind that would silence the notice.
    EXPECT_TRUE(Intercom().StartVideoCall(spare));
    EXPECT_TRUE(Intercom().StartVideoCall(spare));
    EXPECT_EQ(Intercom().GetCallState(), CallState_None);
    EXPECT_FALSE(Vicore::CGlobalInfo::Instance().GetVtcallBusyStatue());
    const QString strText = "Failed to start video call:The number you are trying to call does not exist.";
    EXPECT_EQ(notices, QStringList({strText, strText}));
    // The lookup on its own reports its failure too, which makes the third notice.
    EXPECT_TRUE(Intercom().FindCalleeChannel(Area().CurrentSession(), true).isEmpty());
    EXPECT_EQ(notices.size(), 3);
}

TEST_F(CIntercomControlTest, AnOfflineServiceOrARunningTalkRefusesTheCall)
{
    const SiteChannelInfo_t station{SampleDoors::TowerStation, Area().CurrentSession()};
    Intercom().SetServiceOnline(0);
    // Unlike the missing number, an offline service makes the start return false.
    EXPECT_FALSE(Intercom().StartVideoCall(station));
    EXPECT_EQ(notices, QStringList{"Video call service is offline."});
    EXPECT_EQ(Intercom().GetCallState(), CallState_None);

    Intercom().SetServiceOnline(1);
    notices.clear();
    auto* pTalks = Manager<AudioTalkLogical::IAudioTalkManager>();
    pTalks->StartTalk("1000060$21$0$0", AudioTalkLogical::TalkType_e::Device, this, Area().CurrentSession(),
                      AudioTalkLogical::TalkKind_e::Voice);
    // The refusal depends on the talk really running, and it gets there only some time after
    // StartTalk returns.
    ASSERT_TRUE(Eventually([&] { return pTalks->GetTalkState() == AudioTalkLogical::TalkState_e::Talking; }));
    EXPECT_FALSE(Intercom().StartVideoCall(station));
    EXPECT_EQ(notices,
              QStringList{"Failed to call. The device you are trying to call is already in another audio call."});
    EXPECT_EQ(Intercom().GetCallState(), CallState_None);
    EXPECT_FALSE(Vicore::CGlobalInfo::Instance().GetVtcallBusyStatue());
    pTalks->StopTalk("1000060$21$0$0");
}

TEST_F(CIntercomControlTest, DoorsOfTheCalledDeviceAreUnlocked)
{
    const int iSession = Area().CurrentSession();
    QString strFirst, strSecond;
    EXPECT_EQ(Intercom().GetUnlockTexts(iSession, SampleDoors::TowerStation, strFirst, strSecond), 2);
    EXPECT_EQ(strFirst, "Tower Door Unlock");
    EXPECT_EQ(strSecond, "Tower Side Door Unlock");

    // Both texts are emptied so that the second one can only be filled by the next call. Otherwise
    // "Tower Side Door Unlock" could linger and be taken for a second door of the annex.
    strFirst.clear();
    strSecond.clear();
    EXPECT_EQ(Intercom().GetUnlockTexts(iSession, SampleDoors::AnnexStation, strFirst, strSecond), 1);
    EXPECT_EQ(strFirst, "Annex Door Unlock");
    EXPECT_TRUE(strSecond.isEmpty());

    // Doors are counted from 0. The annex has one door, so index 1 fails, while index 0 of the
    // tower station is its first door.
    EXPECT_EQ(Intercom().Unlock({SampleDoors::AnnexStation, iSession}, 1), WndResult_Failed);
    EXPECT_EQ(Intercom().Unlock({SampleDoors::TowerStation, iSession}, 0), 0);
    CSiteTest::Settle();
    EXPECT_TRUE(GetSite().Module<Site::CDoors>().IsOpen(SampleDoors::TowerDoor));
}

TEST_F(CIntercomControlTest, ACancelResultResetsTheCallWhateverItsCode)
{
    // The flag is set by hand with no call under way, so it can only be the published notice that
    // clears it.
    Vicore::CGlobalInfo::Instance().SetVtcallBusyStatue(true);
    AccessControlLogical::IVideoTalkCenterManagerObserver::Param notice;
    notice.eKind = AccessControlLogical::CallNotice_e::CancelResult;
    notice.iSessionId = Area().CurrentSession();
    GetSite().Publish(notice);
    EXPECT_TRUE(Eventually([] { return !Vicore::CGlobalInfo::Instance().GetVtcallBusyStatue(); }));
    EXPECT_TRUE(notices.isEmpty());
}

TEST_F(CIntercomControlTest, DoorEventsAndStatesBecomeControlEvents)
{
    GetSite().Module<Site::CDoors>().RaiseEvent(SampleDoors::FrontDoor, 1, "");
    ASSERT_TRUE(Eventually([&] { return !ControlEvents(CtrlEvent_DoorEvent).empty(); }));
    // The first value is a list that starts with the door's id, the second a string list that
    // DoorEventInfoFromList turns back into fields.
    const auto [door, event] = ControlEvents(CtrlEvent_DoorEvent).front();
    EXPECT_EQ(door.toStringList().value(0), SampleDoors::FrontDoor);
    DoorEventInfo info;
    EXPECT_TRUE(DoorEventInfoFromList(event.toStringList(), info));
    EXPECT_EQ(info.strPointName, "Front Door");
    // The time itself changes from run to run, so only its length is compared: 14 characters.
    EXPECT_EQ(info.strTime.size(), QString("MM-dd hh:mm:ss").size());

    // The 0 only says that the command was taken. The new state follows later as an event of its
    // own.
    EXPECT_EQ(Doors().ControlDoor({SampleDoors::FrontDoor, Area().CurrentSession()}, 1, 0), 0);
    ASSERT_TRUE(Eventually([&] { return !ControlEvents(CtrlEvent_DoorStatus).empty(); }));
    EXPECT_EQ(ControlEvents(CtrlEvent_DoorStatus).front().first.toStringList().value(0), SampleDoors::FrontDoor);
    EXPECT_TRUE(ControlEvents(CtrlEvent_DoorStatus).front().second.toBool());
}

TEST_F(CIntercomControlTest, OnlyTheDoorResultOfItsOwnRequestIsPassedOn)
{
    AccessControlLogical::IDoorManagerObserver::Param notice;
    notice.eKind = AccessControlLogical::DoorNotice_e::IntercomUnlock;
    notice.iSessionId = Area().CurrentSession();
    notice.iSequence = 7;
    notice.iResult = 1;
    // The cast picks the OnNotify of the door observer. The control has asked for nothing in this
    // test, and the notice with sequence 7 must be dropped while the one with 0 passes.
    static_cast<AccessControlLogical::IDoorManagerObserver&>(Intercom()).OnNotify(notice);
    notice.iSequence = 0;
    notice.strText = "opened";
    static_cast<AccessControlLogical::IDoorManagerObserver&>(Intercom()).OnNotify(notice);
    ASSERT_TRUE(Eventually([&] { return !ControlEvents(CtrlEvent_IntercomDoorResult).empty(); }));
    const auto results = ControlEvents(CtrlEvent_IntercomDoorResult);
    // Two notices went in, so a single result, carrying the text of the second, shows that the
    // first was held back.
    ASSERT_EQ(results.size(), 1U);
    EXPECT_EQ(results.front().first.toInt(), 1);
    EXPECT_EQ(results.front().second.toString(), "opened");
}
