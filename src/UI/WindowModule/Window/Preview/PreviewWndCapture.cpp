#include "WindowModule/Window/PreviewWnd.h"

#include "WindowModule/Cell/SingleWnd.h"
#include "WindowModule/Control/PreviewControl.h"
#include "WindowModule/WndUtils.h"
#include "api/ResultCode.h"
#include "base/Log.h"
#include "facade/TimeConvert.h"

#include <QFileInfo>

namespace WindowModule {

using VideoLogical::CaptureType_e;

namespace {

constexpr int TagSecondsBefore = 5;
constexpr int TagSecondsAfter = 10;

bool IsStillLoading(int iResult)
{
    return iResult == ResultCode::Failed || iResult == ResultCode::VideoLoading;
}

QString SearchCachePath(const QString& strPrefix)
{
    return EnsureCacheFolder("Fyndra") + strPrefix + QDateTime::currentDateTime().toString("_yyyy_MM_dd_hh_mm_ss")
           + ".jpg";
}

} // namespace

// Snapshots

int CPreviewWnd::SnapPicture(bool bCheckRight)
{
    EmitWndGeneralEvent(WndEvent_SetFocus);
    const int iResult = m_pControl ? m_pControl->SnapPicture(bCheckRight) : WndResult_InvalidWnd;
    ShowErrorNotify(iResult);
    return iResult;
}

void CPreviewWnd::OnMenuConCapturePic()
{
    const int iResult = m_pControl ? m_pControl->SnapPictureContinuous() : WndResult_InvalidWnd;
    m_bContinuousSnapshot |= iResult == WndResult_Ok;
    ShowErrorNotify(iResult);
}

void CPreviewWnd::OnNotifyCapturePicture(int iObjectHandle, int iResult, const PictureInfo_t& picture)
{
    if (iObjectHandle != m_pControl->GetPlayHandle())
        return;

    const bool bFailed = iResult != WndResult_Ok;
    if (picture.bContinuous && (bFailed || picture.bLast))
        m_bContinuousSnapshot = false;

    if (m_stuPreviewParam.bInWndSnapNotice) {
        if (bFailed && iResult != ResultCode::Failed)
            ShowNotice(ErrorText(tr("Failed to capture snapshot."), iResult));
        return;
    }
    if (bFailed)
        return ShowNotice(SnapshotFailureText(iResult, picture));

    ShowPictureNotice(tr("Snapshot captured."), QString::fromStdString(picture.strPath));
    if (picture.bContinuous && picture.bLast)
        ShowNotice(tr("Continuous snapshot successful."));
}

QString CPreviewWnd::SnapshotFailureText(int iResult, const PictureInfo_t& picture) const
{
    const QString strFailure =
        picture.bContinuous ? tr("Failed to take continuous snapshot") : tr("Failed to capture snapshot.");
    const QFileInfo folder(QFileInfo(QString::fromStdString(picture.strPath)).absolutePath());
    if (!picture.strPath.empty() && (!folder.isDir() || !folder.isWritable()))
        return strFailure + '\n' + tr("The file storage path does not exist. Please check.");
    if (!picture.bContinuous && IsStillLoading(iResult))
        return strFailure + ": " + tr("The video is being loaded. Please try again later.");
    return ErrorText(strFailure, iResult);
}

void CPreviewWnd::OnNotifyTempCapturePicture(int iResult, const PictureInfo_t& picture)
{
    const QString strPath = QString::fromStdString(picture.strPath);
    if (std::exchange(m_iTempCaptureId, -1) != -1 && iResult == WndResult_Ok)
        GetCell()->GrabLastFrame(QPixmap::fromImage(QImage(strPath)));
    if (iResult == WndResult_Ok && !QFile::remove(strPath))
        KLOG_ERROR("remove file failed");
}

// Pictures to search by

void CPreviewWnd::CapturePreviewSearchPicture()
{
    if (m_pControl
        && m_pControl->CaptureSearchPicture(CaptureType_e::QuickSearch, SearchCachePath("PreviewSearch")) < 0)
        OnNotifyFyndraCapturePicture(WndResult_Failed, CaptureType_e::QuickSearch, {});
}

void CPreviewWnd::OnNotifyFyndraCapturePicture(int iResult, CaptureType_e eType, const QString& strPath)
{
    if (iResult != WndResult_Ok) {
        KLOG_ERROR("fyndra capture picture failed");
        ShowNotice(tr("Failed to capture snapshot."));
        return EmitWndGeneralEvent(WndEvent_FyndraCaptureFailed, int(SnapSource_Live));
    }

    const SnapSearchInfo_t info = DescribeCapture(strPath);
    if (!QFile::exists(info.strPicPath))
        KLOG_ERROR("load strZoomPath image failed!");
    else if (eType == CaptureType_e::QuickSearch)
        EmitWndGeneralEvent(WndEvent_FyndraCaptureReady, QVariant::fromValue(info));
}

SnapSearchInfo_t CPreviewWnd::DescribeCapture(const QString& strPath)
{
    SnapSearchInfo_t info;
    info.strChannelId = ChannelId();
    info.tmCapture = QDateTime::currentSecsSinceEpoch();
    info.strPicPath = strPath;

    QSize picture = m_pControl->GetPictureSize();
    if (IsCellZoomMode()) {
        info.rcTarget = MapRectToVideo(GetCell()->GetVideoSizeRect(), picture);
        info.strPicPath = SaveFyndraZoomCapture(strPath, info.rcTarget);
        picture = info.rcTarget.size();
    }
    info.iWidth = picture.width();
    info.iHeight = picture.height();
    return info;
}

// Local recording

int CPreviewWnd::LocalRecord(bool bStart, int iSequence)
{
    EmitWndGeneralEvent(WndEvent_SetFocus);
    return m_pControl ? m_pControl->LocalRecord(bStart, iSequence) : WndResult_InvalidWnd;
}

bool CPreviewWnd::IsLocalRecording() const
{
    return m_pControl && m_pControl->IsLocalRecording();
}

void CPreviewWnd::ToggleLocalRecord()
{
    if (!m_pControl)
        return;

    const bool bStart = !IsLocalRecording();
    WndStateRecord track = GetWndStateRecord();
    if (bStart) {
        track.iRecordSequence = track.bTracking ? NextSequenceId() : 0;
        SetWndStateRecord(track);
    }
    MarkTrackItem(&WndStateRecord::bLocalRecording, bStart);
    if (!bStart)
        EmitWndGeneralEvent(WndEvent_TrackRecordStopped, track.iRecordSequence, m_pControl->GetPlayHandle());
    LocalRecord(bStart, track.iRecordSequence);
}

void CPreviewWnd::OnRecordFinished(const QVariant& value)
{
    // The files of a visual track are put together by the host, which reports them itself.
    auto record = value.value<VideoLogical::RecordInfo_t>();
    if (const WndStateRecord track = GetWndStateRecord();
        record.iRecordType == 0 && track.bTracking && track.bLocalRecording)
        record.iRecordType = track.iRecordSequence;

    if (record.iRecordType != 0)
        EmitWndGeneralEvent(WndEvent_TrackRecordSaved, QVariant::fromValue(record), 0);
    else
        ShowRecordNotice(tr("Successfully saved video."), QString::fromStdString(record.strFile));
}

void CPreviewWnd::ShowRecordFailure(bool bStarting, int iResult)
{
    const QString strFailure = bStarting ? tr("Failed to start recording") : tr("Failed to stop recording");
    if (bStarting && iResult == ResultCode::StoragePathMissing)
        ShowNotice(strFailure + '\n' + tr("The file storage path does not exist. Please check."));
    else if (!bStarting && IsStillLoading(iResult))
        ShowNotice(strFailure + ": " + tr("The video is being loaded. Please try again later."));
    else
        ShowNotice(ErrorText(strFailure, iResult));
}

// Tags

void CPreviewWnd::RequestTag(bool bQuick)
{
    m_bQuickTag = bQuick;
    if (m_pControl)
        m_pControl->RequestRecordPlan();
}

void CPreviewWnd::HandleTagRequest(bool bHasPlan)
{
    if (!m_bQuickTag && !m_pControl->HasOperateRight(GroupLogical::ChannelRight_e::Tag))
        return ShowNotice(tr("Failed to add the tag") + ':'
                          + tr("You do not have permission to perform this operation"));
    if (GroupLogical::IsCascadedId(m_pControl->GetChannelId())) {
        ShowErrorNotify(VideoResult_Cascaded);
        return;
    }

    const Vicore::CTimeConvert& times = Vicore::CTimeConvert::GetInstance();
    const qint64 tNow = QDateTime::currentSecsSinceEpoch();
    const qint64 tShown = times.UtcTimeToTimeline(tNow, m_pControl->GetChannelId(), GetSessionId());
    const QString strName = QString::fromStdString(m_pControl->GetWndInfo()->strChannelName) + '_'
                            + QDateTime::fromSecsSinceEpoch(tShown).toString(times.GetConfigTimeForamt());

    m_pControl->SetTagNoStoragePlan(m_bQuickTag && !bHasPlan);
    m_pControl->AddTag(strName, {}, tNow, TagSecondsBefore, TagSecondsAfter);
}

} // namespace WindowModule
