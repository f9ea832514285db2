#pragma once

#include "widgets/WyItemDelegates.h"

#include <QPixmap>

namespace Corvane {

/// Paints the rows of the server address box, and works the delete icon of a history entry.
class CServerAddrComboxDelegate : public WYGUI::WyBaseViewItemDelegate
{
    Q_OBJECT

public:
    explicit CServerAddrComboxDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;
    void hoverEvent(QHoverEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                    const QModelIndex& index) override;

    /// Where the delete icon stands in a row.
    QRect GetDeleteRect(const QRect& row) const;

signals:
    void SignalDeleteClicked(QVariant id);

protected:
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

private:
    bool IsOnDeleteIcon(const QPoint& point, const QRect& row, const QModelIndex& index) const;

    QPixmap m_deleteIcon;
};

} // namespace Corvane
