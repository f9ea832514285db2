#include "WindowModule/Control/PlaybackControl.h"

#include "api/ResultCode.h"
#include "api/preview/PreviewManager.h"
#include "base/Log.h"

#include <QPointer>

#include <optional>

namespace WindowModule {

using namespace PlaybackLogical;
using VideoLogical::VideoCallback_e;

namespace {

/// The whole seconds of a range text "...=first-second"; nothing unless both are numbers.
std::optional<std::pair<int64_t, int64_t>> ReadRangeText(const std::string& strText)
{
    const QString strRange = QString::fromStdString(strText);
    const int iEqual = strRange.indexOf('=');
    const int iDash = iEqual < 0 ? -1 : strRange.indexOf('-', iEqual + 1);
    if (iDash < 0)
        return std::nullopt;
    bool bFirst = false;
    bool bSecond = false;
    const double dFirst = strRange.mid(iEqual + 1, iDash - iEqual - 1).trimmed().toDouble(&bFirst);
    const double dSecond = strRange.mid(iDash + 1).trimmed().toDouble(&bSecond);
    if (!bFirst || !bSecond)
        return std::nullopt;
    return std::pair(int64_t(dFirst), int64_t(dSecond));
}

} // namespace

void CPlaybackControl::OnNotifyPlaybackState(const PlaybackNotice& notice)
{
    // A queued notice can outlive its play object. Only the files that it wrote are still of interest then.
    const bool bAboutFile =
        notice.eKind == PlaybackNotice_e::RecordFinished || notice.eKind == PlaybackNotice_e::PictureCaptured;
    if (!bAboutFile && (!m_pPlayback || notice.iPlayHandle != m_info.iPlayHandle))
        return;

    const bool bOpening = notice.eKind == PlaybackNotice_e::Opened || notice.eKind == PlaybackNotice_e::SeekDone;
    if (bOpening && notice.iResult == ResultCode::PlaybackInterrupted) {
        emit SignalGeneralPlaybackEvent(PlaybackEvent_StoppedWithReason, PlayStatus_Failed,
                                        UnderChannelName(ErrorText(ResultCode::PlaybackBusy)));
        return;
    }

    // The window or its host may close the window in answer.
    const QPointer<CPlaybackControl> self(this);
    HandlePlaybackNotice(notice);
    if (self)
        Report(PlaybackCtrlEvent_NotifyPlaybackState, int(notice.eKind), notice.iResult);
}

void CPlaybackControl::HandlePlaybackNotice(const PlaybackNotice& notice)
{
    const bool bFailed = notice.iResult != ResultCode::Success;
    const QString strPicturePath = QString::fromStdString(notice.strPicturePath);

    switch (notice.eKind) {
    // The stream
    case PlaybackNotice_e::Opened:
    case PlaybackNotice_e::SeekDone:
        return OnStreamOpened(notice);
    case PlaybackNotice_e::StreamReceived:
        KLOG_INFO("channel=%s,recive stream", m_info.strChannelId.c_str());
        m_pPlayback->SetStreamReceived(true);
        return;
    case PlaybackNotice_e::VideoSize:
        emit SignalGeneralPlaybackEvent(PlaybackEvent_Resolution, notice.iWidth, notice.iHeight);
        return;
    case PlaybackNotice_e::FirstFrame:
        if (!m_info.bLocalFile) {
            GetLocalAudioInputSelection();
            GetLocalFacePrivacyInfo();
            GetLocalIvsOverlayInfo();
        }
        return;
    case PlaybackNotice_e::OverlaySettingsChanged:
        return GetLocalIvsOverlayInfo();
    case PlaybackNotice_e::FisheyeInfo:
        return HandleFisheyeInfo(notice.fisheye);
    case PlaybackNotice_e::AudioPresence:
        m_info.bHasAudio = notice.bHasAudio;
        return;
    case PlaybackNotice_e::Playing:
        return OnPlaying();
    case PlaybackNotice_e::FirstPicture:
        SetVideoCallBackEnable(VideoCallback_e::FirstPicture, false);
        emit SignalGeneralPlaybackEvent(PlaybackEvent_AnalysisDataChanged, PlayStatus_Paused);
        return;
    case PlaybackNotice_e::NextFile:
        KLOG_DEBUG("PLAYBACKSEEK STATE_PLAYBACK_NEXT_FILE_PLAY, struParam.struNextFilePlayInfo.tBeginTime is [%d]",
                   int(notice.tBegin));
        m_info.ePlayState = PlayState_Playing;
        m_info.tPlayBegin = notice.tBegin;
        return;
    case PlaybackNotice_e::Disconnected:
        emit SignalGeneralPlaybackEvent(PlaybackEvent_StateChanged, true);
        emit SignalGeneralPlaybackEvent(PlaybackEvent_Status, PlayStatus_Failed);
        return;
    case PlaybackNotice_e::RenderOver:
    case PlaybackNotice_e::StopResult:
        m_iQuarterTurns = 0;
        return;

    // Files that are played
    case PlaybackNotice_e::LocalFileOpened:
        return OnLocalPlayStarted(notice);
    case PlaybackNotice_e::FileChecked:
        return OnFileChecked(notice.iResult != 0);
    case PlaybackNotice_e::FileLengthKnown:
        return DescribeFile();
    case PlaybackNotice_e::FileEnded:
        m_info.iSpeed = NormalSpeed;
        return;

    // Files that are written
    case PlaybackNotice_e::PictureCaptured:
        return OnNotifyCapturePicture(notice);
    case PlaybackNotice_e::SearchPictureCaptured:
        emit SignalGeneralPlaybackEvent(PlaybackEvent_SearchCaptured, notice.iResult, strPicturePath);
        return;
    case PlaybackNotice_e::QuickSearchPictureCaptured:
        emit SignalGeneralPlaybackEvent(PlaybackEvent_FyndraCaptured, notice.iResult, strPicturePath);
        return;
    case PlaybackNotice_e::RecordStartResult:
        if (notice.iResult == ResultCode::StoragePathMissing)
            ShowMessage(tr("Failed to start recording") + '\n'
                        + tr("The file storage path does not exist. Please check."));
        else if (bFailed)
            ShowMessage(ErrorText(notice.iResult, tr("Failed to start recording")));
        return;
    case PlaybackNotice_e::RecordStopResult:
        if (bFailed)
            ShowMessage(tr("Failed to stop playback"));
        return;
    case PlaybackNotice_e::RecordFileFailed:
        LocalRecord(false, 0);
        return;
    case PlaybackNotice_e::RecordFinished:
        KLOG_INFO("Successfully saved video: path[%s]", notice.record.strFile.c_str());
        emit SignalGeneralPlaybackEvent(PlaybackEvent_RecordSaved, tr("Successfully saved video."),
                                        QVariant::fromValue(notice.record));
        return;

    // The video wall
    case PlaybackNotice_e::WallPushEnded:
        return OnWallPushEnded();
    case PlaybackNotice_e::WallPushResult:
        return Report(PlaybackCtrlEvent_PlayResult, notice.iResult);

    case PlaybackNotice_e::ResumeResult:
    case PlaybackNotice_e::SpeedResult:
        return;
    }
}

void CPlaybackControl::OnStreamOpened(const PlaybackNotice& notice)
{
    // Whether the thumbnails' failures are told is their own affair.
    m_info.bErrorShown = notice.iResult == ResultCode::RecordUnsupported;
    if (m_info.bErrorShown) {
        emit SignalGeneralPlaybackEvent(PlaybackEvent_Status, PlayStatus_Failed,
                                        UnderChannelName(ErrorText(notice.iResult)));
        return;
    }
    // A failed answer carries no times, which would wipe the played range.
    if (notice.iResult != ResultCode::Success)
        return;

    KLOG_DEBUG("PLAYBACKSEEK tBeginTime is [%d], tEndTime is [%d]", int(notice.tBegin), int(notice.tEnd));
    KLOG_INFO("PLAYBACK start iStreamType = [%d]", int(notice.eStreamType));
    m_info.tPlayBegin = notice.tBegin;
    m_info.tPlayEnd = notice.tEnd;
    m_info.ePlayedStream = notice.eStreamType;
    if (m_info.IsFileSource() || notice.tEnd <= notice.tBegin) {
        const PlayRange_t file = m_pPlayback->GetFileTimeRange();
        m_info.iFileLength = file.tEnd - file.tBegin;
        // A range that the stream states takes the place of the file's times.
        if (const auto range = ReadRangeText(m_pPlayback->GetRangeText());
            range && range->first >= 0 && range->first < range->second)
            m_info.iFileLength = range->second - range->first;
    }
}

void CPlaybackControl::OnPlaying()
{
    WriteStartLog(true);
    m_info.bStreamStarted = true;
    // The window may close itself on the first picture.
    const QPointer<CPlaybackControl> self(this);
    emit SignalGeneralPlaybackEvent(PlaybackEvent_FirstPicture);
    if (!self || !m_pPlayback)
        return;
    m_pPlayback->SetStreamReceived(false);
    // The picture that playing brings is the one a seek asked to hear of; the next seek asks again.
    SetVideoCallBackEnable(VideoCallback_e::FirstPicture, false);

    // Giving a speed would also end a pause that was asked for while the stream opened.
    if (m_info.iSpeed != NormalSpeed && m_info.ePlayState == PlayState_Playing)
        m_pPlayback->SetPlaySpeed(SpeedFactor(m_info.iSpeed));
    if (m_bAudioRestore && !IsAudioWanted())
        OpenAudio(true);
    m_info.tFirstFrameTime = GetPlayTime();
}

void CPlaybackControl::OnLocalPlayStarted(const PlaybackNotice& notice)
{
    if (notice.iResult != ResultCode::Success)
        return ShowMessage(tr("Failed to start local playback."));
    m_pPlayback->SetStreamReceived(true);
    m_info.ePlayState = PlayState_Playing;
    DescribeFile();
}

// The host treats a local file as one record that begins at 0.
void CPlaybackControl::DescribeFile()
{
    const PlayRange_t range = m_pPlayback->GetFileTimeRange();
    m_info.iFileLength = range.tEnd - range.tBegin;
    if (!m_info.bLocalFile)
        return;

    Record_Info record;
    record.eSource = RecordSource_e::LocalFile;
    record.eRecordType = RecordType_e::File;
    record.strFileName = m_info.strFileName;
    record.tEnd = m_info.iFileLength;
    TakeRecords({record});
}

void CPlaybackControl::OnFileChecked(bool bPlayable)
{
    // The answer itself tells that the stream can turn; a file that is no video stops.
    m_info.bDirectionSupported = true;
    if (bPlayable)
        return;
    ClearQueryInfo();
    m_info.ePlayState = PlayState_Stopped;
    emit SignalGeneralPlaybackEvent(PlaybackEvent_InvalidFile);
}

} // namespace WindowModule
