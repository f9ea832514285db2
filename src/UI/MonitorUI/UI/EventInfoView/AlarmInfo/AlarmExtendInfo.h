#pragma once

#include "MonitorUI/UI/EventInfoView/AlarmDetailInfo.h"
#include "MonitorUI/UI/EventInfoView/AlarmDetailRecords.h"

#include <QWidget>

#include <map>

class QLabel;
class QStackedWidget;

namespace WYGUI {
class WyBlockTabBar;
}

namespace MonitorUI {

class CBaseExentAlarmInfo;

/// The part of an alarm card that holds its extended information: one page for each alarm of a combined event, and
/// as tall as the page that is shown.
class CAlarmExtendInfo : public QWidget
{
    Q_OBJECT

public:
    explicit CAlarmExtendInfo(QWidget* parent = nullptr);

    void SetCombinationAlarmInfo(const AlarmSubRecord_t& stuCombination) { m_struCombinationInfo = stuCombination; }
    void SetExtendLayout(bool bSingleColumn, int iValueWidth);
    /// The room that the pages and their heading need; 0 without a page.
    int GetExtendHeight() const;
    void RefreshExtendWidgets();
    void Clear();

    /// Takes a card that was built elsewhere, in place of the one of the same alarm.
    void AddExtendWidget(CBaseExentAlarmInfo* pCard);
    CBaseExentAlarmInfo* FindExtendWidget(const std::string& strAlarmId) const;

    // These make the alarm's card or fill it again. A record is dropped when its alarm has a card of another kind.
    /// A stranger's face goes to the stranger card.
    void UpdateFaceArmAlarmInfo(const FaceArmAlarmInfo& stuInfo);
    void UpdateStrangerFaceInfo(const FaceArmAlarmInfo& stuInfo);
    void UpdateVehicleArmAlarmInfo(const VehicleArmAlarmWithDouPicInfo& stuInfo);
    void UpdateVehicleViolationAlarmInfo(const VehicleViolationAlarmInfo& stuInfo);
    void UpdateEntranceAlarmInfo(const EntranceAlarmInfoParam& stuInfo);
    void UpdateTrafficAlarmInfo(const TrafficInfo& stuInfo);
    void UpdateAccessRecordInfo(const AccessRecordInfo& stuInfo);
    void UpdateAlarmRuleInfo(const AlarmLogical::AlarmCustomStayPesrsonRlueInfo_t& stuInfo);

    // These go to every card of the same plate or person.
    void UpdateVehicleAndOwnerInfo(const VehicleAndOwnerInfo& stuInfo);
    void UpdatePersonDetailInfo(const PersonDetailInfo& stuInfo);
    void UpdatePersonInfo(const PersonDetailInfo& stuInfo);

signals:
    void SignalShowMoreBtnVisible(bool bVisible);
    void SignalExtendHeightChanged();

protected slots:
    /// Shows the page at the tab's place and tells whether the card of its sub-alarm offers more.
    void OnTabbarChanged(int iIndex);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    /// Whether a card is given the host's column flag and width.
    enum class Layout_e { Given, Own };

    /// `fill` is a member of the card, or a function of the card and the record.
    template <class Card, class Record, class Fill>
    void UpdateCard(const Record& stuInfo, Fill fill, Layout_e eLayout = Layout_e::Given);
    template <class Card>
    std::vector<Card*> Cards() const;

    /// The page of an alarm of a combined event, counted from 0; 0 for a plain alarm or a code the event lacks.
    int GetAlarmIndex(const std::string& strAlarmCode) const;
    CBaseExentAlarmInfo* CardOfSubAlarm(int iIndex) const;
    void InsertExtendWidget(const std::string& strAlarmId, CBaseExentAlarmInfo* pCard);
    /// Files a card that is in the stack already and fits the heading and the height to the pages.
    void RegisterPage(CBaseExentAlarmInfo* pCard);
    void UpdateTabbarState();
    void AdjustExtendHeight();

    WYGUI::WyBlockTabBar* m_pTabBar;
    QLabel* m_pTitle;
    QWidget* m_pPageArea;
    QStackedWidget* m_pStack;

    std::map<std::string, CBaseExentAlarmInfo*> m_mapExtendWidget;
    AlarmSubRecord_t m_struCombinationInfo;
    bool m_bStyleLoaded = false;
    bool m_bVertical = true;
    int m_iContentWidth = 0;
    int m_iCurrentIndex = 0; ///< the tab last chosen, which is the index of its sub-alarm
    int m_iCurrentHeight = 0;
};

} // namespace MonitorUI
