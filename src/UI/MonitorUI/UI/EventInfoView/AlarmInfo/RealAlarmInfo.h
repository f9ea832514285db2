#pragma once

#include "MonitorUI/UI/EventInfoView/AlarmInfo/BaseAlarmInfo.h"

class QScrollArea;

namespace MonitorUI {

class CAlarmMapColumn;

enum class AlarmShowMode_e { Plain = -1, DetailPane = 1, LinkagePopup = 4 };

/// The card of a live alarm: one scrolling column and, where the host wants it, a map beside it.
class CRealAlarmInfo : public CBaseAlarmInfo
{
    Q_OBJECT

public:
    explicit CRealAlarmInfo(QWidget* parent = nullptr);

    void SetInterfaceSetManager(Vicore::CInterfaceSetManager* pFacade) override;
    void UnInit() override;
    void Clear() override;
    void OnUpdateAlarmInfo(const AlarmDetailInfo_t& stuAlarm) override;

    void SetShowMode(AlarmShowMode_e eMode);
    void SetContactBtnVisible(bool bVisible);
    /// Only the linkage pop-up has this button.
    void SetShowMoreBtnVisible(bool bVisible);

    // The maps. `iMap` is the alarm's position in a combined event, else 0.
    void SetMapVisible(bool bVisible);
    /// Before the card goes: the pages of the maps end.
    void CloseMaps();
    /// The arrows that turn between the maps of a combined event.
    void SetMapToolsVisible(bool bVisible);
    void SetEmapParam(QWidget* pOwner);
    void UpdateAlarmMap(bool bShow, int iMap);
    /// Turns the map to its parking-lot page.
    void SelectMapTab(int iMap);
    void OnUpdateLayerInfo(const EntranceAlarmInfoParam& stuParking, int iMap);

signals:
    void sgnEmapDoubleClicked(int iIndex);
    void sgnShowMoreBtnClicked(bool bShowMore);
    void sgnViewContactClicked();

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void FitColumnToPane();

    QScrollArea* m_pScrollArea;
    CAlarmMapColumn* m_pMaps;
    AlarmShowMode_e m_eShowMode = AlarmShowMode_e::Plain;
};

} // namespace MonitorUI
