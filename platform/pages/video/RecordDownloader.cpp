#include "pages/video/RecordDownloader.h"

#include "api/ResultCode.h"
#include "api/group/GroupManager.h"
#include "api/playback/PlaybackManager.h"
#include "facade/DownloadTaskManager.h"
#include "facade/ErrorCode.h"
#include "facade/LocalSettings.h"
#include "facade/StorageFilePathUtil.h"
#include "widgets/WyMessageNotify.h"

#include <QDir>
#include <QRegularExpression>
#include <QSemaphore>

namespace Pages {

using namespace PlaybackLogical;
using Vicore::CDownloadTaskManager;

namespace {

constexpr int ParallelDownloads = 2;
constexpr int CancelPollMs = 100;
constexpr int QueryTimeoutMs = 30000;

/// Makes a record query into a blocking call, for a worker thread.
class CRecordFinder : public IRecordDataObserver
{
public:
    int Find(IPlaybackManager& manager, CRecordDownloader::Task& task, const std::atomic<bool>& bCancelled)
    {
        std::shared_ptr<IRecordQuery> pQuery = manager.CreateRecordQuery(task.iSessionId);
        if (!pQuery)
            return ResultCode::NotAvailable;
        RecordQueryParam_t param;
        param.strChannelId = task.strChannelId;
        param.eSource = task.eSource;
        param.eStreamType = task.eStreamType;
        param.tBegin = param.tRangeBegin = task.tBegin;
        param.tEnd = param.tRangeEnd = task.tEnd;

        pQuery->AddObserver(this);
        pQuery->QueryRecord(param);
        for (int iWaited = 0; iWaited < QueryTimeoutMs && !bCancelled && !m_answered.tryAcquire(1, CancelPollMs);)
            iWaited += CancelPollMs;
        pQuery->RemoveObserver(this);

        task.vecRecords = pQuery->GetRecordList();
        manager.DestroyRecordQuery(pQuery);
        return m_iResult;
    }

private:
    void OnNotify(const Param& param) override
    {
        m_iResult = param.iResult;
        m_answered.release();
    }

