/*
 * Keeps entries as buttons in two areas, along with one map from index to description that lookups
 * by index go through. Clicks leave as an index in SignalItemClicked without changing the
 * selection, so the receiver has to call SelectItem to mark an entry or open a group. Expanded,
 * the groups of one level open one at a time. Collapsed, entering a button shows a name label or a
 * menu of sub-entries, and m_iHovered ties the enter, leave and menu events together.
 */
#include "Corvane/MainWindow/Navigation/SideNavigation.h"

#include "Corvane/Login/Widgets/FormParts.h"
#include "Corvane/MainWindow/Navigation/NavigationItem.h"
#include "Corvane/MainWindow/Navigation/NavigationItemButton.h"
#include "Corvane/MainWindow/Navigation/NavigationLabel.h"
#include "Corvane/MainWindow/Navigation/NavigationStretch.h"
#include "facade/QCommon.h"
#include "widgets/Skin.h"
#include "widgets/WyMenu.h"

#include <QAction>
#include <QLabel>
#include <QLayout>
#include <QMouseEvent>

namespace Corvane {

using namespace FormParts;

namespace {

constexpr QPoint NameOffset(5, 10);
constexpr int MenuWidth = 288;
constexpr int MenuTextWidth = 249;
constexpr int SubMenuTextWidth = 150;
constexpr QSize FormSize(94, 750);
constexpr int MaxPanelWidth = 260;
constexpr QSize StretchSize(59, 52);

} // namespace

CSideNavigation::CSideNavigation(QWidget* parent)
    : QWidget(parent), m_pName(new CNavigationLabel(this)), m_pMenu(new WYGUI::WyMenu(this))
{
    resize(FormSize);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    setMaximumWidth(MaxPanelWidth);
    QWidget* pRoot = Create(this, "wgtNavigation");
    pRoot->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    pRoot->setMaximumWidth(MaxPanelWidth);
    Column(this, 0, {pRoot});

    QWidget* pStretchRow = Create(pRoot, "wgtStretch", {0, StretchSize.height()});
    pStretchRow->setMinimumWidth(StretchSize.width());
    m_pStretch = Create<CNavigationStretch>(pStretchRow, "btnStretch", {0, StretchSize.height()});
    m_pStretch->setMinimumWidth(StretchSize.width());
    Row(pStretchRow, 0, {m_pStretch, Create<QLabel>(pStretchRow, "lbLine", {1, StretchSize.height()})});
    m_pModuleArea = Column(Create(pRoot, "wgtTop"), 0, {});
    m_pConfigArea = Column(Create(pRoot, "wgtButtom"), 0, {});
    Column(pRoot, 0, {pStretchRow, m_pModuleArea, Stretch, m_pConfigArea});

    m_pMenu->setFixedWidth(MenuWidth);
    m_pMenu->setToolTipsVisible(true);
    // The filter sees the menu's mouse events before the menu acts on them, which eventFilter
    // relies on.
    m_pMenu->installEventFilter(this);
    connect(m_pMenu, &WYGUI::WyMenu::SgnMouseLeave, this, &CSideNavigation::OnMenuLeave);
    // Listens to clicked and not to toggled, because SetExpanded sets the check mark itself and
    // toggled would call back into it.
    connect(m_pStretch, &QPushButton::clicked, this, &CSideNavigation::OnBtnStretchClieked);
    setObjectName("CSideNavigation");
    RMX::ApplyStyleSheet(this, NavigationSkinFolder);
}

void CSideNavigation::AddModuleItem(const NavigationItemInfo_t& info)
{
    // Sub-entries are created inside AddItem, so the group is complete before it is opened or
    // closed below.
    CNavigationItem* pItem = AddItem(info, m_pModuleArea, Place_e::TopModule);
    if (!info.bHasChild)
        return;
    // Only the first group starts open, and only in an expanded panel; the others look closed until it changes.
    const bool bOpen = m_bExpanded && info.nIndex == 0;
    pItem->SetExpand(bOpen);
    pItem->SetNavigationState(bOpen);
}

void CSideNavigation::AddConfigItem(const NavigationItemInfo_t& info)
{
    // The copy gets the flag that IsConfigItem reads and loses its sub-entries, so AddItem creates
    // a single button for it.
    NavigationItemInfo_t config = info;
    config.bConfig = true;
    config.vecChild.clear();
    AddItem(config, m_pConfigArea, Place_e::Config);
}

CNavigationItem* CSideNavigation::AddItem(NavigationItemInfo_t info, QWidget* pArea, Place_e ePlace)
{
    auto* pItem = new CNavigationItem(pArea);
    pItem->SetItemInfo(info.nIndex, info.nLevel, info.listIcon, info.strName, info.bHasChild);
    pArea->layout()->addWidget(pItem);
    // A top-level module entry is clicked once the mouse event is over.
    connect(pItem, &CNavigationItem::sgnItemClicked, this, &CSideNavigation::OnItemClicked,
            ePlace == Place_e::TopModule ? Qt::QueuedConnection : Qt::AutoConnection);
    connect(pItem, &CNavigationItem::sgnItemEnter, this, &CSideNavigation::OnItemEnter);
    connect(pItem, &CNavigationItem::sgnItemLeave, this, &CSideNavigation::OnItemLeave);
    // The top-level button of a process module cannot be checked, so a click leaves no mark on it.
    pItem->GetButton()->setCheckable(ePlace != Place_e::TopModule || info.nType != NavigationItemInfo_t::ProcessModule);
    pItem->GetButton()->setChecked(false);

    info.pItem = pItem;
    // The nested call fills in its own copy of the child. The copy kept here therefore learns the
    // child's widget and parent index, but not the widgets of grandchildren; those are found by
    // looking the child up in m_items.
    for (NavigationItemInfo_t& child : info.vecChild) {
        child.nParentIndex = info.nIndex;
        child.pItem = AddItem(child, pItem->GetChildArea(), Place_e::SubEntry);
    }
    // Stored last, so that the entry holds its children's widgets. Indexes must be unique across
    // modules, sub-entries and configuration entries, as they share this map.
    m_items[info.nIndex] = info;
    return pItem;
}

void CSideNavigation::Clear()
{
    m_pName->hide();
    m_pMenu->close();
    // Only top-level entries are walked, since DeleteEntry reaches the others through them. The
    // map is emptied after the loop because DeleteEntry looks the children up in it.
    for (const auto& [iIndex, info] : m_items) {
        if (info.nParentIndex == NavigationItemInfo_t::NoIndex && info.pItem)
            DeleteEntry(info);
    }
    m_items.clear();
    m_iCurrent = NavigationItemInfo_t::NoIndex;
}

/// Sub-entries go first, each taken out of its parent's child layout.
void CSideNavigation::DeleteEntry(const NavigationItemInfo_t& entry)
{
    for (const NavigationItemInfo_t& child : entry.vecChild) {
        if (const NavigationItemInfo_t* pChild = Find(child.nIndex); pChild && pChild->pItem)
            DeleteEntry(*pChild);
    }
    if (QLayout* pLayout = entry.pItem->parentWidget() ? entry.pItem->parentWidget()->layout() : nullptr)
        pLayout->removeWidget(entry.pItem);
    entry.pItem->setParent(nullptr);
    delete entry.pItem;
}

const NavigationItemInfo_t* CSideNavigation::Find(int iIndex) const
{
    const auto position = m_items.find(iIndex);
    return position == m_items.end() ? nullptr : &position->second;
}

bool CSideNavigation::IsConfigItem(int iIndex) const
{
    const NavigationItemInfo_t* pInfo = Find(iIndex);
    return pInfo && pInfo->bConfig;
}

bool CSideNavigation::HasChildren(int iIndex) const
{
    const NavigationItemInfo_t* pInfo = Find(iIndex);
    return pInfo && pInfo->bHasChild;
}

// A group never becomes m_iCurrent, so choosing it again toggles it each time; in a collapsed
// panel that does nothing. Choosing the current leaf again changes nothing either.
void CSideNavigation::SelectItem(int iIndex)
{
    const NavigationItemInfo_t* pInfo = Find(iIndex);
    if (!pInfo || iIndex == m_iCurrent)
        return;
    if (!pInfo->bHasChild)
        SelectLeaf(*pInfo);
    else if (m_bExpanded)
        SetOnlyOpenGroup(*pInfo, pInfo->pItem->GetChildArea()->isHidden());
}

void CSideNavigation::SelectLeaf(const NavigationItemInfo_t& leaf)
{
    m_iCurrent = leaf.nIndex;
    // This pass clears the mark of every entry but the leaf, so the ancestors have to be marked
    // after it.
    for (const auto& [iIndex, info] : m_items)
        info.pItem->GetButton()->setChecked(iIndex == m_iCurrent && info.nType != NavigationItemInfo_t::ProcessModule);
    for (auto* pAncestor = Find(leaf.nParentIndex); pAncestor; pAncestor = Find(pAncestor->nParentIndex)) {
        pAncestor->pItem->GetButton()->setChecked(true);
        if (m_bExpanded)
            SetOnlyOpenGroup(*pAncestor, true);
    }
}

// Opening group 3 at level 0 closes group 0 of the same level, while groups at level 1 keep their
// state. With bOpen false, all groups of the level close.
void CSideNavigation::SetOnlyOpenGroup(const NavigationItemInfo_t& group, bool bOpen)
{
    for (const auto& [iIndex, info] : m_items) {
        if (info.bHasChild && info.nLevel == group.nLevel)
            info.pItem->SetExpand(bOpen && iIndex == group.nIndex);
    }
}

void CSideNavigation::SetItemVisible(int iIndex, bool bVisible)
{
    const NavigationItemInfo_t* pInfo = Find(iIndex);
    if (!pInfo)
        return;
    pInfo->pItem->setVisible(bVisible);
    if (pInfo->bHasChild)
        pInfo->pItem->SetNavigationState(bVisible && m_bExpanded);
}

void CSideNavigation::SetExpanded(bool bExpand, bool bOpenFirstGroup)
{
    m_pStretch->setChecked(bExpand);
    // Set before the signal goes out, so that a receiver asking IsExpanded gets the new state.
    m_bExpanded = bExpand;
    if (!bExpand) {
        for (const auto& [iIndex, info] : m_items) {
            if (!info.bHasChild)
                continue;
            info.pItem->SetNavigationState(false);
            if (info.pItem->GetChildArea()->layout()->count() > 0)
                info.pItem->SetExpand(false);
        }
        emit SignalExtendViewVisible(false);
        return;
    }

    emit SignalExtendViewVisible(true);

    for (const auto& [iIndex, info] : m_items) {
        if (!info.bHasChild)
            continue;
        // The map is sorted by index, so its first key is the lowest: with groups 0 and 4, group 0
        // opens and 4 closes. If the lowest entry is a leaf, every group closes.
        if (bOpenFirstGroup)
            info.pItem->SetExpand(iIndex == m_items.begin()->first);
        info.pItem->SetNavigationState(true);
    }
}

void CSideNavigation::CollapseGroups()
{
    for (const auto& [iIndex, info] : m_items) {
        if (!info.bHasChild)
            continue;
        info.pItem->SetNavigationState(false);
        info.pItem->SetExpand(false);
    }
}

void CSideNavigation::SetStretchEnabled(bool bEnabled)
{
    m_pStretch->setEnabled(bEnabled);
    m_pStretch->SetIconEnabled(bEnabled);
}

void CSideNavigation::OnBtnStretchClieked()
{
    SetExpanded(!m_bExpanded, false);
}

void CSideNavigation::OnItemClicked(int index)
{
    emit SignalItemClicked(index);
}

// Only a collapsed panel reacts: a leaf gets the name label, a group the menu. The index is
// recorded before either is shown, because OnItemLeave and eventFilter compare against it.
void CSideNavigation::OnItemEnter(int index)
{
    const NavigationItemInfo_t* pInfo = Find(index);
    if (m_bExpanded || !pInfo || (!pInfo->bHasChild && pInfo->pItem->isHidden()))
        return;
    m_iHovered = index;
    QWidget* pButton = pInfo->pItem->GetButton();
    const QPoint corner = pButton->mapToGlobal({pButton->width(), 0});
    if (!pInfo->bHasChild)
        return ShowName(pInfo->strName, corner, pButton);
    ShowSubEntries(*pInfo, corner);
}

void CSideNavigation::OnItemLeave(int index)
{
    // Leaving is found by a poll, so it may be reported after the next entry has been entered.
    if (index != m_iHovered)
        return;
    m_pName->hide();
    // When the pointer has moved from the button into the menu, the menu stays and OnMenuLeave
    // closes it later. m_iHovered is kept, as eventFilter still needs the group.
    if (!m_pMenu->geometry().contains(QCursor::pos()))
        m_pMenu->close();
}

// The menu opens as the pointer enters its group, so a click on the group's icon comes while it is open. A menu closes
// on a click outside itself and swallows that click, and the group would seem to do nothing; the menu stays instead.
bool CSideNavigation::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type eType = event->type();
    if (watched != m_pMenu
        || (eType != QEvent::MouseButtonPress && eType != QEvent::MouseButtonRelease
            && eType != QEvent::MouseButtonDblClick))
        return QWidget::eventFilter(watched, event);
    const NavigationItemInfo_t* pGroup = Find(m_iHovered);
    if (!pGroup || !pGroup->bHasChild)
        return false;
    const QWidget* pButton = pGroup->pItem->GetButton();
    // The cast holds because only mouse button events get this far. The global position is used
    // since the event was sent to the menu, not to the button.
    const QPoint position = static_cast<QMouseEvent*>(event)->globalPos();
    // True swallows the event and so keeps the menu open; a click anywhere else goes on to the
    // menu.
    return pButton->rect().contains(pButton->mapFromGlobal(position));
}

