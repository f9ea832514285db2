/*
 * Adapts the window bottom bar to playback: it chooses the buttons from the window's
 * configuration, creates them and gives the two kinds of search their own signals. GetBtnList
 * answers with ids, CreateButton turns an id into a button, and OnBtnClicked and eventFilter
 * handle the search buttons. What they do not handle goes on to CWndBottomBar.
 */
#include "WindowModule/BottomBar/PlaybackWndBottomBar.h"

#include "WindowModule/WindowConfig.h"
#include "api/MenuRight.h"
#include "facade/PermissionManager.h"
#include "widgets/WyButtons.h"

#include <QEvent>

namespace WindowModule {

namespace {
constexpr int SmallBtnSize = 10;
constexpr int LinkChannelHeight = 17;
// The room that a shown button takes before the selector moves to the right end, in either mode.
constexpr int RoomPerButton = 40;
} // namespace

CPlaybackWndBottomBar::CPlaybackWndBottomBar(QWidget* pParent) : CWndBottomBar(pParent)
{
    setMouseTracking(true);
    SetSmallBtnSize(SmallBtnSize);
    SetLinkChannelHeight(LinkChannelHeight);
}

void CPlaybackWndBottomBar::paintEvent(QPaintEvent* pEvent)
{
    // Done at each paint, ahead of the base's drawing, so the selector's place follows the bar's
    // current state.
    PlaceLinkChannelAtEnd(RoomPerButton);
    CWndBottomBar::paintEvent(pEvent);
}

// The order of the ids is fixed by the order of the tests, and at most one of the two search
// buttons is listed. With the map allowed and area search alone enabled, the result is map, tag,
// linked channel, smart search; with thumbnail search enabled as well, the last becomes the
// general search.
std::vector<int> CPlaybackWndBottomBar::GetBtnList(const CWindowConfig* pConfig) const
{
    if (!pConfig)
        return {PlaybackBottomBtn_DetailedTag, PlaybackBottomBtn_LinkChannel};

    std::vector<int> ids;
    // Local video gets neither the map nor the linked channels, and it may end up with no button
    // at all.
    if (pConfig->GetWndKind() == WndType_LocalVideo) {
        if (pConfig->IsDetailedTagEnabled())
            ids.push_back(PlaybackBottomBtn_DetailedTag);
        if (pConfig->IsThumbnailSearchEnabled())
            ids.push_back(PlaybackBottomBtn_Thumbnail);
        return ids;
    }

    if (pConfig->IsMapLocateEnabled()
        && Vicore::CPermissionManager::Instance().IsMenuFunctionExist(MenuRight::MapLocation))
        ids.push_back(PlaybackBottomBtn_MapLocation);
    ids.insert(ids.end(), {PlaybackBottomBtn_DetailedTag, PlaybackBottomBtn_LinkChannel});
    // The search list holds every kind of search; an area with none but the line and area search gets its own button.
    if (pConfig->IsMovixSearchEnabled() || pConfig->IsThumbnailSearchEnabled())
        ids.push_back(PlaybackBottomBtn_Search);
    else if (pConfig->IsAreaSearchEnabled())
        ids.push_back(PlaybackBottomBtn_SmartSearch);
    return ids;
}

void CPlaybackWndBottomBar::CreateButton(int iId)
{
    // QT_TR_NOOP marks the captions for translation but leaves them untranslated in the table. The
    // linked channel has no row, so its id creates no button here.
    static constexpr BarButtonRow_t Rows[] = {
        {PlaybackBottomBtn_MapLocation, "BTN_MAPLOCATION", QT_TR_NOOP("Location on the map"), "20_general_locate.svg"},
        {PlaybackBottomBtn_Thumbnail, "BTN_RECTSELECTMATTING", QT_TR_NOOP("Thumbnail"), "20_general_thumbnail.svg"},
        {PlaybackBottomBtn_DetailedTag, "BTN_TAG", QT_TR_NOOP("Detailed Tag"), "20_general_label.svg"},
        {PlaybackBottomBtn_SmartSearch, "BTN_SMARTSEARCH", QT_TR_NOOP("Smart Search"), "20_general_smartsearch.svg"},
        {PlaybackBottomBtn_Search, "BTN_SEARCH", QT_TR_NOOP("Search"), "20_video_search.svg"},
    };

    const BarButtonRow_t* pRow = FindButtonRow(Rows, iId);
    if (!pRow)
        return;
    WYGUI::WyGhostButton* pButton = AddButton(*pRow);
    if (iId == PlaybackBottomBtn_SmartSearch)
        pButton->installEventFilter(this);
}

// The search signal carries the button's global top-left corner, from which a listener can place
// its list.
void CPlaybackWndBottomBar::OnBtnClicked(int iId)
{
    if (iId == PlaybackBottomBtn_Search)
        emit sgnSearchBtnClicked(GetWndIndex(), GetBtnGlobalRect(iId).topLeft());
    else
        CWndBottomBar::OnBtnClicked(iId);
}

bool CPlaybackWndBottomBar::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    const QAbstractButton* pButton = GetButton(PlaybackBottomBtn_SmartSearch);
    const bool bEnter = pEvent->type() == QEvent::Enter;
    // The comparison with pWatched comes first and also covers a button not yet created: pWatched
    // is not null, so a null pButton ends the test before it is used.
    if (pWatched == pButton && (bEnter || pEvent->type() == QEvent::Leave) && pButton->isEnabled()
        && pButton->isVisible()) {
        // A tool tip that appears over the button also causes a leave event.
        const QRect rect = GetBtnGlobalRect(PlaybackBottomBtn_SmartSearch);
        // An enter counts with the cursor inside the button, a leave with it outside. A leave
        // caused by the tool tip finds the cursor still inside, true against false, and emits
        // nothing.
        if (rect.contains(QCursor::pos()) == bEnter)
            emit sgnSmartSearchWidgetShowOrHide(bEnter, bEnter ? rect.topLeft() : QPoint());
    }
    // The event goes on to the base in every case, so the hover signal does not use it up.
    return CWndBottomBar::eventFilter(pWatched, pEvent);
}

} // namespace WindowModule
