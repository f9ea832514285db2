#pragma once

#include <QDialog>
#include <QTimer>

namespace WYGUI {

/// A small floating panel beside its parent widget. A click elsewhere, or the parent's going away, hides it.
class WyPopOver : public QDialog
{
    Q_OBJECT

public:
    /// Above stands centred over the parent; Below lines up with the parent's right edge, so that an offset of the
    /// panel's width less the width around the parent lines it up with that on the left.
    enum class Position_e { BelowCentered = 7, Above = 12, Below = 13 };
    /// What the parent does to open the panel; with Manual only ShowPopOver does.
    enum class Trigger_e { Manual = 0, Hover = 1, Click = 2 };

    explicit WyPopOver(QWidget* parent = nullptr);

    /// The parent of the panel's form; it has no layout yet.
    QWidget* GetCentralWidget() const { return m_pCentral; }

    void ShowPopOver(Position_e position = Position_e::BelowCentered, const QPoint& offset = {});
    void HidePopOver() { hide(); }
    void SetTriggerAction(Trigger_e trigger) { m_eTrigger = trigger; }

    // Look
    void SetRadius(int pixels);
    void SetMargin(int pixels);
    void SetBackgroundColor(const QColor& color);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void OnAnchorEvent(QEvent::Type type);
    void HideWhenLeft();
    void UpdateMask();
    bool IsOverPanelOrAnchor(const QPoint& global) const;

    QWidget* m_pCentral;
    QObject* m_pOutsideClicks;
    QTimer m_leaveTimer;
    Trigger_e m_eTrigger = Trigger_e::Manual;
    QColor m_background;
    int m_iRadius = 4;
};

} // namespace WYGUI
