/*
 * Places and ends video calls, unlocks the doors of intercom devices and tells the windows about
 * results. A call starts in StartVideoCall(), which checks the service and any running audio talk,
 * then RequestVideoCall() resolves the number to a device and sends the request. A busy flag in
 * the global info is raised on an accepted request and lowered when the call is cancelled, ended
 * or reset. Notices of the call centre pass through a queued signal before they are handled, and
 * the number of the last request is kept for cancelling.
 */
#include "WindowModule/VideoIntercom/VideoIntercomControl.h"

#include "WindowModule/Control/PreviewControl.h"
#include "WindowModule/Door/DoorControl.h"
#include "WindowModule/Door/DoorEventInfo.h"
#include "api/group/GroupManager.h"
#include "api/talk/AudioTalkManager.h"
#include "api/user/UserManager.h"
#include "base/Log.h"
#include "facade/ErrorCode.h"
#include "facade/GlobalInfo.h"
#include "facade/InterfaceSetManager.h"
#include "widgets/WyMessageNotify.h"

namespace WindowModule {

using namespace AccessControlLogical;

namespace {

// These two reach only the log line in RequestVideoCall().
constexpr int StartCallArg1 = 2;
constexpr int StartCallArg2 = 1;

// The flag sits in a process-wide singleton, so it stands for a call in any window, not just in
// one control's.
void SetCallBusy(bool bBusy)
{
    Vicore::CGlobalInfo::Instance().SetVtcallBusyStatue(bBusy);
}

// Puts the translated parts together, as in "Failed to start video call:" followed by the reason.
// As a free function it has no tr() of its own and borrows the class's.
QString StartFailure(const QString& strReason)
{
    return CVideoIntercomControl::tr("Failed to start video call") + CVideoIntercomControl::tr(":") + strReason;
}

} // namespace

void ShowCallNotice(const QString& strText)
{
    WYGUI::WyMessageNotify::Instance().AddTextNotification(strText);
}

CVideoIntercomControl::CVideoIntercomControl(QObject* pParent) : CDoorNoticeControl(pParent)
{
    // Needed for the queued connection below, which has to copy the parameter.
    qRegisterMetaType<IVideoTalkCenterManagerObserver::Param>();
    connect(this, &CVideoIntercomControl::SignalNotifyVideoTalkCenterManagerState, this,
            &CVideoIntercomControl::NotifyVideoTalkCenterManagerState, Qt::QueuedConnection);
}

int CVideoIntercomControl::Init()
{
    if (CDoorNoticeControl::Init() != WndResult_Ok)
        return WndResult_Failed;
    // The suffix mode is optional: without a call manager, or if the query gives anything but 0,
    // m_iSuffixMode keeps its value and Init() still succeeds.
    if (const auto pCalls = CallManager(CurrentSessionId())) {
        CallNumberConfig_t config;
        if (pCalls->GetCallNumberConfig(config) == 0)
            m_iSuffixMode = int(config.eSuffix);
    }
    return WndResult_Ok;
}

void CVideoIntercomControl::Observe(int iSessionId, WyPluginAPI::CObserverRegistration& registration)
{
    CDoorNoticeControl::Observe(iSessionId, registration);
    // Uses the same registration as the base class, so detaching it ends both kinds of notice
    // together.
    registration.AttachObserver(CallManager(iSessionId), static_cast<IVideoTalkCenterManagerObserver*>(this));
}

std::shared_ptr<IVideoTalkCenterManager> CVideoIntercomControl::CallManager(int iSessionId) const
{
    IAccessControlManager* pAccess = AccessControl();
    return pAccess ? pAccess->GetVideoTalkCenterManager(iSessionId) : nullptr;
}

// Accepts a channel id or a device's own code, trying the channel first. RequestVideoCall() relies
// on this, as it passes in a device id.
bool CVideoIntercomControl::FindDevice(int iSessionId, const std::string& strId,
                                       GroupLogical::DeviceInfo_t& device) const
{
    const auto pGroup = Group(iSessionId);
    return pGroup && (pGroup->GetDevInfoByChnID(strId, device) || pGroup->GetDevInfoByCode(strId, device));
}

void CVideoIntercomControl::OnNotify(const IVideoTalkCenterManagerObserver::Param& param)
{
    emit SignalNotifyVideoTalkCenterManagerState(param);
}

void CVideoIntercomControl::NotifyVideoTalkCenterManagerState(IVideoTalkCenterManagerObserver::Param struParam)
{
    OnNotifyVideoTalkCenterManagerState(struParam);
}

// Calls

bool CVideoIntercomControl::StartVideoCall(const SiteChannelInfo_t& channel)
{
    // A warning only; the call goes on after it.
    if (Vicore::CGlobalInfo::Instance().IsReusedUser())
        ShowCallNotice(tr("When users are logged in from multiple clients at the same time, video call becomes "
                          "abnormal. To make sure the video call function works normally, we recommend disabling the "
                          "multi-client login function in the User module."));
    if (!IsServiceOnline()) {
        ShowCallNotice(tr("Video call service is offline."));
        return false;
    }
    auto* pTalk = GetInterfaceSetManager() ? GetInterfaceSetManager()->GetTalkStream() : nullptr;
    // A running audio talk blocks the call before any device is looked up.
    if (pTalk && pTalk->GetTalkState() == AudioTalkLogical::TalkState_e::Talking) {
        ShowCallNotice(tr("Failed to call. The device you are trying to call is already in another audio call."));
        return false;
    }
    GroupLogical::DeviceInfo_t device;
    if (!FindDevice(channel.iSessionID, channel.strChannelId.toStdString(), device))
        return false;
    // The busy flag is raised only if the request was accepted, so a refused call leaves nothing
    // to clear.
    if (RequestVideoCall(channel.iSessionID, QString::fromStdString(device.strCallNumber)))
        SetCallBusy(true);
    return true;
}

bool CVideoIntercomControl::RequestVideoCall(int iSessionId, const QString& strNumber)
{
    const auto pCalls = CallManager(iSessionId);
    if (!Group(iSessionId) || !pCalls)
        return false;

    // Stored before the search, because FindCalleeChannel() reads the number from here and not
    // from an argument. CancelVideoCall() sends it again later.
    m_strCallNumber = strNumber;
    const QString strCallee = FindCalleeChannel(iSessionId, false);
    if (strCallee.isEmpty())
        return false;
    GroupLogical::DeviceInfo_t callee;
    if (!FindDevice(iSessionId, strCallee.toStdString(), callee)) {
        ShowCallNotice(StartFailure(tr("Device information not found.")));
        return false;
    }
    // Kept before the online check, so they describe the last device found even if it turns out to
    // be offline.
    m_iDeviceType = callee.iType;
    m_ullCapabilities = callee.ullCapabilities;
    if (!callee.IsOnline()) {
        ShowCallNotice(StartFailure(tr("The device you are trying to call is offline.")));
        return false;
    }
    CallStartRequest request;
    request.strCallee = strCallee.toStdString();
    KLOG_INFO("StartVideoCall callee = %s, %d, %d", request.strCallee.c_str(), StartCallArg1, StartCallArg2);
    // Only a negative result is a failure; 0 and above count as started.
    if (pCalls->StartVideoCall(request) < 0) {
        ShowCallNotice(tr("Failed to start video call") + tr("."));
        return false;
    }
    m_iCallState = CallState_Requested;
    return true;
}

// Returns the id of a device, not of a channel, or an empty string. The candidates are tried in
// the order the group lists them, so if two devices share a number the first one is called.
QString CVideoIntercomControl::FindCalleeChannel(int iSessionId, bool bSilent)
{
    const QString strNotFound = StartFailure(tr("The number you are trying to call does not exist."));
    if (m_strCallNumber.isEmpty()) {
        ShowCallNotice(strNotFound);
        return {};
    }
    const auto* pFacade = GetInterfaceSetManager();
    if (!pFacade || !pFacade->GetGroupManager() || !pFacade->GetUserManager())
        return {};
    const auto pGroup = Group(iSessionId);
    // Without a group the list is empty and the search ends like one without a match.
    const auto candidates =
        pGroup ? pGroup->GetDevicesByTypes(IntercomRules::CalleeTypes()) : std::vector<GroupLogical::DeviceInfo_t>();
    for (const GroupLogical::DeviceInfo_t& device : candidates) {
        // The query selects by type alone; this check also weighs the device's capabilities.
        if (!IntercomRules::IsCalleeCandidate(device.iType, device.ullCapabilities))
            continue;
        if (IntercomRules::MatchesCallNumber(QString::fromStdString(device.strCallNumber), m_strCallNumber,
                                             m_iSuffixMode))
            return QString::fromStdString(device.strId);
    }
    if (!bSilent)
        ShowCallNotice(strNotFound);
    return {};
}

// Flag and state change only when the request is accepted. On failure the busy flag stays up,
// since the call may still be running. The answer of the other side comes later as a notice, which
// resets the call.
void CVideoIntercomControl::CancelVideoCall(int iSessionId)
{
    const auto pCalls = CallManager(iSessionId);
    if (!pCalls)
        return;
    CallCancelRequest request;
    request.strCallNumber = m_strCallNumber.toStdString();
    request.iCallId = m_iCallId;
    request.iDialogId = m_iSecondCallId;
    if (pCalls->CancelVideoCall(request) != 0) {
        ShowCallNotice(tr("Failed to cancel the video call") + tr("."));
        return;
    }
    SetCallBusy(false);
    m_iCallState = CallState_Cancelled;
}

// As with cancelling, the busy flag falls only on success. The call state is not changed here.
void CVideoIntercomControl::EndVideoCall(int iSessionId)
{
    const auto pCalls = CallManager(iSessionId);
    if (!pCalls)
        return;
    if (pCalls->EndVideoCall() != 0) {
        ShowCallNotice(tr("Failed to end the video call") + tr("."));
        return;
    }
    SetCallBusy(false);
}

// Clears the busy flag without looking at a result, unlike the cancel and end methods.
void CVideoIntercomControl::ResetVideoCall(int iSessionId)
{
    const auto pCalls = CallManager(iSessionId);
    if (!pCalls)
        return;
    pCalls->ResetCall();
    SetCallBusy(false);
}

bool CVideoIntercomControl::ToggleVideoCall(const SiteChannelInfo_t& channel, bool bOpen)
{
    if (bOpen)
        return StartVideoCall(channel);
    CancelVideoCall(channel.iSessionID);
    return true;
}

// Doors

bool CVideoIntercomControl::DoorChannels(int iSessionId, const QString& strChannelId,
                                         std::vector<GroupLogical::ChannelInfo_t>& doors)
{
    // The result tells whether the device could be read, not whether it has doors: true with an
    // empty list means a device without any.
    GroupLogical::DeviceInfo_t device;
    GroupLogical::DeviceChannels_t channels;
    const auto pGroup = Group(iSessionId);
    if (!pGroup || !FindDevice(iSessionId, strChannelId.toStdString(), device)
        || !pGroup->QueryDeviceInfo(device.strId, channels))
        return false;
    // The order of this list matters: Unlock() and GetUnlockTexts() both take entry 0 as the first
    // door and entry 1 as the second.
    doors = channels.Channels(GroupLogical::ChannelKind_e::Door);
    return true;
}

// iDoor counts from 0 and only 0 and 1 are served. With a single door, 0 picks doors[0], while 1
// fails the size check and leaves strDoorId empty for the lookup that follows.
int CVideoIntercomControl::Unlock(const SiteChannelInfo_t& channel, int iDoor)
{
    IAccessControlManager* pAccess = AccessControl();
    const auto* pFacade = GetInterfaceSetManager();
    if (!pAccess || !pFacade->GetGroupManager() || !pFacade->GetUserManager())
        return WndResult_InvalidWnd;
    const auto pGroup = Group(channel.iSessionID);
    const auto pDoors = pAccess->GetDoorManager(channel.iSessionID);
    if (!pGroup || !pDoors)
        return WndResult_InvalidWnd;

    std::vector<GroupLogical::ChannelInfo_t> doors;
    if (!DoorChannels(channel.iSessionID, channel.strChannelId, doors))
        return WndResult_Failed;
    std::string strDoorId;
    if (iDoor == 0 && !doors.empty())
        strDoorId = doors[0].strId;
    else if (iDoor == 1 && doors.size() >= 2)
        strDoorId = doors[1].strId;

    GroupLogical::ChannelInfo_t door;
    if (!pGroup->GetChannelInfoByCode(strDoorId, door))
        return WndResult_Failed;
    // The online state belongs to the device behind the door. A device that cannot be found gives
    // the same result as one that is offline.
    GroupLogical::DeviceInfo_t device;
    if (!pGroup->GetDevInfoByChnID(strDoorId, device) || !device.IsOnline())
        return WndResult_DeviceOffline;
    return pDoors->ControlDoor(strDoorId, DoorCommand_e::Open);
}

// Returns the number of doors, which can exceed the two texts: three doors give 3 but fill only
// strFirst and strSecond. A single door named "Gate" gives 1 and "Gate Unlock", and strSecond
// keeps what the caller had in it.
int CVideoIntercomControl::GetUnlockTexts(int iSessionId, const QString& strChannelId, QString& strFirst,
                                          QString& strSecond)
{
    const auto* pFacade = GetInterfaceSetManager();
    if (!AccessControl() || !pFacade->GetGroupManager() || !pFacade->GetUserManager())
        return WndResult_InvalidWnd;
    std::vector<GroupLogical::ChannelInfo_t> doors;
    if (!DoorChannels(iSessionId, strChannelId, doors))
        return 0;
    if (!doors.empty())
        strFirst = QString::fromStdString(doors[0].strName) + " " + tr("Unlock");
    if (doors.size() >= 2)
        strSecond = QString::fromStdString(doors[1].strName) + " " + tr("Unlock");
    return int(doors.size());
}

bool CVideoIntercomControl::GetLinkedChannels(const SiteChannelInfo_t& channel, std::vector<std::string>& ids) const
{
    return LinkedChannelsOf(GetInterfaceSetManager(), channel, ids);
}

void CVideoIntercomControl::RequestOpenVideo(int iWndIndex, const QString& strFirst, const QString& strSecond)
{
    // Opens nothing itself; the event carries the window's index so that the receiver knows where
    // the video belongs.
    EmitControlEvent(iWndIndex, CtrlEvent_OpenVideo, strFirst, strSecond);
}

// The new control is a child of this one and is deleted with it at the latest.
CPreviewControl* CVideoIntercomControl::CreatePreviewControl(int iWndIndex)
{
    auto* pControl = new CPreviewControl(this);
    // Handed over before Init(), so that initialisation can already use it.
    pControl->SetInterfaceSetManager(GetInterfaceSetManager());
    pControl->Init();
    pControl->SetWndIndex(iWndIndex);
    // Joins signal to signal, so listeners of this control hear the talk state without knowing the
    // preview control.
    connect(pControl, &CPreviewControl::SignalUpdateTalkState, this, &CVideoIntercomControl::SignalUpdateTalkState);
    return pControl;
}

// Notices

void CVideoIntercomControl::OnNotifyDoorManagerState(IDoorManagerObserver::Param struParam)
{
    // Lets through only the answer whose sequence equals m_iDoorRequestId; results of other unlock
    // requests are dropped.
    if (struParam.eKind != DoorNotice_e::IntercomUnlock || struParam.iSequence != m_iDoorRequestId)
        return;
    // Sent with NoWndIndex, as the notice is not matched to a window here.
    EmitControlEvent(NoWndIndex, CtrlEvent_IntercomDoorResult, struParam.iResult,
                     QString::fromStdString(struParam.strText));
}

void CVideoIntercomControl::OnNotifyVideoTalkCenterManagerState(IVideoTalkCenterManagerObserver::Param struParam)
{
    if (struParam.eKind != CallNotice_e::CancelResult)
        return;
    // The error is shown but does not end the handling: with a result other than 0 the user sees
    // the notice, and the reset below still runs.
    if (struParam.iResult != 0)
        ShowCallNotice(Vicore::CErrorCode::GetErroCodeInfor(tr("Failed to cancel the video call"), struParam.iResult,
                                                            true, struParam.iSessionId));
    // Whatever the answer, the call is over.
    if (const auto pCalls = CallManager(struParam.iSessionId)) {
        // Uses the session named in the notice, so the reset goes to the call manager that
        // answered.
        pCalls->ResetCall();
        SetCallBusy(false);
    }
}

} // namespace WindowModule
