#include "MonitorUI/UI/EventInfoView/EventInfoCaptureWnd.h"

#include "MonitorUI/UI/EventInfoView/AlarmPictureCache.h"
#include "MonitorUI/UI/EventInfoView/Private/ThumbCtrl.h"
#include "api/ResultCode.h"
#include "api/group/GroupManager.h"
#include "api/user/LoginManager.h"
#include "api/user/UserManager.h"
#include "base/GlobalDataCenter.h"
#include "base/Log.h"
#include "base/Picture.h"
#include "facade/InterfaceSetManager.h"
#include "facade/net/DownLoadManager.h"
#include "widgets/WyMessageNotify.h"

#include <QDir>
#include <QRegularExpression>
#include <QResizeEvent>
#include <QTimer>
#include <QUrl>

#include <chrono>

namespace MonitorUI {

using namespace std::chrono_literals;
using AlarmLogical::AlarmNotice_e;
using AlarmLogical::AlarmPicDownloadReq_t;
using AlarmPictureCache::ForLog;

namespace {

constexpr auto RetryDelay = 2500ms;

bool IsWebAddress(const QString& strSource)
{
    return strSource.contains("http", Qt::CaseInsensitive);
}

/// A file that does not decode is removed, so that it is fetched again: a known header alone may still belong to a
/// file that was cut short.
bool KeepIfPicture(const QString& strFile)
{
    if (!Common::ReadPicture(strFile).isNull())
        return true;
    QFile::remove(strFile);
    return false;
}

void MakeFolderOf(const QString& strFile)
{
    const QString strFolder = strFile.left(strFile.lastIndexOf('/'));
    if (!strFolder.isEmpty() && !QFileInfo::exists(strFolder))
        QDir().mkpath(strFolder);
}

/// Drops the second colon of each pair, pairs taken from the left.
QString WithoutColonPairs(QString strPath)
{
    static const QRegularExpression colonPair("(:[^:]*):");
    return strPath.replace(colonPair, "\\1");
}

} // namespace

CEventInfoCaptureWnd::CEventInfoCaptureWnd(QWidget* parent)
    : QWidget(parent), m_pThumbCtrl(new CThumbCtrl(this)), m_pDownloadMgr(new Vicore::CDownLoadManager(this))
{
    using Self = CEventInfoCaptureWnd;
    setObjectName("EventInfoCaptureWnd");
    qRegisterMetaType<AlarmParam>("AlarmLogical::IAlarmFunctionObserver::Param");
    qRegisterMetaType<AlarmDetailInfo_t>("MonitorUI::AlarmDetailInfo_t");

    connect(this, &Self::SignalNotifyAlarmFunctionState, this, &Self::OnNotifyAlarmFunctionState);
    connect(this, &Self::sgnCreateAlarmPicThumbItem, m_pThumbCtrl, &CThumbCtrl::OnCreateAlarmPicThumbItem);
    connect(this, &Self::SignalGetFtpInfo, this, &Self::OnGetFtpInfo);
    connect(this, &Self::sgnAlarmPicAllDownloadFinish, this, &Self::OnAlarmPicAllDownLoadFinish, Qt::DirectConnection);
    connect(m_pDownloadMgr, &Vicore::CDownLoadManager::SignalDownLoadFinish, this, &Self::OnDownLoadFinish);
    connect(m_pThumbCtrl, &CThumbCtrl::sgnDownloadPic, this, &Self::OnDownloadPic);
    connect(m_pThumbCtrl, &CThumbCtrl::sgnOpenZoomInFyndra, this, &Self::OnOpenZoomInFyndra);
    connect(m_pThumbCtrl, &CThumbCtrl::sgnDownloadPicToLocalEx, this, &Self::sgnDownloadPicToLocalEx);
}

CEventInfoCaptureWnd::~CEventInfoCaptureWnd()
{
    m_registration.DetachObservers();
    delete m_pThumbCtrl;
}

void CEventInfoCaptureWnd::Init(Vicore::CInterfaceSetManager* pFacade)
{
    m_pInterfaceSetManager = pFacade;
    if (pFacade)
        m_pThumbCtrl->SetInterfaceSetManager(pFacade);
    if (!pFacade || !pFacade->GetUserManager() || !pFacade->GetAlarmManager())
        return;
    m_registration.DetachObservers();
    m_registration.AttachObserver(Vicore::GetLoginManager(pFacade), static_cast<UserLogical::ILoginManagerObserver*>(this));
    m_registration.AttachObserver(AlarmFunction(), static_cast<AlarmLogical::IAlarmFunctionObserver*>(this));
    m_pDownloadMgr->Init(pFacade);
}

void CEventInfoCaptureWnd::UnInit()
{
    m_pThumbCtrl->UnInit();
    m_registration.DetachObservers();
}

int CEventInfoCaptureWnd::SetAlarmPictures(const std::string& strAlarmCode,
                                           const std::vector<std::string>& vecPictures,
                                           const std::string& strChannelId, const std::string& strSecondId,
                                           qint64 nCaptureTime, int iAlarmType, int iSessionId)
{
    m_strAlarmCode = QString::fromStdString(strAlarmCode);
    m_iAlarmType = iAlarmType;
    m_iSessionId = iSessionId;

    m_pThumbCtrl->SetAlarmCode(m_strAlarmCode);
    m_pThumbCtrl->SetSessionID(iSessionId);
    m_pThumbCtrl->SetChannelInfo(strChannelId, nCaptureTime);
    m_pThumbCtrl->SetPicUrlList(vecPictures);
    m_pThumbCtrl->SetSecondId(strSecondId);
    if (vecPictures.empty())
        return NoPictures;

    m_vecPicList = vecPictures;
    for (const std::string& strEntry : vecPictures) {
        const QString strPicture = QString::fromStdString(strEntry);
        if (IsWebAddress(strPicture))
            DownloadPicByUrl(strPicture, iAlarmType, iSessionId, false);
        else
            DownloadFtpPic(strPicture, iAlarmType);
    }

    GroupLogical::DeviceInfo_t stuDevice;
    const auto pGroup = Vicore::GetGroup(m_pInterfaceSetManager, iSessionId);
    if (!pGroup || !pGroup->GetDevInfoByChnID(strChannelId, stuDevice))
        return NoPictures;
    m_pThumbCtrl->SetDeviceID(stuDevice.strId);
    return 0;
}

int CEventInfoCaptureWnd::SetAlarmPictures(const AlarmDetailInfo_t& stuAlarm)
{
    std::vector<std::string> vecPictures;
    for (const QString& strPicture : stuAlarm.listPicUrl)
        vecPictures.push_back(strPicture.toStdString());
    return SetAlarmPictures(stuAlarm.strAlarmCode.toStdString(), vecPictures, stuAlarm.strSourceCode.toStdString(),
                            stuAlarm.strSourceName.toStdString(), stuAlarm.nAlarmTime, stuAlarm.iAlarmType,
                            stuAlarm.iSessionID);
}

void CEventInfoCaptureWnd::ClearAlarmPictures()
{
    m_iAlarmType = -1;
    m_strAlarmCode.clear();
    m_mapPending.clear();
    m_vecReDownload.clear();
    m_pThumbCtrl->Clear();
}

// The strip

void CEventInfoCaptureWnd::SetDownloadEnabled(bool bEnable)
{
    m_pThumbCtrl->SetDownloadEnabled(bEnable);
}

bool CEventInfoCaptureWnd::IsPictureIdle() const
{
    return m_pThumbCtrl->IsPictureIdle();
}

bool CEventInfoCaptureWnd::IsViewerShown() const
{
    return m_pThumbCtrl->IsThumbViewerShown();
}

bool CEventInfoCaptureWnd::IsViewerIdle() const
{
    return m_pThumbCtrl->IsThumbViewerIdle();
}

void CEventInfoCaptureWnd::CloseThumbViewer()
{
    m_pThumbCtrl->CloseThumbViewer();
}

void CEventInfoCaptureWnd::GetPicPathMap(std::map<int, std::string>& mapPaths) const
{
    m_pThumbCtrl->GetPicPathMap(mapPaths);
}

std::map<int, std::string> CEventInfoCaptureWnd::GetPicPathMap() const
{
    std::map<int, std::string> mapPaths;
    GetPicPathMap(mapPaths);
    return mapPaths;
}

QString CEventInfoCaptureWnd::GetLocalPathOf(const QString& strEntry) const
{
    return m_pThumbCtrl->GetPathOfSource(strEntry);
}

void CEventInfoCaptureWnd::SaveFyndraState(FyndraPicState_t& stuState) const
{
    m_pThumbCtrl->SaveFyndraState(stuState);
}

void CEventInfoCaptureWnd::RestoreFyndraState(const FyndraPicState_t& stuState)
{
    m_pThumbCtrl->RestoreFyndraState(stuState);
}

void CEventInfoCaptureWnd::mouseDoubleClickEvent(QMouseEvent*)
{
    emit sgnSnapshotDoubleClicked(SnapshotPaneType, m_pThumbCtrl->GetCurrentRow());
}

void CEventInfoCaptureWnd::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_pThumbCtrl->resize(width(), height());
}

