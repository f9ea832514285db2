/*
 * Checks the alarm pop-up, from the rules that choose its layout and file names to the whole
 * window with table, live video, pictures and talk button. Alarms come in three ways: Admin raises
 * one at the test site, Deliver passes a made-up one through the pending list, and InsertAlarmInfo
 * puts a row straight into the table and returns whether it was taken. The pending list is moved
 * to the table later, in the event loop, so tests that use it wait for rows. The pop-up keeps its
 * known alarms apart from the table's rows, and several tests depend on that difference.
 */
#include "AlarmPopupFixture.h"
#include "Corvane/LinkBusiness/AlarmLink/AlarmLinkLayout.h"
#include "Corvane/LinkBusiness/AlarmLink/AlarmLinkRules.h"
#include "Corvane/LinkBusiness/AlarmLink/AlarmLinkVideoContent.h"
#include "Corvane/LinkBusiness/AlarmLink/AlarmLinkVideoWndDlg.h"
#include "Corvane/LinkBusiness/AlarmLink/Control/AlarmInfoTableDlg.h"
#include "Corvane/LinkBusiness/AlarmLink/DownloadPicManager.h"
#include "Corvane/LinkBusiness/LinkBusiness.h"
#include "MonitorUI/UI/EventInfoView/Cards/BaseExentAlarmInfo.h"
#include "MonitorUI/UI/EventInfoView/Detail/AlarmRowTexts.h"
#include "MonitorUI/UI/EventInfoView/EventInfoCaptureWnd.h"
#include "MonitorUI/UI/EventInfoView/EventInfoDetailWnd.h"
#include "MonitorUI/UI/EventInfoView/Private/ThumbList.h"
#include "WindowModule/Container/WindowContain.h"
#include "WindowModule/Control/PreviewControl.h"
#include "WindowModule/Window/PreviewWnd.h"
#include "WindowModule/WindowManager/WindowManager.h"
#include "api/alarm/AlarmTypeGroups.h"
#include "facade/UIPluginMessage.h"
#include "support/FacadeTest.h"
#include "widgets/Skin.h"
#include "widgets/WyButtons.h"
#include "widgets/WyMessageNotify.h"
#include "widgets/WyTabBars.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScreen>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <gmock/gmock.h>

#include <set>

using namespace Corvane;
using namespace Corvane::AlarmLinkRules;
using MonitorUI::AlarmDetailInfo_t;
using testing::ElementsAre;

namespace {

// In milliseconds. A wait ends as soon as its condition holds, so only a failing test takes this
// long.
constexpr int TimeoutMs = 15000;

TEST(AlarmLinkRules, SplitsByTheNumberOfLinkedCameras)
{
    // The smallest split of 1, 4, 9 or 16 windows that holds the cameras is taken, so 5 cameras
    // get 9 windows. No camera, or more than 16, gives no split at all.
    const std::pair<int, int> cases[] = {{0, NoSplitMode},   {1, SplitMode_1},   {2, SplitMode_4},
                                         {4, SplitMode_4},   {5, SplitMode_9},   {9, SplitMode_9},
                                         {10, SplitMode_16}, {16, SplitMode_16}, {17, NoSplitMode}};
    for (const auto& [iCount, iMode] : cases)
        EXPECT_EQ(SplitModeForLinkCount(iCount), iMode) << iCount;
    EXPECT_EQ(WndCountOfSplitMode(SplitMode_16), 16);
    // 12 is not a split mode, and its window count is 0 instead of a guess.
    EXPECT_EQ(WndCountOfSplitMode(12), 0);
}

TEST(AlarmLinkRules, SubStreamsThatTheChannelLacksBecomeTheMainStream)
{
    // The second argument is the number of streams of the channel. The sub stream needs two and
    // the second sub stream three; with fewer, the main stream is used.
    EXPECT_EQ(FallbackStreamType(SubStream, 1), MainStream);
    EXPECT_EQ(FallbackStreamType(SecondSubStream, 2), MainStream);
    EXPECT_EQ(FallbackStreamType(SecondSubStream, 3), SecondSubStream);
    EXPECT_EQ(FallbackStreamType(SubStream, 2), SubStream);
    // Here a wanted main stream gives way to the sub stream because 16 windows exceed the
    // threshold of 9; with 4 windows it stays.
    EXPECT_EQ(LinkStreamType(16, 9, MainStream), SubStream);
    EXPECT_EQ(LinkStreamType(4, 9, MainStream), MainStream);
}

TEST(AlarmLinkRules, PictureAddressesAreKeptOnceAndComparedWhole)
{
    // Addresses are separated by semicolons. The repeated x is dropped and the first one keeps its
    // place.
    EXPECT_THAT(SplitPictureUrls("x;y;x"), ElementsAre("x", "y"));
    EXPECT_TRUE(SplitPictureUrls({}).isEmpty());
    // The first file name ends in the second, a.jpg, but whole addresses are compared, so the
    // second is still added.
    EXPECT_EQ(AddPictureUrl("http://h/data.jpg", "http://h/a.jpg"), "http://h/data.jpg;http://h/a.jpg");
    EXPECT_EQ(AddPictureUrl("x;y", "y"), "x;y");
    EXPECT_EQ(AddPictureUrl({}, "x"), "x");
}

TEST(AlarmLinkRules, CacheFilesAreNamedAfterTheirAddress)
{
    // The name is cut from the end of the address. With PicType_DetailA the part from the question
    // mark on is dropped; with PicType_CaptureFace the same address gives that part behind a
    // prefix, so one address can be cached under two names. A bar and what follows it do not
    // count. Type 4, or an address with nothing before the bar, gives an empty name.
    const std::tuple<const char*, int, const char*> cases[] = {
        {"http://h/p/a.jpg?size=1", PicType_DetailA, "a.jpg"},
        {"http://h/p/a.jpg?size=1", PicType_CaptureFace, "Detection_size=1"},
        {"p/q.jpg|extra", PicType_DetailB, "q.jpg"},
        {"http://h/p/r.jpg", PicType_PersonFace, "Repository_r.jpg"},
        {"http://h/p/r.jpg", 4, ""},
        {"|x", PicType_DetailA, ""},
    };
    for (const auto& [szUrl, iType, szName] : cases)
        EXPECT_EQ(CacheFileName(szUrl, iType), szName) << szUrl << " " << iType;
}

TEST(AlarmLinkRules, SavedPicturesFollowTheNamingRule)
{
    // The rule number chooses the parts and their order; rule 0 uses the channel id where 5 and 8
    // use the channel's name.
    const PictureNameParts_t parts{"2024-03-05-07-08-09", "1000001$1$0$0", "Gate1", "NVR", "Root", 1};
    EXPECT_EQ(SavedPictureName(5, parts), "Root_NVR_Gate1_1_2024-03-05-07-08-09");
    EXPECT_EQ(SavedPictureName(0, parts), "2024-03-05-07-08-09_1000001$1$0$0_1");
    EXPECT_EQ(SavedPictureName(8, parts), "Gate1_1_2024-03-05-07-08-09");
    // A rule number out of range still gives a usable name, the same as rule 8.
    EXPECT_EQ(SavedPictureName(-1, parts), "Gate1_1_2024-03-05-07-08-09");
}

// Adds readers for the pop-up's table, video windows, notices and tab bar. Those named WaitFor
// poll with the event loop running, while the others give the state of the moment.
class AlarmLinkPopup : public CAlarmPopupFixture
{
protected:
    QStandardItemModel& Model() const { return *Popup()->GetAlarmModel(); }
    WindowModule::CWindowManager& Manager() const { return *Popup()->GetVideoPanel()->GetWindowManager(); }
    template <class Widget>
    Widget* Find(const char* szName) const
    {
        return Popup()->findChild<Widget*>(szName);
    }

