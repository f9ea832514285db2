#include "logic/preview/PreviewManager.h"

#include "logic/preview/Preview.h"
#include "logic/preview/PreviewTour.h"
#include "logic/video/WeakList.h"

using namespace PreviewLogical;

namespace Logic {

void CPreviewManager::UnInit()
{
    for (const auto& pPreview : TakeLiving(m_previews))
        pPreview->StopPlay();
    Media::CPlayer::WaitForAll();
}

std::shared_ptr<IPreview> CPreviewManager::CreatePreview(int iSessionId)
{
    const auto pSession = CSessions::Instance().Find(iSessionId);
    return pSession ? Remember(m_previews, std::make_shared<CPreview>(pSession)) : nullptr;
}

void CPreviewManager::ReleasePreview(std::shared_ptr<IPreview>& pPreview)
{
    if (pPreview)
        std::exchange(pPreview, nullptr)->StopPlay();
}

std::shared_ptr<IPreviewTour> CPreviewManager::CreateTour()
{
    return std::make_shared<CPreviewTour>();
}

std::shared_ptr<ITourPlanSource> CPreviewManager::GetTourPlanSource(int iSessionId)
{
    return FindService<CTourPlanSource>(iSessionId);
}

} // namespace Logic
