#include "WindowModule/Control/PreviewTourControl.h"

#include "api/group/GroupManager.h"
#include "api/preview/PreviewManager.h"
#include "api/user/UserManager.h"
#include "facade/InterfaceSetManager.h"

namespace WindowModule {

using namespace PreviewLogical;

CPreviewTourControl::CPreviewTourControl(QObject* pParent) : CWndControl(pParent)
{
    qRegisterMetaType<std::vector<int>>("std::vector<int>");
    qRegisterMetaType<RMX::Change_WndInfo_t>();
    qRegisterMetaType<std::map<int, RMX::WndChannel_Info_t>>("std::map<int,RMX::WndChannel_Info_t>");
}

CPreviewTourControl::~CPreviewTourControl()
{
    ReleaseTour();
}

// Starting

int CPreviewTourControl::StartChannelTour(const std::vector<TourChannel_t>& channels, int iIntervalSeconds,
                                          int iStreamType, const std::vector<bool>* pWndExcluded,
                                          const std::vector<std::string>* pSiteNames)
{
    if (!CreateTour())
        return WndResult_TourUnavailable;

    ChannelTourRequest request;
    FillWndIndexes(request.vecWndIndexes);
    for (const TourChannel_t& channel : channels) {
        const bool bDoor = channel.iChannelKind == int(GroupLogical::ChannelKind_e::Door);
        request.vecChannels.push_back(
            {channel.strChannelId, channel.iSessionId, bDoor ? RMX::ViewItem_Door : RMX::ViewItem_Video});
    }
    request.iStreamType = iStreamType;
    request.iIntervalSeconds = iIntervalSeconds;
    if (pWndExcluded && pSiteNames) {
        request.vecWndExcluded = *pWndExcluded;
        request.vecSiteNames = *pSiteNames;
    }
    m_pTour->SetChannelTour(request);
    return m_pTour->Start();
}

int CPreviewTourControl::StartTourById(int iPlanId, int* pCycleSeconds, QString* pName)
{
    if (!CreateTour())
        return WndResult_TourUnavailable;

    // Without a plan the new tour object stays attached, unstarted, until the next start or stop.
    TourPlan_t plan;
    if (!GetTourPlan(iPlanId, plan))
        return WndResult_TourPlanNotFound;
    if (pCycleSeconds)
        *pCycleSeconds = plan.iCycleSeconds;
    if (pName)
        *pName = QString::fromStdString(plan.strName);
    m_pTour->SetTourPlan(plan);
    return m_pTour->Start();
}

int CPreviewTourControl::StartViewTour(const std::vector<std::string>& viewIds, int iIntervalSeconds)
{
    if (!CreateTour())
        return WndResult_TourUnavailable;
    m_pTour->SetViewTour({LoadViewRecords(viewIds), iIntervalSeconds});
    return m_pTour->Start();
}

bool CPreviewTourControl::CreateTour()
{
    ReleaseTour();
    IPreviewManager* pManager = GetInterfaceSetManager() ? GetInterfaceSetManager()->GetPreviewManager() : nullptr;
    m_pTour = pManager ? pManager->CreateTour() : nullptr;
    if (!m_pTour)
        return false;
    m_iTourHandle = m_pTour->GetHandle();
    m_pTour->AddObserver(this);
    return true;
}

void CPreviewTourControl::ReleaseTour()
{
    // A notice of the released tour that is still on its way must find no handle to match.
    m_iTourHandle = 0;
    if (const auto pTour = std::exchange(m_pTour, nullptr)) {
        pTour->Stop();
        pTour->RemoveObserver(this);
    }
}

void CPreviewTourControl::FillWndIndexes(std::vector<int>& indexes) const
{
    for (int i = 0; i < m_iWndCount; ++i)
        indexes.push_back(i);
}

bool CPreviewTourControl::GetTourPlan(int iPlanId, TourPlan_t& plan) const
{
    if (const auto pPlans = GetInterfaceSetManager()->GetPreviewManager()->GetTourPlanSource())
        plan = pPlans->GetTourPlan(iPlanId);
    return plan.iId > 0;
}

std::vector<GroupLogical::View_t> CPreviewTourControl::LoadViewRecords(const std::vector<std::string>& viewIds) const
{
    // The views are those of the current session.
    GroupLogical::IGroupManager* pGroups = GetInterfaceSetManager()->GetGroupManager();
    const bool bHasUser = GetInterfaceSetManager()->GetUserManager();
    const auto pSource = pGroups && bHasUser ? pGroups->GetViewSource() : nullptr;

    std::vector<GroupLogical::View_t> views;
    for (const std::string& strId : viewIds) {
        if (GroupLogical::View_t view; pSource && pSource->GetView(strId, view))
            views.push_back(std::move(view));
    }
    return views;
}

// A running tour

void CPreviewTourControl::StopTour()
{
    if (!m_pTour)
        return;
    ReleaseTour();
    EmitControlEvent(NoWndIndex, CtrlEvent_TourStopped);
}

void CPreviewTourControl::PauseTour()
{
    Command(&IPreviewTour::Pause, CtrlEvent_TourPaused);
}

void CPreviewTourControl::ResumeTour()
{
    Command(&IPreviewTour::Resume, CtrlEvent_TourResumed);
}

void CPreviewTourControl::QueryTourValueA()
{
    Command(&IPreviewTour::ShowPreviousPage, CtrlEvent_TourValueA);
}

void CPreviewTourControl::QueryTourValueB()
{
    Command(&IPreviewTour::ShowNextPage, CtrlEvent_TourValueB);
}

void CPreviewTourControl::Command(int (IPreviewTour::*command)(), Control_GeneralEvent_e eEvent)
{
    if (m_pTour)
        EmitControlEvent(NoWndIndex, eEvent, (*m_pTour.*command)());
}

TourState_e CPreviewTourControl::GetTourState() const
{
    return m_pTour ? m_pTour->GetState() : TourState_e::Stopped;
}

bool CPreviewTourControl::PassChannelToTour(const QString& strChannelId) const
{
    const UserLogical::IUserManager* pUsers = m_pTour ? GetInterfaceSetManager()->GetUserManager() : nullptr;
    return pUsers && m_pTour->ContainsChannel(strChannelId.toStdString(), pUsers->GetSessionId());
}

void CPreviewTourControl::OnNotify(const Param& param)
{
    if (param.iTourHandle != m_iTourHandle)
        return;

    const QString strViewCode = QString::fromStdString(param.strViewCode);
    if (param.eKind == TourNotice_e::CloseWindows)
        emit sgnTourCloseVecWnd(param.vecWndIndexes, strViewCode, param.bSplitFollows);
    else if (param.eKind == TourNotice_e::ChangeSplit)
        emit sgnTourChangeWnd(param.split, strViewCode);
    else if (param.eKind == TourNotice_e::OpenWindows)
        emit sgnTourOpenWnd(param.mapChannels, strViewCode, param.iPageCount, param.iCurPage);
}

} // namespace WindowModule
