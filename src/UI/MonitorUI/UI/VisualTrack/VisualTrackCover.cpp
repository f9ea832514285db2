/*
 * Draws markers for tracking points on a translucent window above a video and reports which marker
 * was clicked. After Init has registered the cover as an observer, RequestTrackingPoints sends a
 * request, and the answer comes back through SignalNotifySystemConfigState and is stored in grid
 * units. Painting turns the points into pixels by way of the base rectangle, the view rectangle
 * and the scales, and notes the outline of each clickable marker in m_regions. Mouse clicks are
 * tested against these outlines, so a marker can be hit only once it has been painted. UnInit ends
 * the observing.
 */
#include "MonitorUI/UI/VisualTrack/VisualTrackCover.h"

#include "WindowModule/SiteChannelInfo.h"
#include "api/config/RemoteConfigManager.h"
#include "api/user/UserManager.h"
#include "base/Log.h"
#include "facade/ErrorCode.h"
#include "facade/InterfaceSetManager.h"
#include "widgets/Skin.h"
#include "widgets/WyMessageNotify.h"

#include <QKeyEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>
#include <map>

namespace MonitorUI {

using namespace RemoteConfigLogical;

namespace {

// Share of the cover's width that one shaded edge takes: at 1920 pixels the band is 115 wide.
constexpr float EdgeBandShare = 0.06f;
constexpr int EdgeAlpha = 51;
constexpr int IconScale = 100; // the icon is rendered large once, and markers shrink it
constexpr int FixedIconSide = 12;
constexpr int FixedMarkerSide = 24;
constexpr double MinFixedRadius = 12;
// Layout slots by height: the topmost point on the left gets 0, the next 3, and so on.
constexpr int LeftSlots[] = {0, 3, 5, 6};
constexpr int RightSlots[] = {2, 4, 8, 7};

QColor EdgeColour(int iAlpha)
{
    return QColor(0, 153, 191, iAlpha);
}

/// Corners in the order the regions keep them: top-left, top-right, bottom-left, bottom-right.
QPolygonF CornersOf(const QRectF& rect)
{
    return QPolygonF({rect.topLeft(), rect.topRight(), rect.bottomLeft(), rect.bottomRight()});
}

} // namespace

// Geometry

TrackingPointInfo TrackGeometry::ToPixels(TrackingPointInfo point, const QRect& base, const QRect& view, double dViewX,
                                          double dViewY)
{
    // Without a base rectangle there is nothing to convert to, so the point comes back in grid
    // units.
    if (base.isEmpty() || !base.isValid())
        return point;

    point.dX = point.dX * base.width() / Grid;
    point.dY = point.dY * base.height() / Grid;
    // Points that do not scale keep their sizes, as PaintPoint draws those from the fixed sizes
    // instead.
    if (point.bToScale) {
        point.dWidth = point.dWidth * base.width() / Grid;
        point.dHeight = point.dHeight * base.height() / Grid;
        point.dRadius = point.dRadius * base.width() / Grid;
    }
    if (!view.isEmpty() && view.isValid()) {
        // Enlarges the position by the view scale and then shifts it by the view's offset. With a
        // base width of 1000, a view 500 wide at left 100, scale 2 and a point at pixel 250: 500 *
        // 2 * 250 / 1000 = 250, less 100 is 150, times 1000 / 500 gives 300. Sizes get their view
        // scale later, in PaintPoint.
        point.dX = base.width() * (view.width() * dViewX * point.dX / base.width() - view.left()) / view.width();
        point.dY = base.height() * (view.height() * dViewY * point.dY / base.height() - view.top()) / view.height();
    }
    return point;
}

// Splits the points into a left and a right half and numbers each half from top to bottom. The
// list is rewritten in that order, left half first. From the fifth point of a side on, a point
// keeps the slot it came with.
void TrackGeometry::ArrangeTrackingPoints(TrackingPointInfoVec& points)
{
    // By x, each group in list order; the first half of that walk is the left side.
    std::vector<TrackingPointInfo> walk(points.begin(), points.end());
    std::stable_sort(walk.begin(), walk.end(),
                     [](const TrackingPointInfo& a, const TrackingPointInfo& b) { return a.dX < b.dX; });
    // Rounded up, so an odd point goes left: 5 points give 3 on the left with slots 0, 3, 5 and 2
    // on the right with slots 2, 4.
    const size_t uHalf = (walk.size() + 1) / 2;
    std::vector<TrackingPointInfo> left(walk.begin(), walk.begin() + uHalf);
    std::vector<TrackingPointInfo> right(walk.begin() + uHalf, walk.end());

    points.clear();
    const auto append = [&points](std::vector<TrackingPointInfo>& side, const int(&aSlots)[4]) {
        std::stable_sort(side.begin(), side.end(),
                         [](const TrackingPointInfo& a, const TrackingPointInfo& b) { return a.dY < b.dY; });
        for (size_t k = 0; k < side.size(); ++k) {
            if (k < std::size(aSlots))
                side[k].iLayoutSlot = aSlots[k];
            points.push_back(side[k]);
        }
    };
    append(left, LeftSlots);
    append(right, RightSlots);
}

bool TrackGeometry::HitsRegion(const TrackPointRegion_t& region, const QPointF& pos)
{
    // Circles and rectangles are stored as corners row by row, which is no outline to walk along,
    // so they are tested through the bounding box. An icon's diamond is stored in outline order
    // and can be tested as a polygon.
    const QRectF bounds = region.polygon.boundingRect();
    switch (TrackingShape_e(region.iShape)) {
    case TrackingShape_e::Circle:
        return QLineF(bounds.center(), pos).length() <= bounds.width() / 2;
    case TrackingShape_e::Icon:
        return region.polygon.size() == 4 && region.polygon.containsPoint(pos, Qt::OddEvenFill);
    case TrackingShape_e::Rectangle:
        return bounds.contains(pos);
    default:
        return false;
    }
}

// Set-up

CVisualTrackCover::CVisualTrackCover(QWidget* pParent) : QDialog(pParent)
{
    LoadPointIcon();
    setAttribute(Qt::WA_MouseTracking);
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);

