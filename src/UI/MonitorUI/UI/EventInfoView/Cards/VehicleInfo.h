#pragma once

#include "MonitorUI/UI/EventInfoView/Cards/PlateCard.h"

namespace MonitorUI {

/// The card of a wanted or a speeding vehicle.
class CVehicleInfo : public CPlateCard
{
    Q_OBJECT

public:
    explicit CVehicleInfo(QWidget* parent = nullptr);

    void SetVehicleArmAlarmInfo(const VehicleArmAlarmWithDouPicInfo& stuInfo);
    void SetVehicleViolationAlarmInfo(const VehicleViolationAlarmInfo& stuInfo);
    /// Opens the vehicle and owner rows.
    void SetVehicleAndOwnerInfo(const VehicleAndOwnerInfo& stuInfo);
    /// The card's pairs one above the other, or side by side.
    void SetVerticalLayout(bool bVertical);
    /// The width of the values; nothing for 0 or less.
    void SetContentWidth(int iWidth);
    /// Closes the vehicle and owner rows.
    void RefreshLayout();

    int GetAlarmType() const { return m_iAlarmType; }
    /// What the host compares with a vehicle record's plate.
    QString GetPlateNum() const { return m_pPlateRow->GetPlateText(); }
    std::optional<bool> OffersMore() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int CompactHeight() const;

    QWidget* m_pVehiclePictureRow;
    QLabel* m_pVehiclePicture;
    CInfoField* m_pSpeed;
    QWidget* m_pColorAndBrand;
    QWidget* m_pGroupAndRemark;
    QWidget* m_pOwnerInfo;
    int m_iAlarmType = 0;
};

} // namespace MonitorUI
