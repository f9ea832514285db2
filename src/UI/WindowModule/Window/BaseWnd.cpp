/*
 * Provides the common behaviour of windows in a cell: it turns mouse input and drops into signals,
 * runs the right-click menu, and paints a background, picture and tip. A press starts m_dragRect,
 * moves stretch it, and the release clears it or a window drag uses it up. Menus and signal
 * handlers can close the window while one of its methods is still running, so the menu code checks
 * that it is alive before going on. Attached shades are allowed to show only while the window
 * itself is shown.
 */
#include "WindowModule/Window/BaseWnd.h"

#include "WindowModule/Cover/BaseShadeWnd.h"
#include "WindowModule/Menu/SimpleRClickActions.h"
#include "WindowModule/Window/WndDragDrop.h"
#include "WindowModule/WindowConfig.h"
#include "base/Log.h"
#include "widgets/WyGlobal.h"

#include <QApplication>
#include <QCursor>
#include <QDateTime>
#include <QDropEvent>
#include <QPainter>
#include <QScreen>
#include <QToolTip>

#include <algorithm>

namespace WindowModule {

namespace {

constexpr qint64 MinClickIntervalMs = 100;
constexpr double CenterPixmapGain = 2.25;
constexpr int LongTipLine = 40;
constexpr QRgb TipColor = 0x80FFFFFF;

/// A menu that came up under the pointer took it while the pointer stood over the window, so the window's leave
/// found it still there and kept the bars; no leave follows when the menu gives the pointer back over another
/// window. The window hears that leave here, once the pointer is outside it.
void LeaveIfPointerGone(QWidget& wnd)
{
    if (!wnd.isVisible() || wnd.rect().contains(wnd.mapFromGlobal(QCursor::pos())))
        return;
    QEvent leave(QEvent::Leave);
    // Sent directly, so the event may live on the stack and has been handled when this returns.
    QCoreApplication::sendEvent(&wnd, &leave);
}

QSize Scaled(const QSize& size, double scale)
{
    return {int(size.width() * scale), int(size.height() * scale)};
}

} // namespace

QRect CenterPixmapRect(CenterPixmapMode_e eMode, const QSize& picture, const QSize& window, const QSize& screen)
{
    QSize size = window;
    if (eMode == CenterPixmap_Natural) {
        size = picture;
    } else if (eMode == CenterPixmap_Scaled) {
        // The scale is 1 when the window takes 4/9 of the screen's height: 2.25 * 480 / 1080 = 1.
        size = Scaled(picture, CenterPixmapGain * window.height() / screen.height());
        // Only a window no wider than it is high is fitted by width instead. For a 400x300 picture
        // in a 300x600 window on a 1920x1080 screen, the height gives 500x375, which is too wide,
        // and the width then gives 140x105.
        if (std::max(size.width(), size.height()) > window.width() && window.width() <= window.height())
            size = Scaled(picture, CenterPixmapGain * window.width() / screen.width());
    }
    // A picture larger than the window gets a negative offset, so it stays centred and is cut off
    // evenly.
    return {QPoint((window.width() - size.width()) / 2, (window.height() - size.height()) / 2), size};
}

int TipPointSize(const QString& strTip, const QSize& window)
{
    const QStringList lines = strTip.split('\n');
    // One line gets a sixth of the height, and more lines share a third of it: at 600 pixels that
    // is 100 for one line and 66 for three.
    int iSize = window.height() / (lines.size() == 1 ? 6 : 3 * lines.size());
    // Two lines have a rule of their own, where each line over 40 characters makes the text
    // smaller: at 600 pixels high the size is 50 with none, 40 with one and 33 with both.
    if (lines.size() == 2)
        iSize = window.height() / (3 * (4 + (lines[0].size() > LongTipLine) + (lines[1].size() > LongTipLine)));
    // The width sets a limit too: a window 800 wide allows at most 72, whatever its height.
    iSize = std::min(iSize, window.width() / 11);
    return iSize < 0 ? 1 : iSize;
}

CBaseWnd::CBaseWnd(QWidget* pParent) : CKeyboardWidget(pParent)
{
    setAcceptDrops(true);
    setMouseTracking(true);
    // Starting with an empty action means a right click finds one even if none is set later.
    SetRClickAction(new CEmptyRClickAction(this));
    connect(this, &CBaseWnd::sgnBaseWndRClick, this, &CBaseWnd::OnRightClick);
    connect(this, &CBaseWnd::sgnRClick, this, &CBaseWnd::OnRightClick);
}

CBaseWnd::~CBaseWnd()
{
    KLOG_INFO("CBaseWnd destroy");
}

void CBaseWnd::SetWindowConfig(CWindowConfig* pConfig)
{
    m_pWindowConfig = CWindowConfig::Share(pConfig);
}

// Events

void CBaseWnd::EmitWndGeneralEvent(Wnd_GeneralEvent_e eEvent, const QVariant& param1, const QVariant& param2)
{
    emit SignalWndGeneralEvent(m_iWndIndex, eEvent, param1, param2);
}

void CBaseWnd::EmitSingleWndEvent(Wnd_ActiveEvent_e eEvent, const QVariant& param1, const QVariant& param2)
{
    emit SignalSingleWndEvent(m_iWndIndex, eEvent, param1, param2);
}

void CBaseWnd::ClickWnd(int nWndNum, int x, int y)
{
    // Selection is announced for every kind of window, but sgnClick is held back for those without
    // a kind and for maps.
    EmitWndGeneralEvent(WndEvent_Selected, x, y);
    if (GetWndType() != WndType_None && GetWndType() != WndType_Emap)
        emit sgnClick(nWndNum, x, y);
}

bool CBaseWnd::IsClickToolBtnSoQuick(int iBtnIndex)
{
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // A button not seen before starts at 0, so its first click is accepted.
    qint64& last = m_lastClickTimes[iBtnIndex];
    // A refused click does not renew the time: after one accepted at 1000 ms, a click at 1060 is
    // refused and one at 1110 accepted. The absolute value keeps the button usable if the system
    // clock is set back.
    if (qAbs(now - last) < MinClickIntervalMs) {
        KLOG_INFO("btn index = %d, click so quick,cur %lld ms", iBtnIndex, now);
        return true;
    }
    last = now;
    return false;
}

// The right-click menu

void CBaseWnd::SetRClickAction(CWndRClickAction* pAction)
{
    // Setting the same action again must stop here, or the exchange below would schedule the
    // action in use for deletion.
    if (pAction == m_pRClickAction)
        return;
    // Null is allowed and leaves the window without a menu. A new action takes over the
    // alarm-window setting of the old one if that was on.
    if (pAction) {
        pAction->setParent(this);
        pAction->SetWndPtr(this);
        pAction->SetMenuCmd(this);
        if (m_pRClickAction && m_pRClickAction->IsAlarmWndEnabled())
            pAction->SetAlarmWndEnabled(true);
    }
    // Later, because the old action may be the one whose menu is open.
    if (CWndRClickAction* pOld = std::exchange(m_pRClickAction, pAction))
        pOld->deleteLater();
}

void CBaseWnd::SetRClickTargetTypeEnabled(bool bEnabled)
{
    if (m_pRClickAction)
        m_pRClickAction->SetAlarmWndEnabled(bEnabled);
}

void CBaseWnd::OnRightClick(int nWndNum, int nPointX, int nPointY)
{
    const bool bAllowed = !m_bRClickDisconnected && (!m_pWindowConfig || m_pWindowConfig->IsRClickMenuEnabled());
    if (!bAllowed || !m_pRClickAction)
        return;
    // The menu runs its own event loop, and the window may be closed meanwhile.
    const QPointer<CBaseWnd> self(this);
    m_pRClickAction->DoAction(nWndNum, nPointX, nPointY);
    // An entry chosen over a neighbouring window leaves the pointer there.
    if (self)
        LeaveIfPointerGone(*this);
}

void CBaseWnd::OnAlarmWindowCommand()
{
    // Asks for the opposite of the present state; the flag itself is not changed here.
    EmitWndGeneralEvent(WndEvent_SetAlarmWnd, !m_bAlarmWnd);
}

// The mouse

void CBaseWnd::mousePressEvent(QMouseEvent* pEvent)
{
    const QPoint pos = pEvent->pos();
    // One point makes a rectangle of one pixel, which differs from the empty QRect() that stands
    // for no press.
    m_dragRect = QRect(pos, pos);
    EmitSingleWndEvent(ActiveEvent_MousePress, pos);
    if (pEvent->button() == Qt::LeftButton) {
        EmitSingleWndEvent(ActiveEvent_LeftPress, pos);
        EmitWndGeneralEvent(WndEvent_MousePress, pos.x(), pos.y());
    } else if (pEvent->button() == Qt::RightButton) {
        EmitSingleWndEvent(ActiveEvent_RightPress, pos);
    }
}

void CBaseWnd::mouseReleaseEvent(QMouseEvent* pEvent)
{
    const QPoint pos = pEvent->pos();
    m_bDoubleClicked = false;
    m_dragRect = {};
    if (pEvent->button() == Qt::LeftButton) {
        EmitSingleWndEvent(ActiveEvent_LeftRelease, pos);
        EmitWndGeneralEvent(WndEvent_MouseRelease, pos.x(), pos.y());
    } else if (pEvent->button() == Qt::RightButton) {
        EmitSingleWndEvent(ActiveEvent_RightRelease, pos);
        // Comes last, because the menu runs its own event loop and the window may be gone when it
        // returns.
        emit sgnBaseWndRClick(m_iWndIndex, pos.x(), pos.y());
    }
}

void CBaseWnd::mouseDoubleClickEvent(QMouseEvent* pEvent)
{
    // Qt reports the second press of a double click only as a double click, so the press handling
    // is run by hand.
    mousePressEvent(pEvent);
    // Keeps a small movement during the double click from starting a drag; any release clears it.
    m_bDoubleClicked = true;
    EmitSingleWndEvent(ActiveEvent_DoubleClick, pEvent->pos());
}

void CBaseWnd::mouseMoveEvent(QMouseEvent* pEvent)
{
    // The container watches the moves too, for the top edge of the screen.
    pEvent->ignore();
    if (!(pEvent->buttons() & Qt::LeftButton) || m_dragRect == QRect())
        return;

    m_dragRect.setBottomRight(pEvent->pos());
    // The move stays ignored unless a drag really starts, so the parent goes on receiving it.
    if (!IsDragDistance(m_dragRect) || !m_bDragEnabled || m_bDoubleClicked)
        return;
    pEvent->accept();
    // The press is used up before the drag begins, so further moves cannot start a second one
    // without a new press.
    m_dragRect = {};
    ExecWndDrag(this, {m_iWndIndex, GetDragToken()}, grab());
}

// Drag and drop

CBaseWnd* CBaseWnd::FromDragToken(quint64 uToken)
{
    // The token is an address that came with the drag, so it is only compared with windows that
    // exist now and never followed as a pointer.
    for (QWidget* pWidget : QApplication::allWidgets()) {
        if (auto* pWnd = qobject_cast<CBaseWnd*>(pWidget); pWnd && pWnd->GetDragToken() == uToken)
            return pWnd;
    }
    return nullptr;
}

void CBaseWnd::dragEnterEvent(QDragEnterEvent* pEvent)
{
    if (!pEvent->mimeData()) {
        KLOG_INFO("dropEvent param is NULL");
        return;
    }
    AnswerDrag(*pEvent, this);
}

void CBaseWnd::dropEvent(QDropEvent* pEvent)
{
    if (!pEvent->mimeData()) {
        KLOG_INFO("dropEvent param is NULL");
        return;
    }
    const auto drop = ReadDrop(*pEvent->mimeData(), {m_iWndIndex, GetDragToken()});
    // A window dropped here needs dragging to be enabled; the other kinds of drop are passed on
    // regardless.
    if (drop && (drop->eEvent != ActiveEvent_DropWindow || m_bDragEnabled))
        EmitSingleWndEvent(drop->eEvent, drop->param1, drop->param2);
}

// Shades

void CBaseWnd::AddChildCover(CBaseShadeWnd* pShade)
{
    if (pShade && std::find(m_shades.begin(), m_shades.end(), pShade) == m_shades.end())
        m_shades.emplace_back(pShade);
}

void CBaseWnd::RemoveChildCover(CBaseShadeWnd* pShade)
{
    m_shades.erase(std::remove(m_shades.begin(), m_shades.end(), pShade), m_shades.end());
}

void CBaseWnd::SetShadesAllowed(bool bAllowed)
{
    for (const QPointer<CBaseShadeWnd>& pShade : m_shades) {
        // A shade may have been deleted without being removed from the list; its guarded pointer
        // is then null.
        if (pShade)
            pShade->SetShowAllowed(bAllowed);
    }
}

void CBaseWnd::showEvent(QShowEvent* pEvent)
{
    SetShadesAllowed(true);
    CKeyboardWidget::showEvent(pEvent);
}

void CBaseWnd::hideEvent(QHideEvent* pEvent)
{
    SetShadesAllowed(false);
    CKeyboardWidget::hideEvent(pEvent);
}

// Painting

void CBaseWnd::SetWndTip(const QString& strTip)
{
    // Kept from before the change, to tell whether the tool tip on screen is this window's own. It
    // is replaced or hidden only if the text matches and the pointer is over the window.
    const QString strOldToolTip = toolTip();
    m_strTip = strTip;
    setToolTip(WYGUI::PlainToolTip(strTip));
    // Qt leaves a tool tip that is up as it was; the window's own must not tell what no longer holds.
    if (!strOldToolTip.isEmpty() && strOldToolTip != toolTip() && QToolTip::isVisible()
        && QToolTip::text() == strOldToolTip && rect().contains(mapFromGlobal(QCursor::pos()))) {
        if (toolTip().isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(QCursor::pos(), toolTip(), this);
    }
    update();
}

void CBaseWnd::SetCenterPixmap(const QPixmap& pixmap, CenterPixmapMode_e eMode)
{
    // Without a default picture either, the member stays null and paintEvent draws no picture.
    m_centerPixmap = pixmap.isNull() ? m_defaultPixmap : pixmap;
    m_eCenterMode = eMode;
    update();
}

void CBaseWnd::ClearCenterPixmap()
{
    m_centerPixmap = {};
    m_eCenterMode = CenterPixmap_Fill;
    update();
}

void CBaseWnd::SetDefaultPixmap(const QPixmap& pixmap)
{
    m_defaultPixmap = pixmap;
    // Puts the new default on show at once in scaled mode, in place of whatever picture was set.
    SetCenterPixmap();
}

void CBaseWnd::SetCenterPixmapShown(bool bShown, bool bRepaint)
{
    m_bCenterPixmapShown = bShown;
    if (bRepaint)
        update();
}

void CBaseWnd::SetBackgroundColor(const QColor& color, bool bRepaint)
{
    m_backgroundColor = color;
    if (bRepaint)
        update();
}

void CBaseWnd::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Painted from back to front: background, picture, tip. The background also covers what the
    // picture leaves free.
    painter.fillRect(rect(), m_backgroundColor);
    if (!m_centerPixmap.isNull() && m_bCenterPixmapShown)
        painter.drawPixmap(CenterPixmapRect(m_eCenterMode, m_centerPixmap.size(), size(), screen()->size()),
                           m_centerPixmap);
    if (m_eCenterMode != CenterPixmap_FillWithoutTip && !m_strTip.isEmpty())
        PaintTip(painter);
}

void CBaseWnd::PaintTip(QPainter& painter) const
{
    QFont tipFont = font();
    // A size of 0 keeps the widget's own font, since Qt accepts only point sizes above zero.
    if (const int iSize = TipPointSize(m_strTip, size()); iSize > 0)
        tipFont.setPointSize(iSize);

    QStringList lines = m_strTip.split('\n');
    if (m_bTipElided) {
        // Each line is shortened by itself and measured in the final font, so a long first line
        // does not cost the second its text.
        for (QString& line : lines)
            line = QFontMetrics(tipFont).elidedText(line, Qt::ElideRight, width());
    }

    QTextOption option(Qt::AlignCenter);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    painter.setFont(tipFont);
    painter.setPen(QColor::fromRgba(TipColor));
    painter.drawText(rect(), lines.join('\n'), option);
}

} // namespace WindowModule
