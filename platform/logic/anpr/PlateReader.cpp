#include "logic/anpr/PlateReader.h"

#include "site/group/Devices.h"

namespace ANPRMonitorLogical {

std::shared_ptr<IANPR> CPlateReader::Create(int iSessionId)
{
    const auto pSession = Logic::CSessions::Instance().Find(iSessionId);
    if (!pSession)
        return nullptr;

    const auto pReader = std::make_shared<CPlateReader>(pSession);
    pReader->Start();
    return pReader;
}

void CPlateReader::Start()
{
    CDeviceService::Start();
    Subscribe<Site::DeviceStatusChanged_t>([this](const auto& event) {
        if (event.strDeviceId != GroupLogical::DeviceIdOfChannel(ChannelId()))
            return;
        if (event.eStatus == GroupLogical::DeviceStatus_e::Online)
            Report(ANPRNotice_e::Requesting, ResultCode::Success);
        else
            Report(ANPRNotice_e::DeviceOffline, ResultCode::DeviceOffline);
    });
}

int CPlateReader::Open(const std::string& strChannelId)
{
    bool isOnline = false;
    const int result = Session().Call([&](Site::CSite& site) {
        isOnline = site.Module<Site::CDevices>().Channel(strChannelId).IsOnline();
        Logic::RequireChannelRight(Session(), strChannelId, GroupLogical::ChannelRight_e::Live);
        site.Checkpoint("anpr");
    });
    if (result != ResultCode::Success)
        return result;
    {
        const std::lock_guard lock(m_mutex);
        m_strChannelId = strChannelId;
    }

    Report(ANPRNotice_e::OpenResult, ResultCode::Success);
    if (!isOnline)
        Report(ANPRNotice_e::DeviceOffline, ResultCode::DeviceOffline);
    return ResultCode::Success;
}

void CPlateReader::Stop()
{
    const std::lock_guard lock(m_mutex);
    m_strChannelId.clear();
}

bool CPlateReader::Admit(ANPRNotify& notice)
{
    return notice.stuState.strChannelId == ChannelId() && AdmitForChannel(notice.stuState);
}

void CPlateReader::Report(ANPRNotice_e eKind, int iValue)
{
    ANPRNotify notice;
    notice.stuState = {eKind, iValue, ChannelId(), Session().Id()};
    Notify(notice);
}

std::string CPlateReader::ChannelId() const
{
    const std::lock_guard lock(m_mutex);
    return m_strChannelId;
}

} // namespace ANPRMonitorLogical
