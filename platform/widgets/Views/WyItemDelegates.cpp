/*
 * Draws clickable pictures inside view items and finds which one is under the mouse. Painting,
 * tool tips and clicks all ask the virtual PixmapRect where a picture lies, so what is drawn and
 * what reacts stay in step; an empty rectangle means that the picture is hidden. The list delegate
 * lays out fixed-size buttons at the right edge, the table delegate a row of pictures with sizes
 * of their own. The pressed state is one flag for the whole delegate, set by mouseEvent and read
 * while painting.
 */
#include "widgets/WyItemDelegates.h"

#include "widgets/Skin.h"
#include "widgets/WyGlobal.h"
#include "widgets/WyStyleConfigMgr.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

namespace WYGUI {
namespace {

constexpr int MinRowHeight = 32;
constexpr int TextPadding = 20;
constexpr QSize DefaultPixmapSize(20, 20);
constexpr int BoxRadius = 4;

struct ButtonMetrics_t
{
    int size;
    int gap;
    int margin;
};

constexpr ButtonMetrics_t LargeButtons{32, 8, 0};
constexpr ButtonMetrics_t SmallButtons{24, 0, 4};

/// The role that holds, for the picture `role`, what `firstOfKind` holds for the first picture.
int SiblingRole(ItemRole role, ItemRole firstOfKind)
{
    // Adds the picture's distance from Pixmap1Role to firstOfKind, so the roles of each kind must
    // be numbered in the same order as the pictures.
    return firstOfKind + (role - ItemRole::Pixmap1Role);
}

bool IsActive(ItemRole role, const QModelIndex& index)
{
    // The mark counts by being present, so even a stored false makes the picture active. Roles
    // above Pixmap2Role are never active.
    return role <= ItemRole::Pixmap2Role && index.data(SiblingRole(role, ItemRole::ActiveMark1Role)).isValid();
}

bool IsUnsetOrTrue(const QVariant& flag)
{
    return !flag.isValid() || flag.toBool();
}

bool ArePixmapsEnabled(const QModelIndex& index)
{
    return (index.flags() & Qt::ItemIsEnabled) && IsUnsetOrTrue(index.data(ItemRole::PixmapsEnabledRole));
}

ItemPixmapValue ValueOf(ItemRole role, const QModelIndex& index)
{
    // An active picture without a pixmap of its own falls back to the ordinary one.
    const QVariant active =
        IsActive(role, index) ? index.data(SiblingRole(role, ItemRole::ActivePixmap1Role)) : QVariant();
    return (active.isValid() ? active : index.data(role)).value<ItemPixmapValue>();
}

QSize SizeOf(const ItemPixmapValue& value)
{
    return value.value(ItemPixmapValue::Size, DefaultPixmapSize).toSize();
}

QPixmap PixmapOf(const ItemPixmapValue& value, ImageTone_e tone, ImageState_e state)
{
    // A state without an entry of its own uses the Normal one. An entry that is not a path is
    // taken as a ready pixmap and returned without scaling or tint.
    const QVariant picture = value.value(static_cast<int>(state), value.value(ItemPixmapValue::Normal));
    if (picture.userType() != QMetaType::QString)
        return picture.value<QPixmap>();

    // The stored size may be that of a larger clickable area, and icons are not enlarged.
    const QPixmap natural = SkinPixmap(picture.toString());
    // Dividing by the pixel ratio gives logical pixels: a 40 x 40 pixmap at ratio 2 counts as 20 x
    // 20, and a stored size of 32 x 32 leaves it at that.
    const QSize size = (natural.size() / natural.devicePixelRatio()).boundedTo(SizeOf(value));
    return SkinPixmap(picture.toString(), size, GetImageColor(tone, state));
}

QPoint CursorInViewport(const QStyleOptionViewItem& option)
{
    const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
    // Without an item view the point lies outside the viewport, so that no picture there looks
    // hovered.
    return view ? view->viewport()->mapFromGlobal(QCursor::pos()) : QPoint(-1, -1);
}

} // namespace

void WyBaseViewItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const
{
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    const QList<ItemRole> roles = PixmapRolesOf(index);
    // The first role is the leftmost picture in both layouts, so the text has to end before it.
    // With the item at 0 and the picture at 200, the text gets 200 - 20 = 180 pixels. A hidden
    // picture gives an invalid rectangle and the text keeps its full width.
    const QRect first = roles.isEmpty() ? QRect() : PixmapRect(roles.first(), option, index);
    if (index.data(ItemRole::OperationRole).toBool())
        item.text.clear();
    else if (first.isValid())
        item.text =
            item.fontMetrics.elidedText(item.text, Qt::ElideRight, first.left() - item.rect.left() - TextPadding);

    (item.widget ? item.widget->style() : QApplication::style())
        ->drawControl(QStyle::CE_ItemViewItem, &item, painter, item.widget);
    // Pictures come after the item itself, or its background would cover them.
    for (const ItemRole role : roles)
        PaintPixmap(painter, role, option, index);
}

void WyBaseViewItemDelegate::PaintPixmap(QPainter* painter, ItemRole role, const QStyleOptionViewItem& option,
                                         const QModelIndex& index) const
{
    const QRect area = PixmapRect(role, option, index);
    if (area.isEmpty())
        return;

    ImageState_e state = ImageState_e::Normal;
    // Disabled is tested first, so a disabled picture shows neither hover nor press. The pressed
    // flag does not say which picture was hit; the cursor test confines its effect to the one
    // under the mouse.
    if (!(option.state & QStyle::State_Enabled) || !ArePixmapsEnabled(index))
        state = ImageState_e::Disabled;
    else if ((option.state & QStyle::State_MouseOver) && area.contains(CursorInViewport(option)))
        state = m_bPressed ? ImageState_e::Pressed : ImageState_e::Hover;

    const bool active = IsActive(role, index);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    // An active picture keeps its brand fill whatever the mouse does, and takes the OnFill tone to
    // stand out from it.
    if (active)
        painter->setBrush(SkinColor("brand-bg-normal"));
    else if (state == ImageState_e::Hover || state == ImageState_e::Pressed)
        painter->setBrush(SkinColor(m_bPressed ? "neutral-overlay-active" : "neutral-overlay-hover"));
    else
        painter->setBrush(Qt::NoBrush);
    painter->drawRoundedRect(area, BoxRadius, BoxRadius);
    QApplication::style()->drawItemPixmap(
        painter, area, Qt::AlignCenter,
        PixmapOf(ValueOf(role, index), active ? ImageTone_e::OnFill : ImageTone_e::Main, state));
    painter->restore();
}

QSize WyBaseViewItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QSize size = QStyledItemDelegate::sizeHint(option, index);
    // A size hint set on the item wins, even when lower than the minimum row height. Otherwise
    // only the height is raised, as expanding to width 0 changes nothing.
    return index.data(Qt::SizeHintRole).isValid() ? size : size.expandedTo({0, MinRowHeight});
}

