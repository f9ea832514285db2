#pragma once

#include <QGraphicsPixmapItem>
#include <QGraphicsScene>

#include <map>

namespace Vicore {

/// What the items of a plan carry besides their drawing: a kind, a name that is written beside them, and a status
/// that picks their picture.
class CGraphicsItemInfo
{
public:
    virtual ~CGraphicsItemInfo() = default;

    void SetItemType(int iType) { m_iItemType = iType; }
    int GetItemType() const { return m_iItemType; }
    void SetItemName(const QString& strName);
    QString GetItemName() const { return m_strItemName; }
    virtual void SetStatus(int iStatus) { m_iStatus = iStatus; }
    int GetStatus() const { return m_iStatus; }

protected:
    /// The item's look changed.
    virtual void OnInfoChanged() = 0;

private:
    int m_iItemType = 0;
    QString m_strItemName;
    int m_iStatus = 0;
};

/// A picture on a plan: the plan itself (the background picture) or a marker whose picture follows its status.
class CGraphicsPixmapItem : public QGraphicsPixmapItem, public CGraphicsItemInfo
{
public:
    explicit CGraphicsPixmapItem(QGraphicsItem* parent = nullptr);

    /// The background picture is the ground of the scene: it is neither selected nor reported as clicked.
    void SetBackImageFlag(bool bBackImage);
    bool IsBackImage() const { return m_bBackImage; }
    /// The picture file of each status; the current status shows its picture at once.
    void SetPixmapMap(const std::map<int, QString>& mapPictures);
    void SetStatus(int iStatus) override;
    void SetTextColor(const QColor& color);

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    void OnInfoChanged() override;

private:
    /// Where the name is written: centred under the picture.
    QRectF NameRect() const;

    bool m_bBackImage = false;
    std::map<int, QPixmap> m_mapPictures;
    QColor m_clrText{Qt::white};
};

/// A parking space on a plan: a rectangle of its size, turned about its centre, with its name inside.
class CGraphicsSpaceItem : public QGraphicsItem, public CGraphicsItemInfo
{
public:
    explicit CGraphicsSpaceItem(QGraphicsItem* parent = nullptr);

    void SetSize(int iWidth, int iHeight);
    QSize GetSize() const { return m_size; }
    /// Degrees, clockwise.
    void SetRotateValue(double dDegrees);
    double GetRotateValue() const { return m_dRotate; }
    void SetBorderColor(const QColor& color);
    void SetBrushColor(const QColor& color);
    void SetTextColor(const QColor& color);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    void OnInfoChanged() override { update(); }

private:
    QSize m_size;
    double m_dRotate = 0;
    QColor m_clrBorder;
    QColor m_clrBrush;
    QColor m_clrText;
};

/// A scene of a plan and its markers. Dragging a marker of a registered item drags that item, so plan and markers
/// move as one; clicks on items other than the background are reported.
class CGraphicsScene : public QGraphicsScene
{
    Q_OBJECT

public:
    explicit CGraphicsScene(QObject* parent = nullptr);

    /// The item moves when any of its children is dragged. It stays registered until it is deleted.
    void AddFilterChildEvent(QGraphicsItem* pItem);

signals:
    void sgnItemClicked(QGraphicsItem* pItem);
    void sgnItemDoubleClicked(QGraphicsItem* pItem);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;

private:
    /// The registered item that holds the item, or null.
    QGraphicsItem* FilteringAncestor(QGraphicsItem* pItem) const;
    /// Null for nothing or the background.
    static QGraphicsItem* ReportedItem(QGraphicsItem* pItem);

    QList<QGraphicsItem*> m_listFiltering;
    QGraphicsItem* m_pDragged = nullptr;
    QPointF m_ptDragStart;
    QPointF m_ptItemStart;
};

} // namespace Vicore
