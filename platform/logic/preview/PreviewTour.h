#pragma once

#include "api/preview/PreviewTour.h"
#include "logic/Service.h"

#include <chrono>

namespace Logic {

/// Steps on the logic thread. Any thread may use it; it always lives in a shared pointer.
class CPreviewTour : public PreviewLogical::IPreviewTour, public std::enable_shared_from_this<CPreviewTour>
{
public:
    CPreviewTour();

    int GetHandle() const override { return m_iHandle; }
    void SetChannelTour(const PreviewLogical::ChannelTourRequest& request) override;
    void SetViewTour(const PreviewLogical::ViewTourRequest& request) override;
    void SetTourPlan(const PreviewLogical::TourPlan_t& plan) override;
    int Start() override;
    int Pause() override;
    int Resume() override;
    void Stop() override;
    int ShowPreviousPage() override { return TurnPages(-1); }
    int ShowNextPage() override { return TurnPages(1); }
    PreviewLogical::TourState_e GetState() const override;
    bool IsActive() const override { return GetState() == PreviewLogical::TourState_e::Running; }
    bool ContainsChannel(const std::string& strChannelId, int iSessionId) const override;

private:
    using Page = PreviewLogical::TourPlan_t::Step_t;

    void SetPages(std::vector<Page> pages, bool bChangesSplit);
    int TurnPages(int iPages);
    // These need the lock.
    void ShowPage(int iPage);
    void ScheduleNextPage();

    const int m_iHandle;
    mutable std::mutex m_mutex;
    std::vector<Page> m_pages;
    bool m_bChangesSplit = false;
    int m_iPage = 0;
    std::vector<int> m_openWindows;
    PreviewLogical::TourState_e m_eState = PreviewLogical::TourState_e::Stopped;
    int m_iTicket = 0; ///< only the step that was scheduled last may run
};

/// The tour plans of a session's site.
class CTourPlanSource : public PreviewLogical::ITourPlanSource, public CServiceBase
{
public:
    using CServiceBase::CServiceBase;

    std::vector<PreviewLogical::TourPlan_t> GetTourPlans() const override;
    PreviewLogical::TourPlan_t GetTourPlan(int iPlanId) const override;
};

} // namespace Logic
