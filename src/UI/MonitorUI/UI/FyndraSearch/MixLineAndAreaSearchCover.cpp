/*
 * Turns mouse clicks on a see-through cover into one line or one closed area, paints it, and hands
 * it out as points on an 8192 grid. The mode drives everything: presses collect points while a
 * shape is being drawn, the finishing click switches to the matching done mode and emits a signal,
 * and ClearDrawing goes back to drawing. Shapes are held in widget pixels, so around a resize the
 * host has to call SaveScaledShapes first and RestoreScaledShapes with the new rectangle
 * afterwards.
 */
#include "MonitorUI/UI/FyndraSearch/MixLineAndAreaSearchCover.h"

#include "WindowModule/Cover/WndCoverControl.h"
#include "widgets/WyMessageNotify.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace MonitorUI {

using namespace WindowModule;

namespace {

constexpr double MarkHalfLength = 43; // the cross mark runs this far to either side of the line
// Arrow sides are as long as the gap between this and MarkHalfLength: 43 - 35 = 8 pixels.
constexpr double ArrowBase = 35;
constexpr double LabelDistance = 41;
constexpr QPointF LabelOffset(-5, -12);
constexpr double ArrowAngle = 45;
constexpr int LabelPointSize = 12;
constexpr int HintPointSize = 10;
constexpr int HintPadding = 10;
constexpr int HintGap = 10;
constexpr int CursorRadius = 6;
// The meeting point QLineF works out for a shared corner can be off by a rounding error, so
// corners are compared with this tolerance.
constexpr double Touching = 1e-6;

// An alpha of 1 in 255 cannot be seen, yet the pixels are not fully transparent; on Windows, fully
// transparent pixels of a translucent top-level window let clicks through to what lies below.
const QColor FrameGround(150, 150, 150, 1);
const QColor RuleColour(212, 130, 8, 255);

// (0, 0) stands for a point not set yet; it is what ClearArea and a default QLineF leave behind.
bool IsSet(const QPointF& point)
{
    return !(point.x() == 0 && point.y() == 0);
}

bool IsNear(const QPointF& a, const QPointF& b)
{
    return std::abs(a.x() - b.x()) < Touching && std::abs(a.y() - b.y()) < Touching;
}

QPointF Scaled(const QPointF& point, double sx, double sy)
{
    return {point.x() * sx, point.y() * sy};
}

QLineF Scaled(const QLineF& line, double sx, double sy)
{
    return {Scaled(line.p1(), sx, sy), Scaled(line.p2(), sx, sy)};
}

/// One side of an arrowhead at `tip`, whose shaft runs towards `base`.
QLineF ArrowSide(const QPointF& tip, const QPointF& base, double dTurn)
{
    QLineF side(tip, base);
    // setAngle keeps the start point and the length, so the side swings around the tip.
    side.setAngle(side.angle() + dTurn);
    return side;
}

} // namespace

// Tests each pair once. Neighbouring edges meet in their shared corner, so a meeting point at one
// of the four ends does not count. (0,0)-(10,10) and (0,10)-(10,0) meet at (5,5), which is no end,
// and give true. Parallel edges and edges of no length have no bounded intersection and do not
// count either.
bool MixLineGeometry::HasCrossingLines(const QVector<QLineF>& edges)
{
    for (int i = 0; i < edges.size(); ++i) {
        for (int j = i + 1; j < edges.size(); ++j) {
            QPointF meet;
            if (edges[i].intersects(edges[j], &meet) != QLineF::BoundedIntersection)
                continue;
            const QPointF ends[] = {edges[i].p1(), edges[i].p2(), edges[j].p1(), edges[j].p2()};
            if (std::none_of(std::begin(ends), std::end(ends), [&](const QPointF& end) { return IsNear(meet, end); }))
                return true;
        }
    }
    return false;
}

// For (100,100)-(300,100) the normal is (0,1), which points down on screen, and the centre is
// (200,100). A line of no length returns false before the division and leaves both outputs
// untouched.
bool MixLineGeometry::LineFrame(const QLineF& line, QPointF& normal, QPointF& centre)
{
    const double dLength = line.length();
    if (dLength == 0)
        return false;
    const QPointF d = line.p2() - line.p1();
    normal = QPointF(-d.y(), d.x()) / dLength;
    centre = line.center();
    return true;
}

