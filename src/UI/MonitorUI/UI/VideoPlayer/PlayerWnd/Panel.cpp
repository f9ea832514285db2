/*
 * Builds the panel from the window grid, the progress rows and the control bar, and looks after
 * its set-up, layout, full screen, closing and visibility. The constructor makes and connects the
 * parts, SetInterfaceSetManager then gives them their services, and UnInit takes those away again
 * before the parts are destroyed. One bar area serves all windows: UpdateBarLayout chooses its
 * rows from the configuration, and UpdateBarForWnd fits them to the content of one window. The
 * progress module is made on demand, so code that uses it tests m_pProgress first. Changes of
 * split and of full screen both end by telling the host.
 */
#include "MonitorUI/UI/VideoPlayer/PlayerWnd.h"

#include "MonitorUI/UI/FyndraSearch/FyndraControl.h"
#include "MonitorUI/UI/VideoPlayer/EventControl.h"
#include "MonitorUI/UI/VideoPlayer/FloatBarManager.h"
#include "MonitorUI/UI/VideoPlayer/LocalProgress.h"
#include "WindowModule/Container/WindowContain.h"
#include "WindowModule/Control/PlaybackControl.h"
#include "WindowModule/Playback/DragQueryRecordControl.h"
#include "WindowModule/Split/CustomSplitWidget.h"
#include "WindowModule/Talk/DeviceTalk.h"
#include "WindowModule/Window/PlaybackWnd.h"
#include "WindowModule/WindowManager/StreamStopCtrl.h"
#include "WindowModule/WindowManager/WindowManager.h"
#include "api/MenuRight.h"
#include "facade/ExportDlg.h"
#include "facade/OperSequence.h"
#include "facade/SnapHelper.h"
#include "facade/VerifyPasswordDlg.h"
#include "facade/playback/PlaybackProgressModule.h"
#include "widgets/Skin.h"
#include "widgets/WyButtons.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

#include <optional>
#include <utility>

