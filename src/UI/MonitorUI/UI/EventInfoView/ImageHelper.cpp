/*
 * Runs picture work on the global thread pool and hands the results to their owners by signal on
 * the GUI thread. A start method drops the owner's earlier jobs, and Start ties a watcher to the
 * new future and notes it with its owner in m_jobs. When the watcher finishes, onFutureFinished
 * delivers the result only if that entry is still there, so removing an entry is what silences a
 * job. Windows for rule drawing are made and resized on the GUI thread, and jobs know them by id.
 */
#include "MonitorUI/UI/EventInfoView/ImageHelper.h"

#include "MonitorUI/UI/EventInfoView/Private/QIvsPicRuleDrawer.h"
#include "WindowModule/Cell/VideoWindow.h"
#include "base/Picture.h"

#include <QImageReader>
#include <QtConcurrentRun>

namespace MonitorUI {

namespace {

QImage Stretched(const QImage& image, const QSize& size)
{
    return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

ImageJobResult_t Failed(ImageJob_e eReason)
{
    return {int(eReason), {}};
}

ImageJobResult_t Done(const QImage& shown, const QImage& plain, const QString& strPath)
{
    return {int(ImageJob_e::Done), {shown, plain, strPath}};
}

WindowModule::CVideoWindow* MakeWindow(const QSize& size)
{
    auto* pWindow = new WindowModule::CVideoWindow;
    pWindow->setFixedSize(size);
    pWindow->ResizeNativeWindow();
    return pWindow;
}

} // namespace

ImageJobResult_t ScalePicture(const QImage& image, const QString& strPath, const QSize& size)
{
    if (!size.isValid())
        return Failed(ImageJob_e::InvalidSize);
    if (image.isNull())
        return Failed(ImageJob_e::Unreadable);
    const QImage scaled = Stretched(image, size);
    return Done(scaled, scaled, strPath);
}

// The picture without rules is read and stretched before the drawer runs, because the drawing
// changes the file itself; the result is then read back from the same path. A file without valid
// rules returns early with a null plain image.
ImageJobResult_t ReadPictureFile(const QString& strPath, const QSize& size, bool bDrawRules, quint64 hWnd)
{
    if (!size.isValid())
        return Failed(ImageJob_e::InvalidSize);
    const QImage original = Common::ReadPicture(strPath);
    if (original.isNull())
        return Failed(ImageJob_e::Unreadable);
    const QImage plain = Stretched(original, size);

    QIvsPicRuleDrawer drawer;
    drawer.DecodeIvsPic(strPath);
    if (!drawer.IsValid())
        return Done(plain, {}, strPath);

    if (bDrawRules)
        drawer.DrawIvsPictureBySdk(strPath, hWnd);
    // The file is the only word on what the drawing did.
    const QImage shown = Stretched(Common::ReadPicture(strPath), size);
    return shown.isNull() ? Failed(ImageJob_e::Unreadable) : Done(shown, plain, strPath);
}

CImageHelper::CImageHelper(QObject* parent) : QObject(parent), m_pDefaultWindow(MakeWindow(DefaultWindowSize)) {}

CImageHelper::~CImageHelper()
{
    // Running jobs hold only the windows' ids.
    m_pDefaultWindow->deleteLater();
    for (const auto& entry : m_mapSizeWindows)
        entry.second->deleteLater();
}

int CImageHelper::StartScaleJob(void* pOwner, const QImage& image, const QString& strPath, const QSize& size)
{
    CancelJobsOf(pOwner);
    Start(pOwner, [=] { return ScalePicture(image, strPath, size); });
    return 0;
}

// The file is read here, on the calling thread; only the stretching goes to the pool.
int CImageHelper::StartScaleJobByPath(void* pOwner, const QString& strPath, const QSize& size)
{
    return StartScaleJob(pOwner, Common::ReadPicture(strPath), strPath, size);
}

int CImageHelper::StartImageJob(void* pOwner, const QString& strPath, const QSize&, bool bDrawRules, int)
{
    CancelJobsOf(pOwner);
    WindowModule::CVideoWindow* pWindow = WindowFor(strPath);
    if (!pWindow)
        return 0;
    // The window is made and sized here, on the GUI thread; the job gets its id only.
    const QSize size = pWindow->size();
    const quint64 hWnd = pWindow->GetWinId();
    Start(pOwner, [=] { return ReadPictureFile(strPath, size, bDrawRules, hWnd); });
    return 0;
}

void CImageHelper::CancelJobs()
{
    // cancel() cannot stop a function that QtConcurrent::run has already begun; it runs to its
    // end, and its result is dropped for want of an entry.
    for (auto position = m_jobs.begin(); position != m_jobs.end(); position = m_jobs.erase(position))
        position.key()->cancel();
}

void CImageHelper::CancelJobsOf(void* pOwner)
{
    for (auto position = m_jobs.begin(); position != m_jobs.end();) {
        if (position.value() != pOwner) {
            ++position;
            continue;
        }
        if (position.key()->isRunning())
            position.key()->cancel();
        position = m_jobs.erase(position);
    }
}

WindowModule::CVideoWindow* CImageHelper::WindowFor(const QString& strPath)
{
    // The reader usually gets the size from the header alone; the whole picture is decoded only
    // when that gives no valid size.
    QSize size = QImageReader(strPath).size();
    if (!size.isValid())
        size = Common::ReadPicture(strPath).size();
    // A header that claims more than a camera takes gets no window of its size; its job fails.
    if (size.isEmpty() || !Common::IsCameraSize(size))
        return m_pDefaultWindow;

    WindowModule::CVideoWindow* pWindow = m_pDefaultWindow;
    if (m_bWindowPerSize) {
        WindowModule::CVideoWindow*& pSizeWindow = m_mapSizeWindows[{size.width(), size.height()}];
        if (!pSizeWindow)
            pSizeWindow = MakeWindow(size);
        pWindow = pSizeWindow;
    }
    pWindow->setFixedSize(size);
    pWindow->ResizeNativeWindow();
    return pWindow;
}

void CImageHelper::Start(void* pOwner, const std::function<ImageJobResult_t()>& job)
{
    auto* pWatcher = new Watcher(this);
    // Connecting before setFuture keeps a job that ends at once from finishing unnoticed. The
    // entry in m_jobs may follow, since the watcher's signals come through the event loop.
    connect(pWatcher, &Watcher::finished, this, [this, pWatcher] { onFutureFinished(pWatcher); });
    connect(pWatcher, &Watcher::finished, pWatcher, &QObject::deleteLater);
    connect(pWatcher, &Watcher::canceled, this, &CImageHelper::onFutureCanceled);
    pWatcher->setFuture(QtConcurrent::run(QThreadPool::globalInstance(), job));
    m_jobs.insert(pWatcher, pOwner);
}

void CImageHelper::onFutureFinished(Watcher* pWatcher)
{
    const auto position = m_jobs.find(pWatcher);
    if (position == m_jobs.end())
        return emit sgnProcFinished();
    void* pOwner = position.value();
    // The entry goes before the signals are sent, so a slot that starts or cancels jobs for this
    // owner does not meet the finished one.
    m_jobs.erase(position);

    // A future can finish without a result, and result() must not be asked of it then.
    const ImageJobResult_t result =
        pWatcher->future().resultCount() > 0 ? pWatcher->result() : Failed(ImageJob_e::Unreadable);
    if (result.first == int(ImageJob_e::Done)) {
        // QPixmap belongs to the GUI thread, which is why jobs return QImage and the conversion
        // waits until here.
        const QPixmap shown = QPixmap::fromImage(result.second.shown);
        emit sgnScaleFinished(pOwner, shown, result.second.strPath);
        emit sgnScaleFinished(pOwner, shown, QPixmap::fromImage(result.second.plain), result.second.strPath);
    }
    emit sgnProcFinished();
}

void CImageHelper::onFutureCanceled()
{
    emit sgnProcCanceled();
}

} // namespace MonitorUI
