#pragma once

#include "api/LogicalPlugin.h"
#include "api/playback/Playback.h"
#include "api/playback/RecordMarks.h"
#include "api/playback/RecordQuery.h"

#include <QImage>

#include <functional>
#include <memory>
#include <string>

namespace PlaybackLogical {

/// A stretch of a channel's records, to be copied into one file without re-encoding.
struct CutParam_t
{
    std::vector<Record_Info> vecRecords;
    int64_t tBegin = 0;
    int64_t tEnd = 0;
    std::string strPath; ///< its suffix chooses the container: dav, avi, mp4, flv or asf
    bool bRemoveMask = false;
};

/// Makes the objects of playback windows. Each Create returns null for an unknown session; each Destroy ends what the
/// object is doing and resets the pointer.
class IPlaybackManager : public WyPluginAPI::IAbstractResourceManager
{
public:
    virtual std::shared_ptr<IPlayback> CreatePlayback(int iSessionId) = 0;
    virtual void DestroyPlayback(std::shared_ptr<IPlayback>& pPlayback) = 0;
    virtual std::shared_ptr<IRecordQuery> CreateRecordQuery(int iSessionId) = 0;
    virtual void DestroyRecordQuery(std::shared_ptr<IRecordQuery>& pQuery) = 0;
    virtual std::shared_ptr<IRecordTag> CreateRecordTag(int iSessionId) = 0;
    virtual void DestroyRecordTag(std::shared_ptr<IRecordTag>& pTag) = 0;
    virtual std::shared_ptr<IRecordLock> CreateRecordLock(int iSessionId) = 0;
    virtual void DestroyRecordLock(std::shared_ptr<IRecordLock>& pLock) = 0;

    /// The key of an encrypted cloud file. The id of a channel's key is the channel's own. Returns a result code.
    virtual int GetSecurityKey(int iSessionId, const std::string& strKeyId, std::string& strKey) = 0;

    // These two read video, so call them on a worker thread. They return a result code.
    /// The picture of a record at a time, or at its nearer end; of a local file when the record is one.
    virtual int GetThumbnail(int iSessionId, const Record_Info& record, int64_t tTime, QImage& picture) = 0;
    /// Writes a new file, which never replaces one: when the path is taken, it gets "name (2).suffix" or the next free
    /// number, and strSavedPath the name it took. onProgress is told the percentage, and cancels by returning false.
    virtual int CutRecord(int iSessionId, const CutParam_t& param, const std::function<bool(int)>& onProgress,
                          std::string& strSavedPath) = 0;
};

} // namespace PlaybackLogical
