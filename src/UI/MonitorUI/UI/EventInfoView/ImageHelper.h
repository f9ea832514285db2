#pragma once

#include <QFutureWatcher>
#include <QHash>
#include <QImage>
#include <QPair>
#include <QPixmap>

#include <functional>
#include <map>

namespace WindowModule {
class CVideoWindow;
}

namespace MonitorUI {

struct ImagePathInfo
{
    QImage shown; ///< null when the job failed
    QImage plain; ///< without rules; null for a picture file that has none
    QString strPath;
};

/// How an image job ended.
enum class ImageJob_e { Done = 0, Unreadable = 1, InvalidSize = 2 };
using ImageJobResult_t = QPair<int, ImagePathInfo>;

// The work of the jobs, which runs on a pool thread. Both stretch the picture to the size.
ImageJobResult_t ScalePicture(const QImage& image, const QString& strPath, const QSize& size);
/// For a file that may carry rules; with `bDrawRules` they are drawn into the file itself, for the window `hWnd`.
ImageJobResult_t ReadPictureFile(const QString& strPath, const QSize& size, bool bDrawRules, quint64 hWnd);

/// Reads, draws on and scales pictures off the GUI thread. Only the latest job of each owner is delivered.
/// An owner is any value by which the caller knows its picture.
class CImageHelper : public QObject
{
    Q_OBJECT

public:
    static constexpr QSize DefaultWindowSize{1280, 720};

    explicit CImageHelper(QObject* parent = nullptr);
    ~CImageHelper() override;

    /// Gives each size of picture a rule-drawing window of its own, instead of resizing one window to each.
    void SetWindowPerSize(bool bPerSize) { m_bWindowPerSize = bPerSize; }
    int GetWindowCount() const { return int(m_mapSizeWindows.size()) + 1; }

    int StartScaleJob(void* pOwner, const QImage& image, const QString& strPath, const QSize& size);
    int StartScaleJobByPath(void* pOwner, const QString& strPath, const QSize& size);
    /// For a file that may carry rules. The picture keeps its own size: `size` and `iAlarmType` are not used.
    int StartImageJob(void* pOwner, const QString& strPath, const QSize& size, bool bDrawRules, int iAlarmType = 0);
    /// Results of the jobs started so far are no longer delivered.
    void CancelJobs();

signals:
    void sgnScaleFinished(void* obj, const QPixmap& shown, const QString& strPath);
    void sgnScaleFinished(void* obj, const QPixmap& shown, const QPixmap& plain, const QString& strPath);
    /// After every job, also one that failed or was superseded.
    void sgnProcFinished();
    void sgnProcCanceled();

private:
    using Watcher = QFutureWatcher<ImageJobResult_t>;

    void CancelJobsOf(void* pOwner);
    WindowModule::CVideoWindow* WindowFor(const QString& strPath);
    void Start(void* pOwner, const std::function<ImageJobResult_t()>& job);
    void onFutureFinished(Watcher* pWatcher);
    void onFutureCanceled();

    bool m_bWindowPerSize = false;
    QHash<Watcher*, void*> m_jobs;
    std::map<std::pair<int, int>, WindowModule::CVideoWindow*> m_mapSizeWindows;
    WindowModule::CVideoWindow* m_pDefaultWindow;
};

} // namespace MonitorUI
