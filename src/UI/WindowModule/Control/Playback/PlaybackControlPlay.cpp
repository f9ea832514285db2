#include "WindowModule/Control/PlaybackControl.h"

#include "api/ResultCode.h"
#include "api/playback/PlaybackManager.h"
#include "api/user/User.h"
#include "base/Log.h"
#include "facade/GlobalPlayInfo.h"
#include "facade/LocalSettings.h"
#include "facade/TimeConvert.h"

namespace WindowModule {

using namespace PlaybackLogical;
using VideoLogical::StreamType_e;

namespace {
constexpr auto PlaybackLogCode = "137";

/// The name after the path's last separator, without its extension; empty for a path without a folder.
std::string GetFileBaseName(const QString& strPath)
{
    int iSeparator = strPath.lastIndexOf('/');
    if (iSeparator < 0)
        iSeparator = strPath.lastIndexOf('\\');
    if (iSeparator < 0)
        return {};
    const QString strName = strPath.mid(iSeparator + 1);
    const int iDot = strName.lastIndexOf('.');
    return (iDot < 0 ? strName : strName.left(iDot)).toStdString();
}
} // namespace

// The play object

bool CPlaybackControl::CreatePlayObject()
{
    m_pPlayback = PlaybackManager() ? PlaybackManager()->CreatePlayback(m_info.iSessionId) : nullptr;
    if (!m_pPlayback)
        return false;

    m_iStopTime = 0;
    m_info.iPlayHandle = m_pPlayback->GetPlayHandle();
    m_observers.AttachObserver(m_pPlayback, this);
    return true;
}

int CPlaybackControl::ReleasePlayObject()
{
    if (!m_pPlayback)
        return PlaybackResult_NoPlayObject;

    ReleasePlayerState();
    // Only a start by time was counted, and the window may have changed its channel since.
    if (const auto counted = std::exchange(m_countedPlayback, std::nullopt))
        Vicore::CGlobalPlayInfo::Instance().DecreasePlaybackCount(counted->first, counted->second);
    m_pPlayback->CloseSound();
    // The notice of a clip's finished file is still to come.
    if (!m_pPlayback->IsLocalRecording())
        m_observers.DetachObserver(m_pPlayback);
    m_pPlayback->StopLocalRecord();
    m_pPlayback->SetMultiPlay(nullptr);
    const int iResult = m_pPlayback->Stop();
    PlaybackManager()->DestroyPlayback(m_pPlayback);
    m_info.iPlayHandle = 0;
    return iResult;
}

// By time

int CPlaybackControl::StartPlayback(const PlayParam_t& param, const QRect& surface, bool bRestart, bool bSilent)
{
    KLOG_INFO("StartPlayback channel=%s", m_info.strChannelId.c_str());
    if (!PlaybackManager() || !Group() || !m_pRecordQuery)
        return WndResult_InvalidWnd;
    if (!IsValidSpeed(param.iSpeed))
        return WndResult_Failed;

    if (!bRestart || IsPlaying())
        m_info.eSavedPlayState = bRestart ? m_info.ePlayState : PlayState_Stopped;
    StopPlayback(param.bKeepPicture, false);
    if (!CreatePlayObject())
        return WndResult_InvalidWnd;

    RefreshChannelInfo();
    const TimePlayParam_t request = MakeTimeRequest(param, bRestart);
    m_pPlayback->InitPlayByTime(m_info.strChannelId, m_info.videoWndId, request);
    m_pPlayback->SetRecordList(m_pRecordQuery->GetQueryInfo());
    m_pPlayback->SetRenderSize(surface.width(), surface.height());
    m_tUnloggedStart = param.tPlayTime;
    const bool bStarted = m_pPlayback->Start() == ResultCode::Success;

    m_info.ePlayState = PlayState_Playing;
    m_info.bRestarted = bRestart;
    m_info.bBackward = param.bBackward;
    m_info.iSpeed = param.iSpeed;
    const bool bFromDevice = m_info.eSource == RecordSource_e::Device;
    m_info.tPlayBegin = bFromDevice ? m_pPlayback->GetPlayRange().tBegin : request.tBegin;
    m_info.tPlayEnd = bFromDevice ? m_pPlayback->GetPlayRange().tEnd : request.tEnd;

    if (bStarted) {
        m_countedPlayback.emplace(m_info.strChannelId, m_info.iSessionId);
        Vicore::CGlobalPlayInfo::Instance().IncreasePlaybackCount(m_info.strChannelId, m_info.iSessionId);
        Report(PlaybackCtrlEvent_Started, QString::fromStdString(m_info.strChannelId), !bSilent);
    } else {
        WriteStartLog(false);
    }
    return WndResult_Ok;
}

TimePlayParam_t CPlaybackControl::MakeTimeRequest(const PlayParam_t& param, bool bRestart) const
{
    TimePlayParam_t request;
    request.tBegin = param.tBegin;
    request.tPlayTime = param.tPlayTime;
    request.tEnd = param.tEnd;
    request.bBackward = param.bBackward;
    CheckPlayRangeTime(request, param.bKeepRange);

    const std::vector<Record_Info> vecRecords = GetRecordList();
    request.eSource = vecRecords.empty() ? m_info.eSource : vecRecords.front().eSource;

    // The query's stream, unless a restart finds none; a new start takes the configured one where the window has
    // chosen none.
    const StreamType_e eLast = m_info.eStreamType;
    request.eStreamType = m_pRecordQuery->GetStreamType();
    if (bRestart && request.eStreamType == StreamType_e::Any)
        request.eStreamType = eLast;
    if (!bRestart) {
        if (const StreamType_e eConfigured = Vicore::ReadVideoConfig(GetInterfaceSetManager()).ePlaybackStream;
            eConfigured != StreamType_e::Any)
            request.eStreamType = eLast == StreamType_e::Any ? eConfigured : eLast;
    }
    return request;
}

// Where times are ambiguous or streams are mixed, the records are played one at a time.
void CPlaybackControl::CheckPlayRangeTime(TimePlayParam_t& request, bool bKeepRange) const
{
    if (!m_pRecordQuery || !Group())
        return;
    const bool bBodyCamera = m_info.iDeviceType == GroupLogical::DeviceType::BodyCamera;
    KLOG_INFO("%s", bBodyCamera ? "StartPlayback device is Bodra" : "StartPlayback device is Not Bodra");

    const bool bAlways = bBodyCamera || AreRecordTimesAcrossDstChange();
    request.bFilterPlay = bAlways || m_pRecordQuery->IsFilterPlayNeeded();
    const bool bMixedOnDevice = m_info.eSource == RecordSource_e::Device && m_eSmartSearch != SmartSearch_Found;
    if (!request.bFilterPlay || !(bAlways || bMixedOnDevice))
        return;

    KLOG_INFO("StartPlayback by Filter play.");
    const std::optional<Record_Info> record = FindRecord(request.tPlayTime, request.bBackward);
    request.bFilterPlay = record && !bKeepRange;
    if (request.bFilterPlay) {
        request.tBegin = request.bBackward ? record->tBegin : request.tPlayTime;
        request.tEnd = request.bBackward ? request.tPlayTime : record->tEnd;
    }
}

// Files

int CPlaybackControl::StartFilePlayback(const QRect& surface, const SyncPlaybackItem& file)
{
    if (!PlaybackManager() || !m_pRecordQuery)
        return WndResult_InvalidWnd;
    StopPlayback(false, true);
    if (!CreatePlayObject())
        return WndResult_InvalidWnd;

    if (!file.bContinue)
        TakeRecordFile(file);
    if (!file.strKey.empty())
        m_strFileKey = file.strKey;

    FilePlayParam_t request;
    request.eSource = m_info.eSource;
    request.strFileName = file.strFilePath.empty() ? m_info.strFilePath : file.strFilePath;
    request.strKey = m_strFileKey;
    request.tBegin = m_info.tPlayBegin = m_info.tRangeBegin;
    request.tEnd = m_info.tPlayEnd = m_info.tRangeEnd;
    request.tPlayTime = file.tStartTime != 0 ? file.tStartTime : m_info.tRangeBegin;

    m_info.ePlayState = PlayState_Playing;
    m_pPlayback->SetRenderSize(surface.width(), surface.height());
    m_pPlayback->InitPlayByFile(m_info.strChannelId, m_info.videoWndId, request);
    m_pPlayback->Start();
    return WndResult_Ok;
}

int CPlaybackControl::OpenLocalFile(const QRect& surface, const QString& strPath)
{
    if (!PlaybackManager() || !m_pRecordQuery)
        return WndResult_InvalidWnd;
    StopPlayback(false, true);
    if (!CreatePlayObject())
        return WndResult_InvalidWnd;

    m_info.bLocalFile = true;
    m_info.bRecordsKnown = false;
    m_info.strFilePath = strPath.toStdString();
    m_info.strFileName = GetFileBaseName(strPath);
    m_info.tRangeBegin = m_info.tRangeEnd = m_info.iFileLength = 0;

    m_pPlayback->SetRenderSize(surface.width(), surface.height());
    m_pPlayback->InitPlayLocalFile(m_info.videoWndId, {m_info.strFileName, m_info.strFilePath});
    m_pPlayback->Start();
    m_bAudioRestore = true;
    return WndResult_Ok;
}

// Stopping

int CPlaybackControl::StopPlayback(bool bKeepState, bool bNotify)
{
    if (!PlaybackManager())
        return WndResult_InvalidWnd;

    const bool bWasPlaying = IsPlaying();
    const int64_t tShown = GetPlayTime();
    const int64_t tStoppedAt = tShown > 0 ? tShown : m_info.tCurrentTime;
    StopPlaybackToTVWall(bKeepState);
    const bool bStopped = ReleasePlayObject() == ResultCode::Success;
    ResetPlayState(bKeepState);

    emit SignalGeneralPlaybackEvent(PlaybackEvent_Stopped);
    if (bWasPlaying) {
        WriteStartLog(false);
        WritePlaybackOperateLog(false, tStoppedAt, bStopped);
    }
    if (bStopped)
        Report(PlaybackCtrlEvent_Stopped, QString::fromStdString(m_info.strChannelId), bNotify);
    return WndResult_Ok;
}

void CPlaybackControl::ResetPlayState(bool bKeepState)
{
    m_info.ePlayState = PlayState_Stopped;
    m_info.iSpeed = NormalSpeed;
    m_info.bBackward = false;
    m_info.bDirectionSupported = false;
    m_info.bStreamStarted = false;
    m_info.bHasAudio = true;
    m_info.tPlayBegin = 0;
    m_info.tCurrentTime = 0;
    m_iQuarterTurns = 0;
    m_ePlayPriority.reset();
    m_iStopTime = QDateTime::currentMSecsSinceEpoch();
    m_internalCaptures.clear();
    // The released play object tells no more ends of pushes.
    m_wallStopsAwaited.clear();
    // The stored choices come back with the first frame of the next stream.
    SetIvsOverlayFlags(false);
    if (!bKeepState) {
        m_bAudioRestore = false;
        m_info.bOnWall = false;
        m_info.wall = {};
    }
}

void CPlaybackControl::RefreshAudio()
{
    if (IsAudioWanted())
        OpenAudio(true);
}

// The operation log

void CPlaybackControl::WriteStartLog(bool bSuccess)
{
    if (const std::optional<int64_t> tStart = std::exchange(m_tUnloggedStart, std::nullopt))
        WritePlaybackOperateLog(true, *tStart, bSuccess);
}

void CPlaybackControl::WritePlaybackOperateLog(bool bStart, int64_t tVideoTime, bool bSuccess) const
{
    // The channel is looked up on the window's own site, which is the current one unless it came from another.
    const auto pUser = Vicore::GetUser(GetInterfaceSetManager());
    if (!pUser || !Group())
        return;

    QString strDevice, strAddress, strChannel, strNumber;
    const auto channel = FindChannel();
    if (const auto device = FindDevice(); channel && device) {
        strDevice = QString::fromStdString(device->strName);
        strAddress = QString::fromStdString(device->strIp);
        strChannel = QString::fromStdString(channel->strName);
        strNumber = QString::number(channel->iNumber + 1);
    }
    const QString strTime =
        QDateTime::fromSecsSinceEpoch(tVideoTime).toString(Vicore::CTimeConvert::GetInstance().GetConfigTimeForamt());
    const QString strPattern = bStart ? tr("Started playing the video: Device name [%1], device IP [%2], channel name "
                                           "[%3], channel number [%4], video start time [%5]")
                                      : tr("Stopped playing the video: Device name [%1], device IP [%2], channel name "
                                           "[%3], channel number [%4], video end time [%5]");
    pUser->AddOperationLog({PlaybackLogCode, QDateTime::currentSecsSinceEpoch(),
                            strPattern.arg(strDevice, strAddress, strChannel, strNumber, strTime).toStdString(),
                            bSuccess});
}

} // namespace WindowModule
