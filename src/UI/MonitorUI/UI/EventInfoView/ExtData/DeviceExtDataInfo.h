/*
 * Plain records, one class per kind of device alarm, that carry what a reader took from the JSON
 * text. Each concrete class fixes its kind through GetExtDataType, and ParseExtDataJson uses that
 * answer to find the reader before casting the record down to the class that the reader takes. The
 * setters replace the old value and check nothing. Texts and lists are handed out by reference, so
 * a caller that outlives the record, or must keep the value across a later set, has to copy it.
 */
#pragma once

#include "MonitorUI/UI/EventInfoView/ExtData/ExtDataInfo.h"

// Extended data of special devices, which ParseExtDataJson reads but no view of this client shows.
namespace MonitorUI {

/// What a baggage scanner found.
class CDangerousGoodsAlarmInfo : public CExtDataInfo
{
public:
    // Has to be the kind whose row in the parser's table names a reader of this very class. With
    // another kind the cast to the reader's record gives null, and parsing returns false.
    ExtDataKind_e GetExtDataType() const override { return ExtDataKind_e::DangerousGoods; }

    void SetDangerousObjectTypes(const std::vector<int>& vecDangerousObjectTypes)
    {
        // The reader passes one number per element of the document's array, in the same order and
        // with duplicates kept.
        m_vecDangerousObjectTypes = vecDangerousObjectTypes;
    }
    const std::vector<int>& GetDangerousObjectTypes() const { return m_vecDangerousObjectTypes; }

private:
    std::vector<int> m_vecDangerousObjectTypes;
};

/// Where a walk-through detector found metal.
class CMetalDetectAlarmInfo : public CExtDataInfo
{
public:
    ExtDataKind_e GetExtDataType() const override { return ExtDataKind_e::MetalDetect; }

    // A list, since one passage can raise the alarm at several positions; an empty list means that
    // none were read.
    void SetAlarmPositions(const std::vector<int>& vecAlarmPositions) { m_vecAlarmPositions = vecAlarmPositions; }
    const std::vector<int>& GetAlarmPositions() const { return m_vecAlarmPositions; }
    void SetDoorRegion(int iDoorRegion) { m_iDoorRegion = iDoorRegion; }
    int GetDoorRegion() const { return m_iDoorRegion; }
    // Column and row come from an object nested in the kind's member, while the region and the
    // positions stand directly in that member.
    void SetPartitionColumn(int iPartitionColumn) { m_iPartitionColumn = iPartitionColumn; }
    int GetPartitionColumn() const { return m_iPartitionColumn; }
    void SetPartitionRow(int iPartitionRow) { m_iPartitionRow = iPartitionRow; }
    int GetPartitionRow() const { return m_iPartitionRow; }

private:
    std::vector<int> m_vecAlarmPositions;
    // The three numbers start at zero, so a zero alone does not tell whether the record has been
    // filled.
    int m_iDoorRegion = 0;
    int m_iPartitionColumn = 0;
    int m_iPartitionRow = 0;
};

/// The attributes in which a person differs from a rule.
class CMismatchAttributesAlarmInfo : public CExtDataInfo
{
public:
    ExtDataKind_e GetExtDataType() const override { return ExtDataKind_e::MismatchAttributes; }

    // Only the codes are kept here. The pictures go to the base class, as three entries in a fixed
    // order: picture, person, face.
    void SetCompliantDetailTypes(const std::vector<int>& vecCompliantDetailTypes)
    {
        m_vecCompliantDetailTypes = vecCompliantDetailTypes;
    }
    const std::vector<int>& GetCompliantDetailTypes() const { return m_vecCompliantDetailTypes; }

private:
    std::vector<int> m_vecCompliantDetailTypes;
};

/// The preset and rule of a patrolling camera.
class CPresetPointAlarmInfo : public CExtDataInfo
{
public:
    ExtDataKind_e GetExtDataType() const override { return ExtDataKind_e::PresetPoint; }

    // Codes are kept as text, so one such as 007 does not lose its zeros.
    void SetPresetPointCode(const QString& strPresetPointCode) { m_strPresetPointCode = strPresetPointCode; }
    const QString& GetPresetPointCode() const { return m_strPresetPointCode; }
    void SetDeviceRuleCode(const QString& strDeviceRuleCode) { m_strDeviceRuleCode = strDeviceRuleCode; }
    const QString& GetDeviceRuleCode() const { return m_strDeviceRuleCode; }
    void SetDeviceRuleName(const QString& strDeviceRuleName) { m_strDeviceRuleName = strDeviceRuleName; }
    const QString& GetDeviceRuleName() const { return m_strDeviceRuleName; }

private:
    QString m_strPresetPointCode;
    QString m_strDeviceRuleCode;
    QString m_strDeviceRuleName;
};

/// A wanted vehicle.
class CVehicleArmingAlarmInfo : public CExtDataInfo
{
public:
    ExtDataKind_e GetExtDataType() const override { return ExtDataKind_e::VehicleArming; }

