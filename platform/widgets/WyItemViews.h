#pragma once

#include "widgets/WyItemData.h"
#include "widgets/WyItemDelegates.h"

#include <QListView>
#include <QListWidget>
#include <QScrollBar>
#include <QTreeView>

namespace WYGUI {

/// Hands a view's mouse and hover events to its WyBaseViewItemDelegate, and recognises a click on a picture.
class WyDelegateInput
{
public:
    struct Click_t
    {
        QModelIndex index;
        ItemRole role = ItemRole::NoPixmapRole;
    };

    /// The picture on which the left button went down and, with this event, up again.
    Click_t Forward(QEvent* event, QAbstractItemView* view, QStyleOptionViewItem option);

private:
    QPersistentModelIndex m_pressedIndex;
    ItemRole m_ePressedRole = ItemRole::NoPixmapRole;
};

/// A read-only list whose rows may carry buttons.
class WyListView : public QListView
{
    Q_OBJECT

public:
    explicit WyListView(QWidget* parent = nullptr);

signals:
    void SignalPixmapClicked(const QModelIndex& index, WYGUI::struTreeViewData::WyItemDataRole role);

protected:
    bool viewportEvent(QEvent* event) override;

private:
    WyDelegateInput m_input;
};

/// A list of items or row widgets that scrolls smoothly.
class WyListWidget : public QListWidget
{
    Q_OBJECT

public:
    explicit WyListWidget(QWidget* parent = nullptr);
};

/// A read-only tree whose cells may carry clickable pictures.
class WyBaseView : public QTreeView
{
    Q_OBJECT

public:
    explicit WyBaseView(QWidget* parent = nullptr);

    void setModel(QAbstractItemModel* model) override;

signals:
    /// A click on an item, beside its pictures.
    void SignalClicked(const QModelIndex& index);
    void SignalPixmapClicked(const QModelIndex& index, WYGUI::struTreeViewData::WyItemDataRole role);

protected:
    bool viewportEvent(QEvent* event) override;

private:
    /// Rows that come, go or move shift the row under the mouse; the view marks the row that is there now.
    void RefreshHover();

    WyDelegateInput m_input;
    bool m_bPixmapClick = false;
    QList<QMetaObject::Connection> m_modelConnections;
};

/// A flat table that selects whole rows and takes its column widths from the model's ColumnWidthRole.
class WyTableView : public WyBaseView
{
    Q_OBJECT

public:
    explicit WyTableView(QWidget* parent = nullptr);

    void setModel(QAbstractItemModel* model) override;
    void SetDisplayBorder(bool display);
    /// The width a column needs to show a text whole in this table's font, which differs between languages.
    int ColumnWidthFor(const QString& text) const;

private:
    void ApplyColumnWidths();

    QMetaObject::Connection m_headerConnection;
};

/// Every table draws SVG pictures.
using WyTableViewSvg = WyTableView;

/// A scroll bar for the bottom of a scroll area.
class WyHorScrollBar : public QScrollBar
{
    Q_OBJECT

public:
    explicit WyHorScrollBar(QWidget* parent = nullptr) : QScrollBar(Qt::Horizontal, parent) {}
};

/// A scroll bar for the side of a scroll area.
class WyVerScrollBar : public QScrollBar
{
    Q_OBJECT

public:
    explicit WyVerScrollBar(QWidget* parent = nullptr) : QScrollBar(Qt::Vertical, parent) {}
};

} // namespace WYGUI
