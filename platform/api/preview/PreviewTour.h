#pragma once

#include "api/Observer.h"
#include "api/group/Views.h"

namespace PreviewLogical {

enum class TourState_e { Stopped = 0, Running = 1, Paused = 2 };

/// Each step closes the windows of the step before, changes the split if it is a view, and opens its own.
enum class TourNotice_e { CloseWindows = 0, ChangeSplit = 1, OpenWindows = 2 };

struct TourChannelRec
{
    std::string strChannelId;
    int iSessionId = -1;
    int iCode = RMX::ViewItem_Video;
};

/// Pages through channels, as many at a time as there are windows.
struct ChannelTourRequest
{
    std::vector<int> vecWndIndexes;
    std::vector<TourChannelRec> vecChannels;
    int iStreamType = 0;
    int iIntervalSeconds = 0;
    std::vector<bool> vecWndExcluded;      ///< by position in vecWndIndexes: the tour leaves that window alone
    std::vector<std::string> vecSiteNames; ///< by position in vecChannels
};

struct ViewTourRequest
{
    std::vector<GroupLogical::View_t> vecViews;
    int iIntervalSeconds = 0;
};

/// A stored tour through views.
struct TourPlan_t
{
    struct Step_t
    {
        GroupLogical::View_t view;
        int iSeconds = 0;
    };

    int iId = 0; ///< above 0 for a plan that exists
    int iCycleSeconds = 0;
    std::string strName;
    std::vector<Step_t> vecSteps;
};

class ITourPlanSource
{
public:
    virtual ~ITourPlanSource() = default;
    virtual std::vector<TourPlan_t> GetTourPlans() const = 0;
    /// With id 0 when there is no such plan.
    virtual TourPlan_t GetTourPlan(int iPlanId) const = 0;
};

class IPreviewTourObserver : public WyPluginAPI::IObserver
{
public:
    struct Param
    {
        int iTourHandle = 0;
        TourNotice_e eKind = TourNotice_e::CloseWindows;
        std::vector<int> vecWndIndexes;
        RMX::Change_WndInfo_t split;
        std::map<int, RMX::WndChannel_Info_t> mapChannels;
        std::string strViewCode; ///< empty in a channel tour
        bool bSplitFollows = false;
        int iPageCount = 0;
        int iCurPage = 0; ///< from 1
    };

    virtual void OnNotify(const Param& param) = 0;
};

/// Says when to show what, round and round; the receiver of the notices does the showing.
class IPreviewTour : public WyPluginAPI::CObservable<IPreviewTourObserver>
{
public:
    virtual ~IPreviewTour() = default;
    virtual int GetHandle() const = 0;

    // One of these comes before Start.
    virtual void SetChannelTour(const ChannelTourRequest& request) = 0;
    virtual void SetViewTour(const ViewTourRequest& request) = 0;
    virtual void SetTourPlan(const TourPlan_t& plan) = 0;

    // Each fails when there is nothing to start, pause or resume.
    virtual int Start() = 0;
    virtual int Pause() = 0;
    virtual int Resume() = 0;
    virtual void Stop() = 0;
    /// Both show that page at once and return its number, or fail while stopped.
    virtual int ShowPreviousPage() = 0;
    virtual int ShowNextPage() = 0;

    virtual TourState_e GetState() const = 0;
    virtual bool IsActive() const = 0;
    virtual bool ContainsChannel(const std::string& strChannelId, int iSessionId) const = 0;
};

} // namespace PreviewLogical
