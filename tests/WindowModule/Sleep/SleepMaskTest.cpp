#include "../Bars/BarTestSupport.h"
#include "../GridTestSupport.h"

#include "WindowModule/Sleep/SleepDeviceControll.h"
#include "WindowModule/Sleep/SleepDeviceMask.h"
#include "WindowModule/Sleep/WillSleepMask.h"
#include "WindowModule/Window/VisualTrackCheck.h"

#include <QLabel>
#include <QMimeData>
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

    CSleepDeviceMask& DeviceMask() { return *ShowSleepDeviceMask(false); }
    CWillSleepMask& CountdownMask() { return *ShowWillSleepMask(false); }
    bool Reaches(int iState)
    {
        return QTest::qWaitFor([&] { return DeviceMask().GetSleepState() == iState; }, NoticeTimeoutMs);
    }

    std::vector<int> messages;
    bool bAudioOpen = false;
    int iTalkAttempts = 0;

private:
    void OnSleepMessage(SleepMessage_e eMessage) override
    {
        messages.push_back(eMessage);
        if (eMessage == SleepMessage_GoesToSleep)
            GetSleepDeviceControl()->ResetSleepState(false); // as stopping the video does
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
    EXPECT_EQ(wnd.ShowSleepDeviceMask(false), nullptr);
    ASSERT_TRUE(wnd.GetSleepDeviceControl()->InitSleepMask(Sample::SleepingCamera, -1));
    EXPECT_TRUE(QTest::qWaitFor([&] { return wnd.DeviceMask().isVisible(); }));
    EXPECT_TRUE(wnd.GetWndTip().isEmpty());
    EXPECT_TRUE(wnd.GetSleepDeviceControl()->IsSleepMaskActive());
    QString strChannel;
    int iSession = 0;
    wnd.GetSleepDeviceMaskInfo(strChannel, iSession);
    EXPECT_EQ(strChannel, Sample::SleepingCamera);
    EXPECT_GT(iSession, 0);

    Admin({"battery", "2", "--channel", Sample::SleepingCamera});
    Click(wnd, "m_pWakeUpBtn");
    ASSERT_TRUE(QTest::qWaitFor([&] { return LastNotice().strText.startsWith("Failed to wake up device "); }));
    EXPECT_EQ(wnd.DeviceMask().GetSleepState(), SleepState_Asleep);

    Admin({"battery", "50", "--channel", Sample::SleepingCamera});
    Click(wnd, "m_pWakeUpBtn");
    EXPECT_TRUE(wnd.Reaches(SleepState_Waking));
    EXPECT_EQ(wnd.DeviceMask().GetStateText(), "Waking up...");
    EXPECT_TRUE(wnd.DeviceMask().IsWakingTimerActive());
    EXPECT_TRUE(wnd.Reaches(SleepState_Awake));
    EXPECT_EQ(wnd.messages, (std::vector<int>{SleepMessage_WokeUp, SleepMessage_Usable}));
    EXPECT_FALSE(wnd.DeviceMask().isVisible());
    EXPECT_FALSE(wnd.DeviceMask().IsWakingTimerActive());
}

TEST_F(SleepMaskTest, TheCountdownIsCalledOffOrEndsInSleep)
{
    CSleepyWnd wnd;
    ASSERT_FALSE(wnd.GetSleepDeviceControl()->InitSleepMask(Sample::BatteryCamera, -1));
    Make("countdown");
    ASSERT_TRUE(QTest::qWaitFor([&] { return wnd.CountdownMask().isVisible(); }));
    EXPECT_EQ(Child<QLabel>(wnd, "m_pCountdownText").text(), "It will enter sleep mode in 10 seconds.");
    Click(wnd, "m_pContinueBtn");
    EXPECT_TRUE(QTest::qWaitFor([&] { return wnd.CountdownMask().GetSleepState() == SleepState_Awake; }));
    EXPECT_TRUE(wnd.messages.empty());

    Make("countdown");
    ASSERT_TRUE(wnd.Reaches(SleepState_Asleep));
    EXPECT_EQ(wnd.messages.at(0), SleepMessage_GoesToSleep);
    EXPECT_FALSE(wnd.CountdownMask().isVisible());
    Make("wake");
    EXPECT_TRUE(QTest::qWaitFor([&] { return !wnd.messages.empty() && wnd.messages.back() == SleepMessage_Usable; }));
}

