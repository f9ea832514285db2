#pragma once

#include "media/io/FileWriter.h"

#include <functional>
#include <mutex>
#include <optional>

namespace Media {

/// A local recording: one file, or a series when the size limit is reached, the coding changes or the time jumps.
/// The player's thread writes while another starts and stops.
class CRecording
{
public:
    struct File_t
    {
        std::string path;
        Ms begin = 0;
        Ms end = 0;
    };

    struct Job_t
    {
        std::string path;
        std::int64_t maxBytes = 0; ///< 0: no limit
        CFileWriter::Tags tags;
        /// These are called under the recording's lock, on whichever thread finished the file.
        std::function<void(const File_t&)> onFileFinished;
        std::function<void()> onWriteFailed; ///< the recording has ended
    };

    /// 0, StoragePathMissing or FileWriteFailed.
    int Start(Job_t job);
    /// 0, VideoLoading when no picture had been written, or FileWriteFailed.
    int Stop();
    bool IsRunning() const;

    /// Whether nothing has been written since Start, so that the caller should begin with its last key frame.
    bool AwaitsFirstPacket() const;
    void Write(const Packet_t& packet);

private:
    bool NeedsNewFile(const Packet_t& packet) const;
    bool BeginFile(const Packet_t& packet);
    bool FinishFile();

    mutable std::mutex m_mutex;
    std::optional<Job_t> m_job;
    CFileWriter m_writer;
    File_t m_file;
    int m_fileCount = 0;
};

/// The path itself, or if that is taken the first free one of "name (2).suffix", "name (3).suffix" and so on.
std::string UnusedPath(const std::string& path);

} // namespace Media
