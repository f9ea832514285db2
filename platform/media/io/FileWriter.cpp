#include "media/io/FileWriter.h"

#include "media/io/FFmpeg.h"
#include "media/io/HiddenFiles.h"

#include <QFile>
#include <QFileInfo>

#include <limits>

namespace Media {

namespace {

constexpr int VideoTrack = 0;
constexpr int AudioTrack = 1;
constexpr Ms LongestPause = 3 * Second;
constexpr Ms ClosedGap = 40;
/// Reordered pictures may step back a little without being a jump.
constexpr Ms LongestStepBack = 200;

std::string ContainerFor(const std::string& path)
{
    const QString suffix = QFileInfo(QString::fromStdString(path)).suffix().toLower();
    return QStringList{"avi", "mp4", "flv", "asf"}.contains(suffix) ? suffix.toStdString() : "matroska";
}

bool HoldsSound(const AVOutputFormat& container, const AVCodecParameters& coding)
{
    return coding.sample_rate > 0 && avformat_query_codec(&container, coding.codec_id, FF_COMPLIANCE_NORMAL) == 1;
}

} // namespace

CFileWriter::~CFileWriter()
{
    if (m_naming == Naming_e::AtClose)
        Discard();
    else
        Close();
}

bool CFileWriter::Open(const std::string& path, const Packet_t& first, const Tags& tags, Naming_e naming)
{
    Close();
    if (avformat_alloc_output_context2(&m_context, nullptr, ContainerFor(path).c_str(), nullptr) < 0)
        return false;

    m_path = path;
    m_naming = naming;
    m_published = false;
    m_hasPicture = false;
    m_tracks = first.tracks;
    m_offset = first.decodeTime;
    m_lastVideoTime = first.decodeTime;
    std::fill(std::begin(m_lastStamps), std::end(m_lastStamps), std::numeric_limits<std::int64_t>::min());
    for (const auto& [name, value] : tags)
        av_dict_set(&m_context->metadata, name.c_str(), value.c_str(), 0);

    const bool withSound = m_tracks->audio && HoldsSound(*m_context->oformat, *m_tracks->audio);
    COptions options = {{"cluster_time_limit", "500"}, {"flush_packets", "1"}};
    m_hiddenPath = CreateHiddenFile(path, m_hold);
    const bool held = !m_hiddenPath.empty() && AddTrack(*m_tracks->video) && (!withSound || AddTrack(*m_tracks->audio))
                      && avio_open(&m_context->pb, ("file:" + m_hiddenPath).c_str(), AVIO_FLAG_WRITE) >= 0;
    // Once our own hidden file is held: its time of creation is the present by the folder's own clock.
    if (held)
        RemoveStaleHiddenFiles(m_hiddenPath);
    const bool opened = held && avformat_write_header(m_context, options.Get()) >= 0 && m_context->pb->error == 0;
    if (!opened) {
        avio_closep(&m_context->pb);
        avformat_free_context(std::exchange(m_context, nullptr));
        m_hold.Release();
        if (!m_hiddenPath.empty())
            QFile::remove(QString::fromStdString(m_hiddenPath));
    }
    return opened;
}

bool CFileWriter::Write(const Packet_t& packet)
{
    const int track = packet.video ? VideoTrack : AudioTrack;
    if (!packet.video && (m_context->nb_streams <= AudioTrack || !Continues(packet) || packet.time < m_offset))
        return true;
    if (packet.video) {
        if (!Continues(packet))
            m_offset += packet.decodeTime - m_lastVideoTime - ClosedGap;
        m_lastVideoTime = packet.decodeTime;
        m_hasPicture = true;
    }

    const auto copy = NewPacket();
    av_packet_ref(copy.get(), packet.data.get());
    copy->stream_index = track;
    copy->pts = packet.time - m_offset;
    copy->dts = packet.decodeTime - m_offset;
    av_packet_rescale_ts(copy.get(), Milliseconds, m_context->streams[track]->time_base);
    // Containers insist on stamps that rise, which a camera's need not.
    m_lastStamps[track] = copy->dts = std::max(copy->dts, m_lastStamps[track] + 1);
    copy->pts = std::max(copy->pts, copy->dts);
    return av_write_frame(m_context, copy.get()) >= 0 && m_context->pb->error == 0
           && (m_published || !packet.video || m_naming == Naming_e::AtClose || Publish());
}

bool CFileWriter::Publish()
{
    // Matroska keeps a cluster of half a second in memory; the first is ended at once.
    if (av_write_frame(m_context, nullptr) < 0)
        return false;
    avio_flush(m_context->pb);
    // On the disk before it takes its name, so that a crash cannot leave an empty file by that name.
    return m_context->pb->error == 0 && m_hold.Sync() && TakeName();
}

bool CFileWriter::TakeName()
{
    std::string published = PublishDurably(m_hiddenPath, m_path);
    m_published = !published.empty();
    if (m_published)
        m_path = std::move(published);
    return m_published;
}

bool CFileWriter::Close()
{
    if (!m_context)
        return true;
    const bool finished = av_write_trailer(m_context) >= 0;
    const bool closed = avio_closep(&m_context->pb) >= 0;
    avformat_free_context(std::exchange(m_context, nullptr));
    // A file that was to be whole before it took its name takes it now, and only then.
    const bool whole = finished && closed;
    bool synced = !m_published || m_hold.Sync();
    if (m_naming == Naming_e::AtClose && whole && m_hasPicture)
        synced = m_hold.Sync() && TakeName();
    m_hold.Release();
    // Without a picture there is nothing to keep.
    if (!m_published)
        QFile::remove(QString::fromStdString(m_hiddenPath));
    return whole && synced && (m_naming != Naming_e::AtClose || m_published);
}

void CFileWriter::Discard()
{
    if (!m_context)
        return;
    avio_closep(&m_context->pb);
    avformat_free_context(std::exchange(m_context, nullptr));
    m_hold.Release();
    if (!m_published)
        QFile::remove(QString::fromStdString(m_hiddenPath));
}

bool CFileWriter::Accepts(const Packet_t& packet) const
{
    return packet.tracks == m_tracks || packet.tracks->Matches(*m_tracks);
}

bool CFileWriter::Continues(const Packet_t& packet) const
{
    const Ms step = packet.decodeTime - m_lastVideoTime;
    return step >= (packet.video ? -LongestStepBack : -LongestPause) && step <= LongestPause;
}

std::int64_t CFileWriter::Size() const
{
    return avio_tell(m_context->pb);
}

bool CFileWriter::AddTrack(const AVCodecParameters& coding)
{
    AVStream* stream = avformat_new_stream(m_context, nullptr);
    if (!stream || avcodec_parameters_copy(stream->codecpar, &coding) < 0)
        return false;
    // AVI takes H.264 without start codes only under this name.
    const bool isAvi = std::string_view(m_context->oformat->name) == "avi";
    const bool lacksStartCodes =
        coding.codec_id == AV_CODEC_ID_H264 && coding.extradata_size > 0 && coding.extradata[0];
    stream->codecpar->codec_tag = isAvi && lacksStartCodes ? MKTAG('a', 'v', 'c', '1') : 0;
    stream->time_base = Milliseconds;
    return true;
}

} // namespace Media
