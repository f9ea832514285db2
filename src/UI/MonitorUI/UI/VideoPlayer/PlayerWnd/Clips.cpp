#include "MonitorUI/UI/VideoPlayer/PlayerWnd.h"

#include "MonitorUI/UI/VideoPlayer/FyndraBar/FyndraBar.h"
#include "WindowModule/Container/WindowContain.h"
#include "WindowModule/Control/PlaybackControl.h"
#include "WindowModule/Window/BaseWnd.h"
#include "WindowModule/WindowManager/WindowManager.h"
#include "api/MenuRight.h"
#include "base/Log.h"
#include "facade/ExportDlg.h"
#include "facade/InterfaceSetManager.h"
#include "facade/ProcessMemoryMonitor.h"
#include "facade/UIPluginMessage.h"
#include "facade/VerifyPasswordDlg.h"
#include "facade/playback/PlaybackProgressModule.h"

#include <set>

// Locking, cutting and downloading. The files are written by the download centre, which the bus reaches.

namespace MonitorUI {

using namespace PlaybackLogical;
using namespace WindowModule;
namespace PluginEvent = Vicore::PluginEvent;

namespace {

// Operation-log codes for an account that wrong passwords have locked.
constexpr auto DownloadLockedLogCode = "137";
constexpr auto ExportLockedLogCode = "159";

/// Windows with the same key show the same records.
using RecordsKey = std::tuple<RecordSource_e, int, std::string>;

void Post(int iEvent, const QVariant& value = {})
{
    Vicore::CUIPluginMessage::Instance().PostEvent({iEvent, value});
}

Vicore::RecordLockInfo AxisLockOf(const Lock_Info_t& lock)
{
    const auto timeOf = [](const std::string& strTime) {
        return QDateTime::fromString(QString::fromStdString(strTime), Qt::ISODate).toSecsSinceEpoch();
    };
    return {{timeOf(lock.strBeginTime), timeOf(lock.strEndTime)},
            QString::fromStdString(lock.strUserName),
            QString::fromStdString(lock.strLockTime),
            QString::fromStdString(lock.strReason)};
}

Time_DownLoad_Task_Info_t TaskOf(const CPlaybackControl& control, const QDateTime& begin, const QDateTime& end)
{
    const PlaybackWndInfo_t& info = *control.GetWndInfo();
    Time_DownLoad_Task_Info_t task;
    task.strChannelId = info.strChannelId;
    task.tBegin = begin.toSecsSinceEpoch();
    task.tEnd = end.toSecsSinceEpoch();
    task.eSource = info.eSource;
    task.eStreamType = info.eStreamType;
    task.vecRecords = control.GetRecordList();
    return task;
}

void KeepStreams(std::vector<Record_Info>& vecRecords, const std::vector<VideoLogical::StreamType_e>& streams)
{
    const auto isFiltered = [&streams](const Record_Info& record) {
        const bool bFiltered = std::find(streams.begin(), streams.end(), record.eStreamType) == streams.end();
        if (bFiltered)
            KLOG_INFO("this file will be filter");
        return bFiltered;
    };
    vecRecords.erase(std::remove_if(vecRecords.begin(), vecRecords.end(), isFiltered), vecRecords.end());
}

QString LockedOutText()
{
    return CPlayerWnd::tr("Failed to download video file: Maximum number of failed login attempts has been reached.");
}

} // namespace

// Locks

void CPlayerWnd::OnLockCurrentRecord(int iWndIndex, const QDateTime& beginTime, const QDateTime& endTime)
{
    if (Control* pControl = ControlAt(iWndIndex))
        pControl->LockRecord(beginTime.toSecsSinceEpoch(), endTime.toSecsSinceEpoch());
}

void CPlayerWnd::OnLockCurrentRecord(const std::vector<Vicore::LockVideoInfo_t>& vecLocks)
{
    std::set<RecordsKey> locked;
    for (const Vicore::LockVideoInfo_t& lock : vecLocks) {
        const WndInfo* pInfo = InfoAt(lock.iWndIndex);
        if (pInfo && locked.emplace(pInfo->eSource, pInfo->iSessionId, pInfo->strChannelId).second)
            OnLockCurrentRecord(lock.iWndIndex, lock.begin, lock.end);
    }
}

void CPlayerWnd::HandleLockResult(int iWndIndex, LockOperation_e eOperation, const Lock_Info_t& lock)
{
    const Control* pControl = ControlAt(iWndIndex);
    if (!m_pProgress || !pControl)
        return;

    switch (eOperation) {
    case LockOperation_e::None: {
        m_pProgress->ClearAllRecordLock(iWndIndex);
        std::vector<Lock_Info_t> vecLocks;
        pControl->GetLockListForWindow(vecLocks);
        for (const Lock_Info_t& listed : vecLocks)
            m_pProgress->AddRecordLock(iWndIndex, AxisLockOf(listed));
        return;
    }
    case LockOperation_e::Lock:
        return m_pProgress->AddRecordLock(iWndIndex, AxisLockOf(lock));
    case LockOperation_e::Unlock:
    case LockOperation_e::Expire:
        return m_pProgress->ClearRecordLock(iWndIndex, AxisLockOf(lock));
    }
}

// The modes of the time axis

void CPlayerWnd::OnResetProgressModeBtn()
{
    m_pCtrlBar->ClearClipChecks();
    OnResetProgressAddClipBtn();

    // Clearing the checks puts the quick target search into its idle layout, which the focused window may still
    // offer. Only its buttons: a whole update of the bar would cancel the axis's mode again, and so come back here.
    const CBaseWnd* pWnd = m_pManager->GetWnd(FocusedIndex());
    const Control* pControl = FocusedControl();
    const bool bSearching = pWnd && pWnd->IsFyndraSearchEnabled();
    if (pControl && pControl->HasRecord() && !pControl->GetWndInfo()->bLocalFile && !bSearching)
        m_pCtrlBar->GetFyndraBar()->UpdateBtnState(int(pControl->GetPlayState()));
}

void CPlayerWnd::OnResetProgressAddClipBtn()
{
    m_pCtrlBar->UncheckAddClip();
    if (m_pProgress) {
        m_pProgress->EnterLockMode(false);
        m_pProgress->EnterSelectMode(false);
    }
}

void CPlayerWnd::OnProgressBarIncidentVideo(int nChannel, const QDateTime& startTime, const QDateTime& endTime)
{
    const Control* pControl = ControlAt(nChannel);
    if (!pControl)
        return;
    OnResetProgressAddClipBtn();
    emit SignalProgressBarIncidentVideo(TaskOf(*pControl, startTime, endTime));
}

// The privacy mask

bool CPlayerWnd::HasPrivacyMask(const WndInfo& info) const
{
    return m_pManager->HasChannelCapability(QString::fromStdString(info.strChannelId),
                                            GroupLogical::ChannelCapability::PrivacyMask, info.iSessionId);
}

bool CPlayerWnd::MayRemoveMask(const WndInfo& info) const
{
    const auto pGroup = Vicore::GetGroup(m_pFacade, info.iSessionId);
    return pGroup && pGroup->HasChannelRight(info.strChannelId, GroupLogical::ChannelRight_e::DownloadPrivacy);
}

/// Says why when the mask has to stay.
bool CPlayerWnd::SettleMaskRemoval(const WndInfo& info)
{
    if (!HasPrivacyMask(info)) {
        KLOG_ERROR("download but not have Privacy capability,channelID:%s", info.strChannelId.c_str());
        OnShowNotifyDialog(tr("The device does not support removal of privacy mask."));
        return false;
    }
    const bool bAllowed = MayRemoveMask(info);
    if (!bAllowed)
        OnShowNotifyDialog(tr("No permissions."));
    return bAllowed;
}

// Cuts

std::optional<Time_DownLoad_Task_Info_t> CPlayerWnd::MakeCutTask(const Vicore::CutVideoInfo_t& cut)
{
    const Control* pControl = ControlAt(cut.iWndIndex == NoWndIndex ? FocusedIndex() : cut.iWndIndex);
    if (!pControl || !pControl->HasRecord() || !Vicore::GetGroup(m_pFacade, pControl->GetSessionId()))
        return std::nullopt;

    DownloadTask task = TaskOf(*pControl, cut.begin, cut.end);
    task.iSessionId = pControl->GetSessionId();
    task.eFormat = DownloadFormatOf(cut.strFormat);
    task.strFileName = cut.strFileName;
    task.bRemoveMask = cut.bRemoveMask && SettleMaskRemoval(*pControl->GetWndInfo());
    if (cut.bFilterStreams)
        KeepStreams(task.vecRecords, cut.vecStreamTypes);
    return task;
}

void CPlayerWnd::OnCutCurrentRecord(const Vicore::CutVideoInfo_t& struCutVideoInfo)
{
    if (const auto task = MakeCutTask(struCutVideoInfo))
        PostCutTasks({*task});
}

void CPlayerWnd::OnUserDownloadMulitVideo(const std::vector<Vicore::CutVideoInfo_t>& vecCutVideoInfo)
{
    QVector<DownloadTask> tasks;
    std::set<RecordsKey> collected;
    for (const Vicore::CutVideoInfo_t& cut : vecCutVideoInfo) {
        auto task = MakeCutTask(cut);
        if (!task)
            return;
        task->strRemark = cut.strRemark;
        if (!cut.bFilterStreams && task->eStreamType != VideoLogical::StreamType_e::Any)
            KeepStreams(task->vecRecords, {task->eStreamType});
        if (!task->vecRecords.empty() && collected.emplace(task->eSource, task->iSessionId, task->strChannelId).second)
            tasks.push_back(*task);
    }
    PostCutTasks(tasks);
}

void CPlayerWnd::PostCutTasks(const QVector<DownloadTask>& tasks)
{
    if (!tasks.isEmpty() && !CheckDownloadMemory())
        return OnResetProgressModeBtn();
    // The download centre is opened only where the current site has a connection to download from.
    if (!tasks.isEmpty() && Vicore::GetLoginManager(m_pFacade))
        Post(PluginEvent::OpenDownloadCenter);
    Post(PluginEvent::DownloadByTime, QVariant::fromValue(tasks));
    OnResetProgressModeBtn();
}

bool CPlayerWnd::CheckDownloadMemory()
{
    const bool bExhausted = Vicore::CProcessMemoryMonitor::Instance().IsMemoryExceedLimit();
    if (bExhausted)
        OnShowNotifyDialog(tr("Out of memory. Cannot download the file."));
    return !bExhausted;
}

// The download button

void CPlayerWnd::Download()
{
    const WndInfo* pInfo = InfoAt(FocusedIndex());
    if (!pInfo)
        return;
    if (IsFullScreen())
        ToggleFullScreen();
    if (!m_pManager->HasMenuRight(MenuRight::VideoDownload))
        return OnShowNotifyDialog(tr("No permissions."));
    if (pInfo->IsFileSource())
        return DownloadCloudFile();

    // Made first, because the window may be gone once the password has been asked for.
    const RMX::CPlaybackToDownloadPara_t request = MakeDownloadRequest(*pInfo);
    if (Config().HasPanelBarFlag(PanelBar_DownloadNeedsPassword) && !VerifyPassword())
        return;
    Post(PluginEvent::OpenDownloadCenter);
    Post(PluginEvent::DownloadPlayback, QVariant::fromValue(request));
}

bool CPlayerWnd::VerifyPassword()
{
    if (!m_pPasswordDlg) {
        m_pPasswordDlg = new Vicore::CVerifyPasswordDlg(this);
        m_pPasswordDlg->ShowWidgetTip(false);
        m_pPasswordDlg->SetMoudleContent(DownloadLockedLogCode, LockedOutText());
    }
    m_pPasswordDlg->Init(m_pFacade);
    m_pPasswordDlg->ResetUI();
    return m_pPasswordDlg->exec() == QDialog::Accepted;
}

RMX::CPlaybackToDownloadPara_t CPlayerWnd::MakeDownloadRequest(const WndInfo& focused) const
{
    RMX::CPlaybackToDownloadPara_t request;
    request.bCentreRecords = focused.eSource == RecordSource_e::Centre;
    request.begin = QDateTime::fromSecsSinceEpoch(focused.tRangeBegin);
    request.end = QDateTime::fromSecsSinceEpoch(focused.tRangeEnd);
    request.bBodyCamera = focused.iDeviceType == GroupLogical::DeviceType::BodyCamera;

    if (!m_pManager->IsSyncPlayback()) {
        request.iSessionId = focused.iSessionId;
        if (!focused.strChannelId.empty())
            request.channelIds << QString::fromStdString(focused.strChannelId);
        return request;
    }
    for (int i = 0; i < m_pContain->GetWndCount(); ++i) {
        if (const WndInfo* pInfo = InfoAt(i); pInfo && !pInfo->strChannelId.empty()) {
            request.channelIds << QString::fromStdString(pInfo->strChannelId);
            request.sessionIds << pInfo->iSessionId;
        }
    }
    return request;
}

void CPlayerWnd::DownloadCloudFile()
{
    if (!CheckDownloadMemory())
        return;
    if (!m_pExportDlg) {
        m_pExportDlg = new Vicore::CExportDlg(this);
        m_pExportDlg->SetTitleName(tr("Download"));
        m_pExportDlg->SetFailedLogInfo({ExportLockedLogCode, LockedOutText()});
        connect(m_pExportDlg, &Vicore::CExportDlg::SignalQuerySafePasswordResult, this,
                &CPlayerWnd::OnQuerySafePasswordFinish);
    }
    m_pExportDlg->Init(m_pFacade);
    m_pExportDlg->QuerySafePassword();
}

void CPlayerWnd::OnQuerySafePasswordFinish(bool bSuccess)
{
    const QPointer<CPlayerWnd> self(this);
    if (!bSuccess || !m_pExportDlg || m_pExportDlg->DirectExec() != QDialog::Accepted || !self)
        return;
    const Control* pControl = FocusedControl();
    if (!pControl || !pControl->HasRecord())
        return;

    const WndInfo& info = *pControl->GetWndInfo();
    const OSS_DownLoad_Task_Info_t task{
        info.strChannelId,  info.strFilePath,     info.strChannelName,
        info.strDeviceName, info.iSessionId,      m_pExportDlg->GetExportParam().strFolder,
        m_cloudFile.strKey, m_cloudFile.strKeyId, pControl->GetRecordList().front()};
    Post(PluginEvent::OpenDownloadCenter);
    Post(PluginEvent::DownloadCloudFile, QVariant::fromValue(task));
}

} // namespace MonitorUI
