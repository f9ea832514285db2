#include "Corvane/Shell/ServerNotices.h"
#include "Corvane/Shell/CenterContainer.h"
#include "facade/NotificationCenterHelper.h"
#include "support/FacadeTest.h"
#include "widgets/WyMessageNotify.h"

#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <gmock/gmock.h>

#include <mutex>
#include <set>

using namespace Corvane;
using testing::ElementsAre;
using testing::HasSubstr;
using WYGUI::WyMessageNotify;

namespace {

/// A shell that is told the login manager's notices as its own observer would be, and notes which of its signals
/// carried them away from the logic thread.
class CNoticeShell : public CCenterContainer
{
public:
    CNoticeShell()
    {
        Note(&CNoticeShell::SignalNotifyLoginState, "SignalNotifyLoginState");
        Note(&CNoticeShell::SignalNotifySystemInfoWarning, "SignalNotifySystemInfoWarning");
        Note(&CNoticeShell::SignalNotifySystemDetectWarning, "SignalNotifySystemDetectWarning");
        Note(&CNoticeShell::SignalNotifyDiskAlarmEvent, "SignalNotifyDiskAlarmEvent");
        Note(&CNoticeShell::SignalNotifyDaylightMultiZoneCfgAbnormal, "SignalNotifyDaylightMultiZoneCfgAbnormal");
        Note(&CNoticeShell::SignalNotifyMessage, "SignalNotifyMessage");
        Note(&CNoticeShell::SignalTextControlResultNotify, "SignalTextControlResultNotify");
    }

    using CCenterContainer::NotifyLoginState;

    /// The signals emitted off the GUI thread since the last call.
    std::set<std::string> TakeCarriers()
    {
        const std::lock_guard lock(m_mutex);
        return std::exchange(m_carriers, {});
    }

private:
    template <class... Args>
    void Note(void (CCenterContainer::*signal)(Args...), const char* name)
    {
        connect(
            this, signal, this,
            [this, name](Args...) {
                const std::lock_guard lock(m_mutex);
                if (QThread::currentThread() != qApp->thread())
                    m_carriers.insert(name);
            },
            Qt::DirectConnection);
    }

    std::mutex m_mutex;
    std::set<std::string> m_carriers;
};

} // namespace

class ServerNoticeTexts : public CFacadeTest, public UserLogical::ILoginManagerObserver
{
protected:
    /// On the login manager's thread, as the shell's own observer is called.
    void OnNotify(const Param& notice) override { shell.NotifyLoginState(notice); }

    /// Each notice since the last call, as "text|detail".
    std::vector<std::string> Shown()
    {
        Settle();
        QCoreApplication::processEvents();
        std::vector<std::string> texts;
        while (!added.isEmpty()) {
            const auto notice = added.takeFirst().first().value<WYGUI::Notice_t>();
            texts.push_back((notice.strText + '|' + notice.strDetail).toStdString());
        }
        return texts;
    }

    CNoticeShell shell;
    QSignalSpy added{&WyMessageNotify::Instance(), &WyMessageNotify::SgnNoticeAdded};
};

