#pragma once

#include "api/group/Views.h"
#include "logic/Service.h"

namespace Logic {

/// The views of a session's site.
class CViewSource : public GroupLogical::IViewSource, public CServiceBase
{
public:
    using CServiceBase::CServiceBase;

    std::vector<GroupLogical::View_t> GetViews() const override;
    bool GetView(const std::string& strId, GroupLogical::View_t& view) const override;
    int SaveView(GroupLogical::View_t& view) override;
    int DeleteView(const std::string& strId) override;
    std::vector<GroupLogical::Share_t> TakeUnreadShares(GroupLogical::ShareKind_e eKind) override;
};

} // namespace Logic