// The seconds are stepped by hand here; the walk sees them go by.
TEST_F(SleepMaskTest, TheCountdownTicksDownToTheClosingOfTheStream)
{
    CSleepyWnd wnd;
    wnd.GetSleepDeviceControl()->InitSleepMask(Sample::BatteryCamera, -1);
    CWillSleepMask& mask = wnd.CountdownMask();
    mask.SetSleepState(SleepState_Countdown);
    auto& label = Child<QLabel>(mask, "m_pCountdownText");
    for (int iLeft = 9; iLeft > 0; --iLeft) {
        mask.OnHandleTimer();
        EXPECT_EQ(label.text(), QString("It will enter sleep mode in %1 seconds.").arg(iLeft));
    }
    mask.resize(400, 300); // a layout shows the current number
    EXPECT_EQ(label.text(), "It will enter sleep mode in 1 seconds.");
    EXPECT_TRUE(wnd.messages.empty());

    mask.OnHandleTimer();
    EXPECT_EQ(wnd.messages, std::vector<int>{SleepMessage_GoesToSleep});
    EXPECT_EQ(mask.GetSleepState(), SleepState_Awake);
    EXPECT_FALSE(mask.isVisible());
    // The device is still followed, for its notice that it has woken.
    EXPECT_FALSE(mask.GetDeviceKey().isEmpty());
    mask.OnHandleTimer();
    EXPECT_EQ(wnd.messages.size(), 1u);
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
    EXPECT_EQ(wnd.DeviceMask().GetSleepState(), SleepState_Awake);
    EXPECT_EQ(wnd.CountdownMask().GetSleepState(), SleepState_Awake);

    control.SetIgnoreGroupNotify(false);
    Make("low-power");
    EXPECT_EQ(wnd.DeviceMask().GetSleepState(), SleepState_LowPower);
    EXPECT_TRUE(wnd.DeviceMask().IsForceSleepTimerActive());
    control.ResetSleepState(true);
    EXPECT_FALSE(wnd.DeviceMask().IsForceSleepTimerActive());
    Make("now");
    EXPECT_EQ(wnd.DeviceMask().GetSleepState(), SleepState_Awake);
    EXPECT_TRUE(wnd.messages.empty());
}

TEST_F(SleepMaskTest, TimersEndStatesWhoseNoticeNeverCame)
{
    CSleepyWnd wnd;
    wnd.GetSleepDeviceControl()->InitSleepMask(Sample::SleepingCamera, -1);
    CSleepDeviceMask& mask = wnd.DeviceMask();
    CWillSleepMask& countdown = wnd.CountdownMask();

    mask.StartWakeUp();
    EXPECT_EQ(countdown.GetSleepState(), SleepState_Waking); // both masks keep in step
    mask.OnForceSleepTimer();                                 // only in its own state
    EXPECT_EQ(mask.GetSleepState(), SleepState_Waking);
    mask.OnWakeUpingTimer();
    EXPECT_EQ(mask.GetSleepState(), SleepState_Asleep);
    EXPECT_EQ(countdown.GetSleepState(), SleepState_Asleep);
    mask.OnWakeUpingTimer();
    EXPECT_EQ(mask.GetSleepState(), SleepState_Asleep);

    mask.SetSleepState(SleepState_LowPower);
    EXPECT_TRUE(mask.IsForceSleepTimerActive());
    mask.OnForceSleepTimer();
    EXPECT_EQ(mask.GetSleepState(), SleepState_Awake);
    EXPECT_FALSE(mask.IsForceSleepTimerActive());
    EXPECT_TRUE(wnd.messages.empty());
}

