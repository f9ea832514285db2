#pragma once

#include "widgets/WyLineEdit.h"

namespace Vicore {

/// A line edit that, while it has no focus, shows a text too long for it cut short with an ellipsis. The text itself
/// stays whole: text() and every signal see all of it, and the tool tip shows it.
class CElidedLineEdit : public WYGUI::WyLineEdit
{
    Q_OBJECT

public:
    explicit CElidedLineEdit(QWidget* pParent = nullptr);

    /// Whether the field shows its text cut short now.
    bool IsElided() const;

protected:
    void paintEvent(QPaintEvent* pEvent) override;

private:
    QRect TextRect() const;
};

} // namespace Vicore