    QSemaphore m_answered;
    int m_iResult = ResultCode::RequestTimedOut;
};

CDownloadTaskManager::Outcome_e OutcomeOf(int iResult, bool bCancelled)
{
    using Outcome = CDownloadTaskManager::Outcome_e;
    return iResult == ResultCode::Success ? Outcome::Completed : bCancelled ? Outcome::Cancelled : Outcome::Failed;
}

QString TimeText(int64_t tTime)
{
    return QDateTime::fromSecsSinceEpoch(tTime).toString("yyyyMMddHHmmss");
}

} // namespace

CRecordDownloader::CRecordDownloader(Vicore::CInterfaceSetManager* pFacade, QObject* pParent)
    : QObject(pParent), m_pFacade(pFacade)
{
    m_workers.setMaxThreadCount(ParallelDownloads);
}

CRecordDownloader::~CRecordDownloader()
{
    CancelAll();
    m_workers.waitForDone();
    // Every worker has ended, but the answers of those that ended last have not come: a download that was done
    // meanwhile is done, not cancelled.
    for (const auto& [iTaskId, running] : m_running) {
        const Ended_t& ended = *running.pEnded;
        CDownloadTaskManager::GetInstance().FinishTask(iTaskId, OutcomeOf(ended.iResult, ended.bCancelled),
                                                       QString::fromStdString(ended.strSaved));
    }
}

QString CRecordDownloader::ChannelName(const Task& task) const
{
    GroupLogical::ChannelInfo_t channel;
    const auto pGroup = Vicore::GetGroup(m_pFacade, task.iSessionId);
    const bool bKnown = pGroup && pGroup->GetChannelInfoByCode(task.strChannelId, channel);
    return QString::fromStdString(bKnown ? channel.strName : task.strChannelId);
}

QString CRecordDownloader::ChoosePath(const Task& task, const QString& strFolder) const
{
    QString strName = QString::fromStdString(task.strFileName);
    if (strName.isEmpty())
        strName = QString("%1_%2_%3").arg(ChannelName(task), TimeText(task.tBegin), TimeText(task.tEnd));
    // Neither a channel's name nor the user's may lead out of the folder, or hide the file.
    strName.replace(QRegularExpression(R"(^\.|[/\\:*?"<>|\x00-\x1f])"), "_");

    const QDir folder(strFolder.isEmpty()
                          ? QString::fromStdString(Vicore::ReadFileStorageConfig(m_pFacade).strRecordPath)
                          : strFolder);
    folder.mkpath(".");
    QSet<QString> taken;
    for (const auto& running : m_running)
        taken << running.second.strPath;

    using Vicore::StorageFilePathUtil;
    const QString strPath = folder.filePath(strName + '.' + WindowModule::DownloadSuffixes[task.eFormat]);
    return StorageFilePathUtil::SameFilePathToReName(StorageFilePathUtil::GetClipFlilePath(strPath), taken);
}

void CRecordDownloader::Start(const Task& task, bool bFindRecords, const QString& strFolder)
{
    const Running_t running{ChoosePath(task, strFolder), std::make_shared<std::atomic<bool>>(false),
                            std::make_shared<Ended_t>()};
    const int iTaskId = CDownloadTaskManager::GetInstance().AddTask(ChannelName(task), running.strPath);
    m_running[iTaskId] = running;
    emit SignalBusyChanged(true);

    m_workers.start([=] {
        std::string strSaved;
        const int iResult = Run(iTaskId, task, bFindRecords, running, strSaved);
        // Whether it was cancelled is taken as it ends: one that failed before a cancel came failed.
        *running.pEnded = {iResult, strSaved, *running.pCancelled};
        QMetaObject::invokeMethod(this, [=] { Finish(iTaskId); });
    });
}

int CRecordDownloader::Run(int iTaskId, Task task, bool bFindRecords, const Running_t& running, std::string& strSaved)
{
    IPlaybackManager* pManager = m_pFacade->GetPlaybackManager();
    if (!pManager || *running.pCancelled)
        return ResultCode::Failed;
    if (const int iResult = bFindRecords ? CRecordFinder().Find(*pManager, task, *running.pCancelled) : 0)
        return iResult;

    int iShown = 0;
    const CutParam_t cut{task.vecRecords, task.tBegin, task.tEnd, running.strPath.toStdString(), task.bRemoveMask};
    const auto onProgress = [&](int iPercent) {
        if (std::exchange(iShown, iPercent) != iPercent)
            QMetaObject::invokeMethod(this,
                                      [=] { CDownloadTaskManager::GetInstance().SetProgress(iTaskId, iPercent); });
        return !*running.pCancelled;
    };
    return pManager->CutRecord(task.iSessionId, cut, onProgress, strSaved);
}

void CRecordDownloader::Finish(int iTaskId)
{
    using Outcome = CDownloadTaskManager::Outcome_e;
    const Running_t running = m_running.extract(iTaskId).mapped();
    const int iResult = running.pEnded->iResult;
    const QString strSaved = QString::fromStdString(running.pEnded->strSaved);
    const Outcome eOutcome = OutcomeOf(iResult, running.pEnded->bCancelled);
    CDownloadTaskManager::GetInstance().FinishTask(iTaskId, eOutcome, strSaved);

    WYGUI::WyMessageNotify& notifier = WYGUI::WyMessageNotify::Instance();
    if (eOutcome == Outcome::Completed)
        notifier.AddRecordNotification(tr("The video has been downloaded."), strSaved);
    else if (eOutcome == Outcome::Failed)
        notifier.AddErrorNotification(Vicore::CErrorCode::GetErroCodeInfor({}, iResult),
                                      tr("Failed to download the video"));
    emit SignalBusyChanged(IsBusy());
}

void CRecordDownloader::CancelAll()
{
    for (const auto& running : m_running)
        *running.second.pCancelled = true;
}

} // namespace Pages
