#pragma once

#include "api/group/GroupManager.h"
#include "api/localconfig/ConfigRecords.h"
#include "api/user/SiteManager.h"
#include "facade/tree/TreeNode.h"

#include <QStandardItemModel>

#include <map>
#include <set>

namespace Vicore {

class CInterfaceSetManager;

namespace TreeRole {
enum : int { Node = Qt::UserRole /* a TreeNode_t */, DeviceId = 757, DeviceType = 769 };
}

/// The organisations, devices and channels of every connected site, kept up to date. An organisation's devices are
/// read when it is first opened or searched, so the size of a site does not delay the login.
class CGroupManagerModel : public QStandardItemModel,
                           private GroupLogical::IGroupObserver,
                           private UserLogical::ISiteManagerObserver
{
    Q_OBJECT

public:
    using QStandardItemModel::QStandardItemModel;

    /// Lists the current site, and remote sites as they connect.
    void SetInterfaceSetManager(CInterfaceSetManager* pFacade);
    void UnInitModel();
    void UnInitModeBySession(int iSessionId);
    /// Display devices are listed under either pattern, as it is they that are chosen and not their channels.
    void SetDisplayPattern(LocalConfigLogical::TreePattern_e ePattern);

    // Read the organisations that hold such devices, so that a filter can find them.
    void LoadMatches(const QString& strText);
    void LoadDevicesOfTypes(const std::set<int>& setTypes);

    /// For a valid index of this model.
    const TreeNode_t& NodeAt(const QModelIndex& index) const;

    bool hasChildren(const QModelIndex& parent = {}) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

private:
    class CItem;
    struct Branch_t
    {
        TreeNode_t node;
        std::vector<Branch_t> vecChildren = {};
    };
    struct Site_t
    {
        std::shared_ptr<GroupLogical::IGroup> pGroup;
        QString strName; ///< empty for the current site
        std::set<std::string> setLoadedOrganizations = {};
    };
    using DeviceQuery = std::function<std::vector<GroupLogical::DeviceInfo_t>(const GroupLogical::IGroup&)>;

    void OnNotify(const GroupLogical::IGroupObserver::Param& param) override;
    void OnNotify(const UserLogical::ISiteManagerObserver::Param& param) override;
    void OnGroupNotice(const GroupLogical::IGroupObserver::Param& param);
    void AddRemoteSites();
    void AddSite(int iSessionId, const QString& strName);
    void LoadOrganizationsOf(const DeviceQuery& query);

    // Describing what the tree should be, and making it so with the fewest changes
    void Refresh(int iSessionId);
    Branch_t DescribeOrganization(int iSessionId, const GroupLogical::Organization_t& organization,
                                  const std::vector<GroupLogical::Organization_t>& vecAll) const;
    std::vector<Branch_t> DescribeDevices(int iSessionId, const std::string& strOrganizationId) const;
    void Reconcile(CItem* pItem, const Branch_t& branch);
    void ApplyStatus(QStandardItem* pParent, const std::map<std::string, GroupLogical::DeviceStatus_e>& mapStatus,
                     TreeLevel_e eLevel);
    CItem* RootOf(int iSessionId) const;

    CInterfaceSetManager* m_pFacade = nullptr;
    LocalConfigLogical::TreePattern_e m_ePattern = LocalConfigLogical::TreePattern_e::DevicesAndChannels;
    std::map<int, Site_t> m_mapSites;
    WyPluginAPI::CObserverRegistration m_registration;
};

/// The model that all device trees share.
class CBasicGroupModel : public CGroupManagerModel
{
public:
    static CBasicGroupModel& Instance();
};

} // namespace Vicore