    bool WaitForRows(int iRows) const
    {
        // The number must match exactly; a table that already has more rows lets the wait run out.
        return QTest::qWaitFor([&] { return Model().rowCount() == iRows; }, TimeoutMs);
    }

    // Texts from top to bottom. Column 0 holds the running number, 3 the source, 4 the type and 5
    // the names of the linked cameras.
    QStringList Column(int iColumn) const
    {
        QStringList list;
        for (int i = 0; i < Model().rowCount(); ++i)
            list << Model().index(i, iColumn).data().toString();
        return list;
    }

    WindowModule::CPreviewControl* Control(int iWndIndex) const
    {
        // Null if the window has no preview control, so callers test the pointer before they use
        // it.
        return dynamic_cast<WindowModule::CPreviewControl*>(
            Manager().GetWndControl(iWndIndex, WindowModule::ControlKind_Preview));
    }

    /// The windows that have a channel, and those of them that play.
    std::pair<int, int> OpenWindows() const
    {
        std::pair<int, int> count;
        for (int i = 0; i < Popup()->GetVideoPanel()->GetWndCount(); ++i) {
            const WindowModule::CPreviewControl* pControl = Control(i);
            // The conditions add 0 or 1. A window with an offline channel counts here but not
            // among those that play.
            count.first += pControl && !pControl->GetChannelId().empty();
            count.second += pControl && pControl->IsPlaying();
        }
        return count;
    }

    /// The texts of the notices shown since the fixture began.
    QStringList Notices() const
    {
        QStringList list;
        for (const QList<QVariant>& arguments : m_notices)
            list << arguments.at(0).value<WYGUI::Notice_t>().strText;
        return list;
    }

    bool WaitForNotice(const QString& strText) const
    {
        // Searches all notices since the fixture began, so one that came before this call counts
        // too.
        return QTest::qWaitFor([&] { return Notices().contains(strText); }, TimeoutMs);
    }

    QTabBar* TabBar() const
    {
        // The object name alone may not tell the pop-up's own bar from others, so the bar with
        // four tabs is taken. A hidden tab still counts as one of the four.
        for (QTabBar* pBar : Popup()->findChildren<QTabBar*>("wgtTabbar")) {
            if (pBar->count() == 4)
                return pBar;
        }
        return nullptr;
    }

    QSignalSpy m_notices{&WYGUI::WyMessageNotify::Instance(), &WYGUI::WyMessageNotify::SgnNoticeAdded};
};

} // namespace

TEST_F(AlarmLinkPopup, TheSiteAlarmShowsWithItsLinkedCameras)
{
    const std::string strCode = Admin({"alarm", "intrusion"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return Popup()->isVisible(); }, TimeoutMs));
    ASSERT_TRUE(WaitForRows(1));
    EXPECT_EQ(Model().index(0, 0).data().toString(), "1");
    EXPECT_FALSE(Popup()->GetCurrentAlarmCode().isEmpty());

    // Three cameras take four windows, and open in windows 0, 1 and 2; the third camera is offline.
    EXPECT_EQ(Popup()->GetVideoPanel()->GetWndCount(), 4);
    // All three cameras get their window, but only two play; the offline one shows a tip in its
    // window instead of giving it up.
    EXPECT_TRUE(QTest::qWaitFor([&] { return OpenWindows() == std::make_pair(3, 2); }, TimeoutMs));
    EXPECT_EQ(Control(2)->GetChannelId(), "1000005$1$0$0");
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return Manager().GetWnd(2)->GetWndTip() == "Channel Rear Exit is offline"; }, TimeoutMs))
        << Manager().GetWnd(2)->GetWndTip().toStdString();
    // The fourth window is left over. It may have no control yet, or one without a channel.
    EXPECT_TRUE(!Control(3) || Control(3)->GetChannelId().empty());
}

