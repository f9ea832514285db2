/*
 * Draws the buttons of the hovered row in a PTZ list and turns mouse releases on them into
 * signals. The view lets the list handle each viewport event, then calls the delegate by name for
 * button and hover events. Paint and hit testing share one layout routine, and paint stores the
 * row rectangle that the later hit tests use, so a row has to be painted as hovered before its
 * buttons can be hit. The row's identity, kind, enabled state and checked states come from model
 * roles; the delegate reads them and leaves them unchanged.
 */
#include "MonitorUI/UI/PtzCtrlInWnd/PtzInWndTable.h"

#include "widgets/WyStyleConfigMgr.h"

#include <QHelpEvent>
#include <QHoverEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace MonitorUI {

using WYGUI::ItemRole;

namespace {

constexpr qreal BtnRadius = 2.0;

bool IsButtonEvent(QEvent::Type eType)
{
    return eType == QEvent::MouseButtonPress || eType == QEvent::MouseButtonRelease
           || eType == QEvent::MouseButtonDblClick;
}

bool IsHoverEvent(QEvent::Type eType)
{
    return eType == QEvent::HoverEnter || eType == QEvent::HoverLeave || eType == QEvent::HoverMove;
}

} // namespace

// Button 1 is the rightmost. In a row with left 0 and width 200, button 1 starts at 200 - 28 = 172
// and button 2 at 200 - 52 = 148, so neighbours touch without overlapping and 4 pixels stay free
// at the right end.
QRect PtzRowBtnRect(const QRect& row, int iFromRight)
{
    return {row.left() + row.width() - PtzRowBtnStripWidth(iFromRight), row.top() + PtzRowBtnMargin, PtzRowBtnSize,
            PtzRowBtnSize};
}

// The setters use the 0 as their test for an unsupported type. A combination of bits such as 3 is
// no type either and gives 0.
int PtzCheckedRoleOf(int iBtnType)
{
    switch (iBtnType) {
    case PtzBtn_First:
        return PtzBtn1CheckedRole;
    case PtzBtn_Second:
        return PtzBtn2CheckedRole;
    case PtzBtn_Third:
        return PtzBtn4CheckedRole;
    default:
        return 0;
    }
}

// The view

CPtzInWndTableView::CPtzInWndTableView(QWidget* pParent) : WYGUI::WyListView(pParent)
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

bool CPtzInWndTableView::viewportEvent(QEvent* pEvent)
{
    // The list's own forwarding is left out: the delegate hears each event once, from here.
    const QPointer<CPtzInWndTableView> self(this);
    const bool bResult = QListView::viewportEvent(pEvent);
    auto* pDelegate = qobject_cast<CPtzInWndTableDelegate*>(itemDelegate());
    if (!self || !pDelegate || !(IsButtonEvent(pEvent->type()) || IsHoverEvent(pEvent->type())))
        return bResult;

    // The type test above has narrowed the event to these two families, which is what makes the
    // casts below valid. Widening IsButtonEvent or IsHoverEvent to another event class would break
    // them.
    const bool bMouse = IsButtonEvent(pEvent->type());
    const QPoint point = bMouse ? static_cast<QMouseEvent*>(pEvent)->pos() : static_cast<QHoverEvent*>(pEvent)->pos();
    // Below the last row the index is invalid; both delegate slots return early on that.
    const QModelIndex index = indexAt(point);
    QStyleOptionViewItem option = viewOptions();
    option.rect = visualRect(index);
    if (bMouse) {
        WYGUI::struTreeViewData::WyItemDataRole eRole = ItemRole::NoPixmapRole;
        // The lookup goes by the normalised signature, so the slot names and argument types here
        // must match the delegate's declarations. The direct connection runs the slot before this
        // call returns, while the event and eRole still exist. The returned role is not used.
        QMetaObject::invokeMethod(
            pDelegate, "mouseEvent", Qt::DirectConnection, Q_RETURN_ARG(WYGUI::struTreeViewData::WyItemDataRole, eRole),
            Q_ARG(QMouseEvent*, static_cast<QMouseEvent*>(pEvent)), Q_ARG(QAbstractItemView*, this),
            Q_ARG(QStyleOptionViewItem, option), Q_ARG(QModelIndex, index));
    } else {
        QMetaObject::invokeMethod(
            pDelegate, "hoverEvent", Qt::DirectConnection, Q_ARG(QHoverEvent*, static_cast<QHoverEvent*>(pEvent)),
            Q_ARG(QAbstractItemView*, this), Q_ARG(QStyleOptionViewItem, option), Q_ARG(QModelIndex, index));
    }
    // The list's own answer is returned; what the delegate did does not change it.
    return bResult;
}

// The model

CPtzFunModel::CPtzFunModel(int iRows, int iColumns, int iModelKind, QObject* pParent)
    : QStandardItemModel(iRows, iColumns, pParent), m_iModelKind(iModelKind)
{}

