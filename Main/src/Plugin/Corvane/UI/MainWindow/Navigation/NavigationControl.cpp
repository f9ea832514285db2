#include "Corvane/MainWindow/Navigation/NavigationControl.h"

#include "Corvane/MainWindow/Navigation/NavigationModel.h"
#include "Corvane/MainWindow/Navigation/NavigationWidget.h"
#include "api/MenuRight.h"
#include "api/user/LoginManager.h"
#include "api/user/User.h"
#include "facade/InterfaceSetManager.h"
#include "facade/UIPluginMessage.h"
#include "widgets/WyGlobal.h"
#include "widgets/WyMessageNotify.h"

#include <algorithm>

namespace Corvane {

using namespace LocalDBLogical;

namespace {

constexpr auto ProcessWidgetClass = "ProcessBusinessModule::CProcessBusinessWidget";

bool Contains(const std::vector<std::string>& codes, const std::string& strCode)
{
    return std::find(codes.begin(), codes.end(), strCode) != codes.end();
}

bool MaySee(const UserLogical::IUser& user, const MenuInfo_t& entry)
{
    return entry.strMenuRight == MenuRight::DownloadCenter || user.HasMenuRight(entry.strMenuRight);
}

std::string DefaultModuleId(const std::vector<MenuNode_t>& menu, const UserLogical::IUser& user)
{
    std::vector<const MenuInfo_t*> granted;
    for (const MenuNode_t& node : menu) {
        if (!MaySee(user, node))
            continue;
        granted.push_back(&node);
        for (const MenuNode_t& child : node.vecChildren) {
            if (user.HasMenuRight(child.strMenuRight))
                granted.push_back(&child);
        }
    }
    auto chosen = std::find_if(granted.begin(), granted.end(), [](auto* pEntry) { return pEntry->bDefault; });
    if (chosen == granted.end())
        chosen =
            std::find_if(granted.begin(), granted.end(), [](auto* pEntry) { return !pEntry->strModuleId.empty(); });
    return chosen == granted.end() ? std::string() : (*chosen)->strModuleId;
}

NavigationItemInfo_t Describe(const MenuInfo_t& entry, int iIndex, int iLevel)
{
    NavigationItemInfo_t item;
    item.nIndex = iIndex;
    item.nLevel = iLevel;
    item.strName = QString::fromStdString(entry.strMenuName);
    for (const std::string& strIcon : entry.vecIconPath)
        item.listIcon << QString::fromStdString(strIcon);
    item.bHasChild = entry.bHasChild;
    item.nType = entry.strWidgetClass == ProcessWidgetClass ? NavigationItemInfo_t::ProcessModule
                                                            : NavigationItemInfo_t::Ordinary;
    return item;
}

} // namespace

CNavigationControl::CNavigationControl(QObject* parent, Vicore::CInterfaceSetManager* pManager,
                                       CNavigationWidget* pPanel)
    : QObject(parent), m_pManager(pManager), m_pPanel(pPanel)
{
    connect(pPanel, &CNavigationWidget::SignalItemClicked, this, &CNavigationControl::OnItemClicked);
}

void CNavigationControl::LoadNavigation(const QString& strWidgetId, const QString& strModuleId)
{
    if (!m_pPanel || !m_pManager)
        return;
    if (strWidgetId == m_strWidgetId && strModuleId == m_strModuleId)
        return;
    if (strWidgetId != m_strWidgetId) {
        BuildEntries(strWidgetId);
        // Without the local database the next load tries again.
        if (!m_pManager->GetLocalDBManager())
            return;
    }
    SelectByModule(strWidgetId, strModuleId);
    m_strWidgetId = strWidgetId;
    m_strModuleId = strModuleId;
    ApplyMenuRights();
}

void CNavigationControl::ApplyMenuRights()
{
    const auto pUser = Vicore::GetUser(m_pManager);
    if (!m_pPanel || !pUser)
        return;

    std::vector<int> visibleLeaves;
    for (const auto& [iIndex, entry] : m_entries) {
        if (entry.eMenuType == MenuType_e::Config)
            continue;
        const bool bVisible = MaySee(*pUser, entry);
        m_pPanel->SetItemVisible(iIndex, bVisible);
        if (bVisible && !m_pPanel->HasChildren(iIndex))
            visibleLeaves.push_back(iIndex);
    }

    const int iCurrent = m_pPanel->CurrentIndex();
    if (visibleLeaves.empty() || iCurrent == NavigationItemInfo_t::NoIndex)
        return;
    const auto next = std::lower_bound(visibleLeaves.begin(), visibleLeaves.end(), iCurrent);
    const int iTarget = next == visibleLeaves.end() ? visibleLeaves.front() : *next;
    if (iTarget != iCurrent)
        OpenModuleItem(iTarget);
}

QString CNavigationControl::GetModuleId(const QString& strWidgetId) const
{
    if (const std::optional<QString> remembered = CNavigationModel::Instance().GetModuleId(strWidgetId))
        return *remembered;
    const auto pUser = Vicore::GetUser(m_pManager);
    return pUser ? QString::fromStdString(DefaultModuleId(ReadMenu(strWidgetId), *pUser)) : QString();
}

std::vector<MenuNode_t> CNavigationControl::ReadMenu(const QString& strWidgetId) const
{
    ILocalDBManager* pDatabase = m_pManager ? m_pManager->GetLocalDBManager() : nullptr;
    const IMenuStore* pStore = pDatabase ? pDatabase->GetMenuStore() : nullptr;
    if (!pStore)
        return {};
    return pStore->GetMenuTree(strWidgetId.toStdString(), WYGUI::GetLanguage().toStdString());
}

void CNavigationControl::BuildEntries(const QString& strWidgetId)
{
    m_pPanel->Clear();
    m_entries.clear();

    const std::vector<MenuNode_t> menu = ReadMenu(strWidgetId);
    if (menu.size() == 1 && menu.front().strMenuRight.empty()) {
        m_entries[0] = menu.front();
        return;
    }
    int iIndex = 0;
    for (const MenuNode_t& node : menu) {
        AddNode(node, nullptr, iIndex, 0);
        ++iIndex;
    }
}

void CNavigationControl::AddNode(const MenuNode_t& node, NavigationItemInfo_t* pParent, int& iIndex, int iLevel)
{
    if (!m_pPanel)
        return;
    m_entries[iIndex] = node;
    if (!IsOffered(node))
        return;

    // The parent gets its copy before the children are added: the panel shows two levels, but deeper entries count.
    NavigationItemInfo_t item = Describe(node, iIndex, iLevel);
    if (pParent)
        pParent->vecChild.push_back(item);
    for (const MenuNode_t& child : node.vecChildren)
        AddNode(child, &item, ++iIndex, iLevel + 1);

    if (pParent)
        return;
    if (node.eMenuType == MenuType_e::Module)
        m_pPanel->AddModuleItem(item);
    else
        m_pPanel->AddConfigItem(item);
}

bool CNavigationControl::IsOffered(const MenuInfo_t& entry) const
{
    if (entry.eMenuType != MenuType_e::Config || entry.strFunctionCode.empty())
        return true;
    std::vector<std::string> codes;
    if (const auto pLogin = Vicore::GetLoginManager(m_pManager))
        pLogin->GetModuleCodes(codes);
    return Contains(codes, entry.strFunctionCode);
}

void CNavigationControl::SelectByModule(const QString& strWidgetId, const QString& strModuleId)
{
    const auto match = std::find_if(m_entries.begin(), m_entries.end(), [&](const auto& entry) {
        return entry.second.strModuleId == strModuleId.toStdString();
    });
    if (match == m_entries.end())
        return;
    m_pPanel->SelectItem(match->first);
    ShowConfigItemsOf(match->second);
    CNavigationModel::Instance().SetModuleId(strWidgetId, strModuleId);
}

/// The entries that go are hidden before those that come are shown, so that the panel never holds both.
void CNavigationControl::ShowConfigItemsOf(const MenuInfo_t& current)
{
    for (const bool bVisible : {false, true}) {
        for (const auto& [iIndex, entry] : m_entries) {
            if (entry.eMenuType == MenuType_e::Config
                && Contains(current.vecConfigRight, entry.strMenuRight) == bVisible)
                m_pPanel->SetItemVisible(iIndex, bVisible);
        }
    }
}

void CNavigationControl::OnItemClicked(int iTabIndex, bool bConfig)
{
    if (bConfig)
        OpenConfigItem(iTabIndex);
    else
        OpenModuleItem(iTabIndex);
}

void CNavigationControl::OpenModuleItem(int iIndex)
{
    // A click may come from an entry of the menu before the last.
    const auto found = m_entries.find(iIndex);
    if (!m_pPanel || found == m_entries.end())
        return;
    const MenuInfo_t& entry = found->second;
    m_pPanel->SelectItem(iIndex);
    if (entry.bHasChild)
        return;
    ShowConfigItemsOf(entry);

    const QString strWidgetId = QString::fromStdString(entry.strWidgetId);
    const QString strModuleId = QString::fromStdString(entry.strModuleId);
    if (entry.strWidgetClass == ProcessWidgetClass) {
        emit SignalOpenProcessModule(strWidgetId, strModuleId);
        return;
    }
    CNavigationModel::Instance().SetModuleId(strWidgetId, strModuleId);
    emit SignalOpenModule(strWidgetId);
}

void CNavigationControl::OpenConfigItem(int iIndex)
{
    const auto pUser = Vicore::GetUser(m_pManager);
    const auto found = m_entries.find(iIndex);
    if (!pUser || found == m_entries.end())
        return;
    const MenuInfo_t& entry = found->second;
    // Also for an entry that posts its event, as its receiver does not learn who asked.
    if (!pUser->HasMenuRight(entry.strMenuRight))
        return WYGUI::WyMessageNotify::Instance().AddTextNotification(tr("No permissions."));

    const QString strWidgetId = QString::fromStdString(entry.strWidgetId);
    if (entry.strEventTarget.empty()) {
        emit SignalOpenModule(strWidgetId);
        return;
    }
    Vicore::CUIPluginMessage::Instance().PostEvent(
        {Vicore::PluginEvent::OpenConfigItem, QStringList{strWidgetId, QString::fromStdString(entry.strFunctionCode)},
         QString::fromStdString(entry.strEventTarget)});
}

} // namespace Corvane
