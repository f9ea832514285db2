#pragma once

#include "MonitorUI/UI/EventInfoView/Cards/FieldCard.h"

namespace MonitorUI {

struct TrafficInfo;

/// The card of a traffic alarm. It is always one column.
class CTrafficAlarmInfo : public CFieldCard
{
    Q_OBJECT

public:
    explicit CTrafficAlarmInfo(QWidget* parent = nullptr);

    void SetTrafficInfo(const TrafficInfo& stuInfo);

private:
    static QString GetDirectionText(const QString& strCode);

    CPlateRow* m_pPlateRow;
    CInfoField* m_pSpeed;
    CInfoField* m_pLane;
    CInfoField* m_pDirection;
    CInfoField* m_pType;
    CInfoField* m_pBrand;
    CInfoField* m_pColor;
    CInfoField* m_pSection;
    CInfoField* m_pRestriction;
};

} // namespace MonitorUI
