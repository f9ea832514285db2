#include "../Bars/BarTestSupport.h"
#include "../GridTestSupport.h"

#include "WindowModule/Sleep/SleepDeviceControll.h"
#include "WindowModule/Sleep/SleepDeviceMask.h"
#include "WindowModule/Sleep/WillSleepMask.h"
#include "WindowModule/Window/VisualTrackCheck.h"

#include <QLabel>
#include <QWindow>

using namespace WindowModule;

namespace {

class CSleepyWnd : public CTestVideoWnd
{
public:
    CSleepyWnd()
    {
        resize(480, 270);
        show();
    }

    bool Reaches(SleepState_e eState) const
    {
        return QTest::qWaitFor([&] { return GetSleepDeviceControl()->GetSleepState() == eState; }, NoticeTimeoutMs);
    }

    std::vector<int> messages;
    bool bAudioOpen = false;
    int iTalkAttempts = 0;

private:
    void OnSleepMessage(SleepMessage_e eMessage) override
    {
        messages.push_back(eMessage);
        if (eMessage == SleepMessage_GoesToSleep)
            GetSleepDeviceControl()->ResetSleepState(true); // as closing the video does
    }

    std::optional<bool> QueryTrackItem(TrackItem_e) const override { return bAudioOpen; }
    bool ResumeTrackTalk() override { return ++iTalkAttempts == 3; }
};

} // namespace

class SleepMaskTest : public CBarTest
{
protected:
    void Make(const char* szHow, const char* szChannel = Sample::BatteryCamera)
    {
        Admin({"sleep", szHow, "--channel", szChannel});
        Settle();
    }
};

TEST_F(SleepMaskTest, ASleepingCameraIsWokenOrRefuses)
{
    CSleepyWnd wnd;
    wnd.SetWndTip("Loading");
    EXPECT_FALSE(wnd.GetSleepDeviceControl()->InitSleepMask(Sample::MainGate, -1));
    ASSERT_TRUE(wnd.GetSleepDeviceControl()->InitSleepMask(Sample::SleepingCamera, -1));
    EXPECT_TRUE(QTest::qWaitFor([&] { return wnd.ShowSleepDeviceMask(false)->isVisible(); }));
    EXPECT_TRUE(wnd.GetWndTip().isEmpty());

    Admin({"battery", "2", "--channel", Sample::SleepingCamera});
    Click(wnd, "m_pWakeUpBtn");
    ASSERT_TRUE(QTest::qWaitFor([&] { return LastNotice().strText.startsWith("Failed to wake up device "); }));
    EXPECT_TRUE(wnd.Reaches(SleepState_e::Asleep));

    Admin({"battery", "50", "--channel", Sample::SleepingCamera});
    Click(wnd, "m_pWakeUpBtn");
    EXPECT_TRUE(wnd.Reaches(SleepState_e::Waking));
    EXPECT_TRUE(wnd.Reaches(SleepState_e::Awake));
    EXPECT_EQ(wnd.messages, (std::vector<int>{SleepMessage_WokeUp, SleepMessage_Usable}));
    EXPECT_FALSE(wnd.ShowSleepDeviceMask(false)->isVisible());
}

TEST_F(SleepMaskTest, TheCountdownIsCalledOffOrEndsInSleep)
{
    CSleepyWnd wnd;
    ASSERT_FALSE(wnd.GetSleepDeviceControl()->InitSleepMask(Sample::BatteryCamera, -1));
    Make("countdown");
    ASSERT_TRUE(QTest::qWaitFor([&] { return wnd.ShowWillSleepMask(false)->isVisible(); }));
    EXPECT_TRUE(Child<QLabel>(wnd, "m_pCountdownText").text().startsWith("It will enter sleep mode in "));
    Click(wnd, "m_pContinueBtn");
    EXPECT_TRUE(wnd.Reaches(SleepState_e::Awake));
    EXPECT_TRUE(wnd.messages.empty());

    Make("countdown");
    ASSERT_TRUE(wnd.Reaches(SleepState_e::Asleep));
    EXPECT_EQ(wnd.messages.at(0), SleepMessage_GoesToSleep);
    EXPECT_FALSE(wnd.ShowWillSleepMask(false)->isVisible());
    Make("wake");
    EXPECT_EQ(wnd.messages.back(), SleepMessage_Usable);
}

