#include "logic/config/RemoteDeviceService.h"

#include "site/config/BatteryCameras.h"
#include "site/group/Devices.h"

namespace RemoteConfigLogical {

using Site::CBatteryCameras;
using Site::CSite;

namespace {

constexpr std::chrono::milliseconds WakingTime{1200};
constexpr std::chrono::seconds CountdownTime{10};

} // namespace

void CRemoteDeviceService::Start()
{
    CDeviceService::Start();
    Subscribe<Site::DeviceSleep_t>([this](const Site::DeviceSleep_t& notice) {
        if (notice.eKind == GroupLogical::SleepNotice_e::Countdown)
            Later(CountdownTime, [notice](CSite& later) {
                later.Module<CBatteryCameras>().EndCountdown(notice.strDeviceId, notice.strToken);
            });
    });
}

int CRemoteDeviceService::WakeUpDevices(const std::vector<std::string>& vecDeviceIds)
{
    return Request(Notice(RemoteDeviceNotice_e::WakeUpResult), [=](CSite& site, Param& answer) {
        site.Checkpoint("wake-up");
        std::vector<WakeUpResult_t> results;
        for (const std::string& deviceId : vecDeviceIds) {
            Logic::RequireVisible(Session(), deviceId);
            results.push_back({deviceId, site.Module<CBatteryCameras>().CanWake(deviceId)});
            if (results.back().bWaking)
                Later(WakingTime, [deviceId](CSite& later) { later.Module<CBatteryCameras>().Wake(deviceId); });
        }
        m_results.Keep(answer.iSequence, results);
    });
}

int CRemoteDeviceService::SetSleepControl(const SleepControlRequest_t& stuRequest)
{
    const std::string deviceId = stuRequest.strDeviceId;
    return Request(Notice(RemoteDeviceNotice_e::SleepControlResult), [=](CSite& site, Param&) {
        Logic::RequireVisible(Session(), deviceId);
        site.Checkpoint("sleep-control");
        site.Module<CBatteryCameras>().Battery(deviceId);
        site.Module<CBatteryCameras>().CallOffCountdown(deviceId);

        // After the answer, which takes the countdown off the screen.
        if (stuRequest.eControl == SleepControl_e::Sleep) {
            Later({}, [deviceId](CSite& later) { later.Module<CBatteryCameras>().Sleep(deviceId); });
        } else if (stuRequest.iRemindMinutes > 0) {
            Later(std::chrono::minutes(stuRequest.iRemindMinutes),
                  [deviceId](CSite& later) { later.Module<CBatteryCameras>().AnnounceSleep(deviceId); });
        }
    });
}

int CRemoteDeviceService::QueryCommunicationInfo(const std::string& strId)
{
    return Request(Notice(RemoteDeviceNotice_e::Communication), [=](CSite& site, Param& answer) {
        Logic::RequireVisible(Session(), strId);
        answer.stuCommunication = site.Module<CBatteryCameras>().Battery(GroupLogical::DeviceIdOfChannel(strId));
    });
}

bool CRemoteDeviceService::Admit(Param& notice)
{
    notice.iSessionId = Session().Id();
    return Logic::IsVisible(Session(), notice.stuCommunication.strDeviceId);
}

void CRemoteDeviceService::Later(std::chrono::milliseconds delay, std::function<void(CSite&)> work)
{
    Post([=] { Session().Call(work); }, delay);
}

} // namespace RemoteConfigLogical
