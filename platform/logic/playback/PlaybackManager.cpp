/*
 * Hands out playbacks, record queries, tags and locks for a session, and itself answers requests
 * for thumbnails, keys and cut files. Work that needs the site runs inside the session's Call,
 * where rights are checked before footage is gathered; pictures are read and files written after
 * the call has returned. Playbacks and queries are also remembered through weak pointers, so that
 * UnInit can stop those still alive.
 */
#include "logic/playback/PlaybackManager.h"

#include "logic/group/Group.h"
#include "logic/playback/Playback.h"
#include "logic/playback/RecordMarks.h"
#include "logic/video/ChannelVideo.h"
#include "logic/video/WeakList.h"
#include "media/FootageTools.h"
#include "site/group/Devices.h"
#include "site/group/Sealing.h"
#include "site/video/Recordings.h"

#include <QDir>

using namespace PlaybackLogical;
using GroupLogical::ChannelRight_e;
using Media::Second;

namespace Logic {

namespace {

constexpr QSize ThumbnailSize(1280, 720);

// Gives null for an unknown session. Start runs once the object is fully built and owned by a
// shared_ptr, because it subscribes callbacks that capture this.
template <class Class>
std::shared_ptr<Class> MakeService(int iSessionId)
{
    const auto pSession = CSessions::Instance().Find(iSessionId);
    if (!pSession)
        return nullptr;
    auto pService = std::make_shared<Class>(pSession);
    pService->Start();
    return pService;
}

/// A channel's picture as it is shown to somebody who has not removed its mask.
Media::PictureSettings_t PlainSettings(Site::CSite& site, const std::string& strChannelId)
{
    Media::PictureSettings_t settings;
    settings.origin = OriginOf(site, strChannelId);
    // Decided by the channel's capability alone. A caller that may lift the mask changes the
    // setting afterwards, as CutRecord does.
    settings.maskFaces =
        site.Module<Site::CDevices>().Channel(strChannelId).HasCapability(GroupLogical::ChannelCapability::PrivacyMask);
    return settings;
}

// tTime counts seconds from the start of the file, not from the epoch: GetThumbnail has already
// taken off record.tBegin, so 1030 in a record that begins at 1000 arrives as 30. Errors from the
// media functions are returned unchanged.
int LocalThumbnail(const std::string& strPath, int64_t tTime, QImage& picture)
{
    Media::LocalFile_t file;
    if (const int iResult = Media::InspectFile(strPath, file))
        return iResult;
    Media::PictureSettings_t settings;
    file.ApplyTo(settings);
    return Media::GrabPicture(file.span, tTime * Second, settings, ThumbnailSize, picture);
}

} // namespace

// Every living playback and query is told to stop first, so the wait for the players begins only
// when nothing remains to be asked.
void CPlaybackManager::UnInit()
{
    for (const auto& pPlayback : TakeLiving(m_playbacks))
        pPlayback->Stop();
    for (const auto& pQuery : TakeLiving(m_queries))
        pQuery->Stop();
    Media::CPlayer::WaitForAll();
}

std::shared_ptr<IPlayback> CPlaybackManager::CreatePlayback(int iSessionId)
{
    const auto pSession = CSessions::Instance().Find(iSessionId);
    return pSession ? Remember(m_playbacks, std::make_shared<CPlayback>(pSession)) : nullptr;
}

void CPlaybackManager::DestroyPlayback(std::shared_ptr<IPlayback>& pPlayback)
{
    // The caller's pointer is emptied before Stop runs. One that is already null is left alone.
    if (pPlayback)
        std::exchange(pPlayback, nullptr)->Stop();
}

std::shared_ptr<IRecordQuery> CPlaybackManager::CreateRecordQuery(int iSessionId)
{
    return Remember(m_queries, MakeService<CRecordQuery>(iSessionId));
}

void CPlaybackManager::DestroyRecordQuery(std::shared_ptr<IRecordQuery>& pQuery)
{
    // Stop is reached through CRecordQuery, hence the cast. Null or another implementation of the
    // interface is only released.
    if (const auto pOwn = std::dynamic_pointer_cast<CRecordQuery>(std::exchange(pQuery, nullptr)))
        pOwn->Stop();
}

std::shared_ptr<IRecordTag> CPlaybackManager::CreateRecordTag(int iSessionId)
{
    return MakeService<CRecordTag>(iSessionId);
}

std::shared_ptr<IRecordLock> CPlaybackManager::CreateRecordLock(int iSessionId)
{
    return MakeService<CRecordLock>(iSessionId);
}

int CPlaybackManager::GetThumbnail(int iSessionId, const Record_Info& record, int64_t tTime, QImage& picture)
{
    // A local file needs no session. The path must be absolute; a LocalFile record with a relative
    // name goes on to the lookup by name below.
    if (record.eSource == RecordSource_e::LocalFile && QDir::isAbsolutePath(QString::fromStdString(record.strFileName)))
        return LocalThumbnail(record.strFileName, tTime - record.tBegin, picture);

    const auto pSession = CSessions::Instance().Find(iSessionId);
    if (!pSession)
        return ResultCode::NotAvailable;

    Media::CFootage footage;
    Media::PictureSettings_t settings;
    const int iResult = pSession->Call([&](Site::CSite& site) {
        // Channel and source for the rights check come from the stored record, so the caller's own
        // values in those fields decide nothing. Its stream type is the one field carried over.
        Record_Info stored = site.Module<Site::CRecordings>().Named(record.strFileName);
        stored.eStreamType = record.eStreamType;
        RequirePlayback(*pSession, site, stored.strChannelId, stored.eSource);
        site.Checkpoint("thumbnail");
        footage = FootageOf(site, {stored});
        settings = PlainSettings(site, stored.strChannelId);
    });
    // Empty footage must be caught here, since front() below needs at least one span.
    if (iResult != ResultCode::Success || footage.IsEmpty())
        return iResult != ResultCode::Success ? iResult : ResultCode::ThumbnailFailed;

    // A time before the record moves up to its beginning: 990 with tBegin 1000 reads the picture
    // at 1000. Unlike in the local branch, the time stays absolute.
    const int64_t tWithin = std::max(tTime, record.tBegin);
    const bool bRead =
        Media::GrabPicture(footage.Spans().front(), tWithin * Second, settings, ThumbnailSize, picture) == 0;
    return bRead ? ResultCode::Success : ResultCode::ThumbnailFailed;
}

int CPlaybackManager::GetSecurityKey(int iSessionId, const std::string& strKeyId, std::string& strKey)
{
    const auto pSession = CSessions::Instance().Find(iSessionId);
    if (!pSession)
        return ResultCode::NotAvailable;
    return pSession->Call([&](Site::CSite& site) {
        // strKeyId serves as the channel id here and as the device id in the next check. strKey is
        // written only after both have passed.
        RequirePlayback(*pSession, site, strKeyId, RecordSource_e::CloudFile);
        if (!site.Module<Site::CDevices>().Device(strKeyId).HasEncryptedRecords())
            throw Site::CError(ResultCode::NotFound, "There is no such key");
        strKey = QByteArray::fromStdString(Site::Seal(site, strKeyId)).toHex().toStdString();
    });
}

int CPlaybackManager::CutRecord(int iSessionId, const CutParam_t& param, const std::function<bool(int)>& onProgress,
                                std::string& strSavedPath)
{
    const auto pSession = CSessions::Instance().Find(iSessionId);
    if (!pSession)
        return ResultCode::NotAvailable;

    Media::CFootage footage;
    Media::CFileWriter::Tags tags;
    const int iResult = pSession->Call([&](Site::CSite& site) {
        for (const Record_Info& record : param.vecRecords) {
            RequirePlayback(*pSession, site, record.strChannelId, record.eSource);
            RequireChannelRight(*pSession, record.strChannelId, ChannelRight_e::Download);
        }
        footage = FootageOf(site, param.vecRecords).Between(param.tBegin * Second, param.tEnd * Second);
        // Returning here leaves the call successful; the empty footage then becomes NoRecords
        // below.
        if (footage.IsEmpty())
            return;

        const std::string& strChannelId = param.vecRecords.front().strChannelId;
        Media::PictureSettings_t settings = PlainSettings(site, strChannelId);
        // The extra right is asked for only where there is a mask to remove. Without bRemoveMask,
        // a masked channel stays masked in the cut.
        if (param.bRemoveMask && settings.maskFaces)
            RequireChannelRight(*pSession, strChannelId, ChannelRight_e::DownloadPrivacy);
        settings.maskFaces = settings.maskFaces && !param.bRemoveMask;
        tags = Media::TagsOf(settings);
    });
    if (iResult != ResultCode::Success)
        return iResult;
    return footage.IsEmpty() ? ResultCode::NoRecords
                             : Media::Cut(footage, param.strPath, tags, onProgress, &strSavedPath);
}

} // namespace Logic
