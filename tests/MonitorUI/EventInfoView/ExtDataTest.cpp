/*
 * Feeds JSON texts to the readers of extended alarm data and compares what the filled records
 * hold. ParseExtDataJson answers whether it took the text, while readers such as ParseTrafficInfo
 * fill a plain struct and are checked by its fields alone. RowsOf and Read flatten an outcome into
 * one string, with "refused" for a false answer, so that whole tables of cases can be compared.
 * Several tests read twice into the same record on purpose, because what a read leaves behind,
 * replaces or appends is part of what they pin down.
 */
#include "MonitorUI/UI/EventInfoView/ExtData/DetailReaders.h"
#include "MonitorUI/UI/EventInfoView/ExtData/DeviceExtDataInfo.h"

#include <gmock/gmock.h>

using namespace MonitorUI;
using testing::ElementsAre;

namespace {

// Joins the label rows as title=value with '|' between them, in the order the record holds them,
// so a changed order fails a test as surely as a changed value. Type 305 with a ruleName of Yard
// gives "Rule=Yard".
QString RowsOf(int iAlarmType, const QString& strExtData)
{
    CCommLabelAlarmInfo record(iAlarmType);
    if (!ParseExtDataJson(strExtData, &record))
        return "refused";
    QStringList listRows;
    for (const auto& [strTitle, strValue] : record.GetRows())
        listRows << strTitle + '=' + strValue;
    return listRows.join('|');
}

} // namespace

TEST(ExtData, TheAlarmTypeChoosesTheRows)
{
    // The same ruleMemo text is taken for type 305 and refused for 304, and 305 refuses a text
    // that has only hydrology: the type decides which member must be present. Of a repeated name
    // the first value counts, so Yard wins over Second. A speed of 12.50 keeps its final zero, so
    // the number's own text is shown and not a converted double. For type 19415 the unknown fault
    // 7 and the absent values become "--", yet their rows stay.
    const struct
    {
        int iType;
        QString strJson, strRows;
    } cases[] = {
        {305, R"({"ruleMemo": {"ruleName": "Yard", "ruleName": "Second"}})", "Rule=Yard"},
        {304, R"({"ruleMemo": {"ruleName": "Yard"}})", "refused"},
        {305, R"({"hydrology": {}})", "refused"},
        {800099, R"({"mobileVehicleAlarmInfo": {"speed": 12.50}})", "Speed=12.50km/h"},
        {800000, R"({"mobileVehicleAlarmInfo": {"geofenceName": "Depot"}})", "Geofence=Depot|Speed=--"},
        {16994, R"({"hydrology": {"floatRatio": 12}})", "Area Ratio of Floating Debris=12%"},
        {19415, R"({"powerFault": {"faultType": 7, "batteryHealthy": "3", "percent": 40}})",
         "Battery Fault=--|Battery Health Status=Poor|Real-Time Power Generated=--|Real-Time Power Consumed=--|"
         "Remaining Battery Level=40%|Battery Temperature=--"},
    };
    // Compared as std::string so that a failed case prints as readable text.
    for (const auto& row : cases)
        EXPECT_EQ(RowsOf(row.iType, row.strJson).toStdString(), row.strRows.toStdString());
}

TEST(ExtData, BrokenAndHostileTextsAreRefused)
{
    // The placeholder sits beside a complete ruleMemo, so whatever is put there, the member that
    // type 305 needs is present. A refusal then comes from the inserted part.
    const QString strRule = R"({"ruleMemo": {"ruleName": "Yard"}, "more": %1})";
    // In order: an empty text, one cut off inside the name ruleName, an array at the top, nesting
    // 200000 levels deep, and a string of two million characters. The last two are well-formed
    // JSON and are refused for their depth and their size.
    for (const QString& strText :
         {QString(), strRule.left(20), QString("[1]"), strRule.arg(QString(200000, '[') + QString(200000, ']')),
          strRule.arg('"' + QString(2000000, 'x') + '"')})
        EXPECT_EQ(RowsOf(305, strText), "refused");
    // Brackets inside a string are text and add no depth. The string opens with an escaped quote,
    // which must not be taken for its end, or the 500 brackets after it would count as nesting.
    EXPECT_EQ(RowsOf(305, strRule.arg("\"\\\"" + QString(500, '[') + '"')), "Rule=Yard");
}