TEST_F(AlarmLinkPopup, OneRowPerSourceAndAtMostTen)
{
    Popup()->show();
    // One alarm more than the table holds, each from another source: A0 from S0 falls out and S1
    // becomes the first row.
    for (int i = 0; i < 11; ++i)
        ASSERT_EQ(Popup()->InsertAlarmInfo(
                      MonitorUI::MakeAlarmRow(MakeAlarm("A" + std::to_string(i), "S" + std::to_string(i)))),
                  0);
    EXPECT_EQ(Model().rowCount(), 10);
    // The rows are numbered afresh when the oldest goes, so the numbers do not run on to 11.
    EXPECT_EQ(Column(0), QStringList({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
    EXPECT_EQ(Column(3).first(), "S1");
    EXPECT_EQ(Popup()->GetAlarms().size(), 10);

    // The same source, type and site replace their row.
    ASSERT_EQ(Popup()->InsertAlarmInfo(MonitorUI::MakeAlarmRow(MakeAlarm("B5", "S5"))), 0);
    EXPECT_EQ(Model().rowCount(), 10);
    // The replacement goes to the end like any new alarm, not to the old place of A5, and A5 is
    // forgotten as a known alarm too.
    EXPECT_EQ(Column(3).last(), "S5");
    EXPECT_FALSE(Popup()->GetAlarms().contains("A5"));

    // The current alarm and one in the table are refused.
    EXPECT_EQ(Popup()->InsertAlarmInfo(MonitorUI::MakeAlarmRow(MakeAlarm("B5", "S99"))), -1);
    EXPECT_EQ(Popup()->InsertAlarmInfo(MonitorUI::MakeAlarmRow(MakeAlarm("A7", "S98"))), -1);
    EXPECT_EQ(Model().rowCount(), 10);
}

TEST_F(AlarmLinkPopup, LinkedChannelNamesAndTooManyCameras)
{
    // The third argument is the number of linked cameras.
    auto stuInfo = MakeAlarm("N1", "S1", 3);
    stuInfo.vecLinkVideo[2].strCameraName = "Gate";
    ASSERT_EQ(Popup()->InsertAlarmInfo(MonitorUI::MakeAlarmRow(stuInfo)), 0);
    // The unnamed camera takes its name from the site.
    EXPECT_THAT(Column(5).last().toStdString(), testing::StartsWith("North, "));
    EXPECT_THAT(Column(5).last().toStdString(), testing::EndsWith(", Gate"));

    // Seventeen cameras open nothing: the alarm is current, but its row stays empty.
    Popup()->GetVideoPanel()->CloseAllVideo();
    // Unlike for a repeated alarm, -1 does not mean that nothing changed here: a row was added and
    // the alarm became current.
    ASSERT_EQ(Popup()->InsertAlarmInfo(MonitorUI::MakeAlarmRow(MakeAlarm("N2", "S2", 17))), -1);
    EXPECT_EQ(Model().rowCount(), 2);
    EXPECT_EQ(Popup()->GetCurrentAlarmCode(), "N2");
    for (int iColumn = 0; iColumn < Model().columnCount(); ++iColumn)
        EXPECT_TRUE(Column(iColumn).last().isEmpty()) << iColumn;
    // Videos would open through the event loop, so some time has to pass before their absence
    // proves anything.
    QTest::qWait(200);
    EXPECT_EQ(OpenWindows().first, 0);

    // A site that is not logged in has no cameras to open.
    auto stuUnknownSite = MakeAlarm("N3", "S3", 2);
    // No session has this number, so the cameras cannot be looked up. The outcome is the same as
    // with too many cameras: the alarm is current, its row is empty.
    stuUnknownSite.iSessionId = 42;
    ASSERT_EQ(Popup()->InsertAlarmInfo(MonitorUI::MakeAlarmRow(stuUnknownSite)), -1);
    EXPECT_EQ(Popup()->GetCurrentAlarmCode(), "N3");
    EXPECT_TRUE(Column(3).last().isEmpty());
    QTest::qWait(200);
    EXPECT_EQ(OpenWindows().first, 0);
}

TEST_F(AlarmLinkPopup, ARadarPlaysItsLinkedCamera)
{
    auto stuInfo = MakeAlarm("R1", "S1");
    // The alarm names the radar's channel, but window 0 must end up with the id of the camera
    // linked to it.
    stuInfo.vecLinkVideo[0].strCameraId = "1000020$12$0$0";
    ASSERT_EQ(Popup()->InsertAlarmInfo(MonitorUI::MakeAlarmRow(stuInfo)), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Control(0) && !Control(0)->GetChannelId().empty(); }, TimeoutMs));
    EXPECT_EQ(Control(0)->GetChannelId(), "1000006$1$0$0");
}

TEST_F(AlarmLinkPopup, ABurstKeepsTheFiveNewestAndTheOldestOfThemEndsCurrent)
{
    // The event loop does not run between these calls, so the alarms pile up in the pending list.
    // It holds five, and Q0 and Q1 are pushed out.
    for (int i = 0; i < 7; ++i)
        Deliver(MakeAlarm("Q" + std::to_string(i), "S" + std::to_string(i)));
    ASSERT_EQ(Popup()->GetPendingAlarms().size(), 5);
    // The newest alarm stands first in the list.
    EXPECT_EQ(Popup()->GetPendingAlarms().first().strAlarmCode, "Q6");
    ASSERT_TRUE(WaitForRows(5));
    // The list is worked off from the newest to the oldest. Q6 goes in first and Q2 last, and the
    // last one inserted is the current alarm.
    EXPECT_EQ(Popup()->GetCurrentAlarmCode(), "Q2");
    EXPECT_FALSE(Popup()->GetAlarms().contains("Q1"));
}

TEST_F(AlarmLinkPopup, LockingClosesThePopupAndHoldsAlarmsBack)
{
    Deliver(MakeAlarm("L1", "S1"));
    ASSERT_TRUE(Popup()->isVisible());
    // The suppression closes an open pop-up at once, and L2, which arrives during it, does not
    // open it again.
    m_pHub->SetPopupSuppressed(true);
    EXPECT_FALSE(Popup()->isVisible());
    Deliver(MakeAlarm("L2", "S2"));
    EXPECT_FALSE(Popup()->isVisible());
    m_pHub->SetPopupSuppressed(false);
    // The end of the suppression does not bring L2 back.
    EXPECT_FALSE(Popup()->isVisible());
}

TEST_F(AlarmLinkPopup, AnAlarmWithoutCamerasIsDropped)
{
    // The alarm is turned away before the pending list, so it cannot open the pop-up later either.
    Deliver(MakeAlarm("C0", "S0", 0));
    EXPECT_FALSE(Popup()->isVisible());
    EXPECT_TRUE(Popup()->GetPendingAlarms().isEmpty());
}

TEST_F(AlarmLinkPopup, PauseRefreshKeepsNewAlarmsOutUntilTheClose)
{
    Deliver(MakeAlarm("P1", "S1"));
    ASSERT_TRUE(WaitForRows(1));
    auto* pRefresh = Find<QCheckBox>("m_ckbRefresh");
    // click() sends the clicked signal as a user's click does; setChecked() would not.
    pRefresh->click();
    Deliver(MakeAlarm("P2", "S2"));
    // While the refresh is paused P2 is turned away, not stored for the time after the pause.
    EXPECT_TRUE(Popup()->GetPendingAlarms().isEmpty());
    Popup()->ClosePopup();
    // Closing also clears the box, so a pause lasts for one showing of the pop-up.
    EXPECT_FALSE(pRefresh->isChecked());
    EXPECT_EQ(Model().rowCount(), 0);
}

TEST_F(AlarmLinkPopup, PreviousAndNextSwitchTheCurrentAlarm)
{
    Popup()->show();
    for (const char* szCode : {"R0", "R1", "R2"})
        Popup()->InsertAlarmInfo(MonitorUI::MakeAlarmRow(MakeAlarm(szCode, std::string("S") + szCode)));
    auto* pLast = Find<QPushButton>("btnLastAlarm");
    auto* pNext = Find<QPushButton>("btnNextAlarm");
    // The alarm inserted last is current, so there is one before it and none after it.
    EXPECT_TRUE(pLast->isEnabled());
    EXPECT_FALSE(pNext->isEnabled());
    pLast->click();
    pLast->click();
    // Two steps back from R2 lead over R1 to R0, where the button for the previous alarm has
    // nothing left to do.
    EXPECT_EQ(Popup()->GetCurrentAlarmCode(), "R0");
    EXPECT_FALSE(pLast->isEnabled());
    EXPECT_TRUE(pNext->isEnabled());
}

TEST_F(AlarmLinkPopup, LiveViewModeSendsTheAlarmToTheMonitorCentre)
{
    Facade()->GetLocalConfig()->GetAlarmConfig()->Set(&LocalConfigLogical::AlarmConfig_t::eLinkMode,
                                                      LocalConfigLogical::AlarmLinkMode_e::MonitorCenter);
    // The pop-up learns of the changed setting later, so the test waits until its mode has
    // changed. An alarm delivered earlier would still be handled in the old mode.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Popup()->GetLinkMode() != 0; }, TimeoutMs));

    std::vector<Vicore::PluginMsg_Param> vecSent;
    // The context object of both connections. It is declared after vecSent and so destroyed before
    // it, which ends the connections while the vector still exists.
    QObject receiver;
    // Synchronous and asynchronous messages go into one list, so that their order can be checked.
    QObject::connect(&Vicore::CUIPluginMessage::Instance(), &Vicore::CUIPluginMessage::SignalSyncMsg, &receiver,
                     [&](const Vicore::PluginMsg_Param& message) { vecSent.push_back(message); });
    QObject::connect(&Vicore::CUIPluginMessage::Instance(), &Vicore::CUIPluginMessage::SignalASyncMsg, &receiver,
                     [&](const Vicore::PluginMsg_Param& message) { vecSent.push_back(message); });

    auto stuCleared = MakeAlarm("M0", "S0");
    // In this mode an alarm that is already cleared is not even queued.
    stuCleared.eState = AlarmLogical::AlarmState_e::Cleared;
    Deliver(stuCleared);
    EXPECT_TRUE(Popup()->GetPendingAlarms().isEmpty());

    Deliver(MakeAlarm("M1", "S1"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return vecSent.size() >= 2; }, TimeoutMs));
    EXPECT_FALSE(Popup()->isVisible());
    // The menu is switched first, and the message that opens the video follows, addressed to the
    // same MonitorCenter1.
    EXPECT_EQ(vecSent[0].iEventType, Vicore::PluginEvent::SwitchMenu);
    EXPECT_EQ(vecSent[0].vtFirst.toStringList(), QStringList({"004001001", "MonitorCenter1", "MonitorCenterCtrl1"}));
    EXPECT_EQ(vecSent[1].iEventType, Vicore::PluginEvent::OpenAlarmLinkVideo);
    EXPECT_EQ(vecSent[1].vtFirst.toString(), "MonitorCenter1");
}

