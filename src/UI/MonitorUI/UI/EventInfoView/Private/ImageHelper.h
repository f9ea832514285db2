#pragma once

#include <QFutureWatcher>
#include <QHash>
#include <QImage>
#include <QPixmap>

#include <functional>

namespace MonitorUI {

struct ImagePathInfo
{
    QImage shown; ///< null when the job failed
    QImage plain; ///< without rules; null for a picture file that has none
    QString strPath;
};

/// Reads, draws on and scales pictures off the GUI thread. Only the latest job of each owner is delivered.
/// An owner is any value by which the caller knows its picture.
class CImageHelper : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    void StartScaleJob(void* pOwner, const QImage& image, const QString& strPath, const QSize& size);
    void StartScaleJobByPath(void* pOwner, const QString& strPath, const QSize& size);
    /// For a file that may carry rules, which are drawn into the file itself. An invalid size keeps the picture's.
    void StartImageJob(void* pOwner, const QString& strPath, const QSize& size, bool bDrawRules);
    void CancelJobs() { m_jobs.clear(); }

signals:
    void sgnScaleFinished(void* obj, const QPixmap& shown, const QPixmap& plain, const QString& strPath);
    /// After every job, also one that failed or was superseded.
    void sgnProcFinished();

private:
    using Watcher = QFutureWatcher<ImagePathInfo>;

    void Start(void* pOwner, const std::function<ImagePathInfo()>& job);
    void onFutureFinished(void* pOwner, Watcher* pWatcher);

    QHash<void*, Watcher*> m_jobs;
};

} // namespace MonitorUI
