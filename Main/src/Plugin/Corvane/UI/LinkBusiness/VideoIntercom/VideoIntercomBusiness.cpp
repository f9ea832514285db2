#include "Corvane/LinkBusiness/VideoIntercom/VideoIntercomBusiness.h"

#include "api/access/AccessControlManager.h"
#include "api/anpr/ANPRMonitorManager.h"
#include "api/group/GroupManager.h"
#include "api/talk/AudioTalkManager.h"
#include "api/user/UserManager.h"
#include "facade/GlobalInfo.h"
#include "facade/InterfaceSetManager.h"
#include "widgets/WyDialog.h"
#include "widgets/WyMessageNotify.h"

#include <QDialog>

namespace Corvane {

using namespace AccessControlLogical;
using namespace GroupLogical::DeviceType;

namespace {

/// Access terminals take calls only with one of these.
constexpr std::uint64_t TerminalCallCapabilities =
    GroupLogical::DeviceCapability::VideoIntercom | GroupLogical::DeviceCapability::AudioIntercom;

/// Whether a device may be the caller of a call number.
bool MayCall(const GroupLogical::DeviceInfo_t& device)
{
    return device.iType != AccessTerminal || device.HasCapability(TerminalCallCapabilities);
}

} // namespace

const std::set<int>& IntercomCallerTypes()
{
    static const std::set<int> types{AccessTerminal,   ManagementStation, DoorStation,   IndoorMonitor,  FenceStation,
                                     EmergencyStation, EmergencyPhone,    IntercomPhone, ConfirmStation, VillaStation};
    return types;
}

const std::set<int>& ParkingLotCallerTypes()
{
    static const std::set<int> types{AccessTerminal, DoorStation, FenceStation, VillaStation};
    return types;
}

CVideoIntercomBusiness::CVideoIntercomBusiness(QObject* parent) : QObject(parent)
{
    qRegisterMetaType<IVideoTalkCenterManagerObserver::Param>(
        "AccessControlLogical::IVideoTalkCenterManagerObserver::Param");
    qRegisterMetaType<GroupLogical::IGroupObserver::Param>("GroupLogical::IGroupObserver::Param");
    connect(this, &CVideoIntercomBusiness::SignalNotifyVideoTalkCenterManagerState, this,
            &CVideoIntercomBusiness::OnNotifyVideoTalkCenterManagerState);
    connect(this, &CVideoIntercomBusiness::SignalNotifyGroupManagerState, this,
            &CVideoIntercomBusiness::OnNotifyGroupManagerState);
}

CVideoIntercomBusiness::~CVideoIntercomBusiness()
{
    m_registration.DetachObservers();
}

void CVideoIntercomBusiness::Init(Vicore::CInterfaceSetManager* pManager, QWidget* pParent)
{
    if (!pManager)
        return;
    m_pInterfaceSetManager = pManager;
    m_pParentWidget = pParent;
    if (!pManager->GetAccessControlManager() || !pManager->GetUserManager())
        return;
    m_registration.AttachObserver(VideoTalkCenter(), static_cast<IVideoTalkCenterManagerObserver*>(this));
    if (GroupLogical::IGroupManager* pGroups = pManager->GetGroupManager())
        m_registration.AttachObserver(pGroups->GetGroup(CurrentSessionId()),
                                      static_cast<GroupLogical::IGroupObserver*>(this));
}

void CVideoIntercomBusiness::UnInit()
{
    m_registration.DetachObservers();
    m_pInterfaceSetManager = nullptr;
    m_pParentWidget = nullptr;
}

void CVideoIntercomBusiness::EndCallAndDeleteLater()
{
    if (!m_pCallDialog)
        return deleteLater();
    // The dialog's own event loop runs inside HandleCallInvitation: ending the call lets it return first.
    m_bDeleteAfterCall = true;
    m_pCallDialog->reject();
}

void CVideoIntercomBusiness::FinishCall()
{
    if (m_bDeleteAfterCall)
        deleteLater();
}

// Notices

void CVideoIntercomBusiness::OnNotify(const IVideoTalkCenterManagerObserver::Param& param)
{
    if (param.eKind == CallNotice_e::Invitation)
        emit SignalNotifyVideoTalkCenterManagerState(param);
}

void CVideoIntercomBusiness::OnNotify(const GroupLogical::IGroupObserver::Param& param)
{
    if (param.eKind == GroupLogical::GroupNotice_e::DeviceStatus)
        emit SignalNotifyGroupManagerState(param);
}

void CVideoIntercomBusiness::OnNotifyVideoTalkCenterManagerState(IVideoTalkCenterManagerObserver::Param struParam)
{
    if (struParam.eKind == CallNotice_e::Invitation && struParam.bIncoming)
        HandleCallInvitation(struParam.strCallNumber, struParam.strCallerName);
}

void CVideoIntercomBusiness::OnNotifyGroupManagerState(GroupLogical::IGroupObserver::Param struParam)
{
    if (struParam.eKind != GroupLogical::GroupNotice_e::DeviceStatus)
        return;
    for (const GroupLogical::IGroupObserver::Notify_Status_t& status : struParam.vecStatus)
        emit SignalDeviceStatusChanged(QString::fromStdString(status.strId), int(status.eStatus));
}

// Invitations

void CVideoIntercomBusiness::HandleCallInvitation(const std::string& strCallerNumber, const std::string& strCallerName)
{
    const auto pCenter = VideoTalkCenter();
    if (!pCenter || strCallerNumber.empty() || !m_pParentWidget)
        return;

    CallInvitationInfo_t stuInvitation;
    if (pCenter->GetInvitationInfo(strCallerNumber, stuInvitation) != 0) {
        ShowNotice(tr("Failed to get call invitation information") + tr("."));
        return DeclineCallInvitation(strCallerNumber, false);
    }
    if (stuInvitation.strClientType != AppClientType && !IsCallNumberExist(QString::fromStdString(strCallerNumber)))
        return DeclineCallInvitation(strCallerNumber, false);
    if (Vicore::CGlobalInfo::Instance().GetVtcallBusyStatue())
        return DeclineCallInvitation(strCallerNumber, true);

    AudioTalkLogical::IAudioTalkManager* pTalk = m_pInterfaceSetManager->GetTalkStream();
    if (pTalk && pTalk->GetTalkState() == AudioTalkLogical::TalkState_e::Talking) {
        ShowNotice(tr("Another device is in audio talk. Call request was declined."));
        return DeclineCallInvitation(strCallerNumber, true);
    }
    ANPRMonitorLogical::IANPRMonitorManager* pAnpr = m_pInterfaceSetManager->GetANPRMonitorManager();
    if (!pTalk || !pAnpr)
        return;

    const auto pEntrances = pAnpr->GetEntranceManager(CurrentSessionId());
    std::string strDeviceId;
    std::string strEntrance;
    if (GetParkingLotDeviceId(strCallerNumber, strDeviceId) && pEntrances
        && pEntrances->GetEntranceChannelOfDevice(strDeviceId, strEntrance)) {
        if (m_bParkingLot)
            OpenParkingLotCall(strDeviceId, strEntrance, strCallerNumber, strCallerName);
        return;
    }
    OpenDoorStationCall(strCallerNumber, strCallerName);
}

void CVideoIntercomBusiness::DeclineCallInvitation(const std::string& strCallerNumber, bool bBusy)
{
    const auto pCenter = VideoTalkCenter();
    if (!pCenter)
        return;
    CallInvitationInfo_t stuInvitation;
    if (pCenter->GetInvitationInfo(strCallerNumber, stuInvitation) != 0)
        return ShowNotice(tr("Failed to get call invitation information") + tr("."));
    if (pCenter->DeclineInvitation({stuInvitation.strCallNumber, stuInvitation.stuIds, bBusy}) != 0)
        ShowNotice(tr("Failed to decline call invitation") + tr("."));
}

bool CVideoIntercomBusiness::IsCallNumberExist(const QString& strCallNumber) const
{
    auto* pGroups = m_pInterfaceSetManager ? m_pInterfaceSetManager->GetGroupManager() : nullptr;
    const auto pGroup = pGroups ? pGroups->GetGroup(CurrentSessionId()) : nullptr;
    if (!pGroup)
        return false;

    const std::string strNumber = strCallNumber.toStdString();
    for (const GroupLogical::DeviceInfo_t& device : pGroup->GetDevicesByTypes(IntercomCallerTypes())) {
        if (!MayCall(device))
            continue;
        // An indoor monitor's master answers to the room's number with a suffix.
        if (device.strCallNumber == strNumber
            || (device.iType == IndoorMonitor
                && (device.strCallNumber == strNumber + "#0" || device.strCallNumber == strNumber + "-0")))
            return true;
    }
    return false;
}

bool CVideoIntercomBusiness::GetParkingLotDeviceId(const std::string& strCallerNumber, std::string& strDeviceId) const
{
    auto* pGroups = m_pInterfaceSetManager ? m_pInterfaceSetManager->GetGroupManager() : nullptr;
    const auto pGroup = pGroups ? pGroups->GetGroup(CurrentSessionId()) : nullptr;
    if (!pGroup)
        return false;
    for (const GroupLogical::DeviceInfo_t& device : pGroup->GetDevicesByTypes(ParkingLotCallerTypes())) {
        if (MayCall(device) && device.strCallNumber == strCallerNumber) {
            strDeviceId = device.strId;
            return true;
        }
    }
    return false;
}

// Helpers

int CVideoIntercomBusiness::CurrentSessionId() const
{
    auto* pUsers = m_pInterfaceSetManager ? m_pInterfaceSetManager->GetUserManager() : nullptr;
    return pUsers ? pUsers->GetSessionId() : -1;
}

std::shared_ptr<IVideoTalkCenterManager> CVideoIntercomBusiness::VideoTalkCenter() const
{
    if (!m_pInterfaceSetManager || !m_pInterfaceSetManager->GetAccessControlManager()
        || !m_pInterfaceSetManager->GetUserManager())
        return nullptr;
    return m_pInterfaceSetManager->GetAccessControlManager()->GetVideoTalkCenterManager(CurrentSessionId());
}

void CVideoIntercomBusiness::ShowNotice(const QString& strText)
{
    WYGUI::WyMessageNotify::Instance().AddTextNotification(strText);
}

} // namespace Corvane
