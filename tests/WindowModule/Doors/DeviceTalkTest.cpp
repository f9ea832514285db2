#include "DoorsTest.h"

#include "WindowModule/Talk/DeviceTalk.h"
#include "WindowModule/Talk/TalkControl.h"

#include <QJsonArray>

using namespace WindowModule;

TEST(DeviceTalkDialogTest, CallTimeIsHoursMinutesSeconds)
{
    EXPECT_EQ(CDeviceTalkDialog::FormatCallTime(3725), "01:02:05");
    EXPECT_EQ(CDeviceTalkDialog::FormatCallTime(65), "00:01:05");
}

class CDeviceTalkTest : public CDoorAreaTest
{
protected:
    void SetUp() override
    {
        CDoorAreaTest::SetUp();
        Talks()->SetTalkMediaInfo({});
        talk.SetTalkControl(Area().GetTalkControl());
    }

    void TearDown() override
    {
        if (talk.GetDialog())
            delete talk.GetDialog();
        CDoorAreaTest::TearDown();
    }

    AudioTalkLogical::IAudioTalkManager* Talks() { return Manager<AudioTalkLogical::IAudioTalkManager>(); }
    bool Idle() { return Talks()->GetTalkState() == AudioTalkLogical::TalkState_e::Idle; }

    CDeviceTalk talk;
};

TEST_F(CDeviceTalkTest, TheDialogFollowsTheTalkUntilItIsClosed)
{
    ASSERT_EQ(talk.StartDeviceTalk("1000050", {}, &Contain()), 0);
    CDeviceTalkDialog* pDialog = talk.GetDialog();
    ASSERT_TRUE(pDialog);
    EXPECT_TRUE(pDialog->isVisible());
    EXPECT_EQ(pDialog->GetDeviceName(), "Tower Door Station");
    EXPECT_EQ(pDialog->GetStateText(), "Connecting... Please wait.");
    ASSERT_TRUE(Eventually([&] { return pDialog->IsTiming(); }));
    EXPECT_TRUE(Eventually([&] { return pDialog->GetStateText() == "00:00:01"; }));

    pDialog->close();
    EXPECT_FALSE(pDialog->IsTiming());
    EXPECT_TRUE(Eventually([&] { return Idle(); }));

    // The next call starts from "Connecting" again, and nothing overwrites it.
    ASSERT_EQ(talk.StartDeviceTalk("1000050", {}, &Contain()), 0);
    EXPECT_EQ(pDialog->GetStateText(), "Connecting... Please wait.");
    pDialog->close();
    EXPECT_TRUE(Eventually([&] { return Idle(); }));
}

TEST_F(CDeviceTalkTest, ABusyClientRefusesTheTalk)
{
    Talks()->StartTalk("1000060$21$0$0", AudioTalkLogical::TalkType_e::Device, this, Area().CurrentSession(),
                       AudioTalkLogical::TalkKind_e::Voice);
    ASSERT_TRUE(Eventually([&] { return !Idle(); }));
    EXPECT_EQ(talk.StartDeviceTalk("1000050", {}, &Contain()), TalkBusy_OtherTalk);
    EXPECT_TRUE(notices.contains("Other device is using audio talk."));
    EXPECT_FALSE(talk.GetDialog());
    EXPECT_EQ(talk.StartDeviceTalk("1000050@2", {}, &Contain()), TalkBusy_Cascaded);
    Talks()->StopTalk("1000060$21$0$0");
}

TEST_F(CDeviceTalkTest, RefusedSettingsShowTheRecommendedOnes)
{
    ASSERT_EQ(talk.StartDeviceTalk("1000050", {}, &Contain()), 0);
    const QJsonArray values{4, -701, 16000, 16, 2};
    Area().GetTalkControl()->EmitControlEvent(NoWndIndex, CtrlEvent_TalkMediaRefused, values);
    ASSERT_FALSE(notices.isEmpty());
    const QStringList lines = notices.last().split("\n");
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[1], "Recommended Parameters:");
    EXPECT_EQ(lines[2], "Sampling Frequency: 16000");
    EXPECT_EQ(lines[4], "Audio Format: G711a");
    EXPECT_EQ(talk.GetDialog()->GetStateText(), "Connection failed. Click the button to call again.");
    EXPECT_EQ(talk.GetDialog()->GetPage(), 1);
}

TEST_F(CDeviceTalkTest, OnlyItsOwnTalkEndsWithTheComponent)
{
    {
        CDeviceTalk other;
        other.SetTalkControl(Area().GetTalkControl());
        ASSERT_EQ(talk.StartDeviceTalk("1000050", {}, &Contain()), 0);
        ASSERT_TRUE(Eventually([&] { return !Idle(); }));
    }
    CSiteTest::Settle();
    EXPECT_FALSE(Idle());
    talk.GetDialog()->close();
    EXPECT_TRUE(Eventually([&] { return Idle(); }));
}

TEST_F(CDeviceTalkTest, ABrokenTalkIsReportedUnlessItRanInModeTwo)
{
    using namespace AudioTalkLogical;
    CTalkControl* pControl = Area().GetTalkControl();
    QSignalSpy events(pControl, &CWndControl::SignalControlGeneralEvent);
    const std::pair<TalkKind_e, int> rows[] = {{TalkKind_e::Voice, 1}, {TalkKind_e(2), 0}};
    for (const auto& [eMode, iReported] : rows) {
        events.clear();
        IAudioTalkObserver::Param notice;
        notice.eKind = TalkNotice_e::Broken;
        notice.iResult = -1000003;
        notice.pOwner = pControl;
        notice.eTalkType = TalkType_e::DeviceDialog;
        notice.eTalkKind = eMode;
        emit pControl->signalNotifyTalkState(notice);
        CSiteTest::Settle();
        EXPECT_EQ(events.size(), iReported) << int(eMode);
    }
}
