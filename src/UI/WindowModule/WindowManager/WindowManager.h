#pragma once

#include "WindowModule/Control/WndControl.h"
#include "WindowModule/Control/WndControlInfo.h"
#include "WindowModule/Playback/PlaybackWndInfo.h"
#include "WindowModule/PreviewParam.h"
#include "WindowModule/Window/BaseWnd.h"
#include "WindowModule/WindowConfig.h"
#include "api/alarm/AlarmManager.h"
#include "api/device/DeviceFunction.h"
#include "api/device/PtzFunction.h"
#include "api/fishdome/FishDomeComponent.h"
#include "api/group/GroupManager.h"
#include "api/localconfig/LocalConfig.h"
#include "api/user/LoginManager.h"
#include "api/user/SiteManager.h"
#include "api/video/VideoPlayer.h"
#include "facade/OperSequence.h"

#include <QPointer>
#include <QTimer>

#include <map>

namespace WindowModule {

class CANPRControl;
class CBaseVideoWnd;
class CDetectionEventControl;
class CDoorControl;
class CEntranceControl;
class CDoorWnd;
class CEmapControl;
class CEmapWnd;
class CFaceControl;
class CPOSControl;
class CUVSSControl;
class CUVSSWnd;
class CIPSpeakerWnd;
class CLiftControl;
class CTalkControl;
class CVideoIntercomControl;
class CVideoIntercomWnd;
class CPlaybackControl;
class CPlaybackWnd;
class CPreviewControl;
class CPreviewTourControl;
class CPreviewWnd;
class CSyncPlaybackControl;
class CWindowContain;
class QAlarmManageAlarmOutListDlg;
class QAlarmManageAudioLightListDlg;
struct AreaViewInfo_t;
struct PreviewWndInfo_t;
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

/// Where the dome of a multi-lens camera stands among its overview lenses.
enum LensLayout_e : int {
    LensLayout_OneOverview = 0,
    LensLayout_DomeLast = 1,
    LensLayout_DomeBetween = 2,
    LensLayout_ThreeOverviews = 3,
};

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
    using RecordQueryParam_t = PlaybackLogical::RecordQueryParam_t;

