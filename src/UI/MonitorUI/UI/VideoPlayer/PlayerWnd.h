#pragma once

#include "MonitorUI/UI/VideoPlayer/PlayerCtrlBar.h"
#include "WindowModule/Playback/DownloadTasks.h"
#include "WindowModule/Playback/PlaybackWndInfo.h"
#include "WindowModule/SiteChannelInfo.h"
#include "WindowModule/WindowConfig.h"
#include "WindowModule/WndEvents.h"
#include "api/playback/Playback.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <map>
#include <memory>

class QAbstractButton;

namespace Vicore {
class CExportDlg;
class CInterfaceSetManager;
class COperSequence;
class CSnapHelper;
class CVerifyPasswordDlg;
class QPlaybackProgressModule;
struct CutVideoInfo_t;
struct LockVideoInfo_t;
} // namespace Vicore

namespace WindowModule {

class CBaseWindowFactory;
class CDragQueryRecordControl;
class CPlaybackControl;
class CPreviewControl;
class CStreamStopCtrl;
class CWindowContain;
class CWindowManager;
class QCustomSplitWidget;
struct WndSplitLayout_t;

/// What a player panel tells its host. Those without a window carry NoWndIndex.
enum PlayerWnd_Event_e : int {
    PlayerEvent_LiveStopped = 1,     // (channel id)
    PlayerEvent_LiveStarted = 2,     // (channel id)
    PlayerEvent_PlaybackChannel = 5, // (channel id)
    PlayerEvent_FocusChanged = 6,
    PlayerEvent_AddToFavorites = 7, // no window; (channel ids)
    PlayerEvent_PageReady = 8,
    PlayerEvent_PlaybackResult = 9,  // no window; (channel id) a start, seek, resume or speed change was answered
    PlayerEvent_PlaybackClosed = 10, // no window; (channel id)
    PlayerEvent_LocalFileOpened = 11,
};

} // namespace WindowModule

namespace WindowModule {
class CDeviceTalk;
}

namespace MonitorUI {

class CEventControl;
class CFloatBarManager;
class CFyndraControl;
class CLocalProgress;

/// A cloud file, with the id under which the site keeps its key.
struct CloudFile_t : WindowModule::SyncPlaybackItem
{
    std::string strKeyId; ///< empty: it is not encrypted
};

/// A player area with its control bar and progress rows, for dialogs and pages to embed. In this order:
/// SetWindowConfig, UpdateBarLayout, SetInterfaceSetManager, SetSplitCount; at the end StopAllWindows and UnInit.
/// The sources lie in PlayerWnd/, one for each group below. Times are seconds since 1970.
class CPlayerWnd : public QWidget
{
    Q_OBJECT

public:
    using RecordQueryParam_t = PlaybackLogical::RecordQueryParam_t;

    /// Besides WndResult_e, and what the manager answers.
    enum Result_e : int { Result_ChannelNotFound = -2, Result_NoLinkedChannel = -3 };

    explicit CPlayerWnd(QWidget* pParent = nullptr);
    ~CPlayerWnd() override;

    // Set-up and layout (Panel.cpp)
    void SetWindowConfig(const WindowModule::CWindowConfig& config);
    void UpdateBarLayout();
    /// Whether showing the panel and moving the focus may act on the sound.
    void SetWindowManagerFlag(bool bStopSound);
    void SetInterfaceSetManager(Vicore::CInterfaceSetManager* pFacade);
    void UnInit();

    WindowModule::CWindowManager* GetWindowManager() const { return m_pManager; }
    WindowModule::CPreviewControl* GetPreviewControl(int iWndIndex) const;
    CPlayerCtrlBar* GetCtrlBar() const { return m_pCtrlBar; }
    CFyndraControl* GetFyndraControl() const { return m_pFyndraControl; }
    /// Shows the event pictures of the area in its windows, by the area's configuration as it is now. Opening a door
    /// does it by itself; a host that wants the pictures of more kinds calls it before that. Once only.
    void InitEventControl();
    /// Null until there is one.
    CEventControl* GetEventControl() const { return m_pEventControl; }
    /// Null in a panel without a time axis.
    Vicore::QPlaybackProgressModule* GetProgressModule() const { return m_pProgress; }

