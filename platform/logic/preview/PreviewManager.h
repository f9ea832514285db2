#pragma once

#include "api/preview/PreviewManager.h"
#include "logic/Plugin.h"

namespace Logic {

class CPreviewManager : public PreviewLogical::IPreviewManager, public CManagerHooks
{
public:
    std::string GetResourceName() const override { return WyPluginAPI::ResourceName::PreviewManager; }
    void UnInit() override;

    std::shared_ptr<PreviewLogical::IPreview> CreatePreview(int iSessionId) override;
    void ReleasePreview(std::shared_ptr<PreviewLogical::IPreview>& pPreview) override;
    std::shared_ptr<PreviewLogical::IPreviewTour> CreateTour() override;
    std::shared_ptr<PreviewLogical::ITourPlanSource> GetTourPlanSource(int iSessionId) override;

private:
    /// To stop those that are still playing when the plugin is unloaded.
    std::vector<std::weak_ptr<PreviewLogical::IPreview>> m_previews;
};

} // namespace Logic
