/*
 * Feeds maintenance alerts to the statistics page and reads its labels back. The first alert comes
 * as the page's creation parameter, later ones as menu switch events, and both must fill the same
 * labels.
 */
#include "facade/UIPluginMessage.h"
#include "pages/frame/Page.h"
#include "pages/frame/PageModule.h"
#include "support/FacadeTest.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>

namespace {

/// What a maintenance notice's "Process" posts: the alert, as its extended data, under "extentData"/"query".
QString ProcessMessage(const QJsonObject& alert)
{
    // Works on a copy, so the type is added to the message without changing the caller's alert.
    QJsonObject query = alert;
    query["type"] = "notifyficationProcessing";
    const QJsonObject message{{"name", "alarm"}, {"extentData", QJsonObject{{"query", query}}}};
    return QJsonDocument(message).toJson();
}

class MaintenanceAlarmPage : public CFacadeTest
{
protected:
    // A label that does not exist gives "(none)", which cannot be mistaken for an empty one or for
    // the "--" of a missing value.
    QString Shown(QWidget* pPage, const char* pszKey) const
    {
        const auto* pLabel = pPage->findChild<QLabel*>(QString("lbAlert_") + pszKey);
        return pLabel ? pLabel->text() : QString("(none)");
    }

    std::unique_ptr<Pages::CPageModule> m_pModule;
};

TEST_F(MaintenanceAlarmPage, ShowsTheAlertThatItWasOpenedForAndLaterOnes)
{
    m_pModule = Pages::CPageModule::Create("StatisticsCenter", Facade());
    ASSERT_TRUE(m_pModule);
    // Indented JSON ends with a line break. Without trimming, chopping one character would remove
    // that and leave the closing brace.
    const QString strFirst = ProcessMessage({{"alertId", "A-1001"},
                                             {"resourceName", "Server01"},
                                             {"alertTypeName", "CPU Load"},
                                             {"threshold", 90},
                                             {"thresholdType", 3}})
                                 .trimmed();
    // The shell hands a new page the members of the message without their braces.
    QWidget* pPage = m_pModule->CreateWidget(nullptr, "StatisticsCenter", "alarm", strFirst.mid(1).chopped(1));
    ASSERT_TRUE(pPage);
    EXPECT_EQ(Shown(pPage, "resourceName"), "Server01");
    // The threshold type picks the unit: 90 with type 3 reads "90%", while 30 with type 2 reads
    // "30 Minute" below.
    EXPECT_EQ(Shown(pPage, "threshold"), "90%");
    EXPECT_EQ(Shown(pPage, "alertId"), "A-1001");

    const QStringList target{"004004003001", "StatisticsCenter", "StatisticsCenter", "Alarm"};
    auto* pReceiver = static_cast<Pages::CPage*>(pPage);
    pReceiver->OnEvent(Vicore::PluginEvent::SwitchMenu, target,
                       ProcessMessage({{"resourceName", "Recorder02"}, {"threshold", 30}, {"thresholdType", 2}}));
    EXPECT_EQ(Shown(pPage, "resourceName"), "Recorder02");
    EXPECT_EQ(Shown(pPage, "threshold"), "30 Minute");
    // The second alert has no id, so the label must fall back to "--" and not keep A-1001 from the
    // first.
    EXPECT_EQ(Shown(pPage, "alertId"), "--");

    // Messages for other modules, and those without an alert, change nothing.
    pReceiver->OnEvent(Vicore::PluginEvent::SwitchMenu, QStringList{"004003001", "SearchCenter", "SearchCenter", "x"},
                       ProcessMessage({{"resourceName", "Other"}}));
    pReceiver->OnEvent(Vicore::PluginEvent::SwitchMenu, target, "not json");
    EXPECT_EQ(Shown(pPage, "resourceName"), "Recorder02");
    // The page was created without a parent, so the test deletes it, while the module still
    // exists.
    delete pPage;
}

} // namespace
