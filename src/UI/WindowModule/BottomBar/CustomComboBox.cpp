#include "WindowModule/BottomBar/CustomComboBox.h"

#include "widgets/WyGlobal.h"

#include <QStylePainter>

namespace WindowModule {

namespace {
constexpr int NormalHeight = 24;
constexpr int SmallHeight = 18;
constexpr int IconMargin = 8;
} // namespace

CCustomComboBox::CCustomComboBox(QWidget* pParent, bool bSmallMode) : WyComboBox(pParent)
{
    setProperty("IconSize", bSmallMode ? "Small" : "Normal");
    setFixedHeight(bSmallMode ? SmallHeight : NormalHeight);
    setFocusPolicy(Qt::NoFocus);
}

void CCustomComboBox::paintEvent(QPaintEvent*)
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    const int iTextWidth = field.width() - option.iconSize.width() - IconMargin;
    option.currentText = fontMetrics().elidedText(currentText(), Qt::ElideRight, iTextWidth);
    setToolTip(option.currentText == currentText() ? QString() : WYGUI::PlainToolTip(currentText()));

    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

} // namespace WindowModule
