#pragma once

#include "WindowModule/Cover/WndCover.h"
#include "WindowModule/WndEvents.h"

#include <QLineF>
#include <QMargins>
#include <QVector>

namespace MonitorUI {

/// The rule of a smart search, on a grid of 8192 x 8192 over the cover.
struct MixLineSearchRule_t
{
    int iRuleKind = 0; // a rule kind: 1 line, 2 area
    int iDirection = 0;
    QVector<QPoint> points;
};

enum MixLineMode_e : int { MixLine_Line = 1, MixLine_LineDone = 2, MixLine_Area = 3, MixLine_AreaDone = 4 };
enum MixLineDirection_e : int { Direction_Both = 0, Direction_AToB = 1, Direction_BToA = 2 };

// The arithmetic of the cover, without a widget.
namespace MixLineGeometry {
inline constexpr double Grid = 8192.0;
inline constexpr int MaxAreaEdges = 20;
/// Whether two of the edges cut each other anywhere but at their ends.
bool HasCrossingLines(const QVector<QLineF>& edges);
/// The marks of a line: its normal (a quarter turn clockwise on screen) and centre; nothing for a point.
bool LineFrame(const QLineF& line, QPointF& normal, QPointF& centre);
} // namespace MixLineGeometry

/// A transparent cover over a playback picture on which one line with its crossing direction, or one area of
/// 3 to 20 corners, is drawn as the rule of a smart search.
class CMixLineAndAreaSearchCover : public WindowModule::CWndCover
{
    Q_OBJECT

public:
    CMixLineAndAreaSearchCover(QWidget* pParent, int iMode);
    ~CMixLineAndAreaSearchCover() override;

    static QSize GetCoverSize(const QSize& videoSize) { return videoSize + QSize(2, 2); }
    static QMargins GetCoverMargins() { return {1, 1, 1, 1}; }
    void SetVideoRect(const QRect& rect) { m_videoRect = rect; }
    QRect GetVideoRect() const { return m_videoRect; }
    /// Keeps the drawing in units of the picture's size before a resize, and brings it back after one.
    QRect SaveScaledShapes();
    void RestoreScaledShapes(const QRect& rect);

    void SetCoverEnabled(bool bEnabled) { m_bEnabled = bEnabled; }
    bool IsCoverEnabled() const { return m_bEnabled; }
    void UpdateVisible(bool bVisible);
    void HideCover() { hide(); }
    void RefreshCover();

    void SetLineDirection(int iDirection);
    int GetLineDirection() const { return m_iDirection; }
    void ClearDrawing();
    void GetSearchRule(MixLineSearchRule_t& rule) const;

    int GetMode() const { return m_iMode; }
    QVector<QLineF> GetAreaEdges() const { return m_edges; }
    QLineF GetLine() const { return m_line; }
    int GetLinePointCount() const { return m_iLinePoints; }
    QRect GetHintRect() const { return m_hintRect; }

signals:
    void MixLineCoverModePaintOver();
    void AreaSearchCoverModePaintOver();
    void MixLineAreaSearchCovermouseRightReleaseEvent(WindowModule::Wnd_ActiveEvent_e wndEvent, QPoint curpoint);
    void MixLineAreaSearchCoverEnterEvent(WindowModule::Wnd_ActiveEvent_e wndEvent);
    void MixLineAreaSearchCoverLeaveEvent(WindowModule::Wnd_ActiveEvent_e wndEvent);

protected:
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
    void mouseDoubleClickEvent(QMouseEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void enterEvent(QEvent* pEvent) override;
    void leaveEvent(QEvent* pEvent) override;
    void paintEvent(QPaintEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;

private:
    bool IsDone() const { return m_iMode == MixLine_LineDone || m_iMode == MixLine_AreaDone; }
    QVector<QLineF> Candidates(const QPointF& point) const;
    void CompleteArea(const QPointF& last);
    void ClearArea();
    void PaintLine(QPainter& painter) const;
    void PaintArea(QPainter& painter) const;
    void PaintCursor(QPainter& painter);
    static void ShowNotice(const QString& strText);

    int m_iMode;
    QVector<QLineF> m_edges;
    QLineF m_edgeInProgress;
    bool m_bAreaStarted = false;
    bool m_bMouseInside = false;
    int m_iLinePoints = 0;
    QLineF m_line;
    QRect m_videoRect;
    QPoint m_cursor;
    int m_iDirection = Direction_Both;
    QVector<QLineF> m_scaledEdges;
    QLineF m_scaledEdgeInProgress;
    QLineF m_scaledLine;
    bool m_bEnabled = false;
    QRect m_hintRect;
};

} // namespace MonitorUI
