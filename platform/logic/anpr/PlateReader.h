#pragma once

#include "api/anpr/ANPR.h"
#include "logic/DeviceService.h"

namespace ANPRMonitorLogical {

/// Passes on what one number-plate camera reports. It belongs to its caller, not to the session.
class CPlateReader : public Logic::CDeviceService<IANPR>
{
public:
    using CDeviceService::CDeviceService;

    static std::shared_ptr<IANPR> Create(int iSessionId);

    void Start() override;
    int Open(const std::string& strChannelId) override;
    void Stop() override;

private:
    bool Admit(ANPRNotify& notice) override;
    void Report(ANPRNotice_e eKind, int iValue);
    std::string ChannelId() const;

    mutable std::mutex m_mutex;
    std::string m_strChannelId;
};

} // namespace ANPRMonitorLogical
