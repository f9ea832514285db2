#pragma once

#include "widgets/WyItemData.h"

#include <QStyledItemDelegate>

class QHoverEvent;
class QMouseEvent;

namespace WYGUI {

/// Paints an item with its clickable pictures, shows their tool tips and finds the one under the mouse.
/// Where the pictures lie is up to the derived classes; this one has none.
class WyBaseViewItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    /// An option with a decoration on the right but no icon leaves a strip of the decoration's width free of text.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

    // WyListView and WyTableView call these for every press, release, double click and hover event.
    /// Returns the role of the picture under the mouse.
    virtual ItemRole mouseEvent(QMouseEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                                const QModelIndex& index);
    virtual void hoverEvent(QHoverEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                            const QModelIndex& index);

    ItemRole CheckMouse(const QPoint& point, const QStyleOptionViewItem& option, const QModelIndex& index) const;
    /// The clickable area of a picture; empty when the item does not show it.
    virtual QRect PixmapRect(ItemRole role, const QStyleOptionViewItem& option, const QModelIndex& index) const;

protected:
    /// The roles of the pictures that the item holds, from left to right.
    static QList<ItemRole> PixmapRolesOf(const QModelIndex& index);

private:
    void PaintPixmap(QPainter* painter, ItemRole role, const QStyleOptionViewItem& option,
                     const QModelIndex& index) const;

    bool m_bPressed = false;
};

/// A list row with square buttons at its right end.
class WyListViewDelegate : public WyBaseViewItemDelegate
{
    Q_OBJECT

public:
    /// Always: 32 pixels, 8 apart. OnHover: 24 pixels, only in the hovered or selected row.
    enum class DelegateBtnType_e { Always = 0, OnHover = 1, None = 2 };

    explicit WyListViewDelegate(DelegateBtnType_e type = DelegateBtnType_e::Always, QObject* parent = nullptr);

    QRect PixmapRect(ItemRole role, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    DelegateBtnType_e m_eType;
};

/// A table cell whose pictures stand side by side, aligned like its text.
class WyTableViewItemDelegate : public WyBaseViewItemDelegate
{
    Q_OBJECT

public:
    using WyBaseViewItemDelegate::WyBaseViewItemDelegate;

    void SetPixmapSpace(int pixels) { m_iPixmapSpace = pixels; }
    void SetPixmapMargin(int pixels) { m_iPixmapMargin = pixels; }
    /// The margins of a combo box that is a cell's editor or index widget.
    void SetComboxLeftMargin(int pixels) { m_comboMargins.setLeft(pixels); }
    void SetComboxRightMargin(int pixels) { m_comboMargins.setRight(pixels); }

    QRect PixmapRect(ItemRole role, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

protected:
    int GetPixmapSpace() const { return m_iPixmapSpace; }
    int GetPixmapMargin() const { return m_iPixmapMargin; }
    Qt::Alignment GetMousePixmapAlignment(const QStyleOptionViewItem& option, const QModelIndex& index) const;
    virtual QRect GetItemPixmapRect(ItemRole role, const QStyleOptionViewItem& option, const QModelIndex& index,
                                    Qt::Alignment alignment) const;

private:
    int m_iPixmapSpace = 8;
    int m_iPixmapMargin = 10;
    QMargins m_comboMargins{4, 2, 4, 3};
};

} // namespace WYGUI
