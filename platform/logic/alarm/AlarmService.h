#pragma once

#include "api/alarm/AlarmManager.h"
#include "logic/DeviceService.h"

namespace AlarmLogical {

/// The alarms that one user is to see, and what the user does about them.
class CAlarmService : public Logic::CDeviceService<IAlarmFunction>
{
public:
    using CDeviceService::CDeviceService;

    int GetObjectId() const override { return m_iObjectId; }
    int GetAlarmTypes(std::vector<AlarmTypeInfo_t>& vecTypes) override;

    int BlockAlarm(const BlockAlarmParam_t& stuParam) override;
    int RequestCustomButtonAction(const CustomButtonRequest_t& stuRequest) override;
    int RaiseManualAlarm(const CustomButtonRequest_t& stuRequest) override;

    int GetAlarmHistory(int iLimit, std::vector<AlarmInfo_t>& vecAlarms) override;

    int QueryAlarmDetail(const std::string& strAlarmCode) override;
    int QueryParkingAlarm(const std::string& strPercentEncodedAlarmCode) override;
    void DownloadAlarmPicture(const AlarmPicDownloadReq_t& stuRequest) override;

    void SelectAlarm(const std::string& strAlarmCode) override;
    std::vector<AlarmLinkRecord_t> GetLinkRecords() override;

private:
    static int NextObjectId();

    bool Admit(Param& notice) override;
    /// Whether the user is to see the alarm: its source is visible and not disarmed for the user.
    bool IsShown(const AlarmInfo_t& stuAlarm) const;
    Param Answer(AlarmNotice_e eKind, const std::string& strAlarmCode = {}) const;
    int QueryDetail(const Param& notice, const std::string& strAlarmCode);

    const int m_iObjectId = NextObjectId();
    std::mutex m_mutex;
    std::string m_strSelectedAlarm;
};

} // namespace AlarmLogical