    int SetSplitCount(int iCount, bool bRelayout);
    void SetCustomSplit(const WindowModule::WndSplitLayout_t& layout);
    /// Above the anchor, or else above the control bar's own split button.
    void ShowSplitChooser(const QWidget* pAnchor = nullptr);
    void ToggleFullScreen();

    int ShowWndTip(int iWndIndex, const QString& strText);
    /// Shows a page by its address in a window of the split; -4 for a window outside it.
    int OpenWebPageInWnd(int iWndIndex, const QString& strUrl, int iSessionId);
    int CloseVideoInWnd(int iWndIndex);
    /// The channel id is the window's, or the one given when the window no longer knows it.
    void ClosePlaybackInWnd(int iWndIndex, const QString& strClosedChannelId = {});
    void StopAllWindows(bool bDestroyWnds, bool bKeepProgress);

    // Opening and querying (Query.cpp). A door, and the like, is shown by one of the cameras linked to it.
    /// bOpenLinked also counts a radar channel among those.
    int OpenVideo(int iWndIndex, const WindowModule::SiteChannelInfo_t& channel, int iStreamType,
                  const std::string& strLinkedChannelId = {}, bool bOpenLinked = false);
    /// A play time within the parameters marks an event, whose tags and locks are not asked for.
    int QueryRecord(int iWndIndex, RecordQueryParam_t& param, int64_t tPlayTime, bool bOpenLinked = false,
                    bool bNewLinkList = false);
    /// The time of the alarm whose records OnAlarmLinkRecords is to query.
    void SetAlarmReferenceTime(int64_t tUtc) { m_tAlarm = tUtc; }
    void PlayVideoFromCalendar();

    // Playing (Transport.cpp). Level 7 is the normal speed.
    void SetPlaySpeed(int iLevel);

    // Cloud files (Files.cpp)
    /// Asks whether the file exists, and then plays it.
    int OpenCloudFile(int iWndIndex, const CloudFile_t& file);
    /// Fills in the session and the key. A length below 0 stands for a missing file.
    int SetOSSFilePlaybackInfo(int iWndIndex, CloudFile_t& file);

    // Pages in the windows (PageBridge.cpp)
    /// NoWndIndex runs it in every e-map window.
    int RunScriptInWnd(int iWndIndex, const QString& strScript);

    // Notices of the playback logic (States.cpp)
    void OnHandlePlaybackState(int iWndIndex, PlaybackLogical::PlaybackNotice_e eState, int iValue);

signals:
    void SignalPlayerWndEvent(WindowModule::PlayerWnd_Event_e eEvent, int iWndIndex, const QVariant& qvParam = {});
    // The events of the area that the panel does not keep to itself
    void SignalWndGeneralEvent(int iWndIndex, WindowModule::Wnd_GeneralEvent_e eEvent, const QVariant& param1,
                               const QVariant& param2);
    void SignalControlGeneralEvent(int iWndIndex, WindowModule::Control_GeneralEvent_e eEvent, const QVariant& param1,
                                   const QVariant& param2);

    void SignalWndFullScreen();
    void SignalFullScreenChanged(bool bFullScreen);
    void SignalWndSplitChanged(int iSplitNum);
    /// The control bar has taken the focused window's state; a host's own buttons should too.
    void SignalCtrlBarUpdated();
    void SignalReturnClicked();
    void SignalPausePreview(bool bPause);
    void SignalAutoPause(bool bAuto);
    void SignalLinkChannelsCount(int iCount);
    void SignalSwitchMenuTab(const QString& strTab);
    // Part of the panel's interface for its hosts; the panel itself raises neither.
    void SignalQueryRecordResult(int iResult, const std::string& strChannelId, const std::string& strBeginTime,
                                 const std::string& strEndTime);
    void SiganlEntranceDownload();

    void SignalProgressBarIncidentVideo(const WindowModule::Time_DownLoad_Task_Info_t& task);
    void SignalProgressBarMouseMove(int nChannel, qint64 nTime);
    void SignalProgressBarMouseLeave(int nChannel);