TEST(ExtData, SomeKindsNeedMoreOrLessThanTheirOwnMember)
{
    // One record serves both reads. The first is refused because ruleMemo is missing, but it has
    // already stored Cat; the second succeeds with an empty animalMsgInfo and does not clear it,
    // hence "CatYard". A false answer therefore doesn't mean an untouched record.
    CAnimalDetectInfo animal;
    EXPECT_FALSE(ParseExtDataJson(R"({"animalMsgInfo": {"animalType": "Cat"}})", &animal));
    EXPECT_TRUE(ParseExtDataJson(R"({"animalMsgInfo": {}, "ruleMemo": {"ruleName": "Yard"}})", &animal));
    EXPECT_EQ(animal.GetAnimalType() + animal.GetRuleName(), "CatYard");

    // This kind requires no member at all, so an empty object is enough, but the text must still
    // be a complete document.
    CThirdPartyExtInfo fields;
    EXPECT_TRUE(ParseExtDataJson("{}", &fields));
    EXPECT_FALSE(ParseExtDataJson("{", &fields));

    // A kind that does not belong to the record's class is refused even though the text carries
    // the member of that kind.
    CCrowedMapAlarmInfo mislabelled;
    mislabelled.SetExtDataType(ExtDataKind_e::RuleMemo);
    EXPECT_FALSE(ParseExtDataJson(R"({"ruleMemo": {}})", &mislabelled));
}

TEST(ExtData, ValuesAreConvertedWhateverTheirJsonType)
{
    // Here a text must be a number as a whole: "2" gives 2 and "2a" gives 0. An attribute that is
    // absent reads -1, which keeps it apart from one that could not be converted. The list "3,5"
    // fills two places and the third stays 0.
    CPPEDetectionAlarmInfo clothes;
    ASSERT_TRUE(ParseExtDataJson(R"({"workClothesDetection": {"mask": "2", "vest": "2a", "types": "3,5"}})", &clothes));
    EXPECT_EQ(clothes.GetAttrStateMap().at(PPEAttribute_e::Mask), 2);
    EXPECT_EQ(clothes.GetAttrStateMap().at(PPEAttribute_e::Vest), 0);
    EXPECT_EQ(clothes.GetGlasses(), -1);
    EXPECT_THAT(clothes.GetAlarmTypes(), ElementsAre(3, 5, 0));

    // A whole number is the whole text: blanks around it, a fraction or a number out of range give 0.
    ASSERT_TRUE(ParseExtDataJson(
        R"({"workClothesDetection": {"mask": " 3", "vest": "-4", "boot": 2.0, "apron": 3000000000, "types": " 3,+5"}})",
        &clothes));
    // The second read replaces the earlier values, the type list included: " 3,+5" becomes 0 and
    // 5, as a blank spoils a number but a leading sign does not. 3000000000 is above the 32-bit
    // limit of 2147483647 and gives 0.
    EXPECT_EQ(clothes.GetAttrStateMap().at(PPEAttribute_e::Mask), 0);
    EXPECT_EQ(clothes.GetAttrStateMap().at(PPEAttribute_e::Vest), -4);
    EXPECT_EQ(clothes.GetAttrStateMap().at(PPEAttribute_e::Boot), 0);
    EXPECT_EQ(clothes.GetAttrStateMap().at(PPEAttribute_e::Apron), 0);
    EXPECT_THAT(clothes.GetAlarmTypes(), ElementsAre(0, 5, 0));

    // This list converts more loosely than the clothes record: 2.9 is cut to 2, "7x" yields its
    // leading 7, and true gives 0. Splitting the pictures at ';' keeps the empty piece, so "a;;b"
    // makes three entries and positions are not shifted.
    CDangerousGoodsAlarmInfo goods;
    ASSERT_TRUE(ParseExtDataJson(
        R"({"dangerousGoodsInfo": {"dangerousObjectPicture": "a;;b", "dangerousObjectTypes": [2.9, "7x", true]}})",
        &goods));
    EXPECT_THAT(goods.GetPictureUrls(), ElementsAre("a", "", "b"));
    EXPECT_THAT(goods.GetDangerousObjectTypes(), ElementsAre(2, 7, 0));

    // The text "1" switches the contact on, whereas a JSON true does not.
    EXPECT_TRUE(ParseEnableDeviceContact(R"({"enableDeviceContact": "1"})"));
    EXPECT_FALSE(ParseEnableDeviceContact(R"({"enableDeviceContact": true})"));
}

