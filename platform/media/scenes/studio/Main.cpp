// corvane-studio FOLDER: films every sample scene into it. The build runs this; it is not installed.

#include "media/scenes/studio/Stage.h"

#include <QDir>
#include <QGuiApplication>

#include <libyuv.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
}

#include <cmath>
#include <deque>

namespace {

using Media::Scene_t;

constexpr int SampleRate = 8000;
constexpr int AudioInputs = 2;

// FFmpeg reports failure with negative numbers. qFatal ends the process, so callers carry on
// without any cleanup of their own.
void Check(int result, const char* what)
{
    if (result < 0)
        qFatal("corvane-studio: cannot %s (error %d)", what, result);
}

/// One stream of a scene: H.264 with a key frame every second, and a soft hum of its own pitch on each audio input.
class CClip
{
public:
    // The order matters: the encoder is opened first because its parameters are copied into the
    // file, and the header is written once both tracks are described. Video is added first and so
    // becomes track 0, and sound becomes track 1, the numbers that WritePacket is given.
    CClip(const Scene_t& scene, const QSize& size, const QString& path) : m_framesPerSecond(scene.framesPerSecond)
    {
        Check(avformat_alloc_output_context2(&m_file, nullptr, "matroska", nullptr), "make a container");
        OpenEncoder(size);
        Check(avcodec_parameters_from_context(avformat_new_stream(m_file, nullptr)->codecpar, m_encoder), "add video");

        AVCodecParameters& sound = *avformat_new_stream(m_file, nullptr)->codecpar;
        sound.codec_type = AVMEDIA_TYPE_AUDIO;
        sound.codec_id = AV_CODEC_ID_PCM_S16LE;
        sound.sample_rate = SampleRate;
        av_channel_layout_default(&sound.ch_layout, AudioInputs);

        Check(avio_open(&m_file->pb, QFile::encodeName(path), AVIO_FLAG_WRITE), "create a clip");
        Check(avformat_write_header(m_file, nullptr), "write a clip");
    }
    CClip(const CClip&) = delete;
    CClip& operator=(const CClip&) = delete;

    // Finishes the file, so a clip is complete only after its object is gone. The encoder's
    // remaining packets have to go in before the trailer, and the trailer before the file closes.
    ~CClip()
    {
        Encode(nullptr);
        Check(av_write_trailer(m_file), "finish a clip");
        Check(avio_closep(&m_file->pb), "close a clip");
        avformat_free_context(m_file);
        avcodec_free_context(&m_encoder);
        av_frame_free(&m_frame);
        av_packet_free(&m_packet);
    }

    // The canvas has to be as large as this clip's frame, because nothing is scaled here. QImage's
    // RGB32 has the byte order that libyuv calls ARGB on little-endian machines.
    void Take(const QImage& canvas)
    {
        libyuv::ARGBToI420(canvas.constBits(), canvas.bytesPerLine(), m_frame->data[0], m_frame->linesize[0],
                           m_frame->data[1], m_frame->linesize[1], m_frame->data[2], m_frame->linesize[2],
                           m_frame->width, m_frame->height);
    }

    void Take(const CClip& larger)
    {
        const AVFrame& from = *larger.m_frame;
        libyuv::I420Scale(from.data[0], from.linesize[0], from.data[1], from.linesize[1], from.data[2],
                          from.linesize[2], from.width, from.height, m_frame->data[0], m_frame->linesize[0],
                          m_frame->data[1], m_frame->linesize[1], m_frame->data[2], m_frame->linesize[2],
                          m_frame->width, m_frame->height, libyuv::kFilterBilinear);
    }

    // Frame numbers have to rise by one from 0. They serve as timestamps in units of one frame,
    // for both picture and sound.
    void Write(int frameNumber)
    {
        m_frame->pts = frameNumber;
        Encode(m_frame);
        WriteHum(frameNumber);
    }

private:
    void OpenEncoder(const QSize& size)
    {
        m_encoder = avcodec_alloc_context3(avcodec_find_encoder_by_name("libx264"));
        m_frame->width = m_encoder->width = size.width();
        m_frame->height = m_encoder->height = size.height();
        m_frame->format = m_encoder->pix_fmt = AV_PIX_FMT_YUV420P;
        m_encoder->time_base = {1, m_framesPerSecond};
        m_encoder->framerate = {m_framesPerSecond, 1};
        m_encoder->gop_size = m_framesPerSecond;
        m_encoder->thread_count = 1;
        // Matroska keeps the H.264 parameter sets in its header, so the encoder must hand them
        // over when it opens and not repeat them in the stream.
        m_encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        av_opt_set(m_encoder->priv_data, "preset", "ultrafast", 0);
        av_opt_set(m_encoder->priv_data, "qp", "23", 0);
        Check(avcodec_open2(m_encoder, nullptr, nullptr), "open the H.264 encoder");
        Check(av_frame_get_buffer(m_frame, 0), "allocate a frame");
    }

