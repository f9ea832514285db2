/*
 * Follows a maintenance alert from its JSON to a notice on screen and on to the page that its
 * action opens. MakeNotice writes the text together with extra data, and MakeProcessMessage later
 * recognises its own notices by the type in that data. The first two tests call these functions
 * directly; the last runs CMaintenanceAlertsNotify against the facade and checks the pace of the
 * notices and the message posted at the end.
 */
#include "Corvane/LinkBusiness/MaintenanceAlerts/MaintenanceAlertsNotify.h"
#include "Corvane/LinkBusiness/MaintenanceAlerts/AlertNotifyWorker.h"
#include "base/Json.h"
#include "facade/UIPluginMessage.h"
#include "support/FacadeTest.h"
#include "widgets/WyMessageNotify.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <gmock/gmock.h>

using namespace Corvane;

TEST(MaintenanceAlertNotice, SaysWhichAlertWasTriggeredWhere)
{
    // The blank entry is in the map with an empty name, so it must fall back to alertTypeName just
    // as a type missing from the map does.
    const QMap<QString, QString> names{{"cpu", "CPU Usage"}, {"blank", ""}};
    const std::string strCpu =
        R"({"alertId": "A1", "resourceName": "Server01", "alertType": "cpu", "alertTypeName": "CPU",)"
        R"( "relationalOperator": 1, "threshold": 90, "thresholdType": 3})";
    // Threshold type 3 adds "%" and type 2 adds " Minute", while type 4 adds nothing. Operator 2
    // has no text, which leaves the two spaces in "Disk  5". Under zh_CN the spaces around the
    // operator are dropped. The last alert names no operator, so its threshold of 3 is left out
    // altogether, and its missing resource leaves nothing before the full stop.
    const struct
    {
        std::string strAlert;
        QString strLanguage;
        QString strNotice;
    } cases[] = {
        {strCpu, "en_US", "Alarm CPU Usage Greater Than or Equal To 90% was triggered on Server01."},
        {strCpu, "zh_CN", "Alarm CPU UsageGreater Than or Equal To90% was triggered on Server01."},
        {R"({"alertType": "blank", "alertTypeName": "Disk", "relationalOperator": 2, "threshold": 5,
             "thresholdType": 4, "resourceName": "S"})",
         "en", "Alarm Disk  5 was triggered on S."},
        {R"({"alertType": "none", "alertTypeName": "Offline", "relationalOperator": 1, "threshold": 30,
             "thresholdType": 2, "resourceName": "Cam"})",
         "en", "Alarm Offline Greater Than or Equal To 30 Minute was triggered on Cam."},
        {R"({"alertTypeName": "Slow", "threshold": 3, "thresholdType": 1})", "en", "Alarm Slow was triggered on ."},
    };
    for (const auto& row : cases) {
        QString strNotice;
        QString strExtData;
        ASSERT_TRUE(CAlertNotifyWorker::MakeNotice(row.strAlert, names, row.strLanguage, strNotice, strExtData));
        EXPECT_EQ(strNotice, row.strNotice) << row.strAlert;
        const Json::Value ext = korm::ParseJson(strExtData.toStdString());
        // This is the very type that MakeProcessMessage insists on, spelling included; if the two
        // differ, the notice's action does nothing.
        EXPECT_EQ(ext["type"].asString(), "notifyficationProcessing");
    }

    QString strNotice;
    QString strExtData;
    // The array and the plain string are valid JSON but not objects, and are refused like broken
    // text.
    for (const char* pszBad : {"not json", "[1, 2]", "\"text\""})
        EXPECT_FALSE(CAlertNotifyWorker::MakeNotice(pszBad, names, "en", strNotice, strExtData)) << pszBad;
}

TEST(MaintenanceAlertNotice, ItsActionOpensTheAlarmPageOnlyForItsOwnNotices)
{
    QStringList listTarget;
    QString strMessage;
    EXPECT_FALSE(CAlertNotifyWorker::MakeProcessMessage(R"({"type": "other"})", listTarget, strMessage));
    EXPECT_FALSE(CAlertNotifyWorker::MakeProcessMessage("not json", listTarget, strMessage));
    ASSERT_TRUE(CAlertNotifyWorker::MakeProcessMessage(R"({"type": "notifyficationProcessing", "id": "A1"})",
                                                       listTarget, strMessage));
    EXPECT_EQ(listTarget, QStringList({"004004003001", "StatisticsCenter", "StatisticsCenter", "Alarm"}));
    const Json::Value message = korm::ParseJson(strMessage.toStdString());
    EXPECT_EQ(message["name"].asString(), "alarm");
    // The alert's id travels from the extra data into the page's query, so the page can look up
    // that one alert.
    EXPECT_EQ(message["extentData"]["query"]["id"].asString(), "A1");
}

class MaintenanceAlerts : public CFacadeTest
{
protected:
    // Connected when the fixture is constructed, before any alert is raised, so no notice is
    // missed.
    QSignalSpy added{&WYGUI::WyMessageNotify::Instance(), &WYGUI::WyMessageNotify::SgnNoticeAdded};
};

TEST_F(MaintenanceAlerts, ShowAlertsOneASecondAndProcessOpensTheirPage)
{
    CMaintenanceAlertsNotify notifier;
    notifier.Init(Facade());
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < 3; ++i)
        Admin({"notice", "maintenance-alert"});

    ASSERT_TRUE(QTest::qWaitFor([&] { return added.size() >= 1; }, 5000));
    const qint64 llFirst = clock.elapsed();
    ASSERT_TRUE(QTest::qWaitFor([&] { return added.size() == 3; }, 5000));
    // Three notices have two gaps of about a second, some 2000 ms. The bound of 1800 leaves room
    // for the first notice being noticed a little late.
    EXPECT_GE(clock.elapsed() - llFirst, 1800);
    const auto notice = added.first().first().value<WYGUI::Notice_t>();
    EXPECT_EQ(notice.eKind, WYGUI::NoticeKind_e::Alert);
    // The name comes from the server's list of alert types, not from the alert.
    EXPECT_THAT(notice.strText.toStdString(), testing::HasSubstr("CPU Usage"));
    EXPECT_THAT(notice.strText.toStdString(), testing::HasSubstr("90% was triggered on Server01."));
    EXPECT_EQ(notice.strTitle, "Maintenance Center");

    std::vector<Vicore::PluginMsg_Param> posted;
    // Declared after posted, so it is destroyed first and takes the connection with it before the
    // vector goes. The queued connection runs the lambda in this object's thread, from the event
    // loop.
    QObject receiver;
    QObject::connect(
        &Vicore::CUIPluginMessage::Instance(), &Vicore::CUIPluginMessage::SignalASyncMsg, &receiver,
        [&](const Vicore::PluginMsg_Param& param) { posted.push_back(param); }, Qt::QueuedConnection);
    // The signal is shared by all features, so data of a foreign type must be passed over.
    emit WYGUI::WyMessageNotify::Instance().SgnDealWithExtData(R"({"type": "another feature"})");
    emit WYGUI::WyMessageNotify::Instance().SgnDealWithExtData(notice.strExtData);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !posted.empty(); }, 5000));
    // Gives a wrongly posted second message time to arrive before the count is checked.
    QTest::qWait(100);
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].iEventType, Vicore::PluginEvent::SwitchMenu);
    EXPECT_EQ(posted[0].vtFirst.toStringList().at(1), "StatisticsCenter");
    notifier.UnInit();
}