void CEventInfoCaptureWnd::OnOpenZoomInFyndra()
{
    emit sgnSnapshotDoubleClicked(SnapshotPaneType, m_pThumbCtrl->GetCurrentRow());
}

void CEventInfoCaptureWnd::OnDownloadPic(int iPicIndex)
{
    // The strip counts its rows in the order in which the pictures arrived, not in the alarm's.
    const std::string strSource = m_pThumbCtrl->GetSourceAt(iPicIndex).toStdString();
    const auto itEntry = std::find(m_vecPicList.begin(), m_vecPicList.end(), strSource);
    if (itEntry == m_vecPicList.end())
        return;
    const int iIndex = int(itEntry - m_vecPicList.begin());
    const QString strEntry = QString::fromStdString(*itEntry);
    emit sgnDownloadPicToLocal(strEntry, iIndex, m_iSessionId);
    emit sgnDownloadPicToLocalEx(strEntry, iIndex, m_iSessionId, false, AlarmDetailInfo_t());
}

// Cache names

QString CEventInfoCaptureWnd::GetLocalFilePathByName(const QString& strName)
{
    return WithoutColonPairs(AlarmPictureCache::PathOfName(QString(strName).replace('\\', '/')));
}

QString CEventInfoCaptureWnd::GetLocalFilePathByUrl(const QString& strUrl)
{
    if (strUrl.contains('?'))
        return GetLocalFilePathByName(strUrl.section('?', 0, 0).section('/', -1));

    // Scheme, host and an explicit port; the rest of the address stays as sub-folders.
    static const QRegularExpression serverPart(R"(((http|https)://)([a-zA-Z0-9\.-]{1,63})(:[0-9]{1,5}/))");
    const QRegularExpressionMatch match = serverPart.match(strUrl);
    if (match.hasMatch())
        return GetLocalFilePathByName(strUrl.mid(match.capturedEnd()));
    // An address without a port is cached in the same way.
    return GetLocalFilePathByName(QUrl(strUrl).path(QUrl::FullyEncoded));
}

