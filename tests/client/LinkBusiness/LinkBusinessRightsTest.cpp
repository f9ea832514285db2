/*
 * Exercises CLinkBusiness as the rights of its user change, while its pop-ups are suppressed and
 * when views or favourites are shared. The fixture grants both rights before it initialises the
 * hub, and each later change of rights reaches the hub only through UpdateBusinessByRight. Site
 * changes go through Admin, and Settle follows wherever the client must have caught up before the
 * next check.
 */
#include "Corvane/LinkBusiness/AccessControl/ACSMessagePopupWnd.h"
#include "Corvane/LinkBusiness/LinkBusiness.h"
#include "Corvane/LinkBusiness/MaintenanceAlerts/MaintenanceAlertsNotify.h"
#include "Corvane/LinkBusiness/VideoIntercom/VideoIntercomBusiness.h"
#include "api/MenuRight.h"
#include "support/FacadeTest.h"
#include "support/SampleChannels.h"
#include "widgets/WyMessageNotify.h"

#include <QPointer>
#include <QSignalSpy>

using namespace Corvane;

class LinkBusinessRights : public CFacadeTest
{
protected:
    void SetUp() override
    {
        CFacadeTest::SetUp();
        SwitchUser("supervisor");
        Admin({"grant", "supervisor", MenuRight::VideoIntercom});
        Admin({"grant", "supervisor", MenuRight::MaintenanceAlerts});
        Settle();
        hub.Init(&window, Facade());
    }

    void TearDown() override
    {
        // The hub was initialised with the facade, so it lets go before the base class tears down.
        hub.UnInit();
        CFacadeTest::TearDown();
    }

    void Withdraw(const char* pszRight)
    {
        Admin({"withdraw", "supervisor", pszRight});
        Settle();
        hub.UpdateBusinessByRight();
    }

    // Declared before the hub, so it is destroyed after the hub that was given its address.
    QWidget window;
    CLinkBusiness hub;
};

TEST_F(LinkBusinessRights, TheRightBoundBusinessesComeAndGoWithTheirRights)
{
    hub.UpdateBusinessByRight();
    // A QPointer turns null when its object is deleted, which shows real destruction and not just
    // a getter that returns null.
    const QPointer<CVideoIntercomBusiness> intercom = hub.GetVideoIntercomBusiness();
    const QPointer<CMaintenanceAlertsNotify> maintenance = hub.GetMaintenanceAlertsNotify();
    ASSERT_TRUE(intercom);
    ASSERT_TRUE(maintenance);

    // Asking again keeps what is there.
    hub.UpdateBusinessByRight();
    EXPECT_EQ(hub.GetVideoIntercomBusiness(), intercom.data());

    Withdraw(MenuRight::MaintenanceAlerts);
    EXPECT_TRUE(maintenance.isNull());
    EXPECT_EQ(hub.GetVideoIntercomBusiness(), intercom.data());

    Withdraw(MenuRight::VideoIntercom);
    EXPECT_EQ(hub.GetVideoIntercomBusiness(), nullptr);
    // The getter is null at once, but the object itself may live a little longer, so its end is
    // waited for.
    EXPECT_TRUE(QTest::qWaitFor([&] { return intercom.isNull(); }, 5000));
}

TEST_F(LinkBusinessRights, LockingClosesTheRemoteVerificationPopUp)
{
    CACSMessagePopupWnd* pPopup = hub.GetACSMessagePopup();
    ASSERT_NE(pPopup, nullptr);
    Admin({"door-event", "verify", "--channel", Sample::FrontDoor});
    ASSERT_TRUE(QTest::qWaitFor([&] { return pPopup->isVisible(); }, 5000));

    hub.SetPopupSuppressed(true);
    EXPECT_FALSE(pPopup->isVisible());
    // A second event during suppression must neither show the pop-up now nor bring it up once
    // suppression ends.
    Admin({"door-event", "verify", "--channel", Sample::FireExit});
    Settle();
    EXPECT_FALSE(pPopup->isVisible());
    hub.SetPopupSuppressed(false);
    EXPECT_FALSE(pPopup->isVisible());
}

TEST_F(LinkBusinessRights, SharesAreToldOfOnceAndOnlyToTheirUser)
{
    QSignalSpy notices(&WYGUI::WyMessageNotify::Instance(), &WYGUI::WyMessageNotify::SgnNoticeAdded);
    const auto texts = [&] {
        QStringList list;
        for (const QList<QVariant>& arguments : notices)
            list << arguments.at(0).value<WYGUI::Notice_t>().strText;
        return list;
    };
    Admin({"share", "view", "Entrances", "operator", "supervisor"});
    // This share goes to technician, so it must never appear in supervisor's notices.
    Admin({"share", "view", "Grounds", "operator", "technician"});
    Admin({"share", "favorite", "Gates", "technician", "supervisor"});

    hub.CheckUnReadShareView();
    EXPECT_EQ(texts(), QStringList{"operator shared the view \"Entrances\" with you."});
    hub.CheckUnReadShareFavorite();
    // Entrances was already announced, so this repeated check adds nothing and the list stays at
    // two.
    hub.CheckUnReadShareView();
    EXPECT_EQ(texts(), QStringList({"operator shared the view \"Entrances\" with you.",
                                    "technician shared the favourite folder \"Gates\" with you."}));
    EXPECT_ANY_THROW(Admin({"share", "view", "No such view", "operator", "supervisor"}));
}

TEST(LinkBusinessShares, AHubWithoutInitChecksNothing)
{
    // Init is never called here, so both checks have to return without a facade.
    CLinkBusiness hub;
    hub.CheckUnReadShareView();
    hub.CheckUnReadShareFavorite();
}