    static constexpr int AutoStream = int(VideoLogical::StreamType_e::Any);
    static constexpr int MainStream = int(VideoLogical::StreamType_e::Main);
    static constexpr int SubStream = int(VideoLogical::StreamType_e::Sub);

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
    template <typename Control>
    void DeleteAreaControlOf();
    void DeleteAreaControl(CWndControl* pControl);
    /// Each runs the control's UnInit and deletes it; the next getter makes a new one.
    void DeleteTourControl(); // stops a running tour first
    void DeleteANPRControl();
    void DeleteEntranceControl();
    void DeleteDetectionEventControl();
    void DeleteDoorControl();
    void DeleteUVSSControl();
    void DeleteLiftControl();
    void DeleteFaceControl();
    void DeletePOSControl();
    void DeleteTalkControl();
    void DeleteIntercomControl();
    CPreviewTourControl* GetTourControl();
    /// The ANPR, entrance and detection-event controls stay null while no facade is set.
    CPOSControl* GetPOSControl();
    CEntranceControl* GetEntranceControl();
    CDetectionEventControl* GetDetectionEventControl();
    CFaceControl* GetFaceControl();
    CUVSSControl* GetUVSSControl();
    /// A map window's own control, set up and wired; the caller registers it.
    CEmapControl* CreateEmapControl(int iWndIndex);
    /// A control of the window's own, besides the area's; its talk states reach every live control of the area.
    CVideoIntercomControl* CreateIntercomControl(int iWndIndex);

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
    /// -1 without a facade.
    int CurrentSession() const;
    bool HasMenuRight(const std::string& strCode) const;
    /// Empty for the current session.
    std::string GetSiteName(int iSessionId) const;
    std::string GetSiteNameOf(int iSessionId) const { return GetSiteName(iSessionId); }
    int GetSessionOfSite(const std::string& strSiteName) const;
    QString GetServerBaseUrl() const;
    bool IsVideoOptionSet() const;
    bool GetChannelRecord(const QString& strChannelId, GroupLogical::ChannelInfo_t& channel, int iSessionId = -1) const;
    /// The channel and its device, in the current session.
    bool GetChannelRecordCurrent(const QString& strChannelId, GroupLogical::ChannelInfo_t& channel,
                                 GroupLogical::DeviceInfo_t& device) const;
    /// -1 stands for the current session.
    bool GetChannelDetails(const QString& strChannelId, GroupLogical::ChannelInfo_t& details, int iSessionId) const;
    bool GetDeviceRecord(const QString& strChannelId, GroupLogical::DeviceInfo_t& device, int iSessionId = -1) const;
    bool HasChannelCapability(const QString& strChannelId, quint64 uMask, int iSessionId = -1) const;
    /// A camera of several lenses, in the given session.
    bool HasCapabilityBit34(const std::string& strChannelId, int iSessionId) const;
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
    /// A closed playback window is reported with event 2 and the id of the channel that it showed.
    void HandleCloseWnd(int iWndIndex, bool bFlag);
    /// The channel of a playback window, before its closing empties it.
    QString ClosingChannelId(int iWndIndex) const;
    void CloseAllWnd(bool bRemoveVideoWnds = false, bool bKeepCellsEmpty = false);
    void CloseLiveWnds(bool bRemoveLiveWnds);
    void CloseSessionWnds(int iSessionId);
    void StopAllVideo();
    int CloseVideoInWnd(int iWndIndex);
    int StopPreviewKeepWnd(int iWndIndex);
    int ClearCellForIntercom(int iWndIndex);
    int CloseOtherWnd(int iWndIndex);
    /// Ends the map's own talk and takes the map out of its cell.
    void CloseEmapWnd(int iWndIndex);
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
    /// The inputs of an alarm host, with the host's own state; only from an area that has windows.
    int NotifyEmapDevChannelsState(const std::string& strDeviceId);
    /// Channel states (kind 3), respectively device states (kind 2), one notice per id.
    void NotifyEmapDevStates(const QStringList& ids);
    void NotifyEmapDevStatesB(const QStringList& ids);
    int NotifyEmapDevInfoChange(EmapChange_e eChange, const std::string& strDeviceId);
    void NotifyEmapDevInfoChanges(const std::vector<std::string>& deviceIds);
    void NotifyEmapDevInfoModified(const std::vector<GroupLogical::IGroupObserver::DeletedDevice_t>& devices);
    void NotifyEmapDevMarkerUpdate(const std::vector<DeviceFuncLogical::DevLocationDetailInfo>& locations);
    void NotifyEmapChnMarkerUpdate(const std::vector<DeviceFuncLogical::ChnLocationDetailInfo>& locations);
    void NotifyEmapCloseChannelAlarm(const QString& strChannelId);
    void NotifyMapServerConnection(bool bConnected);
    /// NoWndIndex runs it in every e-map window.
    int RunEmapScript(const QString& strScript, int iWndIndex = NoWndIndex);

    // Doors, lifts, intercoms and speakers (WindowManagerDoor.cpp). The controls are made on first use.
    CDoorControl* GetDoorControl();
    CLiftControl* GetLiftControl();
    /// Its events go to the device talk that uses it, not to the host.
    CTalkControl* GetTalkControl();
    CVideoIntercomControl* GetIntercomControl();
    CDoorWnd* GetDoorWnd(int iWndIndex) const;
    CDoorWnd* GetOrCreateDoorWnd(int iWndIndex);
    int OpenDoorWndAt(int iWndIndex, SiteChannelInfo_t door, int iOpenState, bool bExplicit);
    /// The first camera of a door or a lift, live in the window; -1000003 when it has none.
    int OpenDoorVideo(int iWndIndex, SiteChannelInfo_t door, int iStreamType = AutoStream);
    int OpenLiftVideo(int iWndIndex, SiteChannelInfo_t lift, int iStreamType = AutoStream);
    void SetDoorStateByChannel(const SiteChannelInfo_t& door, bool bOpen);
    CIPSpeakerWnd* GetSpeakerWnd(int iWndIndex) const;
    CIPSpeakerWnd* GetOrCreateSpeakerWnd(int iWndIndex);
    int OpenSpeakerWndAt(int iWndIndex, SiteChannelInfo_t speaker, bool bFlag);
    /// The speaker window at the index, made when needed, takes the channel.
    int OpenSpeakerInWnd(int iWndIndex, SiteChannelInfo_t speaker);
    /// Every speaker window hears of the device's state.
    void SetSpeakerChannelInfo(const std::string& strDeviceId, int iOnline);
    CVideoIntercomWnd* GetIntercomWnd(int iWndIndex) const;
    CVideoIntercomWnd* GetOrCreateIntercomWnd(int iSessionId, int iWndIndex);
    /// The call card of an intercom device; strDevice is the channel to call.
    int OpenIntercomCallInWnd(int iWndIndex, const SiteChannelInfo_t& call, const QString& strDevice, bool bWithVideo);
    /// The live video of an intercom device, with the call buttons on its bottom bar.
    int OpenIntercomVideoInWnd(int iWndIndex, const SiteChannelInfo_t& call, const QString& strChannelId,
                               const QString& strDevice, bool bWithVideo);