TEST_F(SleepMaskTest, ADeviceStatusTellsTheWindowWhatToDo)
{
    using Messages = std::vector<int>;
    struct Row_t
    {
        int iState;
        int iStatus;
        Messages expected;
    };
    const Row_t rows[] = {
        {SleepState_Awake, 2, {SleepMessage_GoesToSleep}},
        {SleepState_Countdown, 2, {}},
        {SleepState_Asleep, 1, {SleepMessage_WokeUp, SleepMessage_Usable}},
        {SleepState_LowPower, 1, {SleepMessage_Usable}},
        {SleepState_Countdown, 1, {}},
        {SleepState_Asleep, 0, {SleepMessage_WentOffline, SleepMessage_Usable}},
        {SleepState_Waking, 0, {SleepMessage_Usable}},
        {SleepState_Countdown, 0, {}},
        {SleepState_Asleep, 100, {}},
    };
    CSleepyWnd wnd;
    wnd.GetSleepDeviceControl()->InitSleepMask(Sample::BatteryCamera, -1);
    for (const Row_t& row : rows) {
        wnd.messages.clear();
        wnd.DeviceMask().SetSleepState(row.iState);
        wnd.DeviceMask().OnDeviceStatus(row.iStatus);
        EXPECT_EQ(wnd.messages, row.expected) << row.iState << " " << row.iStatus;
    }
    // Asleep: both masks take the state, still for the same device.
    wnd.DeviceMask().SetSleepState(SleepState_Awake);
    wnd.DeviceMask().OnDeviceStatus(2);
    EXPECT_EQ(wnd.CountdownMask().GetSleepState(), SleepState_Asleep);
    EXPECT_EQ(wnd.CountdownMask().GetDeviceKey(), wnd.DeviceMask().GetDeviceKey());
    EXPECT_FALSE(wnd.DeviceMask().GetDeviceKey().isEmpty());

    // The countdown mask only speaks while it counts.
    wnd.messages.clear();
    wnd.CountdownMask().SetSleepState(SleepState_Countdown);
    wnd.CountdownMask().OnDeviceStatus(1);
    wnd.CountdownMask().SetSleepState(SleepState_Awake);
    wnd.CountdownMask().OnDeviceStatus(1);
    EXPECT_EQ(wnd.messages, Messages{SleepMessage_Usable});

    // Asleep before the countdown ran out: the device-asleep mask shows, whichever mask heard it first.
    wnd.messages.clear();
    wnd.DeviceMask().SetSleepState(SleepState_Countdown);
    wnd.CountdownMask().SetSleepState(SleepState_Countdown);
    wnd.DeviceMask().OnDeviceStatus(2);
    wnd.CountdownMask().OnDeviceStatus(2);
    EXPECT_EQ(wnd.messages, Messages{SleepMessage_GoesToSleep});
    EXPECT_EQ(wnd.DeviceMask().GetSleepState(), SleepState_Asleep);
}

TEST_F(SleepMaskTest, AMaskWaitsForItsWindowAndForTheEndOfAFullScreenSwitch)
{
    CSleepyWnd wnd;
    wnd.GetSleepDeviceControl()->InitSleepMask(Sample::BatteryCamera, -1);
    // Hiding and showing the picture builds the masks anew.
    const auto mask = [&wnd]() -> CSleepDeviceMask& { return wnd.DeviceMask(); };

    wnd.SetWndShown(false);
    mask().SetSleepState(SleepState_LowPower);
    EXPECT_TRUE(mask().IsShowTimerActive());
    QTest::qWait(600);
    EXPECT_FALSE(mask().isVisible());
    wnd.SetWndShown(true);
    EXPECT_FALSE(mask().isVisible());
    EXPECT_TRUE(mask().IsShowTimerActive());
    EXPECT_TRUE(QTest::qWaitFor([&] { return mask().isVisible(); }, 1000));
    EXPECT_EQ(mask().GetSleepState(), SleepState_LowPower);

    wnd.ShowFloatWidgets(false);
    EXPECT_FALSE(mask().isVisible());
    EXPECT_TRUE(mask().IsFullScreenTimerActive());
    QTest::qWait(700);
    EXPECT_FALSE(mask().isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return mask().isVisible(); }, 1000));
    wnd.ShowFloatWidgets(true);
    EXPECT_TRUE(mask().isVisible());

    wnd.hide();
    wnd.show();
    EXPECT_FALSE(mask().isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return mask().isVisible(); }, 1000));

    wnd.GetSleepDeviceControl()->ResetSleepState(false);
    EXPECT_FALSE(mask().isVisible());
    QTest::qWait(600);
    EXPECT_FALSE(mask().isVisible());
}

