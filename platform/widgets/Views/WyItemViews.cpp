/*
 * Passes mouse and hover events from the views' viewports to the item delegate, and turns a press
 * and release on the same picture into a signal. WyDelegateInput remembers the pressed picture
 * between the two events. WyBaseView asks it before the tree handles the event, because the result
 * decides whether the tree's clicked signal is passed on. WyTableView adds column widths taken
 * from the model's header data. Slots and delegates may delete the view, so members are used only
 * after a QPointer check.
 */
#include "widgets/WyItemViews.h"

#include "widgets/WyGlobal.h"

#include <QCoreApplication>
#include <QCursor>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPointer>
#include <utility>

namespace WYGUI {
namespace {

bool IsButtonEvent(const QEvent& event)
{
    return event.type() == QEvent::MouseButtonPress || event.type() == QEvent::MouseButtonRelease
           || event.type() == QEvent::MouseButtonDblClick;
}

bool IsHoverEvent(const QEvent& event)
{
    return event.type() == QEvent::HoverEnter || event.type() == QEvent::HoverMove
           || event.type() == QEvent::HoverLeave;
}

bool IsForDelegate(const QEvent& event)
{
    return IsButtonEvent(event) || IsHoverEvent(event);
}

void SetUpView(QAbstractItemView& view)
{
    view.setEditTriggers(QAbstractItemView::NoEditTriggers);
    view.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Makes Qt send the viewport the hover events that IsHoverEvent looks for.
    view.viewport()->setAttribute(Qt::WA_Hover);
}

} // namespace

WyDelegateInput::Click_t WyDelegateInput::Forward(QEvent* event, QAbstractItemView* view, QStyleOptionViewItem option)
{
    // The event must be one that IsForDelegate accepts, because whatever is not a button event is
    // cast to a hover event.
    auto* mouse = IsButtonEvent(*event) ? static_cast<QMouseEvent*>(event) : nullptr;
    const QPersistentModelIndex index = view->indexAt(mouse ? mouse->pos() : static_cast<QHoverEvent*>(event)->pos());
    auto* delegate = qobject_cast<WyBaseViewItemDelegate*>(view->itemDelegate(index));
    if (!delegate || !view->isEnabled())
        return {};

    option.rect = view->visualRect(index);
    option.widget = view;
    if (!mouse) {
        delegate->hoverEvent(static_cast<QHoverEvent*>(event), view, option, index);
        return {};
    }

    // The delegate may act on the click, and so delete the view with this object in it.
    const QPointer<QAbstractItemView> alive(view);
    const ItemRole role = delegate->mouseEvent(mouse, view, option, index);
    // Tested before the members below are touched, since this object may be gone. Buttons other
    // than the left one neither start nor finish a click.
    if (!alive || mouse->button() != Qt::LeftButton)
        return {};
    // A double click arrives in place of the second press, so it arms the picture too and the
    // release after it counts as another click.
    if (event->type() != QEvent::MouseButtonRelease) {
        m_pressedIndex = index;
        m_ePressedRole = role;
        return {};
    }
    // The exchange disarms the picture whatever the outcome. A press on one picture and a release
    // on another gives no click. A press and release beside the pictures of one item match with
    // NoPixmapRole, so callers must test the role.
    const bool samePicture = std::exchange(m_ePressedRole, ItemRole::NoPixmapRole) == role && m_pressedIndex == index;
    return samePicture ? Click_t{index, role} : Click_t{};
}

WyListView::WyListView(QWidget* parent) : QListView(parent)
{
    SetUpView(*this);
    setItemDelegate(new WyListViewDelegate(WyListViewDelegate::DelegateBtnType_e::Always, this));
}

bool WyListView::viewportEvent(QEvent* event)
{
    const QPointer<WyListView> self(this);
    // The list handles the event first, so its own clicked signal comes before
    // SignalPixmapClicked.
    const bool handled = QListView::viewportEvent(event);
    if (!self || !IsForDelegate(*event))
        return handled;
    if (const auto click = m_input.Forward(event, this, viewOptions()); click.role != ItemRole::NoPixmapRole)
        emit SignalPixmapClicked(click.index, click.role);
    return handled;
}

WyListWidget::WyListWidget(QWidget* parent) : QListWidget(parent)
{
    SetUpView(*this);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

WyBaseView::WyBaseView(QWidget* parent) : QTreeView(parent)
{
    SetUpView(*this);
    setItemDelegate(new WyTableViewItemDelegate(this));
    connect(this, &QTreeView::clicked, this, [this](const QModelIndex& index) {
        // Keeps a click on a picture from also counting as a click on the row. viewportEvent sets
        // the flag just before the tree emits clicked.
        if (!m_bPixmapClick)
            emit SignalClicked(index);
    });
}

void WyBaseView::setModel(QAbstractItemModel* model)
{
    // Without this, a model that was replaced but lives on would still trigger refreshes.
    for (const QMetaObject::Connection& connection : std::as_const(m_modelConnections))
        disconnect(connection);
    m_modelConnections.clear();
    QTreeView::setModel(model);
    if (!model)
        return;
    // Queued, so that the rows are laid out again before the view looks under the mouse.
    const auto refresh = [this] { RefreshHover(); };
    m_modelConnections = {
        connect(model, &QAbstractItemModel::rowsInserted, this, refresh, Qt::QueuedConnection),
        connect(model, &QAbstractItemModel::rowsRemoved, this, refresh, Qt::QueuedConnection),
        connect(model, &QAbstractItemModel::rowsMoved, this, refresh, Qt::QueuedConnection),
        connect(model, &QAbstractItemModel::layoutChanged, this, refresh, Qt::QueuedConnection),
        connect(model, &QAbstractItemModel::modelReset, this, refresh, Qt::QueuedConnection),
    };
}

void WyBaseView::RefreshHover()
{
    // The view keeps the hovered row by its index, which travels with the row when rows above it come or go.
    QWidget* pViewport = viewport();
    const QPoint pos = pViewport->mapFromGlobal(QCursor::pos());
    const bool bInside = pViewport->underMouse() && pViewport->rect().contains(pos);
    // When the mouse is outside, a leave event at (-1, -1) clears the hovered row. Sent to the
    // viewport, it passes through viewportEvent like a real one and so reaches the delegate too.
    QHoverEvent hover(bInside ? QEvent::HoverMove : QEvent::HoverLeave, bInside ? pos : QPoint(-1, -1), pos);
    QCoreApplication::sendEvent(pViewport, &hover);
    pViewport->update();
}

bool WyBaseView::viewportEvent(QEvent* event)
{
    if (!IsForDelegate(*event))
        return QTreeView::viewportEvent(event);

    const QPointer<WyBaseView> self(this);
    // Has to run before the tree handles the event, as the tree emits clicked while handling the
    // release.
    const WyDelegateInput::Click_t click = m_input.Forward(event, this, viewOptions());
    if (!self)
        return true;

    // A persistent index follows its row if slots change the model during the tree's handling, and
    // turns invalid if the row is removed; the signal is then dropped.
    const QPersistentModelIndex index = click.index;
    m_bPixmapClick = click.role != ItemRole::NoPixmapRole;
    const bool handled = QTreeView::viewportEvent(event);
    if (self && index.isValid() && click.role != ItemRole::NoPixmapRole)
        emit SignalPixmapClicked(index, click.role);
    return handled;
}

WyTableView::WyTableView(QWidget* parent) : WyBaseView(parent)
{
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setAllColumnsShowFocus(true);
    header()->setSectionsMovable(false);
    // New sections start at the default width, so the model's widths are applied again.
    connect(header(), &QHeaderView::sectionCountChanged, this, &WyTableView::ApplyColumnWidths);
}

void WyTableView::setModel(QAbstractItemModel* model)
{
    // Drops the link to the earlier model, whose header changes no longer matter here.
    disconnect(m_headerConnection);
    WyBaseView::setModel(model);
    if (model)
        m_headerConnection =
            connect(model, &QAbstractItemModel::headerDataChanged, this, &WyTableView::ApplyColumnWidths);
    ApplyColumnWidths();
}

void WyTableView::SetDisplayBorder(bool display)
{
    SetStyleProperty(this, "bordered", display);
}

int WyTableView::ColumnWidthFor(const QString& text) const
{
    constexpr int CellPadding = 2 * 9 + 2; // the skin's padding on either side of a cell, and a pixel of slack each
    // The padding comes to 20 pixels: a text 60 wide asks for a column of 80.
    return fontMetrics().horizontalAdvance(text) + CellPadding;
}

void WyTableView::ApplyColumnWidths()
{
    for (int column = 0; model() && column < header()->count(); ++column) {
        // A missing, zero or negative width leaves the column as it is.
        if (const int width = model()->headerData(column, Qt::Horizontal, ItemRole::ColumnWidthRole).toInt(); width > 0)
            setColumnWidth(column, width);
    }
}

} // namespace WYGUI
