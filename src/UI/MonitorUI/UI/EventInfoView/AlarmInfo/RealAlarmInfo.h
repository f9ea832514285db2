#pragma once

#include "MonitorUI/UI/EventInfoView/AlarmInfo/BaseAlarmInfo.h"

class QScrollArea;

namespace MonitorUI {

enum class AlarmShowMode_e { Plain = -1, DetailPane = 1, LinkagePopup = 4 };

/// The card of a live alarm: one scrolling column.
class CRealAlarmInfo : public CBaseAlarmInfo
{
    Q_OBJECT

public:
    explicit CRealAlarmInfo(QWidget* parent = nullptr);

    void SetShowMode(AlarmShowMode_e eMode);
    void SetContactBtnVisible(bool bVisible);
    /// Only the linkage pop-up has this button.
    void SetShowMoreBtnVisible(bool bVisible);

signals:
    void sgnShowMoreBtnClicked(bool bShowMore);
    void sgnViewContactClicked();

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    void FitColumnToPane();

    QScrollArea* m_pScrollArea;
    AlarmShowMode_e m_eShowMode = AlarmShowMode_e::Plain;
};

} // namespace MonitorUI
