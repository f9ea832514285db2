#pragma once

#include "MonitorUI/UI/EventInfoView/Cards/PlateCard.h"

namespace MonitorUI {

struct VehicleArmAlarmWithDouPicInfo;
struct VehicleViolationAlarmInfo;

/// The card of a wanted or a speeding vehicle.
class CVehicleInfo : public CPlateCard
{
    Q_OBJECT

public:
    explicit CVehicleInfo(QWidget* parent = nullptr);

    void SetVehicleArmAlarmInfo(const VehicleArmAlarmWithDouPicInfo& stuInfo);
    void SetVehicleViolationAlarmInfo(const VehicleViolationAlarmInfo& stuInfo);
    std::optional<bool> OffersMore() const override;

private:
    QWidget* m_pVehiclePictureRow;
    QLabel* m_pVehiclePicture;
    CInfoField* m_pSpeed;
    bool m_bViolation = false;
};

} // namespace MonitorUI
