#include "Corvane/MainWindow/TitleBar/LoginInfoButton.h"

#include "widgets/Skin.h"
#include "widgets/WyStyleConfigMgr.h"

#include <QPainter>

namespace Corvane {
namespace {

constexpr int IconLeft = 8;
constexpr QSize IconSize(20, 20);
constexpr QMargins TextMargins(32, 0, 10, 0);
constexpr int CornerRadius = 4;
constexpr int DotGap = 8;
constexpr int DotSide = 6;

} // namespace

CLoginInfoButton::CLoginInfoButton(QWidget* parent) : QPushButton(parent)
{
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::NoFocus);
    setObjectName("CLoginInfoButton");
    RMX::ApplyStyleSheet(this, "Corvane");
}

void CLoginInfoButton::SetRedDotVisible(bool bVisible)
{
    m_bRedDot = bVisible;
    update();
}

QRect CLoginInfoButton::TextRect() const
{
    return rect() - TextMargins;
}

QColor CLoginInfoButton::GroundColor() const
{
    if (!isEnabled() || !underMouse())
        return m_normalColor;
    return isDown() ? m_pressedColor : m_hoverColor;
}

void CLoginInfoButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(GroundColor());
    painter.drawRoundedRect(rect(), CornerRadius, CornerRadius);
    painter.drawPixmap(IconLeft, (height() - IconSize.height()) / 2, WYGUI::SkinPixmap(m_strIconPath, IconSize));

    if (m_bRedDot) {
        painter.setBrush(WYGUI::SkinColor("error-bg-hover"));
        painter.drawEllipse(TextRect().left() + fontMetrics().horizontalAdvance(text()) + DotGap,
                            (height() - DotSide) / 2, DotSide, DotSide);
    }

    QFont textFont = font();
    textFont.setUnderline(m_bLink);
    painter.setFont(textFont);
    painter.setPen(m_bLink ? m_linkColor : m_textColor);
    painter.drawText(TextRect(), Qt::AlignLeft | Qt::AlignVCenter, text());
}

} // namespace Corvane
