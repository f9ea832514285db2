/*
 * Raises alarms at the site while the client is open, locked and unlocked again, and checks when
 * the linkage pop-up appears.
 */
#include "driver/ClientDriver.h"

namespace {

constexpr auto Popup = "Corvane::QAlarmLinkVideoContent";

} // namespace

TEST(AlarmPopup, AnAlarmPopsUpInTheClientAndLockingClosesIt)
{
    CClientDriver client;
    ASSERT_TRUE(client.StartLoggedIn());
    client.SiteCommand({"alarm", "intrusion"});
    ASSERT_TRUE(client.WaitFor(Popup));
    ASSERT_TRUE(client.WaitFor("Alarm Linkage Video"));
    ASSERT_TRUE(client.WaitFor("Pause Refresh"));
    ASSERT_TRUE(client.WaitFor("A person crossed the fence line."));

    ASSERT_TRUE(client.Click("m_btnLock"));
    ASSERT_TRUE(client.WaitUntilGone(Popup));
    // Raised behind the lock screen, this alarm must not leave a pop-up waiting once the client is
    // unlocked.
    client.SiteCommand({"alarm", "motion"});
    ASSERT_TRUE(client.Click("lbLockImage"));
    ASSERT_TRUE(client.Enter("edtPassword", CClientDriver::Password));
    client.Press("Return");
    ASSERT_TRUE(client.WaitUntilGone("CLockDlg"));
    EXPECT_FALSE(client.Find(Popup));

    // Shows that unlocking brings pop-ups back, so the absence above came from the lock.
    client.SiteCommand({"alarm", "motion"});
    ASSERT_TRUE(client.WaitFor(Popup));
    EXPECT_FALSE(client.Log().contains("Skin file is missing"));
}
