#include "WindowModule/Utils/PlaybackTVWall/MediaDevice.h"

#include "WindowModule/Utils/PlaybackTVWall/VisitDevice.h"
#include "base/Log.h"

#include <QFutureInterface>
#include <QThreadPool>

namespace WindowModule {

namespace {

int Login(CVisitDevice& connection, const MediaDeviceInfo_t& info)
{
    return connection.Login({info.strAddress, info.iPort, info.strUserName, info.strPassword, info.iLoginMode},
                            info.iDeviceType, info.bDeviceFlag);
}

// The device takes a command only once it has answered the login, which Login does not wait for.
bool ShowOnDecoder(const MediaDeviceInfo_t& info)
{
    CVisitDevice connection;
    if (Login(connection, info) == 0 && connection.WaitForLogin() == 0
        && connection.SendWindowCommand(info.iWindowNumber))
        return true;
    KLOG_ERROR("The decoder did not take window %d", info.iWindowNumber);
    return false;
}

} // namespace

CMediaDevice::CMediaDevice(int iDeviceType, bool bDeviceFlag)
    : m_iDeviceType(iDeviceType),
      m_bDeviceFlag(bDeviceFlag),
      m_bSpliceDecoder(IsSpliceDecoder(iDeviceType, bDeviceFlag)),
      m_pConnection(m_bSpliceDecoder ? nullptr : std::make_unique<CVisitDevice>())
{}

CMediaDevice::~CMediaDevice() = default;

bool CMediaDevice::IsFor(int iDeviceType, bool bDeviceFlag) const
{
    return IsSpliceDecoder(iDeviceType, bDeviceFlag) == m_bSpliceDecoder;
}

QFuture<bool> CMediaDevice::Open(const MediaDeviceInfo_t& info)
{
    // The login is answered on a thread of the device SDK, and waiting for it must not hold up the window.
    if (!m_pConnection) {
        QFutureInterface<bool> answer;
        answer.reportStarted();
        QThreadPool::globalInstance()->start([info, answer]() mutable {
            const bool bTaken = ShowOnDecoder(info);
            answer.reportFinished(&bTaken);
        });
        return answer.future();
    }

    m_iWindowNumber = info.iWindowNumber;
    m_iSecondControl = info.iSecondControl;
    m_bOpenFlag = info.bDeviceFlag;
    m_iLoginMode = info.iLoginMode;
    m_pConnection->Logout();
    Login(*m_pConnection, info);
    return {};
}

bool CMediaDevice::Close()
{
    if (m_pConnection)
        m_pConnection->Logout();
    return true;
}

bool CMediaDevice::SetSpeed(float fSpeed)
{
    return m_pConnection && m_pConnection->IsLogin()
           && m_pConnection->SetPushSpeed(m_iWindowNumber, m_iSecondControl, fSpeed);
}

} // namespace WindowModule