Qt::ItemFlags CPtzFunModel::flags(const QModelIndex& index) const
{
    // Editable is added whatever flags the item has. Whether an editor opens is still up to the
    // view's edit triggers, which CPtzTableFrame switches off for its list.
    return QStandardItemModel::flags(index) | Qt::ItemIsEditable;
}

bool CPtzFunModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // QStandardItem keeps edit and display text as one value, so storing an edit normally would
    // change the shown row at once. Here, typing "Door" over "Gate" leaves "Gate" on screen and
    // puts "Door" under PtzEditTextRole. It is stored before the signal, so a directly connected
    // slot can already read it.
    if (role == Qt::EditRole && index.isValid() && (m_iModelKind == 0 || m_iModelKind == 3)) {
        QStandardItemModel::setData(index, value, PtzEditTextRole);
        emit SignalItemEditDataChanged(index, false);
        return true;
    }
    QStandardItemModel::setData(index, value, role);
    return true;
}

// The delegate

CPtzInWndTableDelegate::CPtzInWndTableDelegate(QObject* pParent, int iBtnMask)
    : WYGUI::WyBaseViewItemDelegate(pParent), m_iBtnMask(iBtnMask)
{}

void CPtzInWndTableDelegate::SetBtnNormalPixmap(const QPixmap& pixmap, const QString& strTip, int iBtnType)
{
    if (!PtzCheckedRoleOf(iBtnType))
        return;
    // The entry appears with the first of the two setters called for a type. The other state's
    // pixmap stays null until its own setter runs, and RowButtons leaves a button out while its
    // current state has no pixmap.
    m_looks[iBtnType].normal = pixmap;
    m_looks[iBtnType].strNormalTip = strTip;
}

void CPtzInWndTableDelegate::SetBtnCheckedPixmap(const QPixmap& pixmap, const QString& strTip, int iBtnType)
{
    if (!PtzCheckedRoleOf(iBtnType))
        return;
    m_looks[iBtnType].checked = pixmap;
    m_looks[iBtnType].strCheckedTip = strTip;
}

bool CPtzInWndTableDelegate::ShowsButtons(const QModelIndex& index)
{
    // An absent enabled role reads as false and hides the buttons, while an absent kind reads as 0
    // and counts as an ordinary row.
    return index.data(PtzBtnEnabledRole).toBool() && index.data(PtzItemKindRole).toInt() == 0;
}

std::vector<CPtzInWndTableDelegate::RowBtn_t> CPtzInWndTableDelegate::RowButtons(const QModelIndex& index,
                                                                                 const QRect& row) const
{
    std::vector<RowBtn_t> buttons;
    for (const int iType : PtzBtnTypes) {
        const auto look = m_looks.find(iType);
        if (!(m_iBtnMask & iType) || look == m_looks.end())
            continue;
        const bool bChecked = index.data(PtzCheckedRoleOf(iType)).toBool();
        RowBtn_t button{iType,
                        bChecked ? look->second.checked : look->second.normal,
                        bChecked ? look->second.strCheckedTip : look->second.strNormalTip,
                        bChecked,
                        {}};
        // Leaving out null pixmaps lets a button be present in one checked state and absent in the
        // other.
        if (!button.pixmap.isNull())
            buttons.push_back(button);
    }
    // Placing waits until the final count is known, because positions count from the right. Three
    // buttons in a row of width 200 start at 124, 148 and 172; if the second drops out, the first
    // moves to 148 and no gap remains.
    for (std::size_t i = 0; i < buttons.size(); ++i)
        buttons[i].rect = PtzRowBtnRect(row, int(buttons.size() - i));
    return buttons;
}

std::optional<CPtzInWndTableDelegate::RowBtn_t> CPtzInWndTableDelegate::ButtonAt(const QModelIndex& index,
                                                                                 const QPoint& point) const
{
    // Checked states come from the given index, but positions come from the row painted last.
    // Before any such paint the rectangle is null, which puts the first button from the right at x
    // -28 to -5, out of reach of a viewport point.
    const std::vector<RowBtn_t> buttons = RowButtons(index, m_btnRowRect);
    for (auto button = buttons.rbegin(); button != buttons.rend(); ++button) {
        if (button->rect.contains(point))
            return *button;
    }
    return std::nullopt;
}

