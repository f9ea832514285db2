#pragma once

#include "base/video/FrameTimes.h"
#include "media/io/Footage.h"
#include "media/io/Recording.h"
#include "media/io/StreamMeter.h"
#include "media/picture/Display.h"
#include "media/play/Sound.h"

#include <atomic>
#include <condition_variable>

namespace Media {

/// Where a window's video goes. It outlasts the players that feed it, one at a time.
struct Outputs_t
{
    CDisplay display;
    CRecording recording;
    CSoundTrack sound;
    CStreamMeter meter;
};

struct PlayerEvent_t
{
    enum Kind_e {
        Opened,       ///< the first attempt, with its result; or a later one that succeeded
        Reconnecting, ///< comes before such a later one
        FirstData,
        NewPicture, ///< the first one is shown, or one of another size
        Switched,
        SeekDone,
        NextSpan,
        Ended, ///< with the reason, or 0 at the end of the footage
    };

    Kind_e kind = Opened;
    int result = 0;
    QSize size = {};
    Span_t span = {};
};

/// A thread that feeds one window. It keeps itself alive until it has wound down, so nobody has to wait for it.
class CPlayer : public std::enable_shared_from_this<CPlayer>
{
public:
    /// Called on the player's thread.
    using Listener = std::function<void(const PlayerEvent_t&)>;

    CPlayer(std::shared_ptr<Outputs_t> outputs, Listener listener);
    virtual ~CPlayer() = default;

    void Start();
    /// Does not wait for the network or the decoder. Afterwards, outputs and listener are never touched again.
    void Stop();
    void Wake();

    /// Waits a short while for the threads of stopped players; to be called before the process ends.
    static void WaitForAll();

protected:
    virtual void Run() = 0;

    const std::atomic<bool>& Stopped() const { return m_stopped; }
    /// Returns early when woken or stopped.
    void Sleep(Ms duration);

    /// Runs `work` unless the player has been stopped, and keeps Stop waiting meanwhile.
    void WhileRunning(const std::function<void(Outputs_t&)>& work);
    void Report(const PlayerEvent_t& event);
    /// Shows the frame and reports NewPicture if need be.
    void Show(const FramePtr& frame);
    /// The two halves of Show: the first may run on another thread while this one waits for it.
    void Draw(const FramePtr& frame, const Common::FrameTimes_t& times = {});
    void ReportSize(const FramePtr& frame);
    void ExpectNewPicture() { m_shownSize = {}; }
    CStreamMeter& Meter() const { return m_outputs->meter; }

private:
    const std::shared_ptr<Outputs_t> m_outputs;
    const Listener m_listener;
    QSize m_shownSize;

    std::mutex m_outputMutex;
    std::atomic<bool> m_stopped = false;
    std::mutex m_wakeMutex;
    std::condition_variable m_wakeUp;
    bool m_woken = false;
};

} // namespace Media
