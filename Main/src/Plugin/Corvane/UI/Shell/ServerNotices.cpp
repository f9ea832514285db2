#include "Corvane/Shell/ServerNotices.h"

#include "Corvane/Shell/CenterContainer.h"
#include "api/config/SystemConfig.h"
#include "base/Json.h"
#include "base/Log.h"
#include "facade/ErrorCode.h"
#include "facade/NotificationCenterHelper.h"
#include "widgets/WyMessageNotify.h"


using namespace UserLogical;
using Vicore::CErrorCode;

namespace Corvane::ServerNotices {
namespace {

using Notice = ILoginManagerObserver::Param;

WYGUI::WyMessageNotify& Notifier()
{
    return WYGUI::WyMessageNotify::Instance();
}

/// Also files the notice in the notification centre. One with a key replaces an earlier one with that key.
void ShowLasting(const QString& strText, const char* key = "")
{
    Notifier().AddTextNotification(strText, true, key);
}

QString Text(const std::string& strText)
{
    return QString::fromStdString(strText);
}

void HandleGlobalEventFailure(const Json::Value& data)
{
    const QString strDevice = Text(korm::JsonText(korm::JsonMember(data, "deviceName")));
    if (!strDevice.isEmpty())
        ShowLasting(CCenterContainer::tr("Failed to subscribe to global event for device %1. The access rules for global anti-passback and interlock cannot be used. Please check the network. Global event can only be subscribed to by 1 platform.").arg(strDevice));
}

void HandleVisitorsOnSite(const Json::Value& data)
{
    if (const int iCount = korm::JsonInt(korm::JsonMember(data, "retention")); iCount > 0)
        ShowLasting(CCenterContainer::tr("%1 visitors are on site.").arg(iCount));
}

QString GetDeletionText(const GroupLogical::IGroupObserver::DeletedDevice_t& device)
{
    switch (device.eReason) {
    case GroupLogical::DeleteReason_e::ByAdministrator:
        return CCenterContainer::tr("Device deleted") + ": " + Text(device.strName);
    case GroupLogical::DeleteReason_e::RegionNotAllowed:
        return CCenterContainer::tr("Deleted the device: Device %1 was automatically deleted by the system. It cannot be added to the platform from the area or country you are in.").arg(Text(device.strName));
    case GroupLogical::DeleteReason_e::NotSupported:
        return CCenterContainer::tr("Deleted device: Device %1 was automatically deleted by the system. It does not support being added to the platform.").arg(Text(device.strName));
    }
    return {};
}

} // namespace

void Show(const Notice& notice)
{
    switch (notice.eKind) {
    case LoginNotice_e::PermissionsChanged:
        return ShowLasting(CCenterContainer::tr("User permissions have been changed."));
    case LoginNotice_e::ServerSwitched:
        KLOG_INFO("ServerSwitchWarningNotify");
        return ShowLasting(CCenterContainer::tr("Server status has changed."));
    case LoginNotice_e::IncidentModeChanged:
        KLOG_INFO("CaseHandingUpdateAlertConfigNotify");
        return Notifier().AddTextNotification(CCenterContainer::tr("The incident processing mode was changed."));
    case LoginNotice_e::VisitorPending:
        return ShowLasting(CCenterContainer::tr("The visitor appointment is pending approval."));
    case LoginNotice_e::CloudDatabaseFull:
        return ShowLasting(CCenterContainer::tr("The cloud database is running out of space. Increase its capacity to keep saving data."));
    case LoginNotice_e::GlobalEventFailed:
        return HandleGlobalEventFailure(korm::ParseJson(notice.strText));
    case LoginNotice_e::VisitorsOnSite:
        return HandleVisitorsOnSite(korm::ParseJson(notice.strText));
    default:
        return;
    }
}

void ShowBackupFailure(int iErrorCode, int iSessionId)
{
    QString strFallback;
    if (iErrorCode == ResultCode::FtpBackupLoginFailed || iErrorCode == ResultCode::FtpBackupUploadFailed)
        strFallback = CCenterContainer::tr("Failed to perform auto-backup for the FTP server");
    else if (iErrorCode != ResultCode::BackupDiskFull)
        strFallback = CCenterContainer::tr("Backup failed");
    Notifier().AddErrorNotification(CErrorCode::GetErroCodeInfor(strFallback, iErrorCode, true, iSessionId), CCenterContainer::tr("Prompt"), true);
}

void ShowServersWithoutImageDisk(const std::vector<RemoteConfigLogical::StorageServer_t>& vecServers)
{
    QStringList lines;
    for (const RemoteConfigLogical::StorageServer_t& server : vecServers)
        lines << CCenterContainer::tr("Server Name:") + Text(server.strName) + '\t' + CCenterContainer::tr("Server IP:") + Text(server.strAddress);
    Notifier().AddDetailNotification(CCenterContainer::tr("No image disk was set for the server. Please go to Storage and configure one as soon as possible. Click Details to display the server list."),
                                     CCenterContainer::tr("Server List") + '\n', lines.join('\n'));
}

void ShowUnregisteredPlugins(const std::vector<UnregisteredPlugin_t>& vecPlugins)
{
    // Each plug-in's name, then its items.
    std::map<std::string, QStringList> linesByKey;
    for (const UnregisteredPlugin_t& plugin : vecPlugins)
        linesByKey.try_emplace(plugin.strKey, Text(plugin.strDisplayName)).first->second << Text(plugin.strItem);

    QStringList lines;
    for (const auto& [strKey, pluginLines] : linesByKey)
        lines += pluginLines;
    if (!lines.isEmpty())
        Notifier().AddDetailNotification(UnregisteredPluginText(), CCenterContainer::tr("Unregistered Plug-in Details"), lines.join('\n'));
}

QString UnregisteredPluginText()
{
    return CCenterContainer::tr("The plug-in was not registered. Please make sure the version of the plug-in matches the service.");
}

void ShowDeletedDevices(const std::vector<GroupLogical::IGroupObserver::DeletedDevice_t>& vecDevices)
{
    QStringList names;
    for (const auto& device : vecDevices) {
        // Phones come and go by themselves.
        if (device.iDeviceType != GroupLogical::DeviceType::MobileApp)
            names << Text(device.strName);
    }
    if (names.isEmpty())
        return;
    if (vecDevices.size() > 1) {
        return Notifier().AddDetailNotification(CCenterContainer::tr("Device deleted") + CCenterContainer::tr("."), CCenterContainer::tr("Detail"), names.join('\n'));
    }
    Vicore::CNotificationCenterHelper::Instance().EnterNotificationCenter("Text", GetDeletionText(vecDevices.front()),
                                                                          {}, {}, {});
}

} // namespace Corvane::ServerNotices
