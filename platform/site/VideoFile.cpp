#include "site/VideoFile.h"

#include "api/video/FileFormats.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <memory>

namespace Site {

namespace {

/// A video file's first picture lies within its first packets; a file that needs more is not worth playing.
constexpr int PacketsToTry = 200;

template <class Type, void (*Free)(Type**)>
struct Freer_t
{
    void operator()(Type* pObject) const { Free(&pObject); }
};

using Format = std::unique_ptr<AVFormatContext, Freer_t<AVFormatContext, avformat_close_input>>;
using Codec = std::unique_ptr<AVCodecContext, Freer_t<AVCodecContext, avcodec_free_context>>;
using Packet = std::unique_ptr<AVPacket, Freer_t<AVPacket, av_packet_free>>;
using Frame = std::unique_ptr<AVFrame, Freer_t<AVFrame, av_frame_free>>;

Codec OpenDecoder(const AVStream& stream, const AVCodec& decoder)
{
    Codec pCodec(avcodec_alloc_context3(&decoder));
    if (!pCodec || avcodec_parameters_to_context(pCodec.get(), stream.codecpar) < 0
        || avcodec_open2(pCodec.get(), &decoder, nullptr) < 0)
        return nullptr;
    return pCodec;
}

} // namespace

bool DecodesAPicture(const std::string& strPath)
{
    // Its doubts about a file would only stand beside the refusal.
    av_log_set_level(AV_LOG_QUIET);
    // Only what the player opens, so that no picture, playlist or raw stream passes.
    AVDictionary* pOptions = nullptr;
    av_dict_set(&pOptions, "protocol_whitelist", "file", 0);
    av_dict_set(&pOptions, "format_whitelist", VideoLogical::VideoFileFormats, 0);
    AVFormatContext* pOpened = nullptr;
    const int iOpened = avformat_open_input(&pOpened, ("file:" + strPath).c_str(), nullptr, &pOptions);
    av_dict_free(&pOptions);
    if (iOpened < 0)
        return false;
    const Format pFormat(pOpened);
    if (avformat_find_stream_info(pFormat.get(), nullptr) < 0)
        return false;

    const AVCodec* pDecoder = nullptr;
    const int iTrack = av_find_best_stream(pFormat.get(), AVMEDIA_TYPE_VIDEO, -1, -1, &pDecoder, 0);
    if (iTrack < 0 || !pDecoder)
        return false;
    const Codec pCodec = OpenDecoder(*pFormat->streams[iTrack], *pDecoder);
    const Packet pPacket(av_packet_alloc());
    const Frame pFrame(av_frame_alloc());
    if (!pCodec || !pPacket || !pFrame)
        return false;

    for (int i = 0; i < PacketsToTry && av_read_frame(pFormat.get(), pPacket.get()) >= 0; ++i) {
        const bool bSent = pPacket->stream_index == iTrack && avcodec_send_packet(pCodec.get(), pPacket.get()) >= 0;
        av_packet_unref(pPacket.get());
        if (bSent && avcodec_receive_frame(pCodec.get(), pFrame.get()) >= 0)
            return true;
    }
    // The decoder may hold the picture back until it is told that no more packets come.
    return avcodec_send_packet(pCodec.get(), nullptr) >= 0 && avcodec_receive_frame(pCodec.get(), pFrame.get()) >= 0;
}

} // namespace Site
