#pragma once

#include "api/config/RemoteDevice.h"
#include "logic/DeviceService.h"

namespace RemoteConfigLogical {

/// Wakes battery cameras, keeps them awake and reports their charge.
class CRemoteDeviceService : public Logic::CDeviceService<IRemoteDevice>
{
public:
    using CDeviceService::CDeviceService;

    void Start() override;

    int WakeUpDevices(const std::vector<std::string>& vecDeviceIds) override;
    std::vector<WakeUpResult_t> GetWakeUpResults(int iSequence) const override { return m_results.Get(iSequence); }
    int SetSleepControl(const SleepControlRequest_t& stuRequest) override;
    int QueryCommunicationInfo(const std::string& strId) override;

private:
    bool Admit(Param& notice) override;
    /// Has the site do something after a while, as the device itself would.
    void Later(std::chrono::milliseconds delay, std::function<void(Site::CSite&)> work);

    Logic::CAnswers<std::vector<WakeUpResult_t>> m_results;
};

} // namespace RemoteConfigLogical