TEST_F(ServerNoticeTexts, EachNoticeOfTheSiteGivesItsTexts)
{
    const struct
    {
        std::string strNotice;
        std::string strFields;
        std::vector<std::string> parts;
        /// The shell's signal that takes the notice to the GUI thread.
        std::string strCarrier;
    } cases[] = {
        {"system-overload",
         "{}",
         {"Distributed Server: 10.0.0.11 There is too much", "CPU (97%)", "memory (91.5%)",
          "10.0.0.11 exceeded 80% for 1.5 hours"},
         "SignalNotifySystemInfoWarning"},
        {"system-overload",
         R"({"diskIOMinutes": 600, "cpuPercent": 97.3, "diskIOThreshold": 80.1})",
         {"data", "CPU (97.3%)", "memory", "exceeded 80.1% for 10 hours"},
         "SignalNotifySystemInfoWarning"},
        // A server of no known kind has no label.
        {"system-overload",
         R"({"diskIOMinutes": 60, "mode": 2})",
         {"^ There is", "^ Server CPU", "^ Server memory", "for 1 hours"},
         "SignalNotifySystemInfoWarning"},
        {"loopback-adapter", "{}", {"installed on Central Server 10.0.0.10."}, "SignalNotifySystemDetectWarning"},
        {"loopback-adapter", R"({"status": 0})", {}, "SignalNotifySystemDetectWarning"},
        {"disk-warning", "{}", {"Server 10.0.0.10: Disk 1,SSD is", "Local storage disk 5 is"}, "SignalNotifyMessage"},
        {"disk-alarm",
         R"({"status": 2, "path": "%1"})",
         {"The fault of disk %1 on server 10.0.0.11 was resolved."},
         "SignalNotifyDiskAlarmEvent"},
        {"daylight-saving",
         R"({"error": 2})",
         {"corresponding to server 10.0.0.10 and"},
         "SignalNotifyDaylightMultiZoneCfgAbnormal"},
        {"plugin-ready",
         "{}",
         {"Finished initializing the Parking plug-in of IP address 10.0.0.10."},
         "SignalNotifyMessage"},
        {"server-back", "{}", {"The distributed server with IP 10.0.0.11 is online."}, "SignalNotifyMessage"},
        {"inspection-task", "{}", {"task Night Patrol on 2030-01-0"}, "SignalNotifyMessage"},
        {"mail-server", "{}", {"The mail server is disconnected."}, "SignalNotifyMessage"},
        {"text-control",
         "{}",
         {"Successful: 2, Failed: 1. Click Details to view information on the errors.|Channel Name:Car Park\n"},
         "SignalTextControlResultNotify"},
        {"text-control",
         R"({"channels": []})",
         {"Successfully sent the text-defined alarm."},
         "SignalTextControlResultNotify"},
        {"global-event-failed", "{}", {"for device Lobby Door Controller."}, "SignalNotifyLoginState"},
        {"global-event-failed", R"({"text": "no JSON"})", {}, "SignalNotifyLoginState"},
        {"visitors-on-site", "{}", {"4 visitors are on site."}, "SignalNotifyLoginState"},
        {"visitors-on-site", R"({"text": {"retention": "0"}})", {}, "SignalNotifyLoginState"},
        {"cloud-storage-node", "{}", {"The cloud storage node node-2 is offline."}, "SignalNotifyLoginState"},
        {"hot-spare", "{}", {"The IP of the active server is 10.0.0.12 now."}, "SignalNotifyLoginState"},
        {"hot-spare", R"({"confirmed": true})", {}, "SignalNotifyLoginState"},
        {"hot-spare", R"({"result": 1104})", {}, "SignalNotifyLoginState"},
        // Neither handled nor handed on
        {"time-standard", "{}", {}, ""},
    };
    WyPluginAPI::CObserverRegistration registration;
    registration.AttachObserver(UserManager()->GetLoginManager(), this);

    for (const auto& row : cases) {
        Admin({"notice", row.strNotice, row.strFields});
        std::vector<testing::Matcher<std::string>> matchers;
        for (const std::string& strPart : row.parts)
            matchers.push_back(strPart[0] == '^' ? testing::Matcher<std::string>(testing::StartsWith(strPart.substr(1)))
                                                 : HasSubstr(strPart));
        EXPECT_THAT(Shown(), testing::ElementsAreArray(matchers)) << row.strNotice << ' ' << row.strFields;
        const std::set<std::string> expected =
            row.strCarrier.empty() ? std::set<std::string>() : std::set<std::string>{row.strCarrier};
        EXPECT_EQ(shell.TakeCarriers(), expected) << row.strNotice << ' ' << row.strFields;
    }
}

// Every logout ends the client, also one that a session without a main window asked for.
TEST_F(ServerNoticeTexts, TheAnswerToALogoutEndsTheClient)
{
    // The shell's own way out would take the test's facade with it.
    QObject::disconnect(&shell, &CCenterContainer::SignalExitClient, &shell, nullptr);
    const QSignalSpy exits(&shell, &CCenterContainer::SignalExitClient);
    WyPluginAPI::CObserverRegistration registration;
    registration.AttachObserver(UserManager()->GetLoginManager(), this);
    UserManager()->GetLoginManager()->Logout();
    EXPECT_TRUE(QTest::qWaitFor([&] { return exits.count() == 1; }));
}

TEST_F(ServerNoticeTexts, ListsAreGroupedAndPhonesLeftOut)
{
    ServerNotices::ShowUnregisteredPlugins(
        {{"b", "Parking", "Fees"}, {"a", "Retail", "Heat"}, {"b", "Other", "Gates"}});
    EXPECT_THAT(Shown(), ElementsAre(HasSubstr("|Retail\nHeat\nParking\nFees\nGates")));

    using Deleted = GroupLogical::IGroupObserver::DeletedDevice_t;
    const Deleted phone{"1", "Phone", {}, GroupLogical::DeviceType::MobileApp};
    const Deleted camera{"2", "Camera"};
    ServerNotices::ShowDeletedDevices({phone, phone});
    ServerNotices::ShowDeletedDevices({phone, camera});
    const QSignalSpy filed(&Vicore::CNotificationCenterHelper::Instance(),
                           &Vicore::CNotificationCenterHelper::SgnEnterNotificationCenter);
    ServerNotices::ShowDeletedDevices({camera});
    EXPECT_THAT(Shown(), ElementsAre("Device deleted.|Camera"));
    EXPECT_EQ(WyMessageNotify::Instance().GetCenterNotices().first().strText, "Device deleted: Camera");
    EXPECT_EQ(filed.count(), 1);
}
