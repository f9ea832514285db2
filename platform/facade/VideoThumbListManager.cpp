#include "facade/VideoThumbListManager.h"

#include "api/ResultCode.h"
#include "api/playback/PlaybackManager.h"
#include "base/QueuedCall.h"
#include "facade/InterfaceSetManager.h"
#include "facade/QCommon.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

using namespace PlaybackLogical;

namespace Vicore {

namespace {

Record_Info FirstRecord(const QueryRecFileSet& set)
{
    const bool bHasRecord = !set.vecEntries.empty() && !set.vecEntries.front().vecRecords.empty();
    return bHasRecord ? set.vecEntries.front().vecRecords.front() : Record_Info();
}

int64_t TimeOf(const QueryRecFileSet& set)
{
    return std::max(set.tBegin, FirstRecord(set).tBegin);
}

bool Save(const QImage& picture, const QString& strPath)
{
    QSaveFile file(strPath);
    return QFileInfo(strPath).dir().mkpath(".") && file.open(QIODevice::WriteOnly) && picture.save(&file, "JPEG")
           && file.commit();
}

} // namespace

QString CVideoThumbListManager::CacheKey(const QueryRecFileSet& set)
{
    const Record_Info record = FirstRecord(set);
    const std::string strWhat = record.strSiteId + '\n' + record.strFileName + '\n' + std::to_string(TimeOf(set));
    return QCryptographicHash::hash(QByteArray::fromStdString(strWhat), QCryptographicHash::Sha1).toHex();
}

QString CVideoThumbListManager::CachePath(const QString& strKey)
{
    return RMX::QCommon::GetLocalDataDirPath() + "/Cache/VideoThumbCache/" + strKey + ".jpg";
}

CVideoThumbListManager::CVideoThumbListManager(QObject* pParent) : QObject(pParent)
{
    m_worker.setMaxThreadCount(1);
}

CVideoThumbListManager::~CVideoThumbListManager()
{
    m_worker.clear();
    m_worker.waitForDone();
}

void CVideoThumbListManager::InitModule(CInterfaceSetManager* pFacade, int iSessionId)
{
    m_pFacade = pFacade;
    m_iSessionId = iSessionId;
}

QString CVideoThumbListManager::CreateVideoThumbEx(const QueryRecFileSet& set)
{
    const QString strKey = CacheKey(set);
    const QString strPath = CachePath(strKey);
    m_worker.clear();
    if (QFileInfo::exists(strPath))
        return strKey;

    IPlaybackManager* pManager = m_pFacade ? m_pFacade->GetPlaybackManager() : nullptr;
    m_worker.start([this, pManager, iSessionId = m_iSessionId, set, strKey, strPath] {
        QImage picture;
        int iResult = pManager ? pManager->GetThumbnail(iSessionId, FirstRecord(set), TimeOf(set), picture)
                               : ResultCode::NotAvailable;
        if (iResult == ResultCode::Success && !Save(picture, strPath))
            iResult = ResultCode::ThumbnailFailed;

        Common::QueueCall(this, [this, iResult, strKey] {
            if (iResult == ResultCode::Success)
                emit sgnVideoThumbCreate(strKey);
            else
                emit sgnVideoThumbCreateFailed(iResult);
        });
    });
    return strKey;
}

QPixmap CVideoThumbListManager::GetVideoThumb(const QString& strKey) const
{
    // Through QImage, because QPixmap would keep its own copy of a file that may be made anew.
    return QPixmap::fromImage(QImage(CachePath(strKey)));
}

} // namespace Vicore