// Downloads

bool CEventInfoCaptureWnd::IsPending(const QString& strLocalPath) const
{
    return std::any_of(m_mapPending.begin(), m_mapPending.end(),
                       [&](const auto& entry) { return entry.second.strLocalPath == strLocalPath; });
}

bool CEventInfoCaptureWnd::ShowCachedPicture(const QString& strLocalPath, const QString& strEntry, int iType)
{
    if (strLocalPath.isEmpty())
        return false;
    m_pThumbCtrl->SetPictureSource(strLocalPath, strEntry);
    if (!QFileInfo::exists(strLocalPath) || !KeepIfPicture(strLocalPath))
        return false;
    // A picture that a pending request has just fetched is shown by the completion pass.
    if (!IsPending(strLocalPath))
        emit sgnCreateAlarmPicThumbItem(m_strAlarmCode, strLocalPath, iType, size());
    return true;
}

int CEventInfoCaptureWnd::DownloadFtpPic(const QString& strName, int iType)
{
    const QString strLocalPath = GetLocalFilePathByName(strName);
    if (strLocalPath.isEmpty()) {
        KLOG_ERROR("Invalid Pic:%s.", ForLog(strName).constData());
        return NotRequested;
    }
    if (ShowCachedPicture(strLocalPath, strName, iType))
        return 0;
    MakeFolderOf(strLocalPath);

    if (m_strFtpUrl.isEmpty()) {
        KLOG_INFO("m_strFtpUrl isEmpty");
        GetFtpServerInfo();
        if (m_strFtpUrl.isEmpty())
            return NotRequested;
    }

    AlarmPicDownloadReq_t stuRequest;
    stuRequest.iRequestNumber = m_iRequestCounter++;
    stuRequest.iAlarmType = 0;
    stuRequest.strFtpUser = m_strFtpName.toStdString();
    stuRequest.strFtpPassword = m_strFtpThird.toStdString();
    stuRequest.strRemotePath = QStringLiteral("%1alarm/%2").arg(m_strFtpUrl, strName).replace('\\', '/').toStdString();
    stuRequest.strLocalPath = strLocalPath.toLocal8Bit().toStdString();
    stuRequest.strSource = strName.toStdString();
    RequestFtp(stuRequest, false);
    return 0;
}

