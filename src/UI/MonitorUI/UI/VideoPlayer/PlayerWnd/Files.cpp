/*
 * Plays local and cloud files in the windows and keeps the one local progress row in step with the
 * focused window. A cloud file opens in stages: OpenCloudFile asks whether it exists and keeps the
 * request, OnCloudFileAnswer fetches the key and opens it, and OnFileDurationKnown learns the true
 * begin once it plays and then makes the jump that was asked for. m_cloudFile and m_tCloudBase
 * describe one cloud file for the whole panel, and a base of 0 means that its begin is not known
 * yet. Positions in the row are fractions, while seeks in cloud files use absolute times.
 */
#include "MonitorUI/UI/VideoPlayer/PlayerWnd.h"

#include "MonitorUI/UI/VideoPlayer/LocalProgress.h"
#include "WindowModule/Control/PlaybackControl.h"
#include "WindowModule/Window/PlaybackWnd.h"
#include "WindowModule/WindowManager/WindowManager.h"
#include "api/ResultCode.h"
#include "api/playback/PlaybackManager.h"
#include "base/Log.h"
#include "facade/InterfaceSetManager.h"
#include "facade/TimeConvert.h"
#include "facade/playback/PlaybackProgressModule.h"

// Local and cloud files, and their progress row.

namespace MonitorUI {

using namespace std::chrono_literals;
using namespace WindowModule;

namespace {
// A paused file runs for so long after a seek, to show the new picture.
constexpr auto SeekGlimpse = 500ms;
} // namespace

// The progress row, which stands for the focused window

float CPlayerWnd::FilePosition(int iWndIndex) const
{
    const Control* pControl = ControlAt(iWndIndex);
    float fPos = 0;
    // A cloud file's position is worked out from times: with a base of 1000, a length of 200 and a
    // play time of 1050 it is 0.25. The length is at least 1 whenever the base is set.
    if (pControl && m_tCloudBase != 0 && pControl->GetPlayTime() > 0)
        return float(pControl->GetPlayTime() - m_tCloudBase) / m_iCloudDuration;
    // Other files ask the manager, and the position stays 0 if it fills in nothing.
    m_pManager->GetPlayPos(iWndIndex, fPos);
    return fPos;
}

void CPlayerWnd::OnGetCurPlayTime(int iWndIndex)
{
    if (iWndIndex == FocusedIndex() && ControlAt(iWndIndex))
        m_pLocalProgress->UpdatePos(iWndIndex, FilePosition(iWndIndex));
}

void CPlayerWnd::OnSetCurPlayTime(int iWndIndex, float fPos)
{
    const QPointer<Control> pControl = ControlAt(iWndIndex);
    // A range end of 0 means that the length is not known yet, so there is nothing to seek in.
    if (iWndIndex != FocusedIndex() || !pControl || pControl->GetWndInfo()->tRangeEnd == 0)
        return;

    // Read before ResumeFile, which changes the state.
    const bool bPaused = pControl->GetPlayState() == PlayState_Paused;
    m_pManager->SeekPlayPosInWnd(iWndIndex, fPos);
    if (pControl->IsPlaying())
        ResumeFile(*pControl);
    if (bPaused) {
        // The control may be gone when the timer fires, hence the guarded pointer. A file that has
        // been asked to play in the meantime is not paused, and the index is read late because the
        // video may have changed windows.
        QTimer::singleShot(SeekGlimpse, this, [this, pControl] {
            if (pControl && pControl->GetWndInfo()->eAfterQueryPlayState != PlayState_Playing)
                PausePlayBack(pControl->GetWndIndex());
        });
    }
    m_pLocalProgress->StartPoll();
    UpdatePlayCtrlBar();
}

void CPlayerWnd::OnSliderPress(int iWndIndex)
{
    const WndInfo* pInfo = InfoAt(iWndIndex);
    // A file that is paused or has ended already stands still and needs no step.
    if (iWndIndex == FocusedIndex() && pInfo && pInfo->tRangeEnd != 0 && pInfo->ePlayState == PlayState_Playing)
        StepFrame(pInfo->bBackward);
}

void CPlayerWnd::OnOssSeekPlayByPos(int iWndIndex, float fSeconds)
{
    if (iWndIndex != FocusedIndex() || m_tCloudBase < 1)
        return;
    m_cloudFile.tBegin = m_tCloudBase;
    // The slider counts seconds from the begin of the file, and fractions are cut off: 12.7
    // seconds with a base of 1000 lead to 1012.
    m_cloudFile.tStartTime = m_tCloudBase + int64_t(fSeconds);
    OnPlayProgressVideoSeek(iWndIndex, m_cloudFile.tStartTime);
}

/// Also one that had run out, after a seek or a turn.
void CPlayerWnd::ResumeFile(Control& control)
{
    // A file that ran out is marked as paused first, so it is resumed in the same way as a paused
    // one.
    if (control.GetPlayState() == PlayState_Ended)
        control.GetWndInfo()->ePlayState = PlayState_Paused;
    m_pManager->ResumePlayback(control.GetWndIndex());
    m_pManager->GetPlaybackWnd(control.GetWndIndex())->SetPlayStatus(PlayStatus_Playing);
}

/// The file time only chose the picture.
void CPlayerWnd::OnGetThumbnailImage(const QString& strFilePath, const QString& strPicPath, int /*iFileTime*/)
{
    // The same file may be open in several windows. They are found by its path, and each of them
    // gets the picture.
    for (const int iWndIndex : m_pManager->GetWndIndexes()) {
        const WndInfo* pInfo = InfoAt(iWndIndex);
        WindowModule::CPlaybackWnd* pWnd = m_pManager->GetPlaybackWnd(iWndIndex);
        if (pInfo && pWnd && pInfo->strFilePath == strFilePath.toStdString())
            pWnd->SetThumbnail(QPixmap(strPicPath));
    }
}

// What a file reports

void CPlayerWnd::OnFileEnded(int iWndIndex)
{
    // The row is brought to the last position first, before the window is marked as ended.
    OnGetCurPlayTime(iWndIndex);
    m_pManager->GetPlaybackWnd(iWndIndex)->SetPlayStatus(PlayStatus_Ended);
    InfoAt(iWndIndex)->ePlayState = PlayState_Ended;
    UpdatePlayCtrlBar();
}

void CPlayerWnd::OnFileRangeKnown(int iWndIndex)
{
    const WndInfo& info = *InfoAt(iWndIndex);
    // The local row belongs to the focused window. The range of another window or of a cloud file
    // goes to the time axis.
    if (!info.bLocalFile || iWndIndex != FocusedIndex())
        return ShowFileRange(iWndIndex, info.tRangeBegin, info.tRangeEnd);
    UpdateBarForWnd(iWndIndex);
    m_pLocalProgress->SetTimeRange(iWndIndex, info.tRangeBegin, info.tRangeEnd);
    UpdatePlayCtrlBar();
}

// A cloud file tells its true begin and length only when it plays.
void CPlayerWnd::OnFileDurationKnown(int iWndIndex)
{
    const Control& control = *ControlAt(iWndIndex);
    const WndInfo& info = *control.GetWndInfo();
    // A known base ends this early, so the steps below run once for each opened file.
    // SetOSSFilePlaybackInfo sets the base back to 0 for the next one.
    if (iWndIndex != FocusedIndex() || m_tCloudBase != 0 || !info.IsFileSource() || info.bLocalFile)
        return;
    // A file that was started again in its middle keeps the begin that is known.
    m_tCloudBase = m_cloudFile.iLength > 0 && m_cloudFile.tBegin > 0 ? m_cloudFile.tBegin : control.GetPlayTime();
    // No play time has been reported yet. The base stays 0, and the next report tries again.
    if (m_tCloudBase == 0)
        return;

    // FilePosition divides by this, so a length of 0 is raised to 1.
    m_iCloudDuration = std::max<int64_t>(1, info.iFileLength);
    m_pLocalProgress->SetTimeRange(iWndIndex, 0, info.iFileLength);
    // With begin and length known beforehand, the range was already shown when the file was
    // opened.
    if (m_cloudFile.iLength > 0 && m_cloudFile.tBegin > 0)
        return;

    ShowFileRange(iWndIndex, m_tCloudBase, m_tCloudBase + info.iFileLength);
    OnUpdateTimeProgress(iWndIndex, m_tCloudBase);
    m_cloudFile.iLength = info.iFileLength;
    m_cloudFile.tBegin = m_tCloudBase;
    m_cloudFile.bNoThumbnail = true;
    // Takes the requested start out and puts the true begin in its place. With a request for 1050
    // and a base of 1000, the file is registered as starting at 1000 and then sought to 1050.
    const int64_t tWanted = std::exchange(m_cloudFile.tStartTime, m_tCloudBase);
    if (m_pManager->SetOSSFilePlaybackInfo(iWndIndex, m_cloudFile) != WndResult_Ok)
        return;
    UpdatePlayCtrlBar();
    // Zero means that no start was asked for, and the file plays on from its begin.
    if (tWanted != 0)
        OnPlayProgressVideoSeek(iWndIndex, tWanted);
}

void CPlayerWnd::ShowFileRange(int iWndIndex, int64_t tBegin, int64_t tEnd)
{
    if (m_pProgress)
        m_pProgress->SetTimeRange(iWndIndex, tBegin, tEnd);
    OnSetTimeProgress(iWndIndex, PlaybackLogical::RecordType_e::File, tBegin, tEnd);
}

// Cloud files

int CPlayerWnd::OpenCloudFile(int iWndIndex, const CloudFile_t& file)
{
    ClosePlaybackInWnd(iWndIndex);
    const int iRequestId = m_pManager->QueryOssFileExist(iWndIndex, file);
    // A negative number is an error and goes back to the caller. Any other number links the later
    // answer to this file.
    if (iRequestId < 0)
        return iRequestId;
    m_cloudRequests[iRequestId] = file;
    return WndResult_Ok;
}

void CPlayerWnd::OnCloudFileAnswer(int iWndIndex, int iResult, int iRequestId)
{
    // Taking the entry out of the map means that a repeated answer finds nothing and is ignored.
    auto request = m_cloudRequests.extract(iRequestId);
    if (!request)
        return;
    CloudFile_t& file = request.mapped();
    // The negative length makes SetOSSFilePlaybackInfo show the "No videos" tip and fail, which
    // ends the opening below.
    if (iResult != ResultCode::Success)
        file.iLength = -1;
    // An encrypted file without a key is not opened either; its error text is already in the
    // window.
    if (SetOSSFilePlaybackInfo(iWndIndex, file) != WndResult_Ok || (!file.strKeyId.empty() && file.strKey.empty()))
        return;

    if (file.tBegin == 0 || file.iLength == 0) {
        m_bBackButtonAllowed = false;
        ShowBackButton(false);
    }
    m_pManager->OpenPlayback(iWndIndex, file);
    // The window has no info if opening failed. The wish to play also stops the delayed pause of
    // OnSetCurPlayTime.
    if (WndInfo* pInfo = InfoAt(iWndIndex))
        pInfo->eAfterQueryPlayState = PlayState_Playing;
    if (m_pProgress && IsDriverMonitor() && iWndIndex == FocusedIndex())
        m_pProgress->SetCurSel(iWndIndex);
}

int CPlayerWnd::SetOSSFilePlaybackInfo(int iWndIndex, CloudFile_t& file)
{
    OnClearTimeProgress(iWndIndex);
    // Stored at once, so it is in place even if a check below ends the method. It is stored again
    // when session and key are filled in.
    m_cloudFile = file;
    if (file.iLength < 0) {
        ShowWndTip(iWndIndex, tr("No videos"));
        return WndResult_Failed;
    }
    if (file.iSessionId < 1) {
        KLOG_ERROR("struParam iSessionID:%d", file.iSessionId);
        file.iSessionId = m_pManager->CurrentSession();
    }
    if (!m_pFacade)
        return WndResult_Failed;

    // The time axis uses its own time, so the UTC begin is converted for the channel and session
    // before the range is drawn.
    const int64_t tBegin =
        Vicore::CTimeConvert::GetInstance().UtcTimeToTimeline(file.tBegin, file.strChannelId, file.iSessionId);
    ShowFileRange(iWndIndex, tBegin, tBegin + file.iLength);
    OnUpdateTimeProgress(iWndIndex, tBegin);

    // The key must be in the file before the copy is kept and the manager receives it.
    const bool bReadable = FetchFileKey(file);
    m_cloudFile = file;
    m_tCloudBase = 0;
    const int iResult = m_pManager->SetOSSFilePlaybackInfo(iWndIndex, file);
    if (iResult == WndResult_Ok) {
        UpdatePlayCtrlBar();
        if (!bReadable)
            ShowErrorText(iWndIndex, ResultCode::WrongFileKey);
    }

    if (IsDriverMonitor())
        PinWnd(iWndIndex);
    if (m_pCtrlBar->GetBarMode() == PanelMode_CloudFile && (file.tBegin == 0 || file.tStartTime == 0))
        UpdateBarForWnd(FocusedIndex());
    return iResult;
}

/// False when the site does not give out the key of an encrypted file.
bool CPlayerWnd::FetchFileKey(CloudFile_t& file)
{
    if (file.strKeyId.empty())
        return true;
    std::string strKey;
    auto* pPlayback = m_pFacade->GetPlaybackManager();
    const int iResult =
        pPlayback ? pPlayback->GetSecurityKey(file.iSessionId, file.strKeyId, strKey) : ResultCode::Failed;
    // A key that came with the file takes precedence over the fetched one. The result still speaks
    // only of the site's answer.
    if (file.strKey.empty())
        file.strKey = strKey;
    if (iResult == ResultCode::Success && !strKey.empty())
        return true;
    KLOG_ERROR("Failed to get the security key: result %d, key id %s", iResult, file.strKeyId.c_str());
    return false;
}

} // namespace MonitorUI
