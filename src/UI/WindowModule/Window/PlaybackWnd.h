#pragma once

#include "WindowModule/BottomBar/SearchListWidget.h"
#include "WindowModule/Playback/PlaybackWndInfo.h"
#include "WindowModule/Window/BaseVideoWnd.h"

namespace MonitorUI {
struct MixLineSearchRule_t;
}

class QWheelEvent;

namespace WindowModule {

class CPlaybackControl;
class CPlaybackWndBottomBar;
class CPlaybackWndToolBar;
class CWndBar;
struct PlaybackMenuInfo_t;

/// Shows the recorded video of one channel; look-ups in the records are its control's. Without a control, operations
/// give WndResult_InvalidWnd. Its sources lie in Playback/, one for each group below.
class CPlaybackWnd : public CBaseVideoWnd
{
    Q_OBJECT

public:
    explicit CPlaybackWnd(QWidget* pParent = nullptr);
    ~CPlaybackWnd() override;

    // Set-up, and what the cell shows (PlaybackWnd.cpp)
    WndType_e GetWndType() const override { return WndType_Playback; }
    bool IsPlaybackWnd() const override { return true; }
    bool CanShowIvsRule() const override { return IsPictureAsStreamed(); }
    bool IsIvsRuleForced() const override { return false; }
    bool CanShowIvsTarget() const override { return !IsCellZoomMode(); }
    CBaseWindowFactory* GetWindowFactory() const override;
    int SetPlaybackControl(CPlaybackControl* pControl);
    CPlaybackControl* GetPlaybackControl() const;
    CBaseVideoControl* GetVideoControl() const override;
    int GetSessionId() const override;
    void SetWndIndex(int iWndIndex) override;
    void ReleaseWnd() override { CloseWnd(); }
    /// Stops the video and lets go of the control; the stop's result.
    int CloseWnd();
    /// A change ends a frame matting, which was marked on the picture as it was laid out. Nothing without a control.
    void SetProportionMode(int iMode);
    /// Hands the area's playback type to the control, which keeps it as its video mode.
    void SetControlConfigValue(int iValue);
    void SetNoRecordPictureFlag(bool bOn) { m_bNoRecordPicture = bOn; }
    /// In the original proportion, the cell keeps the control's picture size. -1 without a control.
    int StorePictureSize();
    /// Back to the cell's default proportion; the bottom bar stays hidden until the next stream.
    void ResetProportion();
    /// While it is clear, an end or a failure leaves only a tip.
    void SetEmbeddedFlag(bool bOn) { m_bEventStatus = bOn; }
    /// A number that the host keeps with the window.
    void SetLinkState(int iState) { m_iLinkState = iState; }
    int GetLinkState() const { return m_iLinkState; }

    /// Resets the window and says so when its channel is gone or no longer permitted.
    bool CheckResourceAccess();
    bool CheckChannelRight() override { return CheckResourceAccess(); }
    /// True.
    bool OnWndInfoChanged(const PtzMarks_t& marks);
    /// A channel or a device was changed: ends dewarping if this window's is no fisheye any more.
    void ApplyChannelAndFisheye(const QString& strId);
    void OnSleepMessage(SleepMessage_e eMessage) override;

    /// iStatus is a PlayStatus_e.
    virtual void SetPlayStatus(int iStatus);
    void HidePlayStatus();
    // Fisheye (PlaybackWnd.cpp)
    /// Clearing it also forgets the control's mount.
    void SetCellFisheyeFlag(bool bOn);
    /// While the control dewarps, gives the cell and the dewarping the picture's size.
    void ApplyFisheyePictureSize();
    void ResizeFisheyeView(int nWidth, int nHeight);
    /// True when the control dewarps as asked, and always when it is asked to stop; a refused start clears the cell's
    /// fisheye flag. False without a control.
    bool EnableFisheyeWithCell(bool bOn);
    bool EnableFisheye(bool bOn) override { return EnableFisheyeWithCell(bOn); }
    /// The dewarped view takes the picture's size once the engine has settled on the mount or view chosen.
    void OnFisheyeViewChosen() override;
    void OnMenuFishShowModel(int iShowMode, int iViewMode) override;
    /// Dewarps the channel as it was last looked at, once its stream can be dewarped.
    void RestoreFisheyeState();

