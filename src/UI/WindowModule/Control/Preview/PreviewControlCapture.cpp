/*
 * Carries out the recording, snapshot and tag requests made on a preview window. Each request is
 * checked first, some for the user's right, most for a running picture, and is then handed to the
 * play object or, for remote recording, sent out as a control event. Local recording also leaves
 * its requested type and a clock behind, and the recording time is read from that clock. The
 * return value tells whether the request was accepted, while notices tell the user about refusals
 * and tag results.
 */
#include "WindowModule/Control/PreviewControl.h"

#include "api/ResultCode.h"
#include "api/user/UserRecords.h"
#include "base/GlobalDataCenter.h"
#include "facade/GlobalPlayInfo.h"
#include "facade/WatermarkInfo.h"

namespace WindowModule {

using GroupLogical::ChannelRight_e;
using VideoLogical::CaptureType_e;

// Recording

int CPreviewControl::LocalRecord(bool bStart, int iRecordType)
{
    // Refusals are told here; the window learns the outcome from the play object's reports.
    if (m_pPreview && !HasOperateRight(ChannelRight_e::LocalRecord)) {
        ShowNotice(tr("Failed to save videos to the local PC. You do not have permission to perform this operation."));
        return WndResult_Ok;
    }
    if (!IsPlaying())
        return WndResult_InvalidWnd;
    // Asking for the state that already holds is a success, so a repeated start neither restarts
    // the clock nor opens a second recording.
    if (bStart == m_pPreview->IsLocalRecording())
        return WndResult_Ok;
    if (!bStart) {
        m_pPreview->StopLocalRecord();
        return WndResult_Ok;
    }

    m_iRecordRequestType = iRecordType;
    // A reopened window passes the device's name instead of the channel's.
    const int iResult = StartLocalRecord(m_info.bReopened ? m_info.strDeviceName : m_info.strChannelName, iRecordType,
                                         Vicore::CWatermarkInfo::Instance().GetPreviewWatermarkInfo(GetSessionId()));
    // The clock restarts even when the start fails; GetRecordTime hides this by checking the
    // recording state first.
    m_recordClock.start();
    if (iResult == WndResult_Ok)
        SetLocalRecordParam(iRecordType, GetPlayHandle());
    // Only a missing storage path or the disabled overlay setting skips this step; another start
    // failure does not.
    if (iResult != ResultCode::StoragePathMissing
        && Common::CGlobalDataCenter::GetInstance()->GetIVSEnableType() != Common::OverlayDisabled)
        EnableIvsData();
    return WndResult_Ok;
}

qint64 CPreviewControl::GetRecordTime() const
{
    // Whole seconds, rounded down: 2500 ms gives 2.
    return IsLocalRecording() && m_recordClock.isValid() ? m_recordClock.elapsed() / 1000 : 0;
}

int CPreviewControl::RemoteRecord(bool bStart)
{
    if (!IsPlaying())
        return WndResult_InvalidWnd;
    // Success means only that the event was emitted, not that recording has begun.
    EmitControlEvent(GetWndIndex(), CtrlEvent_RemoteRecord, bStart);
    return WndResult_Ok;
}

bool CPreviewControl::IsRemoteRecord() const
{
    return Vicore::CGlobalPlayInfo::Instance().IsRemoteRecord(m_info.strChannelId, m_info.iStreamType, GetSessionId());
}

// Pictures

int CPreviewControl::CheckSnapshot(bool bCheckRight) const
{
    // Without a play object the right is not checked, and the caller gets WndResult_InvalidWnd
    // with no notice.
    if (bCheckRight && m_pPreview && !HasOperateRight(ChannelRight_e::Snapshot)) {
        ShowNotice(tr("Failed to capture images. You do not have permission to perform this operation."));
        return WndResult_Failed;
    }
    return IsPlaying() ? WndResult_Ok : WndResult_InvalidWnd;
}

int CPreviewControl::SnapPicture(bool bCheckRight)
{
    const int iResult = CheckSnapshot(bCheckRight);
    return iResult == WndResult_Ok ? m_pPreview->CapturePicture() : iResult;
}

int CPreviewControl::SnapPictureContinuous()
{
    const int iResult = CheckSnapshot(true);
    // A positive result is cut to 0 and a negative one passes through: 5 becomes 0, -3 stays -3.
    return iResult == WndResult_Ok ? std::min(m_pPreview->StartContinuousCapture(), 0) : iResult;
}

int CPreviewControl::CapturePictureToFile(CaptureType_e eType, const QString& strPath)
{
    return m_pPreview ? m_pPreview->CapturePictureToFile(eType, strPath.toStdString()) : WndResult_InvalidWnd;
}

int CPreviewControl::CaptureSearchPicture(CaptureType_e eType, const QString& strPath)
{
    return m_pPreview ? m_pPreview->CaptureSearchPicture(eType, strPath.toStdString()) : WndResult_InvalidWnd;
}

int CPreviewControl::StartCaptureCache(const QString& strFolder)
{
    return IsPlaying() ? m_pPreview->StartCaptureCache(strFolder.toStdString()) : WndResult_InvalidWnd;
}

// Tags

int CPreviewControl::AddTag(const QString& strName, const QString& strText, qint64 tTime, qint64 iSecondsBefore,
                            qint64 iSecondsAfter)
{
    if (!m_pPreview)
        return WndResult_InvalidWnd;
    const auto login = FindLogin();
    // With no login found, the tag carries an empty user id.
    return m_pPreview->AddTag({m_info.strChannelId, strName.toStdString(), strText.toStdString(),
                               login ? login->strUserId : std::string(), tTime, iSecondsBefore, iSecondsAfter});
}

void CPreviewControl::HandleTagResult(int iResult)
{
    if (iResult != WndResult_Ok)
        return ShowErrorNotice(tr("Failed to add the tag"), iResult);
    ShowNotice(m_bTagWithoutPlan ? tr("Successfully created the tag, but the linked video could not be located. No "
                                      "video storage plan was configured for the channel.")
                                 : tr("Successfully tagged."));
}

} // namespace WindowModule