// The nested extData object is written back to text so that ParseExtDataJson can read it later
// with the sub-alarm's own type.
TEST(ExtData, ASubAlarmKeepsExtendedDataThatCanBeReadAgain)
{
    AlarmSubRecord_t record;
    ParseCombinationAlarmInfo(R"({"combinationAlarmInfo": {"ruleType": "3", "alarmConfigurations": [
        {"alarmTypeId": "305x", "alarmDate": 1798275600000, "gpsX": "120.5", "gpsY": "1e2",
         "extData": {"ruleMemo": {"ruleName": "Hôf"}}},
        {"alarmDate": " 12", "minTime": "4s", "happened": "1 ", "gpsX": " 3", "gpsY": "inf", "extData": "plain"},
        {"extData": {}}]}})",
                              &record);

    // An ASSERT, because the lines below index the list and must not run if it is shorter.
    ASSERT_EQ(record.alarmConfigurations.size(), 3u);
    const AlarmExtendFields_t& first = record.alarmConfigurations[0];
    EXPECT_EQ(record.ruleType, CombinationRule_e::SecondFollows);
    EXPECT_EQ(first.alarmDate, 1798275600000);
    // The round trip: the stored text goes through the ordinary reader again. It needs "305x" to
    // have become a type that chooses the rule row, and the text to be UTF-8, since QString
    // decodes a char pointer as such; otherwise the ô would be lost.
    EXPECT_EQ(RowsOf(first.alarmTypeId, first.extData.c_str()), "Rule=Hôf");
    EXPECT_EQ(first.gpsX, 120.5f);
    EXPECT_EQ(first.gpsY, 100.0f);
    // Blanks and trailing letters turn these numbers into 0, "1 " does not count as happened, and
    // "inf" is not accepted as a coordinate. An extData that is a string and not an object is
    // stored as an empty text.
    const AlarmExtendFields_t& second = record.alarmConfigurations[1];
    EXPECT_EQ(second.extData, "");
    EXPECT_EQ(second.alarmDate, 0);
    EXPECT_EQ(second.minTime, 0);
    EXPECT_FALSE(second.happened);
    EXPECT_EQ(second.gpsX, 0.0f);
    EXPECT_EQ(second.gpsY, 0.0f);
    // An empty object is still a document that can be read again.
    EXPECT_EQ(record.alarmConfigurations[2].extData, "{\n}\n");
}

TEST(ExtData, ReadingAParkingAlarmTwiceAddsItsGroupsAgain)
{
    const QString strJson = R"({"carAlarmInfo": {"orgCode": "001", "orgName": "Other", "parkingLotName": "North",
        "parentParkingLotName": "Port", "captureTime": 1999, "entranceGroups": [{"entranceGroupName": "Staff"}, {}]}})";
    // Single values are overwritten by the second read, but group names are appended, so Staff
    // appears twice; the group without a name adds nothing. A caller that reuses a record has to
    // empty the list itself.
    EntranceAlarmInfoParam record;
    ParseEntranceAlarmInfo(strJson, &record);
    ParseEntranceAlarmInfo(strJson, &record);

    // With code 001 the orgName of the text gives way to "Current Site". The lot and its parent
    // are joined by an underscore, and 1999 milliseconds are cut to 1 second, not rounded to 2.
    EXPECT_EQ(record.strOrgName, "Current Site");
    EXPECT_EQ(record.strParkingLotName, "North_Port");
    EXPECT_EQ(record.lEntranceTime, 1);
    EXPECT_THAT(record.vecEntranceGroupName, ElementsAre("Staff", "Staff"));
}

