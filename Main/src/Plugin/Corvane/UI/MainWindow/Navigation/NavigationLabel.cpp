/*
 * Builds a small tool-tip window that shows one line of text and fits its width to it; the caller
 * sets the text, then moves and shows the window.
 */
#include "Corvane/MainWindow/Navigation/NavigationLabel.h"

#include "Corvane/Login/Widgets/FormParts.h"
#include "Corvane/MainWindow/Navigation/NavigationItemButton.h"
#include "widgets/Skin.h"

#include <QLabel>

namespace Corvane {
namespace {

constexpr int MeasuringPixelSize = 14;
constexpr int Padding = 50;

} // namespace

// As a pop-up it would grab the mouse and swallow the click on the entry.
CNavigationLabel::CNavigationLabel(QWidget* parent)
    : QWidget(parent, Qt::ToolTip), m_pTip(FormParts::Create<QLabel>(this, "lbTip", {0, 32}))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(235, 37);
    m_pTip->setAlignment(Qt::AlignCenter);
    // Plain text keeps angle brackets in a name literal; they could otherwise be taken for markup.
    m_pTip->setTextFormat(Qt::PlainText);
    QWidget* pBox = FormParts::Create(this, "wgtTip", {0, 0});
    pBox->setMinimumHeight(34);
    m_pTip->setParent(pBox);
    FormParts::Column(pBox, 0, {m_pTip}, {6, 1, 1, 1});
    FormParts::Column(this, 0, {pBox});
    setObjectName("CNavigationLabel");
    RMX::ApplyStyleSheet(this, NavigationSkinFolder);
}

void CNavigationLabel::SetText(const QString& strName)
{
    QFont measuring = font();
    measuring.setPixelSize(MeasuringPixelSize);
    // A name 80 pixels wide at the measuring size gives 80 + 50 = 130; the height stays as it is.
    setFixedWidth(QFontMetrics(measuring).boundingRect(strName).width() + Padding);
    m_pTip->setText(strName);
}

} // namespace Corvane
