#include "logic/preview/PreviewTour.h"

#include "site/views/Views.h"

#include <atomic>

namespace Logic {

using namespace PreviewLogical;

namespace {

constexpr int MinStepSeconds = 1;
std::atomic<int> g_iLastHandle = 0;

std::vector<int> WindowsOfTour(const ChannelTourRequest& request)
{
    std::vector<int> windows;
    for (size_t i = 0; i < request.vecWndIndexes.size(); ++i) {
        if (i >= request.vecWndExcluded.size() || !request.vecWndExcluded[i])
            windows.push_back(request.vecWndIndexes[i]);
    }
    return windows;
}

} // namespace

CPreviewTour::CPreviewTour() : m_iHandle(++g_iLastHandle) {}

void CPreviewTour::SetChannelTour(const ChannelTourRequest& request)
{
    const std::vector<int> windows = WindowsOfTour(request);
    std::vector<Page> pages;
    for (size_t i = 0; i < request.vecChannels.size() && !windows.empty(); ++i) {
        if (i % windows.size() == 0)
            pages.push_back({{}, request.iIntervalSeconds});

        RMX::WndChannel_Info_t& item = pages.back().view.mapWindows[windows[i % windows.size()]];
        item.strId = request.vecChannels[i].strChannelId;
        item.iSessionId = request.vecChannels[i].iSessionId;
        item.iCode = request.vecChannels[i].iCode;
        item.iStreamType = request.iStreamType;
        if (i < request.vecSiteNames.size())
            item.strSiteName = request.vecSiteNames[i];
    }
    SetPages(std::move(pages), false);
}

void CPreviewTour::SetViewTour(const ViewTourRequest& request)
{
    std::vector<Page> pages;
    for (const GroupLogical::View_t& view : request.vecViews)
        pages.push_back({view, request.iIntervalSeconds});
    SetPages(std::move(pages), true);
}

void CPreviewTour::SetTourPlan(const TourPlan_t& plan)
{
    SetPages(plan.vecSteps, true);
}

void CPreviewTour::SetPages(std::vector<Page> pages, bool bChangesSplit)
{
    Stop();
    const std::lock_guard lock(m_mutex);
    m_pages = std::move(pages);
    m_bChangesSplit = bChangesSplit;
}

int CPreviewTour::Start()
{
    const std::lock_guard lock(m_mutex);
    if (m_pages.empty())
        return ResultCode::Failed;
    m_eState = TourState_e::Running;
    ShowPage(0);
    return ResultCode::Success;
}

int CPreviewTour::Pause()
{
    const std::lock_guard lock(m_mutex);
    if (m_eState != TourState_e::Running)
        return ResultCode::Failed;
    m_eState = TourState_e::Paused;
    ++m_iTicket;
    return ResultCode::Success;
}

int CPreviewTour::Resume()
{
    const std::lock_guard lock(m_mutex);
    if (m_eState != TourState_e::Paused)
        return ResultCode::Failed;
    m_eState = TourState_e::Running;
    ScheduleNextPage();
    return ResultCode::Success;
}

void CPreviewTour::Stop()
{
    const std::lock_guard lock(m_mutex);
    m_eState = TourState_e::Stopped;
    m_openWindows.clear();
    ++m_iTicket;
}

int CPreviewTour::TurnPages(int iPages)
{
    const std::lock_guard lock(m_mutex);
    if (m_eState == TourState_e::Stopped)
        return ResultCode::Failed;
    ShowPage(m_iPage + iPages + int(m_pages.size()));
    return m_iPage + 1;
}

TourState_e CPreviewTour::GetState() const
{
    const std::lock_guard lock(m_mutex);
    return m_eState;
}

bool CPreviewTour::ContainsChannel(const std::string& strChannelId, int iSessionId) const
{
    const std::lock_guard lock(m_mutex);
    for (const Page& page : m_pages) {
        for (const auto& [iWndIndex, item] : page.view.mapWindows) {
            if (item.strId == strChannelId && (item.iSessionId < 1 || item.iSessionId == iSessionId))
                return true;
        }
    }
    return false;
}

void CPreviewTour::ShowPage(int iPage)
{
    m_iPage = iPage % int(m_pages.size());
    const GroupLogical::View_t& view = m_pages[m_iPage].view;
    const auto send = [&, vecClosed = std::exchange(m_openWindows, {})](TourNotice_e eKind) {
        PostNotice(*this, IPreviewTourObserver::Param{m_iHandle, eKind, vecClosed, view.split, view.mapWindows,
                                                      view.strId, m_bChangesSplit, int(m_pages.size()), m_iPage + 1});
    };
    send(TourNotice_e::CloseWindows);
    if (m_bChangesSplit)
        send(TourNotice_e::ChangeSplit);
    send(TourNotice_e::OpenWindows);

    for (const auto& [iWndIndex, item] : view.mapWindows)
        m_openWindows.push_back(iWndIndex);
    ScheduleNextPage();
}

void CPreviewTour::ScheduleNextPage()
{
    const int iTicket = ++m_iTicket;
    // A single page would only be closed to be opened again.
    if (m_eState != TourState_e::Running || m_pages.size() == 1)
        return;

    const auto step = [pWeak = weak_from_this(), iTicket] {
        if (const auto pTour = pWeak.lock()) {
            const std::lock_guard lock(pTour->m_mutex);
            if (pTour->m_iTicket == iTicket)
                pTour->ShowPage(pTour->m_iPage + 1);
        }
    };
    CLogicThread::Instance().Post(step, std::chrono::seconds(std::max(m_pages[m_iPage].iSeconds, MinStepSeconds)));
}

std::vector<TourPlan_t> CTourPlanSource::GetTourPlans() const
{
    std::vector<TourPlan_t> plans;
    Session().Call([&](Site::CSite& site) { plans = site.Module<Site::CViews>().TourPlans(); });
    return plans;
}

TourPlan_t CTourPlanSource::GetTourPlan(int iPlanId) const
{
    for (const TourPlan_t& plan : GetTourPlans()) {
        if (plan.iId == iPlanId)
            return plan;
    }
    return {};
}

} // namespace Logic
