/*
 * Gives one user access to parking lots, barriers, captures and vehicle data. Lots and the
 * entrance channel of a device are returned directly; the other queries run through Request and
 * return a sequence number. Small results travel in the answer, and the rest are kept under that
 * number until the matching getter fetches them. Captures get the id of this session before they
 * leave the service, whether queried or passed on by Admit.
 */
#include "logic/anpr/EntranceService.h"

#include "api/MenuRight.h"
#include "site/anpr/Entrances.h"

namespace ANPRMonitorLogical {

using Site::CEntrances;
using Site::CSite;

std::vector<ParkingLotTreeParkingLotNode> CEntranceService::GetParkingLots()
{
    return Read([this](CSite& site) {
        Session().Require(MenuRight::ParkingLot);
        return site.Module<CEntrances>().Lots();
    });
}

// Picks the first capture channel of the device's lane. Without one it returns false and leaves
// strChannelId as it was.
bool CEntranceService::GetEntranceChannelOfDevice(const std::string& strDeviceId, std::string& strChannelId)
{
    const auto cameras =
        Read([&](CSite& site) { return site.Module<CEntrances>().Lane(strDeviceId).vecCaptureChannelIds; });
    if (cameras.empty())
        return false;
    strChannelId = cameras.front();
    return true;
}

int CEntranceService::RemoteOpenSluice(const RemoteOpenSluiceParam_t& stuParam)
{
    return Request(Notice(EntranceNotice_e::BarrierOpenResult, stuParam.strChannelId), [=](CSite& site, Param&) {
        // Opening a barrier takes both the parking lot menu and the control right on this very
        // channel.
        Session().Require(MenuRight::ParkingLot);
        Logic::RequireChannelRight(Session(), stuParam.strChannelId, GroupLogical::ChannelRight_e::Control);
        site.Checkpoint("barrier");
        site.Module<CEntrances>().OpenBarrier(stuParam, UserName());
    });
}

int CEntranceService::QueryCaptureEvent(const std::string& strChannelId)
{
    return Request(Notice(EntranceNotice_e::CaptureQuery, strChannelId), [=](CSite& site, Param& answer) {
        Logic::RequireVisible(Session(), strChannelId);
        site.Checkpoint("capture");
        // Sent as a copy that carries this session's id.
        answer.pCapture = InThisSession(site.Module<CEntrances>().LatestCapture(strChannelId));
    });
}

int CEntranceService::QueryChannelRights(const std::string& strDeviceId)
{
    return Request(Notice(EntranceNotice_e::ChannelRights), [=](CSite& site, Param& answer) {
        std::vector<ChannelRightInfo_t> rights;
        // Lists every capture channel of the lane, visible or not. With two cameras of which one
        // is hidden, the client gets two entries, one true and one false.
        for (const std::string& channelId : site.Module<CEntrances>().Lane(strDeviceId).vecCaptureChannelIds)
            rights.push_back({channelId, Logic::IsVisible(Session(), channelId)});
        m_rights.Keep(answer.iSequence, rights);
    });
}

// Takes the number returned by QueryChannelRights, and returns a result code that tells whether
// vecRights can be used.
int CEntranceService::GetChannelRights(int iSequence, std::vector<ChannelRightInfo_t>& vecRights) const
{
    return m_rights.Fetch(iSequence, vecRights);
}

int CEntranceService::QueryLastEntry(const std::string& strEntryRecordId)
{
    return Request(Notice(EntranceNotice_e::LastEntry), [=](CSite& site, Param& answer) {
        Session().Require(MenuRight::ParkingLot);
        // The entry is kept here rather than sent in the notice; GetLastEntry fetches it by this
        // number.
        m_entries.Keep(answer.iSequence, site.Module<CEntrances>().Entry(strEntryRecordId));
    });
}

int CEntranceService::GetLastEntry(int iSequence, InOutRecord_t& stuRecord) const
{
    return m_entries.Fetch(iSequence, stuRecord);
}

// The channel only labels the notice; the lookup goes by the plate alone, once it is decoded.
int CEntranceService::QueryVehicleByPlate(const std::string& strChannelId, const std::string& strPercentEncodedPlate)
{
    return Request(Notice(EntranceNotice_e::VehicleQuery, strChannelId), [=](CSite& site, Param& answer) {
        Session().Require(MenuRight::ParkingLot);
        site.Checkpoint("vehicle");
        m_queries.Keep(answer.iSequence,
                       site.Module<CEntrances>().LookUp(Logic::PercentDecoded(strPercentEncodedPlate)));
    });
}

int CEntranceService::GetVehicleQuery(int iSequence, VehicleQueryInfo_t& stuInfo) const
{
    return m_queries.Fetch(iSequence, stuInfo);
}

// Unlike QueryVehicleByPlate, this takes the plate as plain text and requires the event centre
// right instead of the parking lot one.
int CEntranceService::QueryVehicleAndOwner(const std::string& strPlateNo)
{
    return Request(Notice(EntranceNotice_e::VehicleAndOwner), [=](CSite& site, Param& answer) {
        Session().Require(MenuRight::EventCenter);
        site.Checkpoint("vehicle");
        m_vehicles.Keep(answer.iSequence, site.Module<CEntrances>().Vehicle(strPlateNo));
    });
}

int CEntranceService::GetVehicleAndOwner(int iSequence, VehicleInfo_t& stuInfo) const
{
    return m_vehicles.Fetch(iSequence, stuInfo);
}

bool CEntranceService::Admit(Param& notice)
{
    notice.stuScan.iSessionId = Session().Id();
    // A notice need not carry a capture. If it does, the pointer is replaced by a copy, since the
    // capture behind it is const and other holders of the pointer must not see this session's id.
    if (notice.pCapture)
        notice.pCapture = InThisSession(*notice.pCapture);
    return AdmitForChannel(notice);
}

// Takes the capture by value, so the id is written to a private copy, which then moves into the
// shared object without a second copy.
std::shared_ptr<const CaptureNotifyInfo_t> CEntranceService::InThisSession(CaptureNotifyInfo_t stuCapture) const
{
    stuCapture.iSessionId = Session().Id();
    return std::make_shared<CaptureNotifyInfo_t>(std::move(stuCapture));
}

} // namespace ANPRMonitorLogical