    // Qt needs these types registered to carry them in queued signals between threads.
    qRegisterMetaType<ISystemConfigObserver::Param>("RemoteConfigLogical::ISystemConfigObserver::Param");
    qRegisterMetaType<TrackingPointInfoVec>("RemoteConfigLogical::TrackingPointInfoVec");
    qRegisterMetaType<WindowModule::TrackHistoryType>("WindowModule::TrackHistoryType");
    // With the default connection type, a notice emitted on another thread is handled on the
    // cover's own thread, where widgets may be touched.
    connect(this, &CVisualTrackCover::SignalNotifySystemConfigState, this,
            &CVisualTrackCover::OnNotifySystemConfigState);
    // The cover filters its own events; eventFilter depends on this call.
    installEventFilter(this);

    setObjectName("CVisualTrackCover");
    RMX::ApplyStyleSheet(this, "MonitorUI/VisualTrack");
}

// The config is held weakly, so one that is already gone is simply skipped.
CVisualTrackCover::~CVisualTrackCover()
{
    // The owner detaches first; this only makes sure that no notice reaches a dead cover.
    if (const auto pConfig = m_pObserved.lock())
        pConfig->RemoveObserver(this);
}

void CVisualTrackCover::LoadPointIcon()
{
    QSvgRenderer renderer(RMX::GetSkinPath("Icon") + "20_general_channel.svg");
    const QSize size = renderer.defaultSize() * IconScale;
    // If the icon cannot be loaded its size is empty; one transparent pixel then keeps the pixmap
    // valid for the painter and for later scaling.
    m_pointIcon = QPixmap(size.isEmpty() ? QSize(1, 1) : size);
    m_pointIcon.fill(Qt::transparent);
    QPainter painter(&m_pointIcon);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
}

std::shared_ptr<ISystemConfig> CVisualTrackCover::SystemConfig(int iSessionId) const
{
    IRemoteConfigManager* pConfigs = m_pFacade ? m_pFacade->GetRemoteConfigManager() : nullptr;
    UserLogical::IUserManager* pUsers = m_pFacade ? m_pFacade->GetUserManager() : nullptr;
    if (!pConfigs || !pUsers)
        return nullptr;
    // A session id below 1 stands for the session of the current user.
    return pConfigs->GetSystemConfig(iSessionId < 1 ? pUsers->GetSessionId() : iSessionId);
}

