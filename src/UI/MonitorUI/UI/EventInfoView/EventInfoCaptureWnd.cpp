#include "MonitorUI/UI/EventInfoView/EventInfoCaptureWnd.h"

#include "MonitorUI/UI/EventInfoView/AlarmPictureCache.h"
#include "MonitorUI/UI/EventInfoView/Cards/CardWidgets.h"
#include "MonitorUI/UI/EventInfoView/Private/ThumbCtrl.h"
#include "api/ResultCode.h"
#include "api/group/GroupManager.h"
#include "api/user/LoginManager.h"
#include "base/Log.h"
#include "facade/InterfaceSetManager.h"
#include "facade/net/DownLoadManager.h"
#include "widgets/WyMessageNotify.h"

#include <QBoxLayout>
#include <QDir>
#include <QImageReader>
#include <QTimer>

#include <chrono>

namespace MonitorUI {

using namespace std::chrono_literals;
using AlarmLogical::AlarmNotice_e;
using AlarmPictureCache::ForLog;

namespace {

constexpr auto RetryDelay = 2500ms;

bool IsWebAddress(const QString& strSource)
{
    return strSource.contains("http", Qt::CaseInsensitive);
}

/// A file that is no picture is removed, so that it is fetched again.
bool KeepIfPicture(const QString& strFile)
{
    if (QImageReader(strFile).canRead())
        return true;
    QFile::remove(strFile);
    return false;
}

/// Every pane hears the answers to every pane's requests.
int NextRequestNumber()
{
    static int iLast = 0;
    return ++iLast;
}

} // namespace

CEventInfoCaptureWnd::CEventInfoCaptureWnd(QWidget* parent)
    : QWidget(parent),
      m_pThumbCtrl(new CThumbCtrl),
      m_pDownloadMgr(new Vicore::CDownLoadManager(this)),
      m_pRetries(std::make_unique<QObject>())
{
    using Self = CEventInfoCaptureWnd;
    setObjectName("EventInfoCaptureWnd");
    MakeColumn(0, this)->addWidget(m_pThumbCtrl);

    qRegisterMetaType<Param>();
    connect(this, &Self::SignalNotifyAlarmFunctionState, this, &Self::OnNotifyAlarmFunctionState);
    connect(m_pDownloadMgr, &Vicore::CDownLoadManager::SignalDownLoadFinish, this, &Self::OnDownLoadFinish);
    connect(m_pThumbCtrl, &CThumbCtrl::sgnDownloadPicToLocalEx, this, &Self::sgnDownloadPicToLocalEx);
}

CEventInfoCaptureWnd::~CEventInfoCaptureWnd()
{
    m_registration.DetachObservers();
}

void CEventInfoCaptureWnd::Init(Vicore::CInterfaceSetManager* pFacade)
{
    m_pInterfaceSetManager = pFacade;
    m_pThumbCtrl->SetInterfaceSetManager(pFacade);
    m_pDownloadMgr->Init(pFacade);
}

void CEventInfoCaptureWnd::UnInit()
{
    CloseThumbViewer();
    ClearAlarmPictures();
    m_pDownloadMgr->UnInit();
    m_pThumbCtrl->SetInterfaceSetManager(nullptr);
    m_pInterfaceSetManager = nullptr;
}

void CEventInfoCaptureWnd::SetAlarmPictures(const AlarmDetailInfo_t& stuAlarm)
{
    m_stuAlarm = stuAlarm;
    m_registration.DetachObservers();
    m_registration.AttachObserver(AlarmFunction(), this);

    GroupLogical::DeviceInfo_t stuDevice;
    if (const auto pGroup = Vicore::GetGroup(m_pInterfaceSetManager, stuAlarm.iSessionID))
        pGroup->GetDevInfoByChnID(stuAlarm.strSourceCode.toStdString(), stuDevice);
    m_pThumbCtrl->SetAlarmDetailInfo(stuAlarm, stuDevice.strId);

    for (const QString& strSource : stuAlarm.listPicUrl)
        RequestPicture(strSource, false);
    ShowWhenAllFinished();
}

void CEventInfoCaptureWnd::ClearAlarmPictures()
{
    m_registration.DetachObservers();
    m_stuAlarm.Clear();
    m_vecTasks.clear();
    m_pRetries = std::make_unique<QObject>();
    m_pThumbCtrl->Clear();
}

// The strip

void CEventInfoCaptureWnd::SetDownloadEnabled(bool bOnPicture)
{
    m_pThumbCtrl->SetDownloadEnabled(bOnPicture);
}

bool CEventInfoCaptureWnd::IsPictureIdle() const
{
    return m_pThumbCtrl->IsIdle();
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

std::map<int, std::string> CEventInfoCaptureWnd::GetPicPathMap() const
{
    return m_pThumbCtrl->GetPicPathMap();
}

void CEventInfoCaptureWnd::mouseDoubleClickEvent(QMouseEvent*)
{
    emit sgnSnapshotDoubleClicked(SnapshotPaneType, m_pThumbCtrl->GetCurrentRow());
}

// The site's notices

std::shared_ptr<AlarmLogical::IAlarmFunction> CEventInfoCaptureWnd::AlarmFunction() const
{
    auto* pManager = m_pInterfaceSetManager ? m_pInterfaceSetManager->GetAlarmManager() : nullptr;
    return pManager ? pManager->GetAlarmFunction(m_stuAlarm.iSessionID) : nullptr;
}

void CEventInfoCaptureWnd::OnNotify(const Param& param)
{
    if (param.eKind == AlarmNotice_e::PictureAdded || param.eKind == AlarmNotice_e::PictureDownloaded)
        emit SignalNotifyAlarmFunctionState(param);
}

void CEventInfoCaptureWnd::OnNotifyAlarmFunctionState(const Param& param)
{
    if (param.eKind == AlarmNotice_e::PictureAdded) {
        if (QString::fromStdString(param.strAlarmCode) == m_stuAlarm.strAlarmCode)
            RequestPicture(QString::fromStdString(param.strPicture), false);
    } else {
        for (AlarmPicTask_t& task : m_vecTasks) {
            if (task.iRequestNumber == param.iSequence)
                task.result = param.iResult;
        }
    }
    ShowWhenAllFinished();
}

// Downloads

void CEventInfoCaptureWnd::RequestPicture(const QString& strSource, bool bRetry)
{
    const bool bWeb = IsWebAddress(strSource);
    const QString strFile = bWeb ? AlarmPictureCache::PathOfUrl(AlarmPictureCache::ValidUrl(strSource))
                                 : AlarmPictureCache::PathOfName(strSource);
    if (strFile.isEmpty())
        return KLOG_ERROR("Invalid Url = %s", ForLog(strSource).constData());

    AlarmPicTask_t task{strSource, strFile, bRetry, 0, {}};
    if (KeepIfPicture(strFile))
        task.result = 0;
    else if (!(bWeb ? DownloadPicByUrl(task) : DownloadFtpPic(task)))
        task.result = ResultCode::Failed;
    m_vecTasks.push_back(task);
}

bool CEventInfoCaptureWnd::DownloadPicByUrl(const AlarmPicTask_t& task)
{
    return m_pDownloadMgr->AddDownLoadTask(AlarmPictureCache::ValidUrl(task.strSource), task.strLocalPath,
                                           m_stuAlarm.iSessionID)
           > 0;
}

bool CEventInfoCaptureWnd::DownloadFtpPic(AlarmPicTask_t& task)
{
    const auto pAlarms = AlarmFunction();
    const auto pLogin = Vicore::GetLoginManager(m_pInterfaceSetManager, m_stuAlarm.iSessionID);
    UserLogical::FtpServerInfo_t stuServer;
    if (!pAlarms || !pLogin || pLogin->GetFtpServerInfo(stuServer) != 0) {
        KLOG_ERROR("GetFtpServerInfo failed.");
        return false;
    }
    QString strServerUrl = QString::fromStdString(stuServer.strUrl);
    if (!strServerUrl.endsWith('/'))
        strServerUrl += '/';

    AlarmLogical::AlarmPicDownloadReq_t stuRequest;
    stuRequest.iRequestNumber = task.iRequestNumber = NextRequestNumber();
    stuRequest.strFtpUser = stuServer.strUserName;
    stuRequest.strFtpPassword = stuServer.strPassword;
    stuRequest.strRemotePath =
        QStringLiteral("%1alarm/%2").arg(strServerUrl, task.strSource).replace('\\', '/').toStdString();
    stuRequest.strLocalPath = task.strLocalPath.toStdString();
    stuRequest.strSource = task.strSource.toStdString();
    QFileInfo(task.strLocalPath).absoluteDir().mkpath(".");
    pAlarms->DownloadAlarmPicture(stuRequest);
    return true;
}

void CEventInfoCaptureWnd::OnDownLoadFinish(int, int iResult, const QString& strFile)
{
    for (AlarmPicTask_t& task : m_vecTasks) {
        if (task.strLocalPath == strFile && !task.result)
            task.result = iResult;
    }
    ShowWhenAllFinished();
}

void CEventInfoCaptureWnd::ShowWhenAllFinished()
{
    if (std::any_of(m_vecTasks.begin(), m_vecTasks.end(), [](const AlarmPicTask_t& task) { return !task.result; }))
        return;
    for (const AlarmPicTask_t& task : std::exchange(m_vecTasks, {})) {
        if (task.result == 0)
            ShowPicture(task);
        else
            RetryOrGiveUp(task);
    }
}

void CEventInfoCaptureWnd::ShowPicture(const AlarmPicTask_t& task)
{
    if (!KeepIfPicture(task.strLocalPath))
        return KLOG_INFO("Invalid download picture:%s.", qUtf8Printable(task.strLocalPath));
    m_pThumbCtrl->AddPicture(task.strLocalPath, task.strSource);
    emit sgnAlarmPicDownloadFinish(
        {m_stuAlarm.strAlarmCode, task.strLocalPath, task.strSource, m_stuAlarm.listPicUrl.indexOf(task.strSource)});
}

void CEventInfoCaptureWnd::RetryOrGiveUp(const AlarmPicTask_t& task)
{
    KLOG_ERROR("ALarmPicDownLoad failed. Url:%s ErrCode:%d", ForLog(task.strSource).constData(), *task.result);
    if (task.bRetry)
        return WYGUI::WyMessageNotify::Instance().AddTextNotification(tr("Failed to download alarm linkage image."));

    QTimer::singleShot(RetryDelay, m_pRetries.get(), [this, strSource = task.strSource] {
        RequestPicture(strSource, true);
        ShowWhenAllFinished();
    });
}

} // namespace MonitorUI