    // One frame may yield no packet or several, so this loops until the encoder has none ready. A
    // null frame tells it to give up everything it still holds.
    void Encode(const AVFrame* frame)
    {
        Check(avcodec_send_frame(m_encoder, frame), "encode");
        while (avcodec_receive_packet(m_encoder, m_packet) == 0)
            WritePacket(0);
    }

    void WriteHum(int frameNumber)
    {
        constexpr double Pitches[AudioInputs] = {100, 150};
        constexpr double Loudness = 400;
        const int count = SampleRate / m_framesPerSecond;
        Check(av_new_packet(m_packet, count * AudioInputs * int(sizeof(int16_t))), "allocate sound");
        auto* sample = reinterpret_cast<int16_t*>(m_packet->data);
        // Counts samples from the start of the scene, so the wave runs on without a click between
        // frames: at 20 frames a second, frame 3 covers samples 1200 to 1599. Ten seconds hold
        // 1000 and 1500 full waves, so the hum also joins up when the scene repeats.
        for (int index = frameNumber * count; index < (frameNumber + 1) * count; ++index) {
            for (const double pitch : Pitches)
                *sample++ = int16_t(Loudness * std::sin(2 * M_PI * pitch * index / SampleRate));
        }
        m_packet->pts = m_packet->dts = frameNumber;
        m_packet->flags = AV_PKT_FLAG_KEY;
        WritePacket(1);
    }

    void WritePacket(int track)
    {
        m_packet->stream_index = track;
        m_packet->duration = 1;
        // Has to happen at writing time, since the muxer may choose its own time base when it
        // writes the header.
        av_packet_rescale_ts(m_packet, m_encoder->time_base, m_file->streams[track]->time_base);
        // Takes over the packet's data and leaves the packet blank, so m_packet can be filled
        // again at once.
        Check(av_interleaved_write_frame(m_file, m_packet), "write a clip");
    }

    const int m_framesPerSecond;
    AVFormatContext* m_file = nullptr;
    AVCodecContext* m_encoder = nullptr;
    AVFrame* m_frame = av_frame_alloc();
    AVPacket* m_packet = av_packet_alloc();
};

void Film(const Scene_t& scene, const QDir& folder)
{
    // A deque builds clips in place and never moves them, which CClip needs because it cannot be
    // copied or moved.
    std::deque<CClip> clips;
    for (int stream = 1; stream <= Media::SceneStreams; ++stream)
        clips.emplace_back(scene, ClipSize(scene, stream), folder.filePath(ClipFileName(scene, stream).c_str()));

    QImage backdrop(scene.size, QImage::Format_RGB32);
    Studio::PaintBackdrop(scene, backdrop);
    QImage canvas = backdrop.copy();
    // Makes 200 frames at 20 a second, or 50 at 5.
    for (int frameNumber = 0; frameNumber < scene.framesPerSecond * Media::SceneLength / Media::Second; ++frameNumber) {
        // Wipes out the previous frame's actors without painting the set again. Both images have
        // the same layout, so one plain copy does it.
        std::copy_n(backdrop.constBits(), backdrop.sizeInBytes(), canvas.bits());
        Studio::PaintAction(scene, frameNumber, canvas);
        clips.front().Take(canvas);
        // Each clip shrinks the picture of the one before it, so the sizes have to be taken in
        // order, from the scene's own size down.
        for (std::size_t index = 1; index < clips.size(); ++index)
            clips[index].Take(clips[index - 1]);
        for (CClip& clip : clips)
            clip.Write(frameNumber);
    }
}

} // namespace

int main(int argc, char** argv)
{
    // Has to exist before anything is painted, because Qt needs it for the fonts on signs.
    const QGuiApplication application(argc, argv);
    const QDir folder(QGuiApplication::arguments().value(1));
    if (argc != 2 || !folder.mkpath("."))
        qFatal("usage: corvane-studio FOLDER");

    av_log_set_level(AV_LOG_ERROR);
    for (const Scene_t& scene : Media::Scenes())
        Film(scene, folder);
    return 0;
}
