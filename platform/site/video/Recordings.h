#pragma once

#include "api/playback/RecordRecords.h"
#include "site/Module.h"

#include <map>

namespace Site {

class CArguments;

/// Event: a recording was added to a channel.
struct RecordingsChanged_t
{
    std::string strChannelId;
};

/// The recorded video of the site's channels. A sample camera has recorded its scene, one file an hour, up to now;
/// those records are worked out from the time, so they never run out. Other video is added file by file.
class CRecordings : public CModule
{
public:
    /// An added recording's video. It repeats when it is shorter than the recording.
    struct File_t
    {
        std::string strPath;
        std::int64_t tBegin = 0;
    };

    using CModule::CModule;

    const char* Schema() const override;
    void AddSampleData(const Json::Value& sample) override;
    void AddCommands(CCommands& commands) override;

    /// By begin, and cut to the range. RecordSource_e::All gives the server's, or failing those the device's.
    /// Throws DeviceOffline when the device would have to be asked.
    std::vector<PlaybackLogical::Record_Info> Find(const std::string& strChannelId,
                                                   PlaybackLogical::RecordSource_e eSource, std::int64_t tBegin,
                                                   std::int64_t tEnd) const;
    /// The whole record. Throws NoRecords.
    PlaybackLogical::Record_Info Named(const std::string& strFileName) const;
    /// A channel's added recordings, by their records' file names.
    std::map<std::string, File_t> AddedFiles(const std::string& strChannelId) const;

private:
    /// The whole records that touch the range.
    std::vector<PlaybackLogical::Record_Info> Whole(const std::string& strChannelId,
                                                    PlaybackLogical::RecordSource_e eSource, std::int64_t tBegin,
                                                    std::int64_t tEnd) const;
    std::vector<PlaybackLogical::Record_Info> Scheduled(const std::string& strChannelId,
                                                        PlaybackLogical::RecordSource_e eSource, std::int64_t tBegin,
                                                        std::int64_t tEnd) const;
    std::string Add(const CArguments& arguments);
};

} // namespace Site
