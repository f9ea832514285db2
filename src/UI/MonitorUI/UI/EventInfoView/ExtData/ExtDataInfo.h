#pragma once

#include <QPair>
#include <QString>
#include <QVector>

#include <map>
#include <string>
#include <vector>

// The typed forms of an alarm's extended data that the views show.
namespace MonitorUI {

enum class ExtDataKind_e {
    None = 0,
    DangerousGoods = 1,
    MetalDetect = 2,
    MismatchAttributes = 3,
    ProtectiveEquipment = 4,
    PresetPoint = 5,
    VehicleArming = 6,
    Nexop = 7,
    Radar = 8,
    AudioMutation = 9,
    ExaminationBehavior = 10,
    ClassRoomBehavior = 11,
    TempWarning = 12,
    TempDiffWarning = 13,
    Instrument = 14,
    OverSpeedInPark = 15,
    PeopleCountGroup = 16,
    SubSystem = 17,
    UserDefined = 18,
    Animal = 19,
    CrowdStatus = 20,
    VehicleStatus = 21,
    CrowdDensity = 22,
    CrowdNumber = 23,
    Congestion = 24,
    ParkingLimit = 25,
    Theft = 26,
    LeftObject = 27,
    Hydrology = 28,
    MobileVehicle = 29,
    RuleMemo = 30,
    TextControl = 31,
    PowerFault = 32,
};

/// Base of the records: a record names its kind, and so chooses the reader that fills it.
class CExtDataInfo
{
public:
    virtual ~CExtDataInfo() = default;
    virtual ExtDataKind_e GetExtDataType() const { return ExtDataKind_e::None; }

    void SetPictureUrls(std::vector<QString> vecUrls) { m_vecPictureUrls = std::move(vecUrls); }
    const std::vector<QString>& GetPictureUrls() const { return m_vecPictureUrls; }

private:
    std::vector<QString> m_vecPictureUrls;
};

/// Fills the record from the part of the JSON text that belongs to its kind. False when there is none.
bool ParseExtDataJson(const QString& strExtData, CExtDataInfo* pRecord);

enum class PPEAttribute_e {
    Mask = 1,
    Vest = 2,
    WorkClothesColor = 3,
    TrousersColor = 4,
    ShoesCover = 5,
    WorkClothesMatch = 6,
    SafetyHelmet = 7,
    Glasses = 8,
    SafeBelt = 9,
    Gloves = 10,
    Boot = 11,
    Apron = 12,
    Helmet = 13,
    Shoes = 14,
    ShoesColor = 15,
};
using PPECodeMap = std::map<PPEAttribute_e, int>;
using PPETextMap = std::map<PPEAttribute_e, QString>;

/// What a person wears of the required protective equipment.
class CPPEDetectionAlarmInfo : public CExtDataInfo
{
public:
    ExtDataKind_e GetExtDataType() const override { return ExtDataKind_e::ProtectiveEquipment; }

    void SetAttrStateMap(const PPECodeMap& mapAttrState) { m_mapAttrState = mapAttrState; }
    const PPECodeMap& GetAttrStateMap() const { return m_mapAttrState; }
    void SetAttrColorMap(const PPECodeMap& mapAttrColor) { m_mapAttrColor = mapAttrColor; }
    const PPECodeMap& GetAttrColorMap() const { return m_mapAttrColor; }
    void SetAttrColorTextMap(const PPETextMap& mapAttrColorText) { m_mapAttrColorText = mapAttrColorText; }
    const PPETextMap& GetAttrColorTextMap() const { return m_mapAttrColorText; }
    void SetAlarmTypes(const std::vector<int>& vecAlarmTypes) { m_vecAlarmTypes = vecAlarmTypes; }
    const std::vector<int>& GetAlarmTypes() const { return m_vecAlarmTypes; }
    void SetGlasses(int iGlasses) { m_iGlasses = iGlasses; }
    int GetGlasses() const { return m_iGlasses; }
    void SetLegalAlarmType(int iLegalAlarmType) { m_iLegalAlarmType = iLegalAlarmType; }
    int GetLegalAlarmType() const { return m_iLegalAlarmType; }

private:
    PPECodeMap m_mapAttrState;
    PPECodeMap m_mapAttrColor;
    PPETextMap m_mapAttrColorText;
    std::vector<int> m_vecAlarmTypes;
    int m_iGlasses = -1;
    int m_iLegalAlarmType = 0;
};

/// What a candidate was seen doing.
class CExaminationBehaviorAlarmInfo : public CExtDataInfo
{
public:
    ExtDataKind_e GetExtDataType() const override { return ExtDataKind_e::ExaminationBehavior; }

