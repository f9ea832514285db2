#pragma once

#include <QPointer>
#include <QRegularExpression>
#include <QString>

class QLabel;
class QWidget;

namespace WYGUI {

enum class HintPosition_e { Above = 1, Below = 2 };

/// The red frame of an input field and the message that floats beside it until the field is edited or hidden.
class WyFieldHint
{
public:
    /// An empty text gives only the frame.
    void showErrorHint(const QString& text);
    void hideErrorHint();
    /// The message being shown; empty when there is none.
    QString errorHint() const { return m_strHint; }
    void setShowErrorHintPosition(HintPosition_e position) { m_ePosition = position; }
    /// The widget whose child the message becomes; by default the field's window.
    void setHintParent(QWidget* parent) { m_pHintParent = parent; }

protected:
    explicit WyFieldHint(QWidget* field);
    ~WyFieldHint();

private:
    class CBubble;

    QWidget* m_pField;
    QPointer<QLabel> m_pBubble;
    QPointer<QWidget> m_pHintParent;
    QString m_strHint;
    HintPosition_e m_ePosition = HintPosition_e::Below;
};

/// Rules that a field's text is checked against at every change. They refuse no key: a text that breaks one
/// shows that rule's message, and errorState() tells the form not to accept it.
class WyTextRules : public WyFieldHint
{
public:
    void setLimitText(int maxLength, const QString& message);
    /// The whole text must match; an empty text always passes.
    void setRegExpValidator(const QString& pattern, const QString& message);
    /// The same rule: expressions are always matched on UTF-16 text.
    void setRegExpValidatorUtf16(const QString& pattern, const QString& message)
    {
        setRegExpValidator(pattern, message);
    }
    bool errorState() const { return m_bBroken; }

protected:
    using WyFieldHint::WyFieldHint;
    void CheckRules(const QString& text);

private:
    int m_iMaxLength = -1;
    QString m_strLengthMessage;
    QRegularExpression m_pattern;
    QString m_strPatternMessage;
    bool m_bBroken = false;
};

} // namespace WYGUI
