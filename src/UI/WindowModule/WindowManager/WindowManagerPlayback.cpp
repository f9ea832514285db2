#include "WindowModule/WindowManager/WindowManager.h"

#include "WindowModule/Container/WindowContain.h"
#include "WindowModule/Control/PlaybackControl.h"
#include "WindowModule/Control/PreviewControl.h"
#include "WindowModule/Control/SyncPlaybackControl.h"
#include "WindowModule/Door/DoorControl.h"
#include "WindowModule/Factory/LocalVideoWindowFactory.h"
#include "WindowModule/Factory/PlaybackWindowFactory.h"
#include "WindowModule/POS/POSControl.h"
#include "WindowModule/VideoIntercom/VideoIntercomControl.h"
#include "WindowModule/Window/LocalVideoWnd.h"
#include "base/Log.h"
#include "facade/AlarmFrame.h"
#include "facade/LocalSettings.h"
#include "facade/ProcessMemoryMonitor.h"
#include "widgets/WyMessageNotify.h"

namespace WindowModule {

using PlaybackLogical::RecordQueryParam_t;

namespace {

constexpr int NormalSpeedLevel = 7;
constexpr int MaxSpeedLevel = 13;
/// Above this speed a device sends only key frames, so coming down to it takes a new stream.
constexpr int MaxFullFrameSpeed = 4 * NormalSpeed;
constexpr int HighSpeed = 8 * NormalSpeed;
constexpr size_t MaxFastSyncWnds = 4;
constexpr int MaxDecodingLoad = 32;
constexpr QPoint SimulatedClick(10, 10);

bool HasMemoryForPlayback()
{
    if (!Vicore::CProcessMemoryMonitor::Instance().IsMemoryExceedLimit())
        return true;
    WYGUI::WyMessageNotify::Instance().AddTextNotification(
        CWindowManager::tr("Out of memory. Cannot play back video."));
    return false;
}

PlayParam_t PlayParamAt(const PlaybackWndInfo_t& info, int64_t tTime, bool bKeepPicture)
{
    return {info.tRangeBegin, tTime, info.tRangeEnd, info.bBackward, bKeepPicture, false, info.iSpeed};
}

/// A window that starts again from another time reports its first picture there, which its host waits for.
void ReportFirstPicture(CPlaybackControl& control)
{
    if (control.GetPlayer())
        control.SetVideoCallBackEnable(VideoLogical::VideoCallback_e::FirstPicture, true);
}

} // namespace

// Look-ups

CPlaybackWnd* CWindowManager::GetPlaybackWnd(int iWndIndex) const
{
    CBaseWnd* pWnd = GetWnd(iWndIndex);
    return pWnd && pWnd->IsPlaybackWnd() ? static_cast<CPlaybackWnd*>(pWnd) : nullptr;
}

CPlaybackControl* CWindowManager::GetPlaybackControl(int iWndIndex) const
{
    const auto entry = m_registry.find(iWndIndex);
    return entry == m_registry.end() ? nullptr : entry->second.GetPlaybackControl();
}

PlaybackWndInfo_t* CWindowManager::GetPlaybackWndInfo(int iWndIndex) const
{
    CPlaybackControl* pControl = GetPlaybackControl(iWndIndex);
    return pControl ? pControl->GetWndInfo() : nullptr;
}

std::shared_ptr<VideoLogical::IVideoPlayer> CWindowManager::GetPlaybackObjectOf(int iWndIndex) const
{
    const CPlaybackControl* pControl =
        iWndIndex >= 0 && GetPlaybackWndOf(iWndIndex) ? GetPlaybackControl(iWndIndex) : nullptr;
    return pControl ? pControl->GetPlayer() : nullptr;
}

void CWindowManager::SetPlaybackWndOption(int iWndIndex, int iValue)
{
    if (CPlaybackWnd* pWnd = GetPlaybackWnd(iWndIndex))
        pWnd->SetPlayOption(iValue);
}

int CWindowManager::WithPlaybackWnd(int iWndIndex, const std::function<int(CPlaybackWnd&)>& action) const
{
    CPlaybackWnd* pWnd = GetPlaybackWnd(TargetIndex(iWndIndex));
    return pWnd && pWnd->GetPlaybackControl() ? action(*pWnd) : WndResult_InvalidWnd;
}

CPlaybackWnd* CWindowManager::CreatePlaybackWnd(int iWndIndex, int& iSessionId)
{
    if (iSessionId < 1)
        KLOG_ERROR("struQueryParam iSessionID:%d", iSessionId);
    if (!ResolveSession(iSessionId))
        return nullptr;
    return static_cast<CPlaybackWnd*>(
        CPlaybackWindowFactory::Instance().CreateWindow(iWndIndex, this, GetWindowContain(), iSessionId));
}

// Querying and opening

int CWindowManager::QueryRecord(int iWndIndex, RecordQueryParam_t& param, bool bQueryTagLock, int64_t tPlayTime)
{
    if (iWndIndex < 0)
        return WndResult_InvalidWnd;
    if (!HasUserManager()) {
        if (param.iSessionId < 1)
            KLOG_ERROR("struQueryParam iSessionID:%d", param.iSessionId);
        return WndResult_Failed;
    }
    CPlaybackWnd* pWnd = CreatePlaybackWnd(iWndIndex, param.iSessionId);
    return pWnd ? NoteOpened(iWndIndex, pWnd->QueryRecord(param, bQueryTagLock, tPlayTime)) : WndResult_Failed;
}

bool CWindowManager::HasUserManager() const
{
    return m_pFacade && m_pFacade->GetUserManager();
}

int CWindowManager::QueryLinkedRecord(int iWndIndex, SiteChannelInfo_t& device, RecordQueryParam_t& param,
                                      int64_t tPlayTime, const LinkLookup& linkedTo, WndResult_e eNotLinked)
{
    if (!HasUserManager())
        return WndResult_Failed;
    if (device.iSessionID < 1)
        device.iSessionID = CurrentSession();
    if (!linkedTo)
        return WndResult_Failed;
    const std::vector<std::string> links = linkedTo(device);
    if (links.empty())
        return eNotLinked;
    param.strChannelId = links.front();
    param.iSessionId = device.iSessionID;
    return QueryRecord(iWndIndex, param, false, tPlayTime);
}

template <class Control>
CWindowManager::LinkLookup CWindowManager::LinksOf(Control* pControl)
{
    if (!pControl)
        return {};
    return [pControl](const SiteChannelInfo_t& device) {
        std::vector<std::string> ids;
        pControl->GetLinkedChannels(device, ids);
        return ids;
    };
}

int CWindowManager::QueryDoorLinkedRecord(int iWndIndex, SiteChannelInfo_t& door, RecordQueryParam_t& param,
                                          int64_t tPlayTime)
{
    return QueryLinkedRecord(iWndIndex, door, param, tPlayTime, LinksOf(GetDoorControl()), WndResult_DoorNotLinked);
}

int CWindowManager::QueryLiftLinkedRecord(int iWndIndex, SiteChannelInfo_t& lift, RecordQueryParam_t& param,
                                          int64_t tPlayTime)
{
    return QueryLinkedRecord(iWndIndex, lift, param, tPlayTime, LinksOf(GetLiftControl()), WndResult_DoorNotLinked);
}

int CWindowManager::QueryPosLinkedRecord(int iWndIndex, SiteChannelInfo_t& terminal, RecordQueryParam_t& param,
                                         int64_t tPlayTime)
{
    CPOSControl* pPos = GetPOSControl();
    LinkLookup linkedTo;
    if (pPos) {
        linkedTo = [pPos](const SiteChannelInfo_t& device) {
            return pPos->GetPosLinkChannels(device.strChannelId.toStdString(), device.iSessionID);
        };
    }
    return QueryLinkedRecord(iWndIndex, terminal, param, tPlayTime, linkedTo, WndResult_PosNotLinked);
}

int CWindowManager::QueryIntercomLinkedRecord(int iWndIndex, const QString& strChannelId, RecordQueryParam_t& param,
                                              int64_t tPlayTime)
{
    CVideoIntercomControl* pIntercom = GetIntercomControl();
    if (!pIntercom)
        return WndResult_Failed;
    // A door or intercom window keeps the site it was opened on; any other window looks in the current one.
    const SiteChannelInfo_t channel{strChannelId, GetWndSessionId(iWndIndex)};
    std::vector<std::string> links;
    pIntercom->GetLinkedChannels(channel, links);
    if (links.empty())
        return WndResult_IntercomNotLinked;
    // The caller names the site in which the records are looked for.
    param.strChannelId = links.front();
    return QueryRecord(iWndIndex, param, false, tPlayTime);
}

int CWindowManager::QueryOssFileExist(int iWndIndex, SyncPlaybackItem file)
{
    if (iWndIndex < 0)
        return WndResult_InvalidWnd;
    if (!HasUserManager()) {
        if (file.iSessionId < 1)
            KLOG_ERROR("struQueryParam iSessionID:%d", file.iSessionId);
        return WndResult_Failed;
    }
    CPlaybackWnd* pWnd = CreatePlaybackWnd(iWndIndex, file.iSessionId);
    return pWnd ? NoteOpened(iWndIndex, pWnd->QueryOssFileExist(file)) : WndResult_Failed;
}

int CWindowManager::SetOSSFilePlaybackInfo(int iWndIndex, SyncPlaybackItem file)
{
    iWndIndex = TargetIndex(iWndIndex);
    if (!GetWindowContain() || iWndIndex < 0)
        return WndResult_InvalidWnd;
    if (file.iSessionId < 1)
        KLOG_ERROR("struParam iSessionID:%d", file.iSessionId);
    if (!HasUserManager() || !ResolveSession(file.iSessionId))
        return WndResult_Failed;
    CPlaybackWnd* pWnd = CreatePlaybackWnd(iWndIndex, file.iSessionId);
    return pWnd ? NoteOpened(iWndIndex, pWnd->SetOSSFilePlaybackInfo(file)) : WndResult_InvalidWnd;
}

int CWindowManager::OpenPlayback(int iWndIndex, SyncPlaybackItem file)
{
    iWndIndex = TargetIndex(iWndIndex);
    if (iWndIndex < 0)
        return WndResult_InvalidWnd;
    if (!HasMemoryForPlayback() || !ResolveSession(file.iSessionId))
        return WndResult_Failed;
    CPlaybackWnd* pWnd = CreatePlaybackWnd(iWndIndex, file.iSessionId);
    return pWnd ? NoteOpened(iWndIndex, pWnd->OpenPlayback(file)) : WndResult_InvalidWnd;
}

CPlaybackWnd* CWindowManager::CreateLocalFileWnd(int iWndIndex)
{
    // The factory may keep a playback window that is there; only a local-file window shows a picture for sound.
    auto* pWnd = static_cast<CPlaybackWnd*>(
        CLocalVideoWindowFactory::Instance().CreateWindow(iWndIndex, this, GetWindowContain()));
    if (auto* pLocal = qobject_cast<CLocalVideoWnd*>(pWnd))
        pLocal->SetAudioOnly(m_bLocalFileAudio);
    return pWnd;
}

int CWindowManager::OpenLocalVideo(int iWndIndex, const QString& strPath)
{
    iWndIndex = TargetIndex(iWndIndex);
    if (iWndIndex < 0)
        return WndResult_InvalidWnd;
    if (!HasMemoryForPlayback())
        return WndResult_Failed;
    CPlaybackWnd* pWnd = CreateLocalFileWnd(iWndIndex);
    return pWnd ? NoteOpened(iWndIndex, pWnd->OpenLocalFile(strPath)) : WndResult_InvalidWnd;
}

int CWindowManager::StartLocalFileInWnd(int iWndIndex)
{
    return WithPlaybackWnd(iWndIndex, [](CPlaybackWnd& wnd) {
        wnd.ResumePlayback();
        wnd.SetPlayStatus(PlayStatus_Playing);
        return int(WndResult_Ok);
    });
}

int CWindowManager::OpenLocalFileInWnd(int iWndIndex, const QString& strPath, int iSessionId)
{
    if (iWndIndex < 0)
        return WndResult_InvalidWnd;
    CPlaybackWnd* pWnd = ResolveSession(iSessionId) ? CreatePlaybackWnd(iWndIndex, iSessionId) : nullptr;
    return pWnd ? NoteOpened(iWndIndex, pWnd->OpenLocalFile(strPath)) : WndResult_Failed;
}

int CWindowManager::OpenLocalFiles(int iWndIndex, const QStringList& files)
{
    if (files.isEmpty() || iWndIndex < 0)
        return WndResult_Failed;
    CPlaybackWnd* pWnd = CreateLocalFileWnd(iWndIndex);
    return pWnd ? NoteOpened(iWndIndex, pWnd->OpenLocalFile(files.front())) : WndResult_Failed;
}

int CWindowManager::OpenLocalFileInWndEx(int iWndIndex, const QString& strPath, int64_t tStart, int iSessionId)
{
    if (iWndIndex < 0)
        return WndResult_InvalidWnd;
    CPlaybackWnd* pWnd = ResolveSession(iSessionId) ? CreatePlaybackWnd(iWndIndex, iSessionId) : nullptr;
    if (!pWnd)
        return WndResult_Failed;
    const int iResult = pWnd->OpenLocalFile(strPath);
    if (iResult == WndResult_Ok && tStart > 0)
        pWnd->SetLocalPlayPos(tStart);
    return NoteOpened(iWndIndex, iResult);
}

int CWindowManager::SetRecordListInWnd(int iWndIndex, const std::string& strChannelId,
                                       const std::vector<PlaybackLogical::Record_Info>& records, int iSessionId)
{
    if (iWndIndex < 0)
        return WndResult_InvalidWnd;
    CPlaybackWnd* pWnd = ResolveSession(iSessionId) ? CreatePlaybackWnd(iWndIndex, iSessionId) : nullptr;
    return pWnd ? NoteOpened(iWndIndex, pWnd->SetRecordList(strChannelId, records)) : WndResult_Failed;
}

// Starting and stopping

int CWindowManager::StartPlaybackInWnd(int iWndIndex, const PlayParam_t& param, bool bRestart, bool bSilent)
{
    return WithPlaybackWnd(iWndIndex, [&](CPlaybackWnd& wnd) { return wnd.StartPlayback(param, bRestart, bSilent); });
}

int CWindowManager::StartPlaybackOrSync(int iWndIndex, const PlayParam_t& param)
{
    return IsSyncPlayback() ? m_pSyncPlayback->PlaySyncGroup(GetPlaybackWnd(iWndIndex), param)
                            : StartPlaybackInWnd(iWndIndex, param);
}

int CWindowManager::PlayAtTime(int iWndIndex, int64_t tTime, bool bKeepPicture, bool bLeaveClock)
{
    CPlaybackWnd* pWnd = GetPlaybackWnd(iWndIndex);
    if (!pWnd || !pWnd->GetPlaybackControl())
        return WndResult_InvalidWnd;
    if (IsSyncPlayback() && !bLeaveClock)
        return m_pSyncPlayback->SeekSyncPlayback(pWnd, tTime);

    if (m_pSyncPlayback && bLeaveClock)
        m_pSyncPlayback->ClosePlayGroup(pWnd);
    if (!bLeaveClock)
        ReportFirstPicture(*pWnd->GetPlaybackControl());
    return pWnd->StartPlayback(PlayParamAt(*GetPlaybackWndInfo(iWndIndex), tTime, bKeepPicture), false, true);
}

int CWindowManager::StopPlaybackInWnd(int iWndIndex, bool bKeepPicture)
{
    CPlaybackWnd* pWnd = GetPlaybackWnd(TargetIndex(iWndIndex));
    if (!pWnd)
        return WndResult_InvalidWnd;
    // Unlike StopPlaybackInWndKeepSync, this ends synchronous playback for the whole area.
    RemoveFromSyncGroup(pWnd);
    StopSyncPlayback(false, false);
    pWnd->StopPlayback(bKeepPicture, false);
    SetAreaVideoState(false, true);
    return WndResult_Ok;
}

int CWindowManager::StopPlaybackInWndKeepSync(int iWndIndex, bool bKeepPicture, bool bResetSleep)
{
    CPlaybackWnd* pWnd = GetPlaybackWnd(iWndIndex);
    if (!pWnd)
        return WndResult_InvalidWnd;
    RemoveFromSyncGroup(pWnd);
    pWnd->StopPlayback(bKeepPicture, bResetSleep);
    SetAreaVideoState(false, true);
    return WndResult_Ok;
}

// While it plays

int CWindowManager::PausePlayback(int iWndIndex, bool bShowStill)
{
    return WithPlaybackWnd(iWndIndex, [&](CPlaybackWnd& wnd) {
        return IsSyncPlayback() ? m_pSyncPlayback->PauseSyncPlayback(&wnd, bShowStill) : wnd.PausePlayback(bShowStill);
    });
}

int CWindowManager::ResumePlayback(int iWndIndex)
{
    return WithPlaybackWnd(iWndIndex, [&](CPlaybackWnd& wnd) {
        return IsSyncPlayback() ? m_pSyncPlayback->ResumeSyncPlayback(&wnd) : wnd.ResumePlayback();
    });
}

int CWindowManager::StepFrameInWnd(int iWndIndex)
{
    return WithPlaybackWnd(iWndIndex, [&](CPlaybackWnd& wnd) -> int {
        if (!IsSyncPlayback())
            return wnd.StepFrame();
        m_pSyncPlayback->StepSyncPlayback(&wnd);
        return WndResult_Ok;
    });
}

int CWindowManager::SetPlayDirectionInWnd(int iWndIndex, bool bBackward)
{
    return WithPlaybackWnd(iWndIndex, [&](CPlaybackWnd& wnd) { return wnd.SetPlayDirection(bBackward); });
}

int CWindowManager::SeekPlayPosInWnd(int iWndIndex, float fPos)
{
    return WithPlaybackWnd(iWndIndex, [&](CPlaybackWnd& wnd) { return wnd.SeekPlayPos(fPos); });
}

int CWindowManager::SeekLocalFileInWnd(int iWndIndex, int64_t tTime)
{
    return WithPlaybackWnd(iWndIndex, [&](CPlaybackWnd& wnd) { return wnd.SetLocalPlayPos(tTime); });
}

int CWindowManager::SeekFileInWnd(int iWndIndex, int64_t tTime)
{
    return WithPlaybackWnd(iWndIndex, [&](CPlaybackWnd& wnd) { return wnd.SeekByTime(tTime); });
}

void CWindowManager::SetShowAllWnd(int iWndIndex, bool bShowAll)
{
    if (CPlaybackWnd* pWnd = GetPlaybackWnd(iWndIndex))
        pWnd->SetShowAllWnd(bShowAll);
}

int CWindowManager::GetPlayPos(int iWndIndex, float& fPos) const
{
    return WithPlaybackWnd(iWndIndex, [&](CPlaybackWnd& wnd) { return wnd.GetPlayPos(fPos); });
}

int CWindowManager::GetPlayTimeInRange(int iWndIndex, int64_t& tTime) const
{
    return WithPlaybackWnd(iWndIndex, [&](CPlaybackWnd& wnd) { return wnd.GetPlayTimeInRange(tTime); });
}

bool CWindowManager::FindRecordNear(int iWndIndex, int64_t tTime, int64_t& tBegin, int64_t& tEnd) const
{
    const CPlaybackWnd* pWnd = GetPlaybackWnd(TargetIndex(iWndIndex));
    return pWnd && pWnd->FindNextRecord(tTime, tBegin, tEnd);
}

bool CWindowManager::FindRecordNearB(int iWndIndex, int64_t tTime, int64_t& tBegin, int64_t& tEnd) const
{
    const CPlaybackWnd* pWnd = GetPlaybackWnd(TargetIndex(iWndIndex));
    return pWnd && pWnd->FindPreviousRecord(tTime, tBegin, tEnd);
}

int CWindowManager::StepBackInWnd(int iWndIndex)
{
    return WithPlaybackWnd(iWndIndex, [](CPlaybackWnd& wnd) {
        if (!wnd.GetPlaybackControl()->GetWndInfo()->bBackward)
            wnd.SetPlayDirection(true);
        wnd.StepFrame();
        return int(WndResult_Ok);
    });
}

int CWindowManager::PlaybackRequestInWnd(int iWndIndex, int iMode)
{
    return WithPlaybackWnd(iWndIndex, [&](CPlaybackWnd& wnd) { return wnd.ApplyPlayConfigMode(iMode); });
}

int CWindowManager::PlaybackControlRequest(int iWndIndex, int iSpeed)
{
    return WithPlaybackWnd(iWndIndex,
                           [&](CPlaybackWnd& wnd) { return wnd.GetPlaybackControl()->SetPlaySpeed(iSpeed); });
}

int CWindowManager::ResetPlaybackWnd(int iWndIndex)
{
    return WithPlaybackWnd(iWndIndex, [&](CPlaybackWnd& wnd) {
        Vicore::CAlarmFrame::Instance().SetCloseLinkVideo(m_iAreaNumber - 1, wnd.GetWndIndex());
        wnd.UpdatePlayState(true);
        return int(WndResult_Ok);
    });
}

int CWindowManager::CallPlaybackWndVirtual(int iWndIndex, int iStatus)
{
    if (CPlaybackWnd* pWnd = GetPlaybackWnd(iWndIndex))
        pWnd->SetPlayStatus(iStatus);
    return WndResult_Ok;
}

void CWindowManager::SetSmartSearchInWnd(int iWndIndex, bool bOn)
{
    if (CPlaybackWnd* pWnd = GetPlaybackWnd(iWndIndex))
        pWnd->UpdateSmartSearchButton(bOn);
}

QString CWindowManager::GetPlaybackChannelTip(int iWndIndex, int iMaxLength) const
{
    const PlaybackWndInfo_t* pInfo = GetPlaybackWndInfo(iWndIndex);
    if (!pInfo)
        return {};
    const QString strName = QString::fromStdString(pInfo->strChannelName);
    return tr("Channel Name:")
           + (iMaxLength >= 0 && strName.size() > iMaxLength ? strName.left(iMaxLength) + "..." : strName);
}

// Speed

int CWindowManager::SpeedFromLevel(int iLevel)
{
    if (iLevel < 1 || iLevel > MaxSpeedLevel)
        return NormalSpeed;
    return (NormalSpeed << iLevel) >> NormalSpeedLevel;
}

int CWindowManager::SetPlaySpeedLevel(int iLevel, int iWndIndex)
{
    const int iSpeed = SpeedFromLevel(iLevel);
    return WithPlaybackWnd(iWndIndex, [&](CPlaybackWnd& wnd) {
        const PlaybackWndInfo_t& info = *wnd.GetPlaybackControl()->GetWndInfo();
        const bool bNewStream = iSpeed == MaxFullFrameSpeed && info.iSpeed > iSpeed && !info.bLocalFile
                                && info.eSource == PlaybackLogical::RecordSource_e::Device;
        return IsSyncPlayback() ? SetGroupSpeed(wnd, iSpeed, bNewStream) : SetWndSpeed(wnd, iSpeed, bNewStream);
    });
}

int CWindowManager::SetWndSpeed(CPlaybackWnd& wnd, int iSpeed, bool bNewStream)
{
    CPlaybackControl& control = *wnd.GetPlaybackControl();
    const bool bPaused = control.GetPlayState() == PlayState_Paused;
    if (bNewStream && bPaused)
        return WndResult_Ok;

    if (bNewStream) {
        int64_t tTime = control.GetPlayTime();
        if (!control.HasRecordAtTime(tTime))
            control.FindNearestRecordTime(tTime, tTime, control.GetWndInfo()->bBackward);
        ReportFirstPicture(control);
        // A failed restart keeps the speed the window had; the window shows its own failure.
        if (wnd.StartPlayback(PlayParamAt(*control.GetWndInfo(), tTime, true), false, true) != WndResult_Ok)
            return WndResult_Ok;
    }
    if (bPaused)
        control.SetSpeed(iSpeed);
    else
        wnd.SetPlayOption(iSpeed);
    wnd.ApplyPlayConfigMode(ConfiguredPlayMode);
    return WndResult_Ok;
}

int CWindowManager::SetGroupSpeed(CPlaybackWnd& wnd, int iSpeed, bool bNewStream)
{
    CPlaybackControl& control = *wnd.GetPlaybackControl();
    if (control.GetPlayState() == PlayState_Paused) {
        control.SetSpeed(iSpeed);
        m_pSyncPlayback->SetSyncGroupSpeedValue(iSpeed);
        return WndResult_Ok;
    }
    if (bNewStream && m_pSyncPlayback->SeekSyncPlayback(&wnd, control.GetPlayTime()) == WndResult_Ok)
        control.SetSpeed(iSpeed);
    m_pSyncPlayback->SetSyncPlaySpeedByWnd(&wnd, iSpeed);
    ApplySyncDecodingLimits();
    return WndResult_Ok;
}

// Synchronous playback

CSyncPlaybackControl* CWindowManager::GetSyncPlaybackControl()
{
    if (!m_pSyncPlayback) {
        m_pSyncPlayback = new CSyncPlaybackControl(this);
        connect(m_pSyncPlayback, &CSyncPlaybackControl::SignalSyncPlaybackEvent, this,
                &CWindowManager::SignalControlGeneralEvent);
    }
    return m_pSyncPlayback;
}

void CWindowManager::DeleteSyncPlaybackControl()
{
    delete std::exchange(m_pSyncPlayback, nullptr);
}

bool CWindowManager::IsSyncPlayback() const
{
    return m_pSyncPlayback && m_pSyncPlayback->IsSyncPlay();
}

void CWindowManager::SetSyncGroupValue(int iValue)
{
    if (m_pSyncPlayback)
        m_pSyncPlayback->SetSyncSpeed(iValue);
}

void CWindowManager::SetSyncGroupFlag(bool bOn)
{
    if (m_pSyncPlayback)
        m_pSyncPlayback->SetSyncFlag(bOn);
}

void CWindowManager::SetSyncGroupOption(bool bShowTip, bool bStopWnds)
{
    if (IsSyncPlayback())
        m_pSyncPlayback->StopSyncPlayback(bShowTip, bStopWnds, false);
}

int CWindowManager::StartSyncPlaybackInWnd(int iWndIndex, int64_t tTime, int iSpeed)
{
    if (!m_pSyncPlayback)
        return WndResult_InvalidWnd;
    return WithPlaybackWnd(iWndIndex, [&](CPlaybackWnd& wnd) {
        m_pSyncPlayback->StartSyncPlayback(&wnd, tTime, iSpeed, m_registry);
        for (const int i : GetWndIndexes())
            ResumeVideoWallPlayback(i);
        ApplySyncDecodingLimits();
        return WndResult_Ok;
    });
}

void CWindowManager::StopSyncPlayback(bool bShowTip, bool bStopWnds)
{
    if (IsSyncPlayback())
        m_pSyncPlayback->StopSyncPlayback(bShowTip, bStopWnds);
}

void CWindowManager::AddPlaybackGroup(CPlaybackWnd* pWnd)
{
    if (m_pSyncPlayback)
        m_pSyncPlayback->AddPlaybackGroup(pWnd);
    KLOG_INFO("call AddPlaybackGroup");
}

void CWindowManager::RemoveFromSyncGroup(CBaseWnd* pWnd)
{
    if (auto* pPlayback = qobject_cast<CPlaybackWnd*>(pWnd); pPlayback && m_pSyncPlayback)
        m_pSyncPlayback->RemovePlaybackGroup(pPlayback);
}

int CWindowManager::LeaveSyncGroup(int iWndIndex, bool bAdjust)
{
    CPlaybackWnd* pWnd = GetPlaybackWnd(iWndIndex);
    if (!pWnd)
        return WndResult_InvalidWnd;

    // Visual tracking changes the channels itself, which is nothing to tell the user about.
    const WndStateRecord track = pWnd->GetWndStateRecord();
    const bool bTracking = (track.iTrackMode == TrackMode_Follow && track.bTracking)
                           || (!track.strOriginChannelId.isEmpty() && track.iTrackPoint == -1);
    pWnd->UpdatePlayState(true);
    RemoveFromSyncGroup(pWnd);
    if (m_pSyncPlayback && bAdjust && bTracking)
        StopSyncPlayback(false, false);
    else if (m_pSyncPlayback && bAdjust)
        m_pSyncPlayback->StopSyncIfGroupEmpty(true);
    SetAreaVideoState(false, true);
    return WndResult_Ok;
}

void CWindowManager::HandlePlaybackStartDecode(int iWndIndex)
{
    CPlaybackWnd* pWnd = GetPlaybackWnd(iWndIndex);
    if (!pWnd)
        return;
    pWnd->ShowWndTip({});
    pWnd->SetPlayStatus(PlayStatus_Playing);
    KLOG_INFO("HandlePlaybackStartDecode call AddPlaybackGroup");
    AddPlaybackGroup(pWnd);
    ApplySyncDecodingLimits();
}

// Decoding load

void CWindowManager::LimitSyncSpeedToNormal()
{
    if (IsSyncPlayback() && m_pSyncPlayback->GetSyncPlaySpeed() > NormalSpeed)
        m_pSyncPlayback->SetSyncPlaySpeed(NormalSpeed);
}

std::vector<int> CWindowManager::PlayingPlaybackIndexes(bool bInSplitOnly) const
{
    std::vector<int> indexes;
    ForEach<CPlaybackControl>([&](const CPlaybackControl& control) {
        if (control.IsPlaying() && (!bInSplitOnly || control.GetWndIndex() < WndCount()))
            indexes.push_back(control.GetWndIndex());
    });
    return indexes;
}

int CWindowManager::GetPlaybackLoad() const
{
    int iLoad = 0;
    for (const int iWndIndex : PlayingPlaybackIndexes(true))
        iLoad += GetPlaybackWndInfo(iWndIndex)->iSpeed / NormalSpeed;
    return iLoad;
}

void CWindowManager::ApplySyncDecodingLimits()
{
    if (!IsSyncPlayback())
        return;
    if (Vicore::ReadVideoConfig(m_pFacade).bLimitSyncSpeed)
        return LimitSyncSpeed();

    // Every window decodes, whether the split shows it or not.
    const bool bOverloaded = GetPlaybackLoad() > MaxDecodingLoad;
    for (const int iWndIndex : PlayingPlaybackIndexes(false)) {
        CPlaybackWnd* pWnd = GetPlaybackWnd(iWndIndex);
        if (!pWnd)
            continue;
        if (!bOverloaded) {
            pWnd->ApplyPlayConfigMode(ConfiguredPlayMode);
            ApplyPlaybackStreamBySplit(iWndIndex);
        } else if (GetPlaybackControl(iWndIndex)->GetWndInfo()->iSpeed >= HighSpeed) {
            pWnd->ApplyPlayConfigMode(int(VideoLogical::PlayPriority_e::Balance));
        }
    }
}

void CWindowManager::LimitSyncSpeed()
{
    const std::vector<int> playing = PlayingPlaybackIndexes(true);
    const int iMaxSpeed = playing.size() > MaxFastSyncWnds ? NormalSpeed : HighSpeed;
    if (playing.empty() || m_pSyncPlayback->GetSyncPlaySpeed() <= iMaxSpeed)
        return;

    const bool bFocusedPlays = std::find(playing.begin(), playing.end(), FocusedIndex()) != playing.end();
    const int iWndIndex = bFocusedPlays ? FocusedIndex() : playing.front();
    m_pSyncPlayback->SetSyncPlaySpeedByWnd(GetPlaybackWnd(iWndIndex), iMaxSpeed);
    ApplyPlayConfigModeAll();
    // The host's control bar reads the speed anew when a window is clicked.
    GetPlaybackWnd(iWndIndex)->OnVideoWndClick(iWndIndex, SimulatedClick.x(), SimulatedClick.y());
}

int CWindowManager::GetPlayingPlaybackWndCount() const
{
    int iCount = 0;
    ForEach<CPlaybackControl>(
        [&](const CPlaybackControl& control) { iCount += control.GetPlayState() == PlayState_Playing; });
    return iCount;
}

int CWindowManager::CountOpenPlaybackWnds() const
{
    int iCount = 0;
    ForEach<CPlaybackControl>([&](const CPlaybackControl& control) { iCount += control.GetPlayer() != nullptr; });
    return iCount;
}

bool CWindowManager::HasBusyWnd(int iWndType, bool& bOnlyStillWnds) const
{
    bool bBusy = false;
    for (const int iWndIndex : GetWndIndexes()) {
        const WndType_e eType = GetWndType(iWndIndex);
        if (iWndType >= 0 && eType != iWndType)
            continue;
        const CPlaybackControl* pPlayback = GetPlaybackControl(iWndIndex);
        const CPreviewControl* pLive = GetPreviewControl(iWndIndex);
        if ((pPlayback && pPlayback->IsPlaying()) || (pLive && pLive->IsInUse())) {
            bOnlyStillWnds = false;
            return true;
        }
        bBusy = bBusy || eType == WndType_Emap || eType == WndType_Door;
    }
    return bBusy;
}

// Control events

void CWindowManager::OnPlaybackState(int iWndIndex, const QVariant& notice)
{
    if (notice.toInt() != int(PlaybackLogical::PlaybackNotice_e::Playing))
        return;
    HandlePlaybackStartDecode(iWndIndex);
    ApplyPlaybackStreamBySplit(iWndIndex);
    ResumeVideoWallPlayback(iWndIndex);
}

void CWindowManager::UpdateVideoStateOnRecord(int iWndIndex, const QVariant& result, int iError)
{
    const CPlaybackControl* pControl = GetPlaybackControl(iWndIndex);
    if (result.value<RecordQueryResultInfo_t>().eKind == PlaybackLogical::RecordDataNotice_e::Records && iError == 0
        && pControl && pControl->HasRecord())
        SetAreaVideoState(false, true);
}

} // namespace WindowModule