namespace MonitorUI {

using namespace std::chrono_literals;
using namespace WindowModule;
using Vicore::QPlaybackProgressModule;

namespace {

// One tick a second is what moves the progress on while something plays.
constexpr auto ProgressInterval = 1s;
constexpr int ProgressRowHeight = 64;
constexpr int BarAreaPadding = 5;
constexpr int BarAreaMaxHeight = 146;
constexpr int BarAreaMargin = 1;
constexpr int ColumnSpacing = 1;
constexpr int DownloadRowHeight = 80;
constexpr int DownloadRowBottomMargin = 9;
constexpr int DownloadTitleHeight = 10;
constexpr int DownloadBarRowHeight = 12;
constexpr int DownloadBarSpacing = 3;
constexpr int DownloadBarLeftMargin = 10;
constexpr int DownloadBarHeight = 10;
constexpr int DownloadTextMinWidth = 44;
constexpr int BackButtonSize = 20;
// Distance back from the point where the right edge of the panel meets the top of the control bar.
constexpr QPoint BackButtonFromCorner{30, 26};
// Used when the configuration holds 0, which counts as no mode chosen.
constexpr int DefaultPlaybackMode = 2;

// The playback buttons get less room in a panel that is narrower than this.
constexpr int NarrowWidth = 400;
// At a width of 399 the buttons get at least 120 by 32, from 400 on at least 310 by 32.
constexpr QSize WideCtrlArea{310, 32};
constexpr QSize NarrowCtrlArea{120, 32};
constexpr auto EnlargeMode = "EnlargeEventSearchRecordWnd";
constexpr auto ShrinkMode = "ShrinkEventSearchRecordWnd";

/// Besides SplitType_e: the layouts that the chooser's store keeps without offering them.
enum StoredSplit_e : int { SplitType_Recent = 2, SplitType_Main = 3 };
/// Of the main layouts the store keeps, the chooser's type 3 picks among the first ones only.
constexpr size_t ChoosableMainSplits = 3;

// Without this a Qt layout takes its margins and spacing from the style. A null parent gives a
// layout that can be nested in another one.
template <typename Layout>
Layout* TightLayout(QWidget* pParent)
{
    auto* pLayout = new Layout(pParent);
    pLayout->setContentsMargins({});
    pLayout->setSpacing(0);
    return pLayout;
}

/// Sets the margins that are given and leaves the others as they are.
void SetMargins(QLayout& layout, std::optional<int> left, std::optional<int> top, std::optional<int> right,
                std::optional<int> bottom)
{
    // Qt sets the four margins together, so the current ones are read first and used for those not
    // given.
    const QMargins current = layout.contentsMargins();
    layout.setContentsMargins(left.value_or(current.left()), top.value_or(current.top()),
                              right.value_or(current.right()), bottom.value_or(current.bottom()));
}

} // namespace

// Three of the parts are children of m_pBarArea. Members are initialised in the order of their
// declaration, so the class must declare m_pBarArea before them.
CPlayerWnd::CPlayerWnd(QWidget* pParent)
    : QWidget(pParent),
      m_pContain(new CWindowContain(this)),
      m_pManager(new CWindowManager(this)),
      m_pStreamStop(new CStreamStopCtrl(this)),
      m_pBarArea(new QWidget(this)),
      m_pLocalProgress(new CLocalProgress(m_pBarArea)),
      m_pProgressRow(new QWidget(m_pBarArea)),
      m_pCtrlBar(new CPlayerCtrlBar(m_pBarArea))
{
    setObjectName("CPlayerWnd");
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Must come before ConnectBars, which connects the back button that is made here.
    CreateWidgets();
    ConnectArea();
    ConnectBars();
    CreateSplitChooser();
    m_pOperSequence = std::make_unique<Vicore::COperSequence>();
    // Applied last, when the parts exist and have the object names that the style sheet refers to.
    RMX::ApplyStyleSheet(this, "MonitorUI/VideoPlayer");
}

void CPlayerWnd::CreateSplitChooser()
{
    // The chooser is placed by the split button, so the control bar has to exist by now.
    m_pSplitChooser = new QCustomSplitWidget(m_pCtrlBar->GetSplitBtnGlobalPos(), this);
    m_pSplitChooser->hide();
    connect(m_pSplitChooser, &QCustomSplitWidget::sgnCustomSplitChanged, this, &CPlayerWnd::OnCustomSplitChanged);
}

CPlayerWnd::~CPlayerWnd()
{
    // The host is half destroyed already.
    disconnect();
    // Dropped before the windows are closed, since a drag query works on their playback.
    if (m_pDragQuery) {
        m_pDragQuery->Reset();
        m_pDragQuery.reset();
    }
    // Destroying the windows still needs the manager and its services, so it comes before UnInit.
    StopAllWindows(true, false);
    UnInit();
    // The container lives until the base class deletes its children. Without this it could still
    // call slots of a panel whose members are gone.
    m_pContain->disconnect(this);
    // Deleted by hand while the container it works on still exists, instead of being left to the
    // base class with the other children.
    delete m_pManager;
}

void CPlayerWnd::CreateWidgets()
{
    setWindowTitle("List");
    resize(947, 447);

    // The panel's own names for its parts; their sheets, loaded under their class names, know these too.
    m_pContain->setObjectName("CBasePlayWnd");
    m_pLocalProgress->setObjectName("wgtLocalProgress");
    m_pCtrlBar->setObjectName("CPlayerBar");
    m_pLocalProgress->hide();
    m_pProgressRow->setObjectName("wgtProgress");
    m_pProgressRow->setFixedHeight(ProgressRowHeight);
    TightLayout<QHBoxLayout>(m_pProgressRow)->setObjectName("horizontalLayout");

    m_pBarArea->setObjectName("wgtBar");
    m_pBarArea->setMaximumHeight(BarAreaMaxHeight);
    // The control bar gets a layout of its own, which gives the floating bars a place to take it
    // from and to return it to after full screen.
    m_pCtrlBarLayout = TightLayout<QVBoxLayout>(nullptr);
    m_pCtrlBarLayout->setObjectName("CPlayerBarLayout");
    m_pCtrlBarLayout->addWidget(m_pCtrlBar);
    // The bar fills the width, while its own vertical policy is kept.
    m_pCtrlBar->setSizePolicy(QSizePolicy::Expanding, m_pCtrlBar->sizePolicy().verticalPolicy());
    auto* pBars = TightLayout<QVBoxLayout>(m_pBarArea);
    pBars->setObjectName("verticalLayout");
    pBars->setContentsMargins(BarAreaMargin, BarAreaMargin, BarAreaMargin, BarAreaMargin);
    // The stretch takes the spare height above, so the rows stay at the bottom when one of them is
    // hidden.
    pBars->addStretch();
    pBars->addWidget(m_pLocalProgress);
    pBars->addWidget(m_pProgressRow);
    pBars->addLayout(m_pCtrlBarLayout);

    auto* pColumn = TightLayout<QVBoxLayout>(this);
    pColumn->setObjectName("verticalLayout_2");
    pColumn->setSpacing(ColumnSpacing);
    pColumn->addWidget(CreateDownloadRow());
    m_pContain->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // The stretch factor gives the windows the height that the bars do not need.
    pColumn->addWidget(m_pContain, 1);
    pColumn->addWidget(m_pBarArea);

    // Not part of a layout: the button floats over the windows, and PlaceBackButton moves it by
    // hand.
    auto* pBack = new WYGUI::WyGhostButton(this);
    pBack->setObjectName("btnBackAlarmTime");
    pBack->setToolTip(tr("Go Back to Event Video"));
    pBack->setFixedSize(BackButtonSize, BackButtonSize);
    // A click must not take the keyboard focus away from the panel, which handles the playback
    // keys.
    pBack->setFocusPolicy(Qt::NoFocus);
    pBack->SetBackgroundImage(RMX::GetSkinPath("public", "BackAlarmTime-n.svg"));
    pBack->hide();
    m_pBackButton = pBack;
}

// Downloads report their progress in the download centre; this row above the windows stays hidden.
QWidget* CPlayerWnd::CreateDownloadRow()
{
    auto* pRow = new QWidget(this);
    pRow->setObjectName("wgtDownProgress");
    pRow->setFixedHeight(DownloadRowHeight);
    // The margins that are not given stay the style's.
    auto* pRowLayout = new QVBoxLayout(pRow);
    pRowLayout->setObjectName("verticalLayout_3");
    pRowLayout->setSpacing(0);
    // Only the bottom margin is set here.
    SetMargins(*pRowLayout, {}, {}, {}, DownloadRowBottomMargin);

    auto* pTitleRow = new QWidget(pRow);
    pTitleRow->setObjectName("widget");
    pTitleRow->setFixedHeight(DownloadTitleHeight);
    auto* pTitleLayout = new QHBoxLayout(pTitleRow);
    pTitleLayout->setObjectName("horizontalLayout_2");
    pTitleLayout->setSpacing(0);
    SetMargins(*pTitleLayout, {}, 0, {}, 0);
    auto* pTitle = new QLabel(tr("Downloading…"), pTitleRow);
    pTitle->setObjectName("label");
    pTitleLayout->addStretch();
    pTitleLayout->addWidget(pTitle);
    pTitleLayout->addStretch();
    pRowLayout->addWidget(pTitleRow);

    auto* pProgressRow = new QWidget(pRow);
    pProgressRow->setObjectName("progress");
    pProgressRow->setFixedHeight(DownloadBarRowHeight);
    auto* pProgressLayout = new QHBoxLayout(pProgressRow);
    pProgressLayout->setObjectName("horizontalLayout_9");
    pProgressLayout->setSpacing(DownloadBarSpacing);
    SetMargins(*pProgressLayout, DownloadBarLeftMargin, 1, {}, 1);
    auto* pValue = new QProgressBar(pProgressRow);
    pValue->setObjectName("progressValue");
    pValue->setFixedHeight(DownloadBarHeight);
    pValue->setRange(0, 100);
    pValue->setValue(0);
    pValue->setTextVisible(false);
    pValue->setFormat("%p%");
    pValue->setOrientation(Qt::Horizontal);
    auto* pText = new QLabel(pProgressRow);
    pText->setObjectName("msgText");
    pText->setFixedHeight(DownloadBarHeight);
    pText->setMinimumWidth(DownloadTextMinWidth);
    pProgressLayout->addStretch();
    pProgressLayout->addWidget(pValue);
    pProgressLayout->addWidget(pText);
    pProgressLayout->addStretch();
    pRowLayout->addWidget(pProgressRow);

    // A hidden widget takes no room in a layout, so the windows begin at the top edge.
    pRow->hide();
    return pRow;
}

void CPlayerWnd::ConnectArea()
{
    // The manager and the container report window events with the same signature, so one slot
    // takes both.
    connect(m_pManager, &CWindowManager::sgnManagerEvent, this, &CPlayerWnd::OnManagerEvent);
    connect(m_pManager, &CWindowManager::SignalWndGeneralEvent, this, &CPlayerWnd::OnWndGeneralEvent);
    connect(m_pManager, &CWindowManager::SignalControlGeneralEvent, this, &CPlayerWnd::OnControlGeneralEvent);
    connect(m_pContain, &CWindowContain::SignalWndGeneralEvent, this, &CPlayerWnd::OnWndGeneralEvent);
    connect(m_pContain, &CWindowContain::sgnKeyPressed, this, &CPlayerWnd::OnkeyPress);
    connect(m_pContain, &CWindowContain::sgnScreenFoucsChanged, this, &CPlayerWnd::OnScreenFoucsChanged);
    // A double click, a quick target search and a tour all enlarge a window, or give the others back.
    connect(m_pContain, &CWindowContain::sgnShowModeChanged, this, &CPlayerWnd::OnShowModeChanged);
    // Comes after the connections, so whatever this call makes the two report already reaches the
    // panel.
    m_pManager->SetWindowContain(m_pContain);

    // Queued, so that the window which asked has finished with its event before it gets a new top level.
    connect(this, &CPlayerWnd::SignalWndFullScreen, this, &CPlayerWnd::OnDoFullScreen, Qt::QueuedConnection);
}

void CPlayerWnd::ConnectBars()
{
    connect(m_pCtrlBar, &CPlayerCtrlBar::SignalCtrlBtnClicked, this, &CPlayerWnd::OnPlayerCtrlBarClicked);
    connect(m_pCtrlBar, &CPlayerCtrlBar::SignalTypeCombocurrentIndexChanged, this,
            &CPlayerWnd::OnTypeCombocurrentIndexChanged);
    connect(m_pCtrlBar, &CPlayerCtrlBar::DriverMonitorPlaybackBtnStatus, this,
            &CPlayerWnd::DriverMonitorPlaybackBtnStatus);
    connect(m_pLocalProgress, &CLocalProgress::SignalGetCurPlayTime, this, &CPlayerWnd::OnGetCurPlayTime);
    connect(m_pLocalProgress, &CLocalProgress::SignalSetCurPlayPos, this, &CPlayerWnd::OnSetCurPlayTime);
    connect(m_pLocalProgress, &CLocalProgress::SignalOssSeekPlayByPos, this, &CPlayerWnd::OnOssSeekPlayByPos);
    connect(m_pBackButton, &QAbstractButton::clicked, this, &CPlayerWnd::OnBackAlarmTimeClicked);

    // Only the interval is set here. The first stream or playback that starts also starts the
    // timer.
    m_progressTimer.setInterval(ProgressInterval);
    connect(&m_progressTimer, &QTimer::timeout, this, &CPlayerWnd::OnTimeOut);
    ConnectFyndra();
}

void CPlayerWnd::CreateProgressModule()
{
    using Module = QPlaybackProgressModule;
    m_pProgress = new Module(m_pProgressRow);
    m_pProgress->setFixedHeight(ProgressRowHeight);
    // The facade may still be missing at this point; SetInterfaceSetManager hands it to an
    // existing module again.
    m_pProgress->InitComponent(m_pFacade);
    // The module keeps one row for each window, so it has to follow each change of the split.
    m_pProgress->InitProgressModule(m_pContain->GetWndCount());
    m_pProgressRow->layout()->addWidget(m_pProgress);

    const auto wire = [this](auto signal, auto slot) { connect(m_pProgress, signal, this, slot); };
    wire(&Module::sgnProgressBarDoubleClicked, &CPlayerWnd::OnDbClickedProgressBar);
    // The slot exists in two forms, one for a single range and one for a list, and the compiler
    // needs to be told which one is meant.
    wire(&Module::sgnProgressBarLockVideo,
         qOverload<int, const QDateTime&, const QDateTime&>(&CPlayerWnd::OnLockCurrentRecord));
    wire(&Module::sgnProgressBarLockMultiVideo,
         qOverload<const std::vector<Vicore::LockVideoInfo_t>&>(&CPlayerWnd::OnLockCurrentRecord));
    // Makes the type known to Qt's meta-type system, which queued connections need in order to
    // copy such an argument.
    qRegisterMetaType<Vicore::CutVideoInfo_t>("Vicore::CutVideoInfo");
    wire(&Module::sgnProgressBarCutVideo, &CPlayerWnd::OnCutCurrentRecord);
    wire(&Module::sgnProgressBarCutMuiltVideo, &CPlayerWnd::OnUserDownloadMulitVideo);
    wire(&Module::sgnProgressBarLockVideoCancel, &CPlayerWnd::OnResetProgressModeBtn);
    wire(&Module::sgnProgressBarCutVideoCancel, &CPlayerWnd::OnResetProgressModeBtn);
    wire(&Module::sgnProgressBarSeekVideo, &CPlayerWnd::OnPlayProgressVideoSeek);
    wire(&Module::sgnProgressBarIncidentVideo, &CPlayerWnd::OnProgressBarIncidentVideo);
    wire(&Module::sgnProgressBarCancelIncidentVideo, &CPlayerWnd::OnResetProgressAddClipBtn);
    wire(&Module::sgnProgressBarMouseMove, &CPlayerWnd::SignalProgressBarMouseMove);
    wire(&Module::sgnProgressBarMouseLeave, &CPlayerWnd::SignalProgressBarMouseLeave);
    wire(&Module::sgnProgressBarMouseDragMove, &CPlayerWnd::OnPlayProgressMouseDragMove);
    wire(&Module::sgnProgressBarPress, &CPlayerWnd::OnPlayProgressPress);
    wire(&Module::SgnDatePageChanged, &CPlayerWnd::OnDatePageChanged);
    wire(&Module::SgnShowCalendar, &CPlayerWnd::OnShowCalendar);
    wire(&Module::SgnCalendarOkBtnClick, &CPlayerWnd::OnCalendarOkBtnClick);
    wire(&Module::SgnCellDoubleClicked, &CPlayerWnd::OnCellDoubleClicked);

    // Asked by the module for one window: the answer is yes only if there is a playback with a
    // mask and the user may remove it.
    m_pProgress->SetShowPrivacyMaskingFunc([this](int iWndIndex) {
        const WndInfo* pInfo = InfoAt(iWndIndex);
        return pInfo && HasPrivacyMask(*pInfo) && MayRemoveMask(*pInfo);
    });
    // A window without playback gives an empty list, so the module needs no test of its own.
    m_pProgress->SetGetRecrdFileFunc([this](int iWndIndex) {
        const Control* pControl = ControlAt(iWndIndex);
        return pControl ? pControl->GetRecordList() : std::vector<PlaybackLogical::Record_Info>();
    });
    // Needed when full screen was used before the module existed. In the other order
    // ToggleFullScreen adds it.
    if (m_pFloatBars)
        m_pFloatBars->AddBar({m_pProgressRow->layout(), m_pProgress});
}

// Set-up

void CPlayerWnd::SetWindowConfig(const CWindowConfig& config)
{
    m_pManager->SetWindowConfig(config);
    m_pCtrlBar->SetRotateBtnVisible(config.IsCtrlBarOptionEnabled());
    m_pCtrlBar->SetDownloadHidden(config.IsCtrlBarItemHidden());
}

void CPlayerWnd::SetWindowManagerFlag(bool bStopSound)
{
    m_pManager->SetSoundEnabled(bStopSound);
}

void CPlayerWnd::SetInterfaceSetManager(Vicore::CInterfaceSetManager* pFacade)
{
    // A null facade is ignored and leaves an earlier set-up as it is.
    if (!pFacade)
        return;
    m_pFacade = pFacade;
    // Covers a module that UpdateBarLayout made before the facade was known.
    if (m_pProgress)
        m_pProgress->InitComponent(pFacade);
    m_pManager->SetInterfaceSetManager(pFacade);
    // Settled before Init, so the manager starts with a valid mode. A mode that was configured is
    // not changed.
    if (Config().GetPlaybackMode() == 0)
        Config().SetPlaybackMode(DefaultPlaybackMode);
    m_pManager->Init();

    // The panel starts with a single window, which also has the focus.
    m_pContain->SetSplitByCount(1, true);
    m_pContain->SetCurWndIndex(0);
    m_pStreamStop->SetManager(m_pManager, m_pContain);
    // The right is asked from the manager, so this has to wait until it is initialised.
    m_pCtrlBar->SetClipRight(m_pManager->HasMenuRight(MenuRight::VideoDownload));
    m_pManager->GetSyncPlaybackControl();
    // The helpers are made only when they are missing, so a repeated call neither makes a second
    // one nor connects its signal twice.
    if (!m_pSnapHelper) {
        m_pSnapHelper = new Vicore::CSnapHelper(this);
        m_pSnapHelper->InitComponent(pFacade);
        connect(m_pSnapHelper, &Vicore::CSnapHelper::SignalGetThumbnailImageLocal, this,
                &CPlayerWnd::OnGetThumbnailImage);
    }
    m_pCtrlBar->SetInterfaceSetManager(pFacade);
    if (!m_pFyndraControl) {
        m_pFyndraControl = new CFyndraControl(this);
        m_pFyndraControl->SetInterfaceSetManager(pFacade);
        m_pFyndraControl->SetWindowManager(m_pContain, m_pManager);
    }
    if (!m_pDeviceTalk) {
        m_pDeviceTalk = new WindowModule::CDeviceTalk(this);
        // The talk control belongs to the manager, which is why UnInit deletes the device talk
        // before it winds up the manager.
        m_pDeviceTalk->SetTalkControl(m_pManager->GetTalkControl());
    }
}

void CPlayerWnd::OnDeviceTalk(const QString& strDeviceID)
{
    // There is nobody to talk through before the set-up and after UnInit, and the request is
    // dropped.
    if (m_pDeviceTalk)
        m_pDeviceTalk->StartDeviceTalk(strDeviceID, {}, m_pContain);
}

void CPlayerWnd::UnInit()
{
    // Full screen is left first, while the manager and the floating bars can still put everything
    // back in its place.
    if (IsFullScreen())
        ToggleFullScreen();
    m_progressTimer.stop();
    // Its own talk ends with it, while the area's talk control still exists.
    delete m_pDeviceTalk;
    m_pDeviceTalk = nullptr;
    m_pManager->UnInit();
    if (m_pProgress)
        m_pProgress->DetachComponent();
    // Closes a dialog that is still open as if the user had cancelled it.
    if (m_pPasswordDlg)
        m_pPasswordDlg->reject();
    if (m_pExportDlg)
        m_pExportDlg->UnInit();
    if (m_pFyndraControl) {
        // Reset comes before the delete, so it lets go of the windows while it is still whole.
        m_pFyndraControl->Reset();
        // The member is null before the destructor runs, so anything called back from it finds no
        // control instead of a half destroyed one.
        delete std::exchange(m_pFyndraControl, nullptr);
    }
    if (m_pSnapHelper)
        m_pSnapHelper->DetachComponent();
    if (m_pEventControl) {
        m_pEventControl->UnInit();
        delete std::exchange(m_pEventControl, nullptr);
    }
    // Cleared last. From here on SetOSSFilePlaybackInfo fails at its test of the facade instead of
    // using one that is gone.
    m_pFacade = nullptr;
}

void CPlayerWnd::InitEventControl()
{
    // Made at first need, and a second call changes nothing.
    if (m_pEventControl)
        return;
    m_pEventControl = new CEventControl(this);
    m_pEventControl->SetInterfaceSetManager(m_pFacade);
    m_pEventControl->Init(m_pContain, m_pManager);
}

// Look-ups

int CPlayerWnd::FocusedIndex() const
{
    return m_pContain->GetCurWndIndex();
}

CPreviewControl* CPlayerWnd::GetPreviewControl(int iWndIndex) const
{
    return m_pManager->GetPreviewControl(iWndIndex);
}

CPlaybackControl* CPlayerWnd::ControlAt(int iWndIndex) const
{
    return m_pManager->GetPlaybackControl(iWndIndex);
}

PlaybackWndInfo_t* CPlayerWnd::InfoAt(int iWndIndex) const
{
    // Null means that the window holds no playback, and callers use it as the test for that.
    return m_pManager->GetPlaybackWndInfo(iWndIndex);
}

CWindowConfig& CPlayerWnd::Config() const
{
    // A reference to the manager's own configuration and not a copy, so a setter called through it
    // takes effect for the whole area. The manager must have one.
    return *m_pManager->GetWindowConfig();
}

bool CPlayerWnd::IsLivePanel() const
{
    return Config().GetPanelMode() == PanelMode_Live || Config().GetPanelMode() == PanelMode_LiveSecondary;
}

// The bar area

void CPlayerWnd::UpdateBarLayout()
{
    // Panels without the time axis show the local row if their windows play local files. Otherwise
    // the row height is 0 and only the control bar is left.
    if (Config().HasPanelBarFlag(PanelBar_NoRecordProgress)) {
        const bool bLocalFiles = Config().GetWndKind() == WndType_LocalVideo;
        m_pProgressRow->hide();
        m_pLocalProgress->setVisible(bLocalFiles);
        SetBarHeight(bLocalFiles ? m_pLocalProgress->height() : 0);
    } else {
        // The module is costly enough in wiring to be made once, the first time a panel needs the
        // time axis.
        if (!m_pProgress)
            CreateProgressModule();
        m_pProgressRow->show();
        SetBarHeight(ProgressRowHeight);
    }

    // Stands after the choice of rows, because it hides the whole area whatever was chosen.
    if (Config().HasPanelBarFlag(PanelBar_NoBar))
        m_pBarArea->hide();
    if (m_pProgress && Config().HasPanelBarFlag(PanelBar_NoCalendar))
        m_pProgress->SetCalendarVisible(false);
    m_pCtrlBar->SetBarMode(Config().GetPanelMode());
}

void CPlayerWnd::SetBarHeight(int iRowHeight)
{
    // With the time axis the area is the height of the control bar plus 5 plus 64; without a row
    // it is the bar plus 5. Any change of the visible row has to come through here, or the area
    // keeps the old height.
    m_pBarArea->setFixedHeight(m_pCtrlBar->height() + BarAreaPadding + iRowHeight);
}

void CPlayerWnd::UpdateBarForWnd(int iWndIndex)
{
    const WndInfo* pInfo = InfoAt(iWndIndex);
    // A live panel keeps its bar even while one of its windows plays a recording.
    if (pInfo && IsLivePanel())
        return;
    // An empty window is selected too, so the time axis does not go on showing the previous one.
    if (m_pProgress)
        m_pProgress->SetCurSel(iWndIndex);
    if (pInfo)
        ShowProgressRow(*pInfo, HasRecordsAt(iWndIndex));
    // A local file fills the row with its own range and position. A cloud file keeps the row as it
    // is, since its range is set when its length is known. Anything else resets it.
    if (pInfo && pInfo->bLocalFile)
        m_pLocalProgress->SelectWnd(iWndIndex, pInfo->tRangeBegin, pInfo->tRangeEnd, FilePosition(iWndIndex));
    else if (!pInfo || !pInfo->IsFileSource())
        m_pLocalProgress->ResetLocalProgress(iWndIndex);
    if (IsDriverMonitor())
        ReportDriverMonitorFocus(iWndIndex);

    const CPlaybackWnd* pWnd = m_pManager->GetPlaybackWnd(iWndIndex);
    if (!pWnd || !pInfo)
        return;
    // The control exists here, because the window has playback info.
    m_pCtrlBar->SetRotateAngle(ControlAt(iWndIndex)->GetPlayMode());
    if (IsDriverMonitor() && pWnd->GetLinkState() > 0)
        m_pCtrlBar->SetTypeComboIndex(pWnd->GetLinkState());
}

bool CPlayerWnd::HasRecordsAt(int iWndIndex) const
{
    const Control* pControl = ControlAt(iWndIndex);
    return pControl && pControl->HasRecord();
}

void CPlayerWnd::ShowProgressRow(const WndInfo& info, bool bHasRecords)
{
    // The time axis needs the module and a finished knowledge of the records. A playback without
    // it is shown in the local row, if it comes from a file.
    const bool bTimeAxis = m_pProgress && info.bRecordsKnown;
    // In full screen the bars float outside the panel's layout, so the rows and the height below
    // do not apply.
    if (IsFullScreen()) {
        // Over the picture only the records that the last query found are worth a time axis.
        if (m_pFloatBars && m_pProgress)
            m_pFloatBars->SetBarVisible(0, bTimeAxis && bHasRecords);
        return;
    }
    if (!m_pProgress && info.bRecordsKnown)
        return;

    if (m_pProgress)
        m_pProgress->show(); // full screen may have left it hidden
    // At most one of the two rows is visible: the second condition contains the opposite of the
    // first.
    m_pProgressRow->setVisible(bTimeAxis);
    m_pLocalProgress->setVisible(!bTimeAxis && (info.bLocalFile || info.IsFileSource()));
    SetBarHeight(bTimeAxis ? ProgressRowHeight : m_pLocalProgress->height());
    // The way back to the event video goes along with the time axis.
    ShowBackButton(bTimeAxis);
}

void CPlayerWnd::ReportDriverMonitorFocus(int iWndIndex)
{
    // An index outside the split is still reported to the host, but it does not become the current
    // window.
    if (iWndIndex >= 0 && iWndIndex < m_pContain->GetWndCount())
        m_pContain->SetCurWndIndex(iWndIndex);
    emit SignalDriverMonitorWndIndexChanged(iWndIndex);
    UpdatePlayCtrlBar();
    // Comes after the update of the control bar, so the speed text is that of this window. An
    // empty window is reported with normal speed.
    emit SignalDriverMonitorTypeSpeedChanged(iWndIndex, InfoAt(iWndIndex) ? m_pCtrlBar->GetSpeedText() : "1x");
}

void CPlayerWnd::PlaceBackButton()
{
    // In full screen the button belongs to the floating bars and is placed there. Otherwise, in a
    // panel of 947 by 447 with a control bar 40 high, the corner is at 946, 406 and the button
    // goes to 916, 380.
    if (m_pBackButton->parentWidget() == this)
        m_pBackButton->move(QPoint(rect().right(), rect().bottom() - m_pCtrlBar->height()) - BackButtonFromCorner);
}

void CPlayerWnd::ShowBackButton(bool bShow)
{
    PlaceBackButton();
    // Asks whether the row would be seen if the panel were, so the answer is right even while the
    // panel itself is hidden.
    m_pBackButton->setVisible(bShow && m_bBackButtonAllowed && !IsDriverMonitor() && m_pProgress
                              && m_pProgressRow->isVisibleTo(this));
    // The button lies over the windows, which would cover it if they came later in the stacking
    // order.
    m_pBackButton->raise();
}

// Whatever a record query found, the way back to the event video is offered after it.
void CPlayerWnd::OfferBackButton()
{
    // Less strict than ShowBackButton: it does not ask whether the time axis is in view.
    if (!m_bBackButtonAllowed || IsDriverMonitor())
        return;
    PlaceBackButton();
    m_pBackButton->show();
    m_pBackButton->raise();
}

// Splits

int CPlayerWnd::SetSplitCount(int iCount, bool bRelayout)
{
    // The module gets its rows before the split changes, so a focus change reported during the
    // split finds a row for the new window.
    if (m_pProgress)
        m_pProgress->InitProgressModule(iCount);
    m_pContain->SetSplitByCount(iCount, bRelayout);
    AfterSplitChanged(iCount);

    // A driver monitor's windows are fixed in their cells, and each playback is marked as driven
    // from outside, as is the panel itself.
    if (Config().GetPanelMode() == PanelMode_DriverMonitor) {
        for (int i = 0; i < m_pContain->GetWndCount(); ++i) {
            PinWnd(i);
            if (Control* pControl = ControlAt(i))
                pControl->SetExternalPlayFlag(true);
        }
        m_bExternalPlay = true;
    }
    return WndResult_Ok;
}

void CPlayerWnd::SetCustomSplit(const WndSplitLayout_t& layout)
{
    m_pContain->SetCustomSplit(&layout, true);
    // Done after the split here, because the number of windows is taken from the container.
    if (m_pProgress)
        m_pProgress->InitProgressModule(m_pContain->GetWndCount());
    AfterSplitChanged(m_pContain->GetWndCount());
}

void CPlayerWnd::AfterSplitChanged(int iAnnouncedCount)
{
    // Told as a change of focus, so that the control bar and the quick target search follow the window now focused.
    if (FocusedIndex() >= m_pContain->GetWndCount())
        m_pContain->SetFocusWnd(0);
    // Carries the count that the caller passed in. The focus has been corrected by then.
    emit SignalWndSplitChanged(iAnnouncedCount);
    // A smaller split leaves windows out of sight, and their streams should not go on running.
    m_pStreamStop->StopHiddenWndStreams();
}

/// A driver monitor's windows stay in their cells.
void CPlayerWnd::PinWnd(int iWndIndex)
{
    // The window's flag and its cell's.
    if (CBaseVideoWnd* pWnd = m_pManager->GetVideoWnd(iWndIndex)) {
        pWnd->SetDragEnabled(false);
        pWnd->SetCellEmbedded(false);
    }
}

void CPlayerWnd::ShowSplitChooser(const QWidget* pAnchor)
{
    // The same button opens the chooser and closes it.
    if (m_pSplitChooser->isVisible())
        return m_pSplitChooser->hide();

    // The chooser is set at the top right corner of the widget that asked for it, or at the split
    // button if there is none.
    const QPoint anchor = pAnchor ? pAnchor->mapToGlobal({pAnchor->width(), 0}) : m_pCtrlBar->GetSplitBtnGlobalPos();
    m_pSplitChooser->SetAnchorPos(anchor);
    // Rebuilt each time, because RememberSplit may have changed the recent layouts since the last
    // time.
    m_pSplitChooser->RebuildCustomButtons();
    m_pSplitChooser->show();
}

const WndSplitLayout_t* CPlayerWnd::FindSplit(int iNumber, int iSplitType) const
{
    CWndSplitConfig& store = *m_pSplitChooser->GetSplitConfig();
    // Gives null for a negative number and for one beyond the smaller of the two limits: with 2
    // recent layouts stored in 3 places, number 2 finds nothing. The pointer leads into the store
    // and is good only until the store changes.
    const auto at = [iNumber](const auto& layouts, size_t uCount) {
        return iNumber >= 0 && size_t(iNumber) < std::min(uCount, layouts.size()) ? &layouts[iNumber] : nullptr;
    };
    switch (iSplitType) {
    case SplitType_Custom:
        return m_pSplitChooser->GetChosenLayout(iNumber, iSplitType);
    case SplitType_Recent:
        return at(store.GetLastThree().layouts, store.GetLastThree().count);
    case SplitType_Main:
        return at(store.GetMainSplits(), ChoosableMainSplits);
    default:
        return store.GetNormalSplit(iNumber);
    }
}

void CPlayerWnd::RememberSplit(const WndSplitLayout_t& layout)
{
    CWndSplitConfig& store = *m_pSplitChooser->GetSplitConfig();
    // Bound by reference, so the changes below go straight into the store.
    auto& [iCount, recent] = store.GetLastThree();
    // Taking the second of the recent layouts only swaps the first two: A, B, C becomes B, A, C.
    if (layout == recent[1]) {
        std::swap(recent[0], recent[1]);
    } else {
        // The right side is complete before it is assigned, so no entry is overwritten too early.
        // A, B, C becomes D, A, B with a new layout D, and C, A, B when C is taken again.
        recent = {layout, recent[0], recent[1]};
        // The count grows up to the number of places and then stays there.
        iCount = std::min<int>(iCount + 1, recent.size());
    }
    store.SaveCustomSplit();
}

void CPlayerWnd::OnCustomSplitChanged(int nWndSplitNum, int nSplitType)
{
    const WndSplitLayout_t* pFound = m_pSplitChooser ? FindSplit(nWndSplitNum, nSplitType) : nullptr;
    // Besides a layout that was not found, one with as many windows as there are now is passed
    // over.
    if (!pFound || pFound->count == m_pContain->GetWndCount())
        return;
    const WndSplitLayout_t layout = *pFound; // it may be one of the recent ones, which are about to move
    RememberSplit(layout);
    SetCustomSplit(layout);
}

// Full screen

void CPlayerWnd::ToggleFullScreen()
{
    // Made at the first use and kept for later ones. It remembers for each bar the layout it came
    // from, so the bar can go back there.
    if (!m_pFloatBars) {
        m_pFloatBars = std::make_unique<CFloatBarManager>();
        m_pFloatBars->Init({{m_pCtrlBarLayout, m_pCtrlBar}}, m_pManager);
        if (m_pProgress)
            m_pFloatBars->AddBar({m_pProgressRow->layout(), m_pProgress});
    }

    // From here on IsFullScreen gives the new state, and the lines below go by that.
    m_pManager->SetFullScreen(!IsFullScreen());
    m_pCtrlBar->SetFullScreenState(IsFullScreen());
    if (IsFullScreen()) {
        // Null when the way back is not on offer, so the floating bars show no button for it.
        m_pFloatBars->SetBackButton(m_bBackButtonAllowed && !IsDriverMonitor() ? m_pBackButton : nullptr);
        m_pFloatBars->EnterFullScreen();
    } else {
        m_pFloatBars->ExitFullScreen();
        // Setting a parent hides a widget in Qt, and PlaceBackButton moves the button only when it
        // belongs to the panel. ShowProgressRow below therefore has to come afterwards to place
        // and show it.
        m_pBackButton->setParent(this);
        // The rows were left alone during full screen, and the focused window may be another one
        // by now, so they are worked out again.
        if (const WndInfo* pInfo = InfoAt(FocusedIndex()); pInfo && !IsLivePanel())
            ShowProgressRow(*pInfo, HasRecordsAt(FocusedIndex()));
        // The keyboard must return to the panel, as the window that had it in full screen is no
        // longer on top.
        activateWindow();
        setFocus();
    }
    emit SignalFullScreenChanged(IsFullScreen());
}

// Closing

int CPlayerWnd::ShowWndTip(int iWndIndex, const QString& strText)
{
    // An index without a window is ignored, and the result is still Ok.
    if (CBaseWnd* pWnd = m_pManager->GetWnd(iWndIndex)) {
        pWnd->SetWndTip(strText);
        pWnd->ClearCenterPixmap();
    }
    return WndResult_Ok;
}

int CPlayerWnd::OpenWebPageInWnd(int iWndIndex, const QString& strUrl, int iSessionId)
{
    constexpr int OutsideSplit = -4;
    // With four windows the indexes 0 to 3 are accepted; index 4, a negative one or a missing
    // container gives the error.
    if (!m_pManager || !m_pManager->GetWindowContain() || iWndIndex < 0
        || iWndIndex >= m_pManager->GetWindowContain()->GetWndCount())
        return OutsideSplit;
    return m_pManager->OpenEMapInWnd(iWndIndex, {}, strUrl, true, iSessionId);
}

int CPlayerWnd::CloseVideoInWnd(int iWndIndex)
{
    return m_pManager->CloseVideoInWnd(iWndIndex);
}

void CPlayerWnd::ClosePlaybackInWnd(int iWndIndex, const QString& strClosedChannelId)
{
    Control* pControl = ControlAt(iWndIndex);
    // Without a playback there is nothing to close, and the host hears nothing either.
    if (!pControl)
        return;
    // Lifts a restriction to one kind of stream, so it does not carry over to the next query in
    // this window.
    pControl->SetRecordQueryOption(VideoLogical::StreamType_e::Any);
    // A copy, because stopping may change the info while its channel and time are still needed
    // below.
    const WndInfo info = *pControl->GetWndInfo();
    const QString strChannelId =
        info.strChannelId.empty() ? strClosedChannelId : QString::fromStdString(info.strChannelId);
    emit SignalPlayerWndEvent(PlayerEvent_PlaybackClosed, NoWndIndex, strChannelId);
    // The window leaves its group before it is stopped, so the stop concerns it alone.
    m_pManager->LeaveSyncGroup(iWndIndex, true);
    if (pControl->IsPlaying())
        m_pManager->StopPlaybackInWndKeepSync(iWndIndex, false, false);
    ForgetDragQuery(iWndIndex);
    // Otherwise the end of a query that still runs would send the closed window to the time that
    // was asked for earlier.
    m_awaitedStarts.erase(iWndIndex);

    // With CloseFlag_StopOnly the indicator stays at the last time played, so the place is not
    // lost. Otherwise the window's range disappears.
    if (Config().HasCloseFlag(CloseFlag_StopOnly))
        OnUpdateTimeProgress(iWndIndex, info.tCurrentTime);
    else
        OnClearTimeProgress(iWndIndex);
    // The local row stands for the focused window and must not be reset on behalf of another.
    if (iWndIndex == FocusedIndex())
        m_pLocalProgress->ResetLocalProgress(iWndIndex);
    UpdatePlayCtrlBar();
    // Stands at the end, when this window no longer counts as playing.
    CheckProgressTimer();
}

void CPlayerWnd::StopAllWindows(bool bDestroyWnds, bool bKeepProgress)
{
    // Also those beyond the split, which are closed with the rest.
    for (const int iWndIndex : m_pManager->GetWndIndexes()) {
        const WndInfo* pInfo = InfoAt(iWndIndex);
        if (!pInfo)
            continue;
        // Told before the windows are closed, while the info still holds the channel id.
        emit SignalPlayerWndEvent(PlayerEvent_PlaybackClosed, NoWndIndex, QString::fromStdString(pInfo->strChannelId));
        if (!bKeepProgress)
            OnClearTimeProgress(iWndIndex);
    }

    // Synchronous playback is stopped as a whole before its windows are closed one by one.
    if (m_pManager->IsSyncPlayback())
        m_pManager->StopSyncPlayback(false, true);
    m_pManager->CloseAllWnd(bDestroyWnds, bKeepProgress);
    ForgetDragQuery(NoWndIndex);
    // No window is left that could still go to a requested time.
    m_awaitedStarts.clear();
    m_pLocalProgress->ResetLocalProgress(FocusedIndex());
    UpdatePlayCtrlBar();
}

// The widget

void CPlayerWnd::showEvent(QShowEvent* pEvent)
{
    QWidget::showEvent(pEvent);
    m_bShown = true;
    m_pManager->StopCurWndSound();
    // In this mode the rows are shown again each time, whatever hid them before.
    if (Config().GetPanelMode() == PanelMode_FixedBar) {
        m_pProgressRow->show();
        m_pBarArea->show();
    }
    // The counterpart of hideEvent: first the marked play states come back, then the streams that
    // were stopped while the panel was hidden.
    m_pStreamStop->RestorePlayStatus();
    m_pStreamStop->RestoreHiddenStreams();
    m_pManager->SetAllWndHidden(false);
}

void CPlayerWnd::hideEvent(QHideEvent* pEvent)
{
    QWidget::hideEvent(pEvent);
    m_bShown = false;
    // In full screen the grid is a window of its own, and stays in sight.
    if (IsFullScreen())
        return;
    // The play states are noted before the timer may stop the streams, or there would be nothing
    // to restore in showEvent.
    m_pStreamStop->MarkHiddenPlayStatus();
    // Minimising also sends a hide event, but Qt still counts the widget as visible then, and the
    // streams go on.
    if (!isVisible())
        m_pStreamStop->StartHideStopTimer();
    m_pManager->SetAllWndHidden(true);
}

void CPlayerWnd::resizeEvent(QResizeEvent* pEvent)
{
    QWidget::resizeEvent(pEvent);
    // Decided anew at each change of size, so the buttons gain and lose room as the panel crosses
    // the limit.
    SetWidthMode(width() < NarrowWidth ? ShrinkMode : EnlargeMode);
    // No layout moves the button along with the corner, so this has to.
    PlaceBackButton();
}

void CPlayerWnd::SetWidthMode(const QString& strMode)
{
    // A mode with an unknown name returns before the size is used, and the minimum size stays as
    // it was.
    QSize area;
    if (strMode == EnlargeMode)
        area = WideCtrlArea;
    else if (strMode == ShrinkMode)
        area = NarrowCtrlArea;
    else
        return;
    m_pCtrlBar->SetCtrlWidgetMinimumSize(area.width(), area.height());
}

} // namespace MonitorUI
