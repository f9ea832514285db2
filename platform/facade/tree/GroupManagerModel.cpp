/*
 * Shows the current site and the remote ones as trees of organizations, devices and channels.
 * Refresh describes the wanted tree of a session as nested Branch_t values, and Reconcile brings
 * the rows into line with it. Organizations get their rows up front, while devices come once a
 * view fetches them or a query calls for them; each site remembers which organizations are loaded.
 * Observer notices are queued, then change states in place or lead to a Refresh. Rows look up
 * their session in m_mapSites, so an entry must be there before its rows and go after them.
 */
#include "facade/tree/GroupManagerModel.h"

#include "api/user/UserManager.h"
#include "base/QueuedCall.h"
#include "facade/InterfaceSetManager.h"
#include "facade/QCommon.h"
#include "facade/UserAccess.h"
#include "widgets/WySingleton.h"
#include "widgets/WyStyleConfigMgr.h"

namespace Vicore {

using namespace GroupLogical;
using LocalConfigLogical::TreePattern_e;

namespace {

// The level is part of the key, so an organization and a device with equal ids stay apart.
std::pair<TreeLevel_e, std::string> KeyOf(const TreeNode_t& node)
{
    return {node.eLevel, node.strId};
}

TreeNode_t DeviceNode(int iSessionId, const DeviceInfo_t& device)
{
    return {TreeLevel_e::Device, CTreeNodeType::OfDevice(device),        iSessionId,
            device.strId,        QString::fromStdString(device.strName), device.eStatus,
            device.iType};
}

TreeNode_t ChannelNode(int iSessionId, const ChannelInfo_t& channel, const DeviceInfo_t& device)
{
    return {TreeLevel_e::Channel,
            CTreeNodeType::ChangeChnlTypeFromDGP(channel, device),
            iSessionId,
            channel.strId,
            QString::fromStdString(channel.strName),
            channel.eStatus,
            device.iType,
            channel.eKind};
}

} // namespace

// A row that answers the model's roles from its own copy of the node. The unchecked casts in
// Child, NodeAt, ApplyStatus and RootOf need the rows to be of this type; a plain QStandardItem in
// the model would break them.
class CGroupManagerModel::CItem : public QStandardItem
{
public:
    explicit CItem(const Branch_t& branch) : m_node(branch.node)
    {
        // A filter model loses track of a parent whose first row also brings its column.
        setColumnCount(1);
        setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled);
        for (const Branch_t& child : branch.vecChildren)
            appendRow(new CItem(child));
    }

    CItem* Child(int iRow) const { return static_cast<CItem*>(child(iRow)); }
    const TreeNode_t& Node() const { return m_node; }

    void SetNode(const TreeNode_t& node)
    {
        // Views are told when one of these three changes; other fields are stored without a
        // signal.
        const bool bChanged =
            node.strName != m_node.strName || node.eStatus != m_node.eStatus || node.eType != m_node.eType;
        m_node = node;
        if (bChanged)
            emitDataChanged();
    }

    QVariant data(int iRole) const override
    {
        switch (iRole) {
        case Qt::DisplayRole:
            return m_node.strName;
        case Qt::ToolTipRole:
            return m_node.strName;
        case Qt::DecorationRole:
            return CTreeNodeIcon::GetIcon(m_node.eType, m_node.eStatus);
        case Qt::ForegroundRole:
            return m_node.eStatus == DeviceStatus_e::Online ? QVariant()
                                                            : QBrush(WYGUI::SkinColor("neutral-fg-3-normal"));
        case TreeRole::Node:
            return QVariant::fromValue(m_node);
        case TreeRole::DeviceId:
            return m_node.eLevel == TreeLevel_e::Organization ? QString() : DeviceIdOfChannel(m_node.strId).c_str();
        case TreeRole::DeviceType:
            return m_node.iDeviceType;
        default:
            return QStandardItem::data(iRole);
        }
    }

private:
    TreeNode_t m_node;
};

CBasicGroupModel& CBasicGroupModel::Instance()
{
    return WYGUI::WySingleton<CBasicGroupModel>::Instance();
}