    // The reader gives the base class two pictures beside these texts: the car first, then its
    // plate.
    void SetCarColor(const QString& strCarColor) { m_strCarColor = strCarColor; }
    const QString& GetCarColor() const { return m_strCarColor; }
    void SetCarBrand(const QString& strCarBrand) { m_strCarBrand = strCarBrand; }
    const QString& GetCarBrand() const { return m_strCarBrand; }
    void SetPlateNo(const QString& strPlateNo) { m_strPlateNo = strPlateNo; }
    const QString& GetPlateNo() const { return m_strPlateNo; }

private:
    QString m_strCarColor;
    QString m_strCarBrand;
    QString m_strPlateNo;
};

/// The application on a camera that raised the alarm.
class CNexopExtendAlarmInfo : public CExtDataInfo
{
public:
    ExtDataKind_e GetExtDataType() const override { return ExtDataKind_e::Nexop; }

    void SetAppName(const QString& strAppName) { m_strAppName = strAppName; }
    const QString& GetAppName() const { return m_strAppName; }
    // Text has no numeric order: compared as strings, 1.10 comes before 1.9.
    void SetAppVersion(const QString& strAppVersion) { m_strAppVersion = strAppVersion; }
    const QString& GetAppVersion() const { return m_strAppVersion; }

private:
    QString m_strAppName;
    QString m_strAppVersion;
};

/// The region and rule of a radar.
class CRadarAlarmInfo : public CExtDataInfo
{
public:
    ExtDataKind_e GetExtDataType() const override { return ExtDataKind_e::Radar; }

    void SetRegionName(const QString& strRegionName) { m_strRegionName = strRegionName; }
    const QString& GetRegionName() const { return m_strRegionName; }
    // Text as the document gives it, unlike the numeric codes of the scanner and the metal
    // detector.
    void SetRuleType(const QString& strRuleType) { m_strRuleType = strRuleType; }
    const QString& GetRuleType() const { return m_strRuleType; }

private:
    QString m_strRegionName;
    QString m_strRuleType;
};

/// A sudden sound.
class CAudioMutionAlarmInfo : public CExtDataInfo
{
public:
    ExtDataKind_e GetExtDataType() const override { return ExtDataKind_e::AudioMutation; }

    void SetSoundType(const QString& strSoundType) { m_strSoundType = strSoundType; }
    const QString& GetSoundType() const { return m_strSoundType; }

private:
    QString m_strSoundType;
};

/// The readings of a plant inspection, in an order that each kind fixes.
class CEnergyWarningInfo : public CExtDataInfo
{
public:
    // A reading is known only by its index, so the reader and whoever uses the list must agree on
    // the order. A new reading belongs at the end, or the later ones shift.
    void SetWarningInfo(const std::vector<QString>& vecWarningInfo) { m_vecWarningInfo = vecWarningInfo; }
    const std::vector<QString>& GetWarningInfo() const { return m_vecWarningInfo; }

private:
    // This class fixes no kind itself; the three classes derived from it do, and differ only in
    // that and in the layout of this list.
    std::vector<QString> m_vecWarningInfo;
};

/// A point that is too hot.
class CEnergyTempWarningAlarmInfo : public CEnergyWarningInfo
{
public:
    // Four entries: temperature, warning, level, channel.
    ExtDataKind_e GetExtDataType() const override { return ExtDataKind_e::TempWarning; }
};

/// Two points whose temperatures differ too much.
class CEnergyTempDiffWarningAlarmInfo : public CEnergyWarningInfo
{
public:
    // Eight entries: temperature of the main point, id, name and temperature of the related point,
    // difference, warning, level, channel.
    ExtDataKind_e GetExtDataType() const override { return ExtDataKind_e::TempDiffWarning; }
};

/// A gauge that reads out of range.
class CEnergyIndustrmentAlarmInfo : public CEnergyWarningInfo
{
public:
    // Five entries: warning, reading, unit, algorithm, channel. The unit has its own entry, so a
    // view has to join it to the reading.
    ExtDataKind_e GetExtDataType() const override { return ExtDataKind_e::Instrument; }
};

/// A vehicle that sped on the premises.
class CVehicleOverSpeedInParkInfo : public CExtDataInfo
{
public:
    ExtDataKind_e GetExtDataType() const override { return ExtDataKind_e::OverSpeedInPark; }

    void SetCarNum(const QString& strCarNum) { m_strCarNum = strCarNum; }
    const QString& GetCarNum() const { return m_strCarNum; }
    // The reader adds no unit to the speed.
    void SetCarSpeed(const QString& strCarSpeed) { m_strCarSpeed = strCarSpeed; }
    const QString& GetCarSpeed() const { return m_strCarSpeed; }
    void SetOwnerName(const QString& strOwnerName) { m_strOwnerName = strOwnerName; }
    const QString& GetOwnerName() const { return m_strOwnerName; }

private:
    QString m_strCarNum;
    QString m_strCarSpeed;
    QString m_strOwnerName;
};

/// The limit that a group of counting cameras passed.
class CPeopleCountGroupAlarmInfo : public CExtDataInfo
{
public:
    ExtDataKind_e GetExtDataType() const override { return ExtDataKind_e::PeopleCountGroup; }

    // Kept as text for display; a comparison with a count needs a conversion first.
    void SetThreshold(const QString& strThreshold) { m_strThreshold = strThreshold; }
    const QString& GetThreshold() const { return m_strThreshold; }

private:
    QString m_strThreshold;
};

} // namespace MonitorUI