    // E-map windows (WindowManagerEmap.cpp), and the area's controls for events, vehicles and tills
    void CreateEventControls();
    CANPRControl* GetANPRControl();
    /// The camera's plate pictures in a live window.
    int OpenANPRMonitorInWnd(int iWndIndex, SiteChannelInfo_t channel);
    /// Replaces whatever the cell holds, an e-map window too.
    CEmapWnd* CreateEmapWnd(int iWndIndex);
    CEmapWnd* GetEmapWnd(int iWndIndex) const;
    /// An empty text is looked up by the map id; with bTextIsAddress the text is the page's address.
    int OpenEMapInWnd(int iWndIndex, const QString& strMapId, QString strText, bool bTextIsAddress,
                      int iSessionId = -1);
    /// ManagerEvent_MapNotFound and WndResult_MapNotFound for a map that the session does not have.
    int LookupMapText(int iWndIndex, const QString& strMapId, QString& strText, int iSessionId);
    /// In the first free window, after checking the user's right.
    void LocateChannelOnMap(SiteChannelInfo_t& channel);
    int LocateChannelInWnd(int iWndIndex, SiteChannelInfo_t channel);
    /// Opens again the windows that show either map, and reloads their pages at the next ReloadMarkedEmapWnds.
    void ReopenEmapWnds(const QString& strMapIdA, const QString& strMapIdB);
    /// The windows of the new map open it again; those of the old one close.
    void HandleEmapMapChange(const QString& strOldMapId, const QString& strNewMapId);
    void RunScriptInRadarEmapWnds(const QString& strScript);
    void ReloadMarkedEmapWnds();
    CUVSSWnd* GetUVSSWnd(int iWndIndex) const;
    /// Reuses a scan window at the index.
    CUVSSWnd* GetOrCreateUVSSWnd(int iWndIndex);
    /// Shows the scanner's placeholder until a scan comes.
    int OpenUVSSWndAt(int iWndIndex, SiteChannelInfo_t& channel);

    // Opening live video (WindowManagerLive.cpp). A stream type is AutoStream, MainStream, SubStream or the third.
    CPreviewWnd* GetPreviewWnd(int iWndIndex) const;
    CPreviewControl* GetPreviewControl(int iWndIndex) const;
    PreviewWndInfo_t* GetPreviewWndInfo(int iWndIndex) const;
    PreviewParam_t* GetPreviewParamOf(int iWndIndex) const;
    /// Where every live open ends.
    int StartPreviewInWnd(int iWndIndex, const PreviewOpenReq_t& request);
    /// The two write the current session into a channel that names none.
    int OpenPreviewInWnd(int iWndIndex, SiteChannelInfo_t& channel, int iStreamType = AutoStream);
    int OpenPreviewInWnd(int iWndIndex, SiteChannelInfo_t&& channel, int iStreamType = AutoStream)
    {
        return OpenPreviewInWnd(iWndIndex, channel, iStreamType);
    }
    int OpenPreviewInWndEx(int iWndIndex, SiteChannelInfo_t& channel, bool bInWndSnapNotice, int iStreamType);
    int OpenAccessPreviewInWnd(int iWndIndex, const SiteChannelInfo_t& channel, int iStreamType,
                               const QString& strAccessChannelId);
    int OpenPreviewInWndWithId400(int iWndIndex, const SiteChannelInfo_t& channel, int iStreamType,
                                  const QString& strSourceId);
    int OpenPreviewInWndFocusMain(int iWndIndex, const SiteChannelInfo_t& channel, int iStreamType,
                                  const QString& strPosId);
    int OpenPreviewInWndWithTexts(int iWndIndex, const SiteChannelInfo_t& channel, const QString& strParam1,
                                  const QString& strParam2);
    /// Gives the window its channel without starting it.
    int PrepareLiveWnd(int iWndIndex, const QString& strChannelId);
    int ReopenPreviewInWnd(int iWndIndex, SiteChannelInfo_t device, int iStreamType, int iChannelNumber);
    int OpenPosVideoInWnd(int iWndIndex, SiteChannelInfo_t terminal);
    int OpenFishDomePair(qint64 iLinkId, int iSessionId = -1);
    int OpenMultiChannelDevice(SiteChannelInfo_t channel, LensLayout_e eLayout, bool bAutoTracking);
    /// An overview lens, in which the user marks what the dome is to follow.
    void OpenCallbackPreviewInWnd(int iWndIndex, const SiteChannelInfo_t& channel, int iLens);
    void OpenPreviewWithPriority(int iWndIndex, const SiteChannelInfo_t& channel);
    /// Only in a split of two windows.
    void OpenChannelPair(const SiteChannelInfo_t& overview, const QString& strDetailChannelId);