    // Only in PanelMode_DriverMonitor
    void SignalDriverMonitorTypeCombocurrentIndexChanged(int WndIndex, int comIdex);
    void SignalDriverMonitorTypeSpeedChanged(int WndIndex, const QString& strSpeed);
    void SignalDriverMonitorWndIndexChanged(int WndIndex);
    void SignalDriverMonitorPlayTime(int WndIndex, qint64 iTime);
    void SignalDriverMonitorPlaybackWndClose(int WndIndex);
    void SignalDriverPlaybackFinishStatus(int WndIndex, bool bisFileEnd);
    void DriverMonitorPlaybackBtnStatus(int stopButton, int playButton, int oneAheadButton, int nextSectionButton,
                                        int playButton_isEnable);

public slots:
    // Panel.cpp
    void OnCustomSplitChanged(int nWndSplitNum, int nSplitType);
    void OnDoFullScreen() { ToggleFullScreen(); }

    // Events.cpp
    void OnWndGeneralEvent(int iWndIndex, WindowModule::Wnd_GeneralEvent_e eEvent, const QVariant& param1 = {},
                           const QVariant& param2 = {});
    void OnControlGeneralEvent(int iWndIndex, WindowModule::Control_GeneralEvent_e eEvent, const QVariant& param1,
                               const QVariant& param2);
    void OnManagerEvent(WindowModule::Wnd_ManagerEvent_e eEvent, const QVariant& param1, const QVariant& param2);
    void OnScreenFoucsChanged(int nOldWnd, int nNewWnd);
    void OnkeyPress(QKeyEvent* pEvent);
    void OnCmsStatusChanged(bool bOnline);
    void OnShowNotifyDialog(const QString& strNotify,
                            WindowModule::Notify_Type_e eNotifyType = WindowModule::NotifyType_Text,
                            const QString& strPath = {});
    void OnPtzStatusEx(int nCmd, int nWndNo, const std::string& strId);
    /// Talks with the device in the calling dialog.
    void OnDeviceTalk(const QString& strDeviceID);

    // PageBridge.cpp
    int OnMainCall(int iWndIndex, const QString& szCallOperate, const QString& szExternData);
    void OnEmapInitComplete();

    // Query.cpp
    int OnQueryRecord(int iWndIndex, PlaybackLogical::RecordQueryParam_t& struQueryParam, time_t tPlayTime);
    void OnAlarmLinkRecords(int iSessionID);
    void OnBackAlarmTimeClicked();
    void OnTypeCombocurrentIndexChanged(int index);
    /// A quick playback needs nothing of the panel.
    void OnQuickPlayBack(int /*iWndIndex*/, bool /*bQuerySucceed*/) {}

    // Records.cpp
    void OnShowCalendar();
    void OnDatePageChanged();
    void OnUpdateCalendarRecordData(int iWndIndex);
    void OnCalendarOkBtnClick();
    void OnCellDoubleClicked() { OnCalendarOkBtnClick(); }

    // Transport.cpp
    void OnPlayerCtrlBarClicked(int iBtnType, int iValue);
    void OnPlayBtnClicked();
    /// Leaves the window paused on a picture, starting it first if need be.
    void PausePlayRecord(int iWndIndex);
    void PausePlayBack(int iWndIndex);
    void ContinuePlayBack(int iWndIndex);
    void OnPlaybackStreamChange(int nIndex, int iStreamType);
    void UpdatePlayCtrlBar();
    /// For a window that is about to take the focus.
    void UpdatePlayCtrlBar(int iWndIndex);
    void OnClearCtrlBarStatus();
    void OnUpdateToolBarBtnStatus(int iWndIndex);

    // Progress.cpp
    void OnTimeOut();
    void OnSetTimeProgress(int iWndIndex, PlaybackLogical::RecordType_e eRecordType, qint64 nStartTime,
                           qint64 nEndTime);
    void OnClearTimeProgress(int iWndIndex);
    void OnSetProgressQueryStartTime(int iWndIndex, qint64 uStartTime);
    void OnUpdateTimeProgress(int iWndIndex, qint64 uPlayTime);
    void OnDbClickedProgressBar(int nChannel, qint64 nTime);
    void OnPlayProgressVideoSeek(int nChannel, qint64 nTime);
    void OnPlayProgressPress(int nIndex, const QDateTime& PressTime, const QDateTime& midTime);
    void OnPlayProgressMouseDragMove(int nChannel, qint64 nTime);

