/*
 * Declares the parking services of one session. Most work comes in pairs: a query returns a
 * sequence number, and the getter of the same subject exchanges that number for the result.
 * Incoming notices pass through Admit, which fits them to the session first.
 */
#pragma once

#include "api/anpr/EntranceManager.h"
#include "logic/DeviceService.h"

namespace ANPRMonitorLogical {

/// The parking lots as one user sees them.
class CEntranceService : public Logic::CDeviceService<IEntranceManager>
{
public:
    using CDeviceService::CDeviceService;

    std::vector<ParkingLotTreeParkingLotNode> GetParkingLots() override;
    bool GetEntranceChannelOfDevice(const std::string& strDeviceId, std::string& strChannelId) override;

    int RemoteOpenSluice(const RemoteOpenSluiceParam_t& stuParam) override;
    // Has no getter, because the capture comes with the notice itself.
    int QueryCaptureEvent(const std::string& strChannelId) override;

    int QueryChannelRights(const std::string& strDeviceId) override;
    int GetChannelRights(int iSequence, std::vector<ChannelRightInfo_t>& vecRights) const override;
    int QueryLastEntry(const std::string& strEntryRecordId) override;
    int GetLastEntry(int iSequence, InOutRecord_t& stuRecord) const override;
    int QueryVehicleByPlate(const std::string& strChannelId, const std::string& strPercentEncodedPlate) override;
    int GetVehicleQuery(int iSequence, VehicleQueryInfo_t& stuInfo) const override;
    int QueryVehicleAndOwner(const std::string& strPlateNo) override;
    int GetVehicleAndOwner(int iSequence, VehicleInfo_t& stuInfo) const override;

private:
    bool Admit(Param& notice) override;
    // Returns a new capture object with the session id set and leaves the original alone.
    std::shared_ptr<const CaptureNotifyInfo_t> InThisSession(CaptureNotifyInfo_t stuCapture) const;

    // One store for each kind of result, so a sequence number is of use only with the getter that
    // belongs to its query.
    Logic::CAnswers<std::vector<ChannelRightInfo_t>> m_rights;
    Logic::CAnswers<InOutRecord_t> m_entries;
    Logic::CAnswers<VehicleQueryInfo_t> m_queries;
    Logic::CAnswers<VehicleInfo_t> m_vehicles;
};

} // namespace ANPRMonitorLogical
