#pragma once

#include "WindowModule/Playback/DownloadTasks.h"

#include <QObject>
#include <QThreadPool>

#include <atomic>
#include <map>
#include <memory>
#include <string>

namespace Vicore {
class CInterfaceSetManager;
}

namespace Pages {

/// Writes recorded video into files, a few at a time, and reports to the task list.
class CRecordDownloader : public QObject
{
    Q_OBJECT

public:
    using Task = WindowModule::Time_DownLoad_Task_Info_t;

    explicit CRecordDownloader(Vicore::CInterfaceSetManager* pFacade, QObject* pParent = nullptr);
    /// Cancels what is running, and waits for it.
    ~CRecordDownloader() override;

    /// An empty folder is the record folder. With bFindRecords the task's records are asked for first.
    void Start(const Task& task, bool bFindRecords = false, const QString& strFolder = {});
    void CancelAll();
    bool IsBusy() const { return !m_running.empty(); }

signals:
    void SignalBusyChanged(bool bBusy);

private:
    /// What a worker leaves when it ends, read once its answer comes or once the downloader has waited for it.
    struct Ended_t
    {
        int iResult = -1; ///< the result code: failed until the worker has ended
        std::string strSaved;
        bool bCancelled = false; ///< cancelled before it ended
    };

    struct Running_t
    {
        QString strPath;
        std::shared_ptr<std::atomic<bool>> pCancelled;
        std::shared_ptr<Ended_t> pEnded;
    };

    QString ChannelName(const Task& task) const;
    QString ChoosePath(const Task& task, const QString& strFolder) const;
    /// On a worker thread. Returns a result code, and the name of the file written, which differs from the chosen one
    /// when another writer took that meanwhile.
    int Run(int iTaskId, Task task, bool bFindRecords, const Running_t& running, std::string& strSaved);
    void Finish(int iTaskId);

    Vicore::CInterfaceSetManager* const m_pFacade;
    std::map<int, Running_t> m_running; // by the task list's id
    QThreadPool m_workers;
};

} // namespace Pages
