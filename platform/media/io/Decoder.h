#pragma once

#include "media/io/Packet.h"

#include <vector>

struct AVCodecContext;

namespace Media {

/// Decodes the packets of one track, and sets itself up anew whenever their coding changes.
class CDecoder
{
public:
    /// Pictures with more pixels than this are decoded by several threads, which costs memory and a little delay.
    explicit CDecoder(int threadedAbovePixels = 1920 * 1088);
    CDecoder(const CDecoder&) = delete;
    CDecoder& operator=(const CDecoder&) = delete;
    ~CDecoder();

    /// The frames that are complete now, in the order in which they are shown. A damaged packet is skipped.
    std::vector<FramePtr> Decode(const Packet_t& packet);
    /// The frames that were held back. Afterwards, as after Reset, a key frame must come next.
    std::vector<FramePtr> Drain();
    void Reset();

    bool LastPacketWasDamaged() const { return m_damaged; }

private:
    void Open(const std::shared_ptr<AVCodecParameters>& coding);
    std::vector<FramePtr> Collect();

    const int m_threadedAbovePixels;
    std::shared_ptr<AVCodecParameters> m_coding;
    AVCodecContext* m_context = nullptr;
    FramePtr m_spareFrame; ///< empty, for the next receive
    bool m_damaged = false;
};

} // namespace Media
