/*
 * Fills a record of extended data from an alarm's JSON text. ParseExtDataJson asks the record for
 * its kind, finds that kind's row in Readers, parses the text and calls the row's function with
 * the name of the member to read. That function is a wrapper made for one reader: it decides
 * whether a missing member is a failure, casts the record down to the reader's class and runs the
 * reader, which copies values through the setters. On its own path, the constructor of
 * CCommLabelAlarmInfo turns an alarm type into a kind through LabelTypes, so that type must be
 * known when the record is made.
 */
#include "MonitorUI/UI/EventInfoView/ExtData/ExtDataInfo.h"

#include "MonitorUI/UI/EventInfoView/ExtData/DeviceExtDataInfo.h"
#include "MonitorUI/UI/EventInfoView/ExtData/ExtJson.h"
#include "facade/DigitalSeparatorConver.h"

#include <QObject>

#include <climits>

namespace MonitorUI {

namespace {

using Kind = ExtDataKind_e;

// Helpers

std::vector<int> Integers(const CExtJson& array)
{
    std::vector<int> vecValues;
    // No element is skipped, so the result has as many entries as the array has children and
    // indexes match.
    for (const CExtJson& element : array.Children())
        vecValues.push_back(element.LeadingInt());
    return vecValues;
}

// The suffix is added only to a value that exists, so a missing temperature gives an empty text
// and still takes its place in a list of readings.
QString Temperature(const CExtJson& value)
{
    return value ? value.Text() + QStringLiteral("\uFE12C") : QString();
}

// The format holds one %1. A percent sign with no digit after it is left alone, so "%1%" with 80
// gives "80%". A missing value gives two dashes, which keeps its row in view.
QString InFormat(const QString& strFormat, const CExtJson& value)
{
    return value ? strFormat.arg(value.Text()) : QStringLiteral("--");
}

QString NameAt(const QStringList& listNames, const CExtJson& index)
{
    // A missing index becomes -1, which no list holds, and value() answers any index out of range
    // with the dashes instead of failing. With four names, 3 gives the last one and 4 gives the
    // dashes.
    return listNames.value(index ? index.WholeInt() : -1, QStringLiteral("--"));
}

// The text is passed on without a test for a missing value, so both callers test that first.
QString GroupedDigits(const CExtJson& value)
{
    return Vicore::CDigitalSeparatorConver::Instance().ConvertStringToDigitalSeparateString(value.Text());
}

// Readers of the kinds that views show. Each is given the kind's own member of the document.

void ParseWorkClothesDetection(const CExtJson& data, CPPEDetectionAlarmInfo& record)
{
    using Attribute = PPEAttribute_e;
    // Takes the name of a member and gives its whole number. It holds data by reference, so it
    // must not outlive this call.
    const auto code = [&data](const char* szKey) { return data[szKey].WholeInt(); };

    // All eleven attributes are entered whether or not the document names them, so finding one in
    // the map does not prove that the device reported it.
    record.SetAttrStateMap({
        {Attribute::Mask, code("mask")},
        {Attribute::Vest, code("vest")},
        {Attribute::ShoesCover, code("shoesCover")},
        {Attribute::WorkClothesMatch, code("workClothesMatch")},
        {Attribute::SafetyHelmet, code("safetyHelmet")},
        {Attribute::SafeBelt, code("safeBelt")},
        {Attribute::Gloves, code("gloves")},
        {Attribute::Boot, code("boot")},
        {Attribute::Apron, code("apron")},
        {Attribute::Helmet, code("helmet")},
        {Attribute::Shoes, code("shoes")},
    });
    // SafetyHelmet is a key here and in the map of states: there it leads to the helmet's state,
    // here to its colour. The two maps therefore cannot be merged.
    record.SetAttrColorMap({
        {Attribute::WorkClothesColor, code("workClothesColor")},
        {Attribute::TrousersColor, code("trousersColor")},
        {Attribute::SafetyHelmet, code("safetyHelmetColor")},
    });
    // The colour of the shoes is read as text, not as a code, and so needs a map of its own.
    record.SetAttrColorTextMap({{Attribute::ShoesColor, data["shoesColor"].Text()}});
    // -1 marks a missing member, so that it can be told from a code of 0.
    record.SetGlasses(data["glasses"] ? code("glasses") : -1);
    record.SetLegalAlarmType(code("legalAlarmType"));
    record.SetPictureUrls({data["bodyUrl"].Text()});

    std::vector<int> vecTypes;
    if (const CExtJson types = data["types"]) {
        // The added comma gives one more, empty piece at the end: "2,5" becomes "2,5," and splits
        // into "2", "5" and "", so three entries are stored. Without the member the loop does not
        // run and the list is empty. The limits passed are those of int, which the cast relies on.
        for (const QString& strType : (types.Text() + ',').split(','))
            vecTypes.push_back(int(CExtJson::WholeNumber(strType.toStdString(), INT_MIN, INT_MAX)));
    }
    record.SetAlarmTypes(vecTypes);
}

void ParseGeneralAttitudeInfo(const CExtJson& data, CExaminationBehaviorAlarmInfo& record)
{
    const CExtJson type = data["attitudeType"];
    // Again -1 stands for a missing type. Two kinds, ExaminationBehavior and ClassRoomBehavior,
    // use this reader, so a change here touches both.
    record.SetAttitudeType(type ? type.LeadingInt() : -1);
}

void ParseAlarmHostAlarmInfo(const CExtJson& data, CSubSystemExtendAlarmInfo& record)
{
    std::map<std::string, std::string> mapInfo;
    // Only members that are present enter the map, so a key that is not found means that the
    // document lacked it. This kind's row is Optional, so the map is set even when the whole
    // member is missing.
    for (const char* szKey : {"subsystemName", "userId", "userName", "attribute"}) {
        if (const CExtJson value = data[szKey])
            mapInfo[szKey] = value.Bytes();
    }
    record.SetExtendInfoMap(mapInfo);
}

void ParseUserDefineFields(const CExtJson& data, CThirdPartyExtInfo& record)
{
    std::vector<UserDefineField_t> vecFields;
    // Every child gives a field, even one without a name or value. Any number but 0 in needI18n
    // sets the flag.
    for (const CExtJson& field : data.Children())
        vecFields.push_back(
            {field["fieldName"].Text(), field["fieldValue"].Text(), field["needI18n"].LeadingInt() != 0});
    record.SetUserDefineFields(vecFields);
}

void ParseAnimalMsgInfo(const CExtJson& data, CAnimalDetectInfo& record)
{
    // Without the member the setter is not called, and the record keeps the type it had. The
    // rule's name is not read here; WithRuleName adds it afterwards.
    if (const CExtJson type = data["animalType"])
        record.SetAnimalType(type.Text());
}

void ParseAlarmMessageAttribute(const CExtJson& data, CLeftDetectInfo& record)
{
    if (const CExtJson type = data["objectSubType"])
        record.SetObjectSubType(type.Text());
}

void ParsePublicSafetyInfo(const CExtJson& data, CTheftDetectionAlarmInfo& record)
{
    // Set without a test, so an action stored earlier is replaced even when the document has none.
    record.SetAction(data["action"].Text());
}

CrowdInfo_t CrowdStatus(const CExtJson& data)
{
    // The braces fill the struct by position, so these five texts have to follow the order in
    // which CrowdInfo_t declares its members.
    return {data["ruleName"].Text(), data["crowdDensityLevel"].Text(), data["crowdLevelName"].Text(),
            data["detectNum"].Text(), data["pixelPercent"].Text()};
}

void ParseCrowdStatusInfo(const CExtJson& data, CCrowedMapAlarmInfo& record)
{
    record.SetCrowdInfo(CrowdStatus(data));
}

void ParseVehicleStatusInfo(const CExtJson& data, CCrowedMapAlarmInfo& record)
{
    CrowdInfo_t stuInfo = CrowdStatus(data);
    // Has to come after CrowdStatus, which fills the whole struct: the vehicles' own count then
    // has the last word on strCount.
    data["vehicleDetectNum"].ReadInto(stuInfo.strCount);
    record.SetCrowdInfo(stuInfo);
}

void SetCountOnly(CCrowedMapAlarmInfo& record, const CExtJson& count)
{
    // Starts from a fresh struct, so the other fields return to their defaults and nothing of an
    // earlier crowd stays in the record.
    CrowdInfo_t stuInfo;
    stuInfo.strCount = count.Text();
    record.SetCrowdInfo(stuInfo);
}

void ParseCrowdMapInfo(const CExtJson& data, CCrowedMapAlarmInfo& record)
{
    // Serves both CrowdDensity and CrowdNumber, which read the same member of the document.
    SetCountOnly(record, data["personNum"]);
}

void ParseVehicleQuantity(const CExtJson& data, CCrowedMapAlarmInfo& record)
{
    // Congestion and ParkingLimit have differently named members, but both hold the count under
    // this key.
    SetCountOnly(record, data["vehicleQuantity"]);
}

void ParseHydrology(const CExtJson& data, CCommLabelAlarmInfo& record)
{
    // A row is added only for a value that is present. With neither, the record gets an empty list
    // and parsing still succeeds, because only the hydrology member itself is required.
    CCommLabelAlarmInfo::Rows rows;
    if (const CExtJson level = data["waterLevel"])
        rows.append({QObject::tr("Water Level (m)"), GroupedDigits(level) + QObject::tr("Meter")});
    if (const CExtJson ratio = data["floatRatio"])
        rows.append({QObject::tr("Area Ratio of Floating Debris"), GroupedDigits(ratio) + '%'});
    record.SetRows(rows);
}

void ParseMobileVehicleAlarmInfo(const CExtJson& data, CCommLabelAlarmInfo& record)
{
    CCommLabelAlarmInfo::Rows rows;
    if (const CExtJson name = data["geofenceName"])
        rows.append({QObject::tr("Geofence"), name.Text()});
    // Unlike the geofence, the speed always has a row: 40 gives "40km/h", and a missing speed
    // gives the dashes.
    rows.append({QObject::tr("Speed"), InFormat("%1km/h", data["speed"])});
    record.SetRows(rows);
}

void ParseRuleMemo(const CExtJson& data, CCommLabelAlarmInfo& record)
{
    CCommLabelAlarmInfo::Rows rows;
    // WithRuleName demands this same member for other kinds; here its absence only leaves the list
    // empty.
    if (const CExtJson name = data["ruleName"])
        rows.append({QObject::tr("Rule"), name.Text()});
    record.SetRows(rows);
}

void ParseTextControlAlarmInfo(const CExtJson& data, CCommLabelAlarmInfo& record)
{
    CCommLabelAlarmInfo::Rows rows;
    // A missing similarity leaves out the row, so the dashes of InFormat do not appear here.
    if (const CExtJson similarity = data["similarity"])
        rows.append({QObject::tr("Similarity"), InFormat("%1%", similarity)});
    record.SetRows(rows);
}

void ParsePowerFault(const CExtJson& data, CCommLabelAlarmInfo& record)
{
    // The place in the list is the code: 0 is the first fault and 3 the last, so the order must
    // not change. The list is built on each call, which lets tr use the language installed at that
    // moment.
    const QStringList listFaults = {
        QObject::tr("High Temperature Protection during Charging"),
        QObject::tr("Low Temperature Protection during Charging"),
        QObject::tr("Overcurrent Protection during Charging"),
        QObject::tr("Cell Voltage Difference Fault Warning"),
    };
    const QStringList listHealth = {QObject::tr("Excellent"), QObject::tr("Good"), QObject::tr("Medium"),
                                    QObject::tr("Poor")};

    // These five rows are always shown, with dashes where the document has no value. A
    // batteryHealthy of 1 gives "Good", and a percent of 80 gives "80%".
    CCommLabelAlarmInfo::Rows rows = {
        {QObject::tr("Battery Health Status"), NameAt(listHealth, data["batteryHealthy"])},
        {QObject::tr("Real-Time Power Generated"), InFormat("%1W", data["chargingRate"])},
        {QObject::tr("Real-Time Power Consumed"), InFormat("%1W", data["disChargingRate"])},
        {QObject::tr("Remaining Battery Level"), InFormat("%1%", data["percent"])},
        {QObject::tr("Battery Temperature"), InFormat(QStringLiteral("%1\u2103"), data["temperature"])},
    };
    // The fault goes before the other rows, and only when the document names one. A code beyond
    // the list, such as 9, still gives a row, with dashes for its name.
    if (const CExtJson fault = data["faultType"])
        rows.prepend({QObject::tr("Battery Fault"), NameAt(listFaults, fault)});
    record.SetRows(rows);
}

// Readers of the special devices' kinds

void ParseDangerousGoodsInfo(const CExtJson& data, CDangerousGoodsAlarmInfo& record)
{
    const CExtJson pictures = data["dangerousObjectPicture"];
    // The test matters because splitting an empty text gives one empty entry, not none. With it, a
    // missing member gives no pictures, and "a;b" gives two.
    const QStringList listUrls = pictures ? pictures.Text().split(';') : QStringList();
    record.SetPictureUrls({listUrls.begin(), listUrls.end()});
    record.SetDangerousObjectTypes(Integers(data["dangerousObjectTypes"]));
}

void ParseMetalDetectAlarmInfo(const CExtJson& data, CMetalDetectAlarmInfo& record)
{
    // The column and row lie one level deeper than the rest, so their object is looked up once for
    // both.
    const CExtJson partition = data["alarmMetalDetectDoorPartition"];
    record.SetDoorRegion(data["doorRegion"].LeadingInt());
    record.SetAlarmPositions(Integers(data["alarmPositions"]));
    record.SetPartitionColumn(partition["partitionColumn"].LeadingInt());
    record.SetPartitionRow(partition["partitionRow"].LeadingInt());
}

void ParseMismatchAttributeAlarmInfo(const CExtJson& data, CMismatchAttributesAlarmInfo& record)
{
    // Always three entries, so a picture is found by its index even if others are missing.
    record.SetPictureUrls({data["pictureUrl"].Text(), data["humanImageUrl"].Text(), data["faceImageUrl"].Text()});
    record.SetCompliantDetailTypes(Integers(data["compliantDetailTypes"]));
}

void ParsePresetPointAlarmInfo(const CExtJson& data, CPresetPointAlarmInfo& record)
{
    record.SetPresetPointCode(data["presetPointCode"].Text());
    record.SetDeviceRuleCode(data["deviceRuleCode"].Text());
    record.SetDeviceRuleName(data["deviceRuleName"].Text());
}

void ParseVehicleSurveyAlarmInfo(const CExtJson& data, CVehicleArmingAlarmInfo& record)
{
    record.SetCarColor(data["carColor"].Text());
    record.SetCarBrand(data["carBrand"].Text());
    record.SetPlateNo(data["plateNo"].Text());
    // The car is at index 0 and its plate at index 1.
    record.SetPictureUrls({data["carImgUrl"].Text(), data["carNumImgUrl"].Text()});
}

void ParseNexopAlarmInfo(const CExtJson& data, CNexopExtendAlarmInfo& record)
{
    record.SetAppName(data["appName"].Text());
    record.SetAppVersion(data["appVersion"].Text());
}

void ParseRadarAlarmMemo(const CExtJson& data, CRadarAlarmInfo& record)
{
    record.SetRegionName(data["regionName"].Text());
    record.SetRuleType(data["ruleType"].Text());
}

void ParseDevAudioMutationInfo(const CExtJson& data, CAudioMutionAlarmInfo& record)
{
    record.SetSoundType(data["soundType"].Text());
}

void ParseTempWarningAlarmInfo(const CExtJson& data, CEnergyTempWarningAlarmInfo& record)
{
    // Entries are added without a test, because leaving one out would shift those after it.
    record.SetWarningInfo({Temperature(data["temperature"]), data["tempWarning"].Text(), data["warningLevel"].Text(),
                           data["channelId"].Text()});
}

void ParseTempDiffWarningAlarmInfo(const CExtJson& data, CEnergyTempDiffWarningAlarmInfo& record)
{
    record.SetWarningInfo({Temperature(data["mainPointTemp"]), data["relatePointId"].Text(),
                           data["relatePointName"].Text(), Temperature(data["relatePointTemp"]),
                           Temperature(data["tempDiff"]), data["tempDiffWarning"].Text(), data["warningLevel"].Text(),
                           data["channelId"].Text()});
}

void ParseCheckInstrumentationInfo(const CExtJson& data, CEnergyIndustrmentAlarmInfo& record)
{
    // The reading is stored as it came and Temperature is not used, since a gauge brings its own
    // unit.
    record.SetWarningInfo({data["tempWarning"].Text(), data["realRet"].Text(), data["unit"].Text(),
                           data["detectionAlgorithm"].Text(), data["channelId"].Text()});
}

void ParseOverSpeedInfo(const CExtJson& data, CVehicleOverSpeedInParkInfo& record)
{
    std::vector<QString> vecUrls;
    if (const CExtJson pictures = data["carNumImgUrl"]) {
        const std::vector<CExtJson> vecPictures = pictures.Children();
        // Only the first picture is kept. An empty array still gives one entry, with an empty
        // address, while a missing member gives none.
        vecUrls.push_back(vecPictures.empty() ? QString() : vecPictures.front().Text());
    }
    record.SetPictureUrls(vecUrls);
    record.SetCarNum(data["carNum"].Text());
    record.SetCarSpeed(data["carSpeed"].Text());
    record.SetOwnerName(data["ownerName"].Text());
}

void ParseGroupRuleInfo(const CExtJson& data, CPeopleCountGroupAlarmInfo& record)
{
    record.SetThreshold(data["threshold"].Text());
}

// From a kind to its reader

template <class Record>
Record* RecordFor(void (*)(const CExtJson&, Record&), CExtDataInfo& record)
{
    // The unnamed function pointer is never called; it only lets the compiler deduce Record from
    // the reader's signature. The result is null when the record is of another class, and the
    // caller of the parser still owns the record.
    return dynamic_cast<Record*>(&record);
}

/// The kind's member may be missing.
template <auto Parse>
bool Optional(const CExtJson& root, const char* szKey, CExtDataInfo& record)
{
    auto* pRecord = RecordFor(Parse, record);
    if (pRecord)
        Parse(root[szKey], *pRecord);
    // The pointer turns into a bool: true means that the record had the right class and the reader
    // ran, not that the member was there.
    return pRecord;
}

template <auto Parse>
bool Required(const CExtJson& root, const char* szKey, CExtDataInfo& record)
{
    // The member is tested first, so when it is missing the reader does not run and the record
    // stays as it was.
    return root[szKey] && Optional<Parse>(root, szKey, record);
}

/// The name of the rule stands beside the kind's member, and is required too.
template <auto Parse>
bool WithRuleName(const CExtJson& root, const char* szKey, CExtDataInfo& record)
{
    const CExtJson name = root["ruleMemo"]["ruleName"];
    // Required runs before the name is tested. When only the name is missing, the result is false
    // although the reader has already filled the record, so false does not mean an untouched
    // record.
    if (!Required<Parse>(root, szKey, record) || !name)
        return false;
    // The cast cannot give null here, as the same cast succeeded inside Required. The reader's
    // class must have SetRuleName, or the wrapper does not compile.
    RecordFor(Parse, record)->SetRuleName(name.Text());
    return true;
}

struct Reader_t
{
    Kind eKind;
    const char* szKey;
    // All three wrappers have this signature. The reader is a template argument, not a parameter,
    // which lets readers of different classes share one table.
    bool (*pfnRead)(const CExtJson& root, const char* szKey, CExtDataInfo& record);
};

// The first row with the record's kind is used, so a second row for the same kind would never be
// reached. Different kinds may name the same member, as the two with generalAttitudeInfo do. The
// reader in a row has to take the class whose GetExtDataType gives that kind.
constexpr Reader_t Readers[] = {
    {Kind::DangerousGoods, "dangerousGoodsInfo", Required<ParseDangerousGoodsInfo>},
    {Kind::MetalDetect, "metalDetectAlarmInfo", Required<ParseMetalDetectAlarmInfo>},
    {Kind::MismatchAttributes, "mismatchAttributeAlarmInfo", Required<ParseMismatchAttributeAlarmInfo>},
    {Kind::ProtectiveEquipment, "workClothesDetection", Required<ParseWorkClothesDetection>},
    {Kind::PresetPoint, "presetPointAlarmInfo", Required<ParsePresetPointAlarmInfo>},
    {Kind::VehicleArming, "vehicleSurveyAlarmInfo", Required<ParseVehicleSurveyAlarmInfo>},
    {Kind::Nexop, "NexopAlarmInfo", Required<ParseNexopAlarmInfo>},
    {Kind::Radar, "radarAlarmMemo", Required<ParseRadarAlarmMemo>},
    {Kind::AudioMutation, "devAudioMutationInfo", Required<ParseDevAudioMutationInfo>},
    {Kind::ExaminationBehavior, "generalAttitudeInfo", Required<ParseGeneralAttitudeInfo>},
    {Kind::ClassRoomBehavior, "generalAttitudeInfo", Required<ParseGeneralAttitudeInfo>},
    {Kind::TempWarning, "tempWarningAlarmInfo", Required<ParseTempWarningAlarmInfo>},
    {Kind::TempDiffWarning, "tempDiffWarningAlarmInfo", Required<ParseTempDiffWarningAlarmInfo>},
    {Kind::Instrument, "checkInstrumentationInfo", Required<ParseCheckInstrumentationInfo>},
    {Kind::OverSpeedInPark, "overSpeedInfo", Required<ParseOverSpeedInfo>},
    {Kind::PeopleCountGroup, "groupRuleInfo", Required<ParseGroupRuleInfo>},
    {Kind::SubSystem, "alarmHostAlarmInfo", Optional<ParseAlarmHostAlarmInfo>},
    {Kind::UserDefined, "userDefineFields", Optional<ParseUserDefineFields>},
    {Kind::Animal, "animalMsgInfo", WithRuleName<ParseAnimalMsgInfo>},
    {Kind::CrowdStatus, "crowdStatusInfo", Required<ParseCrowdStatusInfo>},
    {Kind::VehicleStatus, "vehicleStatusInfo", Required<ParseVehicleStatusInfo>},
    {Kind::CrowdDensity, "crowdMapInfo", Required<ParseCrowdMapInfo>},
    {Kind::CrowdNumber, "crowdMapInfo", Required<ParseCrowdMapInfo>},
    {Kind::Congestion, "congestionDetectionInfo", Required<ParseVehicleQuantity>},
    {Kind::ParkingLimit, "parkingUpperLimitInfo", Required<ParseVehicleQuantity>},
    {Kind::Theft, "publicSafetyInfo", Required<ParsePublicSafetyInfo>},
    {Kind::LeftObject, "alarmMessageAttribute", WithRuleName<ParseAlarmMessageAttribute>},
    {Kind::Hydrology, "hydrology", Required<ParseHydrology>},
    {Kind::MobileVehicle, "mobileVehicleAlarmInfo", Required<ParseMobileVehicleAlarmInfo>},
    {Kind::RuleMemo, "ruleMemo", Required<ParseRuleMemo>},
    {Kind::TextControl, "textControlAlarmInfo", Required<ParseTextControlAlarmInfo>},
    {Kind::PowerFault, "powerFault", Required<ParsePowerFault>},
};

// From an alarm type to the kind of its rows

struct LabelTypes_t
{
    // Both ends belong to the range, so a single type is written twice, as in 309, 309.
    int iFirstType;
    int iLastType;
    Kind eKind;
};

// The ranges do not overlap, so the order of rows has no effect. Types in the gaps, such as 304
// and 308, have no kind.
constexpr LabelTypes_t LabelTypes[] = {
    {302, 303, Kind::RuleMemo},       {305, 307, Kind::RuleMemo},
    {309, 309, Kind::RuleMemo},       {311, 311, Kind::RuleMemo},
    {577, 577, Kind::RuleMemo},       {587, 587, Kind::RuleMemo},
    {961, 966, Kind::RuleMemo},       {980, 982, Kind::RuleMemo},
    {15599, 15599, Kind::Hydrology},  {16994, 16995, Kind::Hydrology},
    {17105, 17105, Kind::RuleMemo},   {18133, 18133, Kind::RuleMemo},
    {19415, 19415, Kind::PowerFault}, {800000, 800099, Kind::MobileVehicle},
    {900002, 900005, Kind::RuleMemo},
};

// Type 306 lies within 305 to 307 and gives RuleMemo, 800050 gives MobileVehicle, and 304 passes
// every row and gives None.
Kind LabelKind(int iAlarmType)
{
    for (const LabelTypes_t& row : LabelTypes) {
        if (iAlarmType >= row.iFirstType && iAlarmType <= row.iLastType)
            return row.eKind;
    }
    return Kind::None;
}

} // namespace

// True when a reader ran on the record and the members that its wrapper requires were there. False
// for a null record, a kind without a reader, a text that does not parse, a record of the wrong
// class or a missing required member.
bool ParseExtDataJson(const QString& strExtData, CExtDataInfo* pRecord)
{
    if (!pRecord)
        return false;
    for (const Reader_t& reader : Readers) {
        if (reader.eKind != pRecord->GetExtDataType())
            continue;
        // The text is parsed only once a reader is found, so a record whose kind has none costs no
        // parsing.
        const CExtJson root = CExtJson::Parse(strExtData);
        return root && reader.pfnRead(root, reader.szKey, *pRecord);
    }
    // Reached by kinds that have no row, among them None.
    return false;
}

// The kind follows from the alarm type alone, before any text is read.
CCommLabelAlarmInfo::CCommLabelAlarmInfo(int iAlarmType) : m_eKind(LabelKind(iAlarmType)) {}

QString CCommLabelAlarmInfo::GetTitle() const
{
    // An alarm type outside every range gives an empty title.
    return m_eKind == Kind::None ? QString() : QObject::tr("Extended Info");
}

} // namespace MonitorUI
