#pragma once

#include "api/anpr/EntranceRecords.h"
#include "site/DocumentModule.h"

namespace Site {

/// Parking lots, their vehicles, and the cameras that read plates and scan undersides.
/// Documents: "lot" by id, "vehicle" by plate, "vehicleGroup" by name, "inside" (its entry) by plate; the histories
/// "passage" and "barrierRequest".
class CEntrances : public CDocumentModule
{
public:
    /// A lane, with the names of what it belongs to.
    struct Lane_t : ANPRMonitorLogical::ParkingLotTreeLaneNode
    {
        ANPRMonitorLogical::PassLocation_t stuLocation;
    };

    using CDocumentModule::CDocumentModule;

    void AddSampleData(const Json::Value& sample) override;
    void AddCommands(CCommands& commands) override;

    std::vector<ANPRMonitorLogical::ParkingLotTreeParkingLotNode> Lots() const;
    /// The lane of a capture channel or an intercom device. Throws NotFound.
    Lane_t Lane(const std::string& strId) const;

    /// A vehicle arrives at a lane.
    ANPRMonitorLogical::CaptureNotifyInfo_t Capture(const std::string& strChannelId, const std::string& strPlateNo,
                                                    std::int64_t llTime);
    ANPRMonitorLogical::CaptureNotifyInfo_t LatestCapture(const std::string& strChannelId) const;
    ANPRMonitorLogical::InOutRecord_t Entry(const std::string& strEntryRecordId) const;
    void OpenBarrier(const ANPRMonitorLogical::RemoteOpenSluiceParam_t& stuParam, const std::string& strUser);

    /// An unregistered plate is a temporary vehicle's.
    ANPRMonitorLogical::VehicleQueryInfo_t LookUp(const std::string& strPlateNo) const;
    /// Throws NotFound.
    ANPRMonitorLogical::VehicleInfo_t Vehicle(const std::string& strPlateNo) const;

private:
    ANPRMonitorLogical::VehicleQueryInfo_t Describe(const std::string& strPlateNo, const std::string& strEntryId,
                                                    std::int64_t llTime) const;
    ANPRMonitorLogical::CaptureNotifyInfo_t ReadPassage(const std::string& strId) const;
    std::vector<ANPRMonitorLogical::VehicleGroup_t> Groups(const Json::Value& vehicle) const;
    std::string PictureUrl(const std::string& strMotif, const std::string& strPlateNo, const std::string& strId) const;

    std::string CaptureCommand(const CArguments& arguments);
    std::string ScanCommand(const CArguments& arguments);
    std::string PlateCommand(const CArguments& arguments);
    std::string PlateStateCommand(const CArguments& arguments);
};

} // namespace Site