CMixLineAndAreaSearchCover::CMixLineAndAreaSearchCover(QWidget* pParent, int iMode) : CWndCover(pParent), m_iMode(iMode)
{
    // Without Qt::Tool the cover stays a child inside its parent; with it, it is a window of its
    // own above the parent.
    setWindowFlags(CWndCoverControl::CanEmbedCovers() ? Qt::FramelessWindowHint : Qt::FramelessWindowHint | Qt::Tool);
    // Without tracking, moves would arrive only while a button is held, and the preview could not
    // follow the mouse between clicks.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    setAttribute(Qt::WA_StaticContents, false);
    setAttribute(Qt::WA_AlwaysStackOnTop, true);
    setAttribute(Qt::WA_TranslucentBackground, true);
}

CMixLineAndAreaSearchCover::~CMixLineAndAreaSearchCover() = default;

void CMixLineAndAreaSearchCover::ShowNotice(const QString& strText)
{
    WYGUI::WyMessageNotify::Instance().AddTextNotification(strText, true);
}

// Geometry

QRect CMixLineAndAreaSearchCover::SaveScaledShapes()
{
    // Cleared before the size check, so saving with an empty picture rectangle leaves nothing for
    // the next restore to bring back.
    m_scaledEdges.clear();
    m_scaledEdgeInProgress = QLineF();
    m_scaledLine = QLineF();
    if (m_videoRect.width() <= 0 || m_videoRect.height() <= 0)
        return m_videoRect;

    // With a picture 800 wide the factor is 10.24, so x = 400 is kept as 4096; restoring into 1600
    // gives 800. The values stay floating point, so repeated resizes do not add up whole-pixel
    // losses.
    const double sx = MixLineGeometry::Grid / m_videoRect.width();
    const double sy = MixLineGeometry::Grid / m_videoRect.height();
    m_scaledEdgeInProgress = Scaled(m_edgeInProgress, sx, sy);
    m_scaledLine = Scaled(m_line, sx, sy);
    for (const QLineF& edge : qAsConst(m_edges))
        m_scaledEdges.append(Scaled(edge, sx, sy));
    return m_videoRect;
}

void CMixLineAndAreaSearchCover::RestoreScaledShapes(const QRect& rect)
{
    // An unusable rectangle keeps both the drawing and the old picture rectangle.
    if (rect.isEmpty() || !rect.isValid())
        return;
    m_videoRect = rect;
    m_edges.clear();
    const double sx = rect.width() / MixLineGeometry::Grid;
    const double sy = rect.height() / MixLineGeometry::Grid;
    m_edgeInProgress = Scaled(m_scaledEdgeInProgress, sx, sy);
    m_line = Scaled(m_scaledLine, sx, sy);
    for (const QLineF& edge : qAsConst(m_scaledEdges))
        m_edges.append(Scaled(edge, sx, sy));
    repaint();
}

// Showing

void CMixLineAndAreaSearchCover::UpdateVisible(bool bVisible)
{
    // Covers start disabled, and SetCoverEnabled only stores the flag, so a change of it shows up
    // at the next call here.
    if (bVisible && m_bEnabled)
        show();
    else
        hide();
}

void CMixLineAndAreaSearchCover::RefreshCover()
{
    if (!isVisible())
        return;
    // Resizing to the current size would do nothing in Qt; one pixel more and back gives two real
    // size changes and ends at the old size.
    resize(width() + 1, height());
    resize(width() - 1, height());
    update();
    repaint(rect());
}

// The drawing

void CMixLineAndAreaSearchCover::SetLineDirection(int iDirection)
{
    if (m_iMode != MixLine_Line && m_iMode != MixLine_LineDone)
        return;
    m_iDirection = iDirection;
    repaint();
}

// The second end of the edge in progress may stay stale, since nothing paints it until
// m_bAreaStarted is set again and a press or move overwrites it.
void CMixLineAndAreaSearchCover::ClearArea()
{
    m_edges.clear();
    m_edgeInProgress.setP1({0, 0});
    m_bAreaStarted = false;
}

