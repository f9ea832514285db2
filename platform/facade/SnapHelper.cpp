/*
 * Turns a video file and a second into a JPEG in a cache folder and reports its path by signal.
 * Requests run on a pool of one thread; a picture that is already in the cache is reported without
 * being made again. InitComponent must come first, and DetachComponent before the facade goes
 * away, because running jobs hold a raw pointer to its playback manager.
 */
#include "facade/SnapHelper.h"

#include "api/playback/PlaybackManager.h"
#include "base/QueuedCall.h"
#include "facade/InterfaceSetManager.h"
#include "facade/QCommon.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QSaveFile>

namespace Vicore {
namespace {

/// A file that is replaced gets another thumbnail.
QString ThumbnailPath(const QString& strFilePath, int iFileTime)
{
    // The path comes last because it may itself contain colons. The hash then gives a name of
    // fixed length without slashes.
    const QString strKey = QString::number(QFileInfo(strFilePath).lastModified().toMSecsSinceEpoch()) + ':'
                           + QString::number(iFileTime) + ':' + strFilePath;
    return RMX::QCommon::GetLocalDataDirPath() + "/Cache/VideoThumbCache/"
           + QCryptographicHash::hash(strKey.toUtf8(), QCryptographicHash::Sha1).toHex() + ".jpg";
}

bool MakeThumbnail(PlaybackLogical::IPlaybackManager& playback, const QString& strFilePath, int iFileTime,
                   const QString& strPicPath)
{
    PlaybackLogical::Record_Info record;
    record.eSource = PlaybackLogical::RecordSource_e::LocalFile;
    record.strFileName = strFilePath.toStdString();
    QImage picture;
    QSaveFile file(strPicPath);
    // The chain stops at the first failure. The picture gets its final name only in commit(), so
    // the check for an existing file cannot find one that is half written.
    return playback.GetThumbnail(WyPluginAPI::CurrentSession, record, iFileTime, picture) == 0
           && QDir().mkpath(QFileInfo(strPicPath).path()) && file.open(QIODevice::WriteOnly)
           && picture.save(&file, "JPG") && file.commit();
}

} // namespace

CSnapHelper::CSnapHelper(QObject* pParent) : QObject(pParent)
{
    // With one thread, a repeated request runs after the first and finds its picture.
    m_worker.setMaxThreadCount(1);
}

CSnapHelper::~CSnapHelper()
{
    DetachComponent();
}

void CSnapHelper::DetachComponent()
{
    m_worker.clear();
    // After this, no job uses the playback manager or this object's members any longer.
    m_worker.waitForDone();
    m_pFacade = nullptr;
}

void CSnapHelper::GetThumbnailImageLocal(const QString& strFilePath, int iFileTime)
{
    PlaybackLogical::IPlaybackManager* pPlayback = m_pFacade ? m_pFacade->GetPlaybackManager() : nullptr;
    if (!pPlayback)
        return;
    m_worker.start([=] {
        const QString strPicPath = ThumbnailPath(strFilePath, iFileTime);
        if (QFile::exists(strPicPath) || MakeThumbnail(*pPlayback, strFilePath, iFileTime, strPicPath))
            Common::QueueCall(this, [=] { emit SignalGetThumbnailImageLocal(strFilePath, strPicPath, iFileTime); });
    });
}

} // namespace Vicore
