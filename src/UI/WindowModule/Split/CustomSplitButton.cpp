/*
 * Draws a split layout as a small framed thumbnail that acts as a button. The widget paints only
 * the frame and its background, while a child canvas shows the layout on top and reports presses
 * and releases by signal. Mouse events on the widget and signals from the canvas end in the same
 * two slots, which set one state for both the frame colour and the canvas. The mode decides the
 * geometry of both.
 */
#include "WindowModule/Split/CustomSplitButton.h"

#include <QPainter>

namespace WindowModule {

namespace {

// SetMode places the canvas, and a shown button's resize gives it its final place; a hidden button that only gives its
// thumbnail keeps the first. A custom button keeps its thumbnail at the bottom left, clear of the close mark.
constexpr QSize CustomCanvasSize(20, 16);
constexpr QSize ShownCustomCanvasSize(19, 15);

// At a height of 21 a custom canvas starts at y = 21 - 16 - 1 = 4, which leaves one pixel row free
// below it.
QRect ModeCanvasRect(int iMode, const QSize& size)
{
    if (iMode != QCustomSplitButton::CustomMode)
        return {1, 1, size.width() - 3, size.height() - 3};
    const int iTop = size.height() - CustomCanvasSize.height() - 1;
    return iTop >= 0 ? QRect({1, iTop}, CustomCanvasSize)
                     : QRect(1, size.height() - 21, size.width() - 5, size.height() - 5);
}

QRect ResizedCanvasRect(int iMode, const QSize& size)
{
    if (iMode != QCustomSplitButton::CustomMode)
        return {1, 1, size.width() - 2, size.height() - 2};
    const int iTop = size.height() - ShownCustomCanvasSize.height() - 1;
    return iTop >= 0 ? QRect({1, iTop}, ShownCustomCanvasSize) : QRect(1, 5, size.width() - 5, size.height() - 5);
}

} // namespace

QCustomSplitButton::QCustomSplitButton(QWidget* pParent)
    : QWidget(pParent), m_pCanvas(new QEditSplitControl(this, SplitCanvas_Normal))
{
    m_pCanvas->setGeometry(ResizedCanvasRect(m_eMode, size()));
    connect(m_pCanvas, &QEditSplitControl::sgnThumbnailPress, this, &QCustomSplitButton::OnThumbnailPress);
    connect(m_pCanvas, &QEditSplitControl::sgnThumbnailRelease, this, &QCustomSplitButton::OnThumbnaiilRelease);
}

void QCustomSplitButton::SetColors(const SplitBtnColors& colors)
{
    m_colors = colors;
    m_pCanvas->SetButtonColors(colors);
    update();
}

// Goes through SetColors so that the canvas gets the new background as well as the frame.
void QCustomSplitButton::SetBgColor(const QColor& color)
{
    m_colors.background = color;
    SetColors(m_colors);
}

void QCustomSplitButton::SetDisableColor(const QColor& color)
{
    m_colors.disabled = color;
    SetColors(m_colors);
}

// Uses the size the button has at this call, so a hidden button has to be sized first for its
// thumbnail to fit.
void QCustomSplitButton::SetMode(Mode_e eMode)
{
    m_eMode = eMode;
    m_pCanvas->setGeometry(ModeCanvasRect(m_eMode, size()));
}

void QCustomSplitButton::SetState(SplitCanvasState_e eState)
{
    m_eState = eState;
    m_pCanvas->SetState(eState);
    update();
}

// A null layout leaves the former thumbnail and tooltip in place. A layout of 4 windows gives the
// tooltip "4 Split" before translation.
void QCustomSplitButton::SetSplitLayout(const WndSplitLayout_t* pLayout)
{
    if (!pLayout)
        return;
    setToolTip(QString("%1 %2").arg(pLayout->count).arg(tr("Split")));
    m_pCanvas->SetSplitLayout(*pLayout);
}

// The mouse changes the look only while the widget is enabled, so a disabled button keeps the
// state its owner set.
void QCustomSplitButton::FollowMouse(SplitCanvasState_e eState)
{
    if (isEnabled())
        SetState(eState);
}

void QCustomSplitButton::enterEvent(QEvent*)
{
    emit sgnEnter();
    FollowMouse(SplitCanvas_Hover);
}

void QCustomSplitButton::leaveEvent(QEvent*)
{
    emit sgnLeave();
    FollowMouse(SplitCanvas_Normal);
}

void QCustomSplitButton::OnThumbnailPress()
{
    FollowMouse(SplitCanvas_Pressed);
}

// The state is back to hover before clicked goes out, so a state set by a directly connected
// handler stays.
void QCustomSplitButton::OnThumbnaiilRelease()
{
    FollowMouse(SplitCanvas_Hover);
    emit clicked();
}

QRect QCustomSplitButton::FrameRect() const
{
    // With a one-pixel pen, drawRect covers one pixel more than the rectangle's width and height,
    // hence the -1.
    QRect frame = rect().adjusted(0, 0, -1, -1);
    if (m_eMode == CustomMode) {
        frame.setWidth(FrameSize.width());
        // Only the top edge moves, so the frame stays at the bottom. In a button 21 high the frame
        // starts with height 20, its top becomes 20 - 17 = 3, and a height of 17 remains.
        frame.setTop(frame.height() - FrameSize.height());
    }
    return frame;
}

QColor QCustomSplitButton::FrameColor() const
{
    switch (m_eState) {
    case SplitCanvas_Hover:
        return m_colors.borderHoverStart;
    case SplitCanvas_Pressed:
        return m_colors.borderSelectStart;
    case SplitCanvas_Disabled:
        return m_colors.disabled;
    default:
        return m_colors.border;
    }
}

void QCustomSplitButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(FrameColor());
    painter.setBrush(m_colors.background);
    painter.drawRect(FrameRect());
}

void QCustomSplitButton::resizeEvent(QResizeEvent*)
{
    m_pCanvas->setGeometry(ResizedCanvasRect(m_eMode, size()));
}

} // namespace WindowModule