// Keeps the kind of shape: a finished line goes back to drawing a line, a finished area to drawing
// an area. The line direction survives.
void CMixLineAndAreaSearchCover::ClearDrawing()
{
    if (m_iMode == MixLine_Line || m_iMode == MixLine_LineDone) {
        m_iMode = MixLine_Line;
        m_iLinePoints = 0;
        m_cursor = {};
        m_line = QLineF();
        repaint();
    } else if (m_iMode == MixLine_Area || m_iMode == MixLine_AreaDone) {
        ClearArea();
        m_iMode = MixLine_Area;
        repaint();
    }
}

// Appends to rule.points, so the caller passes an empty rule. Coordinates are scaled by the
// widget's size, not the picture rectangle's, and cut to whole numbers: x = 400 in a cover 800
// wide gives 4096. With an empty cover the rule is left as it came.
void CMixLineAndAreaSearchCover::GetSearchRule(MixLineSearchRule_t& rule) const
{
    const int W = width();
    const int H = height();
    const auto toGrid = [W, H](const QPointF& point) {
        return QPoint(int(point.x() * MixLineGeometry::Grid / W), int(point.y() * MixLineGeometry::Grid / H));
    };
    if (W <= 0 || H <= 0)
        return;

    if (m_iMode == MixLine_Line || m_iMode == MixLine_LineDone) {
        rule.iRuleKind = 1;
        if (m_iDirection >= Direction_Both && m_iDirection <= Direction_BToA)
            rule.iDirection = m_iDirection;
        rule.points << toGrid(m_line.p1()) << toGrid(m_line.p2());
    } else if (m_iMode == MixLine_Area || m_iMode == MixLine_AreaDone) {
        rule.iRuleKind = 2;
        // The start of each edge plus the end of the last one; a finished triangle A, B, C
        // therefore gives four points, A, B, C, A.
        for (const QLineF& edge : m_edges)
            rule.points << toGrid(edge.p1());
        if (!m_edges.isEmpty())
            rule.points << toGrid(m_edges.last().p2());
    }
}

// The edges as they would be if the area were closed at `point`: those drawn, the one leading to
// it and the one back to the first corner. Needs at least one edge, because first() must not be
// called on an empty vector.
QVector<QLineF> CMixLineAndAreaSearchCover::Candidates(const QPointF& point) const
{
    QVector<QLineF> candidates = m_edges;
    candidates << QLineF(m_edgeInProgress.p1(), point) << QLineF(point, m_edges.first().p1());
    return candidates;
}

// Mode and flags change before the signal goes out, so a slot that asks for the mode or the rule
// sees the finished area.
void CMixLineAndAreaSearchCover::CompleteArea(const QPointF& last)
{
    m_edges << QLineF(last, m_edges.first().p1());
    m_bAreaStarted = false;
    m_iMode = MixLine_AreaDone;
    m_cursor = {};
    repaint();
    emit AreaSearchCoverModePaintOver();
}

void CMixLineAndAreaSearchCover::mousePressEvent(QMouseEvent* pEvent)
{
    const QPointF pos = pEvent->pos();
    if (pEvent->button() == Qt::LeftButton && m_iMode == MixLine_Line) {
        if (m_iLinePoints == 0) {
            // The other end is still (0, 0) here, so PaintLine draws nothing until the first move
            // sets it.
            m_line.setP1(pos);
            m_iLinePoints = 1;
        } else if (m_iLinePoints == 1) {
            m_line.setP2(pos);
            m_iLinePoints = 2;
            m_iMode = MixLine_LineDone;
            m_cursor = {};
            emit MixLineCoverModePaintOver();
        }
        repaint();
    } else if (pEvent->button() == Qt::LeftButton && m_iMode == MixLine_Area) {
        if (!m_bAreaStarted) {
            m_edgeInProgress.setP1(pos);
            m_bAreaStarted = true;
            repaint();
        } else {
            m_edgeInProgress.setP2(pos);
            // Up to three corners can only form a triangle, so the check starts with the fourth.
            // The closing edge is tested as well, which refuses a corner even where later corners
            // would have avoided the crossing. The starting point of the edge is kept, so the user
            // can click elsewhere.
            if (m_edges.size() >= 2 && MixLineGeometry::HasCrossingLines(Candidates(pos))) {
                ShowNotice(tr("Do not cross the lines when drawing the area."));
                return;
            }
            // With 18 edges there are 19 corners; this click sets the 20th, adds edge 19, and
            // CompleteArea adds edge 20 back to the start.
            if (m_edges.size() == MixLineGeometry::MaxAreaEdges - 2) {
                m_edges << QLineF(m_edgeInProgress.p1(), pos);
                return CompleteArea(pos);
            }
            m_edges << QLineF(m_edgeInProgress.p1(), pos);
            m_edgeInProgress.setP1(pos);
            repaint();
        }
    }
    CWndCover::mousePressEvent(pEvent);
}

