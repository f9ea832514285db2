#pragma once

#include "MonitorUI/UI/EventInfoView/AlarmInfo/BaseAlarmInfo.h"

class QScrollArea;

namespace MonitorUI {

class CAlarmMapColumn;

/// How the host shows the card. Only the detail pane and the pop-up have layouts of their own; a host in
/// LayerOnly mode is sent the parking layer of an alarm but nothing is located on a map for it.
enum class AlarmShowMode_e { Plain = -1, DetailPane = 1, LayerOnly = 2, LinkagePopup = 4 };

/// The card of a live alarm: one scrolling column and, where the host wants it, a map beside it.
class CRealAlarmInfo : public CBaseAlarmInfo
{
    Q_OBJECT

public:
    explicit CRealAlarmInfo(QWidget* parent = nullptr);

    /// The facade of the map pages.
    void SetMapInterfaceSetManager(Vicore::CInterfaceSetManager* pFacade);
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
    /// An inactive card hides its map pages and the arrows that turn between the maps of a combined event.
    void SetEmapActive(bool bActive);
    /// Lays the map column out again; the card looks the same either way.
    void SetDisplayOption(bool bOption);
    void SetEmapParam(QWidget* pOwner);
    void UpdateAlarmMap(bool bShow, int iMap);
    /// Turns the map to its parking-lot page.
    void SelectMapTab(bool bSelect, int iMap);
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
    void OnViewContactClicked();
    /// The width of the map column beside an alarm column of that width.
    static int MapWidth(int iAlarmInfoWidth);
    void ApplyShowMode();
    void FitColumnToPane();
    void LayoutMapColumn();

    QWidget* m_pRoot;
    QWidget* m_pAlarmInfo;
    QScrollArea* m_pScrollArea;
    QWidget* m_pMapColumn;
    CAlarmMapColumn* m_pMaps;
    /// Handed to the second map page, which each combined event gets anew.
    Vicore::CInterfaceSetManager* m_pMapInterfaceSetManager = nullptr;
    QWidget* m_iEmapParam = nullptr; ///< the owner widget of the map pages
    AlarmShowMode_e m_iShowMode = AlarmShowMode_e::Plain;
    // Where the shown alarm happened
    std::string m_strSourceCode;
    float m_fGpsX = 0;
    float m_fGpsY = 0;
    QString m_strHydrologyId;
};

} // namespace MonitorUI