TEST_F(AlarmLinkPopup, AnEmergencyAlarmOffersATalkWithItsSource)
{
    auto* pTalk = Find<QPushButton>("btnTalk");
    Admin({"alarm", "emergency"});
    // The button appears only for an alarm of this type, and only after it has come from the site.
    ASSERT_TRUE(QTest::qWaitFor([&] { return pTalk->isVisible(); }, TimeoutMs));
    EXPECT_EQ(pTalk->text(), "Enable Talk");

    // Somebody else talks already.
    AudioTalkLogical::IAudioTalkManager* pManager = Facade()->GetTalkStream();
    // Its address serves as the owner of the talk. Any address other than the pop-up's makes it
    // somebody else's.
    const int iOwner = 0;
    ASSERT_GE(pManager->StartTalk("1000003", AudioTalkLogical::TalkType_e::Device, &iOwner, WyPluginAPI::CurrentSession,
                                  AudioTalkLogical::TalkKind_e::Voice),
              0);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return pManager->GetTalkState() == AudioTalkLogical::TalkState_e::Talking; }, TimeoutMs));
    pTalk->click();
    EXPECT_TRUE(WaitForNotice("Another device is in audio talk."));
    // The pop-up's own talk never began, so the button must not change to its other state.
    EXPECT_EQ(pTalk->text(), "Enable Talk");
    pManager->StopTalk("1000003");

    // An alarm of another type takes the button away.
    ASSERT_EQ(Popup()->InsertAlarmInfo(MonitorUI::MakeAlarmRow(MakeAlarm("T2", "S2"))), 0);
    EXPECT_FALSE(pTalk->isVisible());
}

