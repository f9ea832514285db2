/*
 * Provides a plain-text editor that checks its rules on each change, and a variant with a
 * character counter in a strip below the text.
 */
#include "widgets/WyTextEdit.h"

#include <QLabel>

namespace WYGUI {
namespace {

constexpr int CounterHeight = 16;
constexpr int CounterInset = 8;

} // namespace

WyTextEdit::WyTextEdit(QWidget* parent) : QTextEdit(parent), WyTextRules(this)
{
    setAcceptRichText(false);
    setTabChangesFocus(true);
    connect(this, &QTextEdit::textChanged, this, [this] { CheckRules(toPlainText()); });
}

WyTextAreaEdit::WyTextAreaEdit(QWidget* parent) : WyTextEdit(parent), m_pCounter(new QLabel(this))
{
    m_pCounter->setObjectName("counter");
    m_pCounter->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Reserves the strip that resizeEvent() gives to the counter, so text does not scroll beneath
    // it.
    setViewportMargins(0, 0, 0, CounterHeight);
    connect(this, &QTextEdit::textChanged, this, &WyTextAreaEdit::UpdateCounter);
}

void WyTextAreaEdit::SetMaxLength(int length)
{
    // This sets only the number shown, as in 12/200, and cuts no text here; 0 or less leaves the
    // counter blank.
    m_iCountTo = length;
    UpdateCounter();
}

void WyTextAreaEdit::resizeEvent(QResizeEvent* event)
{
    WyTextEdit::resizeEvent(event);
    m_pCounter->setGeometry(0, viewport()->geometry().bottom(), width() - CounterInset, CounterHeight);
}

void WyTextAreaEdit::UpdateCounter()
{
    m_pCounter->setText(m_iCountTo > 0 ? QStringLiteral("%1/%2").arg(toPlainText().size()).arg(m_iCountTo) : QString());
}

} // namespace WYGUI
