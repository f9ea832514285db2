#pragma once

// Only the engine's source files include this; its headers keep FFmpeg's types opaque.

#include "media/io/Packet.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace Media {

inline constexpr AVRational Milliseconds = {1, 1000};

inline FramePtr NewFrame()
{
    return {av_frame_alloc(), [](AVFrame* frame) { av_frame_free(&frame); }};
}

inline std::shared_ptr<AVPacket> NewPacket()
{
    return {av_packet_alloc(), [](AVPacket* packet) { av_packet_free(&packet); }};
}

/// The options of one FFmpeg call.
class COptions
{
public:
    COptions(std::initializer_list<std::pair<const char*, const char*>> options)
    {
        for (const auto& [name, value] : options)
            av_dict_set(&m_dictionary, name, value, 0);
    }
    COptions(const COptions&) = delete;
    COptions& operator=(const COptions&) = delete;
    ~COptions() { av_dict_free(&m_dictionary); }

    AVDictionary** Get() { return &m_dictionary; }

private:
    AVDictionary* m_dictionary = nullptr;
};

} // namespace Media