// The facade and session must be set before the registration, which finds the config through them.
void CVisualTrackCover::Init(Vicore::CInterfaceSetManager* pManager, int iSessionId)
{
    m_pFacade = pManager;
    m_iSessionId = iSessionId;
    RegisterObserver();
}

void CVisualTrackCover::RegisterObserver()
{
    if (const auto pConfig = SystemConfig(m_iSessionId)) {
        pConfig->AddObserver(this);
        // Remembers the very object that was registered with, so that UnregisterObserver reaches
        // it without looking it up by session again.
        m_pObserved = pConfig;
    }
}

void CVisualTrackCover::UnregisterObserver()
{
    if (const auto pConfig = m_pObserved.lock())
        pConfig->RemoveObserver(this);
    m_pObserved.reset();
}

void CVisualTrackCover::UnInit()
{
    // Done first, so that no notice arrives after the facade has been cleared.
    UnregisterObserver();
    m_pFacade = nullptr;
    m_iSessionId = -1;
}

// The points

void CVisualTrackCover::RequestTrackingPoints(const QString& strChannelId, int iSessionId)
{
    if (const auto pConfig = SystemConfig(iSessionId))
        m_iRequestId = pConfig->RequestLinkedChannelInfo(strChannelId.toStdString());
}

void CVisualTrackCover::OnNotifySystemConfigState(const ISystemConfigObserver::Param& struParam)
{
    if (struParam.eKind == SystemConfigNotice_e::TrackingPoints)
        HandleGetTrackingPointsInfoResult(struParam);
}

void CVisualTrackCover::HandleGetTrackingPointsInfoResult(const ISystemConfigObserver::Param& struParam)
{
    // An answer to an earlier request, or to someone else's, is dropped, so it cannot replace the
    // points of the channel asked for last.
    if (struParam.iSequence != m_iRequestId)
        return;
    if (struParam.iResult != 0) {
        KLOG_ERROR("Failed to update cover Info.");
        WYGUI::WyMessageNotify::Instance().AddTextNotification(Vicore::CErrorCode::GetErroCodeInfor(
            tr("Failed to obtain the linked channel"), struParam.iResult, true, struParam.iSessionId));
        return;
    }

    // A copy, since the notice is const and the arranging reorders the list and writes slots.
    TrackingPointInfoVec vecPoints = struParam.vecTrackingPoints;
    if (m_iTrackMode == 1) {
        TrackGeometry::ArrangeTrackingPoints(vecPoints);
        emit SignalOpenTrackingPoints(vecPoints, m_iSessionId, WindowModule::TrackHistory_Open);
    }
    SetTrackingPoints(vecPoints);
}

void CVisualTrackCover::SetTrackingPoints(const TrackingPointInfoVec& vecPoints)
{
    m_vecPoints.clear();
    // The outlines belong to the old points; left in place, channels that are no longer shown
    // could still be clicked. The next paint fills the map again.
    m_regions.clear();
    m_vecPoints = vecPoints;
    update();
}

// The margins limit the edge shading alone; markers are drawn without regard to them.
void CVisualTrackCover::SetTopMargin(int iMargin)
{
    m_iTopMargin = iMargin;
    update();
}

void CVisualTrackCover::SetBottomMargin(int iMargin)
{
    m_iBottomMargin = iMargin;
    update();
}

// Geometry

void CVisualTrackCover::SetVideoRect(const QRect& rect)
{
    if (rect.isEmpty() || !rect.isValid())
        return;
    // Points are converted for the base rectangle, and the scale carries them to the present video
    // size: base width 800 and video width 1200 give 1.5. Without a base the scales stay as they
    // are.
    if (!m_baseRect.isEmpty() && m_baseRect.isValid()) {
        m_dScaleX = double(rect.width()) / m_baseRect.width();
        m_dScaleY = double(rect.height()) / m_baseRect.height();
    }
    update();
}

// The first non-empty rectangle stays the base for good. An empty one also returns true but leaves
// the place open for the next call.
bool CVisualTrackCover::InitBaseRect(const QRect& rect)
{
    if (!m_baseRect.isEmpty())
        return false;
    m_baseRect = rect;
    return true;
}

