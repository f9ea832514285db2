#include "WindowModule/WindowManager/WindowManager.h"

#include "WindowModule/Control/PreviewControl.h"
#include "WindowModule/Control/PreviewTourControl.h"

namespace WindowModule {

CPreviewTourControl* CWindowManager::GetTourControl()
{
    return GetAreaControl<CPreviewTourControl>();
}

void CWindowManager::DeleteTourControl()
{
    auto* pTour = FindAreaControl<CPreviewTourControl>();
    if (!pTour)
        return;
    if (pTour->HasTour())
        pTour->StopTour();
    DeleteAreaControl(pTour);
}

bool CWindowManager::IsTouring() const
{
    const auto* pTour = FindAreaControl<CPreviewTourControl>();
    return pTour && pTour->HasTour();
}

int CWindowManager::StartChannelTourInArea(const std::vector<TourChannel_t>& channels, int iIntervalSeconds,
                                           int iStreamType, const std::vector<bool>* pWndExcluded,
                                           const std::vector<std::string>* pSiteNames)
{
    if (channels.empty())
        return WndResult_EmptyChannelTour;
    return StartTour([&](CPreviewTourControl& tour) {
        tour.SetWndCount(WndCount());
        return tour.StartChannelTour(channels, iIntervalSeconds, iStreamType, pWndExcluded, pSiteNames);
    });
}

int CWindowManager::StartTourByIdInArea(int iPlanId, int* pCycleSeconds, QString* pName)
{
    return StartTour([&](CPreviewTourControl& tour) { return tour.StartTourById(iPlanId, pCycleSeconds, pName); });
}

int CWindowManager::StartViewTour(const std::vector<std::string>& viewIds, int iIntervalSeconds)
{
    if (viewIds.empty())
        return WndResult_EmptyViewTour;
    return StartTour([&](CPreviewTourControl& tour) { return tour.StartViewTour(viewIds, iIntervalSeconds); });
}

int CWindowManager::StartTour(const std::function<int(CPreviewTourControl&)>& start)
{
    auto* pTour = FindAreaControl<CPreviewTourControl>();
    if (!pTour || !GetWindowContain())
        return WndResult_Failed;

    pTour->StopTour();
    CloseAllWnd();
    const int iResult = start(*pTour);
    SyncTourStateToControls();
    return iResult;
}

// A tour would flood the operation log with its opens and closes.
void CWindowManager::SyncTourStateToControls()
{
    if (!FindAreaControl<CPreviewTourControl>())
        return;
    ForEach<CPreviewControl>([this](CPreviewControl& control) { control.SetOperateLogOff(IsTouring()); });
}

} // namespace WindowModule
