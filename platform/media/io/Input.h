#pragma once

#include "media/io/Packet.h"

#include <atomic>
#include <string>

struct AVFormatContext;

namespace Media {

class COptions;

/// One open file or RTSP stream. Its times count from 0. Operations return result codes.
class CInput
{
public:
    /// Once `cancelled` is set, from any thread, a blocked operation fails within a tenth of a second.
    explicit CInput(const std::atomic<bool>* cancelled = nullptr);
    CInput(const CInput&) = delete;
    CInput& operator=(const CInput&) = delete;
    ~CInput();

    /// Takes only plain containers, which cannot refer to other files or to addresses.
    int OpenFile(const std::string& path);
    /// The time-out holds for opening and for each later read.
    int OpenRtsp(const std::string& url, Ms timeout);
    /// A camera that sends a stream over HTTP(S), such as motion JPEG; the time-out holds as for RTSP.
    int OpenHttp(const std::string& url, Ms timeout);

    /// 0, EndOfInput (files only), RequestTimedOut or StreamLost.
    int Read(Packet_t& packet);
    /// Moves to the last key frame at or before the time, as far as the container knows them.
    bool Seek(Ms time);

    const std::shared_ptr<const Tracks_t>& Tracks() const { return m_tracks; }
    Ms Duration() const { return m_duration; }
    std::string Tag(const char* name) const;

private:
    int Open(const std::string& url, const char* format, COptions& options);
    int OpenStream(const std::string& url, const char* format, COptions& options, Ms timeout);
    void Close();
    bool ChooseTracks();
    void MeasureDuration();
    void ArmDeadline();
    bool IsPastDeadline() const;

    const std::atomic<bool>* const m_cancelled;
    AVFormatContext* m_context = nullptr;
    std::shared_ptr<const Tracks_t> m_tracks;
    int m_videoIndex = -1;
    int m_audioIndex = -1;
    Ms m_start = 0;
    Ms m_duration = 0;
    Ms m_lastTime = 0;
    Ms m_timeout = 0;  ///< 0 for a file
    Ms m_deadline = 0;
};

} // namespace Media
