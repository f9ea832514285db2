#include "WindowModule/Door/DoorNoticeControl.h"

#include "WindowModule/Door/DoorEventInfo.h"
#include "api/group/GroupManager.h"
#include "api/user/UserManager.h"
#include "facade/InterfaceSetManager.h"
#include "facade/events/DoorEventCenter.h"

namespace WindowModule {

using namespace AccessControlLogical;

CDoorNoticeControl::CDoorNoticeControl(QObject* pParent) : CWndControl(pParent)
{
    qRegisterMetaType<IDoorManagerObserver::Param>();
    qRegisterMetaType<IAccessStateManagerObserver::Param>();
    connect(this, &CDoorNoticeControl::SignalNotifyDoorManagerState, this,
            &CDoorNoticeControl::OnNotifyDoorManagerState, Qt::QueuedConnection);
    connect(this, &CDoorNoticeControl::SignalNotifyAccessStateManagerState, this,
            &CDoorNoticeControl::OnNotifyAccessStateManagerState, Qt::QueuedConnection);
}

CDoorNoticeControl::~CDoorNoticeControl()
{
    // Observers must be silent before the members that their slots use go away.
    m_sessions.clear();
    if (m_bEventCenter)
        Vicore::CDoorEventCenterManager::Instance().UnInit();
}

AccessControlLogical::IAccessControlManager* CDoorNoticeControl::AccessControl() const
{
    return GetInterfaceSetManager() ? GetInterfaceSetManager()->GetAccessControlManager() : nullptr;
}

int CDoorNoticeControl::CurrentSessionId() const
{
    const auto* pFacade = GetInterfaceSetManager();
    return pFacade && pFacade->GetUserManager() ? pFacade->GetUserManager()->GetSessionId() : -1;
}

std::shared_ptr<GroupLogical::IGroup> CDoorNoticeControl::Group(int iSessionId) const
{
    return Vicore::GetGroup(GetInterfaceSetManager(), iSessionId);
}

int CDoorNoticeControl::Init()
{
    CWndControl::Init();
    if (!AccessControl() || !GetInterfaceSetManager()->GetUserManager())
        return WndResult_Failed;

    if (!m_bEventCenter) {
        Vicore::CDoorEventCenterManager::Instance().Init();
        connect(Vicore::CDoorEventCenterManager::Instance().GetDoorEventCenter(),
                &Vicore::CDoorEventCenter::SignalDoorEvent, this, &CDoorNoticeControl::OnDoorEvent,
                Qt::UniqueConnection);
        m_bEventCenter = true;
    }
    m_iCurrentSession = CurrentSessionId();
    Observe(m_iCurrentSession, m_sessions[m_iCurrentSession]);
    return WndResult_Ok;
}

void CDoorNoticeControl::UnInit()
{
    IAccessControlManager* pAccess = AccessControl();
    if (!pAccess || !GetInterfaceSetManager()->GetUserManager())
        return;
    // Without the site's door manager the centre is kept; the destructor lets go of it.
    const bool bDoorManager = pAccess->GetDoorManager(CurrentSessionId()) != nullptr;
    m_sessions.clear();
    if (m_bEventCenter && bDoorManager) {
        disconnect(Vicore::CDoorEventCenterManager::Instance().GetDoorEventCenter(), nullptr, this, nullptr);
        Vicore::CDoorEventCenterManager::Instance().UnInit();
        m_bEventCenter = false;
    }
    CWndControl::UnInit();
}

void CDoorNoticeControl::ListenSite(int iSessionId)
{
    if (!AccessControl() || iSessionId == CurrentSessionId() || m_sessions.count(iSessionId))
        return;
    Observe(iSessionId, m_sessions[iSessionId]);
}

void CDoorNoticeControl::UnlistenSite(int iSessionId)
{
    if (iSessionId == CurrentSessionId() || iSessionId == m_iCurrentSession)
        return;
    m_sessions.erase(iSessionId);
}

void CDoorNoticeControl::Observe(int iSessionId, WyPluginAPI::CObserverRegistration& registration)
{
    IAccessControlManager* pAccess = AccessControl();
    if (!pAccess)
        return;
    registration.AttachObserver(pAccess->GetDoorManager(iSessionId), static_cast<IDoorManagerObserver*>(this));
    registration.AttachObserver(pAccess->GetAccessStateManager(iSessionId),
                                static_cast<IAccessStateManagerObserver*>(this));
}

void CDoorNoticeControl::OnNotify(const IDoorManagerObserver::Param& param)
{
    emit SignalNotifyDoorManagerState(param);
}

void CDoorNoticeControl::OnNotify(const IAccessStateManagerObserver::Param& param)
{
    emit SignalNotifyAccessStateManagerState(param);
}

void CDoorNoticeControl::OnDoorEvent(DoorEvent_t* pDoorEvent)
{
    if (!pDoorEvent)
        return;
    const DoorEvent_t event = *pDoorEvent;
    const SiteChannelInfo_t door{QString::fromStdString(event.strChannelId), event.iSessionId};
    EmitControlEvent(NoWndIndex, CtrlEvent_DoorEvent, ChannelInfoToList(door),
                     DoorEventInfoToList(DoorEventInfoFromEvent(event)));
}

void CDoorNoticeControl::OnDoorStatuChanged(SiteChannelInfo_t& stuChnl, int iStatue)
{
    EmitControlEvent(NoWndIndex, CtrlEvent_DoorStatus, ChannelInfoToList(stuChnl), iStatue == int(DoorStatus_e::Open));
}

void CDoorNoticeControl::EmitDoorStatus(const std::string& strChannelId, int iSessionId, bool bFlag)
{
    const SiteChannelInfo_t door{QString::fromStdString(strChannelId), iSessionId};
    EmitControlEvent(NoWndIndex, CtrlEvent_DoorStatus, ChannelInfoToList(door), bFlag);
}

void CDoorNoticeControl::OnNotifyAccessStateManagerState(IAccessStateManagerObserver::Param struParam)
{
    if (struParam.eKind == AccessStateNotice_e::DoorStatus)
        EmitDoorStatus(struParam.strChannelId, struParam.iSessionId, struParam.eStatus == DoorStatus_e::Open);
    else if (struParam.eKind == AccessStateNotice_e::DoorContact)
        HandleDoorStateChange(struParam);
}

void CDoorNoticeControl::HandleDoorStateChange(const IAccessStateManagerObserver::Param& param)
{
    if (param.strChannelId.empty() || !GetInterfaceSetManager() || !GetInterfaceSetManager()->GetGroupManager())
        return;
    // A contact of a device that is known to be offline says nothing about the door.
    if (const auto pGroup = Group(param.iSessionId)) {
        GroupLogical::DeviceInfo_t device;
        if (pGroup->GetDevInfoByChnID(param.strChannelId, device) && !device.IsOnline())
            return;
    }
    EmitDoorStatus(param.strChannelId, param.iSessionId, param.eContact == DoorContact_e::Open);
}

} // namespace WindowModule
