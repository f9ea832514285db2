#pragma once

#include <QWidget>

class QLabel;

namespace Corvane {

/// The warning sign beside a wrapping text: the body of the countdown dialogs.
class CWarningRow : public QWidget
{
public:
    static constexpr int DialogWidth = 508;

    explicit CWarningRow(QWidget* pParent = nullptr);

    QLabel* IconLabel() const { return m_pIcon; }
    QLabel* TextLabel() const { return m_pText; }
    /// The height that the text takes when the row is `iWidth` wide, before the row has ever been laid out.
    int TextHeightForWidth(int iWidth) const;

private:
    QLabel* m_pIcon;
    QLabel* m_pText;
};

} // namespace Corvane