void CPtzInWndTableDelegate::paint(QPainter* pPainter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const
{
    if (!index.isValid())
        return;

    // The option arrives const, so the decoration settings go into a copy. Rows without visible
    // buttons leave here before m_btnRowRect is touched, so repainting them does not disturb hit
    // testing.
    QStyleOptionViewItem decorated(option);
    decorated.features |= QStyleOptionViewItem::HasDecoration;
    decorated.decorationPosition = QStyleOptionViewItem::Right;
    if (!(ShowsButtons(index) && (option.state & QStyle::State_MouseOver)))
        return WYGUI::WyBaseViewItemDelegate::paint(pPainter, decorated, index);

    const std::vector<RowBtn_t> buttons = RowButtons(index, option.rect);
    // The decoration is made as wide as the button strip, 4 + 3 * 24 = 76 for three buttons. The
    // base paints first, so the buttons end up on top of its output.
    decorated.decorationSize = {PtzRowBtnStripWidth(int(buttons.size())), option.rect.height()};
    WYGUI::WyBaseViewItemDelegate::paint(pPainter, decorated, index);
    m_btnRowRect = option.rect;

    const auto* pView = qobject_cast<const QAbstractItemView*>(option.widget);
    // The style option only says that the row is hovered, so the pointer is read here to find the
    // button. Without a view, (-1, -1) stands for no position.
    const QPoint cursor = pView ? pView->viewport()->mapFromGlobal(QCursor::pos()) : QPoint(-1, -1);
    const WYGUI::WyStyleConfigMgr& style = WYGUI::WyStyleConfigMgr::Instance();
    pPainter->save();
    pPainter->setRenderHint(QPainter::Antialiasing);
    for (const RowBtn_t& button : buttons) {
        if (button.rect.contains(cursor)) {
            pPainter->setPen(style.GetNeutralStroke1Normal());
            // m_bPressed is one flag for the whole delegate; the test against the cursor limits
            // the pressed look to the button under the pointer.
            pPainter->setBrush(m_bPressed ? style.GetNeutralBg2Active() : style.GetNeutralBg2Hover());
            pPainter->drawRoundedRect(button.rect, BtnRadius, BtnRadius);
        }
        pPainter->drawPixmap(button.rect, button.pixmap);
    }
    pPainter->restore();
}

void CPtzInWndTableDelegate::hoverEvent(QHoverEvent* pHoverEvent, QAbstractItemView* pView, const QStyleOptionViewItem&,
                                        const QModelIndex& miItem)
{
    if (!pHoverEvent || !pView || !miItem.isValid())
        return;

    if (pHoverEvent->type() == QEvent::HoverMove) {
        const bool bOnButton = ShowsButtons(miItem) && ButtonAt(miItem, pHoverEvent->pos()).has_value();
        pView->setCursor(bOnButton ? Qt::PointingHandCursor : Qt::ArrowCursor);
    } else if (pHoverEvent->type() == QEvent::HoverEnter || pHoverEvent->type() == QEvent::HoverLeave) {
        pView->setCursor(Qt::ArrowCursor);
    }
    // The highlight is worked out in paint from the pointer position, so moving between two
    // buttons of the same row needs a repaint even though the hovered row stays the same.
    pView->update(miItem);
}

WYGUI::struTreeViewData::WyItemDataRole CPtzInWndTableDelegate::mouseEvent(QMouseEvent* pMouseEvent,
                                                                           QAbstractItemView* pView,
                                                                           const QStyleOptionViewItem&,
                                                                           const QModelIndex& miItem)
{
    if (!pMouseEvent || !pView || !miItem.isValid() || !ShowsButtons(miItem))
        return ItemRole::NoPixmapRole;

    switch (pMouseEvent->type()) {
    case QEvent::MouseButtonPress:
    // Qt sends the second press of a double click as this type. Treating it as a press keeps the
    // pressed look, and each of the two releases can report a click.
    case QEvent::MouseButtonDblClick:
        m_bPressed = true;
        RepaintInParent(miItem);
        break;
    case QEvent::MouseButtonRelease:
        m_bPressed = false;
        RepaintInParent(miItem);
        // The click is decided by the position at release. The reported state is the one before
        // the click; the receiver has to change the checked role if the click toggles something.
        if (const auto button = ButtonAt(miItem, pMouseEvent->pos()))
            emit SignalBtnClicked(miItem.data(PtzItemIdRole), button->iType, button->bChecked);
        break;
    default:
        break;
    }
    return ItemRole::NoPixmapRole;
}

bool CPtzInWndTableDelegate::helpEvent(QHelpEvent* pEvent, QAbstractItemView* pView,
                                       const QStyleOptionViewItem& optionItem, const QModelIndex& miItem)
{
    if (!pEvent || !pView || !miItem.isValid())
        return false;
    if (pEvent->type() == QEvent::ToolTip && ShowsButtons(miItem)) {
        // The tip is the one for the current checked state. A button with an empty tip falls
        // through to the base handling.
        if (const auto button = ButtonAt(miItem, pEvent->pos()); button && !button->strTip.isEmpty()) {
            QToolTip::showText(pEvent->globalPos(), button->strTip, pView);
            return true;
        }
    }
    return WYGUI::WyBaseViewItemDelegate::helpEvent(pEvent, pView, optionItem, miItem);
}

void CPtzInWndTableDelegate::RepaintInParent(const QModelIndex& index) const
{
    // This relies on the delegate being created with its view as parent, as
    // CPtzTableFrame::InitTable does. With another parent nothing is repainted from here.
    if (auto* pView = qobject_cast<QAbstractItemView*>(parent()))
        pView->update(index);
}

} // namespace MonitorUI
