#pragma once

#include "pages/frame/Page.h"

#include <QHash>

#include <optional>

class QScrollArea;
class QTabWidget;

namespace Vicore {
class CAlarmEvent;
}

namespace WYGUI {
class WyEmptyPage;
class WyTableView;
} // namespace WYGUI

namespace MonitorUI {
class CEventInfoCaptureWnd;
class CEventInfoDetailWnd;
class CEventInfoLayerWnd;
} // namespace MonitorUI

namespace Pages {

class CAlarmListModel;

/// The alarms that the sites keep, and those raised since the login, beside the details and pictures of the chosen one.
class CEventPage : public CPage
{
    Q_OBJECT

public:
    CEventPage(const PageContext_t& context, QWidget* parent);
    ~CEventPage() override;

    void ShowPage(const QString& strModuleId, const QString& strText, const QVariant& value) override;
    void OnEvent(int iEvent, const QVariant& first, const QVariant& second) override;
    void OnSiteRemoved(int iSessionId) override;

    /// The alarm list's width on a page body of this width.
    static int ListWidthFor(int iBodyWidth);
    /// The alarm card's height in detail panes of this height, for a card that allows its lines iCardMost.
    static int CardHeightFor(int iPanesHeight, int iCardMost);
    /// How far the card's lines scroll so that its pictures end in a view of this height, without hiding the title.
    static int CardScrollFor(int iViewHeight, int iTitleTop, int iPicturesBottom);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* BuildDetailPanes();
    void LayOutPanes();
    /// The record in the details tab is as tall as its card's lines.
    void FitRecord();
    void BringCardPicturesIntoView();
    void OnAlarmEvent(const Vicore::CAlarmEvent* pEvent);
    /// A site keeps its alarms as a server does, so the list goes on from before the login; of one site when a
    /// session is given.
    void ListEarlierAlarms(std::optional<int> session = {});
    void JumpToAlarm(const QString& strJump);
    void ShowCurrentAlarm();

    QWidget* m_pBody = nullptr;
    QWidget* m_pPanes = nullptr;
    WYGUI::WyEmptyPage* m_pNoEvents = nullptr; ///< in the panes' place while no alarm is shown
    CAlarmListModel* m_pAlarms;
    WYGUI::WyTableView* m_pTable;
    QTabWidget* m_pTabs;
    MonitorUI::CEventInfoDetailWnd* m_pDetail;
    MonitorUI::CEventInfoDetailWnd* m_pRecord;
    MonitorUI::CEventInfoCaptureWnd* m_pSnapshots;
    MonitorUI::CEventInfoLayerWnd* m_pLayer;
    QScrollArea* m_pLayerArea = nullptr;
    QScrollArea* m_pCardLines = nullptr; ///< the card's own scroll area

    int m_iShownSessionId = -1;
};

} // namespace Pages
