#include "MonitorUI/UI/EventInfoView/Cards/EntranceInfo.h"

#include "MonitorUI/UI/EventInfoView/AlarmDetailRecords.h"
#include "api/alarm/AlarmTypes.h"
#include "facade/TimeConvert.h"

#include <QDateTime>

namespace MonitorUI {

using AlarmLogical::ParkingRecord_e;
namespace AlarmType = AlarmLogical::AlarmType;

CEntranceInfo::CEntranceInfo(QWidget* parent)
    : CPlateCard("CEntranceInfo", parent),
      m_pOrganization(new CInfoField({"WgtParkingOrg", "lbParkOrgTitle", "lbParkOrg"}, tr("Parking Lot Organization"))),
      m_pParkingLot(new CInfoField({"wgtParkingLot", "lbParkingLotTitle", "lbParkingLotName"}, tr("Parking Lot"))),
      m_pAttribute(new CInfoField("VehicleAttr", tr("Vehicle Attribute"))),
      m_pNoRecordTime(new CInfoField("NoRecordTime", tr("No Entrance/Exit Record Duration"))),
      m_pPosition(new CInfoField({"wgtEntrancePoint", "lbPositionTitle", "lbPositionName"}, tr("Entrance/Exit Point"))),
      m_pEntranceName(new CInfoField("EntranceName", tr("Entrance/Exit Name"))),
      m_pEntranceTime(new CInfoField("EntranceTime", tr("Entrance Time"))),
      m_pParkingDuration(new CInfoField("ParkingDuration", tr("Parking Duration"))),
      m_pParkingSpace(new CInfoField("ParkingSpaceID", tr("Parking Space ID")))
{
    constexpr Heights_t OwnerSectionHeights{690, 430};
    AddPair(m_pOrganization, m_pParkingLot, CardRowSpacing, "widget_01");
    AddPair(m_pAttribute, m_pNoRecordTime, CardRowSpacing, "widget_08");
    AddPair(m_pPosition, m_pEntranceName, CardRowSpacing, "widget_02");
    AddPair(m_pEntranceTime, m_pParkingDuration, CardRowSpacing, "widget_03");
    AddRow(m_pParkingSpace);
    constexpr int FirstOwnerPair = 4;
    AddOwnerSection(OwnerSectionHeights, FirstOwnerPair, tr("Vehicle Info"));
}

void CEntranceInfo::SetEntranceAlarmInfo(const EntranceAlarmInfoParam& stuInfo)
{
    m_pPlateRow->SetPlate(stuInfo.strPlateNo);
    m_pPlateRow->SetPicture(stuInfo.strPlatePicture);
    m_pAttribute->SetValue(GetVehicleAttributeText(stuInfo));
    m_pOrganization->SetValue(OrDashes(stuInfo.strOrgName));
    m_pParkingLot->SetValue(OrDashes(stuInfo.strParkingLotName));
    m_pPosition->SetValue(OrDashes(stuInfo.strPositionName));
    m_pEntranceName->SetValue(OrDashes(stuInfo.strPointName));
    m_pParkingSpace->SetValue(OrDashes(stuInfo.strParkingSpaceName));

    const int iPlaceHeight = ShowPlace(stuInfo);
    const int iHeight = iPlaceHeight + ShowAlarmRows(stuInfo);
    SetCompactHeight(iHeight);
}

int CEntranceInfo::ShowPlace(const EntranceAlarmInfoParam& stuInfo)
{
    constexpr Heights_t EntranceHeights{440, 304};
    constexpr Heights_t SpaceHeights{372, 236};
    constexpr Heights_t EmptySpaceHeights{184, 116};

    const ParkingRecord_e ePlace = stuInfo.eRecordType;
    const bool bSpace = ePlace == ParkingRecord_e::Space || ePlace == ParkingRecord_e::EmptySpace;
    m_pPlateRow->setHidden(ePlace == ParkingRecord_e::EmptySpace);
    m_pAttribute->setHidden(ePlace == ParkingRecord_e::EmptySpace);
    m_pPosition->setHidden(bSpace);
    m_pEntranceName->setHidden(bSpace);
    m_pParkingSpace->setHidden(ePlace == ParkingRecord_e::Entrance);

    if (!bSpace)
        return Pick(EntranceHeights);
    return Pick(ePlace == ParkingRecord_e::Space ? SpaceHeights : EmptySpaceHeights);
}

int CEntranceInfo::ShowAlarmRows(const EntranceAlarmInfoParam& stuInfo)
{
    const int iType = stuInfo.iAlarmType;
    m_pEntranceName->SetTitle(iType == AlarmType::ParkingOvertime ? tr("Entrance Name") : tr("Entrance/Exit Name"));
    m_pEntranceTime->setVisible(iType == AlarmType::ParkingOvertime);
    m_pParkingDuration->setVisible(iType == AlarmType::ParkingOvertime || iType == AlarmType::SpaceOvertime);
    m_pParkingDuration->SetValue(FormatParkingDuration(stuInfo));
    m_pNoRecordTime->setVisible(iType == AlarmType::NoPassRecord);

    switch (iType) {
    case AlarmType::ParkingOvertime:
        m_pEntranceTime->SetValue(FormatEntranceTime(stuInfo.lEntranceTime));
        return Pick({2 * CardRowPitch, CardRowPitch});
    case AlarmType::SpaceOvertime:
        return CardRowPitch;
    case AlarmType::NoPassRecord:
        m_pNoRecordTime->SetValue(tr("%1 day (%2 day)").arg(stuInfo.lUnrecordedDays).arg(stuInfo.lStandardDays));
        m_pPlateRow->SetPicture({});
        for (CInfoField* pField : {m_pAttribute, m_pPosition, m_pEntranceName, m_pParkingSpace})
            pField->hide();
        return -CardRowPitch;
    default:
        return 0;
    }
}

QString CEntranceInfo::GetVehicleAttributeText(const EntranceAlarmInfoParam& stuInfo)
{
    switch (stuInfo.eVehicleType) {
    case VehicleAttribute_e::Visitor:
        return tr("Visitor Vehicle");
    case VehicleAttribute_e::GroupMember:
        return OrDashes(QStringList(stuInfo.vecEntranceGroupName.toList()).join(','));
    case VehicleAttribute_e::Blocklist:
        return tr("Blocklist");
    case VehicleAttribute_e::NotRegistered:
        return tr("Non-registered Vehicle");
    default:
        return OrDashes({});
    }
}

QString CEntranceInfo::FormatParkingDuration(const EntranceAlarmInfoParam& stuInfo)
{
    return QStringLiteral("%1(%2)").arg(FormatDuration(stuInfo.lParkingTime), FormatDuration(stuInfo.lStandardTime));
}

QString CEntranceInfo::FormatEntranceTime(qint64 llSeconds)
{
    if (llSeconds <= 0)
        return OrDashes({});
    // Seconds as an unsigned 32-bit count, as the entrance records carry them.
    const QDateTime entered = QDateTime::fromSecsSinceEpoch(qint64(quint32(llSeconds)));
    const Vicore::CTimeConvert& times = Vicore::CTimeConvert::GetInstance();
    return times.GetFormatLocalTime(entered.toString(times.GetConfigTimeForamt()));
}

QString CEntranceInfo::FormatDuration(qint64 llSeconds)
{
    const qint64 llMinutes = llSeconds / 60;
    const qint64 llHours = llMinutes / 60;
    const qint64 llDays = llHours / 24;

    const QString strTwoUnits = "%1 %2 %3 %4";
    if (llDays > 0)
        return strTwoUnits.arg(llDays).arg(tr("day(s)")).arg(llHours % 24).arg(tr("hr"));
    if (llHours > 0)
        return strTwoUnits.arg(llHours).arg(tr("hr")).arg(llMinutes % 60).arg(tr("min"));
    return llMinutes > 0 ? QString::number(llMinutes) + tr("min") : OrDashes({});
}

} // namespace MonitorUI
