#pragma once

#include "MonitorUI/UI/EventInfoView/Cards/PlateCard.h"

namespace MonitorUI {

struct EntranceAlarmInfoParam;

/// The card of an alarm at an entrance, exit or parking space.
class CEntranceInfo : public CPlateCard
{
    Q_OBJECT

public:
    explicit CEntranceInfo(QWidget* parent = nullptr);

    void SetEntranceAlarmInfo(const EntranceAlarmInfoParam& stuInfo);

    /// The two largest units of a duration; "--" below a minute.
    static QString FormatDuration(qint64 llSeconds);
    /// "--" for a time that is not after 1970.
    static QString FormatEntranceTime(qint64 llSeconds);

private:
    // Each returns its share of the card's height.
    int ShowPlace(const EntranceAlarmInfoParam& stuInfo);
    int ShowAlarmRows(const EntranceAlarmInfoParam& stuInfo);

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
};

} // namespace MonitorUI