    /// Has the present frame stand in for the video.
    void CapturePausedFrame();
    void ShowWndTip(const QString& strTip);
    void ShowCenterPicture(bool bShow);
    void SetThumbnail(const QPixmap& picture);

    // Finding records and playing them (PlaybackWndPlay.cpp)
    int QueryRecord(PlaybackLogical::RecordQueryParam_t& param, bool bQueryTagLock, int64_t tPlayTime);
    /// Returns the request's sequence number.
    int QueryOssFileExist(const SyncPlaybackItem& file);
    int SetOSSFilePlaybackInfo(const SyncPlaybackItem& file);
    int SetRecordList(const std::string& strChannelId, const std::vector<PlaybackLogical::Record_Info>& vecRecords);
    /// Plays the records from the first one's begin, in place of a query's.
    int PlayByRecordList(const std::vector<PlaybackLogical::Record_Info>& vecRecords);
    void SetLinkChannels(const std::vector<std::string>& vecChannelIds, int iShown);
    std::vector<std::string> GetLinkChannels() const { return m_vecLinkChannels; }
    void SwitchLinkChannelByCode(const std::string& strChannelId, PlaybackLogical::RecordQueryParam_t param,
                                 int64_t tPlayTime);

    /// Seeks instead where the running stream holds the time. bSync is a restart for a change of stream, which keeps
    /// the stream that the window left, never seeks and leaves the sound alone. bKeep goes to the control with the
    /// start, whose report to the host carries its negation. A tPlayTime other than 0 is asked for in place of the
    /// parameters' own.
    int StartPlayback(const PlayParam_t& param, bool bSync = false, bool bKeep = false, int64_t tPlayTime = 0);
    int OpenPlayback(const SyncPlaybackItem& file);
    int OpenLocalFile(const QString& strPath);
    int StopPlayback(bool bKeepPicture, bool bResetSleep = false, bool bKeepData = false);
    /// Stops and empties the cell; with bReset the channel and its records are forgotten too.
    int UpdatePlayState(bool bReset);
    void OnCloseWnd() override { UpdatePlayState(true); }

    int PausePlayback(bool bShowStill);
    int ResumePlayback();
    int StepFrame();
    int SeekTo(int64_t tTime, bool bBackward = false);
    /// Forwards, never backward.
    int SeekByTime(int64_t tTime) { return SeekTo(tTime, false); }
    /// The stretch of records after, respectively before, the time (the control bar's Next One and Previous One).
    bool FindNextRecord(int64_t tTime, int64_t& tBegin, int64_t& tEnd) const;
    bool FindPreviousRecord(int64_t tTime, int64_t& tBegin, int64_t& tEnd) const;
    int SeekPlayPos(float fPos);
    /// 1 when it moved.
    int SetLocalPlayPos(int64_t tTime);
    int SetPlayDirection(bool bBackward);
    int SetPlayOption(int iSpeed);
    /// Whether the area shows all its windows, rather than this one alone.
    void SetShowAllWnd(bool bShowAll) { m_bShowAllWnd = bShowAll; }
    bool IsShowAllWnd() const { return m_bShowAllWnd; }
    int SwitchPlayMode(int iQuarterTurns);
    int ApplyPlayConfigMode(int iMode);
    int ApplyLocalConfigMode(bool bUseKept);
    /// The control's play-object command: the play object stops drawing on the surface until it is started again.
    int InvokePlayObjectCommand();
    /// Lets a running smart search go on with the records found since it started.
    void ContinueRecordSearch();
    int GetPlayPos(float& fPos) const;
    int GetPlayTimeInRange(int64_t& tTime) const;
    bool HasPlayObject() const;
    /// The records that cover the play time; empty without a control.
    std::vector<PlaybackLogical::Record_Info> GetRecordsAtPlayTime() const;
    /// The play time of the first picture; 0 without a control.
    int64_t GetFirstFrameTime() const;
    bool IsAudioOn() const;
    /// Whether the bars of the area are the small ones.
    bool GetLocalVideoConfigFlag() const;
    /// Where the smart-search button of the bottom bar lies on the screen; a null rectangle without it.
    QRect GetSmartSearchButtonRect() const;
    /// An instant playback, which goes on while the window is hidden.
    bool IsWndPlaying() const;
    /// Marks what is played as an instant playback, whose cell offers no other file and which has no bottom bar.
    void SetInstantPlayback();
    /// Asks the host for another stream.
    void UpdateWndInfo(int iStreamType, bool bKeepPrevious);

