#pragma once

#include "facade/playback/TimeAxis.h"

#include <QWidget>

#include <optional>

namespace Vicore {

/// Paints time axes under a needle that stays in the middle, and turns the mouse into times. A drag moves the axis
/// and the wheel changes its scale. While a range is marked a drag does not move the axis: it draws a new range
/// from where it began, and a drag on one of the range's two handles moves that end. Either end stays within the
/// records of the axes shown, when they have any.
class CTimeAxisView : public QWidget
{
    Q_OBJECT

public:
    explicit CTimeAxisView(QWidget* pParent = nullptr);

    /// The first axis leads: the needle shows its time. The others are drawn as thin lanes below it.
    void SetAxes(std::vector<const CTimeAxis*> axes);

    /// The seconds from the left edge to the right one.
    void SetSpan(qint64 iSeconds);
    qint64 GetSpan() const { return m_iSpan; }
    /// Positive steps show less time.
    void Zoom(int iSteps);
    bool CanZoom(int iSteps) const { return ZoomedSpan(iSteps) != m_iSpan; }

    void SetSelection(const std::optional<TimeSpan_t>& selection);
    const std::optional<TimeSpan_t>& GetSelection() const { return m_selection; }

    qint64 GetNeedleTime() const;
    qint64 TimeAt(int x) const;
    int XOf(qint64 tTime) const;

signals:
    void SignalPressed(qint64 tPressed, qint64 tNeedle);
    void SignalDragged(qint64 tNeedle);
    void SignalDropped(qint64 tNeedle);
    void SignalDoubleClicked(qint64 tTime);
    void SignalHovered(qint64 tTime);
    void SignalLeft();
    void SignalSpanChanged();

protected:
    bool event(QEvent* pEvent) override;
    void paintEvent(QPaintEvent* pEvent) override;
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
    void mouseDoubleClickEvent(QMouseEvent* pEvent) override;
    void wheelEvent(QWheelEvent* pEvent) override;
    void leaveEvent(QEvent* pEvent) override;

private:
    enum class Grip_e { None, Axis, SelectionBegin, SelectionEnd, NewSelection };

    double SecondsPerPixel() const { return double(m_iSpan) / std::max(1, width()); }
    qint64 ZoomedSpan(int iSteps) const;
    Grip_e GripAt(int x) const;
    /// The end of the selection under the pointer moves there; the other one stays where it is.
    void StretchSelection(int x);
    /// The time held between the first record and the last one of the axes shown, when they have any.
    qint64 WithinRecords(qint64 tTime) const;
    QRect TrackRect() const;
    QRect RectOf(const TimeSpan_t& span, const QRect& lane) const;
    QString LockTipAt(int x) const;

    void PaintScale(QPainter& painter) const;
    void PaintLanes(QPainter& painter) const;
    void PaintSelection(QPainter& painter) const;
    void PaintMarker(QPainter& painter, qint64 tTime, const QColor& line, const QColor& plate) const;

    std::vector<const CTimeAxis*> m_axes;
    qint64 m_iSpan;
    std::optional<TimeSpan_t> m_selection;

    Grip_e m_eGrip = Grip_e::None;
    int m_iPressX = 0;
    qint64 m_tNeedleAtPress = 0;
    std::optional<qint64> m_tDragged; // stands in for the play time until the button is released
    qint64 m_tAnchor = 0;             // the end of the selection that stays while the other one is moved
    std::optional<qint64> m_tMoving;  // the end that follows the pointer, once it moves
    std::optional<int> m_iHoverX;
    int m_iWheelAngle = 0; // what is left over of a notch
};

} // namespace Vicore
