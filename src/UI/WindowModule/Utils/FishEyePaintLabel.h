#pragma once

#include "api/video/Fisheye.h"

#include <QLabel>

#include <optional>

namespace WindowModule {

/// The circle in a frame drawn on the whole picture at the label's size, in the camera's units. Nothing when its
/// centre lies outside the picture.
std::optional<VideoLogical::FisheyeCircle_t> CircleOfFrame(const QRect& frame, const QSize& label,
                                                           const QSize& picture);

/// A picture with a circle that the user moves, and resizes at the eight handles of its frame.
class CFishEyePaintLabel : public QLabel
{
    Q_OBJECT

public:
    static constexpr QSize Size{798, 566};

    explicit CFishEyePaintLabel(QWidget* pParent = nullptr);

    QRect GetFrame() const { return m_frame; }
    void ResetCircle();

signals:
    /// Declared for the window that opens the calibration; the circle itself reaches it through fisheye.dat.
    void OnvifPaintFishEyeCircleParameter(int x, int y, int r, unsigned int widthRatio, unsigned int heightRatio);

protected:
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
    void paintEvent(QPaintEvent* pEvent) override;

private:
    /// The edges that a drag from this point moves: all four inside the frame, none outside.
    Qt::Edges EdgesAt(const QPoint& point) const;

    QRect m_frame;
    Qt::Edges m_draggedEdges;
    QPoint m_lastPos;
};

/// The plain frame around the calibration picture.
class CFishEyePaintWidget : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {}
};

} // namespace WindowModule
