/*
 * Turns packets into frames through one FFmpeg context at a time: Decode opens it when needed and
 * sends a packet, and Collect takes out whatever is finished. The caller waits while video is
 * handed to the decoding threads. Nothing here locks, so calls on one decoder must not overlap.
 */
#include "media/io/Decoder.h"

#include "media/io/DecodingThreads.h"
#include "media/io/FFmpeg.h"

#include <algorithm>
#include <thread>

namespace Media {

namespace {

constexpr int MaxThreads = 6;
/// A damaged header must not be able to ask for gigabytes.
constexpr int64_t MaxPixels = 8192 * 8192;

} // namespace

CDecoder::CDecoder(int threadedAbovePixels) : m_threadedAbovePixels(threadedAbovePixels) {}

CDecoder::~CDecoder()
{
    avcodec_free_context(&m_context);
}

std::vector<FramePtr> CDecoder::Decode(const Packet_t& packet)
{
    const auto& coding = packet.video ? packet.tracks->video : packet.tracks->audio;
    // Compares the pointer, not the contents. Opening anew loses frames still held back in the old
    // context, so Drain must come first if they are wanted.
    if (coding != m_coding)
        Open(coding);

    // A shallow copy: the shared packet keeps its own stamps, and its data is still owned there.
    AVPacket stamped = *packet.data;
    stamped.pts = packet.time;
    stamped.dts = packet.decodeTime;
    std::vector<FramePtr> frames;
    const auto decode = [&] {
        const bool accepted = m_context && avcodec_send_packet(m_context, &stamped) >= 0;
        m_damaged = !accepted || (stamped.flags & AV_PKT_FLAG_CORRUPT);
        frames = Collect();
    };
    // Sound costs too little to be worth handing over.
    if (packet.video)
        CDecodingThreads::Instance().Run(decode);
    else
        decode();
    return frames;
}

std::vector<FramePtr> CDecoder::Drain()
{
    std::vector<FramePtr> frames;
    CDecodingThreads::Instance().Run([&] {
        if (m_context)
            avcodec_send_packet(m_context, nullptr);
        frames = Collect();
    });
    // After the null packet the context takes no more input until it is flushed.
    Reset();
    return frames;
}

void CDecoder::Reset()
{
    if (m_context)
        avcodec_flush_buffers(m_context);
}

void CDecoder::Open(const std::shared_ptr<AVCodecParameters>& coding)
{
    avcodec_free_context(&m_context);
    m_coding = coding;

    const AVCodec* codec = avcodec_find_decoder(coding->codec_id);
    m_context = avcodec_alloc_context3(codec);
    avcodec_parameters_to_context(m_context, coding.get());
    m_context->pkt_timebase = Milliseconds;
    m_context->max_pixels = MaxPixels;
    // Widened before multiplying to avoid overflow. By default 1920x1080 gets one thread and
    // 3840x2160 several; an unknown processor count of 0 becomes 1.
    const bool large = int64_t(coding->width) * coding->height > m_threadedAbovePixels;
    m_context->thread_count = large ? std::clamp(int(std::thread::hardware_concurrency()), 1, MaxThreads) : 1;
    // Freeing also nulls the context. Packets of this coding then count as damaged, with no
    // further attempt to open it.
    if (avcodec_open2(m_context, codec, nullptr) < 0)
        avcodec_free_context(&m_context);
}

std::vector<FramePtr> CDecoder::Collect()
{
    std::vector<FramePtr> frames;
    while (m_context) {
        // The last receive of each packet finds nothing, so the frame that it was given waits for the next one.
        if (!m_spareFrame)
            m_spareFrame = NewFrame();
        if (avcodec_receive_frame(m_context, m_spareFrame.get()) < 0)
            break;
        m_spareFrame->pts = m_spareFrame->best_effort_timestamp;
        m_damaged = m_damaged || m_spareFrame->decode_error_flags;
        if (m_spareFrame->pts != AV_NOPTS_VALUE)
            frames.push_back(std::move(m_spareFrame));
        else
            av_frame_unref(m_spareFrame.get());
    }
    return frames;
}

} // namespace Media