TEST_F(AlarmLinkPopup, ALatePictureBringsTheSnapshotTab)
{
    Popup()->show();
    ASSERT_EQ(Popup()->InsertAlarmInfo(MonitorUI::MakeAlarmRow(MakeAlarm("LP", "S1"))), 0);
    ASSERT_NE(TabBar(), nullptr);
    // This alarm came without pictures, so there is nothing to choose between and the whole bar is
    // hidden.
    EXPECT_FALSE(TabBar()->isVisible());

    AlarmLogical::IAlarmFunctionObserver::Param notice;
    notice.eKind = AlarmLogical::AlarmNotice_e::PictureAdded;
    // The notice carries the real session and object id, so that only its kind and alarm code
    // matter to the pop-up.
    notice.iSessionId = Facade()->GetUserManager()->GetSessionId();
    notice.iObjectId = Facade()->GetAlarmManager()->GetAlarmFunction(notice.iSessionId)->GetObjectId();
    notice.strAlarmCode = "LP";
    notice.strPicture = "http://127.0.0.1:1/late.jpg";
    // The pop-up implements more than one observer with an OnNotify; the cast names the one for
    // alarms. A later test uses the one for talks.
    static_cast<AlarmLogical::IAlarmFunctionObserver*>(Popup())->OnNotify(notice);
    // The notice is handled in the event loop, not within the call.
    ASSERT_TRUE(QTest::qWaitFor([&] { return TabBar()->isVisible(); }, TimeoutMs));
    EXPECT_TRUE(TabBar()->isTabVisible(Page_Snapshot));
    EXPECT_FALSE(TabBar()->isTabVisible(Page_Map));
    // The address joins the alarm's record as well as the view.
    EXPECT_EQ(Popup()->GetAlarms()["LP"].listPicUrl, QStringList{"http://127.0.0.1:1/late.jpg"});
}

TEST_F(AlarmLinkPopup, ClosingEmptiesTheTableAndKeepsThePlace)
{
    Deliver(MakeAlarm("K1", "S1"));
    ASSERT_TRUE(WaitForRows(1));
    Popup()->move(100, 120);
    // The window system may carry out the move late and not to the exact point. The place that the
    // window really took is therefore read back and compared, not 100, 120.
    QTest::qWait(100);
    const QPoint place = Popup()->frameGeometry().topLeft();
    Popup()->ClosePopup();
    EXPECT_FALSE(Popup()->isVisible());
    EXPECT_EQ(Model().rowCount(), 0);
    // The alarm stays known, so that a repetition of it does not come back.
    EXPECT_TRUE(Popup()->GetAlarms().contains("K1"));

    Deliver(MakeAlarm("K2", "S2"));
    ASSERT_TRUE(Popup()->isVisible());
    EXPECT_EQ(Popup()->frameGeometry().topLeft(), place);
    ASSERT_TRUE(WaitForRows(1));
    // K1 is refused although its row is gone, because it is still among the known alarms.
    EXPECT_EQ(Popup()->InsertAlarmInfo(MonitorUI::MakeAlarmRow(MakeAlarm("K1", "S1"))), -1);
    EXPECT_EQ(Model().rowCount(), 1);
}

TEST_F(AlarmLinkPopup, TheSubStreamThresholdFollowsTheVideoSettings)
{
    LocalConfigLogical::IVideoConfig* pVideo = Facade()->GetLocalConfig()->GetVideoConfig();
    // The value is set in the configuration, not at the pop-up, so the test covers the way of the
    // change notice.
    ASSERT_TRUE(pVideo->Set(&LocalConfigLogical::VideoConfig_t::iSubStreamWndCount, 2));
    EXPECT_TRUE(QTest::qWaitFor([&] { return Popup()->GetStreamSwitchWndCount() == 2; }, TimeoutMs));
    // The window manager holds a threshold of its own, which must follow too.
    EXPECT_EQ(Manager().GetAutoStreamThreshold(), 2);
    // Another change of the video settings leaves it.
    ASSERT_TRUE(pVideo->Set(&LocalConfigLogical::VideoConfig_t::bSmallBar, true));
    QTest::qWait(200);
    EXPECT_EQ(Popup()->GetStreamSwitchWndCount(), 2);
}

TEST_F(AlarmLinkPopup, TheExtendedDataGetsTheViewOfItsType)
{
    Popup()->show();
    // Collects the alarm codes of the detail views that are in use; a view without an alarm has an
    // empty id and is left out.
    const auto views = [&] {
        std::set<std::string> setCodes;
        for (const auto* pView :
             Find<MonitorUI::CEventInfoDetailWnd>("wgtDetail")->findChildren<MonitorUI::CBaseExentAlarmInfo*>()) {
            if (!pView->GetAlarmId().empty())
                setCodes.insert(pView->GetAlarmId());
        }
        return setCodes;
    };

    // A combined event shows one view for each of its alarms, under that alarm's code.
    AlarmDetailInfo_t stuRow;
    QObject receiver;
    QObject::connect(
        &Vicore::CAlarmCenterForUI::Instance(), &Vicore::CAlarmCenterForUI::sgnAlarmEvent, &receiver,
        [&](const Vicore::CAlarmEvent* pEvent) { stuRow = MonitorUI::MakeAlarmRow(pEvent->GetEventInfo()); });
    // Keeps the pop-up from taking the combined alarm by itself. Otherwise it would be known
    // already and the InsertAlarmInfo below would refuse it.
    m_pHub->SetPopupSuppressed(true);
    Admin({"alarm", "combined"});
    // The row is copied while the signal runs, so the code is set once the event has arrived.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !stuRow.strAlarmCode.isEmpty(); }, TimeoutMs));
    m_pHub->SetPopupSuppressed(false);
    Popup()->show();
    ASSERT_EQ(Popup()->InsertAlarmInfo(stuRow), 0);
    EXPECT_TRUE(Popup()->GetAlarms()[stuRow.strAlarmCode].stuCombination.bCombined);
    const std::set<std::string> setParts = views();
    ASSERT_EQ(setParts.size(), 2u);
    // A set is sorted, so the code that begins with "gate-" comes before the one with "yard-".
    EXPECT_THAT(*setParts.begin(), testing::StartsWith("gate-"));
    EXPECT_THAT(*setParts.rbegin(), testing::StartsWith("yard-"));

    // This type never has one.
    auto stuPlain = MakeAlarm("X1", "S1", 1, AlarmLogical::AlarmType::WithoutDetails);
    // The data is well formed, but the type alone decides that no view appears. The views of the
    // combined event must be gone as well.
    stuPlain.strExtData = R"({"animalMsgInfo": {"animalType": "Dog"}})";
    ASSERT_EQ(Popup()->InsertAlarmInfo(MonitorUI::MakeAlarmRow(stuPlain)), 0);
    EXPECT_TRUE(views().empty());

    // An intrusion panel's alarm always has one, even with nothing to read.
    auto stuPanel = MakeAlarm("X2", "S2", 1, AlarmLogical::AlarmType::SubSystemDisarmed);
    // Text that is not JSON must neither make the insert fail nor keep the view away.
    stuPanel.strExtData = "not json";
    ASSERT_EQ(Popup()->InsertAlarmInfo(MonitorUI::MakeAlarmRow(stuPanel)), 0);
    EXPECT_EQ(views(), std::set<std::string>{"X2"});
}