void CVisualTrackCover::SetViewRect(const QRect& rect, double dScaleX, double dScaleY)
{
    if (rect.isEmpty() || !rect.isValid())
        return;
    // After ResetTrackView(true) the next valid view is swallowed, and the flag is cleared with
    // it. An invalid rectangle has returned before this and does not use up the hold.
    if (std::exchange(m_bHoldView, false))
        return;
    m_viewRect = rect;
    m_dViewScaleX = dScaleX;
    m_dViewScaleY = dScaleY;
    update();
}

void CVisualTrackCover::ResetTrackView(bool bHold)
{
    m_bHoldView = bHold;
    // An empty view switches off the view step in ToPixels.
    m_viewRect = QRect();
    m_dViewScaleX = 1.0;
    m_dViewScaleY = 1.0;
}

// Painting

void CVisualTrackCover::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The shading comes first, so that the markers lie on top of it.
    if (m_bEdgeShade)
        PaintEdges(painter);
    if (m_vecPoints.empty())
        return;

    painter.setRenderHint(QPainter::Antialiasing);
    for (const TrackingPointInfo& point : m_vecPoints)
        PaintPoint(painter, TrackGeometry::ToPixels(point, m_baseRect, m_viewRect, m_dViewScaleX, m_dViewScaleY));
}

void CVisualTrackCover::PaintEdges(QPainter& painter)
{
    painter.save();
    // The bands are drawn at full height and the clip cuts off the margins: height 600 with
    // margins 40 and 50 leaves 510. The save and restore keep the clip away from the markers.
    painter.setClipRect(0, m_iTopMargin, width(), height() - m_iTopMargin - m_iBottomMargin);
    painter.setPen(Qt::transparent);
    const int bw = static_cast<int>(float(width()) * EdgeBandShare);

    QLinearGradient left(0, 0, bw, 0);
    left.setColorAt(0.0, EdgeColour(EdgeAlpha));
    left.setColorAt(1.0, EdgeColour(0));
    painter.setBrush(left);
    // Drawn twice to deepen the colour: alpha 51 is 20 percent, and two layers give about 36
    // percent at the rim.
    for (int i = 0; i < 2; ++i)
        painter.drawRect(0, 0, bw, height());

    const int r = width() - 1;
    QLinearGradient right(r - bw, 0, r, 0);
    right.setColorAt(0.0, EdgeColour(0));
    right.setColorAt(1.0, EdgeColour(EdgeAlpha));
    painter.setBrush(right);
    for (int i = 0; i < 2; ++i)
        painter.drawRect(r - bw, 0, bw, height());
    painter.restore();
}