TEST(ExtData, OnlyTheFirstPlatePictureIsKept)
{
    // Both records live through both rounds, so their lists show what each round added. From the
    // array only "a" is taken. The plain string, which is no array, adds an empty entry to the
    // traffic record and nothing to the violation record.
    TrafficInfo traffic;
    VehicleViolationAlarmInfo violation;
    for (const char* szPictures : {R"(["a", "b"])", R"("plain")"}) {
        ParseTrafficInfo(QString(R"({"vehicleAlarmInfo": {"carNumImgUrl": %1}})").arg(szPictures), &traffic);
        ParseVehicleViolationAlarmInfo(QString(R"({"overSpeedInfo": {"carNumImgUrl": %1}})").arg(szPictures),
                                       &violation);
    }
    EXPECT_THAT(traffic.vecPicUrl, ElementsAre("a", ""));
    EXPECT_THAT(violation.vecPlatePicUrl, ElementsAre("a"));

    // The similarity loses its fraction without rounding: 87.9 becomes 87.
    FaceArmAlarmInfo face;
    ParseFaceArmAlarmInfo(R"({"faceRecognitionInfo": {"similarity": 87.9}})", &face);
    EXPECT_EQ(face.fSimilarity, 87.0f);
}

namespace {

// Empty entries keep their separators, so "||f" means three entries of which the last is set.
QString Join(const std::vector<QString>& vecTexts)
{
    return QStringList(vecTexts.begin(), vecTexts.end()).join('|');
}

// Takes any container whose elements convert to int; an empty one gives an empty string.
template <class Container>
QString JoinNumbers(const Container& numbers)
{
    QStringList listTexts;
    for (int iValue : numbers)
        listTexts << QString::number(iValue);
    return listTexts.join(',');
}

/// What a record of a device kind holds after reading the text, or "refused".
template <class Record>
QString Read(const QString& strJson, QString (*pfnShow)(const Record&))
{
    // Record has to be named at each call, because a lambda is not converted to a function pointer
    // while template arguments are deduced. For the same reason the lambdas passed in cannot
    // capture anything.
    Record record;
    return ParseExtDataJson(strJson, &record) ? pfnShow(record) : "refused";
}

} // namespace