TEST_F(AlarmLinkPopup, ManagementOpensTheEventCentreOnTheAlarmAndCloses)
{
    std::vector<Vicore::PluginMsg_Param> vecPosted;
    QObject receiver;
    QObject::connect(&Vicore::CUIPluginMessage::Instance(), &Vicore::CUIPluginMessage::SignalASyncMsg, &receiver,
                     [&](const Vicore::PluginMsg_Param& message) { vecPosted.push_back(message); });
    Popup()->show();
    ASSERT_EQ(Popup()->InsertAlarmInfo(MonitorUI::MakeAlarmRow(MakeAlarm("E1", "S1"))), 0);
    Find<QPushButton>("m_pAlarmManageBtn")->click();
    EXPECT_FALSE(Popup()->isVisible());
    // The pop-up has closed already when the message arrives, since it is posted.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !vecPosted.empty(); }, TimeoutMs));
    EXPECT_EQ(vecPosted[0].iEventType, Vicore::PluginEvent::SwitchMenu);
    EXPECT_EQ(vecPosted[0].vtFirst.toStringList(),
              QStringList({"004002001", "EventCenter", "EventCenter", "realTimeEvent"}));
    // The second argument is JSON text for the page that opens: the page's name and, under the
    // query, the alarm and what to do with it.
    const QJsonObject jump = QJsonDocument::fromJson(vecPosted[0].vtSecond.toString().toUtf8()).object();
    EXPECT_EQ(jump["name"].toString(), "realTimeEvent");
    EXPECT_EQ(jump["extentData"]["query"]["alarmCode"].toString(), "E1");
    EXPECT_EQ(jump["extentData"]["query"]["action"].toString(), "jumpToAlarmDetails");
}

TEST_F(AlarmLinkPopup, ADisarmHoldsBackTheAlarmThatItWasOpenedFor)
{
    AlarmDetailInfo_t stuRow;
    QObject receiver;
    QObject::connect(
        &Vicore::CAlarmCenterForUI::Instance(), &Vicore::CAlarmCenterForUI::sgnAlarmEvent, &receiver,
        [&](const Vicore::CAlarmEvent* pEvent) { stuRow = MonitorUI::MakeAlarmRow(pEvent->GetEventInfo()); });
    Admin({"alarm", "intrusion"});
    // This holds only when the event has filled stuRow and the pop-up has taken the same alarm.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Popup()->GetAlarms().contains(stuRow.strAlarmCode); }, TimeoutMs));
    QAlarmLinkVideoWndDlg* pPanel = Popup()->GetVideoPanel();
    // From here on the disarm belongs to the intrusion alarm. The block parameters sent later name
    // no alarm, so the pop-up must have kept it from this moment and not use the current one.
    emit pPanel->signalDisarmRequested({});

    // A newer alarm becomes current while the dialog is open.
    ASSERT_EQ(Popup()->InsertAlarmInfo(MonitorUI::MakeAlarmRow(MakeAlarm("D2", "S2", 1, 4))), 0);
    AlarmLogical::BlockAlarmParam_t stuBlock;
    stuBlock.eType = AlarmLogical::DisarmType_e::Disable;
    stuBlock.eMode = AlarmLogical::DisarmMode_e::ForPeriod;
    // One minute is longer than the 15 seconds of the wait below, so the disarm cannot run out
    // during the check.
    stuBlock.uPeriod = 1;
    stuBlock.eUnit = AlarmLogical::DisarmUnit_e::Minute;
    emit pPanel->signalBlockEvent(stuBlock);

    // Each poll raises another intrusion alarm; the answer to the command tells when the site
    // holds it back.
    const auto held = [&] {
        return QString::fromStdString(Admin({"alarm", "intrusion"})).contains("The source is disarmed");
    };
    EXPECT_TRUE(QTest::qWaitFor(held, TimeoutMs));
    // A disarm that goes through gives no notice.
    EXPECT_TRUE(Notices().isEmpty()) << qPrintable(Notices().join('|'));
}

TEST_F(AlarmLinkPopup, ARenamedTypeReachesTheCurrentAlarmAndItsRows)
{
    // Types of video channels can be renamed; intelligent ones cannot.
    Admin({"alarm", "motion"});
    ASSERT_TRUE(WaitForRows(1));
    const QString strCode = Popup()->GetCurrentAlarmCode();
    const int iType = Popup()->GetAlarms()[strCode].iAlarmType;
    // The type is renamed at the site after the alarm came in. The row must take the new name
    // without another alarm.
    Admin({"alarm-type", std::to_string(iType), "Fence crossing"});
    // value(0) gives an empty text if there is no row, where an index would fail.
    EXPECT_TRUE(QTest::qWaitFor([&] { return Column(4).value(0) == "Fence crossing"; }, TimeoutMs))
        << qPrintable(Column(4).join('|'));
}

