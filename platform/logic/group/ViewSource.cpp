#include "logic/group/ViewSource.h"

#include "api/MenuRight.h"
#include "logic/group/Group.h"
#include "site/views/Views.h"

namespace Logic {

using GroupLogical::View_t;

std::vector<View_t> CViewSource::GetViews() const
{
    std::vector<View_t> views;
    Session().Call([&](Site::CSite& site) { views = site.Module<Site::CViews>().Views(); });
    return views;
}

bool CViewSource::GetView(const std::string& strId, View_t& view) const
{
    return Session().Call([&](Site::CSite& site) { view = site.Module<Site::CViews>().View(strId); })
           == ResultCode::Success;
}

int CViewSource::SaveView(View_t& view)
{
    return Session().Call([&](Site::CSite& site) {
        Session().Require(MenuRight::MonitorCenter);
        view.strId = site.Module<Site::CViews>().Save(view);
    });
}

int CViewSource::DeleteView(const std::string& strId)
{
    return Session().Call([&](Site::CSite& site) {
        Session().Require(MenuRight::MonitorCenter);
        site.Module<Site::CViews>().Delete(strId);
    });
}

std::vector<GroupLogical::Share_t> CViewSource::TakeUnreadShares(GroupLogical::ShareKind_e eKind)
{
    std::vector<GroupLogical::Share_t> shares;
    Session().Call([&](Site::CSite& site) {
        shares = site.Module<Site::CViews>().TakeUnreadShares(eKind, Session().User().strName);
    });
    return shares;
}

std::shared_ptr<GroupLogical::IViewSource> CGroupManager::GetViewSource(int iSessionId)
{
    return FindService<CViewSource>(iSessionId);
}

} // namespace Logic