// No view of the client shows these kinds; their readers still fill them for whoever asks.
TEST(ExtData, EachDeviceKindReadsItsOwnMember)
{
    // Follows a temperature that is present, as in 36.5; absent entries stay empty and get no
    // unit.
    const QString strDegrees = QString(QChar(0xFE12)) + 'C';
    const struct
    {
        // The reads run while the table is being built, so the loop below only compares finished
        // strings.
        QString strRead, strExpected;
    } cases[] = {
        {Read<CMetalDetectAlarmInfo>(R"({"metalDetectAlarmInfo": {"alarmPositions": [3, "4"], "doorRegion": 2}})",
                                     [](const CMetalDetectAlarmInfo& r) {
                                         // The position "4" is converted from text like the number
                                         // 3, and the absent partition values read 0.
                                         return QString("%1;%2;%3;%4")
                                             .arg(JoinNumbers(r.GetAlarmPositions()))
                                             .arg(r.GetDoorRegion())
                                             .arg(r.GetPartitionColumn())
                                             .arg(r.GetPartitionRow());
                                     }),
         "3,4;2;0;0"},
        {Read<CMismatchAttributesAlarmInfo>(R"({"mismatchAttributeAlarmInfo": {"faceImageUrl": "f"}})",
                                            [](const CMismatchAttributesAlarmInfo& r) {
                                                // The picture list has a fixed place for each
                                                // picture: the face image stands third even when the
                                                // others are absent. The type list after the
                                                // semicolon is empty.
                                                return Join(r.GetPictureUrls()) + ';'
                                                       + JoinNumbers(r.GetCompliantDetailTypes());
                                            }),
         "||f;"},
        {Read<CPresetPointAlarmInfo>(R"({"presetPointAlarmInfo": {"presetPointCode": "P1", "deviceRuleName": "Gate"}})",
                                     [](const CPresetPointAlarmInfo& r) {
                                         return r.GetPresetPointCode() + ';' + r.GetDeviceRuleCode() + ';'
                                                + r.GetDeviceRuleName();
                                     }),
         "P1;;Gate"},
        {Read<CVehicleArmingAlarmInfo>(
             R"({"vehicleSurveyAlarmInfo": {"plateNo": "A1", "carNumImgUrl": "n"}})",
             [](const CVehicleArmingAlarmInfo& r) { return r.GetPlateNo() + ';' + Join(r.GetPictureUrls()); }),
         "A1;|n"},
        {Read<CNexopExtendAlarmInfo>(
             R"({"NexopAlarmInfo": {"appName": "Count", "appVersion": 3}})",
             [](const CNexopExtendAlarmInfo& r) { return r.GetAppName() + ';' + r.GetAppVersion(); }),
         "Count;3"},
        {Read<CRadarAlarmInfo>(R"({"radarAlarmMemo": {"regionName": "Dock"}})",
                               [](const CRadarAlarmInfo& r) { return r.GetRegionName() + ';' + r.GetRuleType(); }),
         "Dock;"},
        {Read<CAudioMutionAlarmInfo>(R"({"ruleMemo": {}})",
                                     [](const CAudioMutionAlarmInfo& r) { return r.GetSoundType(); }),
         "refused"},
        {Read<CEnergyTempWarningAlarmInfo>(
             R"({"tempWarningAlarmInfo": {"temperature": 36.5, "channelId": "c"}})",
             [](const CEnergyTempWarningAlarmInfo& r) { return Join(r.GetWarningInfo()); }),
         "36.5" + strDegrees + "|||c"},
        {Read<CEnergyTempDiffWarningAlarmInfo>(
             R"({"tempDiffWarningAlarmInfo": {"tempDiff": 4}})",
             [](const CEnergyTempDiffWarningAlarmInfo& r) { return Join(r.GetWarningInfo()); }),
         "||||4" + strDegrees + "|||"},
        {Read<CEnergyIndustrmentAlarmInfo>(
             R"({"checkInstrumentationInfo": {"unit": "MPa"}})",
             [](const CEnergyIndustrmentAlarmInfo& r) { return Join(r.GetWarningInfo()); }),
         "||MPa||"},
        {Read<CVehicleOverSpeedInParkInfo>(R"({"overSpeedInfo": {"carNumImgUrl": ["a", "b"], "carSpeed": "41"}})",
                                           [](const CVehicleOverSpeedInParkInfo& r) {
                                               // Of two plate pictures the first is kept, and the
                                               // absent plate number leaves its place empty after
                                               // the last semicolon.
                                               return Join(r.GetPictureUrls()) + ';' + r.GetCarSpeed() + ';'
                                                      + r.GetCarNum();
                                           }),
         "a;41;"},
        {Read<CPeopleCountGroupAlarmInfo>(R"({"groupRuleInfo": {"threshold": 12}})",
                                          [](const CPeopleCountGroupAlarmInfo& r) { return r.GetThreshold(); }),
         "12"},
    };
    for (const auto& row : cases)
        EXPECT_EQ(row.strRead.toStdString(), row.strExpected.toStdString());
}
