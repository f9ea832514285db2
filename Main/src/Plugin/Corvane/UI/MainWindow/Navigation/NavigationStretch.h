#pragma once

#include <QPushButton>

namespace Corvane {

/// The button that expands and collapses the side panel. It is checked while the panel is expanded.
class CNavigationStretch : public QPushButton
{
    Q_OBJECT

public:
    explicit CNavigationStretch(QWidget* parent = nullptr);

protected:
    bool event(QEvent* event) override;

private:
    QPushButton* m_pIcon;
};

} // namespace Corvane