// Qt delivers the first click of a double click as a normal press, which has already added the
// last corner; passing the event on to QWidget's default would act as another press. The mode
// check also covers a press that has just completed the 20th corner.
void CMixLineAndAreaSearchCover::mouseDoubleClickEvent(QMouseEvent*)
{
    if (m_iMode != MixLine_Area)
        return;
    // Two edges mean three corners; a double click on the second corner leaves one edge and starts
    // the area over.
    if (m_edges.size() < 2) {
        ClearArea();
        repaint();
        ShowNotice(tr("Draw the area with at least 3 points."));
        return;
    }
    const QPointF last = m_edgeInProgress.p2();
    if (MixLineGeometry::HasCrossingLines(Candidates(last)))
        return;
    CompleteArea(last);
}

void CMixLineAndAreaSearchCover::mouseMoveEvent(QMouseEvent* pEvent)
{
    if (m_iMode == MixLine_Line) {
        if (m_iLinePoints == 1)
            m_line.setP2(pEvent->pos());
        if (m_iLinePoints < 2) {
            m_cursor = pEvent->pos();
            repaint();
        }
    } else if (m_iMode == MixLine_Area) {
        m_cursor = pEvent->pos();
        m_edgeInProgress.setP2(pEvent->pos());
        repaint();
    }
    CWndCover::mouseMoveEvent(pEvent);
}

// Asks for the context action only once a shape is finished; the position is in cover coordinates.
void CMixLineAndAreaSearchCover::mouseReleaseEvent(QMouseEvent* pEvent)
{
    if (pEvent->button() == Qt::RightButton && IsDone())
        emit MixLineAreaSearchCovermouseRightReleaseEvent(ActiveEvent_RightRelease, pEvent->pos());
    CWndCover::mouseReleaseEvent(pEvent);
}

void CMixLineAndAreaSearchCover::enterEvent(QEvent* pEvent)
{
    m_bMouseInside = true;
    if (IsDone())
        emit MixLineAreaSearchCoverEnterEvent(ActiveEvent_Enter);
    CWndCover::enterEvent(pEvent);
}

void CMixLineAndAreaSearchCover::leaveEvent(QEvent* pEvent)
{
    m_bMouseInside = false;
    if (IsDone())
        emit MixLineAreaSearchCoverLeaveEvent(ActiveEvent_Leave);
    CWndCover::leaveEvent(pEvent);
}

void CMixLineAndAreaSearchCover::resizeEvent(QResizeEvent* pEvent)
{
    if (!testAttribute(Qt::WA_Mapped))
        setAttribute(Qt::WA_Mapped);
    repaint();
    CWndCover::resizeEvent(pEvent);
}

// Painting

void CMixLineAndAreaSearchCover::paintEvent(QPaintEvent* pEvent)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QBrush(FrameGround, Qt::SolidPattern));
    // Uses the painter's default pen, so it also draws a thin outline around the picture.
    painter.drawRect(m_videoRect);
    painter.save();
    // Set after the frame, whose outline reaches past the rectangle on the right and bottom and
    // would be trimmed.
    painter.setClipRect(m_videoRect);

    QPen pen(RuleColour, 2.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    if (m_iMode == MixLine_Line || m_iMode == MixLine_LineDone)
        PaintLine(painter);
    else if (m_iMode == MixLine_Area || m_iMode == MixLine_AreaDone)
        PaintArea(painter);
    PaintCursor(painter);

    painter.restore();
    CWndCover::paintEvent(pEvent);
}

