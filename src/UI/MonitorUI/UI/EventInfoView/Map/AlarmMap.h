#pragma once

#include "MonitorUI/UI/EventInfoView/Map/AlarmMapUrls.h"

#include <QWidget>

class QStackedLayout;

namespace MonitorUI {

class CEventInfoEmapWnd;

enum class MapTab_e { Emap = 4, ParkingLot = 5 };

/// Where an alarm happened: the site's map, or a placeholder when the alarm cannot be shown on it.
class CAlarmMap : public QWidget
{
    Q_OBJECT

public:
    explicit CAlarmMap(QWidget* parent = nullptr);

    void Init(Vicore::CInterfaceSetManager* pFacade);
    /// The widget that gets the keyboard focus back from the page.
    void SetEmapParam(QWidget* pOwner);
    void Reset();
    void CloseMap();

    /// Only alarms of the current site are shown. The page loads with OnTabCurrentIndexChange.
    void ShowAlarmPosition(bool bHasPosition, const AlarmLocation_t& stuLocation);
    void OnTabCurrentIndexChange(MapTab_e eTab);
    bool OpenParkingLayer(const EntranceAlarmInfoParam& stuParking);
    void SetEmapVisible(bool bVisible);

signals:
    void sgnEmapDoubleClicked();

private:
    QStackedLayout* m_pPages;
    QWidget* m_pNoMap;
    QWidget* m_pMapPage;
    CEventInfoEmapWnd* m_pEmap;
    Vicore::CInterfaceSetManager* m_pInterfaceSetManager = nullptr;
};

} // namespace MonitorUI
