#pragma once

#include "widgets/WyFieldHint.h"

#include <QTextEdit>

class QLabel;

namespace WYGUI {

/// Several lines of plain text, with text rules and an error hint.
class WyTextEdit : public QTextEdit, public WyTextRules
{
    Q_OBJECT

public:
    explicit WyTextEdit(QWidget* parent = nullptr);
};

/// A text edit that counts its characters in a corner.
class WyTextAreaEdit : public WyTextEdit
{
    Q_OBJECT

public:
    explicit WyTextAreaEdit(QWidget* parent = nullptr);

    /// The figure that the counter counts towards; setLimitText enforces it.
    void SetMaxLength(int length);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void UpdateCounter();

    QLabel* m_pCounter;
    int m_iCountTo = 0;
};

} // namespace WYGUI
