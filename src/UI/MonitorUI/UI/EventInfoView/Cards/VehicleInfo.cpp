#include "MonitorUI/UI/EventInfoView/Cards/VehicleInfo.h"

#include "MonitorUI/UI/EventInfoView/AlarmDetailRecords.h"

#include <QBoxLayout>
#include <QLabel>

namespace MonitorUI {

namespace {

constexpr int ArmAlarmHeight = 132;
constexpr int ViolationHeight = 100;
constexpr QSize VehiclePictureSize{120, 80};

} // namespace

CVehicleInfo::CVehicleInfo(QWidget* parent)
    : CPlateCard("CVehicleInfo", parent),
      m_pVehiclePictureRow(AddRow(new QWidget)),
      m_pVehiclePicture(MakePictureLabel("lbCarBigPic", VehiclePictureSize)),
      m_pSpeed(AddField("VehicleSpeed", tr("Vehicle Speed")))
{
    m_pVehiclePictureRow->setObjectName("wgtCarBigPic");
    m_pVehiclePictureRow->setFixedHeight(VehiclePictureSize.height());
    QBoxLayout* pPictureRow = MakeRow(0, m_pVehiclePictureRow);
    pPictureRow->addWidget(m_pVehiclePicture);
    pPictureRow->addStretch();

    constexpr Heights_t OwnerSectionHeights{654, 382};
    constexpr int OwnerPairSpacing = 6;
    constexpr int FirstOwnerPair = 1;
    AddOwnerSection(OwnerSectionHeights, FirstOwnerPair, {}, OwnerPairSpacing);
    m_pVehiclePictureRow->hide();
    m_pSpeed->hide();
}

void CVehicleInfo::SetVehicleArmAlarmInfo(const VehicleArmAlarmWithDouPicInfo& stuInfo)
{
    m_bViolation = false;
    m_pPlateRow->SetPlate(stuInfo.strPlateNo);
    m_pPlateRow->SetPicture(stuInfo.strPlatePicPath);
    ShowPicture(m_pVehiclePicture, stuInfo.strVehiclePicPath);
    m_pVehiclePictureRow->show();
    SetCompactHeight(ArmAlarmHeight);
}

void CVehicleInfo::SetVehicleViolationAlarmInfo(const VehicleViolationAlarmInfo& stuInfo)
{
    m_bViolation = true;
    m_pPlateRow->SetPlate(stuInfo.strPlateNo);
    if (!stuInfo.vecPlatePicPath.isEmpty())
        m_pPlateRow->SetPicture(stuInfo.vecPlatePicPath.first());
    m_pSpeed->SetValue(stuInfo.strSpeed.isEmpty() ? OrDashes({}) : stuInfo.strSpeed + "km/h");
    m_pSpeed->show();
    SetCompactHeight(ViolationHeight);
}

std::optional<bool> CVehicleInfo::OffersMore() const
{
    return m_bViolation ? std::nullopt : CPlateCard::OffersMore();
}

} // namespace MonitorUI