void CGroupManagerModel::SetInterfaceSetManager(CInterfaceSetManager* pFacade)
{
    UnInitModel();
    UserLogical::IUserManager* pUsers = pFacade ? pFacade->GetUserManager() : nullptr;
    if (!pUsers)
        return;
    m_pFacade = pFacade;
    // Observing starts before the list of online sites is read, so that a site coming up in
    // between is not missed; AddSite drops one that is met twice.
    m_registration.AttachObserver(pUsers->GetSiteManager(), static_cast<ISiteManagerObserver*>(this));
    AddSite(pUsers->GetSessionId(), {});
    AddRemoteSites();
}

void CGroupManagerModel::UnInitModel()
{
    m_registration.DetachObservers();
    // The rows go while the sites are still known: a view that reacts to the removal can reach
    // canFetchMore, whose at() throws for a missing session.
    removeRows(0, rowCount());
    m_mapSites.clear();
    m_pFacade = nullptr;
}

void CGroupManagerModel::UnInitModeBySession(int iSessionId)
{
    const auto site = m_mapSites.find(iSessionId);
    if (site == m_mapSites.end())
        return;
    m_registration.DetachObserver(site->second.pGroup);
    // A site that has had no organizations so far has no row.
    if (const CItem* pRoot = RootOf(iSessionId))
        removeRow(pRoot->row());
    m_mapSites.erase(site);
}

void CGroupManagerModel::SetDisplayPattern(TreePattern_e ePattern)
{
    m_ePattern = ePattern;
    for (const auto& [iSessionId, site] : m_mapSites)
        Refresh(iSessionId);
}

void CGroupManagerModel::LoadMatches(const QString& strText)
{
    // Brings in the organizations that hold a match, with their other devices too; it hides no
    // rows.
    LoadOrganizationsOf([&](const IGroup& group) { return group.SearchDevices(strText.toStdString()); });
}

void CGroupManagerModel::LoadDevicesOfTypes(const std::set<int>& setTypes)
{
    LoadOrganizationsOf([&](const IGroup& group) { return group.GetDevicesByTypes(setTypes); });
}

void CGroupManagerModel::LoadOrganizationsOf(const DeviceQuery& query)
{
    for (auto& [iSessionId, site] : m_mapSites) {
        bool bMore = false;
        // With |= the insert runs for each device, where || would stop at the first new
        // organization.
        for (const DeviceInfo_t& device : query(*site.pGroup))
            bMore |= site.setLoadedOrganizations.insert(device.strOrganizationId).second;
        if (bMore)
            Refresh(iSessionId);
    }
}

const TreeNode_t& CGroupManagerModel::NodeAt(const QModelIndex& index) const
{
    // The index has to be valid and belong to this model; one from a filter model must be mapped
    // first.
    return static_cast<const CItem*>(itemFromIndex(index))->Node();
}

bool CGroupManagerModel::hasChildren(const QModelIndex& parent) const
{
    // An organization that is not loaded yet claims to have children, so that a view offers to
    // open it; after the fetch the real rows count.
    return canFetchMore(parent) || QStandardItemModel::hasChildren(parent);
}

bool CGroupManagerModel::canFetchMore(const QModelIndex& parent) const
{
    if (!parent.isValid() || NodeAt(parent).eLevel != TreeLevel_e::Organization)
        return false;
    const TreeNode_t& node = NodeAt(parent);
    return m_mapSites.at(node.iSessionId).setLoadedOrganizations.count(node.strId) == 0;
}

void CGroupManagerModel::fetchMore(const QModelIndex& parent)
{
    if (!canFetchMore(parent))
        return;
    const TreeNode_t node = NodeAt(parent);
    // Marked before the rows are added: views react to insertions, and a second fetch would double
    // the rows. An empty organization is marked too and is not fetched again.
    m_mapSites.at(node.iSessionId).setLoadedOrganizations.insert(node.strId);
    // Devices go after the child organizations, the order in which DescribeOrganization lists
    // them, so a later Reconcile finds them in place.
    for (const Branch_t& branch : DescribeDevices(node.iSessionId, node.strId))
        itemFromIndex(parent)->appendRow(new CItem(branch));
}

