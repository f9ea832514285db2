/*
 * Packs a picture's path and size into one item value, and sets up the columns and filter defaults
 * of the item models.
 */
#include "widgets/WyItemData.h"

namespace WYGUI {

QVariant ItemPixmapValue::FromFile(const QString& path, const QSize& size)
{
    ItemPixmapValue value;
    value.insert(Normal, path);
    value.insert(Size, size);
    return QVariant::fromValue(value);
}

void WyStandardItemModel::SetColumn(int column, const QString& heading, int width)
{
    // Adds columns but never removes them: column 4 on a two-column model makes five.
    setColumnCount(std::max(columnCount(), column + 1));
    setHeaderData(column, Qt::Horizontal, heading);
    setHeaderData(column, Qt::Horizontal, heading, Qt::ToolTipRole);
    setHeaderData(column, Qt::Horizontal, width, ItemRole::ColumnWidthRole);
}

WySortFilterProxyModel::WySortFilterProxyModel(QObject* parent) : QSortFilterProxyModel(parent)
{
    setFilterCaseSensitivity(Qt::CaseInsensitive);
    setSortCaseSensitivity(Qt::CaseInsensitive);
    // A parent row stays visible when one of its descendants matches.
    setRecursiveFilteringEnabled(true);
}

} // namespace WYGUI
