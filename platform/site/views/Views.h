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
};

} // namespace Site
