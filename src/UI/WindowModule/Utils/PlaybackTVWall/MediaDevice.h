#pragma once

#include <QFuture>

#include <memory>

namespace PlaybackLogical {
struct WallPushParam_t;
}

namespace WindowModule {

class CVisitDevice;

/// A playback's own connection to the wall device that its recording is pushed to.
class CMediaDevice
{
public:
    CMediaDevice(int iDeviceType, bool bDeviceFlag);
    ~CMediaDevice();

    /// Whether a device of this type and flag is reached the way this handle reaches its own.
    bool IsFor(int iDeviceType, bool bDeviceFlag) const;

    /// Does not wait for the device. A splice-screen decoder is told its window once its login has been answered;
    /// the result says whether it took the window. For other devices there is nothing to wait for.
    QFuture<bool> Open(const PlaybackLogical::WallPushParam_t& push);
    /// Always true.
    bool Close();
    /// 1.0 is the normal speed. Fails on a splice-screen decoder, and until the login has been answered.
    bool SetSpeed(float fSpeed);

private:
    bool m_bSpliceDecoder;
    std::unique_ptr<CVisitDevice> m_pConnection; // none for a splice-screen decoder
    int m_iWindowId = 0;
    int m_iOutput = 0;
};

} // namespace WindowModule
