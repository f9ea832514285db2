#include "MonitorUI/UI/EventInfoView/Private/ThumbList.h"

#include "widgets/Skin.h"
#include "widgets/WyStyleConfigMgr.h"

#include <QPainter>
#include <QStyledItemDelegate>

namespace MonitorUI {

namespace {

constexpr int FrameRadius = 3;
constexpr QRect CheckMarkArea{4, 4, 20, 20};

class ThumbDelegate : public QStyledItemDelegate
{
public:
    explicit ThumbDelegate(CThumbList* pList) : QStyledItemDelegate(pList), m_pList(pList) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const CThumbItem* pItem = m_pList->ThumbAt(index.row());
        const QRect frame(option.rect.x(), 0, pItem->sizeHint().width() - ThumbGap, m_pList->viewport()->height());

        painter->save();
        painter->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        const QPixmap picture = pItem->GetPicPixmap();
        painter->drawPixmap(frame.adjusted(1, 1, -1, -1),
                            picture.isNull() ? WYGUI::SkinPixmap(RMX::IconPath("60_empty_picture.svg")) : picture);

        const bool bLit = pItem == m_pList->currentItem() || option.state.testFlag(QStyle::State_MouseOver);
        painter->setPen(QPen(WYGUI::SkinColor(bLit ? "brand-fg-normal" : "neutral-stroke-1-normal"), bLit ? 2 : 1));
        painter->drawRoundedRect(frame.adjusted(1, 1, -1, -1), FrameRadius, FrameRadius);

        if (pItem->data(CThumbItem::CheckMarkRole).toBool()) {
            const char* szIcon = pItem->checkState() == Qt::Checked ? "select.svg" : "unselect.svg";
            painter->drawPixmap(CheckMarkArea.translated(frame.topLeft()), WYGUI::SkinPixmap(RMX::IconPath(szIcon)));
        }
        painter->restore();
    }

private:
    CThumbList* m_pList;
};

} // namespace

CThumbList::CThumbList(QWidget* parent) : QListWidget(parent)
{
    setObjectName("wgtThumbList");
    setFlow(LeftToRight);
    setFrameShape(NoFrame);
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    setEditTriggers(NoEditTriggers);
    setHorizontalScrollMode(ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setItemDelegate(new ThumbDelegate(this));
}

} // namespace MonitorUI
