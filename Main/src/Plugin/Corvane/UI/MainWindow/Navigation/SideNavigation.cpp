#include "Corvane/MainWindow/Navigation/SideNavigation.h"

#include "Corvane/Login/Widgets/FormParts.h"
#include "Corvane/MainWindow/Navigation/NavigationItem.h"
#include "Corvane/MainWindow/Navigation/NavigationItemButton.h"
#include "Corvane/MainWindow/Navigation/NavigationLabel.h"
#include "Corvane/MainWindow/Navigation/NavigationStretch.h"
#include "facade/QCommon.h"
#include "widgets/Skin.h"
#include "widgets/WyMenu.h"

#include <QLayout>

namespace Corvane {

using namespace FormParts;

namespace {

constexpr QPoint NameOffset(5, 10);
constexpr int MenuWidth = 288;
constexpr int MenuTextWidth = 249;
constexpr int SubMenuTextWidth = 150;

} // namespace

CSideNavigation::CSideNavigation(QWidget* parent)
    : QWidget(parent), m_pName(new CNavigationLabel(this)), m_pMenu(new WYGUI::WyMenu(this))
{
    QWidget* pRoot = Create(this, "wgtNavigation");
    Column(this, 0, {pRoot});
    m_pStretch = Create<CNavigationStretch>(pRoot, "btnStretch");
    m_pModuleArea = Column(Create(pRoot, "wgtTop"), 0, {});
    m_pConfigArea = Column(Create(pRoot, "wgtButtom"), 0, {});
    Column(pRoot, 0, {m_pStretch, m_pModuleArea, Stretch, m_pConfigArea}, {0, 0, 1, 0});

    m_pMenu->setFixedWidth(MenuWidth);
    connect(m_pMenu, &WYGUI::WyMenu::SgnMouseLeave, m_pMenu, &QMenu::close);
    connect(m_pStretch, &QPushButton::clicked, this, &CSideNavigation::OnBtnStretchClieked);
    setObjectName("CSideNavigation");
    RMX::ApplyStyleSheet(this, NavigationSkinFolder);
}

void CSideNavigation::AddModuleItem(const NavigationItemInfo_t& info)
{
    CNavigationItem* pItem = AddItem(info, m_pModuleArea);
    if (!info.bHasChild)
        return;
    pItem->SetExpand(m_bExpanded && info.nIndex == 0);
    pItem->SetNavigationState(m_bExpanded);
}

void CSideNavigation::AddConfigItem(const NavigationItemInfo_t& info)
{
    NavigationItemInfo_t config = info;
    config.bConfig = true;
    config.vecChild.clear();
    AddItem(config, m_pConfigArea);
}

CNavigationItem* CSideNavigation::AddItem(NavigationItemInfo_t info, QWidget* pArea)
{
    auto* pItem = new CNavigationItem(pArea);
    pItem->SetItemInfo(info.nIndex, info.nLevel, info.listIcon, info.strName, info.bHasChild);
    pArea->layout()->addWidget(pItem);
    connect(pItem, &CNavigationItem::sgnItemClicked, this, &CSideNavigation::OnItemClicked);
    connect(pItem, &CNavigationItem::sgnItemEnter, this, &CSideNavigation::OnItemEnter);
    connect(pItem, &CNavigationItem::sgnItemLeave, this, [this](int iIndex) {
        // Leaving is found by a poll, so it may be reported after the next entry has been entered.
        if (iIndex == m_iHovered)
            OnItemLeave();
    });

    info.pItem = pItem;
    for (NavigationItemInfo_t& child : info.vecChild) {
        child.nParentIndex = info.nIndex;
        child.pItem = AddItem(child, pItem->GetChildArea());
    }
    m_items[info.nIndex] = info;
    return pItem;
}

void CSideNavigation::Clear()
{
    m_pName->hide();
    m_pMenu->close();
    // Later, because the click that led here is still being delivered by one of them.
    for (const auto& [iIndex, info] : std::exchange(m_items, {})) {
        info.pItem->disconnect(this);
        info.pItem->hide();
        info.pItem->deleteLater();
    }
    m_iCurrent = NavigationItemInfo_t::NoIndex;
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
    for (const auto& [iIndex, info] : m_items)
        info.pItem->GetButton()->setChecked(iIndex == m_iCurrent && info.nType != NavigationItemInfo_t::ProcessModule);
    for (auto* pAncestor = Find(leaf.nParentIndex); pAncestor; pAncestor = Find(pAncestor->nParentIndex)) {
        pAncestor->pItem->GetButton()->setChecked(true);
        if (m_bExpanded)
            SetOnlyOpenGroup(*pAncestor, true);
    }
}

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
    m_bExpanded = bExpand;
    m_pStretch->setChecked(bExpand);
    if (!bExpand)
        CollapseGroups();
    emit SignalExtendViewVisible(bExpand);
    if (!bExpand)
        return;

    for (const auto& [iIndex, info] : m_items) {
        if (!info.bHasChild)
            continue;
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
}

void CSideNavigation::OnBtnStretchClieked()
{
    SetExpanded(!m_bExpanded, false);
}

void CSideNavigation::OnItemClicked(int iIndex)
{
    emit SignalItemClicked(iIndex, IsConfigItem(iIndex));
}

void CSideNavigation::OnItemEnter(int iIndex)
{
    const NavigationItemInfo_t* pInfo = Find(iIndex);
    if (m_bExpanded || !pInfo || !pInfo->pItem->isVisible())
        return;
    m_iHovered = iIndex;
    const QWidget* pButton = pInfo->pItem->GetButton();
    const QPoint corner = pButton->mapToGlobal({pButton->width(), 0});
    if (pInfo->bHasChild)
        ShowSubEntries(*pInfo, corner);
    else
        ShowName(pInfo->strName, corner);
}

void CSideNavigation::OnItemLeave()
{
    m_pName->hide();
    if (!m_pMenu->geometry().contains(QCursor::pos()))
        m_pMenu->close();
}

void CSideNavigation::ShowName(const QString& strName, const QPoint& corner)
{
    m_pMenu->close();
    m_pName->SetText(strName);
    m_pName->move(corner + NameOffset);
    m_pName->show();
}

void CSideNavigation::ShowSubEntries(const NavigationItemInfo_t& group, const QPoint& corner)
{
    m_pName->hide();
    m_pMenu->clear();
    qDeleteAll(m_pMenu->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly));
    FillMenu(*m_pMenu, group, MenuTextWidth);
    if (!m_pMenu->isEmpty())
        m_pMenu->popup(corner);
}

void CSideNavigation::FillMenu(WYGUI::WyMenu& menu, const NavigationItemInfo_t& group, int iTextWidth)
{
    for (const NavigationItemInfo_t& child : group.vecChild) {
        if (child.pItem->isHidden())
            continue;
        QAction* pAction =
            menu.addAction(RMX::QCommon::GetSuitableTextEx(menu.fontMetrics(), iTextWidth, child.strName));
        pAction->setToolTip(child.strName);
        pAction->setEnabled(child.nIndex != m_iCurrent);
        connect(pAction, &QAction::triggered, this, [this, iIndex = child.nIndex] { OnItemClicked(iIndex); });
        if (child.vecChild.empty())
            continue;
        auto* pSubMenu = new WYGUI::WyMenu(&menu);
        FillMenu(*pSubMenu, *Find(child.nIndex), SubMenuTextWidth);
        pAction->setMenu(pSubMenu);
    }
}

} // namespace Corvane