    void SetAttitudeType(int iAttitudeType) { m_iAttitudeType = iAttitudeType; }
    int GetAttitudeType() const { return m_iAttitudeType; }

private:
    int m_iAttitudeType = -1;
};

/// What a pupil was seen doing.
class CClassRoomBehaviorAlarmInfo : public CExaminationBehaviorAlarmInfo
{
public:
    ExtDataKind_e GetExtDataType() const override { return ExtDataKind_e::ClassRoomBehavior; }
};

/// The area and user that an intrusion panel reports, by member name.
class CSubSystemExtendAlarmInfo : public CExtDataInfo
{
public:
    ExtDataKind_e GetExtDataType() const override { return ExtDataKind_e::SubSystem; }

    void SetExtendInfoMap(const std::map<std::string, std::string>& mapExtendInfo) { m_mapExtendInfo = mapExtendInfo; }
    const std::map<std::string, std::string>& GetExtendInfoMap() const { return m_mapExtendInfo; }

private:
    std::map<std::string, std::string> m_mapExtendInfo;
};

struct UserDefineField_t
{
    QString fieldName;
    QString fieldValue;
    bool needI18n = false;
};

/// The fields that another system attached to its alarm.
class CThirdPartyExtInfo : public CExtDataInfo
{
public:
    ExtDataKind_e GetExtDataType() const override { return ExtDataKind_e::UserDefined; }

    void SetUserDefineFields(const std::vector<UserDefineField_t>& vecUserDefineFields)
    {
        m_vecUserDefineFields = vecUserDefineFields;
    }
    const std::vector<UserDefineField_t>& GetUserDefineFields() const { return m_vecUserDefineFields; }

private:
    std::vector<UserDefineField_t> m_vecUserDefineFields;
};

/// An animal and the rule that it set off.
class CAnimalDetectInfo : public CExtDataInfo
{
public:
    ExtDataKind_e GetExtDataType() const override { return ExtDataKind_e::Animal; }

    void SetAnimalType(const QString& strAnimalType) { m_strAnimalType = strAnimalType; }
    const QString& GetAnimalType() const { return m_strAnimalType; }
    void SetRuleName(const QString& strRuleName) { m_strRuleName = strRuleName; }
    const QString& GetRuleName() const { return m_strRuleName; }

private:
    QString m_strAnimalType;
    QString m_strRuleName;
};

/// An object that was left or moved, and the rule that it set off.
class CLeftDetectInfo : public CExtDataInfo
{
public:
    ExtDataKind_e GetExtDataType() const override { return ExtDataKind_e::LeftObject; }

    void SetObjectSubType(const QString& strObjectSubType) { m_strObjectSubType = strObjectSubType; }
    const QString& GetObjectSubType() const { return m_strObjectSubType; }
    void SetRuleName(const QString& strRuleName) { m_strRuleName = strRuleName; }
    const QString& GetRuleName() const { return m_strRuleName; }

private:
    QString m_strObjectSubType;
    QString m_strRuleName;
};

struct CrowdInfo_t
{
    QString strRuleName;
    QString strDensityLevel;
    QString strLevelName;
    QString strCount;
    QString strPixelPercent;
};

/// How crowded an area is with people or vehicles. Its creator chooses a kind from CrowdStatus to ParkingLimit.
class CCrowedMapAlarmInfo : public CExtDataInfo
{
public:
    ExtDataKind_e GetExtDataType() const override { return m_eKind; }
    void SetExtDataType(ExtDataKind_e eKind) { m_eKind = eKind; }

    void SetCrowdInfo(const CrowdInfo_t& stuInfo) { m_stuInfo = stuInfo; }
    const CrowdInfo_t& GetCrowdInfo() const { return m_stuInfo; }

private:
    ExtDataKind_e m_eKind = ExtDataKind_e::None;
    CrowdInfo_t m_stuInfo;
};

/// How goods were hidden.
class CTheftDetectionAlarmInfo : public CExtDataInfo
{
public:
    ExtDataKind_e GetExtDataType() const override { return ExtDataKind_e::Theft; }

    void SetAction(const QString& strAction) { m_strAction = strAction; }
    const QString& GetAction() const { return m_strAction; }

private:
    QString m_strAction;
};

/// Extended data that is shown as plain rows of title and value. The alarm's type decides its kind.
class CCommLabelAlarmInfo : public CExtDataInfo
{
public:
    using Rows = QVector<QPair<QString, QString>>;

    explicit CCommLabelAlarmInfo(int iAlarmType);

    ExtDataKind_e GetExtDataType() const override { return m_eKind; }
    /// Empty when the alarm's type has no such rows.
    QString GetTitle() const;

    void SetRows(const Rows& rows) { m_rows = rows; }
    const Rows& GetRows() const { return m_rows; }

private:
    ExtDataKind_e m_eKind;
    Rows m_rows;
};

} // namespace MonitorUI
