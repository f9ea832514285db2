// An alarm's extended data, as a device or the server wrote it: every reader of the detail views gets the same text.

#include "FuzzSupport.h"

#include "MonitorUI/UI/EventInfoView/ExtData/DetailReaders.h"
#include "MonitorUI/UI/EventInfoView/ExtData/DeviceExtDataInfo.h"
#include "MonitorUI/UI/EventInfoView/ExtData/ExtDataInfo.h"
#include "MonitorUI/UI/EventInfoView/ExtData/ExtJson.h"

using namespace MonitorUI;

namespace {

/// Reads every value of the tree the way the views do, to a limited depth.
void Walk(const CExtJson& value, int iDepth)
{
    (void)value.Text();
    (void)value.LeadingInt64();
    (void)value.WholeInt64();
    (void)value.Float();
    (void)value.ToJson();
    // Started with 4, the walk reads the root and four levels below it. Values reached at 0 are
    // still read, but their children are not, which bounds the recursion however deeply the input
    // is nested.
    if (iDepth > 0) {
        for (const CExtJson& child : value.Children())
            Walk(child, iDepth - 1);
    }
}

// Builds a fresh record for each call, so nothing that one input filled in reaches the next. It
// needs a default constructor; records that take a kind or an alarm type first are built by hand
// below.
template <typename Record>
void Read(const QString& strText)
{
    Record record;
    ParseExtDataJson(strText, &record);
}

} // namespace

// libFuzzer calls this once, before the first input.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Fuzz::StartApplication<QCoreApplication>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Bytes that are not valid UTF-8 become replacement characters, so the readers see proper text
    // whatever the input holds.
    const QString strText = Fuzz::FromBytes(data, size);
    Walk(CExtJson::Parse(strText), 4);

    Read<CDangerousGoodsAlarmInfo>(strText);
    Read<CMetalDetectAlarmInfo>(strText);
    Read<CMismatchAttributesAlarmInfo>(strText);
    Read<CPresetPointAlarmInfo>(strText);
    Read<CVehicleArmingAlarmInfo>(strText);
    Read<CNexopExtendAlarmInfo>(strText);
    Read<CRadarAlarmInfo>(strText);
    Read<CAudioMutionAlarmInfo>(strText);
    Read<CEnergyTempWarningAlarmInfo>(strText);
    Read<CEnergyTempDiffWarningAlarmInfo>(strText);
    Read<CEnergyIndustrmentAlarmInfo>(strText);
    Read<CVehicleOverSpeedInParkInfo>(strText);
    Read<CPeopleCountGroupAlarmInfo>(strText);
    Read<CPPEDetectionAlarmInfo>(strText);
    Read<CExaminationBehaviorAlarmInfo>(strText);
    Read<CClassRoomBehaviorAlarmInfo>(strText);
    Read<CSubSystemExtendAlarmInfo>(strText);
    Read<CThirdPartyExtInfo>(strText);
    Read<CAnimalDetectInfo>(strText);
    Read<CLeftDetectInfo>(strText);
    Read<CTheftDetectionAlarmInfo>(strText);
    // Both ends are included, and the kind is set before the parse. A kind added outside these two
    // ends would not be reached.
    for (int iKind = int(ExtDataKind_e::CrowdStatus); iKind <= int(ExtDataKind_e::ParkingLimit); ++iKind) {
        CCrowedMapAlarmInfo record;
        record.SetExtDataType(ExtDataKind_e(iKind));
        ParseExtDataJson(strText, &record);
    }
    // This record takes its alarm type at construction, so the same text is parsed once for each
    // listed type.
    for (const int iAlarmType : {302, 15599, 19415, 800000, 900002}) {
        CCommLabelAlarmInfo record(iAlarmType);
        ParseExtDataJson(strText, &record);
    }

    // The remaining readers are functions with a result type of their own or none. Their results
    // are not checked: an input passes when every reader returns.
    AlarmSubRecord_t combination;
    ParseCombinationAlarmInfo(strText, &combination);
    ParseEnableDeviceContact(strText);
    FaceArmAlarmInfo face;
    ParseFaceArmAlarmInfo(strText, &face);
    VehicleArmAlarmWithDouPicInfo vehicle;
    ParseVehicleArmAlarmInfo(strText, &vehicle);
    VehicleViolationAlarmInfo violation;
    ParseVehicleViolationAlarmInfo(strText, &violation);
    TrafficInfo traffic;
    ParseTrafficInfo(strText, &traffic);
    EntranceAlarmInfoParam entrance;
    ParseEntranceAlarmInfo(strText, &entrance);
    AlarmLogical::AlarmCustomStayPesrsonRlueInfo_t stay;
    ParseStayPersonRuleInfo(strText, &stay);
    UserBehaviorInfo behaviour;
    parseUserBehaviorInfo(strText, &behaviour);
    parsePeopleCountThreshold(strText);
    return 0;
}
