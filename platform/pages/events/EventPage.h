#pragma once

#include "pages/frame/Page.h"

#include <QHash>

class QTabWidget;

namespace Vicore {
class CAlarmEvent;
}

namespace WYGUI {
class WyTableView;
}

namespace MonitorUI {
class CEventInfoCaptureWnd;
class CEventInfoDetailWnd;
class CEventInfoLayerWnd;
} // namespace MonitorUI

namespace Pages {

class CAlarmListModel;

/// The alarms since the login, beside the details and pictures of the chosen one.
class CEventPage : public CPage
{
    Q_OBJECT

public:
    CEventPage(const PageContext_t& context, QWidget* parent);
    ~CEventPage() override;

    void ShowPage(const QString& strModuleId, const QString& strText, const QVariant& value) override;
    void OnEvent(int iEvent, const QVariant& first, const QVariant& second) override;
    void OnSiteRemoved(int iSessionId) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* BuildDetailPanes();
    void OnAlarmEvent(const Vicore::CAlarmEvent* pEvent);
    void JumpToAlarm(const QString& strJump);
    void ShowCurrentAlarm();

    CAlarmListModel* m_pAlarms;
    WYGUI::WyTableView* m_pTable;
    QTabWidget* m_pTabs;
    MonitorUI::CEventInfoDetailWnd* m_pDetail;
    MonitorUI::CEventInfoDetailWnd* m_pRecord;
    MonitorUI::CEventInfoCaptureWnd* m_pSnapshots;
    MonitorUI::CEventInfoLayerWnd* m_pLayer;

    int m_iShownSessionId = -1;
    QHash<QString, QString> m_pictureFiles; ///< by address
};

} // namespace Pages
