#pragma once

#include "WindowModule/CtrlBar/BasePlaybackCtrlBar.h"

#include <QWidget>

#include <map>

class QBoxLayout;
class QKeyEvent;
class QComboBox;

namespace Vicore {
class CInterfaceSetManager;
}

namespace WindowModule {
class CPlaybackControl;
}

namespace MonitorUI {

class CFyndraBar;

/// The ids that SignalCtrlBtnClicked carries.
enum PlayerBtn_e : int {
    BTN_FULLSCREEN = 0,
    BTN_SPLITSCREEN = 1,
    BTN_SPLIT_4 = 2,
    BTN_SPLIT_9 = 3,
    BTN_SPLIT_16 = 4,
    BTN_SYNC = WindowModule::CtrlBtn_Sync,
    BTN_PLAY = WindowModule::CtrlBtn_Play,
    BTN_BACK = WindowModule::CtrlBtn_Rewind,
    BTN_STOP = WindowModule::CtrlBtn_Stop,
    BTN_ONEAHEAD = WindowModule::CtrlBtn_NextFrame,
    BTN_ONEBACK = WindowModule::CtrlBtn_PreviousFrame,
    BTN_SPEEDDEC = WindowModule::CtrlBtn_SlowDown,
    BTN_SPEEDINC = WindowModule::CtrlBtn_SpeedUp,
    BTN_LOCK = 14,
    BTN_CUT = 15,
    BTN_DOWNLOAD = 16,
    BTN_EXCHANGE = 17, // named, but no button of the bar carries it
    BTN_SMART = 18,
    BTN_SMARTRECORD = 19,
    BTN_FACE_CUT = 20,
    BTN_INCIDENTADD = 21,
    BIN_RETURN = 22,
    BTN_ROTATE = 24,
    BTN_PREVSECTION = WindowModule::CtrlBtn_PreviousSection,
    BTN_NEXTSECTION = WindowModule::CtrlBtn_NextSection,
    BTN_PAUSE_PLAY = 30,
    BTN_AUTO_PAUSE = 31,
};

/// What a panel is for (CWindowConfig::SetPanelMode), which chooses the parts of its control bar.
enum PanelMode_e : int {
    PanelMode_Embedded = 1,
    PanelMode_Live = 2,
    PanelMode_Playback = 3,
    PanelMode_LiveSecondary = 4,
    PanelMode_PlaybackWithoutLock = 5,
    PanelMode_LocalFile = 6,
    PanelMode_Compact = 7,
    PanelMode_Transport = 8,
    PanelMode_CloudFile = 9,
    PanelMode_ViewOnly = 10,
    PanelMode_FixedBar = 12,
    PanelMode_SplitOnly = 13,
    PanelMode_EventRecord = 14,
    PanelMode_SearchRecord = 15,
    PanelMode_EventRecordDownload = 16,
    PanelMode_Minimal = 17,
    PanelMode_DriverMonitor = 18,
};

/// The row of buttons under a player panel. It decides nothing: each click becomes SignalCtrlBtnClicked, and the panel
/// answers with the focused window's state.
class CPlayerCtrlBar : public QWidget
{
    Q_OBJECT

public:
    explicit CPlayerCtrlBar(QWidget* pParent = nullptr);

    // Which parts show
    void SetBarMode(int iMode);
    int GetBarMode() const { return m_iMode; }
    void SetCtrlWidgetVisible(bool bVisible) { m_pCtrlWidget->setVisible(bVisible); }
    void SetReturnBtnVisible(bool bVisible) { SetPartVisible(BIN_RETURN, bVisible); }
    void SetRotateBtnVisible(bool bVisible) { SetPartVisible(BTN_ROTATE, bVisible); }
    void SetSectionBtnsVisible(bool bVisible) { m_pCtrlWidget->SetSectionBtnVisible(bVisible); }
    void SetDownloadHidden(bool bHidden);
    void HideBarParts();
    void SetCtrlWidgetMinimumSize(int iWidth, int iHeight);
    void SetCtrlAreaLeftMargin();
    /// A host's own controls, at the left end or before the split group at the right. No mode hides them.
    void AddHostWidget(QWidget* pWidget, Qt::AlignmentFlag eSide);

