/*
 * Turns audio packets into 16-bit mono blocks and moves such blocks to the speaker and from the
 * microphone. CSoundTrack decodes a packet, resamples it to two channels, mixes the enabled ones
 * and hands the block to its sink. PlayOnSpeaker, the default sink, queues the block for one
 * shared sound thread. That thread opens the speaker for the first block after a silence and
 * closes it when the idle timer runs out. CMicrophone puts its input device on the same thread.
 */
#include "media/play/Sound.h"

#include "base/QueuedCall.h"
#include "media/io/FFmpeg.h"

#include <QAudioInput>
#include <QAudioOutput>
#include <QCoreApplication>
#include <QThread>
#include <QTimer>

extern "C" {
#include <libswresample/swresample.h>
}

namespace Media {

namespace {

using namespace std::chrono_literals;

// 16000 samples of 2 bytes are 32000 bytes a second, so this holds half a second of sound.
constexpr int SpeakerBufferBytes = SoundRate * sizeof(std::int16_t) / 2;
/// The sound device is given back after this much silence.
constexpr auto SpeakerIdleTime = 3s;

QAudioFormat SoundFormat()
{
    QAudioFormat format;
    format.setCodec(QStringLiteral("audio/pcm"));
    format.setSampleRate(SoundRate);
    format.setChannelCount(1);
    format.setSampleSize(16);
    format.setSampleType(QAudioFormat::SignedInt);
    return format;
}

/// Qt's sound classes need an event loop, and opening a device can block, so they have a thread of their own.
class CSoundThread : public QThread
{
public:
    static CSoundThread& Instance()
    {
        static auto* const thread = new CSoundThread;
        return *thread;
    }

    void Play(const QByteArray& samples)
    {
        Common::QueueCall(&m_idle, [this, samples] { Write(samples); });
    }

private:
    CSoundThread()
    {
        setObjectName(QStringLiteral("sound"));
        m_idle.setSingleShot(true);
        m_idle.moveToThread(this);
        // The timer is the context object because it lives on the sound thread; the QThread object
        // itself belongs to the thread that created it, and the slot would run there.
        connect(&m_idle, &QTimer::timeout, &m_idle, [this] { CloseSpeaker(); });
        start();
        qAddPostRoutine([] {
            Instance().quit();
            Instance().wait();
        });
    }

    void run() override
    {
        exec();
        // The speaker was made on this thread and is taken down here too, after the event loop has
        // ended.
        CloseSpeaker();
    }

    void Write(const QByteArray& samples)
    {
        // The running timer doubles as the sign that sound is flowing, so it has to be read before
        // it is restarted. While blocks keep coming less than 3 s apart, no device is looked up
        // again.
        const bool wasSilent = !m_idle.isActive();
        m_idle.start(SpeakerIdleTime);
        if (wasSilent && !QAudioDeviceInfo::defaultOutputDevice().isNull()) {
            m_speaker = std::make_unique<QAudioOutput>(SoundFormat());
            m_speaker->setBufferSize(SpeakerBufferBytes);
            m_device = m_speaker->start();
        }
        // A block goes in whole or is dropped, which also keeps the sound from lagging by more
        // than the buffer.
        if (m_device && m_speaker->bytesFree() >= samples.size())
            m_device->write(samples);
    }

    void CloseSpeaker()
    {
        m_idle.stop();
        // The device belongs to the QAudioOutput and dies with it.
        m_device = nullptr;
        m_speaker.reset();
    }

    QTimer m_idle;
    std::unique_ptr<QAudioOutput> m_speaker;
    QIODevice* m_device = nullptr;
};

} // namespace

void PlayOnSpeaker(const QByteArray& samples)
{
    CSoundThread::Instance().Play(samples);
}

CMicrophone::CMicrophone(SoundSink sink) : m_listener(new QObject)
{
    // The listener has no parent, as moveToThread demands. The QAudioInput becomes its child on
    // the sound thread, so deleting the listener there ends the recording as well.
    m_listener->moveToThread(&CSoundThread::Instance());
    Common::QueueCall(m_listener, [listener = m_listener, sink = std::move(sink)] {
        if (QAudioDeviceInfo::defaultInputDevice().isNull())
            return;
        if (QIODevice* device = (new QAudioInput(SoundFormat(), listener))->start())
            QObject::connect(device, &QIODevice::readyRead, listener, [device, sink] { sink(device->readAll()); });
    });
}

CMicrophone::~CMicrophone()
{
    m_listener->deleteLater();
}

CSoundTrack::~CSoundTrack()
{
    swr_free(&m_resampler);
}

void CSoundTrack::Play(const Packet_t& packet)
{
    if (!m_on || packet.video)
        return;
    for (const FramePtr& frame : m_decoder.Decode(packet)) {
        // Some streams give only a number of channels; the resampler needs a layout to map them to
        // two.
        if (frame->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
            av_channel_layout_default(&frame->ch_layout, frame->ch_layout.nb_channels);
        m_sink(Mix(*frame));
    }
}

QByteArray CSoundTrack::Mix(const AVFrame& frame)
{
    const FramePtr stereo = NewFrame();
    stereo->format = AV_SAMPLE_FMT_S16;
    stereo->sample_rate = SoundRate;
    av_channel_layout_default(&stereo->ch_layout, Inputs);
    if (!m_resampler)
        m_resampler = swr_alloc();
    // The output frame has no buffer yet and the resampler may not be set up; swr_convert_frame
    // sees to both, taking the settings from the two frames.
    if (swr_convert_frame(m_resampler, stereo.get(), &frame) < 0) {
        // The coding has changed; a closed resampler sets itself up from the next frame.
        swr_close(m_resampler);
        return {};
    }

    // Read once per block, so that the sum and its divisor agree even if an input is switched
    // meanwhile.
    const int first = m_inputs[0];
    const int second = m_inputs[1];
    QByteArray samples(stereo->nb_samples * int(sizeof(std::int16_t)), Qt::Uninitialized);
    const auto* in = reinterpret_cast<const std::int16_t*>(stereo->data[0]);
    auto* out = reinterpret_cast<std::int16_t*>(samples.data());
    for (int index = 0; index < stereo->nb_samples; ++index, in += Inputs)
        out[index] = std::int16_t((in[0] * first + in[1] * second) / std::max(first + second, 1));
    return samples;
}

} // namespace Media