// For (100,100)-(300,100) the cross mark runs from a = (200,57) to b = (200,143), with "A" above
// the line and "B" below. Swapping the two clicks swaps the sides.
void CMixLineAndAreaSearchCover::PaintLine(QPainter& painter) const
{
    if (!IsSet(m_line.p1()) || !IsSet(m_line.p2()))
        return;
    painter.drawLine(m_line);

    // A line of no length has no sides to mark.
    QPointF n, c;
    if (!MixLineGeometry::LineFrame(m_line, n, c))
        return;
    const QPointF a = c - MarkHalfLength * n;
    const QPointF b = c + MarkHalfLength * n;
    painter.drawLine(b, a);
    // The head sits at the side being entered: B to A puts it at a, A to B at b, and both
    // directions draw two heads.
    if (m_iDirection == Direction_Both || m_iDirection == Direction_BToA) {
        painter.drawLine(ArrowSide(a, c - ArrowBase * n, ArrowAngle));
        painter.drawLine(ArrowSide(a, c - ArrowBase * n, -ArrowAngle));
    }
    if (m_iDirection == Direction_Both || m_iDirection == Direction_AToB) {
        painter.drawLine(ArrowSide(b, c + ArrowBase * n, ArrowAngle));
        painter.drawLine(ArrowSide(b, c + ArrowBase * n, -ArrowAngle));
    }
    QFont font = painter.font();
    font.setPointSize(LabelPointSize);
    painter.setFont(font);
    painter.drawText(c + LabelDistance * n + LabelOffset, "B");
    painter.drawText(c - LabelDistance * n + LabelOffset, "A");
}

void CMixLineAndAreaSearchCover::PaintArea(QPainter& painter) const
{
    for (const QLineF& edge : m_edges)
        painter.drawLine(edge);
    // Previews the edge to the mouse and, from two edges on, the closing edge too.
    if (m_bAreaStarted && IsSet(m_edgeInProgress.p1()) && IsSet(m_edgeInProgress.p2())
        && m_edges.size() < MixLineGeometry::MaxAreaEdges - 1) {
        painter.drawLine(m_edgeInProgress);
        if (m_edges.size() >= 2)
            painter.drawLine(m_edgeInProgress.p2(), m_edges.first().p1());
    }
}

// Not const because it records the hint's box for GetHintRect; the box keeps its last value while
// no hint is painted. A null m_cursor means the mouse has not moved since the drawing was reset.
void CMixLineAndAreaSearchCover::PaintCursor(QPainter& painter)
{
    if (!m_bMouseInside || m_cursor.isNull() || (m_iMode != MixLine_Line && m_iMode != MixLine_Area))
        return;

    painter.setPen(Qt::white);
    painter.setBrush(QBrush(RuleColour, Qt::SolidPattern));
    painter.drawEllipse(QPointF(m_cursor), CursorRadius, CursorRadius);

    const QString strHint = m_iMode == MixLine_Line
                                ? tr("Left click to start the operation and click again to end it.")
                                : tr("Left click to start the operation and double-click to end it.");
    QFont font = painter.font();
    font.setPointSize(HintPointSize);
    painter.setFont(font);
    QRect box = painter.fontMetrics().boundingRect(strHint).adjusted(-HintPadding, 0, HintPadding, 0);
    box.moveTopLeft(QPoint(m_cursor.x() + HintGap, m_cursor.y() - box.height() / 2));
    m_hintRect = box;
    painter.setPen(Qt::NoPen);
    painter.setBrush(QBrush(QColor(255, 255, 255, 255), Qt::SolidPattern));
    painter.drawRoundedRect(box, 0, 0);
    painter.setPen(Qt::black);
    painter.drawText(box, Qt::AlignCenter, strHint);
}

} // namespace MonitorUI
