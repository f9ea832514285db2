#pragma once

#include "api/playback/RecordQuery.h"
#include "logic/Service.h"

namespace Logic {

/// The id of a new record-query, tag or lock object.
int NextRecordObjectId();

/// One window's record queries and their growing set of results. Any thread may use it.
class CRecordQuery : public CService<PlaybackLogical::IRecordQuery>
{
public:
    using CService::CService;
    void Start() override;
    void Stop() override;

    int GetObjectId() const override { return m_iObjectId; }

    int QueryRecord(const PlaybackLogical::RecordQueryParam_t& param) override;
    int QueryRecordList(const std::vector<PlaybackLogical::RecordQueryParam_t>& vecParams) override;
    int QueryRecordByText(const std::string& strFileName) override;
    int QueryMonthRecord(const PlaybackLogical::RecordQueryParam_t& param) override;
    int QueryOssFileExist(const PlaybackLogical::Record_Info& file) override;
    int StartSmartSearch(const PlaybackLogical::SmartSearchParam_t& param) override;
    int ContinueSmartSearch() override;

    PlaybackLogical::QueryRecFileSet GetQueryInfo() const override;
    void SetQueryInfo(const PlaybackLogical::QueryRecFileSet& set) override;
    void ClearQueryInfo() override { SetQueryInfo({}); }
    void KeepRecordsBetween(int64_t tBegin, int64_t tEnd) override;
    void SetRecordQueryOption(VideoLogical::StreamType_e eStreamType) override { m_eStreamOption = eStreamType; }
    VideoLogical::StreamType_e GetStreamType() const override;

    bool HasRecord() const override { return !GetRecordList().empty(); }
    std::vector<PlaybackLogical::Record_Info> GetRecordList() const override;
    bool GetRecordAtTime(int64_t tTime, PlaybackLogical::QueryRecFileSet& set, bool bBackward) const override;
    bool GetRecordAtTimeEx(int64_t tTime, VideoLogical::StreamType_e eStreamType, PlaybackLogical::QueryRecFileSet& set,
                           bool bBackward) const override;
    bool GetRecordNearTime(int64_t tTime, PlaybackLogical::QueryRecFileSet& set) const override;
    bool FindNearestRecordTime(int64_t tTime, int64_t& tFound, bool bBackward) const override;
    bool GetPrevRecordSection(int64_t tTime, int64_t& tBegin, int64_t& tEnd) const override;
    bool GetNextRecordSection(int64_t tTime, int64_t& tBegin, int64_t& tEnd) const override;
    bool IsFilterPlayNeeded() const override;
    std::vector<PlaybackLogical::Record_Info> GetSmartSearchResult() const override;

private:
    using Entry = PlaybackLogical::QueryRecEntry_t;

    /// An answer that carries a new sequence number.
    Param Answer(PlaybackLogical::RecordDataNotice_e eKind, const PlaybackLogical::RecordQueryParam_t& param);

    // On the logic thread
    Entry Ask(const PlaybackLogical::RecordQueryParam_t& param) const;
    /// Returns whether the entry was added to a set that was there before.
    bool Keep(const PlaybackLogical::RecordQueryParam_t& param, Entry entry);
    void OnRecordingsChanged(const std::string& strChannelId);

    /// On a worker thread.
    struct Search_t
    {
        std::atomic<bool> bCancelled{false};
        bool bContinued = false; // under the mutex, like bEnded
        bool bEnded = false;
    };
    void SearchMotion(const PlaybackLogical::SmartSearchParam_t& param, Param answer, Search_t& search);

    const int m_iObjectId = NextRecordObjectId();
    std::atomic<VideoLogical::StreamType_e> m_eStreamOption{};

    mutable std::mutex m_mutex;
    PlaybackLogical::QueryRecFileSet m_set;
    PlaybackLogical::RecordQueryParam_t m_lastQuery;
    int m_iLastSequence = 0;
    std::vector<PlaybackLogical::Record_Info> m_vecMotion;
    std::shared_ptr<Search_t> m_pSearch;
};

} // namespace Logic
