#pragma once

#include "WindowModule/Control/WndControl.h"
#include "WindowModule/Control/WndControlInfo.h"
#include "WindowModule/PreviewParam.h"
#include "WindowModule/WindowConfig.h"
#include "api/alarm/AlarmManager.h"
#include "api/device/DeviceFunction.h"
#include "api/device/PtzFunction.h"
#include "api/fishdome/FishDomeComponent.h"
#include "api/group/GroupManager.h"
#include "api/localconfig/LocalConfig.h"
#include "api/user/LoginManager.h"
#include "api/user/SiteManager.h"
#include "facade/OperSequence.h"

#include <QPointer>
#include <QTimer>

#include <map>

namespace PlaybackLogical {
struct RecordQueryParam_t;
}

namespace WindowModule {

class CBaseVideoWnd;
class CPlaybackControl;
class CPlaybackWnd;
class CPreviewControl;
class CPreviewTourControl;
class CPreviewWnd;
class CSyncPlaybackControl;
class CWindowContain;
struct AreaViewInfo_t;
struct TourChannel_t;

/// What the manager hands to each window that a factory makes.
struct WndParam_t
{
    int iDisplayScale = Proportion_Fill;
    bool bFishDomePair = false;
    bool bAutoTracking = false;
    bool bAutoTrackingPending = false; // only the first answer after a request reaches the host
    bool bFavoriteHidden = false;
    QString strClientText; // how the server names this client
};

enum AutoStreamKind_e : int { AutoStream_Live = 1, AutoStream_Playback = 2 };
enum EmapNodeKind_e : int { EmapNode_Device = 2, EmapNode_Channel = 3 };
enum EmapChange_e : int { EmapChange_Added = 0, EmapChange_Deleted = 1, EmapChange_Modified = 2 };

/// The controller of one player area: opens, closes and exchanges its windows, keeps them in step with the logic
/// layer's notices, and reports to the host. A session id below 1 stands for the current session. Results are
/// WndResult_e values, or what the window answered.
class CWindowManager : public QObject,
                       public UserLogical::ILoginManagerObserver,
                       public UserLogical::ISiteManagerObserver,
                       public GroupLogical::IGroupObserver,
                       public DeviceFuncLogical::IDeviceFunctionObserver,
                       public DeviceFuncLogical::IPtzObserver,
                       public AlarmLogical::IAlarmFunctionObserver,
                       public FishDomeLogical::IFishDomeObserver,
                       public LocalConfigLogical::IVideoConfigObserver
{
    Q_OBJECT

public:
    using WndRegistry = std::map<int, CWndControlInfo>;

    explicit CWindowManager(QObject* pParent = nullptr);
    ~CWindowManager() override;

    // Set-up (WindowManager.cpp)
    int SetInterfaceSetManager(Vicore::CInterfaceSetManager* pFacade);
    Vicore::CInterfaceSetManager* GetInterfaceSetManager() const { return m_pFacade; }
    void SetWindowContain(CWindowContain* pContain);
    CWindowContain* GetWindowContain() const;
    /// Feature_Detection, Feature_Door and Feature_Sites count only when they are set before Init.
    void SetWindowConfig(const CWindowConfig& config) { m_pConfig->CopyFrom(&config); }
    CWindowConfig* GetWindowConfig() const { return m_pConfig.get(); }
    int Init(bool bObservePtz = false);
    void UnInit();
    void AttachSession(int iSessionId);
    void DetachSession(int iSessionId);
    void AttachConnectedSites();
    void CloseSessionAndDetach(int iSessionId);

    // Switches
    WndParam_t* GetWndParam() { return &m_wndParam; }
    /// From 1; only numbered areas can have alarm windows.
    void SetAreaNumber(int iNumber) { m_iAreaNumber = iNumber; }
    int GetAreaNumber() const { return m_iAreaNumber; }
    void SetAutoStreamEnabled(bool bOn) { m_bAutoStream = bOn; }
    bool IsAutoStreamEnabled() const { return m_bAutoStream; }
    void SetAutoStreamThreshold(int iWndCount) { m_iAutoStreamThreshold = iWndCount; }
    int GetAutoStreamThreshold() const { return m_iAutoStreamThreshold; }
    void SetAutoStreamKindMask(int iMask) { m_iAutoStreamKinds = iMask; }
    int GetAutoStreamKindMask() const { return m_iAutoStreamKinds; }
    void SetConstStreamType(int iStreamType) { m_iConstStreamType = iStreamType; }
    int GetConstStreamType() const { return m_iConstStreamType; }
    /// An enlarged window opens the main stream.
    void SetFocusedMainStream(bool bOn) { m_bFocusedMainStream = bOn; }
    void SetSoundEnabled(bool bOn) { m_bSoundEnabled = bOn; }
    void SetFishDomePair(bool bPair) { m_wndParam.bFishDomePair = bPair; }
    void SetRightClickFlag(bool bFavoriteHidden) { m_wndParam.bFavoriteHidden = bFavoriteHidden; }
    void SetPtzMarksEnabled(bool bOn) { m_bPtzMarks = bOn; }
    void SetToolBarKind26Enabled(bool bOn) { m_bThermalToolBar = bOn; }
    void SetLocalFileAudioFlag(int /*iWndIndex*/) { m_bLocalFileAudio = true; }
    /// Asks for one ManagerEvent_AllVideoClosed.
    void SetHadVideo(bool bHadVideo) { m_bHadVideo = bHadVideo; }
    bool HasHadVideo() const { return m_bHadVideo; }
    bool IsDisconnected() const { return m_bDisconnected; }

    // The registry (WindowManagerRegistry.cpp). Look-ups create nothing.
    const WndRegistry* GetWndRegistry() const { return &m_registry; }
    /// A copy to walk over, since a host's slot may close windows during the walk.
    std::vector<int> GetWndIndexes() const;
    /// The registered window, or else the container's empty one.
    CBaseWnd* GetWnd(int iWndIndex) const;
    WndType_e GetWndType(int iWndIndex) const;
    CWndControl* GetWndControl(int iWndIndex, ControlKind_e eKind) const;
    CBaseVideoWnd* GetVideoWnd(int iWndIndex) const;
    int GetWndSessionId(int iWndIndex) const;
    bool SetWndInfo(int iWndIndex, CBaseWnd* pWnd, ControlKind_e eKind = {}, CWndControl* pControl = nullptr);
    bool AddControlAt(int iWndIndex, ControlKind_e eKind, CWndControl* pControl);
    bool RemoveControlAt(int iWndIndex, ControlKind_e eKind);
    bool RemoveWndInfo(int iWndIndex);
    /// Gives a new control the facade, runs its Init, and wires it.
    void SetUpControl(CWndControl* pControl, int iWndIndex);
    /// Registers a new window with its control, places it in its cell, and wires it.
    void InstallWnd(int iWndIndex, CBaseWnd* pWnd, ControlKind_e eKind = {}, CWndControl* pControl = nullptr);
    void ConnectControlSignals(CWndControl* pControl);
    void ConnectWndSignals(CBaseWnd* pWnd);
    void ApplyWndSettings(CBaseWnd* pWnd);
    void DestroyWnd(int iWndIndex, bool bRefill);
    void DestroyAllWnd();

    // Area-wide controls, made on first use and kept until UnInit
    template <typename Control>
    Control* GetAreaControl();
    template <typename Control>
    Control* FindAreaControl() const;
    void DeleteAreaControl(CWndControl* pControl);
    CPreviewTourControl* GetTourControl();

    // Busy and free windows
    bool IsAnyVideoShown() const;
    bool IsWndBusy(int iWndIndex, bool bAlarmWndIsBusy) const;
    /// Searches from iStart to the end of the split, then from its beginning.
    int FindFreeWnd(int iStart, int& iFound) const;
    /// Focuses the window found from there on, NoWndIndex being the focused one, and returns its index.
    int GetNextFreeWnd(int iWndIndex);
    int FocusNextFreeWnd(int iWndIndex);
    int GetFreeWndCount() const;
    /// The first window that is neither busy nor an alarm window; the host is asked to grow the split to reach it.
    int GetFreeWndIndex();
    void RequestLargerSplit(int iWndCount, int iWndIndex);
    void FocusWnd(int iWndIndex);

    // The area as a whole (WindowManagerArea.cpp)
    int SetSplitByCount(int iCount);
    /// Asking for full screen while in it leaves it.
    void SetFullScreen(bool bOn);
    int GetScreenIndex() const;
    void SetAllWndHidden(bool bHidden);
    void SetAreaVideoState(bool bShown, bool bAskWindows);
    void SetServerConnected(bool bConnected) { m_pConfig->GetAreaState()->bServerConnected = bConnected; }
    void SetServerConnected() { ChangeServerConnection(true); }
    void SetServerDisconnected() { ChangeServerConnection(false); }
    void RepaintCell(int iWndIndex);
    void RefreshHoverWnd();
    void SetAlarmWnd(int iWndIndex, bool bMarked);
    int ExchangeWnd(int iFirst, int iSecond);
    int ExchangeWndWithManager(int iWndIndex, int iOtherIndex, CWindowManager* pOther);

    // Sessions and channels (WindowManagerSession.cpp)
    bool HasMenuRight(const std::string& strCode) const;
    /// Empty for the current session.
    std::string GetSiteName(int iSessionId) const;
    int GetSessionOfSite(const std::string& strSiteName) const;
    QString GetServerBaseUrl() const;
    bool IsVideoOptionSet() const;
    bool GetChannelRecord(const QString& strChannelId, GroupLogical::ChannelInfo_t& channel, int iSessionId = -1) const;
    bool GetDeviceRecord(const QString& strChannelId, GroupLogical::DeviceInfo_t& device, int iSessionId = -1) const;
    bool HasChannelCapability(const QString& strChannelId, quint64 uMask, int iSessionId = -1) const;
    /// Replaces a radar channel's id by that of the camera linked to it.
    void ResolveChannelCode(QString& strChannelId) const;
    bool FishDomeQuery(const std::string& strChannelId, FishDomeLogical::FishDomeLink_t& link, int iSessionId) const;
    void SendFishDomeText(const std::string& strChannelId) const;
    int SendChannelCoordinates(const std::string& strChannelId, double dPan, double dTilt, double dZoom,
                               int iSessionId);
    /// Returns the request's sequence number; ManagerEvent_OperationDone follows its success.
    int SendAlarmRequest(const AlarmLogical::CustomButtonRequest_t& request, int iSessionId);
    void SetAutoTracking(int iSessionId, const std::string& strChannelId, bool bEnable);
    void SendAutoTracking(int iSessionId, const DeviceFuncLogical::TrackCommand_t& command);
    int QueryAutoTracking(const QString& strChannelId);
    void StopAllRemoteRecords();

    // Closing (WindowManagerClose.cpp). Live and playback windows stop and stay; every other kind leaves its cell.
    void HandleCloseWnd(int iWndIndex, bool bFlag);
    void CloseAllWnd(bool bRemoveVideoWnds = false, bool bKeepCellsEmpty = false);
    void CloseLiveWnds(bool bRemoveLiveWnds);
    void CloseSessionWnds(int iSessionId);
    void StopAllVideo();
    int CloseVideoInWnd(int iWndIndex);
    int StopPreviewKeepWnd(int iWndIndex);
    int ClearCellForIntercom(int iWndIndex);
    int CloseOtherWnd(int iWndIndex);
    void CheckAreaVideoGone();
    void RequestCloseAll(int iValue);
    void RecheckChannelRights();

    // Tours (WindowManagerTour.cpp). They fail until GetTourControl has run, whose signals the host must carry out.
    bool IsTouring() const;
    int StartChannelTourInArea(const std::vector<TourChannel_t>& channels, int iIntervalSeconds, int iStreamType,
                               const std::vector<bool>* pWndExcluded = nullptr,
                               const std::vector<std::string>* pSiteNames = nullptr);
    int StartTourByIdInArea(int iPlanId, int* pCycleSeconds, QString* pName);
    int StartViewTour(const std::vector<std::string>& viewIds, int iIntervalSeconds);

    // Notices for e-map pages (WindowManagerEmapNotices.cpp)
    int NotifyEmapDevStateChange(EmapNodeKind_e eKind, const QString& strId);
    void NotifyEmapDevStates(EmapNodeKind_e eKind, const QStringList& ids);
    int NotifyEmapDevInfoChange(EmapChange_e eChange, const std::string& strDeviceId);
    void NotifyEmapDevInfoChanges(const std::vector<std::string>& deviceIds);
    void NotifyEmapDevInfoModified(const std::vector<GroupLogical::IGroupObserver::DeletedDevice_t>& devices);
    void NotifyEmapDevMarkerUpdate(const std::vector<DeviceFuncLogical::DevLocationDetailInfo>& locations);
    void NotifyEmapChnMarkerUpdate(const std::vector<DeviceFuncLogical::ChnLocationDetailInfo>& locations);
    void NotifyEmapCloseChannelAlarm(const QString& strChannelId);
    void NotifyMapServerConnection(bool bConnected);
    /// NoWndIndex runs it in every e-map window.
    int RunEmapScript(const QString& strScript, int iWndIndex = NoWndIndex);

signals:
    void sgnManagerEvent(WindowModule::Wnd_ManagerEvent_e eEvent, const QVariant& param1 = {},
                         const QVariant& param2 = {});
    void SignalWndGeneralEvent(int iWndIndex, WindowModule::Wnd_GeneralEvent_e eEvent, const QVariant& param1,
                               const QVariant& param2);
    void SignalControlGeneralEvent(int iWndIndex, WindowModule::Control_GeneralEvent_e eEvent, const QVariant& param1,
                                   const QVariant& param2);

    // These carry the logic layer's notices over to the GUI thread.
    void SignalNotifyLoginState(const UserLogical::ILoginManagerObserver::Param& param);
    void SignalNotifySiteManagerState(const UserLogical::ISiteManagerObserver::Param& param);
    void SignalNotifyGroupManagerState(const GroupLogical::IGroupObserver::Param& param);
    void SignalNotifyDeviceFunctionState(const DeviceFuncLogical::IDeviceFunctionObserver::Param& param);
    void SignalNotifyPtzState(const DeviceFuncLogical::IPtzObserver::Param& param);
    void SignalNotifyAlarmFunctionState(const AlarmLogical::IAlarmFunctionObserver::Param& param);
    void SignalNotifyFishDomeState(const FishDomeLogical::IFishDomeObserver::Param& param);
    void SignalUpdateVideoConfigState(const LocalConfigLogical::IVideoConfigObserver::Param& param);
    void signalEmapNotify(int iEventType, const QString& strJson);

public slots:
    // WindowManagerEvents.cpp
    void OnWndGeneralEvent(int iWndIndex, WindowModule::Wnd_GeneralEvent_e eEvent, const QVariant& param1,
                           const QVariant& param2);
    void OnControlGeneralEvent(int iWndIndex, WindowModule::Control_GeneralEvent_e eEvent, const QVariant& param1,
                               const QVariant& param2);

    // WindowManagerNotices.cpp
    void OnNotifyLoginState(const UserLogical::ILoginManagerObserver::Param& param);
    void OnNotifySiteManagerState(const UserLogical::ISiteManagerObserver::Param& param);
    void OnNotifyGroupManagerState(const GroupLogical::IGroupObserver::Param& param);
    void OnNotifyDeviceFunctionState(const DeviceFuncLogical::IDeviceFunctionObserver::Param& param);
    void OnNotifyPtzState(const DeviceFuncLogical::IPtzObserver::Param& param);
    void OnNotifyAlarmFunctionState(const AlarmLogical::IAlarmFunctionObserver::Param& param);
    void OnNotifyFishDomeState(const FishDomeLogical::IFishDomeObserver::Param& param);
    void OnUpdateVideoConfigState(const LocalConfigLogical::IVideoConfigObserver::Param& param);
    void OnEmapNotify(int iEventType, const QString& strJson);

private:
    struct AreaControl_t
    {
        CWndControl* pControl;
        CWndControl* (*getInArea)(CWindowManager&); // the control of the same kind in any area
    };

    // The observers; they run on the logic thread, and only filter and emit.
    void OnNotify(const UserLogical::ILoginManagerObserver::Param& param) override;
    void OnNotify(const UserLogical::ISiteManagerObserver::Param& param) override;
    void OnNotify(const GroupLogical::IGroupObserver::Param& param) override;
    void OnNotify(const DeviceFuncLogical::IDeviceFunctionObserver::Param& param) override;
    void OnNotify(const DeviceFuncLogical::IPtzObserver::Param& param) override;
    void OnNotify(const AlarmLogical::IAlarmFunctionObserver::Param& param) override;
    void OnNotify(const FishDomeLogical::IFishDomeObserver::Param& param) override;
    void OnNotify(const LocalConfigLogical::IVideoConfigObserver::Param& param) override;

    // The logic layer; each gives null, or false, when something on the way is missing.
    bool HasAllManagers() const;
    int CurrentSession() const;
    bool ResolveSession(int& iSessionId) const;
    std::shared_ptr<GroupLogical::IGroup> Group(int iSessionId = -1) const;
    std::shared_ptr<DeviceFuncLogical::IDeviceFunction> DeviceFunction(int iSessionId = -1) const;
    std::shared_ptr<AlarmLogical::IAlarmFunction> AlarmFunction(int iSessionId) const;
    std::shared_ptr<FishDomeLogical::IFishDome> FishDome(int iSessionId = -1) const;
    std::shared_ptr<UserLogical::ILoginManager> LoginManager() const;
    std::shared_ptr<UserLogical::ISiteManager> SiteManager() const;

    void ObserveSession(WyPluginAPI::CObserverRegistration& registration, int iSessionId);
    void LogAutoTracking(const DeviceFuncLogical::TrackCommand_t& command, int iSessionId) const;

    void AddAreaControl(const AreaControl_t& control);
    void ReleaseWindows();
    void RemoveFromCell(int iWndIndex, CBaseWnd* pWnd);
    bool ShowsSomething(int iWndIndex) const;
    int WndCount() const;
    int FocusedIndex() const;

    void MarkVideoShown(int iWndIndex);
    void ChangeServerConnection(bool bConnected);
    void EnterFullScreen();
    void LeaveFullScreen();
    void ExchangeState(int iWndIndex, CWindowManager& other, int iOtherIndex);
    void AdoptWnd(int iWndIndex, CWindowManager& former);
    void ExchangeMarks(int iWndIndex, CWindowManager& other, int iOtherIndex);

    void CloseWnds(const std::function<bool(int iWndIndex, CBaseWnd& wnd)>& close, bool bRefill = true);
    void UpdateAfterClose();
    int StartTour(const std::function<int(CPreviewTourControl&)>& start);

    bool HandleWndEvent(int iWndIndex, Wnd_GeneralEvent_e eEvent, const QVariant& param1, const QVariant& param2);
    void ShowAlarmDetails(const QString& strAlarmCode);
    void HandleRemoteRecordStarted(const DeviceFuncLogical::IDeviceFunctionObserver::Param& param);
    void HandleRemoteRecordStopped(const DeviceFuncLogical::IDeviceFunctionObserver::Param& param);
    void HandleAutoTrackingResult(const DeviceFuncLogical::IDeviceFunctionObserver::Param& param);
    void NotifyOperationDone(int iSessionId, int iResult, int iSequence);
    void ApplyChangedDevices(const std::vector<std::string>& deviceIds, EmapChange_e eChange, int iSessionId);

    int NotifyEmapChannelStates(const std::string& strDeviceId, GroupLogical::ChannelKind_e eKind);
    void CallEmapPages(const char* szCall, const std::string& strJson);

    Vicore::CInterfaceSetManager* m_pFacade = nullptr;
    QPointer<QWidget> m_pContain;
    const std::shared_ptr<CWindowConfig> m_pConfig;
    WndRegistry m_registry;
    std::vector<AreaControl_t> m_areaControls;
    QTimer m_hoverTimer;

    WndParam_t m_wndParam;
    int m_iAreaNumber = -1;
    bool m_bDisconnected = false;
    bool m_bHadVideo = false;
    bool m_bAutoStream = true;
    int m_iAutoStreamThreshold = 9;
    int m_iAutoStreamKinds = AutoStream_Live;
    int m_iConstStreamType = int(VideoLogical::StreamType_e::Main);
    bool m_bFocusedMainStream = false;
    bool m_bSoundEnabled = true;
    bool m_bPtzMarks = false;
    bool m_bThermalToolBar = true;
    bool m_bLocalFileAudio = false;

    Vicore::COperSequence m_operations;
    int m_iPendingOperation = 0;

    WyPluginAPI::CObserverRegistration m_observers;
    WyPluginAPI::CObserverRegistration m_ptzObserver;
    std::map<int, WyPluginAPI::CObserverRegistration> m_siteObservers; // by attached session
};

template <typename Control>
Control* CWindowManager::FindAreaControl() const
{
    for (const AreaControl_t& control : m_areaControls) {
        if (auto* pControl = qobject_cast<Control*>(control.pControl))
            return pControl;
    }
    return nullptr;
}

template <typename Control>
Control* CWindowManager::GetAreaControl()
{
    if (!FindAreaControl<Control>()) {
        AddAreaControl(
            {new Control(this), [](CWindowManager& area) -> CWndControl* { return area.GetAreaControl<Control>(); }});
    }
    return FindAreaControl<Control>();
}

} // namespace WindowModule