    // Files.cpp
    void OnGetCurPlayTime(int iWndIndex);
    void OnSetCurPlayTime(int iWndIndex, float fPos);
    void OnSliderPress(int iWndIndex);
    void OnOssSeekPlayByPos(int iWndIndex, float fSeconds);
    void OnGetThumbnailImage(const QString& strFilePath, const QString& strPicPath, int iFileTime);

    // Clips.cpp
    void OnLockCurrentRecord(int iWndIndex, const QDateTime& beginTime, const QDateTime& endTime);
    void OnLockCurrentRecord(const std::vector<Vicore::LockVideoInfo_t>& vecLocks);
    void OnCutCurrentRecord(const Vicore::CutVideoInfo_t& struCutVideoInfo);
    void OnUserDownloadMulitVideo(const std::vector<Vicore::CutVideoInfo_t>& vecCutVideoInfo);
    void OnQuerySafePasswordFinish(bool bSuccess);
    void OnProgressBarIncidentVideo(int nChannel, const QDateTime& startTime, const QDateTime& endTime);
    void OnResetProgressModeBtn();
    void OnResetProgressAddClipBtn();

protected:
    void keyPressEvent(QKeyEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;
    void showEvent(QShowEvent* pEvent) override;
    void hideEvent(QHideEvent* pEvent) override;

private:
    using Control = WindowModule::CPlaybackControl;
    using WndInfo = WindowModule::PlaybackWndInfo_t;
    using DownloadTask = WindowModule::Time_DownLoad_Task_Info_t;

    struct CheckedChannel_t;

    // Panel.cpp
    void CreateWidgets();
    void CreateSplitChooser();
    QWidget* CreateDownloadRow();
    void ConnectArea();
    void ConnectBars();
    void CreateProgressModule();
    void AfterSplitChanged(int iAnnouncedCount);
    const WindowModule::WndSplitLayout_t* FindSplit(int iNumber, int iSplitType) const;
    void RememberSplit(const WindowModule::WndSplitLayout_t& layout);
    void UpdateBarForWnd(int iWndIndex);

    // Quick target search (PlayerWnd/Search.cpp)
    void ConnectFyndra();
    int FocusedSessionId() const;
    void OnStartFyndra(int iFyndraMode, const QString& strDeviceID);
    void OnExitFyndra(int iPlayMode);
    void OnManualBtnClicked(int iFyndraMode);
    void OnFyndraManualBtnClicked(int iFyndraMode);
    /// A playback window paused on the frame it searches: that frame becomes the search picture.
    void OnCapFyndraPlaybackPauseFrame(int iWndIndex);
    void HandleFyndraEvent(int iWndIndex, WindowModule::Wnd_GeneralEvent_e eEvent, const QVariant& param1);
    /// The bar's session and device are those of the focused window.
    void UpdateFyndraTarget(int iWndIndex);
    /// 1 when the focused window plays back, else 0.
    int FocusedPlayMode() const;
    /// Whether the focused window shows a search on its picture.
    bool IsFyndraOpen() const;
    /// Esc: leaves that search.
    void ExitFyndraInCurWnd();
    /// In full screen the time axis floats only for a window whose last query found records.
    void ShowProgressRow(const WndInfo& info, bool bHasRecords);
    bool HasRecordsAt(int iWndIndex) const;
    void ReportDriverMonitorFocus(int iWndIndex);
    void SetBarHeight(int iRowHeight);
    void PlaceBackButton();
    /// "EnlargeEventSearchRecordWnd" or "ShrinkEventSearchRecordWnd"; any other name changes nothing.
    void SetWidthMode(const QString& strMode);
    void ShowBackButton(bool bShow);
    void OfferBackButton();
    void PinWnd(int iWndIndex);

    int FocusedIndex() const;
    Control* ControlAt(int iWndIndex) const;
    Control* FocusedControl() const { return ControlAt(FocusedIndex()); }
    WndInfo* InfoAt(int iWndIndex) const;
    WindowModule::CWindowConfig& Config() const;
    bool IsFullScreen() const { return Config().GetAreaState()->bFullScreen; }
    bool IsDriverMonitor() const { return m_pCtrlBar->GetBarMode() == PanelMode_DriverMonitor; }
    bool IsLivePanel() const;

    // Events.cpp
    bool HandleWndEvent(int iWndIndex, WindowModule::Wnd_GeneralEvent_e eEvent, const QVariant& param1,
                        const QVariant& param2);
    void HandleCloseRequest(int iWndIndex, const QString& strClosedChannelId);
    void HandleShowModeChange(int iWndIndex);
    void OnShowModeChanged(WindowModule::ShowMode_e eMode);
    void ExchangeWnds(int iFrom, int iTo);
    void ReportLiveChannel(WindowModule::PlayerWnd_Event_e eEvent, int iWndIndex);
    /// The focused window's information, or null when it plays back nothing.
    const WndInfo* PauseForSearch();
    void ResumeAfterSearch(int iWndIndex);
    void HandleKey(int iKey);
    void HandlePlaybackKey(int iKey, const WndInfo& info);
    void SnapWnds(bool bAll);

    // PageBridge.cpp
    void SwitchAreaFullScreen();
    void AnswerDeviceStates(const std::string& strJson);
    void OpenPageVideos(const std::string& strJson);

    // Query.cpp
    CheckedChannel_t CheckChannel(const std::string& strChannelId, int iSessionId, bool bOpenLinked) const;
    void ShowRefusal(int iWndIndex, WindowModule::CBaseWindowFactory& factory, int iResult);
    int OpenLinkedVideo(int iWndIndex, const WindowModule::SiteChannelInfo_t& source, int iStreamType,
                        const CheckedChannel_t& checked, const std::string& strLinkedChannelId);
    void ConfigureForDoors();
    void SelectLinkChannel(int iWndIndex, const std::vector<std::string>& vecLinks, const std::string& strChannelId);
    void QueryFromCalendar(int iWndIndex, int64_t tPlayTime);

    // Records.cpp
    void HandleRecordResult(int iWndIndex, const WindowModule::RecordQueryResultInfo_t& result, int iCode);
    void OnQueryFinished(int iWndIndex, bool bFollowUp, int iCode);
    void OnDragQueryFinished(int iWndIndex);
    void RefillTimeAxis(const Control& control);
    void GoToRequestedTime(int iWndIndex, bool bFollowUp);
    void ShowRecordSections(const Control& control);
    void ShowNoVideos(int iWndIndex);
    /// Of the window, or else as the current site names the channel; empty when neither knows it.
    std::string ChannelNameOf(const WndInfo& info) const;
    /// Whether a seek or a query's answer starts the video, or only shows a still picture.
    bool WantsToPlay(const WndInfo& info) const;

    // Transport.cpp
    bool StartForward(Control& control);
    bool TurnTo(Control& control, bool bBackward, bool bSearchBackward);
    void StartBackward(Control& control);
    void Replay(Control& control);
    void PlayBackward();
    bool CanRewind(const WndInfo& info);
    void StopPlayback();
    void StepFrame(bool bBackward);
    void GoToSection(bool bNext);
    void RotatePicture();
    void SwitchSyncPlayback();
    bool ConfirmSyncSpeed(int iLevel);
    /// One speed step on the bar that reaches no one.
    void StepBarSpeedQuietly(bool bUp);
    bool Confirm(const QString& strQuestion);
    void PauseFrameStepping(WndInfo& info);
    bool NeedsNewQuery(const WndInfo& info) const;
    void RestartOnStream(Control& control);
    void ShowStreamMissing(Control& control);
    void ReportSpeed(int iWndIndex);

    // Progress.cpp
    /// The drag-time record query forgets the window's pending query, or every window's for NoWndIndex.
    void ForgetDragQuery(int iWndIndex);
    void CheckProgressTimer();
    void RejoinSync(Control& control, int64_t tTime, int iSpeed);
    void CatchUpStillPicture(Control& control);
    void SeekTo(Control& control, int64_t tTime, bool bKeepPicture);
    int64_t IndicatorTime(int iWndIndex) const;

    // States.cpp
    void EndPlayback(int iWndIndex, int iError);
    void StopOnError(int iWndIndex, int iError);
    void ShowErrorText(int iWndIndex, int iError);
    void ShowErrorTip(int iWndIndex, const QString& strText);
    void AutoPause(int iWndIndex);

    // Files.cpp
    float FilePosition(int iWndIndex) const;
    void ResumeFile(Control& control);
    void OnFileEnded(int iWndIndex);
    void OnFileRangeKnown(int iWndIndex);
    void OnFileDurationKnown(int iWndIndex);
    void ShowFileRange(int iWndIndex, int64_t tBegin, int64_t tEnd);
    bool FetchFileKey(CloudFile_t& file);
    void OnCloudFileAnswer(int iWndIndex, int iResult, int iRequestId);

    // Clips.cpp
    void HandleLockResult(int iWndIndex, PlaybackLogical::LockOperation_e eOperation,
                          const PlaybackLogical::Lock_Info_t& lock);
    bool HasPrivacyMask(const WndInfo& info) const;
    bool MayRemoveMask(const WndInfo& info) const;
    bool SettleMaskRemoval(const WndInfo& info);
    std::optional<DownloadTask> MakeCutTask(const Vicore::CutVideoInfo_t& cut);
    bool CheckDownloadMemory();
    void PostCutTasks(const QVector<DownloadTask>& tasks);
    void Download();
    bool VerifyPassword();
    RMX::CPlaybackToDownloadPara_t MakeDownloadRequest(const WndInfo& focused) const;
    void DownloadCloudFile();

    Vicore::CInterfaceSetManager* m_pFacade = nullptr;
    WindowModule::CWindowContain* const m_pContain;
    WindowModule::CWindowManager* const m_pManager;
    WindowModule::CStreamStopCtrl* const m_pStreamStop;
    /// Made by the first drag on a time axis; until then no window has a drag query to forget.
    std::unique_ptr<WindowModule::CDragQueryRecordControl> m_pDragQuery;
    Vicore::CSnapHelper* m_pSnapHelper = nullptr; // from the first binding on

    // The bars
    QWidget* const m_pBarArea;
    CLocalProgress* const m_pLocalProgress;
    QWidget* const m_pProgressRow;
    Vicore::QPlaybackProgressModule* m_pProgress = nullptr;
    CPlayerCtrlBar* const m_pCtrlBar;
    CFyndraControl* m_pFyndraControl = nullptr;
    CEventControl* m_pEventControl = nullptr; // a child
    WindowModule::CDeviceTalk* m_pDeviceTalk = nullptr;
    QLayout* m_pCtrlBarLayout = nullptr;
    QAbstractButton* m_pBackButton = nullptr;
    bool m_bBackButtonAllowed = true;
    std::unique_ptr<CFloatBarManager> m_pFloatBars;
    WindowModule::QCustomSplitWidget* m_pSplitChooser = nullptr;
    /// The ids of the panel's own pending requests.
    std::unique_ptr<Vicore::COperSequence> m_pOperSequence;

    bool m_bServerOnline = true;
    bool m_bShown = false;     // between showEvent and hideEvent
    bool m_bCtrlArmed = false; // until the next P, F or R

    // Playback
    QTimer m_progressTimer;
    bool m_bExternalPlay = false; // every successful query starts the video
    WindowModule::PlayState_e m_eRememberedState = WindowModule::PlayState_Stopped; // from before a calendar query
    std::map<int, bool> m_awaitedStarts; // windows whose play time lies in a segment still to come; from the calendar?
    QDate m_calendarMonth;
    int64_t m_tPressed = 0;                 // on the time axis; tells the direction of a drag
    std::map<int, int64_t> m_lastPlayTimes; // by window index: the play time the axis was last moved to by the clock
    int64_t m_tAlarm = 0;

    // Cloud files
    CloudFile_t m_cloudFile;
    std::map<int, CloudFile_t> m_cloudRequests;
    int64_t m_tCloudBase = 0; // the time of the focused file's first picture
    int64_t m_iCloudDuration = 1;

    QPointer<Vicore::CVerifyPasswordDlg> m_pPasswordDlg;
    QPointer<Vicore::CExportDlg> m_pExportDlg;
};

} // namespace MonitorUI

Q_DECLARE_METATYPE(WindowModule::PlayerWnd_Event_e)
