#include "facade/ToolWnd.h"

#include "widgets/WySingleton.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <utility>

namespace Vicore {

namespace {

/// The window manager restacks its windows a little after the click, the activation or the window that made it.
constexpr auto RestackDelay = std::chrono::milliseconds(100);

/// Sees the clicks on, the activation and the appearing of every window of the application.
class CRaiseFilter : public QObject
{
public:
    explicit CRaiseFilter(CToolWnd* pRegistry) : QObject(pRegistry), m_pRegistry(pRegistry) {}

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override
    {
        const QEvent::Type eType = pEvent->type();
        if ((eType == QEvent::MouseButtonRelease || eType == QEvent::WindowActivate) && pWatched->isWidgetType())
            m_pRegistry->RaiseToolsOver(static_cast<QWidget*>(pWatched)->window());
        // A window that comes up makes the window manager put a modal dialog back above it.
        if (eType == QEvent::Expose && pWatched->isWindowType()) {
            const QWidget* pShown = QWidget::find(static_cast<QWindow*>(pWatched)->winId());
            QWidget* pOnTop = QApplication::activeModalWidget() ? QApplication::activeModalWidget()
                                                                 : QApplication::activeWindow();
            if (pOnTop && (!pShown || !m_pRegistry->IsToolWnd(pShown)))
                m_pRegistry->RaiseToolsOver(pOnTop);
        }
        return false;
    }

private:
    CToolWnd* m_pRegistry;
};

} // namespace

CToolWnd& CToolWnd::Instance()
{
    return WYGUI::WySingleton<CToolWnd>::Instance();
}

void CToolWnd::AddToolWnd(QWidget* pTool, QWidget* pOwner, const QPoint& ptOffset)
{
    if (!pTool || !pOwner)
        return;
    const Tool_t* pKnown = Find(pTool);
    const bool bHiddenWithOwner = pKnown && pKnown->bHiddenWithOwner;
    DelToolWnd(pTool);
    m_vecTools.push_back({pTool, pOwner, ptOffset, bHiddenWithOwner});
    WatchWithAncestors(pOwner);
    if (!m_pRaiseFilter && QApplication::instance()) {
        m_pRaiseFilter = new CRaiseFilter(this);
        QApplication::instance()->installEventFilter(m_pRaiseFilter);
    }
}

void CToolWnd::DelToolWnd(QWidget* pTool)
{
    const auto isGone = [pTool](const Tool_t& tool) { return tool.pTool == pTool || !tool.pTool || !tool.pOwner; };
    m_vecTools.erase(std::remove_if(m_vecTools.begin(), m_vecTools.end(), isGone), m_vecTools.end());
}

bool CToolWnd::IsToolWnd(const QWidget* pTool) const
{
    return pTool && std::any_of(m_vecTools.begin(), m_vecTools.end(), [pTool](const Tool_t& tool) {
               return tool.pTool == pTool && tool.pOwner;
           });
}

void CToolWnd::AppMoveEvent()
{
    for (const QPointer<QWidget>& pTool : ToolsMovedBy(nullptr))
        Follow(pTool, QEvent::Move);
}

void CToolWnd::RaiseToolsOver(const QWidget* pWindow)
{
    const auto isOver = [pWindow](const Tool_t& tool) {
        return tool.pTool && tool.pOwner && tool.pTool->isWindow() && tool.pOwner->window() == pWindow;
    };
    // One click reaches the widget and each of its parents: the tools go up once, after the window manager.
    if (m_bRaisePending || std::none_of(m_vecTools.begin(), m_vecTools.end(), isOver))
        return;
    m_bRaisePending = true;
    QTimer::singleShot(RestackDelay, this, [this, isOver] {
        m_bRaisePending = false;
        for (const Tool_t& tool : m_vecTools) {
            if (isOver(tool) && tool.pTool->isVisible())
                tool.pTool->raise();
        }
    });
}

bool CToolWnd::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    switch (pEvent->type()) {
    case QEvent::ParentChange:
        WatchWithAncestors(static_cast<QWidget*>(pWatched));
        [[fallthrough]];
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
        for (const QPointer<QWidget>& pTool : ToolsMovedBy(static_cast<QWidget*>(pWatched)))
            Follow(pTool, pEvent->type());
        break;
    default:
        break;
    }
    return false;
}

void CToolWnd::WatchWithAncestors(QWidget* pWidget)
{
    for (; pWidget; pWidget = pWidget->isWindow() ? nullptr : pWidget->parentWidget())
        pWidget->installEventFilter(this);
}

CToolWnd::Tool_t* CToolWnd::Find(const QWidget* pTool)
{
    const auto position =
        std::find_if(m_vecTools.begin(), m_vecTools.end(), [pTool](const Tool_t& tool) { return tool.pTool == pTool; });
    return pTool && position != m_vecTools.end() ? &*position : nullptr;
}

// Moving, showing and hiding run the tool's own handlers, which may change the list: they come last.
void CToolWnd::Follow(QWidget* pTool, QEvent::Type eCause)
{
    Tool_t* pEntry = Find(pTool);
    if (!pEntry || !pEntry->pOwner)
        return;
    if (eCause == QEvent::Hide) {
        pEntry->bHiddenWithOwner |= pTool->isVisible();
        return pTool->hide();
    }
    const bool bComesBack =
        eCause == QEvent::Show && pEntry->pOwner->isVisible() && std::exchange(pEntry->bHiddenWithOwner, false);
    pTool->move(pEntry->pOwner->mapToGlobal(pEntry->ptOffset));
    if (bComesBack)
        pTool->show();
}

std::vector<QPointer<QWidget>> CToolWnd::ToolsMovedBy(const QWidget* pWidget) const
{
    std::vector<QPointer<QWidget>> vecTools;
    for (const Tool_t& tool : m_vecTools) {
        if (tool.pTool && tool.pOwner && tool.pTool->isWindow() && (!pWidget || pWidget->isAncestorOf(tool.pOwner)))
            vecTools.push_back(tool.pTool);
    }
    return vecTools;
}

} // namespace Vicore
