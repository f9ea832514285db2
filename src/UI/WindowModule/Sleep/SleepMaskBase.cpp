/*
 * Decides when a mask appears over its window and passes mouse and drop input on as signals.
 * Showing depends on three conditions: the owner's wish in m_bMaskShow, the window's visibility in
 * m_bWndVisible, and IsMaskActive, which a derived mask answers. Changes usually hide the mask and
 * start a single-shot timer, whose handler checks conditions again before ShowNow; entering full
 * screen can show it at once. The window pointer is not owned and may be null, so it is tested
 * before each use.
 */
#include "WindowModule/Sleep/SleepMaskBase.h"

#include "WindowModule/Cover/WndBar.h"
#include "WindowModule/Window/BaseVideoWnd.h"
#include "WindowModule/Window/WndDragDrop.h"

#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

namespace WindowModule {

using namespace std::chrono_literals;

namespace {
// The longer delay applies after leaving full screen, the shorter one to StartShowTimer.
constexpr auto FullScreenSettleDelay = 1000ms;
constexpr auto ShowDelay = 500ms;
} // namespace

CSleepMaskBase::CSleepMaskBase(QWidget* pParent) : CWndCover(pParent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setMouseTracking(true);
    setAcceptDrops(true);
}

CSleepMaskBase::~CSleepMaskBase()
{
    if (m_pFullScreenTimer)
        m_pFullScreenTimer->stop();
    if (m_pShowTimer)
        m_pShowTimer->stop();
}

void CSleepMaskBase::ClearWndTip()
{
    if (m_pVideoWnd)
        m_pVideoWnd->SetWndTip({});
}

QString CSleepMaskBase::GetWndTip() const
{
    return m_pVideoWnd ? m_pVideoWnd->GetWndTip() : QString();
}

// Bar areas

void CSleepMaskBase::SetBarArea(const SleepBarArea_t& area)
{
    // An area with an id already in the map replaces the old one, so a bar that moves can simply
    // be set again.
    m_barAreas[area.iId] = area;
    update();
}

void CSleepMaskBase::RemoveBarArea(int iId)
{
    m_barAreas.erase(iId);
    update();
}

void CSleepMaskBase::SetTopBarHeight(int iHeight)
{
    m_iTopBarHeight = iHeight;
    update();
}

void CSleepMaskBase::paintEvent(QPaintEvent*)
{
    // The bars are stacked over the mask, so they stay visible and take their own clicks; what the mask drew under
    // them is left as it is.
    QPainter painter(this);
    // With alpha 0 and the painter's default blending, drawing changes no pixel already there.
    const QColor clear(255, 255, 255, 0);
    painter.setPen(clear);
    painter.setBrush(clear);
    for (const auto& [iId, area] : m_barAreas) {
        if (!area.rect.isEmpty())
            painter.drawRect(area.rect);
    }
    painter.drawRect(0, 0, width(), m_iTopBarHeight);
}

// Showing and hiding

QTimer* CSleepMaskBase::FullScreenTimer()
{
    // The timer is made on first use, so the pointer may still be null; IsFullScreenTimerActive
    // allows for that.
    if (!m_pFullScreenTimer) {
        m_pFullScreenTimer = new QTimer(this);
        m_pFullScreenTimer->setSingleShot(true);
        m_pFullScreenTimer->setInterval(FullScreenSettleDelay);
        connect(m_pFullScreenTimer, &QTimer::timeout, this, &CSleepMaskBase::OnFullScreenTimeOut);
    }
    return m_pFullScreenTimer;
}

QTimer* CSleepMaskBase::ShowTimer()
{
    if (!m_pShowTimer) {
        m_pShowTimer = new QTimer(this);
        m_pShowTimer->setSingleShot(true);
        m_pShowTimer->setInterval(ShowDelay);
        connect(m_pShowTimer, &QTimer::timeout, this, &CSleepMaskBase::OnShowTimeOut);
    }
    return m_pShowTimer;
}

bool CSleepMaskBase::IsShowTimerActive() const
{
    return m_pShowTimer && m_pShowTimer->isActive();
}

bool CSleepMaskBase::IsFullScreenTimerActive() const
{
    return m_pFullScreenTimer && m_pFullScreenTimer->isActive();
}

void CSleepMaskBase::StartShowTimer()
{
    // Starting a running timer begins its interval again, so a burst of changes ends in one show:
    // calls at 0 and 300 ms show the mask at 800 ms.
    ShowTimer()->start();
}

void CSleepMaskBase::ShowNow()
{
    show();
    raise();
    // The window's bars stay over the mask.
    if (parentWidget()) {
        // The bars searched for are siblings of the mask. They are raised after it because raising
        // the mask has just put it above them.
        for (auto* pBar : parentWidget()->findChildren<CWndBar*>(QString(), Qt::FindDirectChildrenOnly))
            pBar->raise();
    }
}

void CSleepMaskBase::HideNow()
{
    // Timers keep running here, so a pending one may still fire on a hidden mask; OnShowTimeOut
    // therefore tests the conditions again.
    hide();
}

void CSleepMaskBase::SetMaskShow(bool bShow, bool bFromState)
{
    // The wish is stored before the other tests, so it still counts when the window or the state
    // catches up later.
    m_bMaskShow = bShow;
    if (!bShow)
        return HideNow();
    if (!IsMaskActive())
        return;
    // For a hidden window the timer is started anyway: if the window is shown within the delay,
    // the mask appears, otherwise the timeout does nothing.
    if (bFromState && !m_bWndVisible)
        return StartShowTimer();
    // The full-screen timer will bring the mask up itself; starting the shorter one as well could
    // show it before the window has settled.
    if (IsFullScreenTimerActive())
        return;
    HideNow();
    StartShowTimer();
}

void CSleepMaskBase::SetWndVisible(bool bVisible)
{
    // A repeated value has to stop here, or a mask already on screen would be hidden and shown
    // again after the delay.
    if (bVisible == m_bWndVisible)
        return;
    m_bWndVisible = bVisible;
    if (!bVisible || !m_bMaskShow)
        return HideNow();
    if (IsMaskActive() && !IsFullScreenTimerActive()) {
        HideNow();
        StartShowTimer();
    }
}

void CSleepMaskBase::OnFullScreenChanged(bool bFullScreen)
{
    if (bFullScreen) {
        // Going back into full screen within a second of leaving it cancels the pending settle
        // timer. The mask is shown at once if all three conditions hold, and the show timer then
        // raises it again after 500 ms.
        FullScreenTimer()->stop();
        if (m_bMaskShow && m_bWndVisible && IsMaskActive())
            ShowNow();
        return StartShowTimer();
    }
    if (m_pVideoWnd)
        m_pVideoWnd->setFocus(Qt::OtherFocusReason);
    HideNow();
    FullScreenTimer()->start();
}

void CSleepMaskBase::OnFullScreenTimeOut()
{
    if (m_bWndVisible && IsMaskActive())
        ShowNow();
}

void CSleepMaskBase::OnShowTimeOut()
{
    // Any of the three conditions may have changed during the delay, so none is taken from the
    // time the timer was started.
    if (m_bMaskShow && m_bWndVisible && IsMaskActive())
        ShowNow();
}

// The mouse: what the window would have heard

void CSleepMaskBase::mousePressEvent(QMouseEvent* pEvent)
{
    m_bLeftPressed = pEvent->button() == Qt::LeftButton;
    // The window gets press and release together on the press, so it has had its whole click
    // before a drag can begin.
    emit SignalPressPressEvent(pEvent->pos());
    emit SignalPressReleaseEvent(pEvent->pos().x(), pEvent->pos().y());
}

void CSleepMaskBase::mouseReleaseEvent(QMouseEvent*)
{
    // The press has told the window already; the surface underneath must not hear a release without its press.
    m_bLeftPressed = false;
}

void CSleepMaskBase::mouseDoubleClickEvent(QMouseEvent* pEvent)
{
    // The second press of a double click reaches the window too, as it does on the picture itself.
    const QPointer<CSleepMaskBase> self(this);
    // A receiver may destroy the mask while handling the signal, so the base class is called only
    // if self is still set.
    emit SignalActionSignal(ActiveEvent_DoubleClick, pEvent->pos(), {});
    if (self)
        CWndCover::mouseDoubleClickEvent(pEvent);
}

void CSleepMaskBase::mouseMoveEvent(QMouseEvent* pEvent)
{
    // Mouse tracking also delivers moves with no button held. Both tests are needed: the flag says
    // that the press began on this mask, the event that the button is still down.
    if (!m_bLeftPressed || !(pEvent->buttons() & Qt::LeftButton))
        return;
    // Clearing the flag before the drag means that further moves cannot start a second one until
    // the next press.
    m_bLeftPressed = false; // the drag swallows the release
    const QPointer<CSleepMaskBase> self(this);
    const DraggedWnd_t wnd{m_pVideoWnd ? m_pVideoWnd->GetWndIndex() : 0,
                           m_pVideoWnd ? m_pVideoWnd->GetDragToken() : 0};
    ExecWndDrag(this, wnd, grab());
    if (self)
        emit SignalActionSignal(ActiveEvent_MouseMove, pEvent->pos(), {});
}

void CSleepMaskBase::enterEvent(QEvent* pEvent)
{
    CWndCover::enterEvent(pEvent);
    emit SignalActionSignal(ActiveEvent_Enter, {}, {});
}

void CSleepMaskBase::leaveEvent(QEvent* pEvent)
{
    CWndCover::leaveEvent(pEvent);
    emit SignalActionSignal(ActiveEvent_Leave, {}, {});
}

// Drops: those that the window takes

void CSleepMaskBase::dragEnterEvent(QDragEnterEvent* pEvent)
{
    AnswerDrag(*pEvent, this);
}

void CSleepMaskBase::dragMoveEvent(QDragMoveEvent* pEvent)
{
    AnswerDrag(*pEvent, this);
}

void CSleepMaskBase::dropEvent(QDropEvent* pEvent)
{
    const DraggedWnd_t target{m_pVideoWnd ? m_pVideoWnd->GetWndIndex() : 0,
                              m_pVideoWnd ? m_pVideoWnd->GetDragToken() : 0};
    // A window dragged from this mask and dropped back onto it is not reported. Other drops reach
    // the window only if ReadDrop can make an event of them.
    if (pEvent->source() != this && pEvent->mimeData()) {
        if (const auto drop = ReadDrop(*pEvent->mimeData(), target))
            emit SignalActionSignal(drop->eEvent, drop->param1, drop->param2);
    }
    CWndCover::dropEvent(pEvent);
}

} // namespace WindowModule
