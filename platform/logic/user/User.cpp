#include "logic/user/User.h"

#include "api/MenuRight.h"
#include "logic/user/ServerSettings.h"
#include "site/user/OperationLog.h"

#include <QStringList>

namespace UserLogical {

void CUser::Start()
{
    Subscribe<Logic::SessionEvent_e>([this](Logic::SessionEvent_e eEvent) {
        if (eEvent == Logic::SessionEvent_e::RightsChanged)
            Refresh();
    });
    Subscribe<Site::SettingChanged_t>([this](const Site::SettingChanged_t& change) {
        if (change.strKey == "group-talk")
            RequestUserSwitches(std::to_string(Session().User().iId));
        else if (change.strKey == "unregistered-plugins")
            RequestUnregisteredPlugins();
    });
}

bool CUser::HasMenuRight(const std::string& strCode) const
{
    return Session().HasMenuRight(strCode);
}

std::vector<std::string> CUser::GetMenuRights() const
{
    return Session().Rights().MenuCodes();
}

std::vector<UserFunction_e> CUser::GetUserFunctions() const
{
    return Session().Rights().Functions();
}

void CUser::RequestModuleRight(const std::string& strCode)
{
    Request({UserNotice_e::ModuleRight}, [this, strCode](Site::CSite& site, Param& answer) {
        site.Checkpoint("module-right");
        Session().Require(strCode);
        answer.bFlag = true;
    });
}

void CUser::RequestUserSwitches(const std::string& strUserId)
{
    Request({UserNotice_e::UserSwitches, ResultCode::Success, false, strUserId}, [this](Site::CSite&, Param& answer) {
        answer.bFlag = ServerNumber(Session(), "group-talk") != 0 && HasMenuRight(MenuRight::GroupTalk);
    });
}

void CUser::Refresh()
{
    Request({UserNotice_e::UserChanged},
            [this](Site::CSite&, Param& answer) { answer.strUserId = std::to_string(Session().User().iId); });
}

std::string CUser::GetToken() const
{
    return Session().Token();
}

ServerKind_e CUser::GetServerKind() const
{
    return static_cast<ServerKind_e>(ServerNumber(Session(), "server-kind"));
}

int CUser::GetServerVersionInfo(ServerVersionInfo_t& info) const
{
    if (!Session().IsLoggedIn())
        return ResultCode::NotLoggedIn;
    const auto text = [this](const char* pszKey) { return ServerText(Session(), pszKey); };
    info = {text("product-name"),  text("version"),           text("copyright"),
            text("patch-version"), text("security-baseline"), text("deployment")};
    return ResultCode::Success;
}

void CUser::RequestUnregisteredPlugins()
{
    Request({UserNotice_e::UnregisteredPlugins},
            [](Site::CSite& site, Param&) { site.Checkpoint("unregistered-plugins"); });
}

std::vector<UnregisteredPlugin_t> CUser::GetUnregisteredPlugins() const
{
    // The setting lists "plug-in:item" pairs, separated by commas.
    std::vector<UnregisteredPlugin_t> plugins;
    const QString setting = QString::fromStdString(ServerText(Session(), "unregistered-plugins"));
    for (const QString& pair : setting.split(',', Qt::SkipEmptyParts)) {
        const QString name = pair.section(':', 0, 0).trimmed();
        plugins.push_back({name.toLower().toStdString(), name.toStdString(), pair.section(':', 1).toStdString()});
    }
    return plugins;
}

void CUser::RequestDeviceStatistics()
{
    Request({UserNotice_e::DeviceStatistics}, [](Site::CSite& site, Param& answer) {
        const Site::Statistics_t statistics = site.Statistics(0, 0);
        answer.iDeviceTotal = statistics.iDevices;
        answer.iDeviceOnline = statistics.iDevicesOnline;
        answer.iDeviceOffline = statistics.iDevices - statistics.iDevicesOnline;
    });
}

void CUser::RequestEventStatistics(const EventStatisticsRequest_t& request)
{
    Request({UserNotice_e::EventStatistics}, [request](Site::CSite& site, Param& answer) {
        const Site::Statistics_t statistics = site.Statistics(request.iBeginTime, request.iEndTime);
        answer.iEventTotal = statistics.iEvents;
        answer.iEventProcessed = statistics.iEventsProcessed;
    });
}

void CUser::AddOperationLog(const OperationLog_t& entry)
{
    OperationLog_t signedEntry = entry;
    signedEntry.strUserName = Session().User().strName;
    Session().Call([&](Site::CSite& site) { site.Module<Site::COperationLog>().Add(signedEntry); });
}

int CUser::GetOperationLog(int iLimit, std::vector<OperationLog_t>& entries) const
{
    return Session().Call([&](Site::CSite& site) {
        Session().Require(MenuRight::Logs);
        entries = site.Module<Site::COperationLog>().Latest(iLimit);
    });
}

} // namespace UserLogical
