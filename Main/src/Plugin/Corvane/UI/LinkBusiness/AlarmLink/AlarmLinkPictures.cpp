// The pictures that the pop-up keeps in the alarm picture cache, and their downloads.

#include "Corvane/LinkBusiness/AlarmLink/AlarmLinkRules.h"
#include "Corvane/LinkBusiness/AlarmLink/AlarmLinkVideoContent.h"
#include "base/File.h"
#include "base/GlobalDataCenter.h"
#include "base/Log.h"
#include "base/SensitiveWordsGuard.h"
#include "facade/net/DownLoadManager.h"

namespace Corvane {

namespace Rules = AlarmLinkRules;

namespace {

std::string Masked(const QString& strUrl)
{
    return Common::CSensitiveWordsGuardGlobal::GetInstance()->GetDisplayStr(strUrl.toStdString());
}

} // namespace

QString QAlarmLinkVideoContent::GetFilePath(const QString& strUrl, int iPicType)
{
    if (strUrl.section('|', 0, 0).isEmpty())
        return {};
    const QString strFolder =
        QString::fromStdString(Common::CGlobalDataCenter::GetInstance()->GetLocalDataDirPath_UTF8()) + "/Cache/Alarm/";
    const std::string strDir = strFolder.left(strFolder.lastIndexOf('/')).toStdString();
    if (!Common::FileExists(strDir))
        Common::MakeDir(strDir);
    if (iPicType < Rules::PicType_DetailA || iPicType > Rules::PicType_PersonFace) {
        KLOG_ERROR("Unknown pic type, url=%s.", Masked(strUrl).c_str());
        return {};
    }
    // An address that ends in "/" names no file: the folder itself must not pass for the picture.
    const QString strName = Rules::CacheFileName(strUrl, iPicType);
    if (strName.isEmpty())
        return {};
    return strFolder + strName;
}

bool QAlarmLinkVideoContent::IsLocalFileExist(const QString& strPath)
{
    return !strPath.isEmpty() && Common::FileExists(strPath.toLocal8Bit().toStdString());
}

void QAlarmLinkVideoContent::AddDownLoadTask(const AlarmPicDownloadTask& task)
{
    if (!m_pDownLoadManager)
        return;
    const int iResult = m_pDownLoadManager->AddDownLoadTask(task.strUrl, task.strLocalPath, task.iSessionId);
    if (iResult < 0) {
        KLOG_ERROR("AddDownLoadTask Failed.iRet=%d Url=%s.", iResult, Masked(task.strUrl).c_str());
        return;
    }
    m_mapDownloadTask[task.strLocalPath] = task;
}

void QAlarmLinkVideoContent::FetchDetailPicture(int iPicType, const QString& strUrl, int iSessionId,
                                                QString& strFileOut)
{
    const QString strPath = GetFilePath(strUrl, iPicType);
    if (strPath.isEmpty())
        return;
    if (IsLocalFileExist(strPath))
        strFileOut = strPath;
    else
        AddDownLoadTask({iPicType, strUrl, strPath, iSessionId});
}

} // namespace Corvane
