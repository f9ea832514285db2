/*
 * Draws one horizontal row of thumbnails and tells which of an item's two pictures stands for it.
 * The list tracks the item under the mouse and requests a repaint on each mouse move. The delegate
 * then compares each item it paints with the shown and the hovered one to choose the frame colour.
 * An item whose pictures have not been set yet gets the placeholder icon.
 */
#include "MonitorUI/UI/EventInfoView/Private/ThumbList.h"

#include "widgets/Skin.h"

#include <QMouseEvent>
#include <QPainter>

namespace MonitorUI {

namespace {

constexpr qreal FrameRadius = 3.0;
constexpr QColor LitFrame{33, 107, 255, 255};
// The fourth value is alpha: 41 of 255 leaves this frame about 16 percent opaque.
constexpr QColor PlainFrame{217, 227, 255, 41};
constexpr int CheckMarkInset = 4;
constexpr int CheckMarkSize = 20;

/// The picture's size in the rectangle, and where it lies there: centred where it is smaller.
QRect PictureArea(const QSize& picture, const QRect& area, Qt::AspectRatioMode eMode)
{
    // With KeepAspectRatio, a 1920 by 1080 picture in an area of 179 by 118 becomes 179 by 100, so
    // it fills the width and is centred by height alone.
    const QSize scaled = picture.scaled(area.size(), eMode);
    int x = area.x();
    if (scaled.width() < area.width())
        x += (area.width() - scaled.width()) / 2 + 1;
    int y = area.y();
    if (scaled.height() < area.height())
        y = (area.height() - scaled.height()) / 2 + 1;
    return {x, y, scaled.width(), scaled.height()};
}

} // namespace

// CThumbItem

QPixmap CThumbItem::GetPicPixmap() const
{
    // Each mode falls back to the other picture, because a file without a rule block only ever
    // fills m_pixRule. The last return may be null, which the delegate takes as "no picture yet".
    if (m_iPicMode == RulesFirst && !m_pixRule.isNull())
        return m_pixRule;
    if ((m_iPicMode == RulesFirst || m_iPicMode == PlainFirst) && !m_pixPlain.isNull())
        return m_pixPlain;
    return m_pixRule;
}

// CThumbList

CThumbList::CThumbList(QWidget* parent) : QListWidget(parent)
{
    setObjectName("wgtThumbList");
    setFlow(LeftToRight);
    setMouseTracking(true);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHorizontalStretch(0);
    policy.setVerticalStretch(0);
    setSizePolicy(policy);
    setFrameShape(NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setEditTriggers(NoEditTriggers);
    setContentsMargins(0, 0, 0, 0);
    setSpacing(12);
    // setItemDelegate() does not take ownership; the list deletes the delegate as its parent.
    setItemDelegate(new ThumbDelegate(this));
}

CThumbList::~CThumbList() = default;

CThumbItem* CThumbList::ThumbAt(int iRow) const
{
    // item() gives null for a row out of range, including the -1 that currentRow() returns without
    // a selection. The type check must precede the static_cast.
    QListWidgetItem* pItem = item(iRow);
    return pItem && pItem->type() == CThumbItem::ItemType ? static_cast<CThumbItem*>(pItem) : nullptr;
}

void CThumbList::SetDelegateAspectMode(int iMode)
{
    if (auto* pDelegate = qobject_cast<ThumbDelegate*>(itemDelegate()))
        pDelegate->SetAspectMode(iMode);
}

void CThumbList::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint ptInViewport = viewport()->mapFrom(this, event->pos());
    m_pHoverItem = itemFromIndex(indexAt(ptInViewport));
    viewport()->update();
}

void CThumbList::leaveEvent(QEvent*)
{
    m_pHoverItem = nullptr;
    viewport()->update();
}

// ThumbDelegate

ThumbDelegate::ThumbDelegate(QObject* parent)
    : QItemDelegate(parent), m_pixEmpty(WYGUI::SkinPixmap(RMX::GetSkinPath("Icon", "60_empty_picture.svg")))
{
}

ThumbDelegate::~ThumbDelegate() = default;

void ThumbDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // QListWidget's model keeps the item pointer in its indexes. This delegate therefore belongs
    // on a QListWidget only; another model would store something else there.
    auto* pItem = static_cast<QListWidgetItem*>(index.internalPointer());
    const auto* pList = pItem ? qobject_cast<const CThumbList*>(pItem->listWidget()) : nullptr;
    if (!pList)
        return;

    const QSize hint = pItem->sizeHint();
    // A stroked rectangle covers one pixel more than its height, so the lower line of a 120 high
    // item falls on y 119 and stays visible. The area for the picture starts one pixel further in,
    // clear of the frame line.
    const QRect frame(option.rect.x(), 0, hint.width(), hint.height() - 1);
    const QRect area = frame.adjusted(1, 1, 0, 0);

    const QPixmap pixmap =
        pItem->type() == CThumbItem::ItemType ? static_cast<CThumbItem*>(pItem)->GetPicPixmap() : QPixmap();
    if (pixmap.isNull()) {
        painter->drawPixmap(area, m_pixEmpty);
    } else {
        const QRect target = PictureArea(pixmap.size(), area, Qt::AspectRatioMode(m_iAspectMode));
        painter->drawPixmap(target, pixmap.scaled(target.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }

    const QPen oldPen = painter->pen();
    // The two pointers are only compared, never followed.
    const bool bLit = pItem == pList->m_pShowItem || pItem == pList->m_pHoverItem;
    painter->setPen(QPen(bLit ? LitFrame : PlainFrame, 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter->drawRoundedRect(frame, FrameRadius, FrameRadius, Qt::AbsoluteSize);
    painter->setPen(oldPen);

    const QVariant checkMark = pItem->data(CThumbItem::CheckMarkRole);
    if (checkMark.isValid() && checkMark.toBool()) {
        const QRect box(frame.left() + CheckMarkInset, frame.top() + CheckMarkInset, CheckMarkSize, CheckMarkSize);
        // A partially checked item is drawn as unchecked.
        const bool bChecked = pItem->data(Qt::CheckStateRole).toUInt() == Qt::Checked;
        painter->drawPixmap(box, WYGUI::SkinPixmap(RMX::GetSkinPath("Icon", bChecked ? "select.svg" : "unselect.svg"), box.size()));
    }
}

} // namespace MonitorUI
