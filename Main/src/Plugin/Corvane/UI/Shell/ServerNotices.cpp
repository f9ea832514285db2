#include "Corvane/Shell/ServerNotices.h"

#include "Corvane/Shell/CenterContainer.h"
#include "api/config/SystemConfig.h"
#include "base/Json.h"
#include "base/Log.h"
#include "facade/ErrorCode.h"
#include "facade/TimeConvert.h"
#include "widgets/WyMessageNotify.h"

#include <QRegularExpression>

using namespace UserLogical;
using Vicore::CErrorCode;

namespace Corvane::ServerNotices {
namespace {

using Notice = ILoginManagerObserver::Param;

/// The server has no hot standby.
constexpr int NoHotSpare = 1104;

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

QString LocalTime(qint64 llSeconds)
{
    return Vicore::CTimeConvert::GetInstance().GetFormatLocalTime(llSeconds);
}

QString DiskList(const std::vector<QString>& vecDisks)
{
    return QStringList(vecDisks.begin(), vecDisks.end()).join(CCenterContainer::tr(","));
}

/// 90 minutes are "1.5", 120 are "2".
QString Hours(int iMinutes)
{
    return QString::number(iMinutes / 60.0, 'f', 1).remove(QRegularExpression(R"(\.0$)"));
}

/// Calls `handler` with the notice's extra record, when it has one.
template <class Record>
void WithExtra(const Notice& notice, void (*handler)(const Record&))
{
    if (const auto* pRecord = notice.Extra<Record>())
        handler(*pRecord);
}

void OnNotifySystemInfoWarning(const SystemInfoWarning_t& warning)
{
    QString strServer;
    if (warning.eMode == ServerMode_e::Distributed)
        strServer = CCenterContainer::tr("Distributed Server: %1").arg(Text(warning.strServerIp));
    else if (warning.eMode == ServerMode_e::Central)
        strServer = CCenterContainer::tr("Central Server: %1").arg(Text(warning.strServerIp));
    const auto show = [&](const QString& strText) { ShowLasting(strServer + ' ' + strText); };

    if (warning.bCapacityWarning)
        show(CCenterContainer::tr("There is too much historical data and the disk space is insufficient. Please contact technical support."));
    if (warning.bCpuWarning)
        show(CCenterContainer::tr("Server CPU (%1%) usage is too high. Please close unnecessary background processes.").arg(warning.fCpuPercent));
    if (warning.bMemoryWarning)
        show(CCenterContainer::tr("Server memory (%1%) usage is too high. Please close unnecessary background processes.").arg(warning.fMemoryPercent));
    if (warning.bDiskIOWarning) {
        ShowLasting(CCenterContainer::tr("The I/O of the installation disk for the server with IP %1 exceeded %3 for %2 hours. Please check the health status of the disk.")
                        .arg(Text(warning.strServerIp), Hours(warning.iDiskIOMinutes), QString::number(warning.fDiskIOThreshold) + '%'));
    }
}

void HandleSystemInfoWarningNotify(const SystemInfoWarning_t& warning)
{
    KLOG_INFO("SystemInfoWarningNotify");
    OnNotifySystemInfoWarning(warning);
}

void OnNotifySystemDetectWarning(ServerMode_e eMode, const QString& strServerIp, int iStatus)
{
    if (iStatus == 0)
        return;
    QString strServer;
    if (eMode == ServerMode_e::Distributed)
        strServer = CCenterContainer::tr("Distributed Server %1").arg(strServerIp);
    else if (eMode == ServerMode_e::Central)
        strServer = CCenterContainer::tr("Central Server %1").arg(strServerIp);

    constexpr auto Template = QT_TRANSLATE_NOOP("Corvane::CCenterContainer", "Local loopback adapter has been installed on %1. Please uninstall it.");
    ShowLasting(CCenterContainer::tr(Template).arg(strServer), Template);
}

void HandleSystemDetectWarningNotify(const SystemDetectWarning_t& warning)
{
    KLOG_INFO("SystemDetectWarningNotify");
    OnNotifySystemDetectWarning(warning.eMode, Text(warning.strServerIp), warning.iStatus);
}

void HandleNotifyDiskWarning(const DiskWarning_t& warning)
{
    KLOG_INFO("DiskWarningNotify");
    ShowDiskWarning(warning, {DiskWarning_t::SystemDisk, DiskWarning_t::SolidStateDisk});
}

void OnNotifyDiskAlarmEvent(const QString& strIp, const QString& strPath, int iType, int iStatus)
{
    const auto fill = [&](const QString& strText) { return strText.arg(strIp, strPath); };
    if (iType == DiskAlarm_t::ReadWrite)
        Notifier().AddTextNotification(fill(CCenterContainer::tr("Read/write of disk %2 on server %1 is abnormal.")));
    else if (iType == DiskAlarm_t::Fault && iStatus == DiskAlarm_t::Raised)
        ShowLasting(fill(CCenterContainer::tr("Disk %2 on server %1 is abnormal.")));
    else if (iType == DiskAlarm_t::Fault && iStatus == DiskAlarm_t::Resolved)
        ShowLasting(fill(CCenterContainer::tr("The fault of disk %2 on server %1 was resolved.")));
}

void HandleDiskAlarmEvent(const DiskAlarm_t& alarm)
{
    OnNotifyDiskAlarmEvent(Text(alarm.strServerIp), Text(alarm.strPath), alarm.iType, alarm.iStatus);
}

void OnHandleDaylightMultiZoneCfgAbnormalNotify(const QString& strServerIp, int iErrorCode)
{
    if (iErrorCode == DaylightSavingAbnormal_t::NotEnabled) {
        constexpr auto Template = QT_TRANSLATE_NOOP("Corvane::CCenterContainer", "The DST of server %1 operating system is not enabled. Please enable it.");
        ShowLasting(CCenterContainer::tr(Template).arg(strServerIp), Template);
    } else if (iErrorCode == DaylightSavingAbnormal_t::RulesDiffer) {
        ShowLasting(CCenterContainer::tr("The DST rule of the platform corresponding to server %1 and that of the operating system do not match. It might be necessary to update the DST rule of the operating system or contact technical support to update the platform's DST rule.").arg(strServerIp));
    }
}

void HandleDaylightMultiZoneCfgAbnormalNotify(const DaylightSavingAbnormal_t& fault)
{
    OnHandleDaylightMultiZoneCfgAbnormalNotify(Text(fault.strServerIp), fault.iErrorCode);
}

void HandlePluginInitStatusNotify(const PluginInitStatus_t& plugin)
{
    KLOG_INFO("HandlePluginInitStatusNotify");
    const auto show = [&](const QString& strText) { ShowLasting(strText.arg(Text(plugin.strPluginName), Text(plugin.strServerIp))); };
    if (plugin.iStatus == PluginInitStatus_t::Initializing)
        show(CCenterContainer::tr("Initializing the %1 plug-in of IP address %2. It will take about 1 minute. To ensure that the service is running stably, please do not restart or stop the central platform service during initialization."));
    else if (plugin.iStatus == PluginInitStatus_t::Finished)
        show(CCenterContainer::tr("Finished initializing the %1 plug-in of IP address %2."));
}

void HandleSubServerStatusChangedNotify(const SubServerStatus_t& server)
{
    KLOG_INFO("SubServerStatusChangedNotify");
    if (server.iStatus == SubServerStatus_t::Online)
        ShowLasting(CCenterContainer::tr("The distributed server with IP %1 is online.").arg(Text(server.strServerIp)));
    else if (server.iStatus == SubServerStatus_t::Offline)
        ShowLasting(CCenterContainer::tr("The distributed server with IP %1 is offline. Please process it as soon as possible.").arg(Text(server.strServerIp)));
}

void HandleInspectionTaskNotify(const InspectionTask_t& task)
{
    constexpr auto Template = QT_TRANSLATE_NOOP("Corvane::CCenterContainer", "The inspection results of inspection task %1 on %2 need to be reviewed and processed within 5 minutes.");
    ShowLasting(CCenterContainer::tr(Template).arg(Text(task.strTaskName), LocalTime(Text(task.strTime).toLongLong() / 1000)), Template);
}

void OnTextControlResultNotify(const QString& strNotify, const QString& strDetail)
{
    const QString strTitle = CCenterContainer::tr("Prompt Message");
    if (strDetail.isEmpty())
        return Notifier().AddSuccessNotification(strNotify, strTitle, false);
    Notifier().AddDetailNotification(strNotify, strTitle, strDetail, true);
}

void HandleTextControlResultNotify(const Notice& notice)
{
    KLOG_INFO("TextControlResultNotify");
    const auto* pResult = notice.Extra<TextControlResult_t>();
    if (!pResult)
        KLOG_INFO("HandleTextControlResultNotify of param is null");
    if (!pResult || pResult->iKind != TextControlResult_t::TextDefinedAlarm)
        return;

    int iSucceeded = 0;
    QStringList failures;
    for (const TextControlResult_t::Channel_t& channel : pResult->vecChannels) {
        iSucceeded += channel.iStatus == TextControlResult_t::Succeeded;
        if (channel.iStatus == TextControlResult_t::Failed) {
            const QString strReason = CErrorCode::GetErroCodeInfor(QObject::tr("Failed Reason"), channel.iErrorCode, true, notice.iSessionId);
            failures << QStringLiteral("%1:%2\n%3\n").arg(QObject::tr("Channel Name"), Text(channel.strName), strReason);
        }
    }

    if (failures.isEmpty())
        return OnTextControlResultNotify(QObject::tr("Successfully sent the text-defined alarm."), {});
    const QString strText = QObject::tr("Finished sending text-defined alarms. Successful: %1, Failed: %2. Click Details to view information on the errors.");
    OnTextControlResultNotify(strText.arg(iSucceeded).arg(failures.size()), failures.join('\n'));
}

void HandleCheckHotSpareWarningInfo(const Notice& notice)
{
    KLOG_INFO("CheckHotSpareWarningNotify");
    if (notice.iResult != 0) {
        if (notice.iResult != NoHotSpare)
            Notifier().AddTextNotification(CErrorCode::GetErroCodeInfor({}, notice.iResult));
        KLOG_ERROR("Failed to call http functions inside QueryHostSpareWarning");
        return;
    }
    const auto* pWarning = notice.Extra<HotSpareWarning_t>();
    if (!pWarning || !pWarning->bWarning || pWarning->bConfirmed)
        return;
    Notifier().AddGetHotSpareWarningNotification(
        CCenterContainer::tr("Time: %1. A switchover was performed on the hot standby. The IP of the active server is %2 now.")
            .arg(LocalTime(Text(pWarning->strTime).toLongLong()), Text(pWarning->strActiveServerIp)));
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

QString GetCloudStorageNotice(int iCode, const QString& strArgument)
{
    // By code, from 1.
    const QStringList texts{
        CCenterContainer::tr("The cloud storage node %1 is offline.").arg(strArgument),
        CCenterContainer::tr("The status of the cloud storage metadata is abnormal."),
        CCenterContainer::tr("The cloud storage system reached the memory limit."),
        CCenterContainer::tr("Reached the limit of %1 for the number of users that the cloud storage system can accommodate.").arg(strArgument),
        CCenterContainer::tr("Reaching the limit for the number of files that can be stored in cloud storage."),
        CCenterContainer::tr("The write traffic in cloud storage is abnormal."),
    };
    return texts.value(iCode - 1);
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
    case LoginNotice_e::CloudStorageChanged:
        if (notice.iResult == 0)
            ShowCloudStorageState({notice.iValue, notice.strText});
        return;
    case LoginNotice_e::MailServerDisconnected:
        return HandleMailServerDisconnected();
    case LoginNotice_e::GlobalEventFailed:
        return HandleGlobalEventFailure(korm::ParseJson(notice.strText));
    case LoginNotice_e::VisitorsOnSite:
        return HandleVisitorsOnSite(korm::ParseJson(notice.strText));
    case LoginNotice_e::TextControlResult:
        return HandleTextControlResultNotify(notice);
    case LoginNotice_e::HotSpareWarning:
        return HandleCheckHotSpareWarningInfo(notice);
    case LoginNotice_e::SystemInfoWarning:
        return WithExtra(notice, HandleSystemInfoWarningNotify);
    case LoginNotice_e::SystemDetectWarning:
        return WithExtra(notice, HandleSystemDetectWarningNotify);
    case LoginNotice_e::DiskWarning:
        return WithExtra(notice, HandleNotifyDiskWarning);
    case LoginNotice_e::DiskAlarm:
        return WithExtra(notice, HandleDiskAlarmEvent);
    case LoginNotice_e::DaylightSavingAbnormal:
        return WithExtra(notice, HandleDaylightMultiZoneCfgAbnormalNotify);
    case LoginNotice_e::PluginInitStatus:
        return WithExtra(notice, HandlePluginInitStatusNotify);
    case LoginNotice_e::SubServerStatus:
        return WithExtra(notice, HandleSubServerStatusChangedNotify);
    case LoginNotice_e::InspectionTask:
        return WithExtra(notice, HandleInspectionTaskNotify);
    default:
        return;
    }
}

void ShowDiskWarning(const DiskWarning_t& warning, const std::set<int>& systemDisks)
{
    std::vector<QString> vecSystemDisk;
    std::vector<QString> vecDataDisk;
    for (const int iDisk : warning.vecDiskNumbers)
        (systemDisks.count(iDisk) ? vecSystemDisk : vecDataDisk).push_back(iDisk == DiskWarning_t::SolidStateDisk ? "SSD" : QString::number(iDisk));

    if (!vecSystemDisk.empty())
        OnNotifySystemDiskWarning(Text(warning.strServerIp), vecSystemDisk);
    if (!vecDataDisk.empty())
        OnNotifyDataDiskWarning(Text(warning.strServerIp), vecDataDisk);
}

void OnNotifySystemDiskWarning(const QString& strServerIp, const std::vector<QString>& vecSystemDisk)
{
    ShowLasting(CCenterContainer::tr("Server %1: Disk %2 is behaving abnormally. It might cause the system to become unstable. Please contact the manufacturer.").arg(strServerIp, DiskList(vecSystemDisk)));
}

void OnNotifyDataDiskWarning(const QString& strServerIp, const std::vector<QString>& vecDataDisk)
{
    ShowLasting(CCenterContainer::tr("Server %1: Local storage disk %2 is behaving abnormally. It might cause abnormalities to appear in data storage. Please replace the disk as soon as possible.").arg(strServerIp, DiskList(vecDataDisk)));
}

void HandleMailServerDisconnected()
{
    ShowLasting(CCenterContainer::tr("The mail server is disconnected. System emails cannot be sent. Please contact the system administrator."));
}

void ShowCloudStorageState(const CloudStorageState_t& state)
{
    ShowLasting(GetCloudStorageNotice(state.iCode, Text(state.strNodeName)));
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
    WYGUI::Notice_t notice;
    notice.strText = GetDeletionText(vecDevices.front());
    Notifier().EnterNotificationCenter(notice);
}

} // namespace Corvane::ServerNotices
