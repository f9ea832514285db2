#include "MonitorUI/UI/EventInfoView/Cards/VerifaceCtrl.h"

#include <QPainter>

#include <algorithm>

namespace MonitorUI {

namespace {

// The bar lies over photographs, so it looks the same in every skin.
constexpr QColor ShadeColor{0, 0, 0, 178};
constexpr QColor BarTopColor{241, 80, 77};
constexpr QColor BarBottomColor{211, 47, 47};
constexpr int Margin = 4;
constexpr int TextPointSize = 9;

} // namespace

CVerifaceCtrl::CVerifaceCtrl(QWidget* parent) : QWidget(parent) {}

void CVerifaceCtrl::SetSimilarity(float fPercent)
{
    // A paint that asked for the next one would keep a core busy for as long as a face card is shown.
    m_fSimilarity = fPercent;
    update();
}

QString CVerifaceCtrl::GetText() const
{
    return QStringLiteral("%1%").arg(double(m_fSimilarity));
}

void CVerifaceCtrl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), ShadeColor);

    const double dBarWidth = float(width() - 2 * Margin) * m_fSimilarity / 100.0;
    // A value above 100 draws beyond the inner width, a negative one a bar of negative width.
    const QRect bar(Margin, Margin, int(dBarWidth), height() - 2 * Margin);
    QLinearGradient gradient(bar.topLeft(), bar.bottomLeft());
    gradient.setColorAt(0, BarTopColor);
    gradient.setColorAt(1, BarBottomColor);
    painter.setPen(Qt::black);
    painter.setBrush(gradient);
    painter.drawRect(bar);

    painter.setFont(QFont("Lato", TextPointSize, QFont::Bold));
    painter.setPen(Qt::white);
    // The text stands one pixel from the right edge, centred on the bar by the font's height.
    const QString strText = GetText();
    const QFontMetrics metrics = painter.fontMetrics();
    const int iTextWidth = metrics.horizontalAdvance(strText);
    const int iTop = std::max(0, (bar.height() - metrics.height()) / 2 + bar.y());
    painter.drawText(QRect(width() - iTextWidth - 1, iTop, iTextWidth, bar.height()), Qt::AlignHCenter, strText);
}

} // namespace MonitorUI
