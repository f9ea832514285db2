#pragma once

#include "widgets/WyMenu.h"

#include <vector>

namespace WindowModule {

enum SearchItemType_e : int {
    SearchItem_Tripwire = 0,
    SearchItem_Area = 1,
    SearchItem_Thumbnail = 2,
    SearchItem_Movix = 3,
};

/// The kinds of search that a playback window offers above its "Search" button. A click elsewhere closes it.
class CSearchListWidget : public WYGUI::WyMenu
{
    Q_OBJECT

public:
    explicit CSearchListWidget(QWidget* pParent = nullptr);

    /// Replaces the rows. A list without any hides.
    void SetItems(const std::vector<SearchItemType_e>& kinds);
    /// Takes the global top-left corner of the button.
    void ShowAbove(const QPoint& point);

signals:
    void SignalSelectSearchItemClicked(WindowModule::SearchItemType_e eKind);

protected:
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
};

} // namespace WindowModule

Q_DECLARE_METATYPE(WindowModule::SearchItemType_e)
