#pragma once

#include "MonitorUI/UI/EventInfoView/Cards/PlateCard.h"

namespace MonitorUI {

/// The card of an alarm at an entrance, exit or parking space.
class CEntranceInfo : public CPlateCard
{
    Q_OBJECT

public:
    explicit CEntranceInfo(QWidget* parent = nullptr);

    void SetEntranceAlarmInfo(const EntranceAlarmInfoParam& stuInfo);
    /// Opens the vehicle and owner rows.
    void SetVehicleAndOwnerInfo(const VehicleAndOwnerInfo& stuInfo);
    /// Closes them.
    void HideVehicleAndOwnerInfo();
    /// The card's pairs one above the other, or side by side.
    void SetSingleColumn(bool bSingle);
    /// The width of the values; nothing for 0 or less.
    void SetValueWidth(int iWidth);
    /// What the host compares with a vehicle record's plate.
    QString GetPlateText() const { return m_pPlateRow->GetPlateText(); }

    /// The two largest units of a duration; "--" below a minute.
    static QString FormatDuration(qint64 llSeconds);
    /// "--" for a time that is not after 1970.
    static QString FormatEntranceTime(qint64 llSeconds);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Each sets or changes the card's height unless the vehicle and owner rows are open.
    void ShowPlace(const EntranceAlarmInfoParam& stuInfo);
    void ShowAlarmRows(const EntranceAlarmInfoParam& stuInfo);
    void ChangeHeight(int iHeight, int iChange = 0);

    static QString GetVehicleAttributeText(const EntranceAlarmInfoParam& stuInfo);
    static QString FormatParkingDuration(const EntranceAlarmInfoParam& stuInfo);

    CInfoField* m_pOrganization;
    CInfoField* m_pParkingLot;
    CInfoField* m_pAttribute;
    CInfoField* m_pNoRecordTime;
    CInfoField* m_pPosition;
    CInfoField* m_pEntranceName;
    CInfoField* m_pEntranceTime;
    CInfoField* m_pParkingDuration;
    CInfoField* m_pParkingSpace;
    QWidget* m_pPositionPair;
    QWidget* m_pTimePair;
    QWidget* m_pVehicleInfo;
    QWidget* m_pGroupAndRemark;
    QWidget* m_pOwnerInfo;
    EntranceAlarmInfoParam m_struEntranceInfo;
};

} // namespace MonitorUI