void CGroupManagerModel::OnNotify(const IGroupObserver::Param& param)
{
    // The lambda holds its own copy of the notice, which need not outlive this call.
    Common::QueueCall(this, [this, param] { OnGroupNotice(param); });
}

void CGroupManagerModel::OnNotify(const ISiteManagerObserver::Param& param)
{
    // One newcomer makes the whole list of online sites be read again; those already known are
    // skipped.
    if (param.eKind == UserLogical::SiteNotice_e::Online)
        QMetaObject::invokeMethod(this, &CGroupManagerModel::AddRemoteSites, Qt::QueuedConnection);
    else if (param.eKind == UserLogical::SiteNotice_e::SessionClosed)
        Common::QueueCall(this, [this, param] { UnInitModeBySession(param.iSessionId); });
}

void CGroupManagerModel::OnGroupNotice(const IGroupObserver::Param& param)
{
    // A queued notice can arrive after its site was removed, and at() in Refresh would then throw.
    if (m_mapSites.count(param.iSessionId) == 0 || param.eKind == GroupNotice_e::DeviceSleep)
        return;
    // Without states the notice is taken to mean that the tree itself has changed.
    if (param.vecStatus.empty())
        return Refresh(param.iSessionId);

    std::map<std::string, DeviceStatus_e> mapStatus;
    for (const Notify_Status_t& status : param.vecStatus)
        mapStatus[status.strId] = status.eStatus;
    if (CItem* pRoot = RootOf(param.iSessionId))
        ApplyStatus(pRoot, mapStatus,
                    param.eKind == GroupNotice_e::DeviceStatus ? TreeLevel_e::Device : TreeLevel_e::Channel);
}

void CGroupManagerModel::AddRemoteSites()
{
    // A queued call may run after UnInitModel has cleared m_pFacade.
    const auto pSites = m_pFacade ? m_pFacade->GetUserManager()->GetSiteManager() : nullptr;
    if (!pSites)
        return;
    for (const auto& [iSessionId, strName] : GetOnlineSiteSessions(*pSites))
        AddSite(iSessionId, QString::fromStdString(strName));
}

void CGroupManagerModel::AddSite(int iSessionId, const QString& strName)
{
    const std::shared_ptr<IGroup> pGroup = GetGroup(m_pFacade, iSessionId);
    // emplace refuses a session that is already there, so a repeated call neither observes the
    // group twice nor adds a second root.
    if (!pGroup || !m_mapSites.emplace(iSessionId, Site_t{pGroup, strName}).second)
        return;
    m_registration.AttachObserver(pGroup, static_cast<IGroupObserver*>(this));
    Refresh(iSessionId);
}

void CGroupManagerModel::Refresh(int iSessionId)
{
    const Site_t& site = m_mapSites.at(iSessionId);
    const std::vector<Organization_t> vecAll = site.pGroup->GetOrganizations();
    // An empty answer leaves the present rows alone; a site without a root gets one at a later
    // Refresh.
    if (vecAll.empty())
        return;

    Branch_t root = DescribeOrganization(iSessionId, vecAll.front(), vecAll);
    // The level stays Organization, so the root loads its devices on demand like the organizations
    // below it.
    root.node.eType = TreeNodeType_e::Site;
    root.node.strName = site.strName.isEmpty() ? RMX::QCommon::TranslateCurrentSite(root.node.strName) : site.strName;
    if (CItem* pRoot = RootOf(iSessionId))
        Reconcile(pRoot, root);
    else
        appendRow(new CItem(root));
}

CGroupManagerModel::Branch_t CGroupManagerModel::DescribeOrganization(int iSessionId,
                                                                      const Organization_t& organization,
                                                                      const std::vector<Organization_t>& vecAll) const
{
    Branch_t branch{{TreeLevel_e::Organization, TreeNodeType_e::Organization, iSessionId, organization.strId,
                     QString::fromStdString(organization.strName)}};
    // The recursion needs parent ids without a cycle. An organization whose parents do not lead up
    // to the first one gets no row.
    for (const Organization_t& child : vecAll) {
        if (child.strParentId == organization.strId)
            branch.vecChildren.push_back(DescribeOrganization(iSessionId, child, vecAll));
    }
    // Leaving these out would make Reconcile remove devices that a view has already fetched.
    if (m_mapSites.at(iSessionId).setLoadedOrganizations.count(organization.strId) != 0) {
        for (Branch_t& device : DescribeDevices(iSessionId, organization.strId))
            branch.vecChildren.push_back(std::move(device));
    }
    return branch;
}

