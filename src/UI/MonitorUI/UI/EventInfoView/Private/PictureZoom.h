#pragma once

#include <QRect>

#include <optional>

namespace MonitorUI {

/// Where a zoomed and dragged picture lies in its window.
class CPictureZoom
{
public:
    static constexpr int MinPercent = 100;
    static constexpr int MaxPercent = 500;
    static constexpr int StepPercent = 25;

    /// The picture in the middle of the window and as large as fits; `bEnlarge` lets a small one grow.
    static QRect FitRect(const QSize& picture, const QSize& window, bool bEnlarge);

    void Reset(const QRect& rcFit);
    /// Zooms in, or with a negative count out. The point of the picture under `ptAnchor` stays there; without one,
    /// the point last zoomed or dragged at, or else the middle.
    void Zoom(int iSteps, std::optional<QPoint> ptAnchor = {});
    void Drag(const QPoint& ptFrom, const QPoint& ptTo);

    int Percent() const { return m_iPercent; }
    QRect Rect() const { return m_rect.toRect(); }

private:
    QRect m_rcFit;
    QRectF m_rect;
    int m_iPercent = MinPercent;
    QPoint m_ptAnchor;
};

} // namespace MonitorUI
