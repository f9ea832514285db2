#include "WindowModule/Control/PlaybackControl.h"

#include "api/ResultCode.h"
#include "base/Log.h"
#include "facade/LocalSettings.h"

#include <ctime>

namespace WindowModule {

using namespace PlaybackLogical;
using VideoLogical::PlayPriority_e;

namespace {

constexpr int QuarterTurnCount = 4;

/// When clocks go back, one hour comes twice; the frame's own flag tells which of the two it was taken in.
int64_t InDaylightState(int64_t tTime, int iDaylight)
{
    const std::time_t time = tTime;
    std::tm local{};
    if (iDaylight < 0 || !localtime_r(&time, &local) || local.tm_isdst == iDaylight)
        return tTime;

    const int iHour = local.tm_hour;
    local.tm_isdst = iDaylight;
    const std::time_t other = std::mktime(&local);
    return local.tm_hour == iHour ? other : tTime;
}

} // namespace

// Pause, speed and direction

int CPlaybackControl::PausePlayback()
{
    if (!m_pPlayback || m_info.ePlayState != PlayState_Playing)
        return WndResult_Failed;
    const int iResult = m_pPlayback->Pause();
    if (iResult == ResultCode::Success)
        m_info.ePlayState = PlayState_Paused;
    return iResult;
}

int CPlaybackControl::ResumePlayback()
{
    if (!m_pPlayback)
        return WndResult_Failed;
    if (m_info.ePlayState == PlayState_FrameStep)
        return SetPlaySpeed(NormalSpeed);
    if (m_info.ePlayState != PlayState_Paused)
        return WndResult_Ok;

    // The kept speed is given again before the resume, so that a wall that decodes the video follows it too.
    m_info.ePlayState = PlayState_Playing;
    if (m_pPlayback->SetPlaySpeed(SpeedFactor(m_info.iSpeed)) == ResultCode::Success)
        SendSpeedToWall();
    const int iResult = m_pPlayback->Resume(SpeedFactor(m_info.iSpeed));
    if (iResult == ResultCode::Success)
        emit SignalGeneralPlaybackEvent(PlaybackEvent_StateChanged, false);
    return iResult;
}

bool CPlaybackControl::HoldForDialog()
{
    if (PausePlayback() != WndResult_Ok)
        return false;
    Report(PlaybackCtrlEvent_HeldForDialog, int(m_info.ePlayState));
    return true;
}

void CPlaybackControl::ReleaseAfterDialog()
{
    if (ResumePlayback() == WndResult_Ok)
        Report(PlaybackCtrlEvent_HeldForDialog, int(m_info.ePlayState));
}

int CPlaybackControl::StepFrame()
{
    if (!m_pPlayback || !IsPlaying())
        return WndResult_Failed;
    m_info.iSpeed = NormalSpeed;
    const int iResult = m_pPlayback->StepFrame();
    if (iResult == ResultCode::Success)
        m_info.ePlayState = PlayState_FrameStep;
    return iResult;
}

int CPlaybackControl::SetPlaySpeed(int iSpeed)
{
    if (!m_pPlayback || !IsValidSpeed(iSpeed))
        return WndResult_Failed;
    if (const int iResult = m_pPlayback->SetPlaySpeed(SpeedFactor(iSpeed)); iResult != ResultCode::Success)
        return iResult;

    m_info.iSpeed = iSpeed;
    if (m_info.ePlayState == PlayState_Paused || m_info.ePlayState == PlayState_FrameStep)
        m_info.ePlayState = PlayState_Playing;
    SendSpeedToWall();
    return WndResult_Ok;
}

void CPlaybackControl::SetSpeed(int iSpeed)
{
    if (IsValidSpeed(iSpeed))
        m_info.iSpeed = iSpeed;
}

int CPlaybackControl::SetPlayDirection(bool bBackward)
{
    if (!m_pPlayback || !IsPlaying() || !m_info.bDirectionSupported)
        return WndResult_InvalidWnd;
    if (const int iResult = m_pPlayback->SetPlayDirection(bBackward); iResult != ResultCode::Success)
        return iResult;

    m_info.ePlayState = PlayState_Playing;
    m_info.iSpeed = NormalSpeed;
    m_info.bBackward = bBackward;
    return WndResult_Ok;
}

// The position

bool CPlaybackControl::CanSeekTo(const PlayParam_t& param) const
{
    if (!m_pPlayback || !m_pPlayback->IsOpen() || !IsPlaying() || IsRangeAcrossDstChange())
        return false;

    // A device sends its records in one direction only.
    const bool bSourceSeeks = m_info.eSource == RecordSource_e::Centre
                              || (m_info.eSource == RecordSource_e::Device && param.bBackward == m_info.bBackward);
    const PlayRange_t range = m_pPlayback->GetPlayRange();
    return bSourceSeeks && range.tBegin <= param.tPlayTime && param.tPlayTime <= range.tEnd;
}

int CPlaybackControl::SeekPlayback(int64_t tTime, bool bBackward)
{
    if (!m_pPlayback)
        return PlaybackResult_NoPlayObject;
    if (tTime < m_info.tRangeBegin || tTime > m_info.tRangeEnd)
        return WndResult_InvalidWnd;

    const int iResult = m_pPlayback->Seek({tTime, SpeedFactor(m_info.iSpeed), bBackward});
    if (iResult == ResultCode::Success) {
        m_info.bBackward = bBackward;
        m_info.ePlayState = PlayState_Playing;
    }
    return iResult;
}

int CPlaybackControl::SetLocalPlayPos(int64_t tTime)
{
    if (!m_pPlayback || tTime < m_info.tRangeBegin || tTime > m_info.tRangeEnd)
        return WndResult_InvalidWnd;
    m_tRequestedPlayPos = tTime;
    const int64_t iLength = m_info.tRangeEnd - m_info.tRangeBegin;
    return m_pPlayback->SetPlayPos(iLength == 0 ? 0 : float(tTime - m_info.tRangeBegin) / iLength);
}

int CPlaybackControl::SetPlayPos(float fPos)
{
    if (!m_pPlayback)
        return PlaybackResult_NoPlayObject;
    return m_pPlayback->SetPlayPos(fPos) ? WndResult_Ok : WndResult_Failed;
}

int CPlaybackControl::GetPlayPos(float& fPos) const
{
    if (!m_pPlayback)
        return PlaybackResult_NoPlayObject;
    fPos = m_pPlayback->GetPlayPos();
    return WndResult_Ok;
}

int64_t CPlaybackControl::GetPlayTime() const
{
    if (!m_pPlayback)
        return 0;
    if (m_pPlayback->GetPlaySourceType() == PlaySourceType_e::LocalFile) {
        const int64_t tOffset = m_pPlayback->GetFileTimeOffset();
        return tOffset < 0 ? tOffset : m_info.tPlayBegin + tOffset;
    }
    return InDaylightState(m_pPlayback->GetPlayTime(), GetPlayValueD());
}

int CPlaybackControl::GetPlayTimeInRange(int64_t& tTime) const
{
    if (!m_pPlayback)
        return PlaybackResult_NoPlayObject;
    tTime = m_info.tRangeBegin + int64_t(double(m_info.tRangeEnd - m_info.tRangeBegin) * m_pPlayback->GetPlayPos());
    return WndResult_Ok;
}

// Modes

int CPlaybackControl::SwitchPlayMode(int iQuarterTurns)
{
    if (!m_pPlayback)
        return WndResult_Ok;
    if (iQuarterTurns == -1)
        iQuarterTurns = (m_iQuarterTurns + 1) % QuarterTurnCount;
    const int iResult = m_pPlayback->SetPlayMode(iQuarterTurns);
    if (iResult == ResultCode::Success)
        m_iQuarterTurns = iQuarterTurns;
    return iResult;
}

int CPlaybackControl::ApplyPlayConfigMode(int iMode)
{
    if (!m_pPlayback)
        return WndResult_InvalidWnd;
    const PlayPriority_e eMode =
        iMode == -1 ? Vicore::ReadVideoConfig(GetInterfaceSetManager()).ePlayMode : PlayPriority_e(iMode);
    if (std::exchange(m_ePlayPriority, eMode) == eMode || eMode == PlayPriority_e::Custom)
        return WndResult_Ok;
    return m_pPlayback->SetPlayConfigMode(eMode);
}

int CPlaybackControl::ApplyAutoPlayConfigMode(bool bUseKept)
{
    if (!m_pPlayback)
        return WndResult_InvalidWnd;
    if (Vicore::ReadVideoConfig(GetInterfaceSetManager()).ePlayMode != PlayPriority_e::Custom)
        return WndResult_Ok;
    return m_pPlayback->SetPlayConfigMode(bUseKept ? m_ePlayPriority.value_or(PlayPriority_e::RealTime)
                                                   : PlayPriority_e::RealTime);
}

// Groups

bool CPlaybackControl::SetSyncPlayGroup(SyncOperation_e eOperation, CPlayGroup*& pGroup, float fSpeed)
{
    if (!m_pPlayback)
        return false;
    const void* pHandle = pGroup;
    const auto pause = [&](bool bPause) {
        const bool bDone = m_pPlayback->PausePlayGroup(pGroup, bPause);
        if (bDone)
            KLOG_INFO("[Group] PausePlayGroup succeed, hSyncPlayHandle: %p, bPause: %d", pHandle, bPause);
        else
            KLOG_ERROR("[Group] PausePlayGroup failed, hSyncPlayHandle: %p, bPause: %d", pHandle, bPause);
        return bDone;
    };

    bool bDone = false;
    switch (eOperation) {
    case SyncOperation_e::Open:
        pGroup = m_pPlayback->OpenPlayGroup();
        if (!pGroup)
            KLOG_ERROR("OpenPlayGroup faild, m_hSyncPlay is null .");
        return pGroup != nullptr;
    case SyncOperation_e::Close:
        if ((bDone = m_pPlayback->ClosePlayGroup(pGroup)))
            KLOG_INFO("[Group] ClosePlayGroup succeed, hSyncPlayHandle: %p", pHandle);
        else
            KLOG_ERROR("[Group] ClosePlayGroup failed, hSyncPlayHandle: %p", pHandle);
        return bDone;
    case SyncOperation_e::SetSpeed:
        if ((bDone = m_pPlayback->SetPlayGroupSpeed(pGroup, fSpeed)))
            KLOG_INFO("[Group] SetPlayGroupSpeed Successful, hSyncPlayHandle: %p, Speed: %.03f", pHandle, fSpeed);
        else
            KLOG_ERROR("[Group] SetPlayGroupSpeed failed, hSyncPlayHandle: %p, Speed: %.03f", pHandle, fSpeed);
        return bDone;
    case SyncOperation_e::Resume:
        return pause(false);
    case SyncOperation_e::Pause:
        return pause(true);
    case SyncOperation_e::Step:
        pause(true);
        if ((bDone = m_pPlayback->StepPlayGroup(pGroup)))
            KLOG_INFO("[Group] StepPlayGroup succeed, hSyncPlayHandle: %p", pHandle);
        else
            KLOG_ERROR("[Group] StepPlayGroup failed, hSyncPlayHandle: %p", pHandle);
        return bDone;
    case SyncOperation_e::SetDirection:
        if ((bDone = m_pPlayback->SetPlayGroupDirect(pGroup, m_info.bBackward)))
            KLOG_INFO("[Group] SetPlayGroupDirect Successful, hSyncPlayHandle: %p, Direct: %d", pHandle,
                      m_info.bBackward);
        else
            KLOG_ERROR("[Group] SetPlayGroupDirect failed, hSyncPlayHandle: %p, Direct: %d", pHandle, m_info.bBackward);
        return bDone;
    case SyncOperation_e::Join:
        if ((bDone = m_pPlayback->SetMultiPlay(pGroup)))
            KLOG_INFO("[Group] SetMultiPlay Successful");
        else
            KLOG_ERROR("[Group] SetMultiPlay failed");
        return bDone;
    case SyncOperation_e::Leave:
        if ((bDone = m_pPlayback->DelFromPlayGroup(pGroup)))
            KLOG_INFO("[Group] DelFromPlayGroup Successful, hSyncPlayHandle: %p", pHandle);
        else
            KLOG_ERROR("[Group] DelFromPlayGroup failed, hSyncPlayHandle: %p", pHandle);
        return bDone;
    }
    return false;
}

} // namespace WindowModule