bool WyBaseViewItemDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                                       const QModelIndex& index)
{
    if (!event || event->type() != QEvent::ToolTip)
        return QStyledItemDelegate::helpEvent(event, view, option, index);

    // The picture under the mouse supplies the tip, or the item itself when there is none. If that
    // tip is empty and the item needs more width than it has, the full text is shown instead.
    const ItemRole role = CheckMouse(event->pos(), option, index);
    QString tip =
        index.data(role == ItemRole::NoPixmapRole ? Qt::ToolTipRole : SiblingRole(role, ItemRole::Pixmap1TipRole))
            .toString();
    if (tip.isEmpty() && sizeHint(option, index).width() > option.rect.width())
        tip = index.data().toString();
    QToolTip::showText(event->globalPos(), PlainToolTip(tip), view);
    return !tip.isEmpty();
}

ItemRole WyBaseViewItemDelegate::mouseEvent(QMouseEvent* event, QAbstractItemView* view,
                                            const QStyleOptionViewItem& option, const QModelIndex& index)
{
    if (!event || !view)
        return ItemRole::NoPixmapRole;
    // Set before the index is checked, so a release outside the items also ends the pressed look.
    // A double click counts as a press.
    m_bPressed = event->type() != QEvent::MouseButtonRelease;
    view->update(index);
    return index.isValid() && ArePixmapsEnabled(index) ? CheckMouse(event->pos(), option, index)
                                                       : ItemRole::NoPixmapRole;
}

void WyBaseViewItemDelegate::hoverEvent(QHoverEvent*, QAbstractItemView* view, const QStyleOptionViewItem&,
                                        const QModelIndex& index)
{
    // The view repaints only when the mouse enters another item, not another picture of the same item.
    if (view && index.isValid())
        view->update(index);
}

ItemRole WyBaseViewItemDelegate::CheckMouse(const QPoint& point, const QStyleOptionViewItem& option,
                                            const QModelIndex& index) const
{
    QStyleOptionViewItem hovered = option;
    // Buttons shown only on hover have an empty rectangle without this flag, and the option passed
    // in may lack it.
    hovered.state |= QStyle::State_MouseOver;
    for (const ItemRole role : PixmapRolesOf(index)) {
        if (PixmapRect(role, hovered, index).contains(point))
            return role;
    }
    return ItemRole::NoPixmapRole;
}

