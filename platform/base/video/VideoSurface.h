#pragma once

#include <QImage>
#include <QObject>
#include <QRect>

class QPainter;

namespace Common {

/// Names a video surface. Ids are never reused, and 0 names none.
using VideoWndId_t = quint64;

/// What a widget owns in order to show video: it keeps the newest frame that a player has sent to its id.
/// GUI thread only; players reach it through CVideoSurfaceRegistry.
class CVideoSurface : public QObject
{
    Q_OBJECT

public:
    /// The parent is the widget that paints this surface.
    explicit CVideoSurface(QObject* parent = nullptr);
    ~CVideoSurface() override;

    VideoWndId_t Id() const { return m_id; }

    /// Frames are scaled to drawRect, which lies within size. A null drawRect stands for the whole surface.
    void SetGeometry(const QSize& size, const QRect& drawRect = {});
    QRect DrawRect() const;

    /// While it is hidden, players go on decoding but spend nothing on scaling. A new surface counts as visible.
    void SetVisible(bool visible);

    /// The newest frame, which stays after its player has stopped; null before the first one and after Clear.
    QImage Frame() const;
    void Clear();

    /// Draws the newest frame into the draw rectangle, and fills the rest of the surface with the ground colour.
    void Paint(QPainter& painter, const QColor& ground);

signals:
    /// Time to repaint. Frames that arrive before the GUI thread gets to it share one emission.
    void SignalFrameChanged();

private:
    const VideoWndId_t m_id;
};

} // namespace Common