TEST_F(AlarmLinkPopup, ThePicturesOfADetailAnswerAreFetchedOneAfterAnother)
{
    Popup()->show();
    ASSERT_EQ(Popup()->InsertAlarmInfo(MonitorUI::MakeAlarmRow(MakeAlarm("F1", "S1"))), 0);
    AlarmLogical::IAlarmFunctionObserver::Param answer;
    answer.eKind = AlarmLogical::AlarmNotice_e::FaceDetail;
    answer.iSessionId = Facade()->GetUserManager()->GetSessionId();
    answer.iObjectId = Facade()->GetAlarmManager()->GetAlarmFunction(answer.iSessionId)->GetObjectId();
    // One answer with two pictures, to see whether the second waits for the first.
    answer.stuFace.strCapturePicUrl = "http://127.0.0.1:1/capture.jpg";
    answer.stuFace.strFacePicUrl = "http://127.0.0.1:1/face.jpg";
    auto* pObserver = static_cast<AlarmLogical::IAlarmFunctionObserver*>(Popup());

    // An answer about another alarm is ignored.
    answer.strAlarmCode = "other";
    // Session and object id fit, so the alarm code alone makes the pop-up ignore this answer.
    pObserver->OnNotify(answer);
    QTest::qWait(100);
    EXPECT_TRUE(Popup()->GetDownloadTasks().empty());

    answer.strAlarmCode = "F1";
    pObserver->OnNotify(answer);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Popup()->GetDownloadTasks().empty(); }, TimeoutMs));
    // The answer names two pictures, yet one task exists: the capture comes first and the face has
    // to wait.
    ASSERT_EQ(Popup()->GetDownloadTasks().size(), 1u);
    EXPECT_EQ(Popup()->GetDownloadTasks().begin()->second.iPicType, PicType_CaptureFace);
    // The tasks are keyed by the target file, whose name follows the rule for cache files: a
    // prefix for this type, then the last part of the address.
    EXPECT_TRUE(Popup()->GetDownloadTasks().begin()->first.endsWith("/Cache/Alarm/Detection_capture.jpg"));
    EXPECT_TRUE(WaitForNotice("Failed to download alarm linkage image."));
    // A failed download must take its task away again.
    EXPECT_TRUE(Popup()->GetDownloadTasks().empty());
}

TEST_F(AlarmLinkPopup, ADeviceThatRefusesTheAudioParametersRecommendsOthers)
{
    AudioTalkLogical::IAudioTalkObserver::Param answer;
    answer.eKind = AudioTalkLogical::TalkNotice_e::StartResult;
    answer.iResult = -701;
    answer.stuRecommended = {AudioTalkLogical::AudioEncoding_e::G711a, 16, 8000};
    auto* pObserver = static_cast<AudioTalkLogical::IAudioTalkObserver*>(Popup());

    // Another requester's answer is not the pop-up's.
    answer.pOwner = &answer;
    pObserver->OnNotify(answer);
    QTest::qWait(100);
    EXPECT_TRUE(Notices().isEmpty());

    answer.pOwner = Popup();
    pObserver->OnNotify(answer);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Notices().isEmpty(); }, TimeoutMs));
    const QStringList listLines = Notices().first().split('\n');
    ASSERT_GE(listLines.size(), 5);
    // Only the last four lines are compared. At least one line stands above them, hence the
    // minimum of five.
    EXPECT_THAT(listLines.mid(listLines.size() - 4), ElementsAre("Recommended Parameters:", "Sampling Frequency: 8000",
                                                                 "Sampling Bits: 16", "Audio Format: G711a"));
    EXPECT_EQ(Find<QPushButton>("btnTalk")->text(), "Enable Talk");
}

TEST_F(AlarmLinkPopup, TheDisplayTimeClosesThePopupAndEachAlarmRestartsIt)
{
    ASSERT_TRUE(
        Facade()->GetLocalConfig()->GetAlarmConfig()->Set(&LocalConfigLogical::AlarmConfig_t::iDisplaySeconds, 2));
    Deliver(MakeAlarm("V1", "S1"));
    ASSERT_TRUE(Popup()->isVisible());
    // V2 arrives 1.5 seconds after V1. One second later V1's two seconds are over, but only one of
    // V2's has passed, so the pop-up must still be open. It then closes about a second later.
    QTest::qWait(1500);
    Deliver(MakeAlarm("V2", "S2"));
    QTest::qWait(1000);
    EXPECT_TRUE(Popup()->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !Popup()->isVisible(); }, 3000));
}

TEST_F(AlarmLinkPopup, LatePicturesJoinTheSnapshotsOnce)
{
    const auto thumbs = [&] { return Popup()->findChild<MonitorUI::CThumbList*>()->count(); };
    Admin({"alarm", "intrusion"});
    ASSERT_TRUE(WaitForRows(1));
    // The site's intrusion alarm brings two pictures of its own; the late one makes three.
    ASSERT_TRUE(QTest::qWaitFor([&] { return thumbs() == 2; }, TimeoutMs));
    Admin({"alarm-picture"});
    EXPECT_TRUE(QTest::qWaitFor([&] { return thumbs() == 3; }, TimeoutMs));
    // Half a second more for the same picture to arrive by a second way. If the count stays at 3,
    // it was added once.
    QTest::qWait(500);
    EXPECT_EQ(thumbs(), 3);

    // An alarm that came without pictures gets its tab with the first.
    Admin({"alarm", "motion"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return Column(4).size() == 2; }, TimeoutMs));
    // The motion alarm is now current and has no pictures, so those of the intrusion alarm must
    // leave the list.
    ASSERT_TRUE(QTest::qWaitFor([&] { return thumbs() == 0; }, TimeoutMs));
    // A tab can count as visible while the whole bar is hidden, so only both together mean that
    // the user sees it.
    EXPECT_FALSE(TabBar()->isTabVisible(Page_Snapshot) && TabBar()->isVisible());
    Admin({"alarm-picture"});
    EXPECT_TRUE(QTest::qWaitFor([&] { return thumbs() == 1; }, TimeoutMs));
    EXPECT_TRUE(TabBar()->isVisible() && TabBar()->isTabVisible(Page_Snapshot));
    QTest::qWait(500);
    EXPECT_EQ(thumbs(), 1);
}

