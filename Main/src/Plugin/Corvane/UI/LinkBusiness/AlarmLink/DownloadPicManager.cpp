/*
 * Saves alarm pictures to disk in steps that span several event-loop turns. A request builds a
 * file name from the configuration and channel data, asks the operator for the target and issues a
 * download task. The finish handler then completes the picture, passes it to the image helper
 * first if rules are to be drawn, or queues one retry. Two maps keyed by task id carry the state
 * between these steps: one entry lives until the download reports, the other until the drawing or
 * the retry has taken it over. The interface set manager must be set before the first request.
 */
#include "Corvane/LinkBusiness/AlarmLink/DownloadPicManager.h"

#include "Corvane/LinkBusiness/AlarmLink/AlarmLinkRules.h"
#include "MonitorUI/UI/EventInfoView/ImageHelper.h"
#include "api/group/GroupManager.h"
#include "api/localconfig/LocalConfig.h"
#include "base/File.h"
#include "base/Log.h"
#include "base/Picture.h"
#include "base/SensitiveWordsGuard.h"
#include "base/UrlNetCheck.h"
#include "facade/InterfaceSetManager.h"
#include "facade/QCommon.h"
#include "facade/StorageFilePathUtil.h"
#include "facade/net/DownLoadManager.h"
#include "widgets/WyMessageNotify.h"
#include "widgets/WySaveFileDialog.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>
#include <QRegularExpression>
#include <QTimer>