TEST_F(SleepMaskTest, TheWindowOnlyCreatesAMaskWhenAsked)
{
    CSleepyWnd wnd;
    int iCreated = -1;
    EXPECT_EQ(wnd.ShowSleepDeviceMask(false, &iCreated), nullptr);
    EXPECT_EQ(iCreated, 0);
    CSleepDeviceMask* pMask = wnd.ShowSleepDeviceMask(true, &iCreated);
    EXPECT_EQ(iCreated, 1);
    EXPECT_EQ(wnd.ShowSleepDeviceMask(true, &iCreated), pMask);
    EXPECT_EQ(iCreated, 0);
    wnd.HideSleepDeviceMask();
    EXPECT_EQ(wnd.ShowSleepDeviceMask(false), nullptr);
}

TEST_F(SleepMaskTest, RebuiltMasksKeepTheirStateAndDevice)
{
    CSleepyWnd wnd;
    CSleepDeviceControll& control = *wnd.GetSleepDeviceControl();
    ASSERT_TRUE(control.InitSleepMask(Sample::SleepingCamera, -1));
    control.SetIgnoreGroupNotify(true);
    const QPointer<CSleepDeviceMask> pOld = wnd.ShowSleepDeviceMask(false);
    const QString strKey = pOld->GetDeviceKey();

    wnd.RecreateSleepMasks();
    CSleepDeviceMask* pNew = wnd.ShowSleepDeviceMask(false);
    ASSERT_NE(pNew, nullptr);
    EXPECT_NE(pNew, pOld.data());
    EXPECT_EQ(pNew->GetSleepState(), SleepState_Asleep);
    EXPECT_EQ(pNew->GetDeviceKey(), strKey);
    SleepMaskInfo_t info;
    pNew->GetMaskInfo(info);
    EXPECT_TRUE(info.bIgnoreGroupNotify);
    EXPECT_TRUE(pNew->IsShowTimerActive());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !pOld; }));
}

TEST_F(SleepMaskTest, TheAsleepTextFitsTheMaskOrIsLeftOut)
{
    const std::pair<int, SleepTextLayout_t::Fit_e> rows[] = {
        {163, SleepTextLayout_t::Hidden}, {164, SleepTextLayout_t::Elided},
        {293, SleepTextLayout_t::Elided}, {294, SleepTextLayout_t::Whole}};
    for (const auto& [iMaskWidth, eFit] : rows)
        EXPECT_EQ(FitSleepText(iMaskWidth - 64).eFit, eFit) << iMaskWidth;

    CSleepyWnd wnd;
    wnd.GetSleepDeviceControl()->InitSleepMask(Sample::SleepingCamera, -1);
    CSleepDeviceMask& mask = wnd.DeviceMask();
    mask.resize(200, 200);
    mask.grab();
    EXPECT_EQ(mask.toolTip(), mask.GetStateText());
    mask.resize(400, 200);
    mask.grab();
    EXPECT_TRUE(mask.toolTip().isEmpty());
}

TEST_F(SleepMaskTest, AMaskLeavesClicksAndDropsToItsWindow)
{
    CSleepyWnd wnd;
    wnd.GetSleepDeviceControl()->InitSleepMask(Sample::SleepingCamera, -1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return wnd.DeviceMask().isVisible(); }));
    QSignalSpy events(&wnd, &CBaseWnd::SignalSingleWndEvent);
    QTest::mouseDClick(wnd.windowHandle(), Qt::LeftButton, {}, {40, 60});
    std::vector<int> heard = TakeEvents(events);
    for (const int iEvent : {ActiveEvent_MousePress, ActiveEvent_DoubleClick})
        EXPECT_GT(std::count(heard.begin(), heard.end(), iEvent), 0) << iEvent;

    // Without a drag under way, the application would not deliver a drop; the mask is handed it directly.
    QObject& mask = wnd.DeviceMask();
    QSignalSpy actions(&wnd.DeviceMask(), &CSleepMaskBase::SignalActionSignal);
    QMimeData urls;
    urls.setUrls({});
    QDropEvent empty({10, 10}, Qt::CopyAction, &urls, Qt::LeftButton, {});
    mask.event(&empty);
    EXPECT_EQ(actions.count(), 0);
    urls.setUrls({QUrl::fromLocalFile("/tmp/a.mp4")});
    QDropEvent drop({10, 10}, Qt::CopyAction, &urls, Qt::LeftButton, {});
    mask.event(&drop);
    ASSERT_EQ(actions.count(), 1);
    EXPECT_EQ(actions.at(0).at(0).toInt(), ActiveEvent_DropUrls);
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
