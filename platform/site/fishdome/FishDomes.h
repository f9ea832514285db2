#pragma once

#include "api/fishdome/FishDomeComponent.h"
#include "site/DocumentModule.h"

namespace Site {

/// Fisheye cameras that steer a dome. Documents: "fishDomeLink" by number.
class CFishDomes : public CDocumentModule
{
public:
    using CDocumentModule::CDocumentModule;

    void AddCommands(CCommands& commands) override;

    std::vector<FishDomeLogical::FishDomeLink_t> Links() const;
    /// Throws NotFound.
    FishDomeLogical::FishDomeLink_t Link(std::int64_t llId) const;
};

} // namespace Site
