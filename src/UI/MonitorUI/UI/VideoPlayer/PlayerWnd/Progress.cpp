#include "MonitorUI/UI/VideoPlayer/PlayerWnd.h"

#include "WindowModule/Control/PlaybackControl.h"
#include "WindowModule/Playback/DragQueryRecordControl.h"
#include "WindowModule/Window/PlaybackWnd.h"
#include "WindowModule/WindowManager/WindowManager.h"
#include "base/Log.h"
#include "facade/playback/PlaybackProgressModule.h"

#include <algorithm>

// The time axis: it follows the playing windows, and they follow the user's hand on it.

namespace MonitorUI {

using namespace WindowModule;
using PlaybackLogical::RecordSource_e;

namespace {

// Earlier times are offsets into a file, or say that no picture has come yet.
constexpr int64_t FirstRealTime = 86401;
constexpr int PlausibleYears = 3;
// A window that has just played to its end is not started again for its last seconds.
constexpr int EndMarginSeconds = 3;
constexpr qint64 JustStoppedMs = 3000;

/// 0 unless the window is in one of the states and shows a time that can be believed.
int64_t PlayTimeIn(const CPlaybackControl& control, std::initializer_list<PlayState_e> states)
{
    const PlaybackWndInfo_t& info = *control.GetWndInfo();
    const bool bInState = std::find(states.begin(), states.end(), info.ePlayState) != states.end();
    const int64_t tTime = bInState ? control.GetPlayTime() : 0;

    const auto year = [](int64_t t) { return QDateTime::fromSecsSinceEpoch(t).date().year(); };
    const bool bWildClock = info.iAccessType == GroupLogical::AccessType::NationalStandard
                            && year(tTime) > year(info.tRangeEnd) + PlausibleYears;
    return tTime < FirstRealTime || bWildClock ? 0 : tTime;
}

int64_t RunningTime(const CPlaybackControl& control)
{
    return PlayTimeIn(control, {PlayState_Playing, PlayState_FrameStep});
}

} // namespace

// Once a second

void CPlayerWnd::OnTimeOut()
{
    int64_t tReference = 0;
    int iReferenceSpeed = NormalSpeed;
    for (const int iWndIndex : m_pManager->GetWndIndexes()) {
        Control* pControl = ControlAt(iWndIndex);
        const int64_t tTime = pControl ? RunningTime(*pControl) : 0;
        if (tTime == 0) {
            if (pControl)
                CatchUpStillPicture(*pControl);
            continue;
        }
        m_lastPlayTimes[iWndIndex] = tTime;
        pControl->GetWndInfo()->tCurrentTime = tTime;
        if (tReference == 0) {
            tReference = tTime;
            iReferenceSpeed = pControl->GetWndInfo()->iSpeed;
        }
        OnUpdateTimeProgress(iWndIndex, tTime);
    }

    for (const int iWndIndex : m_pManager->GetWndIndexes()) {
        Control* pControl = ControlAt(iWndIndex);
        if (pControl && !pControl->IsPlaying() && tReference != 0 && m_pManager->IsSyncPlayback())
            RejoinSync(*pControl, tReference, iReferenceSpeed);
    }
}

/// A window paused between two ticks has moved on since the last one, by up to a minute at the highest speeds:
/// the axis goes to the picture it stopped at. Only a picture that moved since then moves the axis, so that a
/// seek still on its way does not pull the indicator back.
void CPlayerWnd::CatchUpStillPicture(Control& control)
{
    const int iWndIndex = control.GetWndIndex();
    const int64_t tTime = PlayTimeIn(control, {PlayState_Paused});
    if (tTime == 0) {
        m_lastPlayTimes.erase(iWndIndex);
        return;
    }
    if (const auto last = m_lastPlayTimes.find(iWndIndex); last != m_lastPlayTimes.end() && last->second == tTime)
        return;
    m_lastPlayTimes[iWndIndex] = tTime;
    control.GetWndInfo()->tCurrentTime = tTime;
    OnUpdateTimeProgress(iWndIndex, tTime);
}

/// Starts a window again when the group has reached its records.
void CPlayerWnd::RejoinSync(Control& control, int64_t tTime, int iSpeed)
{
    const int iWndIndex = control.GetWndIndex();
    WndInfo& info = *control.GetWndInfo();
    const bool bJustEnded = tTime + EndMarginSeconds * iSpeed / NormalSpeed >= info.tRangeEnd
                            && QDateTime::currentMSecsSinceEpoch() - control.GetStopTime() < JustStoppedMs;
    if (bJustEnded || !control.HasRecordAtTime(tTime))
        return;

    OnUpdateTimeProgress(iWndIndex, tTime);
    info.eAfterQueryPlayState = PlayState_Playing;
    PlayParam_t request;
    request.tPlayTime = tTime;
    const bool bStarted = !info.IsFileSource() && m_pManager->StartPlaybackInWnd(iWndIndex, request) == WndResult_Ok;
    if (!m_pManager->IsSyncPlayback())
        return;
    if (bStarted) {
        control.SetSpeed(iSpeed);
        KLOG_INFO("request playback,join sync");
    } else {
        KLOG_ERROR("MultiPlayBack exception");
    }
}

void CPlayerWnd::CheckProgressTimer()
{
    bool bOnlyStillWnds = true;
    if (!m_pManager->HasBusyWnd(WndType_Playback, bOnlyStillWnds))
        m_progressTimer.stop();
    else if (!m_progressTimer.isActive())
        m_progressTimer.start();
}

// What the axis shows

int64_t CPlayerWnd::IndicatorTime(int iWndIndex) const
{
    return m_pProgress ? m_pProgress->GetPlayIndicator(iWndIndex) : 0;
}

void CPlayerWnd::OnUpdateTimeProgress(int iWndIndex, qint64 uPlayTime)
{
    if (!m_pProgress)
        return;
    if (iWndIndex == FocusedIndex() && IsDriverMonitor())
        emit SignalDriverMonitorPlayTime(iWndIndex, uPlayTime);
    m_pProgress->UpdatePlayIndicator(iWndIndex, uPlayTime);
}

void CPlayerWnd::OnSetTimeProgress(int iWndIndex, PlaybackLogical::RecordType_e eRecordType, qint64 nStartTime,
                                   qint64 nEndTime)
{
    const int iLevel = RMX::CRecordColorManager::RecordTypeToColorLevel(eRecordType);
    if (m_pProgress)
        m_pProgress->AddTimeSection(iWndIndex, iLevel, nStartTime, nEndTime);
}

void CPlayerWnd::OnClearTimeProgress(int iWndIndex)
{
    if (!m_pProgress)
        return;
    m_pProgress->ClearAllRecordLock(iWndIndex);
    m_pProgress->ClearTimeSection(iWndIndex);
    m_pProgress->ClearNowTime(iWndIndex);
}

void CPlayerWnd::OnSetProgressQueryStartTime(int iWndIndex, qint64 uStartTime)
{
    if (m_pProgress)
        m_pProgress->SetQueryStartTime(iWndIndex, uStartTime);
}

// The user's hand on it

void CPlayerWnd::OnPlayProgressVideoSeek(int nChannel, qint64 nTime)
{
    if (m_pProgress)
        m_pProgress->UpdatePlayIndicator(nChannel, nTime);
    Control* pControl = ControlAt(nChannel);
    if (!pControl || !pControl->HasRecord() || pControl->GetWndInfo()->eSource == RecordSource_e::LocalFile)
        return;

    if (!pControl->HasRecordAtTime(nTime, pControl->GetWndInfo()->bBackward)) {
        OnShowNotifyDialog(tr("No video files."));
        // The drag's own query may still bring records for it.
        if (m_pDragQuery)
            m_pDragQuery->SetWndQueryInfo(nChannel, nTime, true);
        return;
    }
    if (pControl->GetPlayState() == PlayState_FrameStep)
        m_pManager->ResumePlayback(nChannel);
    SeekTo(*pControl, nTime, true);
}

void CPlayerWnd::OnDbClickedProgressBar(int nChannel, qint64 nTime)
{
    Control* pControl = ControlAt(nChannel);
    if (!pControl)
        return;
    if (!pControl->HasRecordAtTime(nTime))
        return OnShowNotifyDialog(tr("No videos"));
    if (pControl->GetWndInfo()->eSource == RecordSource_e::LocalFile)
        return;

    if (m_pProgress)
        m_pProgress->UpdatePlayIndicator(nChannel, nTime);
    PauseFrameStepping(*pControl->GetWndInfo());
    SeekTo(*pControl, nTime, pControl->IsPlaying());
}

void CPlayerWnd::SeekTo(Control& control, int64_t tTime, bool bKeepPicture)
{
    const int iWndIndex = control.GetWndIndex();
    WndInfo& info = *control.GetWndInfo();
    if (!WantsToPlay(info) && !control.IsPlaying())
        return control.GetRecordAtTime(tTime, false);

    info.tCurrentTime = tTime;
    if (info.bLocalFile)
        m_pManager->SeekLocalFileInWnd(iWndIndex, tTime);
    else if (info.eSource == RecordSource_e::CloudFile)
        m_pManager->SeekFileInWnd(iWndIndex, tTime);
    else
        m_pManager->PlayAtTime(iWndIndex, tTime, bKeepPicture, false);
    UpdatePlayCtrlBar();
}

void CPlayerWnd::OnPlayProgressPress(int, const QDateTime&, const QDateTime& midTime)
{
    m_tPressed = midTime.toSecsSinceEpoch();
    m_pCtrlBar->setFocus();
}

void CPlayerWnd::ForgetDragQuery(int iWndIndex)
{
    if (m_pDragQuery)
        m_pDragQuery->ResetWndQuery(iWndIndex);
}

void CPlayerWnd::OnPlayProgressMouseDragMove(int nChannel, qint64 nTime)
{
    if (!m_pDragQuery) {
        m_pDragQuery = std::make_unique<CDragQueryRecordControl>();
        m_pDragQuery->Init(m_pManager);
        qRegisterMetaType<PlaybackLogical::RecordQueryParam_t>("PlaybackLogical::RecordQueryParam_t");
        connect(m_pDragQuery.get(), &CDragQueryRecordControl::SgnQueryRecord, this, &CPlayerWnd::OnQueryRecord);
    }
    m_pDragQuery->SetWndQueryState(nChannel, false);
    m_pDragQuery->DragQueryRecord(nChannel, nTime, nTime >= m_tPressed);
}

} // namespace MonitorUI
