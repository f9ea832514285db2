#pragma once

#include "api/config/SystemConfig.h"

#include <QDialog>
#include <QMap>
#include <QPixmap>
#include <QPolygonF>
#include <QVariant>

#include <memory>

namespace Vicore {
class CInterfaceSetManager;
}

namespace WindowModule {
enum TrackHistoryType : int { TrackHistory_Open = 0 };
}

namespace MonitorUI {

/// Where a drawn tracking point can be clicked, in cover coordinates.
struct TrackPointRegion_t
{
    QString strChannelId;
    quint8 uPointFlag = 0;
    QPolygonF polygon;
    int iShape = 0;
};

/// The arithmetic of the tracking cover, without a widget.
namespace TrackGeometry {
inline constexpr double Grid = 8192.0;
/// Positions, and the sizes of a to-scale point, in pixels of the base rectangle; then the digital zoom.
RemoteConfigLogical::TrackingPointInfo ToPixels(RemoteConfigLogical::TrackingPointInfo point, const QRect& base,
                                                const QRect& view, double dViewX, double dViewY);
/// Gives the points the slots of the visual-tracking split: the left half from the top 0, 3, 5, 6, the right 2, 4,
/// 8, 7.
void ArrangeTrackingPoints(RemoteConfigLogical::TrackingPointInfoVec& points);
/// Whether a click lands on a region.
bool HitsRegion(const TrackPointRegion_t& region, const QPointF& pos);
} // namespace TrackGeometry

/// Lies over a video picture: shades its side edges and draws the tracking points of the camera, the places in its
/// picture that lead to a neighbouring camera. A click on one reports that camera.
class CVisualTrackCover : public QDialog, public RemoteConfigLogical::ISystemConfigObserver
{
    Q_OBJECT

public:
    explicit CVisualTrackCover(QWidget* pParent = nullptr);
    ~CVisualTrackCover() override;

    void Init(Vicore::CInterfaceSetManager* pManager, int iSessionId);
    void RegisterObserver();
    void UnregisterObserver();
    void UnInit();
    /// The answer comes back through the observer and replaces the points.
    void RequestTrackingPoints(const QString& strChannelId, int iSessionId);
    void SetTrackingPoints(const RemoteConfigLogical::TrackingPointInfoVec& vecPoints);

    RemoteConfigLogical::TrackingPointInfoVec GetTrackingPoints() const { return m_vecPoints; }
    int GetSessionId() const { return m_iSessionId; }
    int GetWndIndex() const { return m_iWndIndex; }
    QRect GetBaseRect() const { return m_baseRect; }
    QRect GetViewRect() const { return m_viewRect; }
    QSizeF GetScale() const { return {m_dScaleX, m_dScaleY}; }
    QMap<QString, TrackPointRegion_t> GetRegions() const { return m_regions; }
    void SetTrackMode(int iMode) { m_iTrackMode = iMode; }
    void SetWndIndex(int iWndIndex) { m_iWndIndex = iWndIndex; }
    void SetWndVisible(bool bVisible) { m_bWndVisible = bVisible; }
    bool IsWndVisible() const { return m_bWndVisible; }
    void SetEdgeShadeVisible(bool bVisible) { m_bEdgeShade = bVisible; }
    void SetTopMargin(int iMargin);
    void SetBottomMargin(int iMargin);
    int GetTopMargin() const { return m_iTopMargin; }
    int GetBottomMargin() const { return m_iBottomMargin; }

    // Geometry. The first video rectangle becomes the base, later ones give the scale.
    void SetVideoRect(const QRect& rect);
    bool InitBaseRect(const QRect& rect);
    void SetViewRect(const QRect& rect, double dScaleX, double dScaleY);
    /// With bHold, the next SetViewRect is dropped.
    void ResetTrackView(bool bHold);

    // ISystemConfigObserver, on a logic thread
    void OnNotify(const Param& param) override { NotifySystemConfigState(param); }

signals:
    void SignalEnterTrackingPoint(const QVariant& param1, const QVariant& param2);
    void SignalOpenTrackingPoints(RemoteConfigLogical::TrackingPointInfoVec vecPointsInfo, int iSessionID,
                                  WindowModule::TrackHistoryType eType);
    void SignalNotifySystemConfigState(const RemoteConfigLogical::ISystemConfigObserver::Param& struParam);

public slots:
    void NotifySystemConfigState(const RemoteConfigLogical::ISystemConfigObserver::Param& struParam)
    {
        emit SignalNotifySystemConfigState(struParam);
    }
    void OnNotifySystemConfigState(const RemoteConfigLogical::ISystemConfigObserver::Param& struParam);
    void HandleGetTrackingPointsInfoResult(const RemoteConfigLogical::ISystemConfigObserver::Param& struParam);

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void mousePressEvent(QMouseEvent* pEvent) override;
    void enterEvent(QEvent* pEvent) override;
    void leaveEvent(QEvent* pEvent) override;
    void paintEvent(QPaintEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;

private:
    std::shared_ptr<RemoteConfigLogical::ISystemConfig> SystemConfig(int iSessionId) const;
    void LoadPointIcon();
    void PaintEdges(QPainter& painter);
    void PaintPoint(QPainter& painter, const RemoteConfigLogical::TrackingPointInfo& point);
    void UpdatePointRegion(const RemoteConfigLogical::TrackingPointInfo& point, const QPolygonF& polygon);

    Vicore::CInterfaceSetManager* m_pFacade = nullptr;
    int m_iSessionId = -1;
    int m_iWndIndex = -1;
    int m_iRequestId = -1;
    int m_iTrackMode = 0;
    bool m_bHoldView = false;
    bool m_bWndVisible = true;
    double m_dScaleX = 1.0;
    double m_dScaleY = 1.0;
    QRect m_baseRect;
    QRect m_viewRect;
    double m_dViewScaleX = 1.0;
    double m_dViewScaleY = 1.0;
    bool m_bEdgeShade = true;
    QPixmap m_pointIcon;
    QMap<QString, TrackPointRegion_t> m_regions;
    RemoteConfigLogical::TrackingPointInfoVec m_vecPoints;
    int m_iTopMargin = 0;
    int m_iBottomMargin = 0;
    std::weak_ptr<RemoteConfigLogical::ISystemConfig> m_pObserved;
};

} // namespace MonitorUI

Q_DECLARE_METATYPE(RemoteConfigLogical::TrackingPointInfoVec)
Q_DECLARE_METATYPE(WindowModule::TrackHistoryType)
