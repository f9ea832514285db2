#include "WindowModule/Control/PlaybackControl.h"

#include "WindowModule/Control/Video/SnapshotWatermark.h"
#include "WindowModule/Utils/CaptureWaterMarkDlg.h"
#include "WindowModule/WndUtils.h"
#include "api/ResultCode.h"
#include "api/group/GroupManager.h"
#include "base/Log.h"
#include "facade/LocalSettings.h"
#include "facade/WatermarkInfo.h"

#include <QFileInfo>
#include <QPointer>

namespace WindowModule {

using GroupLogical::ChannelRight_e;
using PlaybackLogical::CaptureParam_t;

namespace {

QString SnapshotFailureText(const QString& strPath, bool bContinuous)
{
    const QFileInfo folder(QFileInfo(strPath).absolutePath());
    const bool bFolderUsable = folder.isDir() && folder.isWritable();
    const QString strNoFolder = CPlaybackControl::tr("The file storage path does not exist. Please check.");
    if (!bContinuous)
        return bFolderUsable ? CPlaybackControl::tr("Failed to capture snapshot.") : strNoFolder;
    return CPlaybackControl::tr("Failed to take continuous snapshot")
           + (bFolderUsable ? QString() : '\n' + strNoFolder);
}

} // namespace

// Snapshots

bool CPlaybackControl::CheckSnapshotRight(bool bNotify) const
{
    const bool bGranted = HasOperateRight(ChannelRight_e::Snapshot);
    if (!bGranted && bNotify && m_pPlayback)
        ShowNotice(tr("Failed to capture images. You do not have permission to perform this operation."));
    return bGranted;
}

CaptureParam_t CPlaybackControl::MakeCaptureParam(bool bContinuous) const
{
    const LocalConfigLogical::FileStorageConfig_t storage = Vicore::ReadFileStorageConfig(GetInterfaceSetManager());
    CaptureParam_t param;
    param.strFolder = storage.strPicturePath;
    param.eNaming = storage.ePictureNaming;
    param.eFormat = storage.ePictureFormat;
    param.tCaptureTime = QDateTime::currentSecsSinceEpoch();

    if (m_info.bLocalFile) {
        param.strFileNameBase = m_info.strFileName;
        return param;
    }

    // Each lookup that fails leaves its texts empty; the picture is taken all the same.
    const auto channel = FindChannel();
    if (!channel && bContinuous) {
        KLOG_ERROR("GetChannelInfoByCode[%s] failed!!!!!", m_info.strChannelId.c_str());
    } else if (!channel || channel->strName.empty() || channel->strDeviceId.empty()) {
        const std::string strChannelNo = channel ? std::to_string(channel->iNumber + 1) : std::string();
        KLOG_ERROR("strChannelNo[%s] or strChannelName[%s] or strDevCode[%s] is empty!!", strChannelNo.c_str(),
                   channel ? channel->strName.c_str() : "", channel ? channel->strDeviceId.c_str() : "");
    }
    if (channel)
        param.strChannelName = channel->strName;

    const auto device = FindDevice(m_info.strChannelId);
    if (!device) {
        if (bContinuous)
            KLOG_ERROR("GetDevInfoByCode[%s] failed!!!!!", m_info.strChannelId.c_str());
        else
            KLOG_ERROR("GetDevInfoByCode[%s] failed!!!", m_info.strChannelId.c_str());
    } else if (device->strName.empty()) {
        KLOG_ERROR("strDeviceName[%s] is empty!!", device->strName.c_str());
    }
    if (device) {
        param.strDeviceName = device->strName;
        param.strOrgName = GetOrganizationName(*device, m_info.iSessionId);
    }
    if (param.strOrgName.empty())
        KLOG_ERROR("strOrgName[%s] is empty!!", param.strOrgName.c_str());
    return param;
}

int CPlaybackControl::SnapPic(bool bInternal, bool bNotify)
{
    if (!CheckSnapshotRight(bNotify) || !Group())
        return WndResult_InvalidWnd;

    CaptureParam_t param = MakeCaptureParam();
    param.strWndName = GetWndNameBase().toStdString();
    std::optional<QString> strWatermark;
    if (bInternal) {
        param.strFolder = EnsureCacheFolder("VideoCapture").toStdString();
        param.strFileNameBase += QString::asprintf("_%02d", GetWndIndex()).toStdString();
    } else if (Vicore::CWatermarkInfo::Instance().GetPlaybackWatermarkInfo(m_info.iSessionId).bEnabled) {
        strWatermark = AskWatermarkText();
        if (!strWatermark)
            return WndResult_Failed;
    }

    const int iCaptureId = m_pPlayback->CapturePicture(param);
    if (iCaptureId >= 0 && bInternal)
        m_internalCaptures.insert(iCaptureId);
    else if (iCaptureId >= 0 && strWatermark && !strWatermark->isEmpty())
        m_watermarkTexts[iCaptureId] = *strWatermark;
    return iCaptureId;
}

/// Nothing when the user declines, or when the video or this control has gone meanwhile.
std::optional<QString> CPlaybackControl::AskWatermarkText()
{
    const bool bPaused = HoldForDialog();
    const QPointer<CPlaybackControl> self(this);
    CaptureWaterMarkDlg dialog;
    dialog.SetTitle(tr("Snap"));
    const bool bAccepted = dialog.exec() == QDialog::Accepted;
    if (!self || !m_pPlayback)
        return std::nullopt;

    if (bPaused)
        ReleaseAfterDialog();
    return bAccepted ? std::optional(dialog.GetWaterMarkText()) : std::nullopt;
}

int CPlaybackControl::ContinueSnapPic()
{
    return CheckSnapshotRight(true) && Group() ? m_pPlayback->StartContinuousCapture(MakeCaptureParam(true))
                                               : WndResult_InvalidWnd;
}

int CPlaybackControl::CaptureSearchPicture(VideoLogical::CaptureType_e eType, const QString& strPath)
{
    return m_pPlayback ? m_pPlayback->CaptureSearchPicture(eType, strPath.toStdString()) : WndResult_InvalidWnd;
}

void CPlaybackControl::OnNotifyCapturePicture(const PlaybackNotice& notice)
{
    const QString strPath = QString::fromStdString(notice.strPicturePath);
    const auto watermark = m_watermarkTexts.extract(notice.iCaptureId);
    if (m_internalCaptures.erase(notice.iCaptureId) || m_eSmartSearch == SmartSearch_Selecting
        || m_eSmartSearch == SmartSearch_Running) {
        emit SignalGeneralPlaybackEvent(PlaybackEvent_PauseFrameCaptured, notice.iResult, strPath);
        return;
    }
    if (notice.iResult != ResultCode::Success)
        return ShowMessage(SnapshotFailureText(strPath, notice.bContinuous));

    if (watermark && !SaveSnapshotWithWatermark(strPath, watermark.mapped()))
        KLOG_ERROR("The watermark could not be added to [%s]", notice.strPicturePath.c_str());
    if (!strPath.isEmpty()) {
        KLOG_INFO("Snapshot captured: path[%s]", notice.strPicturePath.c_str());
        emit SignalGeneralPlaybackEvent(PlaybackEvent_SnapshotSaved, tr("Snapshot captured."), strPath);
    }
    if (notice.bContinuous && notice.bSeriesEnd)
        ShowMessage(tr("Continuous snapshot successful."));
}

// Clips

int CPlaybackControl::LocalRecord(bool bStart, int iRecordType)
{
    if (!HasOperateRight(ChannelRight_e::LocalRecord)) {
        ShowNotice(tr("Failed to save videos to the local PC. You do not have permission to perform this operation."));
        return 0;
    }
    if (!m_pPlayback)
        return WndResult_InvalidWnd;
    if (bStart && m_info.bBackward) {
        ShowMessage(tr("You cannot open local video when playing backwards."));
        return WndResult_Failed;
    }
    if (!bStart) {
        m_pPlayback->StopLocalRecord();
        return 0;
    }
    if (IsLocalRecording())
        return 0;

    const auto watermark = Vicore::CWatermarkInfo::Instance().GetPlaybackWatermarkInfo(m_info.iSessionId);
    const std::string& strName = m_info.bLocalFile ? m_info.strFileName : m_info.strChannelName;
    m_iRecordType = iRecordType;
    if (StartLocalRecord(strName, iRecordType, watermark) != WndResult_Ok)
        return 0;
    SetLocalRecordParam(iRecordType, m_info.iPlayHandle);
    return 1;
}

} // namespace WindowModule