std::vector<CGroupManagerModel::Branch_t>
CGroupManagerModel::DescribeDevices(int iSessionId, const std::string& strOrganizationId) const
{
    const IGroup& group = *m_mapSites.at(iSessionId).pGroup;
    std::vector<Branch_t> vecBranches;
    for (const DeviceInfo_t& device : group.GetDevicesOfOrganization(strOrganizationId)) {
        DeviceChannels_t details;
        group.QueryDeviceInfo(device.strId, details);
        Branch_t branch{DeviceNode(iSessionId, device)};
        // With ChannelsOnly a device with two channels yields two channel branches straight under
        // the organization, though a display device is still listed. In other patterns it yields
        // one device branch with two children.
        const bool bListed =
            m_ePattern != TreePattern_e::ChannelsOnly || branch.node.eType == TreeNodeType_e::DisplayDevice;
        for (const ChannelInfo_t& channel : details.vecChannels)
            (bListed ? branch.vecChildren : vecBranches).push_back({ChannelNode(iSessionId, channel, device)});
        if (bListed)
            vecBranches.push_back(std::move(branch));
    }
    return vecBranches;
}

/// Rows that stay are kept, so that views keep what is open and selected in them.
void CGroupManagerModel::Reconcile(CItem* pItem, const Branch_t& branch)
{
    pItem->SetNode(branch.node);
    std::set<std::pair<TreeLevel_e, std::string>> setWanted;
    for (const Branch_t& child : branch.vecChildren)
        setWanted.insert(KeyOf(child.node));

    // Going from rows A, B, C to B, D, C, the loop removes A, keeps B, inserts D before C and
    // keeps C.
    int iRow = 0;
    for (const Branch_t& child : branch.vecChildren) {
        while (iRow < pItem->rowCount() && setWanted.count(KeyOf(pItem->Child(iRow)->Node())) == 0)
            pItem->removeRow(iRow);
        if (iRow < pItem->rowCount() && KeyOf(pItem->Child(iRow)->Node()) == KeyOf(child.node))
            Reconcile(pItem->Child(iRow), child);
        else
            pItem->insertRow(iRow, new CItem(child));
        // A placed key is no longer wanted. When A, B becomes B, A, a new B goes in front and the
        // old one is removed at the end, so a row that moves up loses its open state.
        setWanted.erase(KeyOf(child.node));
        ++iRow;
    }
    pItem->removeRows(iRow, pItem->rowCount() - iRow);
}

void CGroupManagerModel::ApplyStatus(QStandardItem* pParent, const std::map<std::string, DeviceStatus_e>& mapStatus,
                                     TreeLevel_e eLevel)
{
    for (int iRow = 0; iRow < pParent->rowCount(); ++iRow) {
        auto* pItem = static_cast<CItem*>(pParent->child(iRow));
        // The descent ends at the wanted level and finds channels under devices as well as
        // straight under an organization. Devices not loaded yet need nothing, as DescribeDevices
        // reads their state when they are.
        if (pItem->Node().eLevel != eLevel) {
            ApplyStatus(pItem, mapStatus, eLevel);
        } else if (const auto status = mapStatus.find(pItem->Node().strId); status != mapStatus.end()) {
            // The state is changed in a copy, because SetNode compares it with the stored node to
            // decide whether to tell the views.
            TreeNode_t node = pItem->Node();
            node.eStatus = status->second;
            pItem->SetNode(node);
        }
    }
}

// Finds the top row of a session by a plain search, since rows shift as sites come and go. The
// result is null while the site has no row.
CGroupManagerModel::CItem* CGroupManagerModel::RootOf(int iSessionId) const
{
    for (int iRow = 0; iRow < rowCount(); ++iRow) {
        if (auto* pRoot = static_cast<CItem*>(item(iRow)); pRoot->Node().iSessionId == iSessionId)
            return pRoot;
    }
    return nullptr;
}

} // namespace Vicore
