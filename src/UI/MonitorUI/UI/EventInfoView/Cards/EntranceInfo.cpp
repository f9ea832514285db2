/*
 * Shows a parking alarm: the place, the vehicle and, when opened, the details of the vehicle and
 * its owner. SetEntranceAlarmInfo stores the record, then ShowPlace chooses the rows for the kind
 * of place and sets a base height, and ShowAlarmRows adapts both to the alarm type. Their order
 * matters, because the second step adds to or subtracts from the height that the first one set.
 * Opening and closing the details changes the height separately, with m_bShowMore telling whether
 * it includes them. On each paint the stored place names are fitted to their labels again.
 */
#include "MonitorUI/UI/EventInfoView/Cards/EntranceInfo.h"

#include "api/alarm/AlarmTypes.h"
#include "facade/TimeConvert.h"

#include <QBoxLayout>
#include <QDateTime>

namespace MonitorUI {

using AlarmLogical::ParkingRecord_e;
namespace AlarmType = AlarmLogical::AlarmType;

namespace {

/// The size of the card before the host fits it.
constexpr QSize DesignSize{372, 1490};
constexpr int BaseInfoSpacing = 6;
constexpr int BaseInfoMargin = 11;
/// What the open vehicle and owner rows add.
constexpr int OpenSingleColumn = 690;
constexpr int OpenTwoColumns = 430;

} // namespace

CEntranceInfo::CEntranceInfo(QWidget* parent)
    : CPlateCard("CEntranceInfo", parent, {}),
      m_pOrganization(new CInfoField({"WgtParkingOrg", "lbParkOrgTitle", "lbParkOrg"}, tr("Parking Lot Organization"))),
      m_pParkingLot(new CInfoField({"wgtParkingLot", "lbParkingLotTitle", "lbParkingLotName"}, tr("Parking Lot"))),
      m_pAttribute(new CInfoField({"wgtVehicleAttr", "lbVehicleAttrTitle", "lbVehicleAttr"}, tr("Vehicle Attribute"))),
      m_pNoRecordTime(new CInfoField({"wgtNoRecordTime", "lbNoRecordTimeTitle", "lbNoRecordTime"},
                                     tr("No Entrance/Exit Record Duration"))),
      m_pPosition(new CInfoField({"wgtEntrancePoint", "lbPositionTitle", "lbPositionName"}, tr("Entrance/Exit Point"))),
      m_pEntranceName(
          new CInfoField({"wgtEntranceName", "lbEntranceNameTitle", "lbEntranceName"}, tr("Entrance/Exit Name"))),
      m_pEntranceTime(
          new CInfoField({"wgtEntranceTime", "lbEntranceTimeTitle", "lbEntranceTime"}, tr("Entrance Time"))),
      m_pParkingDuration(new CInfoField({"wgtParkingDuration", "lbParkingDurationTitle", "lbParkingDuration"},
                                        tr("Parking Duration"))),
      m_pParkingSpace(
          new CInfoField({"wgtParkingSpaceID", "lbParkingSpaceIDTitle", "lbParkingSpaceID"}, tr("Parking Space ID"))),
      m_pPositionPair(new CFieldPair(m_pPosition, m_pEntranceName, CardRowSpacing, "widget_02")),
      m_pTimePair(new CFieldPair(m_pEntranceTime, m_pParkingDuration, CardRowSpacing, "widget_03")),
      m_pVehicleInfo(new QWidget),
      m_pGroupAndRemark(new CFieldPair(m_pGroup, m_pRemark, CardRowSpacing, "widget_05"))
{
    resize(DesignSize);
    auto* pBlocks = AddRow(new QWidget);
    QBoxLayout* pColumn = MakeColumn(CardRowSpacing, pBlocks);
    QBoxLayout* pBase = MakeBlock("wgtBaseInfo", BaseInfoSpacing, pColumn);
    pBase->setContentsMargins(BaseInfoMargin, BaseInfoMargin, BaseInfoMargin, BaseInfoMargin);
    pBase->addWidget(m_pPlateRow);
    pBase->addWidget(new CFieldPair(m_pOrganization, m_pParkingLot, CardRowSpacing, "widget_01"));
    // No member keeps this pair, since it looks after itself: once the attribute and the duration
    // are both hidden, it hides too and leaves no gap.
    pBase->addWidget(new CFieldPair(m_pAttribute, m_pNoRecordTime, CardRowSpacing, "widget_08"));
    pBase->addWidget(m_pPositionPair);
    pBase->addWidget(m_pTimePair);
    pBase->addWidget(m_pParkingSpace);
    m_pVehicleInfo->setObjectName("widget_04");
    QBoxLayout* pVehicleInfo = MakeColumn(CardRowSpacing, m_pVehicleInfo);
    pVehicleInfo->addWidget(MakeHeading("wgtCarInfo", "lbCarInfo", tr("Vehicle Info")));
    pVehicleInfo->addWidget(new CFieldPair(m_pColor, m_pBrand));
    pBase->addWidget(m_pVehicleInfo);
    pBase->addWidget(m_pGroupAndRemark);

    QBoxLayout* pOwner = MakeBlock("wgtOwnerInfo", CardRowSpacing, pColumn);
    // MakeBlock returns only the layout; its parent widget is the block that gets shown and hidden
    // as the owner section.
    m_pOwnerInfo = pOwner->parentWidget();
    pOwner->addWidget(MakeHeading("wgtCarOwner", "lbCarOwner", tr("Owner Info")));
    pOwner->addWidget(new CFieldPair(m_pOwnerName, m_pPhone, CardRowSpacing, "widget_06"));
    pOwner->addWidget(new CFieldPair(m_pEmail, m_pCompany, CardRowSpacing, "widget_07"));
    pOwner->addWidget(m_pOwnerRemark);
    // The owner's remark takes the lines it needs.
    m_pOwnerRemark->setMaximumHeight(QWIDGETSIZE_MAX);

    // The details start closed, in keeping with m_bShowMore, which starts as false.
    for (QWidget* pSection : {m_pVehicleInfo, m_pGroupAndRemark, m_pOwnerInfo})
        pSection->hide();
}

void CEntranceInfo::ChangeHeight(int iHeight, int iChange)
{
    // While the details are open, the height already includes their share. Setting a base height
    // now would drop that share, so the height is left alone.
    if (!m_bShowMore)
        SetCardHeight(iHeight + iChange);
}

void CEntranceInfo::SetEntranceAlarmInfo(const EntranceAlarmInfoParam& stuInfo)
{
    // The copy is needed after this call returns, because paintEvent shortens the place names from
    // it.
    m_struEntranceInfo = stuInfo;
    // These rows belong to particular alarm types. They are hidden first so that none is left over
    // from an earlier record, and ShowAlarmRows brings back those that the new type needs.
    for (CInfoField* pRow : {m_pEntranceTime, m_pParkingDuration, m_pNoRecordTime})
        pRow->hide();
    ShowPlace(stuInfo);
    ShowAlarmRows(stuInfo);
}

void CEntranceInfo::ShowPlace(const EntranceAlarmInfoParam& stuInfo)
{
    // The base heights come in pairs, one for each arrangement of the columns. An entrance is 68
    // taller than a space in both, which is one CardRowPitch.
    constexpr Heights_t EntranceHeights{440, 304};
    constexpr Heights_t SpaceHeights{372, 236};
    constexpr Heights_t EmptySpaceHeights{184, 116};

    const ParkingRecord_e ePlace = stuInfo.iRecordType;
    const bool bEntrance = ePlace == ParkingRecord_e::Entrance;
    // For another kind of place no row and no height is touched here, but ShowAlarmRows still runs
    // afterwards.
    if (!bEntrance && ePlace != ParkingRecord_e::Space && ePlace != ParkingRecord_e::EmptySpace)
        return;

    // Rows hidden here stay hidden for later records of the alarm.
    m_pTimePair->hide();
    if (bEntrance)
        m_pParkingSpace->hide();
    else
        m_pPositionPair->hide();
    // An empty space shows neither plate nor attribute, which leaves the organization, the parking
    // lot and the space itself.
    if (ePlace == ParkingRecord_e::EmptySpace) {
        m_pPlateRow->hide();
        m_pAttribute->hide();
    } else {
        m_pPlateRow->SetPlate(stuInfo.strPlateNo);
        m_pAttribute->SetValue(GetVehicleAttributeText(stuInfo));
        m_pPlateRow->SetPicture(stuInfo.strPlatePicture);
    }
    m_pOrganization->SetValue(OrDashes(stuInfo.strOrgName));
    m_pParkingLot->SetValue(OrDashes(stuInfo.strParkingLotName));
    if (bEntrance) {
        m_pPosition->SetValue(OrDashes(stuInfo.strPositionName));
        m_pEntranceName->SetValue(OrDashes(stuInfo.strPointName));
    } else {
        m_pParkingSpace->SetValue(OrDashes(stuInfo.strParkingSpaceName));
    }

    if (bEntrance)
        return ChangeHeight(Pick(EntranceHeights));
    ChangeHeight(Pick(ePlace == ParkingRecord_e::Space ? SpaceHeights : EmptySpaceHeights));
}

void CEntranceInfo::ShowAlarmRows(const EntranceAlarmInfoParam& stuInfo)
{
    switch (stuInfo.iAlarmType) {
    case AlarmType::ParkingEntranceExit:
        // The title is set back because an overtime alarm shown earlier on the same card changes
        // it to "Entrance Name".
        return m_pEntranceName->SetTitle(tr("Entrance/Exit Name"));
    case AlarmType::ParkingOvertime: {
        m_pEntranceName->SetTitle(tr("Entrance Name"));
        // The casts give the braced list a single element type; it could not be deduced from a mix
        // of field and pair pointers.
        for (QWidget* pRow :
             {static_cast<QWidget*>(m_pEntranceTime), static_cast<QWidget*>(m_pParkingDuration), m_pTimePair})
            pRow->show();
        const QString strEntered = FormatEntranceTime(stuInfo.lEntranceTime);
        const QString strParked = FormatParkingDuration(stuInfo);
        m_pEntranceTime->SetValue(strEntered, strEntered);
        m_pParkingDuration->SetValue(strParked, strParked);
        // The two times take two rows when stacked and one when side by side. For an entrance,
        // this turns 440 into 440 + 136 = 576, or 304 into 304 + 68 = 372.
        return ChangeHeight(CardHeight(), Pick({2 * CardRowPitch, CardRowPitch}));
    }
    case AlarmType::NoPassRecord: {
        m_pNoRecordTime->show();
        m_pPlateRow->HidePicture();
        for (QWidget* pRow :
             {static_cast<QWidget*>(m_pAttribute), m_pPositionPair, static_cast<QWidget*>(m_pParkingSpace)})
            pRow->hide();
        // The actual number of days comes first and the permitted standard follows in brackets: 12
        // and 10 give "12 day (10 day)".
        const QString strDays = tr("%1 day (%2 day)").arg(stuInfo.lUnrecordedDays).arg(stuInfo.lStandardDays);
        m_pNoRecordTime->SetValue(strDays, strDays);
        // More rows go than come, so the card shrinks by one pitch: from the base of an entrance,
        // 440 becomes 372 and 304 becomes 236.
        return ChangeHeight(CardHeight(), -CardRowPitch);
    }
    case AlarmType::SpaceOvertime: {
        m_pParkingDuration->show();
        m_pTimePair->show();
        const QString strParked = FormatParkingDuration(stuInfo);
        m_pParkingDuration->SetValue(strParked, strParked);
        // Only one row is added here, so the amount is the same in both arrangements: a space
        // grows from 372 to 440, or from 236 to 304.
        return ChangeHeight(CardHeight(), CardRowPitch);
    }
    default:
        return;
    }
}

void CEntranceInfo::SetVehicleAndOwnerInfo(const VehicleAndOwnerInfo& stuInfo)
{
    for (QWidget* pSection : {m_pVehicleInfo, m_pGroupAndRemark, m_pOwnerInfo})
        pSection->show();
    FillVehicleAndOwnerInfo(stuInfo);
    // The height grows only on the change from closed to open. A further record that arrives while
    // the details are open refills the texts without adding 690 or 430 a second time.
    if (!m_bShowMore) {
        m_bShowMore = true;
        // Calls SetCardHeight directly, since ChangeHeight does nothing once m_bShowMore is set.
        SetCardHeight(CardHeight() + Pick({OpenSingleColumn, OpenTwoColumns}));
    }
}

void CEntranceInfo::HideVehicleAndOwnerInfo()
{
    // The exchange clears the flag and returns its old value, so closing a card that is already
    // closed subtracts nothing.
    if (std::exchange(m_bShowMore, false))
        SetCardHeight(CardHeight() - Pick({OpenSingleColumn, OpenTwoColumns}));
    for (QWidget* pSection : {m_pVehicleInfo, m_pGroupAndRemark, m_pOwnerInfo})
        pSection->hide();
}

void CEntranceInfo::SetSingleColumn(bool bSingle)
{
    ArrangePairs(bSingle);
}

void CEntranceInfo::SetValueWidth(int iWidth)
{
    FixWidths(iWidth, {m_pOrganization->TitleLabel(), m_pOrganization->ValueLabel(), m_pParkingLot->ValueLabel(),
                       m_pAttribute->ValueLabel(), m_pNoRecordTime->ValueLabel(), m_pPosition->ValueLabel(),
                       m_pEntranceName->ValueLabel(), m_pEntranceTime->ValueLabel(), m_pParkingDuration->ValueLabel(),
                       m_pParkingSpace->ValueLabel(), m_pBrand->ValueLabel(), m_pGroup->ValueLabel(),
                       m_pRemark->ValueLabel(), m_pOwnerName->ValueLabel(), m_pPhone->ValueLabel(),
                       m_pEmail->ValueLabel(), m_pCompany->ValueLabel(), m_pOwnerRemark->ValueLabel()});
}

void CEntranceInfo::paintEvent(QPaintEvent* event)
{
    // The full names come from the stored record and not from the labels, which may hold a text
    // already shortened for another width. An empty name is skipped by SetElidedText, so the
    // dashes that ShowPlace set remain.
    SetElidedText(m_pParkingLot->ValueLabel(), m_struEntranceInfo.strParkingLotName);
    SetElidedText(m_pOrganization->ValueLabel(), m_struEntranceInfo.strOrgName);
    SetElidedText(m_pPosition->ValueLabel(), m_struEntranceInfo.strPositionName);
    SetElidedText(m_pEntranceName->ValueLabel(), m_struEntranceInfo.strPointName);
    RefitOwnerTexts(false);
    CPlateCard::paintEvent(event);
}

QString CEntranceInfo::GetVehicleAttributeText(const EntranceAlarmInfoParam& stuInfo)
{
    switch (stuInfo.iVehicleType) {
    case VehicleAttribute_e::Visitor:
        return tr("Visitor Vehicle");
    case VehicleAttribute_e::GroupMember:
        // Shows the names of the groups instead of a fixed word, such as "A,B" for two groups, or
        // "--" when there is none.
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
    // The time parked is followed by the standard time in brackets: 9000 and 7200 seconds give "2
    // hr 30 min(2 hr 0 min)".
    return QStringLiteral("%1(%2)").arg(FormatDuration(stuInfo.lParkingTime), FormatDuration(stuInfo.lStandardTime));
}

QString CEntranceInfo::FormatEntranceTime(qint64 llSeconds)
{
    // Zero or a negative value counts as no entrance time and is shown as dashes, not as a date at
    // the start of the epoch.
    if (llSeconds <= 0)
        return OrDashes({});
    // Seconds as an unsigned 32-bit count, as the entrance records carry them.
    const QDateTime entered = QDateTime::fromSecsSinceEpoch(qint64(quint32(llSeconds)));
    const Vicore::CTimeConvert& times = Vicore::CTimeConvert::GetInstance();
    return times.GetFormatLocalTime(entered.toString(times.GetConfigTimeForamt()));
}

QString CEntranceInfo::FormatDuration(qint64 llSeconds)
{
    // Whole-number division drops the remainder at each step, and at most the two largest units
    // are shown. For 90061 seconds this gives 1501 minutes, 25 hours and 1 day, hence "1 day(s) 1
    // hr" with the odd minute left out.
    const qint64 llMinutes = llSeconds / 60;
    const qint64 llHours = llMinutes / 60;
    const qint64 llDays = llHours / 24;

    const QString strTwoUnits = "%1 %2 %3 %4";
    if (llDays > 0)
        return strTwoUnits.arg(llDays).arg(tr("day(s)")).arg(llHours % 24).arg(tr("hr"));
    if (llHours > 0)
        return strTwoUnits.arg(llHours).arg(tr("hr")).arg(llMinutes % 60).arg(tr("min"));
    // Below an hour only minutes remain, with no space before the unit: 300 seconds give "5min".
    // Less than a minute, zero and negative values all give "--".
    return llMinutes > 0 ? QString::number(llMinutes) + tr("min") : OrDashes({});
}

} // namespace MonitorUI
