#include "WindowModule/BottomBar/SearchListWidget.h"

#include "widgets/Skin.h"

#include <QMouseEvent>

#include <map>

namespace WindowModule {

namespace {
constexpr int GapToButton = 3;
}

CSearchListWidget::CSearchListWidget(QWidget* pParent) : WyMenu(pParent)
{
    setObjectName("CSearchListWidget");
    // Otherwise the click on the button that closes the list would open it again.
    setAttribute(Qt::WA_NoMouseReplay);
}

void CSearchListWidget::SetItems(const std::vector<SearchItemType_e>& kinds)
{
    struct Row_t
    {
        const char* szText;
        const char* szIcon;
    };
    static const std::map<SearchItemType_e, Row_t> Rows = {
        {SearchItem_Tripwire, {QT_TR_NOOP("Search by Tripwire"), "20_general_crosslinesearch.svg"}},
        {SearchItem_Area, {QT_TR_NOOP("Search by Area"), "20_general_areasearch.svg"}},
        {SearchItem_Thumbnail, {QT_TR_NOOP("Search by Thumbnail"), "20_general_thumbnail.svg"}},
        {SearchItem_Movix, {QT_TR_NOOP("Search by Movix"), "20_general_smartsearch.svg"}},
    };

    clear();
    for (const SearchItemType_e eKind : kinds) {
        if (const auto row = Rows.find(eKind); row != Rows.end())
            addAction(QIcon(RMX::IconPath(row->second.szIcon)), tr(row->second.szText), this,
                      [this, eKind] { emit SignalSelectSearchItemClicked(eKind); });
    }
    if (isEmpty())
        hide();
}

void CSearchListWidget::ShowAbove(const QPoint& point)
{
    if (!isEmpty())
        popup(point - QPoint(0, sizeHint().height() + GapToButton));
}

void CSearchListWidget::mouseReleaseEvent(QMouseEvent* pEvent)
{
    if (pEvent->button() == Qt::LeftButton)
        WyMenu::mouseReleaseEvent(pEvent);
}

} // namespace WindowModule
