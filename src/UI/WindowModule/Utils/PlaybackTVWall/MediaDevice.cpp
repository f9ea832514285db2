#include "WindowModule/Utils/PlaybackTVWall/MediaDevice.h"

#include "WindowModule/Utils/PlaybackTVWall/VisitDevice.h"
#include "api/playback/Playback.h"
#include "base/Log.h"

#include <QFutureInterface>
#include <QThreadPool>

namespace WindowModule {

namespace {

int Login(CVisitDevice& connection, const PlaybackLogical::WallPushParam_t& push)
{
    return connection.Login({push.strAddress, push.iPort, push.strUserName, push.strPassword, push.iLoginValue},
                            push.iDeviceType, push.bDeviceFlag);
}

bool ShowOnDecoder(const PlaybackLogical::WallPushParam_t& push)
{
    CVisitDevice connection;
    if (Login(connection, push) == 0 && connection.WaitForLogin() == 0 && connection.SendWindowCommand(push.iOutput))
        return true;
    KLOG_ERROR("The decoder did not take window %d", push.iOutput);
    return false;
}

} // namespace

CMediaDevice::CMediaDevice(int iDeviceType, bool bDeviceFlag)
    : m_bSpliceDecoder(IsSpliceDecoder(iDeviceType, bDeviceFlag)),
      m_pConnection(m_bSpliceDecoder ? nullptr : std::make_unique<CVisitDevice>())
{}

CMediaDevice::~CMediaDevice() = default;

bool CMediaDevice::IsFor(int iDeviceType, bool bDeviceFlag) const
{
    return IsSpliceDecoder(iDeviceType, bDeviceFlag) == m_bSpliceDecoder;
}

QFuture<bool> CMediaDevice::Open(const PlaybackLogical::WallPushParam_t& push)
{
    // The login is answered on a thread of the device SDK, and waiting for it must not hold up the window.
    if (!m_pConnection) {
        QFutureInterface<bool> answer;
        answer.reportStarted();
        QThreadPool::globalInstance()->start([push, answer]() mutable {
            const bool bTaken = ShowOnDecoder(push);
            answer.reportFinished(&bTaken);
        });
        return answer.future();
    }

    m_iWindowId = push.iOutput;
    m_iOutput = push.iWallValue;
    m_pConnection->Logout();
    Login(*m_pConnection, push);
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
    return m_pConnection && m_pConnection->SetPushSpeed(m_iWindowId, m_iOutput, fSpeed);
}

} // namespace WindowModule