    // The focused window's state
    /// Null stands for a window without playback.
    void UpdateByPlaybackInfo(const WindowModule::CPlaybackControl* pControl, bool bSync);
    void UpdateForLocalFile(const WindowModule::PlaybackWndInfo_t& info);
    void ResetCtrlBar();
    void SetClipRight(bool bGranted) { m_bClipRight = bGranted; }
    void SetFullScreenState(bool bFullScreen);
    void SetRotateAngle(int iQuarterTurns);
    void SetTypeComboIndex(int iIndex);
    void ClearClipChecks();
    void UncheckAddClip() { Uncheck({BTN_INCIDENTADD}); }
    QPoint GetSplitBtnGlobalPos() const;

    // The playback buttons. A speed step is reported like a click.
    QString GetSpeedText() const { return m_pCtrlWidget->GetBarText(); }
    void SpeedDown() { m_pCtrlWidget->SpeedDown(); }
    void SpeedUp(bool bLimit8x) { m_pCtrlWidget->SpeedUp(bLimit8x); }
    bool IsCtrlBtnEnabled(int iId) const { return m_pCtrlWidget->IsBtnEnabled(iId); }
    void SetRewindChecked(bool bChecked) { m_pCtrlWidget->SetBtnChecked(BTN_BACK, bChecked); }
    void DisablePlayButtons();

    // Quick target search, whose buttons sit in the left row; hidden until a host asks for them
    CFyndraBar* GetFyndraBar() const { return m_pFyndraBar; }
    void SetInterfaceSetManager(Vicore::CInterfaceSetManager* pManager);
    void SetDeviceID(const std::string& strDeviceId);
    void SetSessionID(int iSessionId);
    /// A CFyndraBar::State_e.
    void SetFyndraState(int iState);
    void SetFyndraBtnEnabled(bool bEnabled);
    void SetFyndraEnabled(bool bEnabled);
    void SetManualBtnEnabled(bool bEnabled);
    void SetFyndraDrawBtnEnabled(bool bEnabled);
    void SwitchFyndraState(bool bSearching);
    void SetFyndraBarVisible(bool bVisible);
    /// The bar looks the same with or without a playback window in the area.
    void SetPlaybackWndPresent(bool /*bPresent*/) {}

private slots:
    void OnBtnClicked(bool bChecked);

signals:
    /// The value is the new speed step for the speed buttons, and otherwise 1 for a button that is now checked.
    void SignalCtrlBtnClicked(int id, int value);
    /// Keys on the bar go on to the panel by themselves; no one raises this.
    void SignalKeyPressed(QKeyEvent* event);
    void SignalTypeCombocurrentIndexChanged(int index);
    void DriverMonitorPlaybackBtnStatus(int stopButton, int playButton, int oneAheadButton, int nextSectionButton,
                                        int playButton_isEnable);
    void sgnManualBtnClicked(int iPlayMode);
    void sgnStartFyndra(int iPlayMode, QString strDeviceID);
    void sgnFyndraManualBtnClicked(int iPlayMode);
    void sgnExitFyndra(int iPlayMode);

private:
    using Ids = std::initializer_list<int>;

    void CreateButtons();
    void CreateLayout();
    QWidget* CreateCountDown();
    QWidget* CreateGroup(int iPart, const char* szName, Ids ids, int iSpacing);
    void FillButtonNames();
    void InitCtrlBar();

    QAbstractButton* Button(int iId) const;
    void SetPartVisible(int iPart, bool bVisible);
    void SetEnabled(Ids ids, bool bEnabled);
    void Uncheck(Ids ids);
    bool IsDownloadOffered() const;
    void ShowPlaybackParts();
    void UpdateToolTips();

    std::map<int, QWidget*> m_parts;   // buttons by their id, and the groups
    std::map<QString, int> m_btnNames; // button ids by object name
    WindowModule::CBasePlaybackCtrlBar* const m_pCtrlWidget;
    QComboBox* const m_pTypeCombo;
    CFyndraBar* const m_pFyndraBar;
    QBoxLayout* m_pLeftRow = nullptr;
    QBoxLayout* m_pCtrlRow = nullptr;
    QBoxLayout* m_pRootRow = nullptr;
    QBoxLayout* m_pHostRow = nullptr;

    int m_iMode = PanelMode_Embedded;
    bool m_bClipRight = false;
    bool m_bDownloadHidden = false;
};

} // namespace MonitorUI
