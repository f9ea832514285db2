/*
 * Answers questions about coded tracks, packets and decoded frames by reading FFmpeg's structures,
 * which the header only declares. A missing track is a null pointer, which the track functions
 * allow for; the packet and frame functions need their data to be set.
 */
#include "media/io/Packet.h"

#include "media/io/FFmpeg.h"

#include <algorithm>

namespace Media {

namespace {

// Two missing tracks match, but one missing track does not match a present one. The extradata is
// compared byte by byte because it can hold decoder set-up, so the same codec and size are not
// enough.
bool SameCoding(const AVCodecParameters* a, const AVCodecParameters* b)
{
    if (!a || !b)
        return a == b;
    return a->codec_id == b->codec_id && a->width == b->width && a->height == b->height
           && a->sample_rate == b->sample_rate
           && std::equal(a->extradata, a->extradata + a->extradata_size, b->extradata,
                         b->extradata + b->extradata_size);
}

} // namespace

VideoLogical::EncodeType_e Tracks_t::EncodeType() const
{
    using VideoLogical::EncodeType_e;
    switch (video ? video->codec_id : AV_CODEC_ID_NONE) {
    case AV_CODEC_ID_H264:
        return EncodeType_e::H264;
    case AV_CODEC_ID_HEVC:
        return EncodeType_e::H265;
    case AV_CODEC_ID_MJPEG:
        return EncodeType_e::Mjpeg;
    case AV_CODEC_ID_MPEG4:
        return EncodeType_e::Mpeg4;
    case AV_CODEC_ID_MPEG2VIDEO:
        return EncodeType_e::Mpeg2;
    default:
        return EncodeType_e::Unknown;
    }
}

QSize Tracks_t::PictureSize() const
{
    return video ? QSize(video->width, video->height) : QSize();
}

bool Tracks_t::Matches(const Tracks_t& other) const
{
    return SameCoding(video.get(), other.video.get()) && SameCoding(audio.get(), other.audio.get());
}

int Packet_t::Size() const
{
    return data->size;
}

Ms TimeOf(const FramePtr& frame)
{
    return frame->pts;
}

QSize SizeOf(const FramePtr& frame)
{
    return {frame->width, frame->height};
}

} // namespace Media
