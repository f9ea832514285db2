#pragma once

#include <QMap>
#include <QSize>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QVariant>

namespace WYGUI {

/// The item roles that the library's views and delegates read.
struct struTreeViewData
{
    enum WyItemDataRole {
        /// The answer of a hit test that found no picture.
        NoPixmapRole = 354,
        FilterRole = 356,
        /// Header data: the column's width.
        ColumnWidthRole = 366,
        /// Set for a cell that holds operations in place of a text.
        OperationRole = 426,
        /// ItemPixmapValue of each clickable picture
        Pixmap1Role = 436,
        Pixmap2Role,
        Pixmap3Role,
        Pixmap4Role,
        Pixmap5Role,
        /// ItemPixmapValue shown in place of the first or second while its active mark holds a value
        ActivePixmap1Role = 446,
        ActivePixmap2Role,
        /// Tool tip of each picture
        Pixmap1TipRole = 466,
        Pixmap2TipRole,
        Pixmap3TipRole,
        Pixmap4TipRole,
        Pixmap5TipRole,
        /// False greys the item's pictures out.
        PixmapsEnabledRole = 496,
        ItemIdRole = 756,
        /// False hides the buttons of a WyListViewDelegate's row.
        ButtonsVisibleRole = 760,
        ActiveMark1Role = 766,
        ActiveMark2Role,
    };

    static constexpr WyItemDataRole PixmapRoles[] = {Pixmap1Role, Pixmap2Role, Pixmap3Role, Pixmap4Role, Pixmap5Role};
};

using ItemRole = struTreeViewData::WyItemDataRole;

/// A clickable picture of an item: a path or QPixmap for each state, and its size. A state without a picture of
/// its own shows the normal one, recoloured.
struct ItemPixmapValue : QMap<int, QVariant>
{
    enum Key_e { Normal = 0, Hover = 1, Pressed = 2, Disabled = 3, Size = 5 };

    /// The item data for one picture file.
    static QVariant FromFile(const QString& path, const QSize& size = {20, 20});
};

/// An item model that describes its columns to a WyTableView.
class WyStandardItemModel : public QStandardItemModel
{
    Q_OBJECT

public:
    using QStandardItemModel::QStandardItemModel;

    /// Sets a column's heading, which is also its tool tip, and its width; adds the column when needed.
    void SetColumn(int column, const QString& heading, int width);
};

/// Filters without regard to case, keeping the parents of matching rows.
class WySortFilterProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit WySortFilterProxyModel(QObject* parent = nullptr);
};

} // namespace WYGUI

Q_DECLARE_METATYPE(WYGUI::ItemPixmapValue)
Q_DECLARE_METATYPE(WYGUI::struTreeViewData::WyItemDataRole)
