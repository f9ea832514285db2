/*
 * Draws a pop-up entry entirely by itself and turns raw mouse events into its look and its click.
 * The pointer events go through SetLookState, which stores the state and asks for a repaint;
 * paintEvent then picks ground colour and icon from that state. A new entry is Inactive: it draws
 * nothing and ignores the pointer until ResetState makes it Normal.
 */
#include "Corvane/MainWindow/TitleBar/LoginInfoButton.h"

#include "widgets/Skin.h"

#include <QMouseEvent>
#include <QPainter>

namespace Corvane {
namespace {

// The dot is measured against the text as the default font at this size would draw it.
constexpr int RedDotFontPixelSize = 12;
constexpr int RedDotGap = 8;
constexpr int RedDotSide = 5;
constexpr Qt::GlobalColor RedDotColor = Qt::red;

} // namespace

CLoginInfoButton::CLoginInfoButton(QWidget* parent) : QPushButton(parent)
{
    setObjectName("CLoginInfoButton");
    RMX::ApplyStyleSheet(this, "Corvane");
}

// The one way out of Inactive, because SetLookState refuses to leave it. The red dot is cleared as
// well, so set it after this call; the link style is kept.
void CLoginInfoButton::ResetState()
{
    m_eState = LookState_e::Normal;
    m_bRedDot = false;
    update();
}

void CLoginInfoButton::SetContentMargins(int iIconLeft, int iTop, int iRight, int iBottom, int iTextLeft)
{
    m_iIconLeft = iIconLeft;
    m_iTop = iTop;
    m_iRight = iRight;
    m_iBottom = iBottom;
    m_iTextLeft = iTextLeft;
}

void CLoginInfoButton::SetIconPaths(const QString& strNormal, const QString& strHover, const QString& strPressed,
                                    const QSize& iconSize)
{
    m_strNormalIcon = strNormal;
    m_strHoverIcon = strHover;
    m_strPressedIcon = strPressed;
    m_iconSize = iconSize;
}

QRect CLoginInfoButton::TextRect() const
{
    // An entry of 232 x 32 with the margins 0, 10, 0 and a text start of 32 gives a text area 232
    // - 10 - 32 = 190 wide and 32 high.
    return {m_iTextLeft, m_iTop, width() - m_iRight - m_iTextLeft, height() - m_iBottom - m_iTop};
}

// The look follows the pointer only once the entry has been reset; the base class sees none of these events.

void CLoginInfoButton::SetLookState(LookState_e eState)
{
    if (m_eState == LookState_e::Inactive)
        return;
    m_eState = eState;
    update();
}

void CLoginInfoButton::enterEvent(QEvent*)
{
    SetLookState(LookState_e::Hover);
}

void CLoginInfoButton::leaveEvent(QEvent*)
{
    SetLookState(LookState_e::Normal);
}

void CLoginInfoButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        SetLookState(LookState_e::Pressed);
}

void CLoginInfoButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    SetLookState(LookState_e::Hover);
    // A release outside the entry emits nothing, so dragging off the entry cancels the click. The
    // signal is emitted by hand because the base class never sees the press.
    if (rect().contains(event->pos()))
        emit clicked(false);
}

// Painting

QColor CLoginInfoButton::GroundColor() const
{
    // Tested before the state, so a disabled entry looks normal whatever state was stored earlier.
    if (!isEnabled())
        return m_btnNormalColor;
    switch (m_eState) {
    case LookState_e::Hover:
        return m_btnHoverColor;
    case LookState_e::Pressed:
        return m_btnPressedColor;
    default:
        return m_btnNormalColor;
    }
}

QString CLoginInfoButton::CurrentIconPath() const
{
    if (!isEnabled())
        return m_strNormalIcon;
    switch (m_eState) {
    case LookState_e::Hover:
        return m_strHoverIcon;
    case LookState_e::Pressed:
        return m_strPressedIcon;
    default:
        return m_strNormalIcon;
    }
}

void CLoginInfoButton::PaintRedDot(QPainter& painter, const QRect& textRect) const
{
    QFont measureFont;
    measureFont.setPixelSize(RedDotFontPixelSize);
    const int iTextWidth = QFontMetrics(measureFont).boundingRect(text()).width();
    painter.setPen(QPen(RedDotColor, 1));
    painter.setBrush(RedDotColor);
    // With a text area from x 32 and y 0, 32 high, and a text 40 wide, the dot starts at x = 32 +
    // 40 + 8 = 80 and y = (31 - 5 - 0) / 2 = 13; bottom() is 31, not 32.
    painter.drawEllipse(textRect.left() + iTextWidth + RedDotGap, (textRect.bottom() - RedDotSide - textRect.top()) / 2,
                        RedDotSide, RedDotSide);
}

void CLoginInfoButton::paintEvent(QPaintEvent*)
{
    if (m_eState == LookState_e::Inactive)
        return;

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), GroundColor());

    const QString strIcon = CurrentIconPath();
    if (!strIcon.isEmpty())
        painter.drawPixmap(QRect(QPoint(m_iIconLeft, (height() - m_iconSize.height()) / 2), m_iconSize),
                           WYGUI::SkinPixmap(strIcon, m_iconSize));

    const QRect textRect = TextRect();
    painter.setPen(m_bLinkStyle ? m_textBrandColor : m_textColor);
    painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, text());

    if (m_bLinkStyle) {
        const QFontMetrics metrics = painter.fontMetrics();
        // The lower edge of the centred text line: with height 32 and a font height of 16, y is 32
        // - 8 = 24. The line keeps the pen of the text and so its colour.
        const int y = height() - (height() - metrics.height()) / 2;
        painter.drawLine(m_iTextLeft, y, m_iTextLeft + metrics.horizontalAdvance(text()), y);
    }

    // Last, because it changes the painter's pen and brush.
    if (m_bRedDot)
        PaintRedDot(painter, textRect);
}

} // namespace Corvane
