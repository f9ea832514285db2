#include "Corvane/MainWindow/TitleBar/NavBar.h"

#include "Corvane/MainWindow/SignalContainer.h"
#include "Corvane/MainWindow/TitleBar/NavButton.h"

#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QPropertyAnimation>
#include <QUuid>

namespace Corvane {
namespace {

constexpr int SlideMs = 200;
constexpr QSize DragPictureSize(300, 200);
constexpr QPoint DragHotSpot(0, -5);

/// The tab that is being dragged between windows. Any program can offer drag data of the bar's format, so a drop
/// counts only with this token.
struct TabDrag_t
{
    QByteArray token;
    QPointer<CSignalContainer> pTarget;
};

TabDrag_t& CurrentDrag()
{
    static TabDrag_t drag;
    return drag;
}

bool IsOwnDrag(const QMimeData* pData)
{
    return !CurrentDrag().token.isEmpty() && pData->data(CNavBar::DragFormat) == CurrentDrag().token;
}

} // namespace

void CNavBar::OnNavButtonLeftClicked(const QMouseEvent* event)
{
    m_iLastMouseX = event->globalX();
    emit SignalGetPreSelectedItemEvent();
}

void CNavBar::OnNavButtonReleased(const QString& strWidgetId)
{
    LayOut();
    emit SignalOpenWidgetEvent(strWidgetId);
}

void CNavBar::OnNavButtonMove(const QString& strWidgetId, const QMouseEvent* event)
{
    const int iIndex = IndexOf(strWidgetId);
    if (iIndex < 0)
        return;
    if (event->y() < 0 || event->y() > height())
        return DragOut(m_tabs[iIndex]);

    // A step that would take the tab further past Home, or past the last tab, is left out.
    CNavButton* pButton = m_tabs[iIndex].pButton;
    const int iStep = event->globalX() - m_iLastMouseX;
    const CNavButton* pFirst = m_tabs.front().pButton;
    const int iLeftLimit = FirstMovableIndex() > 0 ? pFirst->x() + pFirst->width() : 0;
    int iTotal = 0;
    for (const NavButtonInfo_t& tab : m_tabs)
        iTotal += tab.pButton->width();
    if ((pButton->x() < iLeftLimit && iStep < 0) || (pButton->x() + pButton->width() > iTotal && iStep > 0))
        return;

    pButton->move(pButton->x() + iStep, 0);
    SwapWithPassedNeighbour(iIndex, iStep <= 0);
    m_iLastMouseX = event->globalX();
    update();
}

void CNavBar::SwapWithPassedNeighbour(int iIndex, bool bLeftwards)
{
    const int iOther = bLeftwards ? iIndex - 1 : iIndex + 1;
    if (iOther < FirstMovableIndex() || iOther >= Count() || m_tabs[iOther].pButton->isHidden())
        return;

    NavButtonInfo_t& dragged = m_tabs[iIndex];
    NavButtonInfo_t& neighbour = m_tabs[iOther];
    const int iThird = m_tabs.front().pButton->width() / 3;
    const bool bPassed = bLeftwards ? dragged.pButton->x() < neighbour.iX + 2 * iThird
                                    : dragged.pButton->geometry().right() > neighbour.iX + iThird;
    if (!bPassed)
        return;

    auto* pSlide = new QPropertyAnimation(neighbour.pButton, "pos", this);
    pSlide->setDuration(SlideMs);
    pSlide->setEndValue(QPoint(dragged.iX, 0));
    pSlide->start(QAbstractAnimation::DeleteWhenStopped);
    std::swap(dragged.iX, neighbour.iX);
    std::swap(dragged, neighbour);
}

void CNavBar::DragOut(const NavButtonInfo_t& tab)
{
    if (!tab.pWidget)
        return;
    const QString strWidgetId = tab.strWidgetId;
    const QString strText = tab.pButton->GetTabText();
    tab.pButton->setDown(false);

    CurrentDrag() = {QUuid::createUuid().toByteArray(), nullptr};
    auto* pData = new QMimeData;
    pData->setData(DragFormat, CurrentDrag().token);
    auto* pDrag = new QDrag(this);
    pDrag->setMimeData(pData);
    pDrag->setPixmap(tab.pWidget->grab().scaled(DragPictureSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    pDrag->setHotSpot(DragHotSpot);

    // The drag runs its own event loop, in which the tab or the whole window may be closed.
    const QPointer<CNavBar> self(this);
    pDrag->exec(Qt::MoveAction);
    CSignalContainer* pTarget = std::exchange(CurrentDrag(), {}).pTarget;
    if (!self)
        return;
    LayOut();
    emit SignalDragOutWidgetEvent(strWidgetId, strText, pTarget);
}

void CNavBar::dragEnterEvent(QDragEnterEvent* event)
{
    if (IsOwnDrag(event->mimeData()))
        event->acceptProposedAction();
}

void CNavBar::dropEvent(QDropEvent* event)
{
    if (!IsOwnDrag(event->mimeData()))
        return;
    CurrentDrag().pTarget = qobject_cast<CSignalContainer*>(window());
    event->acceptProposedAction();
    LayOut();
}

} // namespace Corvane