void CSideNavigation::OnMenuLeave()
{
    m_pMenu->close();
}

void CSideNavigation::OnMenuClicked()
{
    // The sender is the chosen action, so this works only as a slot. The index is read back from
    // the text that FillMenu stored.
    if (const auto* pAction = qobject_cast<const QAction*>(sender()))
        emit SignalItemClicked(pAction->data().toString().toInt());
}

void CSideNavigation::ShowName(const QString& strName, const QPoint& corner, QWidget* pButton)
{
    m_pMenu->close();
    m_pName->SetText(strName);
    // A button corner at (56, 120) puts the label at (61, 130).
    m_pName->move(corner + NameOffset);
    // Going from one entry to the next only changes the text and place of a visible label; the
    // button takes the focus just when the label first appears.
    if (m_pName->isVisible())
        return;
    m_pName->show();
    pButton->setFocus();
}

void CSideNavigation::ShowSubEntries(const NavigationItemInfo_t& group, const QPoint& corner)
{
    m_pName->hide();
    m_pMenu->clear();
    // Clearing the menu deletes its actions but not the submenus, which are its children and would
    // pile up with each hover.
    qDeleteAll(m_pMenu->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly));
    FillMenu(*m_pMenu, group, true);
    // This runs an event loop of its own until the menu closes. Clear may be called meanwhile, so
    // the group must not be used afterwards.
    m_pMenu->exec(corner);
}

