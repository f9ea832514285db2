/*
 * Declares the plugin's manager, which creates the playback services and answers single requests
 * for pictures, keys and cuts. Callers own what they are given, and the manager keeps weak
 * pointers to the kinds it must stop on unloading.
 */
#pragma once

#include "api/playback/PlaybackManager.h"
#include "logic/Plugin.h"

namespace Logic {

// A declaration is enough for the weak pointers below. PlaybackManager.cpp gets the full type by
// way of RecordMarks.h.
class CRecordQuery;

class CPlaybackManager : public PlaybackLogical::IPlaybackManager, public CManagerHooks
{
public:
    std::string GetResourceName() const override { return WyPluginAPI::ResourceName::PlaybackManager; }
    void UnInit() override;

    std::shared_ptr<PlaybackLogical::IPlayback> CreatePlayback(int iSessionId) override;
    void DestroyPlayback(std::shared_ptr<PlaybackLogical::IPlayback>& pPlayback) override;
    std::shared_ptr<PlaybackLogical::IRecordQuery> CreateRecordQuery(int iSessionId) override;
    void DestroyRecordQuery(std::shared_ptr<PlaybackLogical::IRecordQuery>& pQuery) override;
    std::shared_ptr<PlaybackLogical::IRecordTag> CreateRecordTag(int iSessionId) override;
    // Tags and locks have no work of their own to stop, so dropping the caller's reference is all
    // that happens.
    void DestroyRecordTag(std::shared_ptr<PlaybackLogical::IRecordTag>& pTag) override { pTag.reset(); }
    std::shared_ptr<PlaybackLogical::IRecordLock> CreateRecordLock(int iSessionId) override;
    void DestroyRecordLock(std::shared_ptr<PlaybackLogical::IRecordLock>& pLock) override { pLock.reset(); }

    int GetThumbnail(int iSessionId, const PlaybackLogical::Record_Info& record, int64_t tTime,
                     QImage& picture) override;
    int GetSecurityKey(int iSessionId, const std::string& strKeyId, std::string& strKey) override;
    int CutRecord(int iSessionId, const PlaybackLogical::CutParam_t& param, const std::function<bool(int)>& onProgress,
                  std::string& strSavedPath) override;

private:
    // To stop those that are still at work when the plugin is unloaded.
    std::vector<std::weak_ptr<PlaybackLogical::IPlayback>> m_playbacks;
    // Kept by concrete type, because UnInit calls Stop on CRecordQuery.
    std::vector<std::weak_ptr<CRecordQuery>> m_queries;
};

} // namespace Logic
