/*
 * Sets up and tears down a live video control, answers questions about the channel it holds, and
 * carries requests to the session's logic objects. HoldChannel stores the channel and refreshes
 * what m_info knows from its records. Notices enter through the OnNotify overloads, which filter
 * them and pass them on by queued calls or signals, so that the handlers can use the control's
 * state on its own thread. An answer is matched to its request by sequence number, held in
 * m_requests or, where only the latest request counts, in a member of its own.
 */
#include "WindowModule/Control/PreviewControl.h"

#include "WindowModule/Menu/WndRClickAction.h"
#include "api/group/GroupManager.h"
#include "api/user/User.h"
#include "base/Log.h"
#include "facade/GlobalInfo.h"
#include "facade/InterfaceSetManager.h"

namespace WindowModule {

using namespace std::chrono_literals;
using namespace DeviceFuncLogical;
using namespace RemoteConfigLogical;
using GroupLogical::ChannelInfo_t;
using GroupLogical::DeviceInfo_t;

namespace {

/// A camera ends a move by itself when the command is not repeated.
constexpr auto PtzRepeatInterval = 8s;
// Counted from the last talk start that UpdateTalkState was told of; each further start sets it
// back to the full time.
constexpr auto LowPowerTalkLimit = 116s;

} // namespace

CPreviewControl::CPreviewControl(QObject* pParent) : CBaseVideoControl(VideoKind_e::Live, pParent)
{
    // Not single-shot, unlike the talk timer: it fires every 8 seconds until it is stopped.
    m_ptzRepeatTimer.setInterval(PtzRepeatInterval);
    m_talkStopTimer.setInterval(LowPowerTalkLimit);
    m_talkStopTimer.setSingleShot(true);
    connect(&m_ptzRepeatTimer, &QTimer::timeout, this, &CPreviewControl::OnAutoReatCommandTimeOut);
    connect(&m_talkStopTimer, &QTimer::timeout, this, &CPreviewControl::OnTalkStopTimeOut);
    // The captures' signals leave from the logic threads.
    qRegisterMetaType<PreviewLogical::IPreviewObserver::PictureInfo_t>();
    qRegisterMetaType<VideoLogical::CaptureType_e>();
}

CPreviewControl::~CPreviewControl()
{
    // The manager, as the parent, may already be half destroyed.
    disconnect(this, &CWndControl::SignalControlGeneralEvent, nullptr, nullptr);
    // Named with its class, since a virtual call in a destructor does not reach a derived class
    // anyway. Clean-up therefore happens even if nobody called UnInit before.
    CPreviewControl::UnInit();
}

int CPreviewControl::Init()
{
    // Tested before anything is attached, so a failed Init leaves no observer or connection of its
    // own behind.
    if (!Talk() || !RemoteConfig() || !GetInterfaceSetManager()->GetUserManager())
        return WndResult_Failed;
    // The talk observer lives from Init to UnInit, whereas the observers of
    // RegisterSessionObservers belong to one session.
    m_talkObserver.AttachObserver(Talk(), this);
    // Both signals leave from the logic threads; a control that could not be set up is not wired.
    qRegisterMetaType<GroupLogical::IGroupObserver::Param>();
    // UniqueConnection keeps a second Init from making the handler run twice for each notice.
    connect(this, &CPreviewControl::sgnNotifyGroupManagerState, this, &CPreviewControl::OnNotifyGroupManagerState,
            Qt::UniqueConnection);
    connect(this, &CPreviewControl::sgnRecordFinish, this, &CPreviewControl::OnRecordFinish, Qt::UniqueConnection);
    return CBaseVideoControl::Init();
}

// Undoes Init, and may run again from the destructor. The video is closed first, while the
// observers are still attached. The connection of sgnRecordFinish is not cut here, so a recording
// that finishes after the close can still be told.
void CPreviewControl::UnInit()
{
    if (IsOpened())
        CloseVideo();
    UnregisterSessionObservers();
    disconnect(this, &CPreviewControl::sgnNotifyGroupManagerState, this, &CPreviewControl::OnNotifyGroupManagerState);
    m_talkObserver.DetachObservers();
    CBaseVideoControl::UnInit();
}

void CPreviewControl::AttachInterfaceSet(CWndRClickAction* pAction) const
{
    if (pAction)
        pAction->SetInterfaceSetManager(GetInterfaceSetManager());
}

// State

void CPreviewControl::HoldChannel(const SiteChannelInfo_t& channel)
{
    // Assigns only the SiteChannelInfo_t part; the rest of the open request, such as its callback
    // ids, stays as it was.
    static_cast<SiteChannelInfo_t&>(m_info.request) = channel;
    // Must follow the assignment above, which would otherwise bring the unresolved session id
    // back.
    m_info.request.iSessionID = Vicore::CGlobalInfo::Instance().ResolveSessionId(channel.iSessionID);
    m_info.strChannelId = channel.strChannelId.toStdString();
    // Comes last, since the records are looked up by the session and channel just stored.
    RefreshDeviceInfo();
}

// Without a preview object the state reads Stopped, so callers need no null test.
PreviewLogical::PreviewState_e CPreviewControl::GetPlayState() const
{
    return m_pPreview ? m_pPreview->GetPlayState() : PreviewLogical::PreviewState_e::Stopped;
}

// Names the object that the window plays. With bPreferLink the first linked id that is set is
// returned, in the order access channel, auxiliary id, callback 10, callback 400, even if no
// preview exists.
std::string CPreviewControl::GetPlayObjectId(bool bPreferLink) const
{
    const PreviewOpenReq_t& request = m_info.request;
    if (bPreferLink) {
        for (const QString& strId :
             {request.strAccessChannelId, request.strAuxId, request.strCallbackId10, request.strCallbackId400}) {
            if (!strId.isEmpty())
                return strId.toStdString();
        }
    }
    // A window that holds no channel plays nothing that an id could name.
    if (!m_pPreview || m_info.bReopened || m_info.strChannelId.empty())
        return {};
    // An id in strCallbackId400 replaces the channel's own id also when no link was asked for.
    return request.strCallbackId400.isEmpty() ? m_info.strChannelId : request.strCallbackId400.toStdString();
}

// The access channel comes before the auxiliary id; empty if neither is set.
std::string CPreviewControl::GetLinkId() const
{
    const PreviewOpenReq_t& request = m_info.request;
    return (request.strAccessChannelId.isEmpty() ? request.strAuxId : request.strAccessChannelId).toStdString();
}

std::string CPreviewControl::QueryChannelText() const
{
    return QueryChannelText(GetSessionId()).toStdString();
}

// True when at least one feature needs the data that comes with the video: an active alarm, an
// overlay, a till, a remote recording or a split view. Without a preview there is nothing to read,
// whatever is switched on.
bool CPreviewControl::NeedsVideoData() const
{
    return m_pPreview
           && (m_alarm.bActive || IsAnyIvsOverlayOn() || !m_info.PosChannelId().isEmpty() || IsRemoteRecord()
               || m_info.iSplitMode != 0);
}

// Look-ups

bool CPreviewControl::GetChannelInfoById(const std::string& strChannelId, DeviceInfo_t& device) const
{
    const Vicore::CInterfaceSetManager* pFacade = GetInterfaceSetManager();
    // The user manager is not used here, but without it the answer is false, just as without a
    // facade.
    if (!pFacade || !pFacade->GetUserManager())
        return false;
    const auto pGroup = Group();
    return pGroup && pGroup->GetDevInfoByChnID(strChannelId, device);
}

bool CPreviewControl::IsRadarDevice() const
{
    const auto channel = FindChannel();
    return channel && channel->IsRadar();
}

bool CPreviewControl::IsTalkSupported() const
{
    const auto device = FindDevice();
    const auto channel = FindChannel();
    return device && channel && channel->IsRadar();
}

// Access devices, intercoms and lift controllers count as intercom channels. An empty id or a
// channel without a device record does not.
bool CPreviewControl::IsIntercomChannel(const SiteChannelInfo_t& channel) const
{
    if (channel.strChannelId.isEmpty())
        return false;
    // Without the logic to ask, the channel is taken for an intercom one, so that no talk button is offered.
    const Vicore::CInterfaceSetManager* pFacade = GetInterfaceSetManager();
    if (!pFacade || !pFacade->GetGroupManager() || !pFacade->GetUserManager())
        return true;

    // The session comes from the channel that is asked about, which need not be the one this
    // control shows.
    const auto pGroup = Vicore::GetGroup(GetInterfaceSetManager(), channel.iSessionID);
    DeviceInfo_t device;
    return pGroup && pGroup->GetDevInfoByChnID(channel.strChannelId.toStdString(), device)
           && (device.IsAccessDevice() || device.IsIntercomDevice()
               || device.iType == GroupLogical::DeviceType::LiftController);
}

// True only for an AnprCamera on one of the two compact server kinds. A missing user or group
// gives false.
bool CPreviewControl::IsSpecialDevice() const
{
    using UserLogical::ServerKind_e;
    const auto pUser = Vicore::GetUser(GetInterfaceSetManager(), GetSessionId());
    if (!pUser || !Group()
        || (pUser->GetServerKind() != ServerKind_e::Compact && pUser->GetServerKind() != ServerKind_e::CompactNoConfig))
        return false;
    DeviceInfo_t device;
    return GetChannelInfoById(m_info.strChannelId, device) && device.iType == GroupLogical::DeviceType::AnprCamera;
}

// False while there is no group to ask or no channel held, so a window is not taken for orphaned
// merely because its session is gone.
bool CPreviewControl::IsChannelMissing() const
{
    const auto pGroup = Group();
    if (!pGroup || m_info.strChannelId.empty())
        return false;
    DeviceInfo_t device;
    // After a reopen strChannelId holds a device's code, not a channel's, so it has to be looked
    // up among the devices.
    return m_info.bReopened ? !pGroup->GetDevInfoByCode(m_info.strChannelId, device) : !FindChannel();
}

// Asks the device's record for channels of kind AlarmOutput, so the outputs need not belong to the
// channel that is shown.
bool CPreviewControl::HasAlarmOutputs() const
{
    const auto pGroup = Group();
    GroupLogical::DeviceChannels_t device;
    return pGroup && pGroup->QueryDeviceInfo(m_info.strDeviceCode, device)
           && !device.Channels(GroupLogical::ChannelKind_e::AlarmOutput).empty();
}

// Compares the running stream with the channel's present record. A missing record yields no
// change; that case is for IsChannelMissing.
ChannelChange_t CPreviewControl::CheckDeviceUpdate() const
{
    ChannelChange_t change;
    if (const auto channel = FindChannel()) {
        // A count of 0 is read as 1, so the first stream is never reopened for it. With stream 3
        // running and a count of 2, 3 > 2 asks for a reopen.
        change.bReopen = m_info.iStreamType > std::max(channel->iStreamCount, 1);
        // A refresh is for a fisheye view that is on although the channel has lost the capability.
        // A reopen rules it out, so at most one of the two is set.
        change.bRefresh = !change.bReopen && GetFisheyeMode().IsOn()
                          && !channel->HasCapability(GroupLogical::ChannelCapability::Fisheye);
    }
    return change;
}

// Each record is looked up by itself; one that is not found leaves the old values in place. The
// channel goes first, because SetChannel resets the flags to which SetDevice may add focus.
void CPreviewControl::RefreshDeviceInfo()
{
    if (const auto channel = FindChannel())
        m_info.SetChannel(*channel);
    if (const auto device = FindDevice())
        m_info.SetDevice(*device);
    // The movement state is derived anew only while the stream is counted; at other times the
    // fields change and eVideoState stays.
    if (m_bCounted)
        UpdateVideoState();
}

void CPreviewControl::UpdateVideoState()
{
    m_info.eVideoState = m_info.DeriveVideoState();
}

// Main is allowed whatever the count, even 0. Any other type must lie from Sub up to iStreamCount,
// and the count itself may not exceed Third: with a count of 2, type 3 is refused.
bool CPreviewControl::HasStreamRight(int iStreamType, int iStreamCount)
{
    using VideoLogical::StreamType_e;
    return iStreamType == int(StreamType_e::Main)
           || (iStreamType >= int(StreamType_e::Sub) && iStreamType <= iStreamCount
               && iStreamCount <= int(StreamType_e::Third));
}

// The session's objects

AudioTalkLogical::IAudioTalkManager* CPreviewControl::Talk() const
{
    // Null without an interface set or its talk logic, so callers test the result before use.
    return GetInterfaceSetManager() ? GetInterfaceSetManager()->GetTalkStream() : nullptr;
}

IDeviceFunctionManager* CPreviewControl::DeviceFunctions() const
{
    return GetInterfaceSetManager() ? GetInterfaceSetManager()->GetDeviceFunctionManager() : nullptr;
}

IRemoteConfigManager* CPreviewControl::RemoteConfig() const
{
    return GetInterfaceSetManager() ? GetInterfaceSetManager()->GetRemoteConfigManager() : nullptr;
}

// Fetched anew at each call by the current session id, as are the accessors below, so they follow
// a change of session by themselves. Null when the manager is missing.
std::shared_ptr<IDeviceFunction> CPreviewControl::DeviceFunction() const
{
    return DeviceFunctions() ? DeviceFunctions()->GetDeviceFunction(GetSessionId()) : nullptr;
}

std::shared_ptr<IPtzFunction> CPreviewControl::Ptz() const
{
    return DeviceFunctions() ? DeviceFunctions()->GetPtzFunction(GetSessionId()) : nullptr;
}

std::shared_ptr<IEventConfig> CPreviewControl::EventConfig() const
{
    return RemoteConfig() ? RemoteConfig()->GetEventConfig(GetSessionId()) : nullptr;
}

std::shared_ptr<IRecordConfig> CPreviewControl::RecordConfig() const
{
    return RemoteConfig() ? RemoteConfig()->GetRecordConfig(GetSessionId()) : nullptr;
}

std::shared_ptr<ISystemConfig> CPreviewControl::SystemConfig() const
{
    return RemoteConfig() ? RemoteConfig()->GetSystemConfig(GetSessionId()) : nullptr;
}

std::shared_ptr<AlarmLogical::IAlarmFunction> CPreviewControl::AlarmFunction() const
{
    auto* pAlarms = GetInterfaceSetManager() ? GetInterfaceSetManager()->GetAlarmManager() : nullptr;
    return pAlarms ? pAlarms->GetAlarmFunction(GetSessionId()) : nullptr;
}

// Attaches this control to the objects of the current session. GetSessionId must already give the
// new session here, and the observers of the old one have to be removed through
// UnregisterSessionObservers.
void CPreviewControl::RegisterSessionObservers()
{
    m_sessionObservers.AttachObserver(DeviceFunction(), this);
    m_sessionObservers.AttachObserver(EventConfig(), this);
    m_sessionObservers.AttachObserver(RecordConfig(), this);
    m_sessionObservers.AttachObserver(SystemConfig(), this);
    m_sessionObservers.AttachObserver(AlarmFunction(), this);
    m_sessionObservers.AttachObserver(Group(), this);
    m_sessionObservers.AttachObserver(Ptz(), this);
    if (DeviceFunctions())
        m_sessionObservers.AttachObserver(DeviceFunctions()->GetPosAccess(GetSessionId()), this);
}

// Takes the session as a parameter because a talk may end after the window has moved to another
// one. Without a user for that session nothing is written.
void CPreviewControl::WriteOperateLog(int iSessionId, const char* szCode, const QString& strText, bool bSuccess) const
{
    if (const auto pUser = Vicore::GetUser(GetInterfaceSetManager(), iSessionId))
        pUser->AddOperationLog({szCode, QDateTime::currentSecsSinceEpoch(), strText.toStdString(), bSuccess});
}

// From the logic threads to this one

template <typename Notice>
void CPreviewControl::Queue(void (CPreviewControl::*handler)(const Notice&), const Notice& param)
{
    // The notice is copied into the call, as the caller's reference need not outlive this
    // function. With this as context, the handler runs in the control's thread, and Qt drops the
    // call if the control is destroyed first.
    QMetaObject::invokeMethod(
        this, [this, handler, param] { (this->*handler)(param); }, Qt::QueuedConnection);
}

void CPreviewControl::OnNotify(const IPreviewObserver::Param& param)
{
    using PreviewLogical::PreviewNotice_e;
    // Files and pictures count even when their stream has been closed since, so they need none of the control's state.
    const QString strPath = QString::fromStdString(param.picture.strPath);
    switch (param.eKind) {
    case PreviewNotice_e::RecordFinished:
        return emit sgnRecordFinish(QVariant::fromValue(param.record));
    case PreviewNotice_e::PictureCaptured:
        return emit sgnNotifyCapturePicture(param.iSessionId, param.iResult, param.picture,
                                            QString::fromStdString(param.strChannelId));
    case PreviewNotice_e::SearchPictureCaptured:
        return emit sgnNotifyFyndraCapturePicture(param.iResult, param.eCaptureType, strPath);
    case PreviewNotice_e::CachePictureCaptured:
        return emit sgnNotifyTempCapturePicture(param.iResult, param.picture);
    case PreviewNotice_e::FilePictureCaptured:
        return emit sgnNotifyOnvifFishEyeFyndraCapturePicture(param.iResult, param.eCaptureType, strPath);
    default:
        // The remaining kinds concern the state of the preview, so they wait for the control's own
        // thread.
        return Queue(&CPreviewControl::OnNotifyPreviewState, param);
    }
}

void CPreviewControl::OnNotify(const IAudioTalkObserver::Param& param)
{
    // Notices about talks of other owners are dropped before they are queued.
    if (param.pOwner == this)
        Queue(&CPreviewControl::OnNotifyTalkState, param);
}

void CPreviewControl::OnNotify(const IDeviceFunctionObserver::Param& param)
{
    Queue(&CPreviewControl::OnNotifyDeviceFunctionState, param);
}

void CPreviewControl::OnNotify(const IGroupObserver::Param& param)
{
    // Only looks whether the sequence is awaited and leaves it in m_requests;
    // OnNotifyGroupManagerState removes it on the control's thread.
    if (param.eKind == GroupLogical::GroupNotice_e::DevicesLoaded && m_requests.HasSeqIn(param.iSequence))
        emit sgnNotifyGroupManagerState(param);
}

void CPreviewControl::OnNotify(const IEventConfigObserver::Param& param)
{
    // The other kinds are dropped here, before the notice is copied and queued.
    if (param.eKind == EventConfigNotice_e::CustomButtons)
        Queue(&CPreviewControl::OnNotifyEventConfigState, param);
}

void CPreviewControl::OnNotify(const IAlarmFunctionObserver::Param& param)
{
    if (param.eKind == AlarmLogical::AlarmNotice_e::CustomButtonResult)
        Queue(&CPreviewControl::OnNotifyAlarmFunctionState, param);
}

void CPreviewControl::OnNotify(const IPtzObserver::Param& param)
{
    Queue(&CPreviewControl::OnNotifyPtzState, param);
}

void CPreviewControl::OnNotify(const IRecordConfigObserver::Param& param)
{
    if (param.eKind == RecordConfigNotice_e::RecordPlan)
        Queue(&CPreviewControl::OnNotifyRecordConfigState, param);
}

void CPreviewControl::OnNotify(const ISystemConfigObserver::Param& param)
{
    if (param.eKind == SystemConfigNotice_e::TrackingPoints)
        Queue(&CPreviewControl::OnNotifySystemConfigState, param);
}

void CPreviewControl::OnNotify(const IPosObserver::Param& param)
{
    Queue(&CPreviewControl::NotifyPosState, param);
}

// Requests and their answers

void CPreviewControl::OnNotifyGroupManagerState(const IGroupObserver::Param& param)
{
    // ClearSeq stands first so that a failed answer is taken off the list as well. It is false for
    // a sequence nobody here waits for.
    if (!m_requests.ClearSeq(param.iSequence) || param.iResult != WndResult_Ok)
        return;
    const std::vector<std::string>& ids = param.vecChannelIds;
    // The answer may cover many channels; the records are read again only if the one held is among
    // them.
    if (std::find(ids.begin(), ids.end(), m_info.strChannelId) != ids.end())
        RefreshDeviceInfo();
}

void CPreviewControl::RequestEventConfig(const std::string& strChannelId)
{
    // Overwrites the number of the former request, so its answer will no longer match.
    if (const auto pConfig = EventConfig())
        m_iButtonsRequest = pConfig->RequestCustomButtons(strChannelId);
}

void CPreviewControl::OnNotifyEventConfigState(const IEventConfigObserver::Param& param)
{
    // Only the last request counts: the window asked again because its channel changed.
    if (param.iSequence > 0 && param.iSequence == m_iButtonsRequest)
        emit sgnGeneralPreviewEvent(PreviewEvent_CustomButtons, param.iResult, param.iSequence);
}

// Meant for the sequence sent along with PreviewEvent_CustomButtons. Without an event
// configuration buttons is left as it was.
void CPreviewControl::GetCustomButtons(int iSequence, std::vector<CustomButtonInfo_t>& buttons) const
{
    if (const auto pConfig = EventConfig())
        buttons = pConfig->GetCustomButtonList(iSequence);
}

void CPreviewControl::RequestRecordPlan()
{
    // With no channel held no request is sent, so there is no sequence to wait for.
    if (const auto pConfig = RecordConfig(); pConfig && !m_info.strChannelId.empty())
        m_requests.InsertSeq(pConfig->RequestRecordPlan(m_info.strChannelId));
}

void CPreviewControl::OnNotifyRecordConfigState(const IRecordConfigObserver::Param& param)
{
    const auto pConfig = RecordConfig();
    // The sequence is cleared before the configuration is tested, so it does not linger when the
    // session's objects have gone.
    if (!m_requests.ClearSeq(param.iSequence) || !pConfig)
        return;
    const std::vector<RecordPlan_t> plans = pConfig->GetRecordPlan(param.strChannelId);
    // True if at least one plan is enabled; an empty list gives false.
    emit sgnGeneralPreviewEvent(
        PreviewEvent_TagRequest,
        std::any_of(plans.begin(), plans.end(), [](const RecordPlan_t& plan) { return plan.bEnabled; }));
}

void CPreviewControl::RequestDeviceCommunication()
{
    if (const auto pConfig = SystemConfig())
        m_iLinkedChannelsRequest = pConfig->RequestLinkedChannelInfo(m_info.strChannelId);
}

// Accepts only the answer to the latest request for linked channels.
void CPreviewControl::OnNotifySystemConfigState(const ISystemConfigObserver::Param& param)
{
    // Numbers below 1 are refused first, so a notice with sequence 0 cannot match a member that
    // holds 0.
    if (param.iSequence < 1 || param.iSequence != m_iLinkedChannelsRequest)
        return;
    if (param.iResult != WndResult_Ok) {
        KLOG_ERROR("Failed to update cover Info.");
        ShowErrorNotice(tr("Failed to obtain the linked channel"), param.iResult);
    }
    // Sent after a failure too, with false, so a receiver does not keep an earlier true.
    emit sgnGeneralPreviewEvent(PreviewEvent_VisualTrackAvailable,
                                param.iResult == WndResult_Ok && !param.vecTrackingPoints.empty());
}

// The answer comes as a ChannelQuery notice, the same kind that RequestMapLocation gets;
// OnNotifyDeviceFunctionState tells the two apart.
void CPreviewControl::RequestPtzStatus(const std::string& strChannelId)
{
    if (const auto pDevice = DeviceFunction(); pDevice && !strChannelId.empty())
        m_requests.InsertSeq(pDevice->RequestPtzStatus({strChannelId}));
}

void CPreviewControl::RequestMapLocation(const std::string& strChannelId)
{
    if (const auto pDevice = DeviceFunction(); pDevice && !strChannelId.empty())
        m_requests.InsertSeq(pDevice->RequestChannelLocations({strChannelId}));
}

void CPreviewControl::OnNotifyDeviceFunctionState(const IDeviceFunctionObserver::Param& param)
{
    // Point values are passed on before the sequence test, so they do not depend on an entry in
    // m_requests.
    if (param.eKind == DeviceNotice_e::PointValue)
        return HandlePointValue(param);

    const auto pDevice = DeviceFunction();
    if (!m_requests.ClearSeq(param.iSequence) || !pDevice)
        return;
    // Passed on before the result is tested, because ChooseAudioFile shows the failure notice
    // itself.
    if (param.eKind == DeviceNotice_e::AudioFileList)
        return ChooseAudioFile(param.iResult);
    if (param.eKind != DeviceNotice_e::ChannelQuery || param.iResult != WndResult_Ok)
        return;
    // Which request was answered shows in which result list is filled for the sequence. If both
    // are empty, no event is sent.
    if (!pDevice->GetPtzStatus(param.iSequence).empty())
        emit sgnGeneralPreviewEvent(PreviewEvent_PtzStatus, true);
    else if (!pDevice->GetChannelLocations(param.iSequence).empty())
        emit sgnGeneralPreviewEvent(PreviewEvent_OnMap);
}

} // namespace WindowModule
