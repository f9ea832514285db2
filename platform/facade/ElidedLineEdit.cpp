#include "facade/ElidedLineEdit.h"

#include <QPainter>
#include <QStyleOptionFrame>

namespace Vicore {

namespace {
// What the line edit itself keeps free between its contents rectangle and the text.
constexpr int TextMargin = 2;
} // namespace

CElidedLineEdit::CElidedLineEdit(QWidget* pParent) : WyLineEdit(pParent)
{
    connect(this, &QLineEdit::textChanged, this, [this](const QString& strText) { setToolTip(strText); });
}

QRect CElidedLineEdit::TextRect() const
{
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    const QMargins margins = textMargins();
    return contents.marginsRemoved(margins).adjusted(TextMargin, 0, -TextMargin, 0);
}

bool CElidedLineEdit::IsElided() const
{
    return !hasFocus() && echoMode() == QLineEdit::Normal
           && fontMetrics().horizontalAdvance(text()) > TextRect().width();
}

void CElidedLineEdit::paintEvent(QPaintEvent* pEvent)
{
    if (!IsElided())
        return WyLineEdit::paintEvent(pEvent);

    // The frame and the ground as the style draws them, then the shortened text in the field's colour.
    QPainter painter(this);
    QStyleOptionFrame option;
    initStyleOption(&option);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, this);
    const QRect rect = TextRect();
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    painter.drawText(rect, int(Qt::AlignVCenter | Qt::AlignLeft),
                     fontMetrics().elidedText(text(), Qt::ElideRight, rect.width()));
}

} // namespace Vicore