TEST_F(SleepMaskTest, NoticesCountOnlyForTheDeviceThatIsShown)
{
    CSleepyWnd wnd;
    CSleepDeviceControll& control = *wnd.GetSleepDeviceControl();
    control.InitSleepMask(Sample::BatteryCamera, -1);
    Make("low-power", Sample::SleepingCamera);
    wnd.SetWndTip("Failed");
    Make("countdown");
    control.SetIgnoreGroupNotify(true);
    Make("low-power");
    EXPECT_EQ(control.GetSleepState(), SleepState_e::Awake);

    control.SetIgnoreGroupNotify(false);
    Make("low-power");
    EXPECT_EQ(control.GetSleepState(), SleepState_e::LowPower);
    control.ResetSleepState(true);
    Make("now");
    EXPECT_EQ(control.GetSleepState(), SleepState_e::Awake);
    EXPECT_TRUE(wnd.messages.empty());
}

TEST_F(SleepMaskTest, AMaskLeavesClicksToItsWindow)
{
    CSleepyWnd wnd;
    wnd.GetSleepDeviceControl()->InitSleepMask(Sample::SleepingCamera, -1);
    QSignalSpy events(&wnd, &CBaseWnd::SignalSingleWndEvent);
    QTest::mouseDClick(wnd.windowHandle(), Qt::LeftButton, {}, {40, 60});
    const std::vector<int> heard = TakeEvents(events);
    for (const int iEvent : {ActiveEvent_MousePress, ActiveEvent_DoubleClick})
        EXPECT_GT(std::count(heard.begin(), heard.end(), iEvent), 0) << iEvent;
}

TEST_F(SleepMaskTest, TheTrackCheckCopiesAStateAndRetriesTheTalk)
{
    CSleepyWnd wnd;
    WndStateRecord record;
    record.bTracking = record.bTalking = true;
    wnd.SetWndStateRecord(record);
    wnd.GetVisualTrackCheck()->StartCheck(TrackItem_Audio);
    wnd.GetVisualTrackCheck()->StartTalkCheck();
    wnd.bAudioOpen = true;

    EXPECT_TRUE(QTest::qWaitFor([&] { return wnd.GetWndStateRecord().bAudioOpen && wnd.iTalkAttempts == 3; }));
    EXPECT_FALSE(wnd.GetWndStateRecord().bLocalRecording);
}

// The masks come back a little after the window settles: half a second after it is shown again, a second after
// the area leaves full screen, at once when it enters full screen.
TEST_F(SleepMaskTest, AMaskWaitsForItsWindowToSettle)
{
    CSleepyWnd wnd;
    ASSERT_TRUE(wnd.GetSleepDeviceControl()->InitSleepMask(Sample::SleepingCamera, -1));
    const QWidget& mask = *wnd.ShowSleepDeviceMask(false);
    EXPECT_FALSE(mask.isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return mask.isVisible(); }, 2 * CSleepMaskBase::ShowDelayMs));

    wnd.ShowFloatWidgets(false);
    EXPECT_FALSE(mask.isVisible());
    QTest::qWait(CSleepMaskBase::FullScreenDelayMs / 2);
    EXPECT_FALSE(mask.isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return mask.isVisible(); }, CSleepMaskBase::FullScreenDelayMs));
    wnd.ShowFloatWidgets(true);
    EXPECT_TRUE(mask.isVisible());

    wnd.SetWndShown(false);
    EXPECT_FALSE(mask.isVisible());
    QTest::qWait(2 * CSleepMaskBase::ShowDelayMs);
    EXPECT_FALSE(mask.isVisible());
    wnd.SetWndShown(true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return mask.isVisible(); }, 2 * CSleepMaskBase::ShowDelayMs));

    wnd.hide();
    wnd.show();
    EXPECT_FALSE(mask.isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return mask.isVisible(); }, 2 * CSleepMaskBase::ShowDelayMs));
}
