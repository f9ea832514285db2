/*
 * Declares the bar that WyDialog puts at the top of its layout and that acts on the window around
 * it; the dialog must report changes of the window state through UpdateMaximizeButton.
 */
#pragma once

#include "widgets/WyDialog.h"

#include <QFrame>

#include <optional>

namespace WYGUI {

class WyGhostButton;

/// The title bar of a WyDialog: shows its title, drags it and holds its window buttons.
class WyDialogTitle : public QFrame
{
    Q_OBJECT

public:
    WyDialogTitle(WyDialog* dialog, WyDialog::DialogFlags flags);

    QLabel* Label() const { return m_pLabel; }
    void SetDoubleClickMaximizes(bool enable) { m_bDoubleClickMaximizes = enable; }
    void UpdateMaximizeButton();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    WyGhostButton* AddButton(const QString& name, const QString& icon, const QString& tip);
    void ToggleMaximized();

    QLabel* m_pLabel;
    // Stays null without the MaximizeButton flag.
    WyGhostButton* m_pMaximize = nullptr;
    // From the window's corner to the pointer; holds a value only during a drag, and so also marks
    // one.
    std::optional<QPoint> m_grabOffset;
    bool m_bDoubleClickMaximizes = false;
};

} // namespace WYGUI