namespace Corvane {

namespace Rules = AlarmLinkRules;
using LocalConfigLogical::PictureFormat_e;

// While this is null, the real save dialog is shown.
CDownloadPicManager::SaveDialog CDownloadPicManager::s_pfnSaveDialog = nullptr;

namespace {

// Compared with the configured folder, to recognise a setting that was left at its default.
constexpr auto DefaultPictureFolder = "/Picture/";
// Where the first proposal points until a save has chosen another folder.
constexpr auto EventSnapshotFolder = "/Picture/EventSnapshot/";
// Serves both as the name to look for in the organisation data and as the key of its translation.
constexpr auto CurrentSiteName = "Current Site";

// The failed or invalid picture addresses logged in this class pass through here first; do the
// same for a new log line.
std::string Masked(const QString& strUrl)
{
    return Common::CSensitiveWordsGuardGlobal::GetInstance()->GetDisplayStr(strUrl.toStdString());
}

// Carries a task id through the image helper's void* argument. The pointer is a plain number and
// must not be dereferenced: task 7 becomes the pointer value 7, and TaskOfKey turns it back into
// 7.
void* TaskKey(int iTaskId)
{
    return reinterpret_cast<void*>(static_cast<quintptr>(iTaskId));
}

int TaskOfKey(void* pKey)
{
    return static_cast<int>(reinterpret_cast<quintptr>(pKey));
}

} // namespace

// The image helper exists from the start, while the download manager waits for the first picture
// to be saved.
CDownloadPicManager::CDownloadPicManager(QObject* parent)
    : QObject(parent),
      m_strPicPath(RMX::QCommon::GetLocalDataDirPath() + EventSnapshotFolder),
      m_pImageHelper(new MonitorUI::CImageHelper(this))
{
    // The signal is overloaded, so qOverload has to name the variant with four arguments.
    connect(
        m_pImageHelper,
        qOverload<void*, const QPixmap&, const QPixmap&, const QString&>(&MonitorUI::CImageHelper::sgnScaleFinished),
        this, &CDownloadPicManager::OnPicThumbCreate);
}

CDownloadPicManager::~CDownloadPicManager() = default;

// Null is ignored, so a manager that was set once cannot be taken away again.
void CDownloadPicManager::SetInterfaceSetManager(Vicore::CInterfaceSetManager* p)
{
    if (p)
        m_pInterfaceSetManager = p;
}

void CDownloadPicManager::UnInit()
{
    // Null when no picture was ever requested through DownloadPicToLocal.
    if (m_pDownloadMgr)
        m_pDownloadMgr->UnInit();
}

// Fails only without a local configuration. If just the storage part is missing, it still succeeds
// with JPEG and naming 0 and leaves strFolder as the caller passed it, so callers start with an
// empty string.
bool CDownloadPicManager::ReadStorageConfig(int& iFormat, std::string& strFolder, int& iNaming) const
{
    LocalConfigLogical::ILocalConfig* pConfig =
        m_pInterfaceSetManager ? m_pInterfaceSetManager->GetLocalConfig() : nullptr;
    if (!pConfig)
        return false;
    iFormat = int(PictureFormat_e::Jpeg);
    iNaming = 0;
    if (LocalConfigLogical::IFileStorageConfig* pStorage = pConfig->GetFileStorageConfig()) {
        const LocalConfigLogical::FileStorageConfig_t stuStorage = pStorage->Get();
        iFormat = int(stuStorage.ePictureFormat);
        strFolder = stuStorage.strPicturePath;
        iNaming = int(stuStorage.ePictureNaming);
    }
    return true;
}

// Runs on the operator's answer: the dialog blocks until a file is chosen, then the download is
// issued and this returns before it has finished. The result arrives in OnDownLoadFinish.
void CDownloadPicManager::DownloadPicToLocal(const QString& strUrl, const QString& strChannelId,
                                             const QString& strChannelName, int iIndex, bool bIvs, int iAlarmType,
                                             int iSessionID)
{
    if (!m_pDownloadMgr) {
        const QString strDefault = RMX::QCommon::GetLocalDataDirPath() + EventSnapshotFolder;
        // Cuts the closing slash, so that "data/Picture/EventSnapshot/" is checked and created as
        // "data/Picture/EventSnapshot".
        const QString strFolder = strDefault.left(strDefault.lastIndexOf('/'));
        if (!strFolder.isEmpty() && !Common::FileExists(strFolder.toStdString()))
            Common::MakeDir(strFolder.toStdString());
        m_pDownloadMgr = new Vicore::CDownLoadManager(this);
        m_pDownloadMgr->Init(m_pInterfaceSetManager);
        // Connected inside the creation branch, so it happens once; a second connection would
        // handle each result twice.
        connect(m_pDownloadMgr, &Vicore::CDownLoadManager::SignalDownLoadFinish, this,
                &CDownloadPicManager::OnDownLoadFinish);
    }

    int iFormat = 0;
    int iNaming = 0;
    std::string strFolder;
    if (!ReadStorageConfig(iFormat, strFolder, iNaming))
        return;
    const QString strName = GetFileName(strUrl, strChannelId, strChannelName, iIndex + 1, iSessionID);
    // A folder that is not set reads as the default one of the data folder; the folder of the last save is proposed
    // then.
    QString strProposal = QString::fromStdString(strFolder);
    const QString strDefault = RMX::QCommon::GetLocalDataDirPath() + DefaultPictureFolder;
    // cleanPath drops a closing slash, so "data/Picture" and "data/Picture/" both count as the
    // default.
    if (strProposal.isEmpty() || QDir::cleanPath(strProposal) == QDir::cleanPath(strDefault)) {
        strProposal = m_strPicPath + '/' + strName;
    } else {
        // The setting names a folder, with or without its closing slash.
        if (!strProposal.endsWith('/'))
            strProposal += '/';
        strProposal += strName;
    }
    strProposal = GetSaveFilePath(strProposal);

    const QString strCaption = tr("Save image");
    const QString strFilter = iFormat == int(PictureFormat_e::Bmp) ? tr("Image (*.bmp)") : tr("Image (*.jpg)");
    const QString strChosen = s_pfnSaveDialog
                                  ? s_pfnSaveDialog(strCaption, strProposal, strFilter)
                                  : WYGUI::WySaveFileDialog::GetSaveFileName(nullptr, strCaption, strProposal, strFilter);
    // Cancelled: the remembered folder stays as it was and no task is issued.
    if (strChosen.isEmpty())
        return;
    // Keeps the folder without the file name: after "shots/a.jpg" has been chosen, the next
    // default proposal starts in the absolute path of "shots".
    m_strPicPath = QFileInfo(strChosen).absolutePath();

    // The chosen file is replaced only by a complete download, so a failure leaves what was there.
    if (strUrl.contains("http", Qt::CaseInsensitive))
        DownloadPicByUrl(strUrl, strChosen, iSessionID, bIvs, iAlarmType, false);
}

// Issues one task and files its data under the new id. The first attempt and the retry both come
// through here and differ in bReDownload, which decides whether a failure is tried again or
// reported.
int CDownloadPicManager::DownloadPicByUrl(const QString& strUrl, const QString& strFilePath, int iSessionID, bool bIvs,
                                          int iAlarmType, bool bReDownload)
{
    // The manager is created by DownloadPicToLocal, so a direct call before that ends here.
    if (!m_pDownloadMgr) {
        KLOG_ERROR("m_pDownloadMgr is null.");
        return -2;
    }
    const QString strValidUrl =
        QString::fromStdString(Common::CUrlNetCheckGlobal::GetInstance()->GetValidPicUrl(strUrl.toStdString(), false));
    const int iTaskId = m_pDownloadMgr->AddDownLoadTask(strValidUrl, strFilePath, iSessionID);
    if (iTaskId < 0) {
        // Nothing will report on a task that was never issued.
        KLOG_ERROR("ALarmPicDownLoad failed. Url:%s ErrCode:%d", Masked(strValidUrl).c_str(), iTaskId);
        WYGUI::WyMessageNotify::Instance().AddTextNotification(tr("Download failed."));
        return -1;
    }
    // The converted address is stored, and a retry starts from it. The error code stays -1 until
    // the task reports.
    m_mapTask[iTaskId] = {strFilePath, strValidUrl, bReDownload, -1, iSessionID};
    m_mapPicFlag[iTaskId] = {bIvs, iAlarmType};
    return 0;
}

QString CDownloadPicManager::GetFileName(const QString& strUrl, const QString& strChannelId, QString strChannelName,
                                         int iPicNo, int iSessionID)
{
    static const QRegularExpression validUrl("((http|https)://)([a-zA-Z0-9\\.-]{1,63})(:[0-9]{1,5}/)");
    // A mismatch is only logged; the name is built either way. An address with a query part is not
    // checked at all.
    if (!strUrl.contains('?') && !validUrl.match(strUrl).hasMatch())
        KLOG_ERROR("Invalid Url = %s", Masked(strUrl).c_str());

    const QString strTime = QDateTime::currentDateTime().toString("yyyy-MM-dd-hh-mm-ss");
    int iFormat = 0;
    int iNaming = 0;
    std::string strFolder;
    if (!ReadStorageConfig(iFormat, strFolder, iNaming))
        return {};

    std::string strDevName;
    std::string strOrgName;
    std::string strChannel;
    GetDevInfo(strChannelId.toStdString(), iSessionID, strDevName, strOrgName, strChannel);
    strChannelName = QString::fromStdString(strChannel);
    QString strDevice = QString::fromStdString(strDevName);
    QString strOrganisation = QString::fromStdString(strOrgName);
    for (QString* pName : {&strChannelName, &strDevice, &strOrganisation}) {
        // A name that is empty after the replacement becomes "-", so the naming rule gets no empty
        // part; the log check below reads "-" as missing.
        RMX::QCommon::ReplaceSpecialChar(*pName, {});
        if (pName->isEmpty())
            *pName = "-";
    }
    if (!strChannelId.isEmpty() && strChannelName != "-" && strDevice != "-" && strOrganisation != "-")
        KLOG_DEBUG("strChannelID[%s], strChannelName[%s], strDevName[%s], strOrgName[%s]", qUtf8Printable(strChannelId),
                   qUtf8Printable(strChannelName), qUtf8Printable(strDevice), qUtf8Printable(strOrganisation));
    else
        KLOG_ERROR("strChannelID[%s] or strChannelName[%s] or strDevName[%s] or strOrgName[%s] is empty!!!!!",
                   qUtf8Printable(strChannelId), qUtf8Printable(strChannelName), qUtf8Printable(strDevice),
                   qUtf8Printable(strOrganisation));

    const QString strName =
        Rules::SavedPictureName(iNaming, {strTime, strChannelId, strChannelName, strDevice, strOrganisation, iPicNo});
    // The extension follows the configured format and not the address, because FinishPicture
    // rewrites the file in the configured format.
    return strName + (iFormat == int(PictureFormat_e::Bmp) ? ".bmp" : ".jpg");
}

// Each output is written only if its lookup succeeds; otherwise it keeps the caller's value.
// GetFileName passes empty strings and so can tell what was not found.
void CDownloadPicManager::GetDevInfo(const std::string& strChannelId, int iSessionID, std::string& strDevName,
                                     std::string& strOrgName, std::string& strChannelName)
{
    if (!m_pInterfaceSetManager || !m_pInterfaceSetManager->GetGroupManager()
        || !m_pInterfaceSetManager->GetUserManager())
        return;
    const auto pGroup = Vicore::GetGroup(m_pInterfaceSetManager, iSessionID);
    if (!pGroup)
        return;

    GroupLogical::ChannelInfo_t stuChannel;
    if (pGroup->GetChannelInfoByCode(strChannelId, stuChannel))
        strChannelName = stuChannel.strName;
    else
        KLOG_ERROR("GetDevInfoByChnID[%s] failed!!!!!", strChannelId.c_str());

    GroupLogical::DeviceInfo_t stuDevice;
    if (pGroup->GetDevInfoByChnID(strChannelId, stuDevice))
        strDevName = stuDevice.strName;
    else
        KLOG_ERROR("GetDevInfoByChnID[%s] failed!!!!!", strChannelId.c_str());

    // Needs the device id filled in by the lookup above, so the order of the two matters.
    if (pGroup->GetDepartrmentNameByCodeDev(stuDevice.strId, strOrgName)) {
        // Only an exact match is translated; other organisation names are used as they are stored.
        if (strOrgName == CurrentSiteName)
            strOrgName = tr(CurrentSiteName).toStdString();
    } else {
        KLOG_ERROR("GetDepartrmentNameByCodeDev[%s] failed!!!", stuDevice.strId.c_str());
    }
    KLOG_DEBUG("strChannelId[%s], strDevName[%s], strDevCode[%s], strOrgName[%s] ", strChannelId.c_str(),
               strDevName.c_str(), stuDevice.strId.c_str(), strOrgName.c_str());
}

QString CDownloadPicManager::GetSaveFilePath(const QString& strSrcPath)
{
    const QString strDstPath = Vicore::StorageFilePathUtil::GetClipFlilePath(strSrcPath);
    if (QFileInfo(strDstPath).isDir())
        KLOG_INFO("Duplicate file name");
    KLOG_DEBUG("GetSaveFilePath strSrcPath[%s], strDstPath[%s]", qUtf8Printable(strSrcPath),
               qUtf8Printable(strDstPath));
    return strDstPath;
}

// Decides what follows a finished task: completion, drawing or a retry. The task entry goes in all
// three cases, but the flags stay as long as a drawing job or a retry still needs them.
void CDownloadPicManager::OnDownLoadFinish(int iTaskId, int iResult, const QString& strPath)
{
    const auto position = m_mapTask.find(iTaskId);
    // Ids without an entry are ignored, such as a second report for a task already handled.
    if (position == m_mapTask.end())
        return;
    DownloadPicTask& task = position->second;
    task.iErrCode = iResult;
    // A result of 0 is not enough: the file must also be there.
    const bool bSucceeded = iResult == 0 && !strPath.isEmpty() && Common::FileExists(strPath.toStdString());

    if (bSucceeded) {
        const PicFlag flag = m_mapPicFlag.count(iTaskId) ? m_mapPicFlag[iTaskId] : PicFlag{};
        if (!flag.bIvs) {
            FinishPicture(strPath);
            m_mapPicFlag.erase(iTaskId);
        } else if (const QPixmap picture(strPath); !picture.isNull()) {
            m_pImageHelper->StartImageJob(TaskKey(iTaskId), strPath, picture.size(), true, flag.iAlarmType);
        } else {
            m_mapPicFlag.erase(iTaskId);
        }
    } else {
        KLOG_ERROR("ALarmPicDownLoad failed. Url:%s ErrCode:%d", Masked(task.strUrl).c_str(), iResult);
        // The second failure in a row is final and shown to the operator; the first is only
        // logged.
        if (task.bReDownload) {
            WYGUI::WyMessageNotify::Instance().AddTextNotification(tr("Download failed."));
            m_mapPicFlag.erase(iTaskId);
        } else {
            // The old task id goes along because the flags are still filed under it.
            m_vecReDownload.push_back({task.strUrl, task.strFilePath, task.iSessionID, iTaskId});
            // A coarse timer of this length may fire a tenth of a second early.
            QTimer::singleShot(RetryDelayMs, Qt::PreciseTimer, this, &CDownloadPicManager::OnReDownloadPic);
        }
    }
    // Erased last, because `task` refers into this entry and is read above.
    m_mapTask.erase(position);
    if (m_pDownloadMgr)
        m_pDownloadMgr->ClearConnectionCache();
}

// Each failure adds one item and starts one timer of the same length, so taking the oldest item
// matches the timers in their order.
void CDownloadPicManager::OnReDownloadPic()
{
    if (m_vecReDownload.empty()) {
        KLOG_INFO("ReDownload alarm pic is not found.");
        return;
    }
    // A copy, as the erase below would invalidate a reference.
    const ReDownloadItem item = m_vecReDownload.front();
    m_vecReDownload.erase(m_vecReDownload.begin());
    const auto position = m_mapPicFlag.find(item.iTaskId);
    const PicFlag flag = position != m_mapPicFlag.end() ? position->second : PicFlag{};
    // The flags move to the new id: if task 7 is retried as task 8, entry 7 goes here and
    // DownloadPicByUrl writes entry 8.
    if (position != m_mapPicFlag.end())
        m_mapPicFlag.erase(position);
    if (item.strUrl.contains("http", Qt::CaseInsensitive))
        DownloadPicByUrl(item.strUrl, item.strFilePath, item.iSessionID, flag.bIvs, flag.iAlarmType, true);
}

void CDownloadPicManager::OnPicThumbCreate(void* obj, const QPixmap& /*thumb*/, const QPixmap& /*thumbOri*/,
                                           const QString& strPath)
{
    const auto position = m_mapPicFlag.find(TaskOfKey(obj));
    // No entry means the job is not pending here; erasing it below makes a repeated result for the
    // same task end at this check.
    if (position == m_mapPicFlag.end())
        return;
    m_mapPicFlag.erase(position);
    FinishPicture(strPath);
}

void CDownloadPicManager::FinishPicture(const QString& strPath)
{
    emit SignalDownloadFinishNotify(strPath);
    QImage image = Common::ReadPicture(strPath, "JPG");
    // Reading as JPEG is tried first; without a format name the second attempt is not tied to
    // JPEG.
    if (image.isNull())
        image = Common::ReadPicture(strPath);
    int iFormat = int(PictureFormat_e::Jpeg);
    int iNaming = 0;
    std::string strFolder;
    // A picture that cannot be read stays on disk as it was downloaded.
    if (image.isNull() || !ReadStorageConfig(iFormat, strFolder, iNaming))
        return;
    // 100 is the top of Qt's quality range, which keeps the loss of encoding a JPEG again small.
    image.save(strPath, iFormat == int(PictureFormat_e::Bmp) ? "BMP" : "JPG", 100);
}

} // namespace Corvane
