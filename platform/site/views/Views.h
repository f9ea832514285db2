#pragma once

#include "api/preview/PreviewTour.h"
#include "site/Module.h"

namespace Site {

/// Saved arrangements of a player area, and the tour plans that step through them.
class CViews : public CModule
{
public:
    using CModule::CModule;

    const char* Schema() const override;
    void AddSampleData(const Json::Value& sample) override;

    std::vector<GroupLogical::View_t> Views() const;
    /// Throws NotFound.
    GroupLogical::View_t View(const std::string& strId) const;
    /// Returns the view's id, which is new when it had none.
    std::string Save(const GroupLogical::View_t& view);
    /// Also takes the view out of every plan.
    void Delete(const std::string& strId);

    std::vector<PreviewLogical::TourPlan_t> TourPlans() const;

    /// Throws NotFound for a view or a user that the site lacks.
    void Share(GroupLogical::ShareKind_e eKind, const std::string& strName, const std::string& strSharer,
               const std::string& strUser);
    /// Marks what it returns as read.
    std::vector<GroupLogical::Share_t> TakeUnreadShares(GroupLogical::ShareKind_e eKind, const std::string& strUser);

    void AddCommands(CCommands& commands) override;
};

} // namespace Site
