#include "WindowModule/Control/PlaybackControl.h"

#include "WindowModule/Utils/PlaybackTVWall/MediaDevice.h"
#include "api/config/RemoteConfigManager.h"
#include "api/device/DeviceFunctionManager.h"
#include "api/playback/PlaybackManager.h"
#include "api/user/User.h"
#include "api/user/UserManager.h"
#include "facade/ErrorCode.h"
#include "facade/FisheyeRealizer.h"
#include "facade/InterfaceSetManager.h"
#include "facade/VideoThumbListManager.h"

#include <algorithm>

namespace WindowModule {

CPlaybackControl::CPlaybackControl(QObject* pParent) : CBaseVideoControl(VideoKind_e::Playback, pParent)
{
    m_segments.SetQueryCallback(
        [this](PlaybackLogical::RecordQueryParam_t& segment, bool, int64_t) { return SendRecordQuery(segment); });
    connect(&m_segments, &CSegmentedQueryControl::SignalNotifyQueryFinish, this,
            &CPlaybackControl::OnNotifyRecordFinish);
    connect(&m_segments, &CSegmentedQueryControl::SignalNotifyFistQueryShowTip, this,
            &CPlaybackControl::OnNotifyFistQueryShowTip);
    ConnectNotices();
}

CPlaybackControl::~CPlaybackControl()
{
    CPlaybackControl::UnInit();
}

void CPlaybackControl::ConnectNotices()
{
    // The notices are raised on the logic thread, so they reach these slots queued, after the request has returned.
    qRegisterMetaType<PlaybackLogical::IPlaybackObserver::Param>();
    qRegisterMetaType<PlaybackLogical::IRecordDataObserver::Param>();
    qRegisterMetaType<PlaybackLogical::IRecordTagObserver::Param>();
    qRegisterMetaType<PlaybackLogical::IRecordLockObserver::Param>();
    qRegisterMetaType<DeviceFuncLogical::IDeviceFunctionObserver::Param>();
    qRegisterMetaType<RemoteConfigLogical::IRecordConfigObserver::Param>();
    qRegisterMetaType<RemoteConfigLogical::ISystemConfigObserver::Param>();
    // The result of a query is known to the hosts by its short name.
    qRegisterMetaType<RecordQueryResultInfo_t>("RecordQueryResultInfo_t");
    connect(this, &CPlaybackControl::SignalNotifyPlaybackState, this, &CPlaybackControl::OnNotifyPlaybackState);
    connect(this, &CPlaybackControl::SignalNotifyRecordDataState, this, &CPlaybackControl::OnNotifyRecordDataState);
    connect(this, &CPlaybackControl::SignalNotifyRecordTagState, this, &CPlaybackControl::OnNotifyRecordTagState);
    connect(this, &CPlaybackControl::SignalNotifyRecordLockState, this, &CPlaybackControl::OnNotifyRecordLockState);
    connect(this, &CPlaybackControl::SignalNotifyDeviceFunctionState, this,
            &CPlaybackControl::OnNotifyDeviceFunctionState);
    connect(this, &CPlaybackControl::SignalNotifyRecordConfigState, this, &CPlaybackControl::OnNotifyRecordConfigState);
    connect(this, &CPlaybackControl::SignalNotifySystemConfigState, this, &CPlaybackControl::OnNotifySystemConfigState);
}

void CPlaybackControl::OnNotify(const PlanNotice& notice)
{
    // Only the record plan is asked for by a playback window.
    if (notice.eKind == RemoteConfigLogical::RecordConfigNotice_e::RecordPlan)
        emit SignalNotifyRecordConfigState(notice);
}

int CPlaybackControl::Init()
{
    const Vicore::CInterfaceSetManager* pFacade = GetInterfaceSetManager();
    PlaybackLogical::IPlaybackManager* pManager = PlaybackManager();
    if (!pManager || !pFacade->GetUserManager())
        return WndResult_InvalidWnd;
    if (m_info.iSessionId < 1)
        m_info.iSessionId = pFacade->GetUserManager()->GetSessionId();
    if (const auto pUser = pFacade->GetUserManager()->GetUser(m_info.iSessionId)) {
        const auto functions = pUser->GetUserFunctions();
        const auto has = [&functions](UserLogical::UserFunction_e eFunction) {
            return std::find(functions.begin(), functions.end(), eFunction) != functions.end();
        };
        m_bRightFlag =
            has(UserLogical::UserFunction_e::ShortVideoMenu) && !has(UserLogical::UserFunction_e::FullVideoMenu);
    }

    m_pRecordQuery = pManager->CreateRecordQuery(m_info.iSessionId);
    m_pRecordTag = pManager->CreateRecordTag(m_info.iSessionId);
    m_pRecordLock = pManager->CreateRecordLock(m_info.iSessionId);
    m_observers.AttachObserver(m_pRecordQuery, this);
    m_observers.AttachObserver(m_pRecordTag, this);
    m_observers.AttachObserver(m_pRecordLock, this);
    if (auto* pDevices = pFacade->GetDeviceFunctionManager())
        m_observers.AttachObserver(pDevices->GetDeviceFunction(m_info.iSessionId), this);
    if (auto* pConfig = pFacade->GetRemoteConfigManager()) {
        m_observers.AttachObserver(pConfig->GetRecordConfig(m_info.iSessionId), this);
        m_observers.AttachObserver(pConfig->GetSystemConfig(m_info.iSessionId), this);
    }
    PrepareEmergencyLink();
    connect(&Vicore::CFisheyeRealizer::Instance(), &Vicore::CFisheyeRealizer::sgnNotifyFisheyeState, this,
            &CPlaybackControl::OnNotifyFisheyeState, Qt::UniqueConnection);
    return WndResult_Ok;
}

void CPlaybackControl::UnInit()
{
    m_pMediaDevice.reset();
    delete std::exchange(m_pThumbnails, nullptr);
    m_segments.Clear();
    m_segments.ResetInterfaceSetManager();

    // The play object goes first; the record objects, devices and settings are not heard any more after it.
    if (PlaybackLogical::IPlaybackManager* pManager = PlaybackManager()) {
        ReleasePlayObject();
        m_observers.DetachObservers();
        pManager->DestroyRecordQuery(m_pRecordQuery);
        pManager->DestroyRecordTag(m_pRecordTag);
        pManager->DestroyRecordLock(m_pRecordLock);
    }
    m_observers.DetachObservers();
    disconnect(&Vicore::CFisheyeRealizer::Instance(), &Vicore::CFisheyeRealizer::sgnNotifyFisheyeState, this, nullptr);
    CBaseVideoControl::UnInit();
}

void CPlaybackControl::SetWndIndex(int iWndIndex)
{
    CBaseVideoControl::SetWndIndex(iWndIndex);
    m_info.iWndIndex = iWndIndex;
}

void CPlaybackControl::ResetWndInfo()
{
    PlaybackWndInfo_t fresh;
    fresh.iWndIndex = m_info.iWndIndex;
    fresh.videoWndId = m_info.videoWndId;
    fresh.iSessionId = m_info.iSessionId;
    m_info = fresh;

    // What is still on its way belongs to the channel that is gone.
    m_segments.Clear();
    m_locationSequences.Clear();
    m_planSequences.Clear();
    m_iRecordSequence = m_iMonthSequence = m_iOssSequence = m_iTagSequence = m_iLockSequence = -1;
    m_iTrackingSequence = -1;
    m_strThumbnailKey.clear();
    m_strFileKey.clear();
    m_eSmartSearch = SmartSearch_Unavailable;
    m_bHidePaused = false;
    ClearQueryInfo();
    SetRecordQueryOption(VideoLogical::StreamType_e::Any);
}

bool CPlaybackControl::HasOperateRight(GroupLogical::ChannelRight_e eRight) const
{
    return m_pPlayback && (m_bRightsGranted || m_pPlayback->HasOperateRight(eRight));
}

void CPlaybackControl::RaiseFisheyeEvent(FisheyeEvent_e eEvent, const QVariant& param1, const QVariant& param2)
{
    static const std::map<FisheyeEvent_e, GeneralPlaybackEvent_e> Events = {
        {FisheyeEvent_e::Info, PlaybackEvent_FisheyeInfo},
        {FisheyeEvent_e::Surface, PlaybackEvent_FisheyeSurface},
        {FisheyeEvent_e::Size, PlaybackEvent_FisheyeSize},
        {FisheyeEvent_e::Enabled, PlaybackEvent_FisheyeEnabled},
    };
    emit SignalGeneralPlaybackEvent(Events.at(eEvent), param1, param2);
}

PlaybackLogical::IPlaybackManager* CPlaybackControl::PlaybackManager() const
{
    return GetInterfaceSetManager() ? GetInterfaceSetManager()->GetPlaybackManager() : nullptr;
}

void CPlaybackControl::Report(Control_GeneralEvent_e eEvent, const QVariant& param1, const QVariant& param2)
{
    EmitControlEvent(GetWndIndex(), eEvent, param1, param2);
}

void CPlaybackControl::ShowMessage(const QString& strText, bool bInWindow)
{
    emit SignalGeneralPlaybackEvent(PlaybackEvent_Message, strText, bInWindow);
}

QString CPlaybackControl::ErrorText(int iCode, const QString& strFallback) const
{
    return Vicore::CErrorCode::GetErroCodeInfor(strFallback, iCode, true, m_info.iSessionId);
}

} // namespace WindowModule
