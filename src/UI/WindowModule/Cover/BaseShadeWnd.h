#pragma once

#include <QWidget>

namespace WindowModule {

/// A translucent panel over a window, whose show request waits while that window is hidden. It is a child of the
/// window, placed in the window's coordinates, since a translucent tool window is black without a compositor.
class CBaseShadeWnd : public QWidget
{
    Q_OBJECT

public:
    explicit CBaseShadeWnd(QWidget* pParent = nullptr);

    void ShowShade();
    void HideShade();
    void SetShowAllowed(bool bAllowed);

signals:
    /// iType is a SurfaceEvent_e.
    void SignalWindowMouseEvent(int iType, QEvent* pEvent);

protected:
    bool event(QEvent* pEvent) override;

private:
    bool m_bShowAllowed = true;
    bool m_bShowPending = true;
};

} // namespace WindowModule
