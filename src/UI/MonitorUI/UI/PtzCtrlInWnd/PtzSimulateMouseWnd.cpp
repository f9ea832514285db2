/*
 * Paints two rings and an arrow from the centre of the cover towards the pointer while a press is
 * held. The mouse handlers only record the pressed state, the centre and the pointer; paintEvent
 * derives angle, distance and arrow length from them. GetEdgePoint and PtzArrowLength keep no
 * state and limit the arrow to the room between centre and edge.
 */
#include "MonitorUI/UI/PtzCtrlInWnd/PtzSimulateMouseWnd.h"

#include <QMouseEvent>
#include <QPainter>
#include <QtMath>

#include <cmath>

namespace MonitorUI {

namespace {

constexpr double DegreesPerRadian = 180 / 3.141592653589793;
constexpr int InnerRing = 8;
constexpr int OuterRing = 15;
constexpr int InnerAlpha = 200;
constexpr int OuterAlpha = 80;
/// Up to this distance the shaft is half of it; beyond, it ends this far short of the pointer.
constexpr int HalfShaftLimit = 50;
// Must stay larger than HeadLength: the head adds 8 pixels to a shaft that ends at least 10 before
// the edge.
constexpr int EdgeRoom = 10;
constexpr int ShaftHalfWidth = 3;
constexpr int HeadLength = 8;

QPen LinePen(const QColor& colour)
{
    return QPen(QBrush(colour), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

} // namespace

QPointF GetEdgePoint(const QRectF& rect, const QPointF& centre, double dAngle)
{
    // The line through the centre is cut with all four edges, and the loop keeps a point inside
    // the rectangle on the pointer's side. For 200 x 100 with centre (100, 50) and 45 degrees, the
    // top gives (50, 0) at -135 degrees, rejected by its sign, and the bottom gives (150, 100),
    // which is returned.
    const double t = std::tan(dAngle * 0.017453292519943295);
    const double cx = centre.x();
    const double cy = centre.y();
    const QPointF candidates[] = {
        {(rect.top() - cy) / t + cx, rect.top()},
        {(rect.bottom() - cy) / t + cx, rect.bottom()},
        {rect.left(), (rect.left() - cx) * t + cy},
        {rect.right(), (rect.right() - cx) * t + cy},
    };
    for (const QPointF& point : candidates) {
        const double dDirection = std::atan2(point.y() - cy, point.x() - cx) * DegreesPerRadian;
        if (rect.contains(point) && dDirection * dAngle >= 0)
            return point;
    }
    return centre;
}

int PtzArrowLength(int d, int L)
{
    if (d < CPtzSimulateMouseWnd::MinArrowDistance)
        return 0;
    // With L = 170, d = 60 gives 30, d = 200 gives 150, and d = 300 would give 250 but is cut to
    // 160. Both formulas give 50 at d = 100, so the shaft grows without a jump.
    const int h = d / 2;
    const int len = h <= HalfShaftLimit ? h : d - HalfShaftLimit;
    return std::min(len, L - EdgeRoom);
}

CPtzSimulateMouseWnd::CPtzSimulateMouseWnd(QWidget* pParent) : WindowModule::CWndCover(pParent)
{
    // The window's cell decides whether the cover floats; as a child it blends with the picture without a
    // compositor.
    setAttribute(Qt::WA_TranslucentBackground);
    // Real mouse input passes through to what lies beneath, so the handlers below depend on events
    // being sent to the cover directly.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

CPtzSimulateMouseWnd::~CPtzSimulateMouseWnd() = default;

void CPtzSimulateMouseWnd::ClearPress()
{
    m_bPressed = false;
    update();
}

void CPtzSimulateMouseWnd::mousePressEvent(QMouseEvent* pEvent)
{
    m_bPressed = true;
    m_mouse = pEvent->pos();
    // Taken once per press; moves change only the pointer.
    m_centre = {width() / 2, height() / 2};
}

void CPtzSimulateMouseWnd::mouseMoveEvent(QMouseEvent* pEvent)
{
    m_mouse = pEvent->pos();
    update();
}

void CPtzSimulateMouseWnd::mouseReleaseEvent(QMouseEvent*)
{
    m_bPressed = false;
    update();
}

void CPtzSimulateMouseWnd::paintEvent(QPaintEvent*)
{
    // The cover is a child of the picture, whose pixels are already in place: it only adds, and leaves them
    // alone while nothing is pressed.
    if (!m_bPressed)
        return;

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.resetTransform();
    painter.setBrush(Qt::NoBrush);
    painter.fillRect(rect(), Qt::transparent);

    painter.setPen(LinePen(QColor(255, 255, 255, InnerAlpha)));
    painter.drawEllipse(QPointF(m_centre), InnerRing, InnerRing);
    painter.setPen(LinePen(QColor(255, 255, 255, OuterAlpha)));
    painter.drawEllipse(QPointF(m_centre), OuterRing, OuterRing);
    painter.setBrush(Qt::NoBrush);

    const QPoint offset = m_mouse - m_centre;
    const double dAngle = std::atan2(offset.y(), offset.x()) * DegreesPerRadian;
    // Moving the origin before rotating makes the turn happen about the centre. From here on the x
    // axis points at the pointer, so shaft and head are drawn as if the arrow were horizontal.
    painter.translate(m_centre);
    painter.rotate(dAngle);

    const QPointF edge = GetEdgePoint(QRectF(rect()), QPointF(m_centre), dAngle);
    const int L = int(QLineF(edge, QPointF(m_centre)).length());
    const int d = int(std::sqrt(double(offset.x()) * offset.x() + double(offset.y()) * offset.y()));
    // The rings are already drawn, so a pointer close to the centre shows them without an arrow.
    if (d < MinArrowDistance)
        return;
    const int len = PtzArrowLength(d, L);

    painter.setPen(LinePen(Qt::black));
    painter.setBrush(Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawRect(QRect(QPoint(0, ShaftHalfWidth), QPoint(len, -ShaftHalfWidth)));
    const QPoint head[] = {{len + HeadLength, 0}, {len, -HeadLength}, {len, HeadLength}};
    painter.drawPolygon(head, 3, Qt::OddEvenFill);
}

} // namespace MonitorUI
