#include "Corvane/Shell/CenterContainer.h"

#include "base/Log.h"
#include "facade/ErrorCode.h"
#include "facade/TimeConvert.h"
#include "widgets/WyMessageNotify.h"

#include <QRegularExpression>

// The server's warnings. The login manager reports them on its own thread, where they are only taken apart and
// written as text; what the user sees is made on the GUI thread, in the slots at the end.

using namespace UserLogical;
using Vicore::CErrorCode;
using WYGUI::WyMessageNotify;

namespace Corvane {
namespace {

QString Text(const std::string& strText)
{
    return QString::fromStdString(strText);
}

QString LocalTime(qint64 llSeconds)
{
    return Vicore::CTimeConvert::GetInstance().GetFormatLocalTime(llSeconds);
}

/// The fewest digits that give the float back: 97.3 stays "97.3" and does not become 97.30000305175781, and 80 is not
/// written as 8e+01.
QString ShortestNumber(float fValue)
{
    QString strExponent;
    for (int iDigits = 1; iDigits <= 9; ++iDigits) {
        const QString strNumber = QString::number(fValue, 'g', iDigits);
        if (strNumber.toFloat() != fValue)
            continue;
        if (!strNumber.contains('e'))
            return strNumber;
        if (strExponent.isEmpty())
            strExponent = strNumber;
    }
    return strExponent.isEmpty() ? QString::number(fValue, 'g', 9) : strExponent;
}

/// 90 minutes are "1.5", 120 are "2".
QString Hours(int iMinutes)
{
    static const QRegularExpression trailingZeros(R"(\.?0+$)");
    return QString::number(iMinutes / 60.0, 'f', 1).remove(trailingZeros);
}

QString DiskList(const std::vector<QString>& vecDisks)
{
    return QStringList(vecDisks.begin(), vecDisks.end()).join(CCenterContainer::tr(","));
}

// Texts whose untranslated form is also the key of their notice, so that a repeat replaces the one on show
constexpr auto LoopbackAdapterText = QT_TRANSLATE_NOOP(
    "Corvane::CCenterContainer", "Local loopback adapter has been installed on %1. Please uninstall it.");
constexpr auto DaylightSavingOffText = QT_TRANSLATE_NOOP(
    "Corvane::CCenterContainer", "The DST of server %1 operating system is not enabled. Please enable it.");
constexpr auto InspectionTaskText =
    QT_TRANSLATE_NOOP("Corvane::CCenterContainer", "The inspection results of inspection task %1 on %2 need to be "
                                                   "reviewed and processed within 5 minutes.");

} // namespace

// On the login manager's thread

void CCenterContainer::HandleUserIdNotify(const std::string& strUserId)
{
    if (const auto pUser = User())
        pUser->RequestUserSwitches(strUserId.empty() ? LoginInfo().value_or(CurrentLoginInfo_t()).strUserId
                                                     : strUserId);
}

void CCenterContainer::HandleSystemInfoWarningNotify(const LoginNotice& notice)
{
    const auto* pWarning = notice.Extra<SystemInfoWarning_t>();
    if (!pWarning)
        return;
    KLOG_INFO("SystemInfoWarningNotify");
    emit SignalNotifySystemInfoWarning(static_cast<int>(pWarning->eMode), Text(pWarning->strServerIp),
                                       pWarning->fFreeCapacity, pWarning->fFreePercent, pWarning->bCapacityWarning,
                                       pWarning->fCpuPercent, pWarning->bCpuWarning, pWarning->fMemoryPercent,
                                       pWarning->bMemoryWarning, pWarning->bDiskIOWarning, pWarning->iDiskIOMinutes,
                                       pWarning->fDiskIOThreshold);
}

void CCenterContainer::HandleSystemDetectWarningNotify(const LoginNotice& notice)
{
    const auto* pWarning = notice.Extra<SystemDetectWarning_t>();
    if (!pWarning)
        return;
    KLOG_INFO("SystemDetectWarningNotify");
    emit SignalNotifySystemDetectWarning(static_cast<int>(pWarning->eMode), Text(pWarning->strServerIp),
                                         pWarning->iStatus);
}

void CCenterContainer::HandleDiskAlarmEvent(const LoginNotice& notice)
{
    if (const auto* pAlarm = notice.Extra<DiskAlarm_t>())
        emit SignalNotifyDiskAlarmEvent(Text(pAlarm->strServerIp), Text(pAlarm->strPath), pAlarm->iType,
                                        pAlarm->iStatus);
}

void CCenterContainer::HandleDaylightMultiZoneCfgAbnormalNotify(const LoginNotice& notice)
{
    if (const auto* pFault = notice.Extra<DaylightSavingAbnormal_t>())
        emit SignalNotifyDaylightMultiZoneCfgAbnormal(Text(pFault->strServerIp), pFault->iErrorCode);
}

void CCenterContainer::HandleTextControlResultNotify(const LoginNotice& notice)
{
    const auto* pResult = notice.Extra<TextControlResult_t>();
    if (!pResult) {
        KLOG_INFO("HandleTextControlResultNotify of param is null");
        return;
    }
    if (pResult->iKind != TextControlResult_t::TextDefinedAlarm)
        return;

    int iSucceeded = 0;
    QStringList failures;
    for (const TextControlResult_t::Channel_t& channel : pResult->vecChannels) {
        iSucceeded += channel.iStatus == TextControlResult_t::Succeeded;
        if (channel.iStatus == TextControlResult_t::Failed) {
            const QString strReason =
                CErrorCode::GetErroCodeInfor(QObject::tr("Failed Reason"), channel.iErrorCode, true, notice.iSessionId);
            failures << QObject::tr("Channel Name") + ":" + Text(channel.strName) + "\n" + strReason + "\n";
        }
    }

    if (failures.isEmpty())
        return emit SignalTextControlResultNotify(QObject::tr("Successfully sent the text-defined alarm."), {});
    const QString strText = QObject::tr("Finished sending text-defined alarms. Successful: %1, Failed: %2. Click "
                                        "Details to view information on the errors.");
    emit SignalTextControlResultNotify(strText.arg(iSucceeded).arg(failures.size()), failures.join('\n'));
}

void CCenterContainer::HandleDatabaseTablesCorrupted(const LoginNotice& notice)
{
    const auto* pCorrupted = notice.Extra<TablesCorrupted_t>();
    const auto pLoginManager = LoginManager();
    if (!pCorrupted || !pLoginManager)
        return;

    QStringList functions;
    for (const std::string& strTable : pCorrupted->vecTables)
        functions << Text(pLoginManager->GetFunctionOfTable(strTable));
    functions.removeAll({});
    emit SignalNotifyMessage(tr("One or more tables corrupted in the database. They will affect the %1 function.")
                                 .arg(functions.join(tr(","))),
                             true, {});
}

void CCenterContainer::HandleInspectionTaskNotify(const LoginNotice& notice)
{
    const auto* pTask = notice.Extra<InspectionTask_t>();
    if (!pTask)
        return;
    const QString strTime = LocalTime(Text(pTask->strTime).toLongLong() / 1000);
    emit SignalNotifyMessage(tr(InspectionTaskText).arg(Text(pTask->strTaskName), strTime), true, InspectionTaskText);
}

void CCenterContainer::HandleNotifyDiskWarning(const LoginNotice& notice)
{
    const auto* pWarning = notice.Extra<DiskWarning_t>();
    if (!pWarning)
        return;
    KLOG_INFO("DiskWarningNotify");
    SortDiskWarning(*pWarning, {DiskWarning_t::SystemDisk, DiskWarning_t::SolidStateDisk});
}

void CCenterContainer::SortDiskWarning(const DiskWarning_t& warning, const std::set<int>& systemDisks)
{
    std::vector<QString> vecSystemDisk;
    std::vector<QString> vecDataDisk;
    for (const int iDisk : warning.vecDiskNumbers) {
        const QString strDisk = iDisk == DiskWarning_t::SolidStateDisk ? "SSD" : QString::number(iDisk);
        (systemDisks.count(iDisk) ? vecSystemDisk : vecDataDisk).push_back(strDisk);
    }

    if (!vecSystemDisk.empty())
        OnNotifySystemDiskWarning(Text(warning.strServerIp), vecSystemDisk);
    if (!vecDataDisk.empty())
        OnNotifyDataDiskWarning(Text(warning.strServerIp), vecDataDisk);
}

void CCenterContainer::OnNotifySystemDiskWarning(QString strServerIp, std::vector<QString> vecSystemDisk)
{
    if (vecSystemDisk.empty())
        return;
    emit SignalNotifyMessage(tr("Server %1: Disk %2 is behaving abnormally. It might cause the system to become "
                                "unstable. Please contact the manufacturer.")
                                 .arg(strServerIp, DiskList(vecSystemDisk)),
                             true, {});
}

void CCenterContainer::OnNotifyDataDiskWarning(QString strServerIp, std::vector<QString> vecDataDisk)
{
    if (vecDataDisk.empty())
        return;
    emit SignalNotifyMessage(tr("Server %1: Local storage disk %2 is behaving abnormally. It might cause "
                                "abnormalities to appear in data storage. Please replace the disk as soon as possible.")
                                 .arg(strServerIp, DiskList(vecDataDisk)),
                             true, {});
}

void CCenterContainer::HandlePluginInitStatusNotify(const LoginNotice& notice)
{
    const auto* pPlugin = notice.Extra<PluginInitStatus_t>();
    if (!pPlugin)
        return;
    KLOG_INFO("HandlePluginInitStatusNotify");
    QString strText;
    if (pPlugin->iStatus == PluginInitStatus_t::Initializing)
        strText = tr("Initializing the %1 plug-in of IP address %2. It will take about 1 minute. To ensure that the "
                     "service is running stably, please do not restart or stop the central platform service during "
                     "initialization.");
    else if (pPlugin->iStatus == PluginInitStatus_t::Finished)
        strText = tr("Finished initializing the %1 plug-in of IP address %2.");
    if (!strText.isEmpty())
        emit SignalNotifyMessage(strText.arg(Text(pPlugin->strPluginName), Text(pPlugin->strServerIp)), true, {});
}

void CCenterContainer::HandleSubServerStatusChangedNotify(const LoginNotice& notice)
{
    const auto* pServer = notice.Extra<SubServerStatus_t>();
    if (!pServer)
        return;
    KLOG_INFO("SubServerStatusChangedNotify");
    if (pServer->iStatus == SubServerStatus_t::Online)
        emit SignalNotifyMessage(tr("The distributed server with IP %1 is online.").arg(Text(pServer->strServerIp)),
                                 true, {});
    else if (pServer->iStatus == SubServerStatus_t::Offline)
        emit SignalNotifyMessage(tr("The distributed server with IP %1 is offline. Please process it as soon as "
                                    "possible.")
                                     .arg(Text(pServer->strServerIp)),
                                 true, {});
}

void CCenterContainer::HandleMailServerDisconnected()
{
    emit SignalNotifyMessage(tr("The mail server is disconnected. System emails cannot be sent. Please contact the "
                                "system administrator."),
                             true, {});
}

// On the GUI thread

void CCenterContainer::OnNotifyMessage(const QString& strMsg, bool bEnterNotificationCenter,
                                       const QString& strNotifyFlag)
{
    WyMessageNotify::Instance().AddTextNotification(strMsg, bEnterNotificationCenter, strNotifyFlag);
}

void CCenterContainer::OnNotifySystemInfoWarning(int iMode, const QString& strServerIp, float /*fFreeCapcity*/,
                                                 float /*fFreePercent*/, bool bCapcityWarning, float fCpuPercent,
                                                 bool bCpuWarning, float fMemoryPercent, bool bMemoryWarning,
                                                 bool bDiskIOWarning, int iDiskIODuration, float fDiskIOTreshold)
{
    QString strServer;
    if (iMode == static_cast<int>(ServerMode_e::Distributed))
        strServer = tr("Distributed Server: %1").arg(strServerIp);
    else if (iMode == static_cast<int>(ServerMode_e::Central))
        strServer = tr("Central Server: %1").arg(strServerIp);
    const auto show = [&](const QString& strText) {
        OnNotifyMessage(QString("%1 %2").arg(strServer, strText), true, {});
    };

    if (bCapcityWarning)
        show(tr("There is too much historical data and the disk space is insufficient. Please contact technical "
                "support."));
    if (bCpuWarning)
        show(tr("Server CPU (%1%) usage is too high. Please close unnecessary background processes.")
                 .arg(ShortestNumber(fCpuPercent)));
    if (bMemoryWarning)
        show(tr("Server memory (%1%) usage is too high. Please close unnecessary background processes.")
                 .arg(ShortestNumber(fMemoryPercent)));
    if (bDiskIOWarning) {
        const QString strThreshold = QString("%1%").arg(ShortestNumber(fDiskIOTreshold));
        OnNotifyMessage(tr("The I/O of the installation disk for the server with IP %1 exceeded %3 for %2 hours. "
                           "Please check the health status of the disk.")
                            .arg(strServerIp, Hours(iDiskIODuration), strThreshold),
                        true, {});
    }
}

void CCenterContainer::OnNotifySystemDetectWarning(int iMode, const QString& strServerIp, int iStatus)
{
    if (iStatus == 0)
        return;
    QString strServer;
    if (iMode == static_cast<int>(ServerMode_e::Distributed))
        strServer = tr("Distributed Server %1").arg(strServerIp);
    else if (iMode == static_cast<int>(ServerMode_e::Central))
        strServer = tr("Central Server %1").arg(strServerIp);
    OnNotifyMessage(tr(LoopbackAdapterText).arg(strServer), true, LoopbackAdapterText);
}

void CCenterContainer::OnNotifyDiskAlarmEvent(const QString& strIp, const QString& strPath, int iType, int iStatus)
{
    if (iType == DiskAlarm_t::ReadWrite)
        OnNotifyMessage(tr("Read/write of disk %2 on server %1 is abnormal.").arg(strIp, strPath), false, {});
    else if (iType == DiskAlarm_t::Fault && iStatus == DiskAlarm_t::Raised)
        OnNotifyMessage(tr("Disk %2 on server %1 is abnormal.").arg(strIp, strPath), true, {});
    else if (iType == DiskAlarm_t::Fault && iStatus == DiskAlarm_t::Resolved)
        OnNotifyMessage(tr("The fault of disk %2 on server %1 was resolved.").arg(strIp, strPath), true, {});
}

void CCenterContainer::OnHandleDaylightMultiZoneCfgAbnormalNotify(const QString& strServerIp, int iErrorCode)
{
    if (iErrorCode == DaylightSavingAbnormal_t::NotEnabled) {
        OnNotifyMessage(tr(DaylightSavingOffText).arg(strServerIp), true, DaylightSavingOffText);
    } else if (iErrorCode == DaylightSavingAbnormal_t::RulesDiffer) {
        OnNotifyMessage(tr("The DST rule of the platform corresponding to server %1 and that of the operating system "
                           "do not match. It might be necessary to update the DST rule of the operating system or "
                           "contact technical support to update the platform's DST rule.")
                            .arg(strServerIp),
                        true, {});
    }
}

void CCenterContainer::OnTextControlResultNotify(const QString& strNotify, const QString& strDetail)
{
    const QString strTitle = tr("Prompt Message");
    if (strDetail.isEmpty())
        return WyMessageNotify::Instance().AddSuccessNotification(strNotify, strTitle, false);
    WyMessageNotify::Instance().AddDetailNotification(strNotify, strTitle, strDetail, true);
}

} // namespace Corvane
