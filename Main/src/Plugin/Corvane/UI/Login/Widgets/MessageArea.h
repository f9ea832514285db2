#pragma once

#include <QFrame>

class QLabel;

namespace Corvane {

enum class MessageType_e { Error = 0, Warm = 1 };

/// The tinted box in which a login page reports, with room for buttons below the text. Hidden while it is empty.
class CMessageArea : public QFrame
{
    Q_OBJECT

public:
    explicit CMessageArea(QWidget* parent = nullptr);

    void ShowMessage(const QString& text, MessageType_e type = MessageType_e::Error);
    void Clear() { ShowMessage({}); }

    /// The row starts hidden; its buttons stand on the right.
    QWidget* ButtonRow() const { return m_pButtonRow; }
    void AddButton(QWidget* button);
    /// The column of the icon, as wide as the icon unless a form gives it more.
    QWidget* IconColumn() const { return m_pIconBox; }

private:
    QWidget* m_pIconBox;
    QLabel* m_pIcon;
    QLabel* m_pText;
    QWidget* m_pButtonRow;
};

} // namespace Corvane
