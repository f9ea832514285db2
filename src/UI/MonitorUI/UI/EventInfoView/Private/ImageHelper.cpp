#include "MonitorUI/UI/EventInfoView/Private/ImageHelper.h"

#include "MonitorUI/UI/EventInfoView/Private/QIvsPicRuleDrawer.h"

#include <QtConcurrentRun>

namespace MonitorUI {

namespace {

QImage Stretched(const QImage& image, const QSize& size)
{
    if (image.isNull() || !size.isValid())
        return {};
    return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

ImagePathInfo Scale(const QImage& image, const QString& strPath, const QSize& size)
{
    const QImage scaled = Stretched(image, size);
    return {scaled, scaled, strPath};
}

ImagePathInfo ReadPictureFile(const QString& strPath, QSize size, bool bDrawRules)
{
    const QImage original(strPath);
    if (!size.isValid())
        size = original.size();

    QIvsPicRuleDrawer drawer;
    if (!drawer.DecodeIvsPic(strPath))
        return {Stretched(original, size), {}, strPath};
    const bool bDrawn = bDrawRules && drawer.DrawIvsPictureBySdk(strPath);
    return {Stretched(bDrawn ? QImage(strPath) : original, size), Stretched(original, size), strPath};
}

} // namespace

void CImageHelper::StartScaleJob(void* pOwner, const QImage& image, const QString& strPath, const QSize& size)
{
    Start(pOwner, [=] { return Scale(image, strPath, size); });
}

void CImageHelper::StartScaleJobByPath(void* pOwner, const QString& strPath, const QSize& size)
{
    Start(pOwner, [=] { return Scale(QImage(strPath), strPath, size); });
}

void CImageHelper::StartImageJob(void* pOwner, const QString& strPath, const QSize& size, bool bDrawRules)
{
    Start(pOwner, [=] { return ReadPictureFile(strPath, size, bDrawRules); });
}

void CImageHelper::Start(void* pOwner, const std::function<ImagePathInfo()>& job)
{
    auto* pWatcher = new Watcher(this);
    m_jobs.insert(pOwner, pWatcher);
    connect(pWatcher, &Watcher::finished, this, [=] { onFutureFinished(pOwner, pWatcher); });
    pWatcher->setFuture(QtConcurrent::run(job));
}

void CImageHelper::onFutureFinished(void* pOwner, Watcher* pWatcher)
{
    pWatcher->deleteLater();
    if (m_jobs.value(pOwner) == pWatcher) {
        m_jobs.remove(pOwner);
        const ImagePathInfo result = pWatcher->result();
        if (!result.shown.isNull())
            emit sgnScaleFinished(pOwner, QPixmap::fromImage(result.shown), QPixmap::fromImage(result.plain),
                                  result.strPath);
    }
    emit sgnProcFinished();
}

} // namespace MonitorUI
