#pragma once

#include "api/video/VideoRecords.h"
#include "media/Time.h"

#include <QSize>

#include <memory>

struct AVCodecParameters;
struct AVFrame;
struct AVPacket;

namespace Media {

/// A decoded picture or piece of sound. Its pts is in milliseconds.
using FramePtr = std::shared_ptr<AVFrame>;

/// How a source is coded. Either track may be missing.
struct Tracks_t
{
    std::shared_ptr<AVCodecParameters> video;
    std::shared_ptr<AVCodecParameters> audio;

    VideoLogical::EncodeType_e EncodeType() const;
    QSize PictureSize() const;
    /// Whether packets of the two can follow each other in one file.
    bool Matches(const Tracks_t& other) const;
};

/// A piece of coded video or sound. Copies share the data.
struct Packet_t
{
    std::shared_ptr<AVPacket> data;
    std::shared_ptr<const Tracks_t> tracks;
    bool video = false;
    bool key = false;
    Ms time = 0;               ///< when it is shown
    Ms decodeTime = 0;         ///< rises from packet to packet, which the former need not
    std::int64_t received = 0; ///< when it was read from the network, in microseconds of the steady clock; else 0

    int Size() const;
    void Shift(Ms offset)
    {
        time += offset;
        decodeTime += offset;
    }
};

/// A read's result when nothing is left. Failures are result codes.
inline constexpr int EndOfInput = 1;

Ms TimeOf(const FramePtr& frame);
QSize SizeOf(const FramePtr& frame);

} // namespace Media