    // Streams and the local video settings (WindowManagerStreams.cpp)
    int GetAutoStreamType(int& iStreamType, bool bLive) const;
    void GetFocusedMainStream(int& iStreamType) const;
    /// Settles an automatic stream type; one that the caller chose is left alone.
    int PrepareStreamType(PreviewOpenReq_t& request, bool& bAnprView);
    int PrepareStreamTypeFor(const SiteChannelInfo_t& channel, int& iStreamType);
    bool CheckStreamSupport(const SiteChannelInfo_t& channel, int iStreamType, bool bNotify);
    /// For the host to call after it changed the split.
    void ApplyStreamBySplit();
    void ReapplyAutoStream();
    void ApplyPlaybackStreamBySplit(int iWndIndex);
    void ApplyPlayModeByWndCount(int iThreshold);
    void ApplyPlayConfigModeAll();
    void SetDisplayScale(int iMode);
    void SetExternalPlayFlagAll(bool bOn);

    // What the windows show (WindowManagerChannels.cpp). A window that is talking does not count as playing.
    void GetPlayingWndIndexes(const QString& strChannelId, std::vector<int>& indexes, int iStateMask = 0) const;
    void GetChannelWndIndexes(const SiteChannelInfo_t& accessChannel, std::vector<int>& indexes) const;
    void GetUVSSWndIndexes(const QString& strChannelId, std::vector<int>& indexes) const;
    void GetPlayingChannelsOfKinds(QMap<int, QString>& channels, const QVector<int>& wndTypes) const;
    bool IsAnyWndOfKindsPlaying(const QVector<int>& wndTypes) const;
    /// Each entry is "channel id,stream type".
    void GetPlayingChannelStreamTypes(QStringList& entries) const;
    void GetOpenChannelsBySession(std::map<int, std::vector<std::string>>& accessChannels) const;
    /// NoWndIndex collects from every window.
    void CollectChannelIds(QStringList& ids, QStringList& siteNames, int iWndIndex, bool bAllowDuplicates,
                           bool bPreferLink) const;
    int GetAreaViewInfo(AreaViewInfo_t& view) const;
    /// Recorders, whose devices stand on a map only through their video channels.
    static bool IsSpecialKind(int iDeviceType)
    {
        return iDeviceType == 6 || iDeviceType == 10 || iDeviceType == 14 || iDeviceType == 302;
    }
    /// Accepts a text and keeps nothing of it.
    int AcceptText(const std::string& /*strText*/) { return 0; }
    /// Also notes the alarm windows, and fails on a window that no view can describe.
    int GetAreaViewInfoStrict(AreaViewInfo_t& view) const;
    /// The cameras of a door, lift, intercom or POS terminal.
    std::vector<std::string> GetLinkedChannels(const SiteChannelInfo_t& device) const;

    // Settings of the cameras that are shown (WindowManagerCameras.cpp)
    /// Switches 3D positioning.
    void SetVideoCallBackEnableByChannel(bool bOn, int iSessionId, const std::string& strChannelId);
    /// Switches steering by the pointer.
    void SetToolBarModeByChannel(bool bOn, int iSessionId, const std::string& strChannelId);
    int HandleRemoteRecord(int iWndIndex, bool bStart);
    void SetKeyWnds(const std::string& strKey, const std::vector<int>& indexes) { m_talkKeys[strKey] = indexes; }
    bool GetKeyWnds(const std::string& strKey, std::vector<int>& indexes) const;
    void StopTalkByKey(const QString& strKey);
    void StopTalkByCamera(const QString& strCameraId);
    int StopCurWndSound();
    void CloseType9Audio();
    // A mode is a Common::OverlayEnableType_e.
    void SetIvsOverlayMode(int iMode);
    void ApplyOverlayModeAll(int iMode);
    void UpdateDisplayRects(int iSkippedIndex);
    void UpdateDisplayRectsAndSize(int iWndIndex, int iWidth, int iHeight);

