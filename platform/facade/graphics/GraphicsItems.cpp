#include "facade/graphics/GraphicsItems.h"

#include "widgets/Skin.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>

namespace Vicore {

namespace {

constexpr int NameGap = 2;
constexpr int NamePixelSize = 12;
constexpr qreal SpaceBorderWidth = 2.0;

QFont NameFont()
{
    QFont font;
    font.setPixelSize(NamePixelSize);
    return font;
}

} // namespace

// CGraphicsItemInfo

void CGraphicsItemInfo::SetItemName(const QString& strName)
{
    m_strItemName = strName;
    OnInfoChanged();
}

// CGraphicsPixmapItem

CGraphicsPixmapItem::CGraphicsPixmapItem(QGraphicsItem* parent) : QGraphicsPixmapItem(parent)
{
    setTransformationMode(Qt::SmoothTransformation);
}

void CGraphicsPixmapItem::SetBackImageFlag(bool bBackImage)
{
    m_bBackImage = bBackImage;
    if (bBackImage) {
        setFlag(ItemIsSelectable, false);
        setZValue(-1);
        setCursor(flags().testFlag(ItemIsMovable) ? Qt::OpenHandCursor : Qt::ArrowCursor);
    }
}

void CGraphicsPixmapItem::SetPixmapMap(const std::map<int, QString>& mapPictures)
{
    m_mapPictures.clear();
    for (const auto& [iStatus, strFile] : mapPictures)
        m_mapPictures[iStatus] = WYGUI::SkinPixmap(strFile);
    SetStatus(GetStatus());
}

void CGraphicsPixmapItem::SetStatus(int iStatus)
{
    CGraphicsItemInfo::SetStatus(iStatus);
    if (const auto itPicture = m_mapPictures.find(iStatus); itPicture != m_mapPictures.end()) {
        prepareGeometryChange();
        setPixmap(itPicture->second);
    }
}

void CGraphicsPixmapItem::SetTextColor(const QColor& color)
{
    m_clrText = color;
    update();
}

void CGraphicsPixmapItem::OnInfoChanged()
{
    prepareGeometryChange();
    update();
}

QRectF CGraphicsPixmapItem::NameRect() const
{
    if (GetItemName().isEmpty() || m_bBackImage)
        return {};
    const QFontMetricsF metrics(NameFont());
    const QRectF picture = QGraphicsPixmapItem::boundingRect();
    const qreal dWidth = metrics.horizontalAdvance(GetItemName()) + 2 * NameGap;
    return {picture.center().x() - dWidth / 2, picture.bottom() + NameGap, dWidth, metrics.height()};
}

QRectF CGraphicsPixmapItem::boundingRect() const
{
    return QGraphicsPixmapItem::boundingRect().united(NameRect());
}

QPainterPath CGraphicsPixmapItem::shape() const
{
    QPainterPath path = QGraphicsPixmapItem::shape();
    path.addRect(NameRect());
    return path;
}

void CGraphicsPixmapItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    QGraphicsPixmapItem::paint(painter, option, widget);
    const QRectF name = NameRect();
    if (name.isEmpty())
        return;
    painter->setFont(NameFont());
    painter->setPen(m_clrText);
    painter->drawText(name, Qt::AlignCenter, GetItemName());
}

// CGraphicsSpaceItem

CGraphicsSpaceItem::CGraphicsSpaceItem(QGraphicsItem* parent) : QGraphicsItem(parent) {}

void CGraphicsSpaceItem::SetSize(int iWidth, int iHeight)
{
    prepareGeometryChange();
    m_size = QSize(std::max(iWidth, 0), std::max(iHeight, 0));
    setTransformOriginPoint(QRectF(QPointF(0, 0), m_size).center());
}

void CGraphicsSpaceItem::SetRotateValue(double dDegrees)
{
    m_dRotate = dDegrees;
    setRotation(dDegrees);
}

void CGraphicsSpaceItem::SetBorderColor(const QColor& color)
{
    m_clrBorder = color;
    update();
}

void CGraphicsSpaceItem::SetBrushColor(const QColor& color)
{
    m_clrBrush = color;
    update();
}

void CGraphicsSpaceItem::SetTextColor(const QColor& color)
{
    m_clrText = color;
    update();
}

QRectF CGraphicsSpaceItem::boundingRect() const
{
    const qreal dHalfPen = SpaceBorderWidth / 2;
    return QRectF(QPointF(0, 0), m_size).adjusted(-dHalfPen, -dHalfPen, dHalfPen, dHalfPen);
}

void CGraphicsSpaceItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const QRectF space(QPointF(0, 0), m_size);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(m_clrBorder.isValid() ? QPen(m_clrBorder, SpaceBorderWidth) : QPen(Qt::NoPen));
    painter->setBrush(m_clrBrush.isValid() ? QBrush(m_clrBrush) : QBrush(Qt::NoBrush));
    painter->drawRect(space);
    if (GetItemName().isEmpty())
        return;
    painter->setFont(NameFont());
    painter->setPen(m_clrText.isValid() ? m_clrText : QColor(Qt::white));
    painter->drawText(space, Qt::AlignCenter | Qt::TextWordWrap, GetItemName());
}

// CGraphicsScene

CGraphicsScene::CGraphicsScene(QObject* parent) : QGraphicsScene(parent) {}

void CGraphicsScene::AddFilterChildEvent(QGraphicsItem* pItem)
{
    if (pItem && !m_listFiltering.contains(pItem))
        m_listFiltering.append(pItem);
}

QGraphicsItem* CGraphicsScene::FilteringAncestor(QGraphicsItem* pItem) const
{
    // Only the pointers are compared, so a registered item that is gone does no harm.
    for (QGraphicsItem* pParent = pItem ? pItem->parentItem() : nullptr; pParent; pParent = pParent->parentItem()) {
        if (m_listFiltering.contains(pParent))
            return pParent;
    }
    return nullptr;
}

QGraphicsItem* CGraphicsScene::ReportedItem(QGraphicsItem* pItem)
{
    const auto* pPicture = dynamic_cast<CGraphicsPixmapItem*>(pItem);
    return pPicture && pPicture->IsBackImage() ? nullptr : pItem;
}

void CGraphicsScene::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    QGraphicsScene::mousePressEvent(event);
    m_pDragged = nullptr;
    QGraphicsItem* pItem = itemAt(event->scenePos(), QTransform());
    if (event->button() != Qt::LeftButton || !pItem)
        return;
    if (QGraphicsItem* pAncestor = FilteringAncestor(pItem); pAncestor && !pItem->flags().testFlag(QGraphicsItem::ItemIsMovable)) {
        m_pDragged = pAncestor;
        m_ptDragStart = event->scenePos();
        m_ptItemStart = pAncestor->pos();
    }
    if (QGraphicsItem* pReported = ReportedItem(pItem))
        emit sgnItemClicked(pReported);
}

void CGraphicsScene::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if (m_pDragged && (event->buttons() & Qt::LeftButton) && items().contains(m_pDragged)) {
        m_pDragged->setPos(m_ptItemStart + event->scenePos() - m_ptDragStart);
        event->accept();
        return;
    }
    QGraphicsScene::mouseMoveEvent(event);
}

void CGraphicsScene::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    m_pDragged = nullptr;
    QGraphicsScene::mouseReleaseEvent(event);
}

void CGraphicsScene::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    QGraphicsScene::mouseDoubleClickEvent(event);
    if (QGraphicsItem* pReported = ReportedItem(itemAt(event->scenePos(), QTransform())))
        emit sgnItemDoubleClicked(pReported);
}

} // namespace Vicore
