/*
 * Provides a see-through bar with a close button, by which an e-map window is dragged, dropped on
 * and double-clicked. A press stores its position, and later moves compare against it until the
 * distance starts a drag. The window index and owner id identify this window both as drag source
 * and as drop target, so both should be set before dragging. Drops and double clicks leave as
 * signals.
 */
#include "WindowModule/ToolBar/EmapWndToolBar.h"

#include "WindowModule/Window/WndDragDrop.h"
#include "base/Log.h"
#include "widgets/WyButtons.h"

#include <QDropEvent>

namespace WindowModule {

namespace {
constexpr int SmallBtnSize = 10;
}

CEmapWndToolBar::CEmapWndToolBar(QWidget* pParent) : CVideoWndToolBar("CEmapWndToolBar", pParent)
{
    setAcceptDrops(true);
    setMouseTracking(true);
    setAttribute(Qt::WA_TranslucentBackground);
    setCursor(Qt::OpenHandCursor);
    SetSmallBtnSize(SmallBtnSize);
}

std::vector<int> CEmapWndToolBar::GetBtnList(int iKind) const
{
    return iKind == EmapKind ? std::vector{CloseBtn} : std::vector<int>();
}

void CEmapWndToolBar::CreateButton(int iId)
{
    // Without its own cursor the button would inherit the bar's open hand.
    if (iId == CloseBtn)
        AddButton({CloseBtn, "BTN_CLOSE", QT_TR_NOOP("Close"), "20_general_cross.svg"})->setCursor(Qt::ArrowCursor);
}

void CEmapWndToolBar::SetWebView(QWidget* pWebView)
{
    // The pointer clears itself when the view is destroyed, after which a new view is accepted.
    if (!m_pWebView)
        m_pWebView = pWebView;
}

void CEmapWndToolBar::mousePressEvent(QMouseEvent* pEvent)
{
    m_pressPoint = pEvent->pos();
    CVideoWndToolBar::mousePressEvent(pEvent);
}

void CEmapWndToolBar::mouseMoveEvent(QMouseEvent* pEvent)
{
    // A move with the button held belongs to the bar; the page underneath must not select or pan meanwhile.
    if (!(pEvent->buttons() & Qt::LeftButton))
        return CVideoWndToolBar::mouseMoveEvent(pEvent);
    // Shorter moves end here without reaching the base class. When the view is gone or the bar has
    // no parent, the drag starts with an empty picture.
    if (IsDragDistance({m_pressPoint, pEvent->pos()}))
        ExecWndDrag(this, {GetWndIndex(), m_uOwnerId}, m_pWebView && parentWidget() ? m_pWebView->grab() : QPixmap(),
                    false);
}

void CEmapWndToolBar::mouseDoubleClickEvent(QMouseEvent* pEvent)
{
    CVideoWndToolBar::mouseDoubleClickEvent(pEvent);
    // The window answers the double click; the page underneath is not to get it as well.
    pEvent->accept();
    // The position is in the bar's own coordinates.
    emit SgnDoubleClick(pEvent->pos());
}

void CEmapWndToolBar::dragEnterEvent(QDragEnterEvent* pEvent)
{
    if (!pEvent || !pEvent->mimeData()) {
        KLOG_INFO("dropEvent param is NULL");
        return;
    }
    AnswerDrag(*pEvent, this);
    CVideoWndToolBar::dragEnterEvent(pEvent);
}

void CEmapWndToolBar::dropEvent(QDropEvent* pEvent)
{
    if (!pEvent || !pEvent->mimeData()) {
        KLOG_INFO("dropEvent param is NULL");
        return;
    }
    const std::optional<WndDrop_t> drop = ReadDrop(*pEvent->mimeData(), {GetWndIndex(), m_uOwnerId});
    // Other kinds of payload emit nothing here and just go on to the base class.
    if (drop && drop->eEvent == ActiveEvent_DropWindow)
        emit SgnChangeWndOrder(drop->param1.toByteArray());
    CVideoWndToolBar::dropEvent(pEvent);
}

} // namespace WindowModule