    // Playback (WindowManagerPlayback.cpp). NoWndIndex stands for the focused window, except in the queries.
    CPlaybackWnd* GetPlaybackWnd(int iWndIndex) const;
    CPlaybackWnd* GetPlaybackWndOf(int iWndIndex) const { return GetPlaybackWnd(iWndIndex); }
    CPlaybackControl* GetPlaybackControl(int iWndIndex) const;
    PlaybackWndInfo_t* GetPlaybackWndInfo(int iWndIndex) const;
    std::shared_ptr<VideoLogical::IVideoPlayer> GetPlaybackObjectOf(int iWndIndex) const;
    /// Hands the speed option to the playback window's control.
    void SetPlaybackWndOption(int iWndIndex, int iValue);
    int QueryRecord(int iWndIndex, RecordQueryParam_t& param, bool bQueryTagLock, int64_t tPlayTime);
    int QueryDoorLinkedRecord(int iWndIndex, SiteChannelInfo_t& door, RecordQueryParam_t& param, int64_t tPlayTime);
    int QueryLiftLinkedRecord(int iWndIndex, SiteChannelInfo_t& lift, RecordQueryParam_t& param, int64_t tPlayTime);
    int QueryPosLinkedRecord(int iWndIndex, SiteChannelInfo_t& terminal, RecordQueryParam_t& param, int64_t tPlayTime);
    int QueryIntercomLinkedRecord(int iWndIndex, const QString& strChannelId, RecordQueryParam_t& param,
                                  int64_t tPlayTime);
    int QueryOssFileExist(int iWndIndex, SyncPlaybackItem file);
    int SetOSSFilePlaybackInfo(int iWndIndex, SyncPlaybackItem file);
    int SetRecordListInWnd(int iWndIndex, const std::string& strChannelId,
                           const std::vector<PlaybackLogical::Record_Info>& records, int iSessionId = -1);
    int OpenPlayback(int iWndIndex, SyncPlaybackItem file);
    /// In a local-file window.
    int OpenLocalVideo(int iWndIndex, const QString& strPath);
    /// Plays the file that the window has opened, from where it stands.
    int StartLocalFileInWnd(int iWndIndex);
    /// In a playback window.
    int OpenLocalFileInWnd(int iWndIndex, const QString& strPath, int iSessionId = -1);
    int StartPlaybackInWnd(int iWndIndex, const PlayParam_t& param, bool bRestart = false, bool bSilent = false);
    int StartPlaybackOrSync(int iWndIndex, const PlayParam_t& param);
    /// Moves the whole synchronous group, unless bLeaveClock is set.
    int PlayAtTime(int iWndIndex, int64_t tTime, bool bKeepPicture, bool bLeaveClock);
    /// Also ends synchronous playback of the area.
    int StopPlaybackInWnd(int iWndIndex, bool bKeepPicture);
    int StopPlaybackInWndKeepSync(int iWndIndex, bool bKeepPicture, bool bResetSleep);
    int PausePlayback(int iWndIndex, bool bShowStill);
    int ResumePlayback(int iWndIndex);
    int StepFrameInWnd(int iWndIndex);
    int SetPlayDirectionInWnd(int iWndIndex, bool bBackward);
    int SeekPlayPosInWnd(int iWndIndex, float fPos);
    /// A local file, or a file-like source such as a cloud file, seeks to the time.
    int SeekLocalFileInWnd(int iWndIndex, int64_t tTime);
    int SeekFileInWnd(int iWndIndex, int64_t tTime);
    /// Tells a playback window whether its area shows all windows or it alone; other kinds ignore it.
    void SetShowAllWnd(int iWndIndex, bool bShowAll);
    int GetPlayPos(int iWndIndex, float& fPos) const;
    int GetPlayTimeInRange(int iWndIndex, int64_t& tTime) const;
    /// The stretch of records after the time; false without a playback window there.
    bool FindRecordNear(int iWndIndex, int64_t tTime, int64_t& tBegin, int64_t& tEnd) const;
    /// The stretch of records before the time.
    bool FindRecordNearB(int iWndIndex, int64_t tTime, int64_t& tBegin, int64_t& tEnd) const;
    /// One frame backward.
    int StepBackInWnd(int iWndIndex);
    /// The window's play configuration mode: 2 reduced decoding, -1 the configured one.
    int PlaybackRequestInWnd(int iWndIndex, int iMode);
    /// The speed straight to the window's control, around the synchronous group.
    int PlaybackControlRequest(int iWndIndex, int iSpeed);
    /// Closes the window's playback as a close would, and forgets its channel and records.
    int ResetPlaybackWnd(int iWndIndex);
    /// The play status that the window's cell shows; 0 also without a playback window.
    int CallPlaybackWndVirtual(int iWndIndex, int iStatus);
    /// The files in a local-file window; it plays the first.
    int OpenLocalFiles(int iWndIndex, const QStringList& files);
    /// In a playback window, from the given time of the file when it is above 0.
    int OpenLocalFileInWndEx(int iWndIndex, const QString& strPath, int64_t tStart, int iSessionId = -1);
    void SetSmartSearchInWnd(int iWndIndex, bool bOn);
    QString GetPlaybackChannelTip(int iWndIndex, int iMaxLength = -1) const;
    /// Level 7 is the normal speed, and each of the six levels to either side doubles or halves it.
    static int SpeedFromLevel(int iLevel);
    int SetPlaySpeedLevel(int iLevel, int iWndIndex);
    int GetPlaybackLoad() const;
    /// Paused and stopped windows do not count.
    int GetPlayingPlaybackWndCount() const;
    /// Playback windows that hold a stream, paused ones included.
    int CountOpenPlaybackWnds() const;
    /// -1 asks about every kind. The flag is cleared when a busy window plays video.
    bool HasBusyWnd(int iWndType, bool& bOnlyStillWnds) const;

