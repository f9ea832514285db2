#include "Corvane/Login/DiscoverService/ServerAddrComboxDelegate.h"

#include "Corvane/Login/DiscoverService/ServerAddressModel.h"
#include "widgets/Skin.h"
#include "widgets/WyStyleConfigMgr.h"

#include <QApplication>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

namespace Corvane {

namespace {

constexpr int HeaderIndent = 10;
constexpr int EntryIndent = 38;
constexpr int DeleteIconColumn = 20;
const QColor EntryPen(255, 255, 255, 230);
const QColor HeaderPen(255, 255, 255, 153);

void DrawTextIn(QPainter* painter, const QRect& box, const QStyleOptionViewItem& option, const QModelIndex& index,
                const QColor& colour)
{
    const QString text = index.data(ServerRole::ShownText).toString();
    painter->save();
    painter->setPen(colour);
    painter->drawText(box, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                      option.fontMetrics.elidedText(text, Qt::ElideRight, box.width()));
    painter->restore();
}

void DrawText(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index, QMargins margins,
              const QColor& colour)
{
    DrawTextIn(painter, option.rect.marginsRemoved(margins), option, index, colour);
}

/// A header's text starts 10 px in and may take the row's whole width.
void DrawHeader(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index)
{
    const QRect& row = option.rect;
    DrawTextIn(painter, QRect(row.left() + HeaderIndent, row.top(), row.width(), row.height()), option, index,
               HeaderPen);
}

} // namespace

CServerAddrComboxDelegate::CServerAddrComboxDelegate(QObject* parent)
    : WyBaseViewItemDelegate(parent), m_deleteIcon(WYGUI::SkinPixmap(RMX::GetSkinPath("public", "delete-h.png")))
{}

void CServerAddrComboxDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const
{
    if (!index.isValid())
        return;
    const ServerRow_e kind = CServerAddressModel::KindOf(index);
    if (kind == ServerRow_e::HistoryHeader || kind == ServerRow_e::DiscoveredHeader)
        return DrawHeader(painter, option, index);
    if (!CServerAddressModel::IsServer(index) && kind != ServerRow_e::NoHistory && kind != ServerRow_e::NoDiscovered)
        return WyBaseViewItemDelegate::paint(painter, option, index);

    QStyleOptionViewItem panel = option;
    panel.rect.adjust(1, 0, 0, 0);
    const QStyle* style = option.widget ? option.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &panel, painter, option.widget);

    const bool offersDelete =
        kind == ServerRow_e::History && (option.state & (QStyle::State_MouseOver | QStyle::State_Selected));
    DrawText(painter, option, index, {EntryIndent, 0, offersDelete ? DeleteIconColumn : 0, 0}, EntryPen);
    if (offersDelete)
        painter->drawPixmap(GetDeleteRect(option.rect), m_deleteIcon);
}

QRect CServerAddrComboxDelegate::GetDeleteRect(const QRect& row) const
{
    const QSize size = m_deleteIcon.size() / m_deleteIcon.devicePixelRatio();
    return {QPoint(row.right() - DeleteIconColumn, row.top() + (row.height() - size.height()) / 2), size};
}

bool CServerAddrComboxDelegate::IsOnDeleteIcon(const QPoint& point, const QRect& row, const QModelIndex& index) const
{
    return CServerAddressModel::KindOf(index) == ServerRow_e::History && GetDeleteRect(row).contains(point);
}

bool CServerAddrComboxDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
                                            const QStyleOptionViewItem& option, const QModelIndex& index)
{
    // The signal comes last, as it removes the row.
    const bool handled = WyBaseViewItemDelegate::editorEvent(event, model, option, index);
    if (event->type() == QEvent::MouseButtonPress
        && IsOnDeleteIcon(static_cast<QMouseEvent*>(event)->pos(), option.rect, index))
        emit SignalDeleteClicked(index.data(ServerRole::RecordId));
    return handled;
}

void CServerAddrComboxDelegate::hoverEvent(QHoverEvent* event, QAbstractItemView* view,
                                           const QStyleOptionViewItem& option, const QModelIndex& index)
{
    if (!index.isValid())
        return WyBaseViewItemDelegate::hoverEvent(event, view, option, index);

    view->setCursor(Qt::ArrowCursor);
    if (event->type() == QEvent::HoverMove && CServerAddressModel::KindOf(index) == ServerRow_e::History) {
        if (index != view->currentIndex())
            return;
        if (IsOnDeleteIcon(event->pos(), option.rect, index))
            view->setCursor(Qt::PointingHandCursor);
    }
    WyBaseViewItemDelegate::hoverEvent(event, view, option, index);
}

bool CServerAddrComboxDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                          const QStyleOptionViewItem& option, const QModelIndex& index)
{
    if (event->type() != QEvent::ToolTip || !IsOnDeleteIcon(event->pos(), option.rect, index))
        return WyBaseViewItemDelegate::helpEvent(event, view, option, index);
    QToolTip::showText(event->globalPos(), tr("Delete"));
    return true;
}

} // namespace Corvane
