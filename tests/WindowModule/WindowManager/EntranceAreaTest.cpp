/*
 * Checks how vehicle captures and barrier results reach the entrance control of an area. The
 * control fills in the display texts, keeps the latest capture and signals it, and reports the
 * result of a barrier command with the same signal. One listening switch governs both sources, but
 * a new control starts with captures alone and takes in barrier results only after
 * SetListening(true). The fixture builds an area with the entrance feature switched on, as the
 * control is looked up there.
 */
#include "AreaTest.h"

#include "WindowModule/ANPR/EntranceControl.h"
#include "api/anpr/ANPRMonitorManager.h"
#include "api/user/UserManager.h"

using namespace WindowModule;
using namespace ANPRMonitorLogical;

namespace {

TEST(EntranceTexts, ACaptureGetsItsTextsFromTheTables)
{
    CaptureNotifyInfo_t capture;
    capture.eDirection = PassDirection_e::Exit;
    capture.eVehicleKind = VehicleKind_e::Temporary;
    // The first group has empty texts and gets them from its codes, "3" giving "VIP" and 8 giving
    // "#7541d2"; the second brings its texts along, and they survive.
    capture.vecGroups = {{"A", "3", 8, {}, {}}, {"B", "33", 0, "kept", "kept"}};
    CEntranceControl::FillTexts(capture);
    EXPECT_EQ(capture.strDirectionText, "Out");
    EXPECT_EQ(capture.strVehicleKindText, "Temporary Vehicle");
    EXPECT_EQ(capture.strPlateNo, "Unrecognized");
    EXPECT_EQ(capture.vecGroups[0].strKindText, "VIP");
    EXPECT_EQ(capture.vecGroups[0].strColorText, "#7541d2");
    EXPECT_EQ(capture.vecGroups[1].strKindText, "kept");
    EXPECT_EQ(capture.vecGroups[1].strColorText, "kept");

    capture.eVehicleKind = VehicleKind_e(3);
    capture.eDirection = PassDirection_e::Entry;
    // Fills the same capture again: direction and vehicle kind are rewritten, unlike group texts,
    // and kind 3 gives an empty text in place of "Temporary Vehicle".
    CEntranceControl::FillTexts(capture);
    EXPECT_EQ(capture.strDirectionText, "In");
    EXPECT_TRUE(capture.strVehicleKindText.empty());
}

class EntranceArea : public CAreaTest
{
protected:
    void SetUp() override
    {
        CAreaTest::SetUp();
        CWindowConfig config;
        config.SetFeatureFlags(Feature_Entrance);
        pArea = std::make_unique<Area_t>(Facade(), 1, config);
    }

    CEntranceControl& Control() { return *Area().FindAreaControl<CEntranceControl>(); }
};

TEST_F(EntranceArea, CapturesAreTakenWhileListening)
{
    QSignalSpy events(&Control(), &CWndControl::SignalControlGeneralEvent);
    Admin({"capture", "AB123"});
    ASSERT_TRUE(events.wait(NoticeTimeoutMs));
    EXPECT_EQ(events.first()[1].value<Control_GeneralEvent_e>(), CtrlEvent_EntranceCapture);
    EXPECT_EQ(Control().GetCaptureInfo().strPlateNo, "AB123");
    EXPECT_EQ(Control().GetCaptureInfo().strDirectionText, "In");

    Control().SetListening(false);
    Admin({"capture", "CD456", "--exit"});
    EXPECT_FALSE(events.wait(1000));
    // The capture sent while listening was off is not taken, so the stored one is still the first.
    EXPECT_EQ(Control().GetCaptureInfo().strPlateNo, "AB123");

    Control().SetListening(true);
    Control().SetListening(true);
    Admin({"capture", "EF789", "--exit"});
    ASSERT_TRUE(events.wait(NoticeTimeoutMs));
    EXPECT_EQ(Control().GetCaptureInfo().strDirectionText, "Out");
}

TEST_F(EntranceArea, TheEntranceManagerIsHeardOnlyWhileListening)
{
    QSignalSpy events(&Control(), &CWndControl::SignalControlGeneralEvent);
    const auto pEntrance =
        Facade()->GetANPRMonitorManager()->GetEntranceManager(Facade()->GetUserManager()->GetSessionId());
    ASSERT_TRUE(pEntrance);
    const auto openBarrier = [&] {
        RemoteOpenSluiceParam_t stuOpen;
        stuOpen.strChannelId = Sample::EntryBarrier;
        return pEntrance->RemoteOpenSluice(stuOpen);
    };

    // Listening begins with capture notices only; the manager is heard once it is switched on.
    openBarrier();
    EXPECT_FALSE(events.wait(1000));
    Control().SetListening(true);
    Control().SetListening(true);
    const int iSequence = openBarrier();
    ASSERT_TRUE(events.wait(NoticeTimeoutMs));
    QTest::qWait(300);
    // Listening was switched on twice in a row; had the second call connected again, one command
    // would give two events here.
    ASSERT_EQ(events.size(), 1);
    EXPECT_EQ(events.first()[1].value<Control_GeneralEvent_e>(), CtrlEvent_EntranceResult);
    // The number returned by the command comes back in the event, which ties the result to this
    // command.
    EXPECT_EQ(events.first()[2].toInt(), iSequence);

    // Switching off lets every site go.
    Control().SetListening(false);
    openBarrier();
    EXPECT_FALSE(events.wait(1000));
}

} // namespace