    // Synchronous playback
    CSyncPlaybackControl* GetSyncPlaybackControl();
    void DeleteSyncPlaybackControl();
    bool IsSyncPlayback() const;
    /// Stored in the synchronous playback control when it exists.
    void SetSyncGroupValue(int iValue);
    void SetSyncGroupFlag(bool bOn);
    /// Ends a running synchronous playback: with a tip, and with the windows stopped, as asked.
    void SetSyncGroupOption(bool bShowTip, bool bStopWnds);
    /// Fails until GetSyncPlaybackControl has run.
    int StartSyncPlaybackInWnd(int iWndIndex, int64_t tTime, int iSpeed);
    void StopSyncPlayback(bool bShowTip, bool bStopWnds);
    void AddPlaybackGroup(CPlaybackWnd* pWnd);
    /// Closes the window's playback; with bAdjust, a group that it leaves empty ends, and so does synchronous
    /// playback when the window follows a visual track.
    int LeaveSyncGroup(int iWndIndex, bool bAdjust);
    void LimitSyncSpeedToNormal();
    void ApplySyncDecodingLimits();

    // Playback on a video wall (WindowManagerWall.cpp)
    void PlaybackOnVideoWall(int iWndIndex, bool bStart);
    void ResumeVideoWallPlayback(int iWndIndex);
    void OnZ48DevSelected(const std::string& strDeviceId, const std::string& strOutputId, int iOutput, int iWndIndex,
                          int iWallValue, int iSecondValue);
    void OnDeccoChnlSelected(const std::string& strDeviceId, const std::string& strOutputId, int iOutput, int iWndIndex,
                             int iWallValue);
    void OnRudoChnlSelected(const std::string& strChannelId, int iWndIndex);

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

    void OnUpdateTalkState(int iTalkType, const QString& strCameraId, bool bTalkState);
    /// Every second: the window under the pointer refreshes what its bars show (WindowManagerArea.cpp).
    void OnRefreshTimeOut();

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

    bool ResolveSession(int& iSessionId) const;
    std::shared_ptr<GroupLogical::IGroup> Group(int iSessionId = -1) const;
    std::shared_ptr<DeviceFuncLogical::IDeviceFunction> DeviceFunction(int iSessionId = -1) const;
    std::shared_ptr<AlarmLogical::IAlarmFunction> AlarmFunction(int iSessionId) const;
    std::shared_ptr<FishDomeLogical::IFishDome> FishDome(int iSessionId = -1) const;
    std::shared_ptr<UserLogical::ILoginManager> LoginManager() const;
    std::shared_ptr<UserLogical::ISiteManager> SiteManager() const;

    void ObserveSession(WyPluginAPI::CObserverRegistration& registration, int iSessionId);
    void ForgetSession(int iSessionId);
    void LogAutoTracking(const DeviceFuncLogical::TrackCommand_t& command, int iSessionId) const;

    void AddAreaControl(const AreaControl_t& control);
    void ReleaseWindows();
    void RemoveFromCell(int iWndIndex, CBaseWnd* pWnd);
    bool ShowsSomething(int iWndIndex) const;
    int WndCount() const;
    int FocusedIndex() const;
    int TargetIndex(int iWndIndex) const { return iWndIndex < 0 ? FocusedIndex() : iWndIndex; }
    /// Every registered window, or per-window control, of a class, by window index.
    template <typename Object, typename Action>
    void ForEach(Action action) const;

    int NoteOpened(int iWndIndex, int iResult);
    void ChangeServerConnection(bool bConnected);
    void EnterFullScreen();
    void LeaveFullScreen();
    void ExchangeState(int iWndIndex, CWindowManager& other, int iOtherIndex);
    void AdoptWnd(int iWndIndex, CWindowManager& former);
    void HandAreaControls(CBaseWnd& wnd, const CWindowManager& former);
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
    void ForEachEmapWnd(const std::function<void(int, CEmapWnd&, CEmapControl&)>& action) const;
    void CallEmapPages(const char* szCall, const std::string& strJson);

