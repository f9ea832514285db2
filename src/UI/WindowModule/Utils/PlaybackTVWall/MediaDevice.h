#pragma once

#include <QFuture>

#include <memory>

#include <string>

namespace WindowModule {

class CVisitDevice;

/// What a media device needs to reach its wall device. The password stays in memory.
struct MediaDeviceInfo_t
{
    int iDeviceType = 0;
    std::string strAddress;
    int iPort = 0;
    int iReserved = 0;
    std::string strUserName;
    std::string strPassword;
    int iWindowNumber = 0;  // the output that shows the stream
    int iSecondControl = 0; // the wall value that the push control takes beside it
    bool bDeviceFlag = false;
    int iLoginMode = 0;
};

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
    QFuture<bool> Open(const MediaDeviceInfo_t& info);
    /// Always true.
    bool Close();
    /// 1.0 is the normal speed. Fails on a splice-screen decoder, and until the login has been answered.
    bool SetSpeed(float fSpeed);

    int GetDeviceType() const { return m_iDeviceType; }
    bool GetDeviceFlag() const { return m_bDeviceFlag; }
    int GetWindowNumber() const { return m_iWindowNumber; }
    int GetSecondControl() const { return m_iSecondControl; }

private:
    const int m_iDeviceType;
    const bool m_bDeviceFlag;
    const bool m_bSpliceDecoder;
    std::unique_ptr<CVisitDevice> m_pConnection; // none for a splice-screen decoder
    // Of the last Open
    int m_iWindowNumber = 0;
    int m_iSecondControl = 0;
    bool m_bOpenFlag = false;
    int m_iLoginMode = 0;
};

} // namespace WindowModule