void CEventInfoCaptureWnd::RequestFtp(const AlarmPicDownloadReq_t& stuRequest, bool bRetry)
{
    const auto pAlarms = AlarmFunction();
    if (!pAlarms)
        return;
    pAlarms->DownloadAlarmPicture(stuRequest);

    AlarmPicTask_t task;
    task.strRemotePath = QString::fromStdString(stuRequest.strRemotePath);
    task.strLocalPath = QString::fromLocal8Bit(stuRequest.strLocalPath.c_str());
    task.strSource = QString::fromStdString(stuRequest.strSource);
    task.iType = m_iAlarmType;
    task.bRetry = bRetry;
    m_mapPending[stuRequest.iRequestNumber] = task;
    m_mapTracking[stuRequest.iRequestNumber] = task;
}

void CEventInfoCaptureWnd::GetFtpServerInfo()
{
    const auto pLogin = Vicore::GetLoginManager(m_pInterfaceSetManager);
    if (!pLogin)
        return KLOG_ERROR("pLoginManager is null.");

    UserLogical::FtpServerInfo_t stuServer;
    if (pLogin->GetFtpServerInfo(stuServer) != 0)
        return KLOG_ERROR("GetFtpServerInfo failed.");
    m_strFtpUrl = QString::fromStdString(stuServer.strUrl);
    if (!m_strFtpUrl.endsWith('/'))
        m_strFtpUrl += '/';
    m_strFtpName = QString::fromStdString(stuServer.strUserName);
    m_strFtpThird = QString::fromStdString(stuServer.strPassword);
    KLOG_INFO("GetFtpServerInfo success. FtpUrl:%s FtpName:%s", ForLog(m_strFtpUrl).constData(),
              qUtf8Printable(m_strFtpName));
}

void CEventInfoCaptureWnd::OnGetFtpInfo()
{
    GetFtpServerInfo();
}