    // Doors, lifts, intercoms and speakers
    void CreateDoorControls();
    /// The window of the kind at the index; whatever else is there leaves the cell.
    template <class Wnd>
    Wnd* FindOrClearCell(int iWndIndex, WndType_e eType);
    /// The speaker window at the index, made when needed, with the facade, opens the channel.
    int OpenSpeaker(int iWndIndex, SiteChannelInfo_t speaker, bool bFlag);
    int OpenLinkedVideo(int iWndIndex, SiteChannelInfo_t channel, int iStreamType, bool bLift);

    // Live video
    CPreviewWnd* CreatePreviewWnd(int iWndIndex, bool bActivate = true);
    /// The live window at the index, or the one inside an intercom window.
    CPreviewWnd* GetLivePart(int iWndIndex) const;
    /// False without the user manager, which names the current session.
    bool TakeCurrentSession(SiteChannelInfo_t& channel) const;
    bool MayActivate(const PreviewOpenReq_t& request) const;
    int ToolBarKindFor(const SiteChannelInfo_t& channel, bool bWasRadar) const;
    /// A radar channel, which has a reduced tool bar.
    bool IsCategory12Channel(const SiteChannelInfo_t& channel) const;
    void ChooseToolBar(CPreviewWnd& wnd, const SiteChannelInfo_t& channel) const;
    void ChooseCallBackType(CPreviewControl& control, PreviewParam_t& param) const;
    int StartLiveWnd(CPreviewWnd& wnd, const PreviewParam_t& param, bool bAnprView);
    void SubscribeDeviceFunction(const SiteChannelInfo_t& channel) const;
    void ShowMissingChannel(int iWndIndex);
    void OpenLenses(const std::vector<GroupLogical::ChannelInfo_t>& lenses, LensLayout_e eLayout, int iSessionId);
    void SyncTourStateToControls();
    bool WantsMainStreamWhenEnlarged() const;
    bool OffersStream(const GroupLogical::ChannelInfo_t& channel, int iStreamType, bool bNotify);
    void SwitchLiveStream(CPreviewWnd& wnd, int iTarget);

    // Channels and cameras
    std::string AccessChannelIn(int iWndIndex) const;
    int CollectViewItems(AreaViewInfo_t& view, bool bStrict) const;
    void HandleAddToFavorites(int iWndIndex, bool bAllWnds);
    void HandlePosLinkChange(const SiteChannelInfo_t& terminal);
    void RefreshWndsOfDevice(const std::string& strDeviceId, int iSessionId);
    bool RefreshLiveWnd(int iWndIndex, const std::string& strDeviceId);
    void ForEachWndOfChannel(int iSessionId, const std::string& strChannelId,
                             const std::function<void(CPreviewWnd&)>& action) const;
    void ApplyPtzStateOnOpen(int iResult, int iWndIndex, const SiteChannelInfo_t& channel);
    /// The PTZ marks that the windows of a camera share: 3D positioning (A) and steering by the pointer (B); false
    /// while the camera has no shared PTZ record.
    static bool GetPtzFlagA(int iSessionId, const std::string& strChannelId);
    static bool GetPtzFlagB(int iSessionId, const std::string& strChannelId);
    void RefreshPtzState(int iWndIndex);
    int ClearPtzMarksOfDevice(EmapChange_e eChange, const std::string& strDeviceId, int iSessionId);
    void ForwardTrackingPoint(const DeviceFuncLogical::IDeviceFunctionObserver::Param& param);
    bool CheckRemoteRecordSupport(int iSessionId, const std::string& strChannelId) const;
    void RefreshRemoteRecordCallback();
    void SendTalkInfo(int iWndIndex) const;
    void ShowAlarmOutDlg(const QString& strChannelId, int iSessionId);
    void ShowAudioLightDlg(const QString& strChannelId);
    void DeleteDialogs();