/// The menu itself elides its texts and disables the current entry; its submenus shorten theirs and do not.
void CSideNavigation::FillMenu(WYGUI::WyMenu& menu, const NavigationItemInfo_t& group, bool bTopMenu)
{
    for (const NavigationItemInfo_t& child : group.vecChild) {
        // Asks whether the entry itself was hidden. Testing isVisible would skip all sub-entries,
        // since their area is closed in a collapsed panel.
        if (child.pItem && child.pItem->isHidden())
            continue;
        const QString strText =
            bTopMenu ? menu.fontMetrics().elidedText(child.strName, Qt::ElideRight, MenuTextWidth)
                     : RMX::QCommon::GetSuitableTextEx(menu.fontMetrics(), SubMenuTextWidth, child.strName);
        QAction* pAction = menu.addAction(strText);
        pAction->setToolTip(child.strName);
        pAction->setData(QString::number(child.nIndex));
        pAction->setEnabled(!bTopMenu || child.nIndex != m_iCurrent);
        connect(pAction, &QAction::triggered, this, &CSideNavigation::OnMenuClicked);
        // The map's copy of the child is needed here, as it knows the widgets of the next level
        // down.
        const NavigationItemInfo_t* pChild = Find(child.nIndex);
        if (!pChild || pChild->vecChild.empty())
            continue;
        // Owned by the menu above it, so deleting the direct submenus in ShowSubEntries takes the
        // deeper ones along.
        auto* pSubMenu = new WYGUI::WyMenu(&menu);
        pSubMenu->setToolTipsVisible(true);
        FillMenu(*pSubMenu, *pChild, false);
        pAction->setMenu(pSubMenu);
    }
}

} // namespace Corvane
