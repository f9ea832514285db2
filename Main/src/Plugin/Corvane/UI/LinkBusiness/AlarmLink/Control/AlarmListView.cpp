#include "Corvane/LinkBusiness/AlarmLink/Control/AlarmListView.h"

#include "widgets/Skin.h"
#include "widgets/WyStyleConfigMgr.h"

#include <QAbstractItemView>
#include <QCursor>
#include <QMouseEvent>
#include <QPainter>

namespace Corvane {

using WYGUI::ItemPixmapValue;
using WYGUI::ItemRole;

namespace {

struct ButtonGeometry_t
{
    int iSize;
    int iGap;     ///< between two buttons
    int iMargin;  ///< from the row's right and top edges
    int iAdvance; ///< from one button's left edge to the next
};

constexpr ButtonGeometry_t AlwaysButtons{32, 8, 0, 40};
constexpr ButtonGeometry_t HoverButtons{24, 0, 4, 24};

constexpr int NameIndent = 6;
constexpr int NameWidth = 130;
constexpr int BoxRadius = 4;
constexpr int SlotCount = 5;
constexpr int RowHeight = 32; /// the buttons fill the row, as their geometry expects
constexpr QColor ActiveFill(17, 56, 133, 255);

constexpr ItemRole IconRoles[SlotCount] = {ItemRole::Pixmap1Role, ItemRole::Pixmap2Role, ItemRole::Pixmap3Role,
                                           ItemRole::Pixmap4Role, ItemRole::Pixmap5Role};

ItemPixmapValue PixmapValueOf(const QModelIndex& index, ItemRole eRole)
{
    return index.data(eRole).value<ItemPixmapValue>();
}

/// The icon of one state, or the normal icon recoloured with the state's colour.
QPixmap StateIcon(const ItemPixmapValue& value, ItemPixmapValue::Key_e eKey, const QColor& color)
{
    if (value.contains(eKey))
        return WYGUI::SkinPixmap(value.value(eKey).toString(), value.value(ItemPixmapValue::Size).toSize());
    const QString strPath = value.value(ItemPixmapValue::Normal).toString();
    if (strPath.isEmpty())
        return {};
    return WYGUI::SkinPixmap(strPath, value.value(ItemPixmapValue::Size).toSize(), color);
}

} // namespace

QVector<QRect> LinkButtonSquares(const QRect& row, int iMode, const QVector<bool>& vecPresent)
{
    QVector<QRect> squares(vecPresent.size());
    if (iMode != int(LinkButtonMode_e::Always) && iMode != int(LinkButtonMode_e::OnHover))
        return squares;

    const ButtonGeometry_t& geometry = iMode == int(LinkButtonMode_e::Always) ? AlwaysButtons : HoverButtons;
    const int iCount = int(std::count(vecPresent.begin(), vecPresent.end(), true));
    const int iWidth = iCount * geometry.iSize + (iCount > 0 ? (iCount - 1) * geometry.iGap : 0);
    QRect square(row.right() - iWidth - geometry.iMargin, row.top() + geometry.iMargin, geometry.iSize, geometry.iSize);
    for (int i = 0; i < vecPresent.size(); ++i) {
        if (!vecPresent[i])
            continue;
        squares[i] = square;
        square.translate(geometry.iAdvance, 0);
    }
    return squares;
}

QString ElidedRowName(const QString& strText, int iWidth)
{
    const QFontMetrics metrics(QFont("Arial", 14));
    return metrics.horizontalAdvance(strText) >= iWidth ? metrics.elidedText(strText, Qt::ElideRight, iWidth) : strText;
}

CAlarmListView::CAlarmListView(QWidget* parent) : WyListView(parent) {}

CAlarmListView::~CAlarmListView() = default;

CAlarmListViewDelegate::CAlarmListViewDelegate(QObject* parent, int iMode)
    : WyListViewDelegate(DelegateBtnType_e::Always, parent), m_iMode(iMode)
{}

bool CAlarmListViewDelegate::ShowsButtons(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QVariant visible = index.data(ItemRole::ButtonsVisibleRole);
    if (visible.isValid() && !visible.toBool())
        return false;
    if (m_iMode == int(LinkButtonMode_e::Always))
        return true;
    if (m_iMode == int(LinkButtonMode_e::OnHover))
        return ((option.state & QStyle::State_MouseOver) && m_bHoverDisplay) || (option.state & QStyle::State_Selected);
    return false;
}

QVector<QRect> CAlarmListViewDelegate::Squares(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QVector<bool> vecPresent;
    for (const ItemRole eRole : IconRoles)
        vecPresent.append(index.data(eRole).isValid());
    return LinkButtonSquares(option.rect, m_iMode, vecPresent);
}

QRect CAlarmListViewDelegate::PixmapRect(ItemRole role, const QStyleOptionViewItem& option,
                                         const QModelIndex& index) const
{
    const int iSlot = int(role) - int(ItemRole::Pixmap1Role);
    if (iSlot < 0 || iSlot >= SlotCount || !index.isValid() || !ShowsButtons(option, index))
        return {};
    return Squares(option, index).at(iSlot);
}

void CAlarmListViewDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const
{
    if (!index.isValid())
        return;

    painter->save();
    const QRect nameRect(option.rect.left() + NameIndent, option.rect.top(), NameWidth, option.rect.height());
    painter->setPen(QColor("white"));
    painter->drawText(nameRect, Qt::AlignLeft | Qt::AlignVCenter, ElidedRowName(index.data().toString(), NameWidth));
    painter->restore();

    if (!ShowsButtons(option, index))
        return;

    const QVector<QRect> squares = Squares(option, index);
    for (int i = 0; i < SlotCount; ++i) {
        if (squares[i].isNull())
            continue;
        ItemRole eIconRole = IconRoles[i];
        if (i == 0 && index.data(ItemRole::ActiveMark1Role).isValid())
            eIconRole = ItemRole::ActivePixmap1Role;
        else if (i == 1 && index.data(ItemRole::ActiveMark2Role).isValid())
            eIconRole = ItemRole::ActivePixmap2Role;
        PaintButton(painter, squares[i], eIconRole, option, index);
    }
}

QSize CAlarmListViewDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QSize size = QStyledItemDelegate::sizeHint(option, index);
    return {size.width(), std::max(size.height(), RowHeight)};
}