    // The bars, which show under the pointer (PlaybackWndBars.cpp)
    void CreateToolBar() override;
    void DestroyToolBar() override;
    void CreateBottomBar() override;
    void DestroyBottomBar() override;
    void UpdateToolBarStatus() override;
    void UpdateBottomBarStatus() override;
    /// The title and the buttons follow the play position while the pointer is over the window.
    void OnHoverRefresh() override { UpdateToolBarStatus(); }
    /// The title of the tool bar for an area kind: a local file's name and length, or the channel.
    void SetToolBarTitle(int nKind);
    void UpdateBarsVisible(bool bVisible);
    /// The user begins or ends marking the area of a smart search.
    void UpdateSmartSearchButton(bool bOn);
    /// Hides the two lists that can be open over the window: the search list and the linked-channel list.
    void CloseEmbeddedPages();
    /// The smart-search panel of the host opens or closes at the bar's button.
    void OnSmartSearchWidgetShowOrHide(bool bShow, const QPoint& position);

    // Commands (PlaybackWndCommands.cpp)
    /// After the area's settings have been handed over.
    void InitRClickAction();
    void OnVideoWndClick(int nWndNum, int nPointX, int nPointY);
    /// A click on the picture, which also tells whoever follows the window's clicks.
    virtual void OnFrameClick(int x, int y);
    void OnCloseBtnClicked();
    /// The tool bar's snapshot.
    virtual int SnapshotNow();
    int SnapPicture(bool bNotify) override;
    /// Only while the video plays.
    int ToggleDigitalZoom(bool bLeave) override;
    int LocalRecord(bool bStart, int iSequence) override;
    bool IsLocalRecording() const override;
    bool GetTrackStatus() const override { return IsLocalRecording(); }
    void ToggleAudio();
    void AddDetailedTag();
    void ReportInstantPlayback();
    void ReportMapLocation();
    std::optional<bool> QueryTrackItem(TrackItem_e eItem) const override;

    void OnMenuConCapturePic() override;
    void OnMenuTag() override;
    void OnMenuStreamType(int iStreamType) override;
    void OnMenuPlaybackMatrix() override;
    void OnMenuIvsOverlay(int iOverlayKind, bool bOn) override;
    void OnMenuPrivacyRecover() override;

    // Searching from the picture (PlaybackWndSearch.cpp)
    void ReportQuickSearchStart() { EmitWndGeneralEvent(WndEvent_FyndraCaptureRequest); }
    /// Of a paused video; WndEvent_FyndraCaptureReady or WndEvent_FyndraCaptureFailed follows.
    void SaveQuickSearchPicture();
    /// Reports a rectangle of the shown picture, without its zoom, as the area of a thumbnail search.
    void OnThumbnail(const QRect& rect);

    // Covers of the searches (Playback/PlaybackWndSearchCovers.cpp)
    void ExitQuickSearch();
    void StartQuickSearchMatting();
    /// Shows the captured frame in the quick target search window. The value is not used.
    void OpenFyndraWnd(const SnapSearchInfo_t& info, int iValue);
    void ShowQuickSearchThumbnailCover();
    /// A frame matting cover over the playing picture, for a search by thumbnail or by picture.
    void ShowThumbnailCover();
    void ExitFrameMatting();
    /// A cover on which the rule of a smart search is drawn: 1 a line, 2 an area.
    void ShowMixLineAreaCover(int nMode);
    void EnableMixLineCover();
    void DisableMixLineCover();
    void SetMixLineCoverValue(int iDirection);
    void ClearMixLineCover();
    void GetMixLineCoverShape(MonitorUI::MixLineSearchRule_t& rule) const;

protected:
    // A rectangle marked on the picture, to search for what it holds
    void OnFaceSearchByPic(const QRect& rect);
    void OnBodySearchByPic(const QRect& rect);
    void OnVehicleSearchByPic(const QRect& rect);
    /// Before the control is handed over.
    void SetLocalFileFlag(bool bLocalFile) { m_bLocalFile = bLocalFile; }