void CVisualTrackCover::PaintPoint(QPainter& painter, const TrackingPointInfo& point)
{
    const QColor colour(QString::fromStdString(point.strColor));
    painter.setPen(colour);
    painter.setBrush(QBrush(colour, Qt::SolidPattern));
    // Transparency is a percentage: 30 gives an opacity of 0.7.
    painter.setOpacity(float(100 - point.iTransparency) / 100.0f);
    const double cx = point.dX * m_dScaleX;
    const double cy = point.dY * m_dScaleY;

    switch (point.eShape) {
    case TrackingShape_e::Icon: {
        double w = FixedMarkerSide;
        double h = FixedMarkerSide;
        QPixmap icon;
        QPointF topLeft;
        if (point.bToScale) {
            w = point.dWidth * m_dViewScaleX * m_dScaleX;
            h = point.dHeight * m_dViewScaleY * m_dScaleY;
            // The picture takes half of the marker's size and the diamond around it all of it.
            // With w and h 40 the icon is 20 by 20, its corner lies 10 before the centre, and the
            // diamond reaches 20 to each side. The minimum of 1 keeps a tiny marker from giving an
            // empty pixmap.
            icon = m_pointIcon.scaled(std::max(1, int(w / 2)), std::max(1, int(h / 2)), Qt::KeepAspectRatio,
                                      Qt::SmoothTransformation);
            topLeft = QPointF(cx - w / 4, cy - h / 4);
        } else {
            icon = m_pointIcon.scaled(FixedIconSide, FixedIconSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            topLeft = QPointF(cx - FixedIconSide / 2, cy - FixedIconSide / 2);
        }
        const QRectF image(topLeft, QSizeF(icon.size()));
        const QPointF c = image.center();
        const QPolygonF diamond(
            {{c.x() - w / 2, c.y()}, {c.x(), c.y() - h / 2}, {c.x() + w / 2, c.y()}, {c.x(), c.y() + h / 2}});
        painter.drawPolygon(diamond, Qt::OddEvenFill);
        UpdatePointRegion(point, diamond);
        painter.drawPixmap(image, icon, QRectF(icon.rect()));
        return;
    }
    case TrackingShape_e::Circle: {
        const double rx = point.dRadius * m_dScaleX * m_dViewScaleY;
        const double ry = point.dRadius * m_dScaleY * m_dViewScaleY;
        QRectF ellipse(cx - rx, cy - ry, 2 * rx, 2 * ry);
        if (!point.bToScale) {
            // Keeps the centre but not the scaled size: a fixed radius of 8 is raised to 12, one
            // of 20 stays 20.
            const double r = std::max(MinFixedRadius, point.dFixedRadius);
            ellipse = QRectF(ellipse.center().x() - r, ellipse.center().y() - r, 2 * r, 2 * r);
        }
        UpdatePointRegion(point, CornersOf(ellipse));
        painter.drawEllipse(ellipse);
        return;
    }
    case TrackingShape_e::Rectangle: {
        const double w = point.dWidth * m_dViewScaleX;
        const double h = point.dHeight * m_dViewScaleY;
        QRectF box((point.dX - w / 2) * m_dScaleX, (point.dY - h / 2) * m_dScaleY, w * m_dScaleX, h * m_dScaleY);
        if (!point.bToScale) {
            // Each side has its own minimum: a fixed size of 10 by 40 becomes 24 by 40 around the
            // same centre.
            const double fw = std::max(double(FixedMarkerSide), point.dFixedWidth);
            const double fh = std::max(double(FixedMarkerSide), point.dFixedHeight);
            box = QRectF(box.center().x() - fw / 2, box.center().y() - fh / 2, fw, fh);
        }
        UpdatePointRegion(point, CornersOf(box));
        painter.drawRect(box);
        return;
    }
    default:
        return;
    }
}

// Regions are keyed by channel, so points that share a channel share one region, with the outline
// painted last. Repainting renews the outline alone; the right flag and the shape stay as first
// inserted until SetTrackingPoints clears the map. A point without a channel is drawn but cannot
// be clicked.
void CVisualTrackCover::UpdatePointRegion(const TrackingPointInfo& point, const QPolygonF& polygon)
{
    const QString strChannelId = QString::fromStdString(point.strChannelId);
    if (strChannelId.isEmpty())
        return;
    const auto region = m_regions.find(strChannelId);
    if (region != m_regions.end())
        region->polygon = polygon;
    else
        m_regions.insert(strChannelId, {strChannelId, quint8(point.bHasRight), polygon, int(point.eShape)});
}

// Input

void CVisualTrackCover::mousePressEvent(QMouseEvent* pEvent)
{
    QDialog::mousePressEvent(pEvent);
    if (pEvent->button() != Qt::LeftButton) {
        pEvent->ignore();
        return;
    }
    // The first hit ends the search, so where markers overlap a click reports one channel, chosen
    // by the map's order and not by which marker lies on top.
    for (const TrackPointRegion_t& region : qAsConst(m_regions)) {
        if (!TrackGeometry::HitsRegion(region, pEvent->pos()))
            continue;
        const QStringList channel =
            WindowModule::ChannelInfoToList({region.strChannelId, m_iSessionId, false, QString()});
        // Sent as text in a fixed order: the point's right flag, then the track mode.
        const QStringList flags{QString::number(region.uPointFlag), QString::number(m_iTrackMode)};
        emit SignalEnterTrackingPoint(QVariant(channel), QVariant(flags));
        return;
    }
}

bool CVisualTrackCover::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    // Escape would close the dialog, and with it the tracking.
    if (pWatched == this && pEvent->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(pEvent)->key() == Qt::Key_Escape)
        return true;
    return QDialog::eventFilter(pWatched, pEvent);
}

void CVisualTrackCover::enterEvent(QEvent* pEvent)
{
    QDialog::enterEvent(pEvent);
}

void CVisualTrackCover::leaveEvent(QEvent* pEvent)
{
    QDialog::leaveEvent(pEvent);
}

// The scales do not follow the cover's own size; they change through SetVideoRect.
void CVisualTrackCover::resizeEvent(QResizeEvent* pEvent)
{
    QDialog::resizeEvent(pEvent);
}

} // namespace MonitorUI