QColor CAlarmListViewDelegate::StateColor(int iPosition) const
{
    const auto eTone = m_iMode == int(LinkButtonMode_e::Always) ? WYGUI::ImageTone_e::Main : WYGUI::ImageTone_e::Sub;
    const QStringList names = WYGUI::GetBackgroundImageColorMap().value(eTone);
    if (names.isEmpty())
        return {};
    return WYGUI::SkinColor(iPosition < names.size() ? names.at(iPosition) : names.first());
}

void CAlarmListViewDelegate::PaintButton(QPainter* painter, const QRect& square, ItemRole eIconRole,
                                         const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const ItemPixmapValue value = PixmapValueOf(index, eIconRole);
    const QSize iconSize = value.value(ItemPixmapValue::Size).toSize();
    const QRect iconRect(square.left() + (square.width() - iconSize.width()) / 2,
                         square.top() + (square.height() - iconSize.height()) / 2, iconSize.width(), iconSize.height());

    const auto& style = WYGUI::WyStyleConfigMgr::Instance();
    QColor background = style.GetNeutralBg2Normal();
    const QColor border = style.GetNeutralStroke1Normal();
    QPixmap icon = StateIcon(value, ItemPixmapValue::Normal, {});
    bool bBox = false;

    if (const auto* pView = qobject_cast<const QAbstractItemView*>(option.widget)) {
        const QVariant enabledRole = index.data(ItemRole::PixmapsEnabledRole);
        const bool bEnabled = enabledRole.isValid() ? enabledRole.toBool() : pView->isEnabled();
        const QPoint cursor = pView->viewport()->mapFromGlobal(QCursor::pos());
        if (!bEnabled) {
            icon = StateIcon(value, ItemPixmapValue::Disabled, StateColor(int(WYGUI::ImageState_e::Disabled)));
        } else if (square.contains(cursor)) {
            bBox = true;
            if (m_bPressed) {
                background = style.GetNeutralBg2Active();
                icon = StateIcon(value, ItemPixmapValue::Pressed, StateColor(int(WYGUI::ImageState_e::Pressed)));
            } else {
                background = style.GetNeutralBg2Hover();
                icon = StateIcon(value, ItemPixmapValue::Hover, StateColor(int(WYGUI::ImageState_e::Hover)));
            }
        }
    }

    painter->save();
    const bool bActive =
        (eIconRole == ItemRole::ActivePixmap1Role && index.data(ItemRole::ActiveMark1Role).isValid())
        || (eIconRole == ItemRole::ActivePixmap2Role && index.data(ItemRole::ActiveMark2Role).isValid());
    if (bActive) {
        // A running talk or broadcast keeps its button lit, whether or not the mouse is on it.
        painter->setPen(style.GetBrandStroke2SelectedSS());
        painter->setBrush(ActiveFill);
        painter->setRenderHint(QPainter::Antialiasing);
        painter->drawRoundedRect(square, BoxRadius, BoxRadius);
        painter->drawPixmap(iconRect, icon);
    } else {
        painter->setPen(border);
        painter->setBrush(background);
    }
    if (bBox) {
        painter->setPen(border);
        painter->setBrush(background);
        painter->drawRoundedRect(square, BoxRadius, BoxRadius);
    }
    painter->drawPixmap(iconRect, icon);
    painter->restore();
}

ItemRole CAlarmListViewDelegate::mouseEvent(QMouseEvent* pMouseEvent, QAbstractItemView* pView,
                                            const QStyleOptionViewItem& optionItem, const QModelIndex& miItem)
{
    if (!pMouseEvent || !pView || !miItem.isValid())
        return ItemRole::NoPixmapRole;

    switch (pMouseEvent->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        m_bPressed = true;
        pView->update(miItem);
        break;
    case QEvent::MouseButtonRelease:
        m_bPressed = false;
        pView->update(miItem);
        break;
    default:
        break;
    }
    return CheckMouse(pMouseEvent->pos(), optionItem, miItem);
}

} // namespace Corvane
