#include "MonitorUI/UI/EventInfoView/Cards/TrafficAlarmInfo.h"

#include "MonitorUI/UI/EventInfoView/AlarmDetailRecords.h"
#include "facade/events/DictionaryManager.h"

namespace MonitorUI {

namespace {

constexpr int UsualHeight = 440;

template <class LookUp>
QString DictionaryName(LookUp pfnLookUp, const QString& strCode)
{
    RemoteConfigLogical::DictionaryInfo stuEntry;
    if (const Vicore::CDictionaryInfo* pDictionary = Vicore::CDictionaryManager::Instance().GetDictionaryInfo())
        (pDictionary->*pfnLookUp)(strCode.toInt(), stuEntry);
    return OrUnrecognized(QString::fromStdString(stuEntry.strName));
}

void ShowIf(bool bShow, CInfoField* pField, const QString& strValue)
{
    pField->SetValue(strValue);
    pField->setVisible(bShow);
}

} // namespace

CTrafficAlarmInfo::CTrafficAlarmInfo(QWidget* parent)
    : CFieldCard("CTrafficInfo", parent),
      m_pPlateRow(AddRow(new CPlateRow("wgtNum", "lbNum", "lbPicture"))),
      m_pSpeed(AddField("Speed", tr("Vehicle Speed"))),
      m_pLane(AddField("Lane", tr("Lane No."))),
      m_pDirection(AddField("Direction", tr("Direction"))),
      m_pType(AddField("VehicleType", tr("Vehicle Type"))),
      m_pBrand(AddField("VehicleBrand", tr("Vehicle Brand"))),
      m_pColor(AddField("Color", tr("Vehicle Color"))),
      m_pSection(AddRow(new CInfoField({"wgtSectionName", "label_4", "lbSecName"}, tr("Section")))),
      m_pRestriction(AddRow(new CInfoField({"wgtRestrictionName", "label_2", "lbResName"}, tr("Traffic Restriction Area"))))
{}

void CTrafficAlarmInfo::SetTrafficInfo(const TrafficInfo& stuInfo)
{
    using Vicore::CDictionaryInfo;

    m_pPlateRow->SetPlate(stuInfo.strPlateNo, stuInfo.strPlateNo);
    if (!stuInfo.vecPicPath.isEmpty())
        m_pPlateRow->SetPicture(stuInfo.vecPicPath.first());
    ShowIf(!stuInfo.strSpeed.isEmpty(), m_pSpeed, stuInfo.strSpeed + "km/h");
    m_pLane->SetValue(OrDashes(stuInfo.strLaneNo), stuInfo.strLaneNo);
    m_pLane->show();
    ShowIf(!stuInfo.strDirection.isEmpty(), m_pDirection, GetDirectionText(stuInfo.strDirection));

    // A camera that cannot tell the type of vehicle tells none of the rest.
    const bool bTyped = !stuInfo.strVehicleTypeCode.isEmpty();
    ShowIf(bTyped, m_pType, DictionaryName(&CDictionaryInfo::GetCarTypeDictionaryByCode, stuInfo.strVehicleTypeCode));
    ShowIf(bTyped, m_pBrand, DictionaryName(&CDictionaryInfo::GetCarBrandDictionaryByCode, stuInfo.strBrandCode));
    ShowIf(bTyped, m_pColor, DictionaryName(&CDictionaryInfo::GetCarColorDictionaryByCode, stuInfo.strColorCode));
    ShowIf(bTyped && !stuInfo.strSectionName.isEmpty(), m_pSection, stuInfo.strSectionName);
    ShowIf(bTyped && !stuInfo.strRestrictionName.isEmpty(), m_pRestriction, stuInfo.strRestrictionName);

    SetCardHeight(std::max(UsualHeight, RowsHeight()));
}

QString CTrafficAlarmInfo::GetDirectionText(const QString& strCode)
{
    const QHash<QString, QString> directions = {
        {"0", tr("S to N")}, {"1", tr("SW to NE")}, {"2", tr("W to E")}, {"3", tr("NW to SE")},
        {"4", tr("N to S")}, {"5", tr("NE to SW")}, {"6", tr("E to W")}, {"7", tr("SE to NW")},
    };
    return OrUnrecognized(directions.value(strCode));
}

} // namespace MonitorUI
