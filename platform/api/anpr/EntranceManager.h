#pragma once

#include "api/Observer.h"
#include "api/anpr/EntranceRecords.h"

namespace ResultCode {
/// The barrier is open already; the entrance event centre reports it.
inline constexpr int BarrierAlreadyOpen = 150400;
} // namespace ResultCode

namespace ANPRMonitorLogical {

enum class EntranceNotice_e {
    None = 0,
    Capture = 1,
    BarrierOpenResult = 9,
    BarrierCloseResult = 10,
    LotsFull = 15,
    BarrierFault = 17,
    ChannelRights = 18,
    VehicleAndOwner = 27,
    LastEntry = 73,
    CaptureQuery = 90,
    VehicleQuery = 91,
    UnderVehicleScan = 120,
};

class IEntranceManagerObserver : public WyPluginAPI::IObserver
{
public:
    struct Param
    {
        EntranceNotice_e eKind{};
        int iResult = 0;
        int iSequence = 0;
        int iSessionId = -1;
        std::string strChannelId;

        // LotsFull
        std::vector<std::string> vecLotNames;
        bool bFull = false;

        std::shared_ptr<const CaptureNotifyInfo_t> pCapture; ///< Capture and CaptureQuery
        UVSSCarBottomScanInfo_t stuScan;
    };

    virtual void OnNotify(const Param& param) = 0;
};

/// The parking lots of one session. Requests return their sequence number, by which the Get operations hand out
/// recent answers; those return a result code.
class IEntranceManager : public WyPluginAPI::CObservable<IEntranceManagerObserver>
{
public:
    virtual ~IEntranceManager() = default;

    virtual std::vector<ParkingLotTreeParkingLotNode> GetParkingLots() = 0;
    /// Whether the intercom stands at a lane, and that lane's capture channel.
    virtual bool GetEntranceChannelOfDevice(const std::string& strDeviceId, std::string& strChannelId) = 0;

    virtual int RemoteOpenSluice(const RemoteOpenSluiceParam_t& stuParam) = 0;

    /// Whether the user may see the capture channels of the lane where the intercom stands.
    virtual int QueryChannelRights(const std::string& strDeviceId) = 0;
    virtual int GetChannelRights(int iSequence, std::vector<ChannelRightInfo_t>& vecRights) const = 0;

    /// The channel's latest capture.
    virtual int QueryCaptureEvent(const std::string& strChannelId) = 0;

    virtual int QueryLastEntry(const std::string& strEntryRecordId) = 0;
    virtual int GetLastEntry(int iSequence, InOutRecord_t& stuRecord) const = 0;

    virtual int QueryVehicleByPlate(const std::string& strChannelId, const std::string& strPercentEncodedPlate) = 0;
    virtual int GetVehicleQuery(int iSequence, VehicleQueryInfo_t& stuInfo) const = 0;

    virtual int QueryVehicleAndOwner(const std::string& strPlateNo) = 0;
    virtual int GetVehicleAndOwner(int iSequence, VehicleInfo_t& stuInfo) const = 0;
};

} // namespace ANPRMonitorLogical

Q_DECLARE_METATYPE(ANPRMonitorLogical::IEntranceManagerObserver::Param)