    // Playback
    static constexpr int ConfiguredPlayMode = -1;
    CPlaybackWnd* CreatePlaybackWnd(int iWndIndex, int& iSessionId);
    /// A local-file window, or the playback window that is there already.
    CPlaybackWnd* CreateLocalFileWnd(int iWndIndex);
    int WithPlaybackWnd(int iWndIndex, const std::function<int(CPlaybackWnd&)>& action) const;
    /// The channels linked to a door, lift or till; empty while the area has no control for its kind.
    using LinkLookup = std::function<std::vector<std::string>(const SiteChannelInfo_t&)>;
    template <class Control>
    static LinkLookup LinksOf(Control* pControl);
    bool HasUserManager() const;
    int QueryLinkedRecord(int iWndIndex, SiteChannelInfo_t& device, RecordQueryParam_t& param, int64_t tPlayTime,
                          const LinkLookup& linkedTo, WndResult_e eNotLinked);
    int SetWndSpeed(CPlaybackWnd& wnd, int iSpeed, bool bNewStream);
    int SetGroupSpeed(CPlaybackWnd& wnd, int iSpeed, bool bNewStream);
    void SwitchPlaybackStream(int iWndIndex, int iTarget);
    int PlayModeForWndCount(int iThreshold) const;
    std::vector<int> PlayingPlaybackIndexes(bool bInSplitOnly) const;
    void LimitSyncSpeed();
    void RemoveFromSyncGroup(CBaseWnd* pWnd);
    void OnPlaybackState(int iWndIndex, const QVariant& notice);
    void HandlePlaybackStartDecode(int iWndIndex);
    void UpdateVideoStateOnRecord(int iWndIndex, const QVariant& result, int iError);
    /// Says so when another window of the area decodes to the output.
    bool IsOutputFree(int iWndIndex, const WallTarget_t& target) const;
    void PushToWall(int iWndIndex, const WallTarget_t& target);

    Vicore::CInterfaceSetManager* m_pFacade = nullptr;
    QPointer<QWidget> m_pContain;
    const std::shared_ptr<CWindowConfig> m_pConfig;
    WndRegistry m_registry;
    std::vector<AreaControl_t> m_areaControls;
    CSyncPlaybackControl* m_pSyncPlayback = nullptr;
    QPointer<QAlarmManageAlarmOutListDlg> m_pAlarmOutDlg;
    QPointer<QAlarmManageAudioLightListDlg> m_pAudioLightDlg;
    std::map<std::string, std::vector<int>> m_talkKeys; // the windows that talk under each key
    QTimer m_hoverTimer;

    WndParam_t m_wndParam;
    int m_iAreaNumber = -1;
    bool m_bDisconnected = false;
    bool m_bHadVideo = false;
    bool m_bAutoStream = true;
    int m_iAutoStreamThreshold = 9;
    int m_iAutoStreamKinds = AutoStream_Live;
    int m_iConstStreamType = MainStream;
    bool m_bFocusedMainStream = false;
    bool m_bSoundEnabled = true; // StopCurWndSound acts only while it is set
    bool m_bPtzMarks = false;
    bool m_bThermalToolBar = true;
    bool m_bLocalFileAudio = false;

    Vicore::COperSequence m_operations;
    int m_iPendingOperation = 0;

    WyPluginAPI::CObserverRegistration m_observers;
    WyPluginAPI::CObserverRegistration m_ptzObserver;
    struct SiteObservers_t
    {
        bool bAttached = false;
        WyPluginAPI::CObserverRegistration registration;
    };
    /// By session; a detached session stays listed, so a second detach does nothing.
    std::map<int, SiteObservers_t> m_siteObservers;
};

template <typename Object, typename Action>
void CWindowManager::ForEach(Action action) const
{
    for (const int iWndIndex : GetWndIndexes()) {
        Object* pObject = nullptr;
        if constexpr (std::is_base_of_v<QWidget, Object>) {
            pObject = qobject_cast<Object*>(GetWnd(iWndIndex));
        } else {
            for (const ControlKind_e eKind : {ControlKind_Preview, ControlKind_Playback})
                pObject = pObject ? pObject : qobject_cast<Object*>(GetWndControl(iWndIndex, eKind));
        }
        if (pObject)
            action(*pObject);
    }
}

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
void CWindowManager::DeleteAreaControlOf()
{
    if (auto* pControl = FindAreaControl<Control>())
        DeleteAreaControl(pControl);
}

template <typename Control>
Control* CWindowManager::GetAreaControl()
{
    // These hear the logic layer from their set-up on, and one made before it would stay deaf.
    constexpr bool bNeedsFacade =
        std::is_same_v<
            Control,
            CANPRControl> || std::is_same_v<Control, CEntranceControl> || std::is_same_v<Control, CDetectionEventControl>;
    if (bNeedsFacade && !m_pFacade)
        return nullptr;
    if (!FindAreaControl<Control>()) {
        AddAreaControl(
            {new Control(this), [](CWindowManager& area) -> CWndControl* { return area.GetAreaControl<Control>(); }});
    }
    return FindAreaControl<Control>();
}

} // namespace WindowModule
