#include "MonitorUI/UI/EventInfoView/Cards/VehicleInfo.h"

#include "api/alarm/AlarmTypes.h"

#include <QBoxLayout>
#include <QLabel>

namespace MonitorUI {

namespace AlarmType = AlarmLogical::AlarmType;

namespace {

/// The size of the card before the host fits it.
constexpr QSize DesignSize{150, 874};
constexpr int ArmAlarmHeight = 132;
constexpr int ViolationHeight = 100;
/// What the open vehicle and owner rows add.
constexpr int OpenSingleColumn = 654;
constexpr int OpenTwoColumns = 382;
constexpr int OwnerPairSpacing = 6;
constexpr QSize VehiclePictureSize{120, 80};

} // namespace

CVehicleInfo::CVehicleInfo(QWidget* parent)
    : CPlateCard("CVehicleInfo", parent, "wgtRoot_00"),
      m_pVehiclePictureRow(new QWidget),
      m_pVehiclePicture(MakePictureLabel("lbCarBigPic", VehiclePictureSize)),
      m_pSpeed(new CInfoField({"wgtVehicleSpeed", "lbVehicleSpeedTitle", "lbVehicleSpeed"}, tr("Vehicle Speed"))),
      m_pColorAndBrand(new CFieldPair(m_pColor, m_pBrand, CardRowSpacing, "widget_01", CardColumnSpacing,
                                      "verticalLayout_4", "horizontalLayout_2")),
      m_pGroupAndRemark(new CFieldPair(m_pGroup, m_pRemark, CardRowSpacing, "widget_02", CardColumnSpacing,
                                       "verticalLayout_6", "horizontalLayout_5"))
{
    resize(DesignSize);
    m_pVehiclePictureRow->setObjectName("wgtCarBigPic");
    m_pVehiclePictureRow->setFixedSize(VehiclePictureSize);
    QBoxLayout* pPictureRow = MakeRow(0, m_pVehiclePictureRow);
    pPictureRow->addWidget(m_pVehiclePicture);
    pPictureRow->addStretch();

    auto* pBlocks = AddRow(new QWidget);
    QBoxLayout* pColumn = MakeColumn(CardRowSpacing, pBlocks);
    QBoxLayout* pBase = MakeBlock("wgtBaseInfo", CardRowSpacing, pColumn);
    for (QWidget* pRow : {static_cast<QWidget*>(m_pPlateRow), m_pVehiclePictureRow, static_cast<QWidget*>(m_pSpeed),
                          m_pColorAndBrand, m_pGroupAndRemark})
        pBase->addWidget(pRow);

    QBoxLayout* pOwner = MakeBlock("wgtOwnerInfo", CardRowSpacing, pColumn);
    m_pOwnerInfo = pOwner->parentWidget();
    pOwner->addWidget(MakeHeading("wgtCarOwner", "lbCarOwner", tr("Owner Info")));
    pOwner->addWidget(new CFieldPair(m_pOwnerName, m_pPhone, OwnerPairSpacing, "widget_03", CardColumnSpacing,
                                     "verticalLayout_8", "horizontalLayout_7"));
    pOwner->addWidget(new CFieldPair(m_pEmail, m_pCompany, CardRowSpacing, "widget_04", CardColumnSpacing,
                                     "verticalLayout_14", "horizontalLayout_8"));
    pOwner->addWidget(m_pOwnerRemark);

    for (QWidget* pHidden :
         {m_pVehiclePictureRow, static_cast<QWidget*>(m_pSpeed), m_pColorAndBrand, m_pGroupAndRemark, m_pOwnerInfo})
        pHidden->hide();
}

int CVehicleInfo::CompactHeight() const
{
    return m_iAlarmType == AlarmType::VehicleAlarm ? ArmAlarmHeight : ViolationHeight;
}

void CVehicleInfo::SetVehicleArmAlarmInfo(const VehicleArmAlarmWithDouPicInfo& stuInfo)
{
    m_iAlarmType = AlarmType::VehicleAlarm;
    if (!m_bShowMore)
        SetCardHeight(ArmAlarmHeight);
    m_pPlateRow->SetPicture(stuInfo.strPlatePicPath);
    // A picture that is not on disk yet leaves the one shown.
    ShowPicture(m_pVehiclePicture, stuInfo.strVehiclePicPath);
    m_pPlateRow->SetPlate(stuInfo.strPlateNo);
    m_pVehiclePictureRow->show();
}

void CVehicleInfo::SetVehicleViolationAlarmInfo(const VehicleViolationAlarmInfo& stuInfo)
{
    m_iAlarmType = AlarmType::OverSpeed;
    if (!m_bShowMore)
        SetCardHeight(ViolationHeight);
    if (!stuInfo.vecPlatePicPath.isEmpty())
        m_pPlateRow->SetPicture(stuInfo.vecPlatePicPath.first());
    m_pPlateRow->SetPlate(stuInfo.strPlateNo);
    const QString strSpeed = stuInfo.strSpeed.isEmpty() ? OrDashes({}) : stuInfo.strSpeed + "km/h";
    m_pSpeed->SetValue(strSpeed, strSpeed);
    m_pSpeed->show();
}

void CVehicleInfo::SetVehicleAndOwnerInfo(const VehicleAndOwnerInfo& stuInfo)
{
    m_struVehicleAndOwnerInfo = stuInfo;
    if (!m_bShowMore) {
        m_bShowMore = true;
        SetCardHeight(CompactHeight() + Pick({OpenSingleColumn, OpenTwoColumns}));
    }
    for (QWidget* pSection : {m_pColorAndBrand, m_pGroupAndRemark, m_pOwnerInfo})
        pSection->show();
    FillVehicleAndOwnerInfo(stuInfo);
}

void CVehicleInfo::SetVerticalLayout(bool bVertical)
{
    ArrangePairs(bVertical);
}

void CVehicleInfo::SetContentWidth(int iWidth)
{
    FixWidths(iWidth, {m_pSpeed->ValueLabel(), m_pBrand->ValueLabel(), m_pGroup->ValueLabel(), m_pRemark->ValueLabel(),
                       m_pOwnerName->ValueLabel(), m_pPhone->ValueLabel(), m_pEmail->ValueLabel(),
                       m_pCompany->ValueLabel(), m_pOwnerRemark->ValueLabel()});
}

void CVehicleInfo::RefreshLayout()
{
    if (std::exchange(m_bShowMore, false))
        SetCardHeight(CompactHeight());
    for (QWidget* pSection : {m_pColorAndBrand, m_pGroupAndRemark, m_pOwnerInfo})
        pSection->hide();
}

std::optional<bool> CVehicleInfo::OffersMore() const
{
    return m_iAlarmType == AlarmType::OverSpeed ? std::nullopt : CPlateCard::OffersMore();
}

void CVehicleInfo::paintEvent(QPaintEvent* event)
{
    RefitOwnerTexts(true);
    CPlateCard::paintEvent(event);
}

} // namespace MonitorUI