int CEventInfoCaptureWnd::DownloadPicByUrl(const QString& strUrl, int iType, int iSessionId, bool bRetry)
{
    if (!m_pDownloadMgr) {
        KLOG_ERROR("m_pDownloadMgr is null.");
        return NotRequested;
    }
    const QString strApproved = AlarmPictureCache::ValidUrl(strUrl);
    if (strApproved.isEmpty()) {
        KLOG_ERROR("ValidPicUrl is null.");
        return UrlRefused;
    }
    const QString strLocalPath = GetLocalFilePathByUrl(strApproved);
    if (strLocalPath.isEmpty())
        KLOG_ERROR("Invalid Url = %s", ForLog(strApproved).constData());
    if (ShowCachedPicture(strLocalPath, strUrl, iType))
        return 0;
    MakeFolderOf(strLocalPath);

    AlarmPicTask_t task;
    task.strLocalPath = strLocalPath;
    task.strSource = strApproved;
    task.iType = iType;
    task.bRetry = bRetry;
    task.iSessionValue = iSessionId;
    const int iRequest = m_iRequestCounter++;
    const int iTask = strLocalPath.isEmpty() ? -1 : m_pDownloadMgr->AddDownLoadTask(strApproved, strLocalPath, iSessionId);
    if (iTask > 0) {
        m_mapRequestOfTask[iTask] = iRequest;
    } else {
        // A refused start is a failed download, so that the others are still shown.
        task.bFinished = true;
        task.iResult = ResultCode::Failed;
    }
    m_mapPending[iRequest] = task;
    m_mapTracking[iRequest] = task;
    // Reported later, as the download manager reports its tasks, so that the alarm's other pictures are requested first.
    if (iTask <= 0)
        QTimer::singleShot(0, this, [this, iRequest] { FinishHttpRequest(iRequest, ResultCode::Failed); });
    return 0;
}

void CEventInfoCaptureWnd::OnDownLoadFinish(int iTaskId, int iResult, const QString&)
{
    const auto itTask = m_mapRequestOfTask.find(iTaskId);
    if (itTask == m_mapRequestOfTask.end())
        return;
    const int iRequest = itTask->second;
    m_mapRequestOfTask.erase(itTask);
    FinishHttpRequest(iRequest, iResult);
}

void CEventInfoCaptureWnd::FinishHttpRequest(int iRequest, int iResult)
{
    if (const auto itPending = m_mapPending.find(iRequest); itPending != m_mapPending.end()) {
        itPending->second.bFinished = true;
        itPending->second.iResult = iResult;
        if (std::all_of(m_mapPending.begin(), m_mapPending.end(), [](const auto& entry) { return entry.second.bFinished; }))
            emit sgnAlarmPicAllDownloadFinish();
    }
    EndRequest(iRequest, iResult);
}

void CEventInfoCaptureWnd::EndRequest(int iRequest, int iResult)
{
    const auto itTracked = m_mapTracking.find(iRequest);
    if (itTracked == m_mapTracking.end())
        return;
    if (iResult != 0 && !itTracked->second.strLocalPath.isEmpty())
        QFile::remove(itTracked->second.strLocalPath);
    m_mapTracking.erase(itTracked);
}

void CEventInfoCaptureWnd::OnAlarmPicAllDownLoadFinish()
{
    for (const auto& [iRequest, task] : std::exchange(m_mapPending, {})) {
        if (task.iResult != 0) {
            KLOG_ERROR("ALarmPicDownLoad failed. Url:%s ErrCode:%d", ForLog(task.strSource).constData(), task.iResult);
            if (task.bRetry) {
                GiveUp();
                continue;
            }
            AlarmPicDownloadReq_t stuRetry;
            stuRetry.iRequestNumber = m_iRequestCounter++;
            stuRetry.iAlarmType = task.iType;
            stuRetry.strLocalPath = task.strLocalPath.toLocal8Bit().toStdString();
            stuRetry.strSource = task.strSource.toStdString();
            QueueRetry(stuRetry);
        } else {
            ShowDownloaded(task, "Invalid download picture:%s.");
        }
    }
}

void CEventInfoCaptureWnd::ShowDownloaded(const AlarmPicTask_t& task, const char* szInvalidLog)
{
    if (!KeepIfPicture(task.strLocalPath))
        return KLOG_INFO(szInvalidLog, qUtf8Printable(task.strLocalPath));
    emit sgnCreateAlarmPicThumbItem(m_strAlarmCode, task.strLocalPath, task.iType, size());
    emit sgnAlarmPicDownloadFinish({m_strAlarmCode, task.strLocalPath, task.strSource, task.iType});
}

void CEventInfoCaptureWnd::QueueRetry(const AlarmPicDownloadReq_t& stuRequest)
{
    m_vecReDownload.push_back(stuRequest);
    // A coarse timer of this length may fire a tenth of a second early.
    QTimer::singleShot(RetryDelay, Qt::PreciseTimer, this, &CEventInfoCaptureWnd::OnReDownloadPic);
}

