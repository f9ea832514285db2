#include "WindowModule/Split/CustomSplitButton.h"

#include <QPainter>

namespace WindowModule {

QCustomSplitButton::QCustomSplitButton(QWidget* pParent)
    : QWidget(pParent), m_pCanvas(new QEditSplitControl(this, SplitCanvas_Normal))
{
    connect(m_pCanvas, &QEditSplitControl::sgnThumbnailPress, this, &QCustomSplitButton::OnThumbnailPress);
    connect(m_pCanvas, &QEditSplitControl::sgnThumbnailRelease, this, &QCustomSplitButton::OnThumbnaiilRelease);
}

void QCustomSplitButton::SetColors(const SplitBtnColors& colors)
{
    m_colors = colors;
    m_pCanvas->SetButtonColors(colors);
    update();
}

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

void QCustomSplitButton::SetMode(Mode_e eMode)
{
    m_eMode = eMode;
    m_pCanvas->setGeometry(FrameRect().adjusted(1, 1, -1, -1));
}

void QCustomSplitButton::SetState(SplitCanvasState_e eState)
{
    m_eState = eState;
    m_pCanvas->SetState(eState);
    update();
}

void QCustomSplitButton::SetSplitLayout(const WndSplitLayout_t* pLayout)
{
    if (!pLayout)
        return;
    setToolTip(QString("%1 %2").arg(pLayout->count).arg(tr("Split")));
    m_pCanvas->SetSplitLayout(*pLayout);
}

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

void QCustomSplitButton::OnThumbnaiilRelease()
{
    FollowMouse(SplitCanvas_Hover);
    emit clicked();
}

QRect QCustomSplitButton::FrameRect() const
{
    return m_eMode == CustomMode ? QRect(QPoint(0, height() - FrameSize.height()), FrameSize) : rect();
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
    painter.drawRect(FrameRect().adjusted(0, 0, -1, -1));
}

void QCustomSplitButton::resizeEvent(QResizeEvent*)
{
    SetMode(m_eMode);
}

} // namespace WindowModule