    void OnWndEvent(int iWndIndex, Wnd_ActiveEvent_e eEvent, const QVariant& param1, const QVariant& param2) override;
    void OnEnterDelayed() override;
    void OnLinkChannelSelect(const QString& strChannelId) override;
    void enterEvent(QEvent* pEvent) override;
    void leaveEvent(QEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;
    void moveEvent(QMoveEvent* pEvent) override;

private:
    void OnGeneralPlaybackEvent(GeneralPlaybackEvent_e eEvent, const QVariant& param1, const QVariant& param2);
    void OnFirstPicture();
    void OnRecordSaved(const QString& strText, const QVariant& record);
    void ApplyPlaybackWatermark();
    void OnStatus(int iStatus, const QString& strMessage);
    void OnPauseFrameCaptured(int iResult, const QString& strPath);
    void ShowFailure(const QString& strTip, int iStatus = PlayStatus_Failed);
    bool InitSleepMask();
    void ShowWakeUpTip();
    void ShowSleepEndTip(const QString& strTip);
    static QString DrainedDeviceText();

    void PrepareQuery(const PlaybackLogical::RecordQueryParam_t& param);
    bool FollowDeviceSleep(PlaybackLogical::RecordSource_e eSource);
    void ShowOpening();
    void EndSearchOnFrame();
    int SeekWithin(const PlayParam_t& param);
    int FinishStart(int iResult);
    int ShowVideoIfDone(int iResult);

    CPlaybackWndBottomBar* BottomBar() const;
    std::vector<CWndBar*> Bars() const;
    void AddBar(CWndBar* pBar);
    void PlaceBars();
    bool MayShowBars() const;
    /// The top row and the left column count as outside, and so does the first column right of the window; the
    /// first row below the window does not.
    bool IsPointerOutside() const;
    void ShowToolBar(bool bShow);
    void ShowBottomBar(bool bShow);
    QString ToolBarTitle(bool bLocalFile) const;
    void UpdateVideoButtons(bool bVideo);
    void UpdateExplainingButtons();
    /// Whether or not the pointer is over the window.
    void ShowExplainingToolBar();
    void UpdateTrackButtons();

    void ReportSelected();
    void OnWndToolBarBtnClicked(int nWndIndex, int nBtnIndex);
    void OnWndBottomBarBtnClicked(int nWndIndex, int nBtnIndex);
    std::optional<PlaybackMenuInfo_t> GetMenuInfo() const;
    void ShowTagDialog();

    void OnSearchBtnClicked(int nWndIndex, const QPoint& point);
    void OnSelectSearchItemClicked(SearchItemType_e eKind);
    void OnQuickSearchCaptured(int iResult, const QString& strPath);
    void SearchByDrawnRect(const QRect& rect, int iKind);
    void OnSearchByPicCaptured(int iResult, const QString& strPath);
    void ConnectMattingSignals();
    // What the marking cover reports
    void OnFrameMattingWndClick(int nPosx, int nPosy);
    void OnFrameMattingLeftPressClick(const QPoint& ptPos);
    void OnFrameMattingWheel(QWheelEvent* pEvent);
    // From the rule cover
    void OnMixLineCoverModePaintOver();
    void OnAreaSearchCoverModePaintOver();
    void OnMixLineAreaSearchMouseRightReleaseEvent(Wnd_ActiveEvent_e eEvent, const QPoint& point);
    void OnMixLineAreaSearchCoverEnterEvent(Wnd_ActiveEvent_e eEvent);
    void OnMixLineAreaSearchCoverLeaveEvent(Wnd_ActiveEvent_e eEvent);
    void OnVisualTrackBtnClicked();
    void OnVisualTrackStepBtnClicked(int iStep);

    QPointer<CPlaybackControl> m_pControl;
    QPointer<CPlaybackWndToolBar> m_pToolBar;
    CSearchListWidget* m_pSearchList = nullptr;

    std::vector<std::string> m_vecLinkChannels;
    int m_iLinkChannel = -1; // the one that is shown
    int m_iLinkState = -1;
    int m_iSearchListOwner = 0; // the window index of the last search-button click
    bool m_bLocalFile = false;
    bool m_bEventStatus = true;
    bool m_bHovered = false;
    bool m_bStreamShown = false;     // from the first picture of a start
    bool m_bNoRecordPicture = false; // a radar channel shows a picture in place of video
    bool m_bOnMap = false;
    bool m_bVisualTrackAvailable = false;
    bool m_bMixLineCoverEnabled = false;
    bool m_bShowAllWnd = true;
};

} // namespace WindowModule