QRect WyBaseViewItemDelegate::PixmapRect(ItemRole, const QStyleOptionViewItem&, const QModelIndex&) const
{
    // The base class places no pictures, so its items show text alone until a subclass overrides
    // this.
    return {};
}

QList<ItemRole> WyBaseViewItemDelegate::PixmapRolesOf(const QModelIndex& index)
{
    QList<ItemRole> roles;
    // The order of PixmapRoles becomes the order on screen, from left to right.
    for (const ItemRole role : struTreeViewData::PixmapRoles) {
        if (index.data(role).isValid())
            roles.append(role);
    }
    return roles;
}

WyListViewDelegate::WyListViewDelegate(DelegateBtnType_e type, QObject* parent)
    : WyBaseViewItemDelegate(parent), m_eType(type)
{}

QRect WyListViewDelegate::PixmapRect(ItemRole role, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const bool always = m_eType == DelegateBtnType_e::Always;
    const bool revealed =
        m_eType == DelegateBtnType_e::OnHover && (option.state & (QStyle::State_MouseOver | QStyle::State_Selected));
    const QList<ItemRole> roles = PixmapRolesOf(index);
    // Checking that the role is present also keeps indexOf below from returning -1.
    if (!(always || revealed) || !roles.contains(role) || !IsUnsetOrTrue(index.data(ItemRole::ButtonsVisibleRole)))
        return {};

    const auto [size, gap, margin] = always ? LargeButtons : SmallButtons;
    // Counts from the right edge, so the last picture sits outermost. With two large buttons and a
    // right edge of 299, the first starts at 299 - 32 - 40 = 227 and the second at 267, which
    // leaves the gap of 8.
    const int following = roles.size() - 1 - roles.indexOf(role);
    return {option.rect.right() - margin - size - following * (size + gap),
            option.rect.top() + (option.rect.height() - size) / 2, size, size};
}

QRect WyTableViewItemDelegate::PixmapRect(ItemRole role, const QStyleOptionViewItem& option,
                                          const QModelIndex& index) const
{
    return GetItemPixmapRect(role, option, index, GetMousePixmapAlignment(option, index));
}

Qt::Alignment WyTableViewItemDelegate::GetMousePixmapAlignment(const QStyleOptionViewItem& option,
                                                               const QModelIndex& index) const
{
    // The item's own alignment decides only when the cell has no text; with text it applies to the
    // text.
    if (const QVariant alignment = index.data(Qt::TextAlignmentRole);
        alignment.isValid() && index.data().toString().isEmpty())
        return Qt::Alignment(alignment.toInt());
    // Pictures that share the cell with a text keep to the right of it.
    const bool hasText = !index.data().toString().isEmpty() && !index.data(ItemRole::OperationRole).toBool();
    return hasText ? Qt::AlignRight : option.displayAlignment;
}

QRect WyTableViewItemDelegate::GetItemPixmapRect(ItemRole role, const QStyleOptionViewItem& option,
                                                 const QModelIndex& index, Qt::Alignment alignment) const
{
    QRect wanted;
    // Starts one space below zero, so the first picture lands at 0. Two pictures 20 wide with a
    // space of 8 get the offsets 0 and 28, and a row width of 48.
    int rowWidth = -m_iPixmapSpace;
    for (const ItemRole present : PixmapRolesOf(index)) {
        const QSize size = SizeOf(ValueOf(present, index));
        rowWidth += m_iPixmapSpace;
        if (present == role)
            wanted = {QPoint(rowWidth, (option.rect.height() - size.height()) / 2), size};
        rowWidth += size.width();
    }

    // Centred unless left or right is asked for: a row of 48 in a cell of 100 starts at 26. If the
    // role is absent, wanted stays empty, and moving it does not change that.
    int left = (option.rect.width() - rowWidth) / 2;
    if (alignment & Qt::AlignLeft)
        left = m_iPixmapMargin;
    else if (alignment & Qt::AlignRight)
        left = option.rect.width() - rowWidth - m_iPixmapMargin;
    return wanted.translated(option.rect.topLeft() + QPoint(left, 0));
}

void WyTableViewItemDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                                   const QModelIndex&) const
{
    // Combo boxes are inset by m_comboMargins; other editors fill the cell.
    editor->setGeometry(qobject_cast<QComboBox*>(editor) ? option.rect.marginsRemoved(m_comboMargins) : option.rect);
}

} // namespace WYGUI
