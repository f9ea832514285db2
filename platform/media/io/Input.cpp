#include "media/io/Input.h"

#include "api/ResultCode.h"
#include "api/video/FileFormats.h"
#include "base/video/FrameTimes.h"
#include "media/io/FFmpeg.h"

#include <QFileInfo>

#include <mutex>

namespace Media {

namespace {

// No playlists, concatenation lists or session descriptions: they would open whatever they name.
/// What cameras send over HTTP. Playlists are left out here too: they would lead to further addresses.
constexpr auto HttpFormats = "mpjpeg,mjpeg,mpegts,matroska,flv,h264,hevc";
constexpr Ms UsualFrameDuration = 40;

void SetUpFFmpeg()
{
    static std::once_flag once;
    std::call_once(once, [] {
        // Its messages can quote an address with the password in it.
        av_log_set_level(AV_LOG_QUIET);
        avformat_network_init();
    });
}

std::shared_ptr<AVCodecParameters> CopyCoding(const AVFormatContext& context, int index)
{
    if (index < 0)
        return nullptr;
    std::shared_ptr<AVCodecParameters> copy(avcodec_parameters_alloc(),
                                            [](AVCodecParameters* coding) { avcodec_parameters_free(&coding); });
    avcodec_parameters_copy(copy.get(), context.streams[index]->codecpar);
    return copy;
}

int FindTrack(const AVFormatContext& context, AVMediaType type)
{
    for (unsigned index = 0; index < context.nb_streams; ++index) {
        const AVStream& stream = *context.streams[index];
        const bool isCoverArt = stream.disposition & AV_DISPOSITION_ATTACHED_PIC;
        if (stream.codecpar->codec_type == type && !isCoverArt && avcodec_find_decoder(stream.codecpar->codec_id))
            return int(index);
    }
    return -1;
}

/// Probing decodes pictures, which a header that says everything makes needless.
bool HeaderIsComplete(const AVFormatContext& context)
{
    return std::string_view(context.iformat->name) == "matroska,webm" && context.duration > 0;
}

} // namespace

CInput::CInput(const std::atomic<bool>* cancelled) : m_cancelled(cancelled)
{
    SetUpFFmpeg();
}

CInput::~CInput()
{
    Close();
}

int CInput::OpenFile(const std::string& path)
{
    // A pipe or a device could block for ever.
    if (!QFileInfo(QString::fromStdString(path)).isFile())
        return ResultCode::NotFound;

    Close();
    m_timeout = 0;
    COptions options = {{"protocol_whitelist", "file"}, {"format_whitelist", VideoLogical::VideoFileFormats}};
    if (Open("file:" + path, nullptr, options) < 0 || !ChooseTracks())
        return ResultCode::StreamUnreadable;
    MeasureDuration();
    return m_duration > 0 ? ResultCode::Success : ResultCode::StreamUnreadable;
}

int CInput::OpenRtsp(const std::string& url, Ms timeout)
{
    COptions options = {{"protocol_whitelist", "tcp,tls"},
                        {"rtsp_transport", "tcp"},
                        {"analyzeduration", "1000000"},
                        {"fpsprobesize", "0"}};
    return OpenStream(url, "rtsp", options, timeout);
}

int CInput::OpenHttp(const std::string& url, Ms timeout)
{
    COptions options = {{"protocol_whitelist", "http,https,tcp,tls"},
                        {"format_whitelist", HttpFormats},
                        {"analyzeduration", "1000000"},
                        {"fpsprobesize", "0"}};
    return OpenStream(url, nullptr, options, timeout);
}

int CInput::OpenStream(const std::string& url, const char* format, COptions& options, Ms timeout)
{
    Close();
    m_timeout = timeout;
    const int error = Open(url, format, options);
    if (error == AVERROR_HTTP_UNAUTHORIZED || error == AVERROR_HTTP_FORBIDDEN)
        return ResultCode::StreamUnauthorized;
    if (error < 0)
        return IsPastDeadline() ? ResultCode::RequestTimedOut : ResultCode::StreamRefused;
    return ChooseTracks() && m_tracks->video ? ResultCode::Success : ResultCode::StreamUnreadable;
}

int CInput::Read(Packet_t& packet)
{
    packet.data = NewPacket();
    AVPacket& data = *packet.data;
    // A read that was cut off by the time-out can still hand out what the demuxer held back. The stream is silent
    // all the same, so the next read must not wait once more.
    if (!IsPastDeadline())
        ArmDeadline();
    do {
        av_packet_unref(&data);
        const int error = av_read_frame(m_context, &data);
        // A file that was cut short plays as far as it goes.
        if (error < 0 && m_timeout == 0)
            return EndOfInput;
        if (error < 0)
            return IsPastDeadline() ? ResultCode::RequestTimedOut : ResultCode::StreamLost;
    } while (data.stream_index != m_videoIndex && data.stream_index != m_audioIndex);
    // The read of a stream returns as soon as the last piece of the packet has come.
    packet.received = m_timeout > 0 ? Common::SteadyMicroseconds() : 0;

    av_packet_rescale_ts(&data, m_context->streams[data.stream_index]->time_base, Milliseconds);
    const auto relative = [this](int64_t stamp, Ms fallback) {
        return stamp == AV_NOPTS_VALUE ? fallback : stamp - m_start;
    };
    packet.time = relative(data.pts, relative(data.dts, m_lastTime));
    packet.decodeTime = relative(data.dts, packet.time);
    packet.tracks = m_tracks;
    packet.video = data.stream_index == m_videoIndex;
    packet.key = packet.video && (data.flags & AV_PKT_FLAG_KEY);
    m_lastTime = packet.time;
    return ResultCode::Success;
}

bool CInput::Seek(Ms time)
{
    const int index = m_videoIndex >= 0 ? m_videoIndex : m_audioIndex;
    // Some containers seek by decoding time, which for the first picture can lie before the start.
    const Ms target = m_start + (time > 0 ? time : -Second);
    const int64_t stamp = av_rescale_q(target, Milliseconds, m_context->streams[index]->time_base);
    // Before the first key frame there is nothing to go back to.
    return av_seek_frame(m_context, index, stamp, AVSEEK_FLAG_BACKWARD) >= 0
           || av_seek_frame(m_context, index, stamp, 0) >= 0;
}

std::string CInput::Tag(const char* name) const
{
    const AVDictionaryEntry* entry = av_dict_get(m_context->metadata, name, nullptr, 0);
    return entry ? entry->value : "";
}

int CInput::Open(const std::string& url, const char* format, COptions& options)
{
    m_context = avformat_alloc_context();
    m_context->interrupt_callback.opaque = this;
    m_context->interrupt_callback.callback = [](void* opaque) -> int {
        const auto* self = static_cast<const CInput*>(opaque);
        return (self->m_cancelled && *self->m_cancelled) || self->IsPastDeadline();
    };

    ArmDeadline();
    const AVInputFormat* forced = format ? av_find_input_format(format) : nullptr;
    const int error = avformat_open_input(&m_context, url.c_str(), forced, options.Get());
    if (error < 0 || HeaderIsComplete(*m_context))
        return error;
    return avformat_find_stream_info(m_context, nullptr);
}

void CInput::Close()
{
    ArmDeadline();
    avformat_close_input(&m_context);
}

bool CInput::ChooseTracks()
{
    m_videoIndex = FindTrack(*m_context, AVMEDIA_TYPE_VIDEO);
    m_audioIndex = FindTrack(*m_context, AVMEDIA_TYPE_AUDIO);
    m_tracks = std::make_shared<Tracks_t>(
        Tracks_t{CopyCoding(*m_context, m_videoIndex), CopyCoding(*m_context, m_audioIndex)});
    const int64_t start = m_context->start_time;
    m_start = start == AV_NOPTS_VALUE ? 0 : av_rescale(start, Second, AV_TIME_BASE);
    m_lastTime = 0;
    return m_videoIndex >= 0 || m_audioIndex >= 0;
}

void CInput::MeasureDuration()
{
    const bool guessed = m_context->duration_estimation_method == AVFMT_DURATION_FROM_BITRATE;
    m_duration = m_context->duration > 0 && !guessed ? av_rescale(m_context->duration, Second, AV_TIME_BASE) : 0;
    if (m_duration > 0)
        return;

    // A recording that was never finished has no length in its header.
    for (Packet_t packet; Read(packet) == ResultCode::Success;)
        m_duration = std::max(m_duration, packet.time + UsualFrameDuration);
    Seek(0);
}

void CInput::ArmDeadline()
{
    m_deadline = SteadyNow() + m_timeout;
}

bool CInput::IsPastDeadline() const
{
    return m_timeout > 0 && SteadyNow() >= m_deadline;
}

} // namespace Media
