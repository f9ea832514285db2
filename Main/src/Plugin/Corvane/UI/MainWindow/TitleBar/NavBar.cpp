/*
 * Keeps the title bar's tabs in m_tabs, whose order is their order from left to right, with the
 * home tab in front if there is one. AddButton, RemoveButton and MoveToFront change the list and
 * then call LayOut, which places the buttons, hides those without room, lists them in the overflow
 * menu and updates the separators. Tabs are addressed by widget id, since an index changes with
 * each move. Closing is a request: the bar emits a signal, and the tab stays until RemoveButton or
 * RemoveAllButtons is called.
 */
#include "Corvane/MainWindow/TitleBar/NavBar.h"

#include "Corvane/MainWindow/TitleBar/NavButton.h"
#include "Corvane/Shell/WidgetIds.h"
#include "WindowModule/Menu/BaseWndMenu.h"
#include "widgets/Skin.h"
#include "widgets/WyButtons.h"
#include "widgets/WyMenu.h"

#include <QAbstractAnimation>
#include <QAction>
#include <QMenu>
#include <QTimer>

#include <algorithm>

namespace Corvane {

using namespace WindowModule;

namespace {

constexpr int HomeTabWidth = 56;
constexpr int TabWidth = 240;
constexpr int OverflowButtonSide = 24;
constexpr int OverflowButtonMargin = 20;
constexpr int SpareWidth = 32;
constexpr auto SeparatorDelay = std::chrono::milliseconds(100);

bool IsMonitorCenter(const QString& strWidgetId)
{
    // Matches part of the id, so longer ids that contain the monitor center's id count too.
    return strWidgetId.contains(WidgetId::MonitorCenter);
}

/// A tab may be removed from inside one of its own events.
void Discard(CNavButton* pButton)
{
    pButton->disconnect(pButton->parent());
    pButton->hide();
    // Deletion waits for the event loop, so the handler that is still running keeps a valid
    // button. The disconnect above stops the bar's slots from being called for a tab that is no
    // longer in the list.
    pButton->deleteLater();
}

} // namespace

CNavBar::CNavBar(QWidget* parent)
    : QWidget(parent), m_pOverflowMenu(new WYGUI::WyMenu(this)), m_pTabMenu(new CBaseWndMenu(this))
{
    // The menu serves all tabs, so its slots take no id: they act on m_strMenuTabId, which the
    // right click stores.
    const auto add = [this](MenuId_e eId, void (CNavBar::*slot)()) {
        connect(m_pTabMenu->AddMenuItem(eId), &QAction::triggered, this, slot);
    };
    add(MenuId_Rename, &CNavBar::OnRenamePluginWithoutCurrent);
    add(MenuId_Close, &CNavBar::OnCloseCurrentPlugin);
    add(MenuId_CloseOthers, &CNavBar::OnCloseAllPluginWithoutCurrent);

    auto* pOverflow = new WYGUI::WyGhostButton(this);
    pOverflow->setObjectName("m_btnMenu");
    pOverflow->setFixedSize(OverflowButtonSide, OverflowButtonSide);
    pOverflow->setFocusPolicy(Qt::TabFocus);
    pOverflow->SetMainStyle();
    pOverflow->SetBackgroundImage(RMX::IconPath("16_navi_pulldown.svg"));
    pOverflow->hide();
    connect(pOverflow, &QPushButton::clicked, this, &CNavBar::OnBtnMenuClicked);
    m_pOverflowButton = pOverflow;
    m_pOverflowMenu->setObjectName("m_pMenu");
    // Connected to the menu and not to its entries, which are replaced whenever the menu is
    // filled.
    connect(m_pOverflowMenu, &QMenu::triggered, this, &CNavBar::OnOverflowChosen);

    setAcceptDrops(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    setObjectName("CNavBar");
    RMX::ApplyStyleSheet(this, "Corvane");
}

// Changing the tabs

void CNavBar::AddButton(const QString& strWidgetId, const QString& strName, const QString& strText, QWidget* pWidget,
                        bool bConfig, const QString& strIconPath, bool bUseCustomName)
{
    // A tab needs an id and a name. An empty text is accepted for a monitor center alone.
    if (strWidgetId.isEmpty() || strName.isEmpty() || (strText.isEmpty() && !IsMonitorCenter(strWidgetId)))
        return;
    // For a known id just the name, the widget and the config flag are replaced. Button, text,
    // icon and position stay as they are, and no signal is sent.
    if (const int iIndex = IndexOf(strWidgetId); iIndex >= 0) {
        m_tabs[iIndex].strName = strName;
        m_tabs[iIndex].pWidget = pWidget;
        m_tabs[iIndex].bConfig = bConfig;
        return;
    }

    NavButtonInfo_t tab{strWidgetId, strName, CreateButton(strWidgetId, strText, bConfig, strIconPath), pWidget};
    tab.bConfig = bConfig;
    // A new tab goes directly behind the home tab: adding B to Home, A gives Home, B, A. The home
    // tab itself lands at index 0, even when other tabs came first.
    m_tabs.insert(m_tabs.begin() + FirstMovableIndex(), tab);
    LayOut();
    // Emitted after the insertion, so a receiver that looks the tab up finds it.
    if (!tab.IsHome())
        emit SignalTabNameChanged(strWidgetId, strText, bUseCustomName);
}

CNavButton* CNavBar::CreateButton(const QString& strWidgetId, const QString& strText, bool bConfig,
                                  const QString& strIconPath)
{
    auto* pButton = new CNavButton(this);
    if (strWidgetId == HomePageId) {
        pButton->setObjectName("btnNavHomePage");
        pButton->setFixedWidth(HomeTabWidth);
        pButton->setToolTip(tr("Home"));
        pButton->SetIconPath(RMX::IconPath("24_navi_homepage.svg"));
    } else {
        pButton->setObjectName(bConfig ? "btnNavConfig" : "btnNavApplication");
        pButton->setFixedWidth(TabWidth);
        pButton->SetTabText(strText);
        pButton->SetIconPath(strIconPath.isEmpty() ? RMX::IconPath("24_navi_others.svg") : strIconPath);
        pButton->SetClosable();
    }
    ConnectButton(pButton, strWidgetId);
    return pButton;
}

void CNavBar::ConnectButton(CNavButton* pButton, const QString& strWidgetId)
{
    // Each slot is told its tab's widget id, which stays while the tab is moved.
    connect(pButton, &CNavButton::sgnEnter, this, &CNavBar::OnNavButtonEnter);
    connect(pButton, &CNavButton::sgnLeave, this, &CNavBar::OnNavButtonLeave);
    connect(pButton, &CNavButton::sgnLeftClicked, this, &CNavBar::OnNavButtonLeftClicked);
    connect(pButton, &CNavButton::sgnReleased, this, [=] { OnNavButtonReleased(strWidgetId); });
    // The home tab stops here: double click, right click, move, close and rename reach no slot of
    // the bar.
    if (strWidgetId == HomePageId)
        return;

    connect(pButton, &CNavButton::sgnDbClicked, this, [=] { OnNavButtonDbClicked(strWidgetId); });
    connect(pButton, &CNavButton::sgnCloseClicked, this, [=] { OnCloseButtonClicked(strWidgetId); });
    connect(pButton, &CNavButton::sgnRightClicked, this, [=] { OnNavButtonRightClicked(strWidgetId); });
    connect(pButton, &CNavButton::sgnMove, this, [=](QMouseEvent* event) { OnNavButtonMove(strWidgetId, event); });
    connect(pButton, &CNavButton::sgnRenameCenter, this,
            [=](const QString& strText) { OnRenameCenter(strWidgetId, strText); });
}

void CNavBar::OnNavButtonEnter()
{
    UpdateSeparators();
}

void CNavBar::OnNavButtonLeave()
{
    UpdateSeparators();
}

// A double click asks for closing, just as the close button does.
void CNavBar::OnNavButtonDbClicked(const QString& strWidgetId)
{
    emit SignalCloseWidgetEvent(strWidgetId);
}

void CNavBar::OnCloseButtonClicked(const QString& strWidgetId)
{
    if (!strWidgetId.isEmpty())
        emit SignalCloseWidgetEvent(strWidgetId);
}

void CNavBar::OnRenameCenter(const QString& strWidgetId, const QString& strText)
{
    // True marks the text as the user's own; AddButton passes on the flag it was given.
    emit SignalTabNameChanged(strWidgetId, strText, true);
}

void CNavBar::OnSelectButton()
{
    UpdateSeparators();
}

void CNavBar::RemoveButton(const QString& strWidgetId)
{
    if (const int iIndex = IndexOf(strWidgetId); iIndex >= 0) {
        Discard(m_tabs[iIndex].pButton);
        m_tabs.erase(m_tabs.begin() + iIndex);
    }
    // Closes the gap and may bring back tabs from the overflow menu. If the removed tab was the
    // current one, no successor is checked here.
    LayOut();
}

void CNavBar::RemoveAllButtons()
{
    // The list is emptied before the first button is hidden, so an event caused by the hiding
    // finds no half-removed tabs.
    for (const NavButtonInfo_t& tab : std::exchange(m_tabs, {}))
        Discard(tab.pButton);
}

void CNavBar::SetCurrentButton(const QString& strWidgetId)
{
    if (CheckTab(strWidgetId))
        UpdateSeparators();
}

bool CNavBar::CheckTab(const QString& strWidgetId)
{
    // An unknown id leaves the present selection untouched.
    if (IndexOf(strWidgetId) < 0)
        return false;
    // Brings the tab out of the overflow first, so that the tab about to be checked can be seen.
    MoveToFront(strWidgetId);
    for (const NavButtonInfo_t& tab : m_tabs)
        tab.pButton->setChecked(tab.strWidgetId == strWidgetId);
    return true;
}

void CNavBar::MoveToFront(const QString& strWidgetId)
{
    const int iIndex = IndexOf(strWidgetId);
    // Tabs in view keep their place; just those hidden by the overflow move. The first test also
    // covers an unknown id (-1), the home tab and the first place behind it.
    if (iIndex <= FirstMovableIndex() || !m_tabs[iIndex].pButton->isHidden())
        return;
    // Moves one tab and shifts the others by one: with Home, A, B, C, D and D chosen, the range
    // from index 1 to 4 becomes D, A, B, C.
    std::rotate(m_tabs.begin() + FirstMovableIndex(), m_tabs.begin() + iIndex, m_tabs.begin() + iIndex + 1);
    LayOut();
}

void CNavBar::SetCurrentWidget(const QWidget* pWidget)
{
    QString strWidgetId;
    QString strName;
    if (!pWidget || !GetWidgetInfo(pWidget, strWidgetId, strName))
        return;
    CheckTab(strWidgetId);
    // The separators follow once the new current tab has been painted.
    QTimer::singleShot(SeparatorDelay, this, &CNavBar::OnSelectButton);
}

void CNavBar::HideEditors()
{
    for (const NavButtonInfo_t& tab : m_tabs)
        tab.pButton->HideEditor();
}

// Looking tabs up

int CNavBar::IndexOf(const QString& strWidgetId) const
{
    for (int i = 0; i < Count(); ++i) {
        if (m_tabs[i].strWidgetId == strWidgetId)
            return i;
    }
    return -1;
}

int CNavBar::FirstMovableIndex() const
{
    // Relies on the home tab being at index 0. Without one, the first tab can be moved as well.
    return !m_tabs.empty() && m_tabs.front().IsHome() ? 1 : 0;
}

QString CNavBar::GetCurrentWidgetId() const
{
    for (const NavButtonInfo_t& tab : m_tabs) {
        if (tab.pButton->isChecked())
            return tab.strWidgetId;
    }
    return {};
}

QWidget* CNavBar::GetWidgetById(const QString& strWidgetId) const
{
    return GetAdjacentWidgets(strWidgetId).pWidget;
}

bool CNavBar::GetWidgetInfo(const QWidget* pWidget, QString& strWidgetId, QString& strName) const
{
    for (const NavButtonInfo_t& tab : m_tabs) {
        if (tab.pWidget == pWidget) {
            strWidgetId = tab.strWidgetId;
            strName = tab.strName;
            return true;
        }
    }
    return false;
}

CNavBar::AdjacentWidgets_t CNavBar::GetAdjacentWidgets(const QString& strWidgetId) const
{
    const int iIndex = IndexOf(strWidgetId);
    if (iIndex < 0)
        return {};
    const auto widgetAt = [this](int i) { return i >= 0 && i < Count() ? m_tabs[i].pWidget.data() : nullptr; };
    // In this order: the tab's own widget, the next one, the previous one. Beyond either end the
    // entry is null.
    return {widgetAt(iIndex), widgetAt(iIndex + 1), widgetAt(iIndex - 1)};
}

// The map is sorted by widget id, so the order of the tabs is lost. The texts come from the
// buttons, as they stand now.
QMap<QString, QPair<QString, QWidget*>> CNavBar::GetAllWidgets() const
{
    QMap<QString, QPair<QString, QWidget*>> mapWidget;
    for (const NavButtonInfo_t& tab : m_tabs)
        mapWidget.insert(tab.strWidgetId, {tab.pButton->GetTabText(), tab.pWidget});
    return mapWidget;
}

bool CNavBar::HasWidgetName(const QString& strName) const
{
    return std::any_of(m_tabs.begin(), m_tabs.end(), [&](const auto& tab) { return tab.strName == strName; });
}

// Layout

void CNavBar::resizeEvent(QResizeEvent*)
{
    LayOut();
}

void CNavBar::LayOut()
{
    // A slide that is still running would go on moving its button away from the position set
    // below.
    for (QAbstractAnimation* pSlide : findChildren<QAbstractAnimation*>(QString(), Qt::FindDirectChildrenOnly))
        pSlide->stop();

    // At width 1000 the room is 1000 - 32 - 24 = 944. Home and three tabs end at 56 + 3 * 240 =
    // 776 and are shown; a fourth would end at 1016 and is hidden. The overflow button stands from
    // 956 to 980, clear of the tabs.
    const int iRoom = width() - SpareWidth - OverflowButtonSide;
    int iX = 0;
    for (NavButtonInfo_t& tab : m_tabs) {
        tab.iX = iX;
        iX += tab.pButton->width();
        tab.pButton->setGeometry(tab.iX, 0, tab.pButton->width(), height());
        tab.pButton->setVisible(iX < iRoom);
    }
    // iX is now the right edge of the last tab. Edges only grow, so the last tab is hidden
    // whenever an earlier one is, and this one test is enough.
    const bool bOverflows = !m_tabs.empty() && iX >= iRoom;
    m_pOverflowButton->move(width() - OverflowButtonMargin - OverflowButtonSide, (height() - OverflowButtonSide) / 2);
    m_pOverflowButton->setVisible(bOverflows);
    if (bOverflows)
        FillOverflowMenu();
    UpdateSeparators();
}

void CNavBar::FillOverflowMenu()
{
    // Choosing an entry lays the bar out again while the entry is still being triggered.
    for (QAction* pAction : m_pOverflowMenu->actions()) {
        // QMenu::clear() would delete the menu's own actions at once, including the one being
        // triggered.
        m_pOverflowMenu->removeAction(pAction);
        pAction->deleteLater();
    }
    for (const NavButtonInfo_t& tab : m_tabs) {
        // isHidden() and not !isVisible(): while the window itself is not shown no tab is visible,
        // yet just the overflowing ones are hidden.
        if (!tab.pButton->isHidden())
            continue;
        QAction* pAction = m_pOverflowMenu->addAction(QIcon(tab.pButton->GetIconPath()), tab.pButton->GetTabText());
        // The id ties the entry to its tab, whatever position the tab has when the entry is
        // chosen.
        pAction->setData(tab.strWidgetId);
    }
}

/// No line beside the current tab or the one under the mouse: on either of them, and on the tab before it. Without a
/// current tab the first one counts as current.
void CNavBar::UpdateSeparators()
{
    const auto current =
        std::find_if(m_tabs.begin(), m_tabs.end(), [](const auto& tab) { return tab.pButton->isChecked(); });
    const int iCurrent = current == m_tabs.end() ? 0 : static_cast<int>(current - m_tabs.begin());
    // The bounds check lets the loop ask about i + 1 at the last tab. With four tabs, the third
    // current and the mouse elsewhere, tabs 0 and 3 keep their line, while 1 and 2 lose it.
    const auto standsOut = [&](int i) { return i < Count() && (i == iCurrent || m_tabs[i].pButton->underMouse()); };
    for (int i = 0; i < Count(); ++i)
        m_tabs[i].pButton->SetSeparatorVisible(!m_tabs[i].pButton->isHidden() && !standsOut(i) && !standsOut(i + 1));
}

// Menus

void CNavBar::OnBtnMenuClicked()
{
    m_pOverflowMenu->popup(m_pOverflowButton->mapToGlobal({0, OverflowButtonSide + 2}));
}

void CNavBar::OnOverflowChosen(const QAction* pAction)
{
    // Read before the signal: a receiver may select the tab, which refills the menu and takes this
    // action out of it.
    const QString strWidgetId = pAction->data().toString();
    emit SignalOpenWidgetEvent(strWidgetId);
    // Does nothing if a receiver has already brought the tab into view or removed it.
    MoveToFront(strWidgetId);
}

void CNavBar::OnNavButtonRightClicked(const QString& strWidgetId)
{
    // popup() returns at once, so the id has to be kept until an entry is chosen.
    m_strMenuTabId = strWidgetId;
    m_pTabMenu->SetActionVisible(MenuId_Rename, IsMonitorCenter(strWidgetId));
    // With a home tab, more than two tabs means that there is at least one other to close.
    m_pTabMenu->SetActionVisible(MenuId_CloseOthers, Count() > 2);
    m_pTabMenu->popup(QCursor::pos());
}

void CNavBar::OnCloseCurrentPlugin()
{
    emit SignalCloseWidgetEvent(m_strMenuTabId);
}

void CNavBar::OnCloseAllPluginWithoutCurrent()
{
    // Loops over a copy, because a receiver may call RemoveButton at once and so erase from m_tabs
    // during the loop.
    for (const NavButtonInfo_t& tab : std::vector(m_tabs)) {
        if (!tab.IsHome() && tab.strWidgetId != m_strMenuTabId)
            emit SignalCloseWidgetEvent(tab.strWidgetId);
    }
}

void CNavBar::OnRenamePluginWithoutCurrent()
{
    // Looked up again, since the tab may have gone while the menu was open.
    if (const int iIndex = IndexOf(m_strMenuTabId); iIndex >= 0)
        m_tabs[iIndex].pButton->StartRename();
}

} // namespace Corvane
