#pragma once

#include "media/io/Decoder.h"

#include <QByteArray>

#include <atomic>
#include <functional>

class QObject;
struct SwrContext;

namespace Media {

/// Sound travels as signed 16-bit mono samples at this rate.
inline constexpr int SoundRate = 16000;
using SoundSink = std::function<void(const QByteArray& samples)>;

/// Any thread may call it. Samples are dropped when there is no sound device, or when they come too fast.
void PlayOnSpeaker(const QByteArray& samples);

/// Hands what the microphone hears to a sink, on the sound thread, for as long as it lives. Silent without a device.
class CMicrophone
{
public:
    explicit CMicrophone(SoundSink sink);
    CMicrophone(const CMicrophone&) = delete;
    CMicrophone& operator=(const CMicrophone&) = delete;
    ~CMicrophone();

private:
    QObject* const m_listener;
};

/// The sound of one player. A camera's two audio inputs are the two channels of its sound track.
class CSoundTrack
{
public:
    static constexpr int Inputs = 2;

    explicit CSoundTrack(SoundSink sink = PlayOnSpeaker) : m_sink(std::move(sink)) {}
    CSoundTrack(const CSoundTrack&) = delete;
    CSoundTrack& operator=(const CSoundTrack&) = delete;
    ~CSoundTrack();

    // Any thread
    void SetOn(bool on) { m_on = on; }
    bool IsOn() const { return m_on; }
    void EnableInput(int input, bool enable) { m_inputs[input] = enable; }

    /// The player's thread.
    void Play(const Packet_t& packet);

private:
    QByteArray Mix(const AVFrame& frame);

    const SoundSink m_sink;
    std::atomic<bool> m_on = false;
    std::atomic<bool> m_inputs[Inputs] = {true, true};
    CDecoder m_decoder;
    SwrContext* m_resampler = nullptr;
};

} // namespace Media
