#pragma once

#include <QPushButton>

class QLabel;

namespace Corvane {

/// The button that expands and collapses the side panel. It is checked while the panel is expanded.
class CNavigationStretch : public QPushButton
{
    Q_OBJECT

public:
    explicit CNavigationStretch(QWidget* parent = nullptr);

    void SetIconEnabled(bool bEnabled);

protected:
    bool event(QEvent* event) override;

private:
    void OnToggled(bool bChecked);
    void SetStatus(const char* pszStatus);

    QPushButton* m_pIcon;
    /// Shown while the panel is expanded; the style sheet may give it a caption.
    QLabel* m_pText;
};

} // namespace Corvane
