/*
 * Takes two incoming calls through a logged-in client, each test with a client of its own. The
 * door station's call is answered, its resident searched for, and then ended from the far end; the
 * entrance's call shows its vehicle and is closed from the client. The steps build on each other,
 * so a failed one stops its test.
 */
#include "driver/ClientDriver.h"

namespace {

constexpr auto Dialog = "WebBusinessModule::CVTCallDialog";

} // namespace

TEST(CallDialog, ADoorStationIsAnsweredItsResidentsFoundAndTheFarEndEndsTheCall)
{
    CClientDriver client;
    ASSERT_TRUE(client.StartLoggedIn());
    client.SiteCommand({"call", "1#2#101"});
    ASSERT_TRUE(client.WaitFor("Tower Door Station (1#2#101) is calling you"));
    ASSERT_TRUE(client.Click("btnAcceptInvite"));
    // The talk time over the video, and the talk sound's switch beside the volume.
    ASSERT_TRUE(client.WaitFor("CTalkTimeCover"));
    ASSERT_TRUE(client.WaitFor("chkVolum"));

    ASSERT_TRUE(client.WaitFor("1 Building 2 Unit"));
    ASSERT_TRUE(client.Enter("m_pSearch", "101"));
    ASSERT_TRUE(client.Click("Search"));
    // Looks the button up afresh on each call, and counts a missing one as not ready, just like a
    // disabled one.
    const auto grantable = [&] {
        const std::optional<ShownWidget_t> button = client.Find("btnOK");
        return button && button->bEnabled;
    };
    EXPECT_TRUE(client.WaitUntil(grantable, "a resident to grant the door and the lift"));

    // Nothing is clicked from here on: the dialog has to close by itself after the far end hangs
    // up.
    client.SiteCommand({"hang-up"});
    ASSERT_TRUE(client.WaitFor("Call ended"));
    ASSERT_TRUE(client.WaitUntilGone(Dialog));
    EXPECT_FALSE(client.Log().contains("Skin file is missing"));
}

TEST(CallDialog, AnEntranceShowsItsVehicleAndOpensTheBarrier)
{
    CClientDriver client;
    ASSERT_TRUE(client.StartLoggedIn());
    client.SiteCommand({"call", "9001"});
    ASSERT_TRUE(client.WaitFor("Exit Lane Intercom is calling you"));
    ASSERT_TRUE(client.WaitFor("Allowed to Pass"));
    ASSERT_TRUE(client.WaitFor("Maya Lindqvist"));

    ASSERT_TRUE(client.Click("btnOpenGateExit"));
    ASSERT_TRUE(client.WaitFor("Open without Recording Plate Info"));
    // No hang-up comes from the site here, so it is this click that must make the dialog go.
    ASSERT_TRUE(client.Click("btnReject"));
    ASSERT_TRUE(client.WaitUntilGone("WebBusinessModule::CVTCallByParkinglotDlg"));
    EXPECT_FALSE(client.Log().contains("Skin file is missing"));
}
