#include "widgets/WyFieldHint.h"

#include "widgets/WyGlobal.h"

#include <QEvent>
#include <QLabel>
#include <QVariant>

#include <algorithm>

namespace WYGUI {

/// The message. It is a child of the field's window, so that no small container clips it.
class WyFieldHint::CBubble : public QLabel
{
public:
    CBubble(QWidget* field, QWidget* host, const QString& text, HintPosition_e position)
        : QLabel(host ? host : field->window()), m_pField(field), m_pHost(host), m_ePosition(position)
    {
        setObjectName("errorHint");
        setTextFormat(Qt::PlainText);
        setText(text);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        for (QWidget* widget = field; widget && widget != m_pHost && !widget->isWindow();
             widget = widget->parentWidget())
            widget->installEventFilter(this);
        Follow();
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type == QEvent::Hide && !event->spontaneous())
            hide();
        else if (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show)
            Follow();
        return false;
    }

private:
    void Follow()
    {
        constexpr int Gap = 1;
        constexpr int WindowMargin = 8;
        // A message wraps at the field's edge, so that it stays under the field it speaks of; beside a narrow field
        // it may reach this far, so as not to become a column of single words.
        constexpr int LeastWrapWidth = 240;
        // A parent that does not hold the field could not place the message beside it.
        QWidget* host = m_pHost && m_pHost->isAncestorOf(m_pField) ? m_pHost.data() : m_pField->window();
        if (host == m_pField)
            return;
        if (parentWidget() != host)
            setParent(host);

        const QRect field(m_pField->mapTo(host, QPoint()), m_pField->size());
        setWordWrap(false);
        const int width =
            std::min({sizeHint().width(), std::max(field.width(), LeastWrapWidth), host->width() - 2 * WindowMargin});
        setWordWrap(width < sizeHint().width());
        const int height = wordWrap() ? heightForWidth(width) : sizeHint().height();
        const bool below = m_ePosition == HintPosition_e::Below && field.bottom() + Gap + height < host->height();
        setGeometry(std::min(field.left(), host->width() - WindowMargin - width),
                    below ? field.bottom() + 1 + Gap : field.top() - Gap - height, width, height);
        setVisible(m_pField->isVisibleTo(host));
        raise();
    }

    QWidget* m_pField;
    QPointer<QWidget> m_pHost;
    HintPosition_e m_ePosition;
};

WyFieldHint::WyFieldHint(QWidget* field) : m_pField(field) {}

WyFieldHint::~WyFieldHint()
{
    delete m_pBubble;
}

void WyFieldHint::showErrorHint(const QString& text)
{
    delete m_pBubble;
    m_strHint = text;
    SetStyleProperty(m_pField, "error", true);
    if (!text.isEmpty())
        m_pBubble = new CBubble(m_pField, m_pHintParent, text, m_ePosition);
}

void WyFieldHint::hideErrorHint()
{
    delete m_pBubble;
    m_strHint.clear();
    SetStyleProperty(m_pField, "error", false);
}

void WyTextRules::setLimitText(int maxLength, const QString& message)
{
    m_iMaxLength = maxLength;
    m_strLengthMessage = message;
}

void WyTextRules::setRegExpValidator(const QString& pattern, const QString& message)
{
    m_pattern.setPattern(QRegularExpression::anchoredPattern(pattern));
    m_strPatternMessage = message;
}

void WyTextRules::CheckRules(const QString& text)
{
    const bool mismatch = !text.isEmpty() && !m_pattern.match(text).hasMatch();
    const bool tooLong = m_iMaxLength >= 0 && text.size() > m_iMaxLength;
    m_bBroken = mismatch || tooLong;
    if (m_bBroken)
        showErrorHint(mismatch ? m_strPatternMessage : m_strLengthMessage);
    else
        hideErrorHint();
}

} // namespace WYGUI