void CEventInfoCaptureWnd::GiveUp()
{
    WYGUI::WyMessageNotify::Instance().AddTextNotification(tr("Failed to download alarm linkage image."));
}

void CEventInfoCaptureWnd::OnReDownloadPic()
{
    if (m_vecReDownload.empty())
        return KLOG_INFO("ReDownload alarm pic is not found.");
    const AlarmPicDownloadReq_t stuRequest = m_vecReDownload.front();
    m_vecReDownload.erase(m_vecReDownload.begin());
    const QString strSource = QString::fromStdString(stuRequest.strSource);
    if (IsWebAddress(strSource))
        DownloadPicByUrl(strSource, stuRequest.iAlarmType, m_iSessionId, true);
    else
        RequestFtp(stuRequest, true);
}

// The site's notices

std::shared_ptr<AlarmLogical::IAlarmFunction> CEventInfoCaptureWnd::AlarmFunction(int iSessionId) const
{
    auto* pManager = m_pInterfaceSetManager ? m_pInterfaceSetManager->GetAlarmManager() : nullptr;
    if (!pManager || !m_pInterfaceSetManager->GetUserManager())
        return nullptr;
    if (iSessionId < 0)
        iSessionId = m_pInterfaceSetManager->GetUserManager()->GetSessionId();
    return pManager->GetAlarmFunction(iSessionId);
}

void CEventInfoCaptureWnd::OnNotify(const AlarmParam& param)
{
    if (param.eKind == AlarmNotice_e::PictureAdded || param.eKind == AlarmNotice_e::PictureDownloaded)
        emit SignalNotifyAlarmFunctionState(param);
}

void CEventInfoCaptureWnd::OnNotify(const UserLogical::ILoginManagerObserver::Param&) {}

void CEventInfoCaptureWnd::OnNotifyAlarmFunctionState(const AlarmParam& param)
{
    const auto pAlarms = AlarmFunction(param.iSessionId);
    if (!pAlarms || pAlarms->GetObjectId() != param.iObjectId)
        return;

    if (param.eKind == AlarmNotice_e::PictureAdded) {
        if (QString::fromStdString(param.strAlarmCode) == m_strAlarmCode)
            DownloadFtpPic(QString::fromStdString(param.strPicture), m_iAlarmType);
        return;
    }
    if (param.eKind != AlarmNotice_e::PictureDownloaded)
        return;

    const auto itPending = m_mapPending.find(param.iSequence);
    if (itPending == m_mapPending.end())
        return EndRequest(param.iSequence, param.iResult);
    const AlarmPicTask_t task = itPending->second;
    m_mapPending.erase(itPending);

    if (param.iResult != 0) {
        KLOG_ERROR("ALarmPicDownLoad failed. FtpFile:%s ErrCode:%d", ForLog(task.strRemotePath).constData(),
                   param.iResult);
        if (task.bRetry) {
            GiveUp();
        } else {
            AlarmPicDownloadReq_t stuRetry;
            stuRetry.iRequestNumber = m_iRequestCounter++;
            stuRetry.strFtpUser = m_strFtpName.toStdString();
            stuRetry.strFtpPassword = m_strFtpThird.toStdString();
            stuRetry.strRemotePath = task.strRemotePath.toStdString();
            stuRetry.strLocalPath = task.strLocalPath.toLocal8Bit().toStdString();
            stuRetry.strSource = task.strSource.toStdString();
            QueueRetry(stuRetry);
        }
    } else {
        ShowDownloaded(task, "Invalid Pic:%s.");
    }
    EndRequest(param.iSequence, param.iResult);

    // A web picture that ended earlier waits for this one.
    if (!m_mapPending.empty()
        && std::all_of(m_mapPending.begin(), m_mapPending.end(), [](const auto& entry) { return entry.second.bFinished; }))
        emit sgnAlarmPicAllDownloadFinish();
}

} // namespace MonitorUI
