/*
 * Paints a notice over a skin picture. SetStreamText picks the translated sentence by stream
 * number, and paintEvent cuts it to the present width each time it draws, so a resized strip needs
 * no new text.
 */
#include "WindowModule/Cover/ExchangeStreamWgt.h"

#include "api/video/VideoRecords.h"
#include "facade/QCommon.h"
#include "widgets/Skin.h"

#include <QPainter>

namespace WindowModule {

namespace {

constexpr int TextLeft = 8;
constexpr int TextTop = 20;
constexpr int TextFontPx = 14;
constexpr auto TextColour = "#ffffff";
constexpr auto BackgroundFile = "ExchangeStreamBg.png";

} // namespace

// The picture is loaded once here and reused by each paint.
CExchangeStreamWgt::CExchangeStreamWgt(QWidget* pParent)
    : CBaseShadeWnd(pParent), m_background(RMX::GetSkinPath("WindowModule", BackgroundFile), "PNG")
{
    setAttribute(Qt::WA_TranslucentBackground);
    setObjectName("CExchangeStreamWgt");
}

void CExchangeStreamWgt::SetStreamText(int iStreamType)
{
    switch (VideoLogical::StreamType_e(iStreamType)) {
    case VideoLogical::StreamType_e::Main:
        m_strText = tr("Switching to main stream. Please wait...");
        return;
    case VideoLogical::StreamType_e::Sub:
        m_strText = tr("Switching to sub stream 1. Please wait...");
        return;
    case VideoLogical::StreamType_e::Third:
        m_strText = tr("Switching to sub stream 2. Please wait...");
        return;
    // An unknown number keeps the former sentence, which is empty until a known one has been set.
    default:
        return;
    }
}

void CExchangeStreamWgt::paintEvent(QPaintEvent* pEvent)
{
    CBaseShadeWnd::paintEvent(pEvent);
    QPainter painter(this);
    // The picture is stretched to the whole strip; if it could not be loaded, the text is drawn
    // alone.
    if (!m_background.isNull())
        painter.drawPixmap(rect(), m_background);

    QFont font = this->font();
    font.setPixelSize(TextFontPx);
    // Set before the text is measured, since the painter's font metrics follow its font. In a
    // strip 200 wide the text is cut to 200 - 2 * 8 = 184 pixels.
    painter.setFont(font);
    painter.setPen(QColor(TextColour));
    // The text is cut to the strip, with the margin at both ends.
    const QString strText = RMX::QCommon::GetSuitableTextEx(painter.fontMetrics(), width() - 2 * TextLeft, m_strText);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    painter.drawText(QRectF(TextLeft, TextTop, width(), height()), strText, option);
}

} // namespace WindowModule
