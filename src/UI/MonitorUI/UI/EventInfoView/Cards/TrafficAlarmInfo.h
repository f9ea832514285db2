#pragma once

#include "MonitorUI/UI/EventInfoView/AlarmDetailRecords.h"
#include "MonitorUI/UI/EventInfoView/Cards/FieldCard.h"

namespace MonitorUI {

/// The card of a traffic alarm. It is always one column.
class CTrafficAlarmInfo : public CFieldCard
{
    Q_OBJECT

public:
    explicit CTrafficAlarmInfo(QWidget* parent = nullptr);

    /// The card keeps its one column and its widths.
    void SetSingleColumn(bool /*bSingle*/) {}
    void SetValueWidth(int /*iWidth*/) {}
    void SetTrafficInfo(const TrafficInfo& stuInfo);

    static QString GetDirectionText(const QString& strCode);

private:
    CPlateRow* m_pPlateRow;
    CInfoField* m_pSpeed;
    CInfoField* m_pLane;
    CInfoField* m_pDirection;
    CInfoField* m_pType;
    CInfoField* m_pBrand;
    CInfoField* m_pColor;
    CInfoField* m_pSection;
    CInfoField* m_pRestriction;
    QWidget* m_pSpeedBlock;
    QWidget* m_pDirectionBlock;
    QWidget* m_pVehicleBlock;
};

} // namespace MonitorUI
