#pragma once

#include "WindowModule/Cover/WndCover.h"

namespace MonitorUI {

/// Where the ray from the centre at the angle (degrees) leaves the rectangle; the centre when no edge is found.
QPointF GetEdgePoint(const QRectF& rect, const QPointF& centre, double dAngle);

/// The length of the arrow's shaft for the pointer d pixels from the centre and the edge L pixels away;
/// nothing (0 or less) means that no arrow is drawn.
int PtzArrowLength(int d, int L);

/// Shows the simulated-mouse gesture over a live picture: two faint rings in the middle and, while the button is
/// held, an arrow towards the pointer that stays inside the picture. It only draws: the window sends the moves, and
/// feeds the cover the press, the moves and the release.
class CPtzSimulateMouseWnd : public WindowModule::CWndCover
{
    Q_OBJECT

public:
    static constexpr int MinArrowDistance = 10;

    explicit CPtzSimulateMouseWnd(QWidget* pParent = nullptr);
    ~CPtzSimulateMouseWnd() override;

    void ClearPress();
    bool IsPressed() const { return m_bPressed; }
    QPoint GetCentre() const { return m_centre; }
    QPoint GetMousePoint() const { return m_mouse; }

protected:
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void paintEvent(QPaintEvent* pEvent) override;

private:
    bool m_bPressed = false;
    QPoint m_centre;
    QPoint m_mouse;
};

} // namespace MonitorUI
