#include "WindowModule/Utils/FishEyePaintLabel.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

namespace WindowModule {

namespace {

constexpr QRect InitialFrame(120, 4, 559, 559);
constexpr int MinFrameSide = 11;
constexpr int HandleSize = 16;
constexpr int HandleDotSize = 6;
constexpr QColor FrameColor{33, 107, 255};
constexpr QColor HandleColorStart{48, 138, 255};
constexpr QColor HandleColorEnd{18, 73, 255};
constexpr Qt::Edges AllEdges = Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge;

struct Handle_t
{
    Qt::Edges edges;
    Qt::CursorShape eCursor;
};

constexpr Handle_t Handles[] = {
    {Qt::TopEdge | Qt::LeftEdge, Qt::SizeFDiagCursor},
    {Qt::TopEdge | Qt::RightEdge, Qt::SizeBDiagCursor},
    {Qt::BottomEdge | Qt::LeftEdge, Qt::SizeBDiagCursor},
    {Qt::BottomEdge | Qt::RightEdge, Qt::SizeFDiagCursor},
    {Qt::TopEdge, Qt::SizeVerCursor},
    {Qt::BottomEdge, Qt::SizeVerCursor},
    {Qt::LeftEdge, Qt::SizeHorCursor},
    {Qt::RightEdge, Qt::SizeHorCursor},
};

QRect HandleRect(const QRect& frame, Qt::Edges edges, int iSize)
{
    QPoint point(frame.left() + frame.width() / 2, frame.top() + frame.height() / 2);
    if (edges & (Qt::LeftEdge | Qt::RightEdge))
        point.setX(edges & Qt::LeftEdge ? frame.left() : frame.right());
    if (edges & (Qt::TopEdge | Qt::BottomEdge))
        point.setY(edges & Qt::TopEdge ? frame.top() : frame.bottom());
    return {point.x() - iSize / 2, point.y() - iSize / 2, iSize, iSize};
}

Qt::CursorShape CursorFor(Qt::Edges edges)
{
    for (const Handle_t& handle : Handles) {
        if (handle.edges == edges)
            return handle.eCursor;
    }
    return edges ? Qt::SizeAllCursor : Qt::ArrowCursor;
}

} // namespace

std::optional<VideoLogical::FisheyeCircle_t> CircleOfFrame(const QRect& frame, const QSize& label, const QSize& picture)
{
    const QPoint centre = frame.center();
    if (centre.x() < 1 || centre.x() >= label.width() || centre.y() < 1 || centre.y() >= label.height())
        return std::nullopt;

    // In single precision and by way of whole picture pixels, as the stored calibrations were made.
    const float sx = float(picture.width()) / float(label.width());
    const float sy = float(picture.height()) / float(label.height());
    const float kx = float(VideoLogical::FisheyeCircle_t::Scale) / float(picture.width());
    const float ky = float(VideoLogical::FisheyeCircle_t::Scale) / float(picture.height());
    const auto scaled = [](int iValue, float fFactor) { return int(float(iValue) * fFactor); };

    const int iRadius = std::max(scaled(scaled(frame.width(), sx) / 2, kx), scaled(scaled(frame.height(), sy) / 2, ky));
    return VideoLogical::FisheyeCircle_t{uint16_t(scaled(scaled(centre.x(), sx), kx)),
                                         uint16_t(scaled(scaled(centre.y(), sy), ky)), uint16_t(iRadius),
                                         uint32_t(picture.width()), uint32_t(picture.height())};
}

CFishEyePaintLabel::CFishEyePaintLabel(QWidget* pParent) : QLabel(pParent), m_frame(InitialFrame)
{
    setFixedSize(Size);
    setMouseTracking(true);
}

void CFishEyePaintLabel::ResetCircle()
{
    m_frame = InitialFrame;
    update();
}

Qt::Edges CFishEyePaintLabel::EdgesAt(const QPoint& point) const
{
    for (const Handle_t& handle : Handles) {
        if (HandleRect(m_frame, handle.edges, HandleSize).contains(point))
            return handle.edges;
    }
    return m_frame.contains(point) ? AllEdges : Qt::Edges();
}

void CFishEyePaintLabel::mousePressEvent(QMouseEvent* pEvent)
{
    m_draggedEdges = EdgesAt(pEvent->pos());
    m_lastPos = pEvent->pos();
}

void CFishEyePaintLabel::mouseMoveEvent(QMouseEvent* pEvent)
{
    if (!m_draggedEdges)
        return setCursor(CursorFor(EdgesAt(pEvent->pos())));

    const QPoint delta = pEvent->pos() - std::exchange(m_lastPos, pEvent->pos());
    const auto along = [this](Qt::Edge eEdge, int iDelta) { return m_draggedEdges & eEdge ? iDelta : 0; };
    const QRect frame = m_frame.adjusted(along(Qt::LeftEdge, delta.x()), along(Qt::TopEdge, delta.y()),
                                         along(Qt::RightEdge, delta.x()), along(Qt::BottomEdge, delta.y()));
    if (frame.width() >= MinFrameSide && frame.height() >= MinFrameSide)
        m_frame = frame;
    update();
}

void CFishEyePaintLabel::mouseReleaseEvent(QMouseEvent*)
{
    m_draggedEdges = {};
}

void CFishEyePaintLabel::paintEvent(QPaintEvent* pEvent)
{
    QLabel::paintEvent(pEvent);

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(FrameColor, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    QPen dashed = pen;
    dashed.setDashPattern({1, 3});
    painter.setPen(dashed);
    painter.drawRect(m_frame);
    painter.setPen(pen);
    painter.drawEllipse(m_frame);

    // The gradient is laid over the label's corner, so the handles away from it show its end colour.
    QLinearGradient handleFill(0, 0, HandleSize, HandleSize);
    handleFill.setColorAt(0, HandleColorStart);
    handleFill.setColorAt(1, HandleColorEnd);
    painter.setPen(Qt::NoPen);
    painter.setBrush(handleFill);
    for (const Handle_t& handle : Handles) {
        painter.drawRoundedRect(HandleRect(m_frame, handle.edges, HandleSize), 2, 2);
        painter.fillRect(HandleRect(m_frame, handle.edges, HandleDotSize), Qt::white);
    }
}

} // namespace WindowModule
