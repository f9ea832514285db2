#pragma once

#include "MonitorUI/UI/EventInfoView/Map/AlarmMapUrls.h"

#include <QWidget>

class QLabel;
class QStackedWidget;

namespace MonitorUI {

class CEventInfoEmapWnd;
class CEventInfoLayerWnd;

/// The page type codes of the map tabs.
enum class MapTab_e { Emap = 4, ParkingLot = 5 };

/// Where an alarm happened: the site's map page, or a placeholder when the alarm cannot be shown on it, and the
/// plan of a parking layer.
class CAlarmMap : public QWidget
{
    Q_OBJECT

public:
    /// The only mode that the alarm panels use: with the parking layer page.
    static constexpr int PanelMode = 1;
    /// The argument of sgnEmapDoubleClicked.
    static constexpr int EmapDoubleClick = 3;

    explicit CAlarmMap(QWidget* parent = nullptr);

    void Init(Vicore::CInterfaceSetManager* pFacade, int iMode = PanelMode);
    void InitEmapWnd(int iMode);
    /// The widget that gets the keyboard focus back from the page.
    void SetEmapParam(QWidget* pOwner);
    void Reset();
    void CloseMap();

    /// Only alarms of the current site are shown. The page loads with OnTabCurrentIndexChange.
    void ShowAlarmPosition(bool bHasPosition, const AlarmLocation_t& stuLocation);
    /// A MapTab_e; nothing while the placeholder stands in for the map.
    void OnTabCurrentIndexChange(int iType);
    void OnTabCurrentIndexChange(MapTab_e eTab) { OnTabCurrentIndexChange(int(eTab)); }
    /// 0, or the failure of CEventInfoEmapWnd::OpenParkingLayer.
    int OpenParkingLayer(const EntranceAlarmInfoParam& stuParking);
    void SetEmapVisible(bool bVisible);

    CEventInfoLayerWnd* GetLayerWnd() const { return m_pLayer; }

signals:
    void sgnTabCurrentIndexChangeMap(int iType);
    void sgnEmapDoubleClicked(int iType);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void OnMapDoubleClick();
    void FixWidths();

    int m_iMode = PanelMode;
    Vicore::CInterfaceSetManager* m_pInterfaceSetManager = nullptr;

    QWidget* m_pAlarmMap;
    QStackedWidget* m_pStack;
    QWidget* m_pPageMap;
    QWidget* m_pMap;
    CEventInfoEmapWnd* m_pEmap;
    QWidget* m_pNoMap;
    CEventInfoLayerWnd* m_pLayer;
};

} // namespace MonitorUI