TEST_F(AlarmLinkPopup, TheSettingsDecideWhetherThePopupShowsAndRaisesTheMainWindow)
{
    LocalConfigLogical::IAlarmConfig* pConfig = Facade()->GetLocalConfig()->GetAlarmConfig();
    ASSERT_TRUE(pConfig->Set(&LocalConfigLogical::AlarmConfig_t::bRaiseMainWindow, true));
    // Nothing on the pop-up shows when the setting has arrived, so a fixed time is allowed for it.
    QTest::qWait(200);
    QSignalSpy raised(m_pHub.get(), &CLinkBusiness::SignalAlarmShow);
    Deliver(MakeAlarm("G1", "S1"));
    EXPECT_EQ(raised.count(), 1);

    // "Do not show this pop-up again" is kept in the settings.
    auto* pNoPopup = Find<QCheckBox>("m_ckbNoPopUp");
    pNoPopup->click();
    EXPECT_FALSE(pConfig->Get().bPopupEnabled);
    Popup()->ClosePopup();
    Deliver(MakeAlarm("G2", "S2"));
    EXPECT_FALSE(Popup()->isVisible());
    // An alarm that may not open the pop-up must not raise the main window either.
    EXPECT_EQ(raised.count(), 1);
}

TEST_F(AlarmLinkPopup, ASavedSnapshotIsAnnouncedWithItsPicture)
{
    // Static, so that the lambda below can use it with an empty capture list.
    static QString s_strTarget;
    QTemporaryDir folder;
    s_strTarget = folder.filePath("saved.jpg");
    // Replaces the file dialog, which would wait for a user, and gives the path in the temporary
    // folder.
    CDownloadPicManager::SetSaveDialog([](const QString&, const QString&, const QString&) { return s_strTarget; });
    Admin({"alarm", "intrusion"});
    ASSERT_TRUE(WaitForRows(1));
    const AlarmDetailInfo_t stuCurrent = Popup()->GetAlarms()[Popup()->GetCurrentAlarmCode()];
    // The first address is used below, so the alarm must have come with a picture.
    ASSERT_FALSE(stuCurrent.listPicUrl.isEmpty());

    // The pane sends no record of its own: the picture belongs to the current alarm.
    emit Find<MonitorUI::CEventInfoCaptureWnd>("m_pCaptureWnd")
        ->sgnDownloadPicToLocalEx(stuCurrent.listPicUrl.first(), 0, stuCurrent.iSessionID, false, {});
    EXPECT_TRUE(WaitForNotice("Download complete."));
    // Loading the file proves that a real picture was written, not merely that a file exists.
    EXPECT_FALSE(QImage(s_strTarget).isNull());
    // The replacement is set for the class and would outlive this test, so it is taken out again.
    CDownloadPicManager::SetSaveDialog(nullptr);
}

TEST_F(AlarmLinkPopup, ShowListOpensTheTableAndTheCloseHidesIt)
{
    Deliver(MakeAlarm("SL", "S1"));
    ASSERT_TRUE(WaitForRows(1));
    Find<QPushButton>("btnShowList")->click();
    auto* pList = Popup()->findChild<CAlarmInfoTableDlg*>();
    ASSERT_NE(pList, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pList->isVisible(); }, TimeoutMs));
    // The list stands above its button, over the pop-up and wholly on the screen.
    const QRect list = pList->frameGeometry();
    const QRect popup = Popup()->frameGeometry();
    auto* pButton = Find<QPushButton>("btnShowList");
    const QRect screen = Popup()->screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(list)) << list.x() << "," << list.y() << " " << list.width() << "x" << list.height();
    // On a screen that cannot hold the pop-up the list has to fit the screen first, so its place
    // within the pop-up is checked only when the pop-up fits.
    if (screen.contains(popup)) {
        EXPECT_GE(list.left(), popup.left()) << list.left() << " " << popup.left();
        EXPECT_LE(list.right(), popup.right()) << list.right() << " " << popup.right();
    }
    // The origin of the button, mapped to the screen, is its top left corner; the list must end
    // above it.
    EXPECT_LT(list.bottom(), pButton->mapToGlobal(QPoint()).y());
    // The columns keep their widths; a text cut short shows whole under the pointer.
    auto* pTable = pList->findChild<QAbstractItemView*>();
    ASSERT_NE(pTable, nullptr);
    // Column 0, the running number, is left out of the check.
    for (int iColumn = 1; iColumn < pTable->model()->columnCount(); ++iColumn) {
        const QModelIndex cell = pTable->model()->index(0, iColumn);
        EXPECT_EQ(cell.data(Qt::ToolTipRole), cell.data(Qt::DisplayRole)) << iColumn;
    }
    Popup()->ClosePopup();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !pList->isVisible(); }, TimeoutMs));
}

TEST_F(AlarmLinkPopup, AnAlarmThatComesWhileTheUserClosesThePopupKeepsItOpen)
{
    Deliver(MakeAlarm("K1", "S1"));
    ASSERT_TRUE(WaitForRows(1));
    auto* pClose = Popup()->findChild<QAbstractButton*>("btnTitleClose");
    ASSERT_TRUE(pClose);
    // This button lets the pop-up fade out, while ClosePopup hides it at once. The fade leaves the
    // gap in which K2 arrives.
    pClose->click();
    ASSERT_TRUE(Popup()->IsFadingOut());
    Deliver(MakeAlarm("K2", "S2"));
    // Time enough for a fade that was not called off to end and hide the window.
    QTest::qWait(500);
    EXPECT_TRUE(Popup()->isVisible()) << "the new alarm went with the closing pop-up";
    // The fade had begun to lower the opacity, so staying visible is not enough: the window must
    // be fully opaque again.
    EXPECT_EQ(Popup()->windowOpacity(), 1.0);
    // The close took the earlier alarm away; the new one is what the pop-up shows.
    ASSERT_TRUE(WaitForRows(1));
    EXPECT_EQ(Popup()->GetCurrentAlarmCode(), "K2");
}
