#pragma once

#include "MonitorUI/UI/EventInfoView/Cards/FieldCard.h"

class QStandardItemModel;

namespace AlarmLogical {
struct AlarmCustomStayPesrsonRlueInfo_t;
}

namespace WYGUI {
class WyTableView;
}

namespace MonitorUI {

/// The card of a rule that counts the people who stay in the areas of several channels. Its height is its own.
class CAlarmRuleInfo : public CFieldCard
{
    Q_OBJECT

public:
    explicit CAlarmRuleInfo(QWidget* parent = nullptr);

    void SetAlarmRuleInfo(const AlarmLogical::AlarmCustomStayPesrsonRlueInfo_t& stuInfo);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void FitNameColumns();

    QLabel* m_pThreshold;
    QLabel* m_pStayCount;
    WYGUI::WyTableView* m_pTable;
    QStandardItemModel* m_pModel;
    bool m_bFlagged = false; ///< a channel is marked as an exception
};

} // namespace MonitorUI
