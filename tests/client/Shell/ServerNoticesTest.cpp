#include "Corvane/Shell/ServerNotices.h"
#include "support/FacadeTest.h"
#include "widgets/WyMessageNotify.h"

#include <QSignalSpy>
#include <gmock/gmock.h>

using namespace Corvane;
using testing::ElementsAre;
using testing::HasSubstr;
using WYGUI::WyMessageNotify;

class ServerNoticeTexts : public CFacadeTest, public UserLogical::ILoginManagerObserver
{
protected:
    void OnNotify(const Param& notice) override
    {
        QMetaObject::invokeMethod(qApp, [notice] { ServerNotices::Show(notice); });
    }

    /// Each notice since the last call, as "text|detail".
    std::vector<std::string> Shown()
    {
        Settle();
        std::vector<std::string> texts;
        while (!added.isEmpty()) {
            const auto notice = added.takeFirst().first().value<WYGUI::Notice_t>();
            texts.push_back((notice.strText + '|' + notice.strDetail).toStdString());
        }
        return texts;
    }

    QSignalSpy added{&WyMessageNotify::Instance(), &WyMessageNotify::SgnNoticeAdded};
};

TEST_F(ServerNoticeTexts, EachNoticeOfTheSiteGivesItsTexts)
{
    const struct
    {
        std::string strNotice;
        std::string strFields;
        std::vector<std::string> parts;
    } cases[] = {
        {"system-overload",
         "{}",
         {"Distributed Server: 10.0.0.11 There is too much", "CPU (97%)", "memory (91.5%)",
          "10.0.0.11 exceeded 80% for 1.5 hours"}},
        {"system-overload", R"({"diskIOMinutes": 600})", {"data", "CPU", "memory", "for 10 hours"}},
        {"loopback-adapter", "{}", {"installed on Central Server 10.0.0.10."}},
        {"loopback-adapter", R"({"status": 0})", {}},
        {"disk-warning", "{}", {"Server 10.0.0.10: Disk 1,SSD is", "Local storage disk 5 is"}},
        {"disk-alarm", R"({"status": 2, "path": "%1"})", {"The fault of disk %1 on server 10.0.0.11 was resolved."}},
        {"daylight-saving", R"({"error": 2})", {"corresponding to server 10.0.0.10 and"}},
        {"plugin-ready", "{}", {"Finished initializing the Parking plug-in of IP address 10.0.0.10."}},
        {"server-back", "{}", {"The distributed server with IP 10.0.0.11 is online."}},
        {"inspection-task", "{}", {"task Night Patrol on 2030-01-0"}},
        {"text-control",
         "{}",
         {"Successful: 2, Failed: 1. Click Details to view information on the errors.|Channel Name:Car Park\n"}},
        {"text-control", R"({"channels": []})", {"Successfully sent the text-defined alarm."}},
        {"global-event-failed", "{}", {"for device Lobby Door Controller."}},
        {"global-event-failed", R"({"text": "no JSON"})", {}},
        {"visitors-on-site", "{}", {"4 visitors are on site."}},
        {"visitors-on-site", R"({"text": {"retention": "0"}})", {}},
        {"cloud-storage-node", "{}", {"The cloud storage node node-2 is offline."}},
        {"hot-spare", "{}", {"The IP of the active server is 10.0.0.12 now."}},
        {"hot-spare", R"({"confirmed": true})", {}},
        {"hot-spare", R"({"result": 1104})", {}},
    };
    WyPluginAPI::CObserverRegistration registration;
    registration.AttachObserver(UserManager()->GetLoginManager(), this);

    for (const auto& row : cases) {
        Admin({"notice", row.strNotice, row.strFields});
        std::vector<testing::Matcher<std::string>> matchers;
        for (const std::string& strPart : row.parts)
            matchers.push_back(HasSubstr(strPart));
        EXPECT_THAT(Shown(), testing::ElementsAreArray(matchers)) << row.strNotice << ' ' << row.strFields;
    }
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
    ServerNotices::ShowDeletedDevices({camera});
    EXPECT_THAT(Shown(), ElementsAre("Device deleted.|Camera"));
    EXPECT_EQ(WyMessageNotify::Instance().GetCenterNotices().first().strText, "Device deleted: Camera");
}
