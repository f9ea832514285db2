#include "WindowModule/Window/PreviewWnd.h"

#include "WindowModule/Cell/SingleWnd.h"
#include "WindowModule/Control/PreviewControl.h"
#include "WindowModule/SnapSearchInfo.h"
#include "api/ResultCode.h"
#include "base/Log.h"
#include "facade/TimeConvert.h"

#include <QFileInfo>

namespace WindowModule {

using VideoLogical::CaptureType_e;

namespace {

bool IsStillLoading(int iResult)
{
    return iResult == ResultCode::Failed || iResult == ResultCode::VideoLoading;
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

void CPreviewWnd::OnContinuousSnapshotCommand()
{
    const int iResult = m_pControl ? m_pControl->SnapPictureContinuous() : WndResult_InvalidWnd;
    m_bContinuousSnapshot |= iResult == WndResult_Ok;
    ShowErrorNotify(iResult);
}

void CPreviewWnd::OnNotifyCapturePicture(int iSessionId, int iResult, const PictureInfo_t& picture)
{
    // A picture taken before the stream was opened again is still this window's.
    if (!m_pControl || !m_pControl->IsOwnSession(iSessionId))
        return;

    const bool bFailed = iResult != WndResult_Ok;
    if (m_stuPreviewParam.bInWndSnapNotice) {
        if (bFailed && iResult != ResultCode::Failed)
            emit sgnShowNotify(ErrorText(tr("Failed to capture snapshot."), iResult));
        return;
    }

    if (picture.bContinuous && (bFailed || picture.bLast))
        m_bContinuousSnapshot = false;
    if (bFailed)
        return emit sgnShowNotify(SnapshotFailureText(iResult, picture));

    emit sgnShowPictureNotify(tr("Snapshot captured."), QString::fromStdString(picture.strPath));
    if (picture.bContinuous && picture.bLast)
        emit sgnShowNotify(tr("Continuous snapshot successful."));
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
    // Only the answer to the capture that the hidden window is waiting for.
    if (m_iTempCaptureId == -1 || !GetCell())
        return;
    m_iTempCaptureId = -1;

    const QString strPath = QString::fromStdString(picture.strPath);
    // A capture that failed, or a file that cannot be read, leaves the picture empty rather than showing an older one.
    GetCell()->SetPausePicture(iResult == WndResult_Ok ? QPixmap::fromImage(QImage(strPath)) : QPixmap());
    if (!QFile::exists(strPath))
        KLOG_ERROR("file not exists");
    else if (!QFile::remove(strPath))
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
        emit sgnShowNotify(tr("Failed to capture snapshot."));
        return EmitWndGeneralEvent(WndEvent_FyndraCaptureFailed, int(SnapSource_Live));
    }

    if (eType == CaptureType_e::SearchByPicture)
        return OnManualSearchCaptured(strPath);
    const SnapSearchInfo_t info = DescribeCapture(strPath);
    if (!QFile::exists(info.strPicPath))
        KLOG_ERROR("load strZoomPath image failed!");
    else if (eType == CaptureType_e::QuickSearch)
        EmitWndGeneralEvent(WndEvent_FyndraCaptureReady, QVariant::fromValue(info));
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

bool CPreviewWnd::GetTrackStatus() const
{
    return m_pControl && m_pControl->IsPlaying() && m_pControl->IsLocalRecording();
}

void CPreviewWnd::ShowRecordFailure(bool bStarting, int iResult)
{
    if (iResult == WndResult_Ok || !m_pControl)
        return;
    const QString strFailure = bStarting ? tr("Failed to start recording") : tr("Failed to stop recording");
    if (bStarting && iResult == ResultCode::StoragePathMissing)
        emit sgnShowNotify(strFailure + '\n' + tr("The file storage path does not exist. Please check."));
    else if (!bStarting && IsStillLoading(iResult))
        emit sgnShowNotify(strFailure + ": " + tr("The video is being loaded. Please try again later."));
    else
        emit sgnShowNotify(ErrorText(strFailure, iResult));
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
    if (!m_pControl)
        return;
    if (m_bQuickTag && GroupLogical::IsCascadedId(m_pControl->GetChannelId()))
        return OnShowNotifyDlg(tr("Does not support cascading of devices."));
    if (!m_bQuickTag && !CheckTagRight())
        return;

    // The tag lies on the channel's own timeline, as its records do.
    const qint64 tTag = ToChannelTime(QDateTime::currentSecsSinceEpoch());
    if (!m_bQuickTag)
        return AddDetailedTag(tTag, bHasPlan);

    const TagDetails_t tag;
    const QString strTime =
        QDateTime::fromSecsSinceEpoch(tTag).toString(Vicore::CTimeConvert::GetInstance().GetConfigTimeForamt());
    m_pControl->SetTagNoStoragePlan(!bHasPlan);
    m_pControl->AddTag(QString::fromStdString(m_pControl->GetWndInfo()->strChannelName) + '_' + strTime, {}, tTag,
                       tag.iSecondsBefore, tag.iSecondsAfter);
}

void CPreviewWnd::AddDetailedTag(qint64 tTag, bool bHasPlan)
{
    // The picture holds still for the dialog. The stream goes on underneath, and with it a recording or a talk.
    const QPointer<CPreviewWnd> self(this);
    const QString strChannelId = ChannelId();
    SetVideoHidden(true);
    const std::optional<TagDetails_t> tag = AskTagDetails(tTag, !bHasPlan);
    if (!self)
        return;
    SetVideoHidden(false);
    if (!tag || ChannelId() != strChannelId)
        return;
    m_pControl->SetTagNoStoragePlan(false);
    m_pControl->AddTag(tag->strName, tag->strRemark, tTag, tag->iSecondsBefore, tag->iSecondsAfter);
}

qint64 CPreviewWnd::ToChannelTime(qint64 tUtc) const
{
    return Vicore::CTimeConvert::GetInstance().UtcTimeToTimeline(tUtc, m_pControl->GetChannelId(), GetSessionId());
}

} // namespace WindowModule
