/*
 * Builds the control bar from one map of ids to widgets, so that visibility, enabling and checks
 * all work by number; an id missing from the map is handed to the inner playback bar. Clicks on
 * the bar's own buttons pass through OnBtnClicked, those of the inner bar are forwarded as they
 * are, and both leave by the same signal. State comes back through the update methods, which first
 * settle which parts show and then what is enabled. SetBarMode works from a table and ends in the
 * same reset that a window without a record gets.
 */
#include "MonitorUI/UI/VideoPlayer/PlayerCtrlBar.h"

#include "MonitorUI/UI/VideoPlayer/FyndraBar/FyndraBar.h"
#include "WindowModule/Control/PlaybackControl.h"
#include "WindowModule/Cover/WndBar.h"
#include "facade/GlobalInfo.h"
#include "widgets/Skin.h"
#include "widgets/WyButtons.h"
#include "widgets/WyComboBox.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>

namespace MonitorUI {

using namespace WindowModule;
using PlaybackLogical::RecordSource_e;

namespace {

constexpr int BarHeight = 48;
constexpr int BtnSize = 32;
constexpr int Gap = 4;
// The full length of the progress bar and the number in the label beside it, which therefore reads
// "120S" at first.
constexpr int AutoPauseSeconds = 120;
// Applies once SetCtrlAreaLeftMargin is called; until then the control row has no margin.
constexpr int CtrlAreaLeftMargin = 96;
constexpr int RootSpacing = 9;
constexpr int RootRightMargin = 12;
constexpr int GroupSpacing = 12;
constexpr int LeftGroupSpacing = 15;

/// The parts that are no buttons; they share the buttons' numbers.
enum Group_e : int { LeftGroup = 100, CtrlGroup, SplitGroup, TypeCombo, CountDown, CountDownCaption, CountDownStrip };

/// A part that a mode does not name stays as it is. The download button shows only where it is offered.
struct ModeRow_t
{
    std::vector<int> modes;
    std::vector<int> shown;
    // Applied after the shown list, so an id named in both would end up hidden.
    std::vector<int> hidden;
};

// The table is built on the first call and shared by all bars afterwards. A mode's number stands
// in one row, and modes that want the same parts share a row.
const std::vector<ModeRow_t>& ModeRows()
{
    const auto searchAnd = [](std::vector<int> parts) {
        parts.insert(parts.end(), {BTN_FACE_CUT, BTN_SMART, BTN_SMARTRECORD});
        return parts;
    };
    // Adds the lock and cut buttons and, through searchAnd, the three search and alarm ones:
    // clipsAnd({BTN_SPLIT_16}) yields BTN_SPLIT_16, BTN_LOCK, BTN_CUT, BTN_FACE_CUT, BTN_SMART and
    // BTN_SMARTRECORD.
    const auto clipsAnd = [&](std::vector<int> parts) {
        parts.insert(parts.end(), {BTN_LOCK, BTN_CUT});
        return searchAnd(parts);
    };
    static const std::vector<ModeRow_t> rows = {
        {{PanelMode_Embedded}, {}, {LeftGroup, CtrlGroup, SplitGroup}},
        {{PanelMode_Live, PanelMode_LiveSecondary, PanelMode_SplitOnly}, {SplitGroup}, {LeftGroup, CtrlGroup}},
        {{PanelMode_Playback}, {LeftGroup, CtrlGroup, SplitGroup, BTN_LOCK, BTN_CUT, BTN_DOWNLOAD}, searchAnd({})},
        {{PanelMode_PlaybackWithoutLock},
         {LeftGroup, CtrlGroup, SplitGroup, BTN_CUT, BTN_DOWNLOAD},
         searchAnd({BTN_LOCK})},
        {{PanelMode_LocalFile},
         {CtrlGroup, BTN_ONEBACK},
         {LeftGroup, SplitGroup, BTN_DOWNLOAD, BTN_FULLSCREEN, BTN_INCIDENTADD, BTN_SPLITSCREEN, BTN_SYNC}},
        {{PanelMode_Compact}, {}, clipsAnd({BTN_SPLIT_16})},
        {{PanelMode_Transport}, {CtrlGroup}, {LeftGroup, SplitGroup, BTN_SYNC}},
        {{PanelMode_CloudFile},
         {LeftGroup, BTN_FULLSCREEN},
         clipsAnd({SplitGroup, BTN_INCIDENTADD, BIN_RETURN, TypeCombo, BTN_SYNC})},
        {{PanelMode_ViewOnly}, {LeftGroup, CtrlGroup, SplitGroup}, clipsAnd({BTN_DOWNLOAD})},
        {{PanelMode_FixedBar}, {CtrlGroup}, {LeftGroup, SplitGroup, BTN_FULLSCREEN, BTN_SYNC, BTN_ONEBACK}},
        {{PanelMode_EventRecord, PanelMode_SearchRecord},
         {LeftGroup, CtrlGroup},
         clipsAnd({SplitGroup, BTN_DOWNLOAD, BTN_FULLSCREEN, BTN_SYNC})},
        {{PanelMode_EventRecordDownload},
         {LeftGroup, CtrlGroup, BTN_DOWNLOAD},
         clipsAnd({SplitGroup, BTN_FULLSCREEN, BTN_SYNC})},
        {{PanelMode_Minimal},
         {CtrlGroup},
         clipsAnd(
             {LeftGroup, SplitGroup, BTN_DOWNLOAD, BTN_FULLSCREEN, BTN_SYNC, BTN_ONEBACK, BTN_ONEAHEAD, BTN_BACK})},
        {{PanelMode_DriverMonitor},
         {LeftGroup, CtrlGroup, BTN_NEXTSECTION, BTN_PLAY, BTN_STOP, BTN_ONEAHEAD, BTN_SPEEDDEC, BTN_SPEEDINC},
         clipsAnd({SplitGroup, BIN_RETURN, BTN_FULLSCREEN, BTN_DOWNLOAD, BTN_INCIDENTADD, BTN_ROTATE, CountDown,
                   BTN_BACK, BTN_SYNC, BTN_PREVSECTION, BTN_ONEBACK})},
    };
    return rows;
}

// Hands the widget back with its own type, so that creating, naming and storing it fit into one
// expression.
template <typename Widget>
Widget* Named(Widget* pWidget, const char* szName)
{
    pWidget->setObjectName(szName);
    return pWidget;
}

QHBoxLayout* NewRow(QWidget* pParent = nullptr)
{
    auto* pRow = new QHBoxLayout(pParent);
    // A layout set on a widget otherwise takes the style's default margins, which would eat into
    // the bar's fixed height.
    pRow->setContentsMargins({});
    pRow->setSpacing(Gap);
    return pRow;
}

// Fills what both update methods share; sync, rewind and step back are left for the caller to set
// where they apply. A stopped window counts as running at normal speed, whatever speed its info
// still holds.
CtrlBarState_t StateOf(const PlaybackWndInfo_t& info)
{
    CtrlBarState_t state;
    state.ePlayState = info.ePlayState;
    state.iCanPlay = 1;
    state.iSpeed = info.ePlayState == PlayState_Stopped ? NormalSpeed : info.iSpeed;
    state.bBackward = info.bBackward;
    return state;
}

} // namespace

// The order of the steps below matters. CreateLayout fetches the buttons from the map with at(),
// which throws for an id that CreateButtons has not entered yet, and InitCtrlBar hides groups that
// exist only after CreateLayout.
CPlayerCtrlBar::CPlayerCtrlBar(QWidget* pParent)
    : QWidget(pParent),
      m_pCtrlWidget(new CBasePlaybackCtrlBar(this)),
      m_pTypeCombo(new WYGUI::WyComboBox(this)),
      m_pFyndraBar(new CFyndraBar(this))
{
    setObjectName("CPlayerCtrlBar");
    // Without this attribute a plain QWidget subclass does not paint a background that comes from
    // a style sheet.
    setAttribute(Qt::WA_StyledBackground);
    setFixedHeight(BarHeight);
    setFocusPolicy(Qt::StrongFocus);

    m_pTypeCombo->setObjectName("typeCombo");
    m_pTypeCombo->setFixedWidth(160);
    // The first item moves the combo's index from -1 to 0. That change is not reported, since
    // InitCtrlBar connects the signal later.
    m_pTypeCombo->addItem(tr("Stored on Server"), 0);
    m_pTypeCombo->addItem(tr("Stored on Device"), 1);
    // This assignment replaces the whole map, so it has to come before anything else is entered.
    // CtrlGroup stands for the inner playback bar as a whole, while its single buttons have no
    // entry here.
    m_parts = {{TypeCombo, m_pTypeCombo}, {CtrlGroup, m_pCtrlWidget}};

    CreateButtons();
    CreateLayout();
    FillButtonNames();
    InitCtrlBar();
    RMX::ApplyStyleSheet(this, "MonitorUI/VideoPlayer");
}

void CPlayerCtrlBar::CreateButtons()
{
    constexpr auto Toggle = BarButtonRow_t::Toggle;
    static constexpr BarButtonRow_t Rows[] = {
        {BTN_FULLSCREEN, "BTN_FULLSCREEN", QT_TR_NOOP("Full Screen"), "20_general_fullscreen.svg"},
        {BTN_SPLITSCREEN, "BTN_SPLITSCREEN", QT_TR_NOOP("Split Screen"), "20_video_customwindow.svg"},
        {BTN_SPLIT_4, "BTN_SPLIT_4", QT_TR_NOOP("4 Windows"), "20_video_window_4.svg"},
        {BTN_SPLIT_9, "BTN_SPLIT_9", QT_TR_NOOP("9 Windows"), "20_video_window_9.svg"},
        {BTN_SPLIT_16, "BTN_SPLIT_16", QT_TR_NOOP("16 Windows"), "20_video_window_16.svg"},
        {BTN_LOCK, "BTN_LOCK", QT_TR_NOOP("Lock Video"), "20_general_lock.svg", Toggle},
        {BTN_CUT, "BTN_CUT", QT_TR_NOOP("Cut Video"), "20_video_cut.svg", Toggle},
        {BTN_DOWNLOAD, "BTN_DOWNLOAD", QT_TR_NOOP("Download Video"), "20_general_download.svg"},
        {BTN_SMART, "BTN_SMART", QT_TR_NOOP("Smart search on"), "20_general_smartsearch.svg", Toggle},
        {BTN_SMARTRECORD, "BTN_SMARTRECORD", QT_TR_NOOP("Intelligent playback on"), "20_video_search.svg", Toggle},
        {BTN_FACE_CUT, "BTN_FACE_CUT", QT_TR_NOOP("Download Alarm Linkage Video"), "20_general_alarm.svg", Toggle},
        {BTN_INCIDENTADD, "BTN_INCIDENTADD", QT_TR_NOOP("Add Video Clip"), "20_general_add.svg", Toggle},
        {BIN_RETURN, "BIN_RETURN", QT_TR_NOOP("Return"), "20_general_rodarrow_left.svg"},
        {BTN_ROTATE, "btnRatote", QT_TR_NOOP("Pan"), "20_other_angle_0.svg"},
        {BTN_PAUSE_PLAY, "BTN_PAUSE_PLAY", QT_TR_NOOP("Play"), "20_video_pause.svg", Toggle, "20_video_play.svg"},
    };
    for (const BarButtonRow_t& row : Rows) {
        WYGUI::WyGhostButton* pButton = CreateBarButton(row, BtnSize, this);
        if (row.szCheckedIcon)
            pButton->SetNoCheckedStyle();
        m_parts[row.iId] = pButton;
    }
    // A check box does not fit the table of rows, so it is made by hand. It must be in the map
    // before the loop below, or its clicks would not be connected.
    m_parts[BTN_AUTO_PAUSE] = Named(new WYGUI::WyCheckBox(this), "BTN_AUTO_PAUSE");
    m_parts[BTN_AUTO_PAUSE]->setToolTip(tr("Auto-Pause Video"));

    // The map also holds the type combo and the inner bar by now. Button() gives null for these,
    // so they are passed over, and the inner bar's clicks are connected in InitCtrlBar instead.
    for (const auto& part : m_parts) {
        if (QAbstractButton* pButton = Button(part.first))
            connect(pButton, &QAbstractButton::clicked, this, &CPlayerCtrlBar::OnBtnClicked);
    }
}

// One slot serves every button of the bar, which it tells by its object name. The names of the playback buttons are
// listed too, though those buttons report through their own bar.
void CPlayerCtrlBar::FillButtonNames()
{
    // A name here must match the object name given in CreateButtons letter for letter, as
    // "btnRatote" does in both places. OnBtnClicked drops a click whose name it does not find, so
    // a rename on one side silences the button.
    m_btnNames = {
        {"BTN_FULLSCREEN", BTN_FULLSCREEN},
        {"BTN_SPLITSCREEN", BTN_SPLITSCREEN},
        {"BTN_SPLIT_4", BTN_SPLIT_4},
        {"BTN_SPLIT_9", BTN_SPLIT_9},
        {"BTN_SPLIT_16", BTN_SPLIT_16},
        {"BTN_SYNC", BTN_SYNC},
        {"BTN_PLAY", BTN_PLAY},
        {"BTN_BACK", BTN_BACK},
        {"BTN_STOP", BTN_STOP},
        {"BTN_ONEAHEAD", BTN_ONEAHEAD},
        {"BTN_ONEBACK", BTN_ONEBACK},
        {"BTN_SPEEDDEC", BTN_SPEEDDEC},
        {"BTN_SPEEDINC", BTN_SPEEDINC},
        {"BTN_LOCK", BTN_LOCK},
        {"BTN_CUT", BTN_CUT},
        {"BTN_DOWNLOAD", BTN_DOWNLOAD},
        {"BTN_EXCHANGE", BTN_EXCHANGE},
        {"BTN_SMART", BTN_SMART},
        {"BTN_SMARTRECORD", BTN_SMARTRECORD},
        {"BTN_FACE_CUT", BTN_FACE_CUT},
        {"BTN_INCIDENTADD", BTN_INCIDENTADD},
        {"BIN_RETURN", BIN_RETURN},
        {"btnRatote", BTN_ROTATE},
        {"BTN_PAUSE_PLAY", BTN_PAUSE_PLAY},
        {"BTN_AUTO_PAUSE", BTN_AUTO_PAUSE},
    };
}

// The ids must be in the map already, in the order in which they are to stand from left to right.
// Adding the buttons to the row makes them children of the group, so hiding the group hides them
// all while each keeps its own visible flag for when the group returns.
QWidget* CPlayerCtrlBar::CreateGroup(int iPart, const char* szName, Ids ids, int iSpacing)
{
    QWidget* pGroup = m_parts[iPart] = Named(new QWidget(this), szName);
    QBoxLayout* pRow = NewRow(pGroup);
    pRow->setSpacing(iSpacing);
    for (const int iId : ids)
        pRow->addWidget(m_parts.at(iId));
    return pGroup;
}

// Puts the check box, its caption, the strip and the pause button into one group. Caption and
// strip are also parts of their own, because OnBtnClicked switches them separately from the group.
QWidget* CPlayerCtrlBar::CreateCountDown()
{
    m_parts[CountDownCaption] = Named(new QLabel(tr("Auto-Pause Video"), this), "label_2");
    m_parts[CountDownCaption]->setToolTip(tr("Auto-Pause Video"));
    m_parts[CountDownStrip] = Named(new QWidget(this), "widget");
    m_parts[CountDownStrip]->setMaximumHeight(46);

    // No parent is passed for the progress bar and the label; adding them to the strip's layout
    // makes them children of the strip.
    auto* pLeft = Named(new QProgressBar, "progressBar");
    pLeft->setRange(0, AutoPauseSeconds);
    pLeft->setValue(AutoPauseSeconds);
    pLeft->setTextVisible(false);
    pLeft->setOrientation(Qt::Horizontal);
    pLeft->setMaximumHeight(4);
    auto* pLabel = Named(new QLabel(tr("%1S").arg(AutoPauseSeconds)), "label");
    pLabel->setMaximumHeight(20);
    auto* pStrip = new QVBoxLayout(m_parts[CountDownStrip]);
    pStrip->setContentsMargins(pStrip->contentsMargins().left(), 1, 10, 12);
    pStrip->setSpacing(0);
    pStrip->addWidget(pLabel);
    pStrip->addWidget(pLeft);

    QWidget* pGroup = m_parts[CountDown] = Named(new QWidget(this), "countDownWidget");
    pGroup->setMinimumHeight(40);
    auto* pRow = new QHBoxLayout(pGroup);
    const QMargins margins = pRow->contentsMargins();
    pRow->setContentsMargins(margins.left(), 0, margins.right(), 0);
    // The ids come from two enums, and a braced list in a range loop needs a single element type,
    // hence the casts.
    for (const int iId : {int(BTN_AUTO_PAUSE), int(CountDownCaption), int(CountDownStrip), int(BTN_PAUSE_PLAY)})
        pRow->addWidget(m_parts.at(iId));
    pRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    return pGroup;
}

// The bar's root row stands between two springs, which keep it in the middle of the bar's height.
void CPlayerCtrlBar::CreateLayout()
{
    auto* pOuter = new QVBoxLayout(this);
    pOuter->setContentsMargins({});
    pOuter->setSpacing(0);
    auto* pMain = Named(new QWidget(this), "mainWidget");
    pOuter->addWidget(pMain);
    auto* pMainColumn = new QVBoxLayout(pMain);
    pMainColumn->setObjectName("verticalLayout_2");
    pMainColumn->setContentsMargins({});
    pMainColumn->setSpacing(0);
    auto* pRoot = Named(new QWidget(pMain), "rootWgt");
    pMainColumn->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    pMainColumn->addWidget(pRoot);
    pMainColumn->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

    auto* pRow = new QHBoxLayout(pRoot);
    // Kept for AddHostWidget, which inserts controls in front of the countdown group.
    m_pRootRow = pRow;
    pRow->setObjectName("horizontalLayout_5");
    pRow->setSpacing(RootSpacing);
    pRow->setContentsMargins(0, 0, RootRightMargin, 0);
    pRow->addWidget(CreateCountDown());

    m_pLeftRow = NewRow();
    m_pLeftRow->setObjectName("horizontalLayout_2");
    m_pLeftRow->setSpacing(GroupSpacing);
    m_pLeftRow->setContentsMargins(GroupSpacing, 0, 0, 0);
    QWidget* pLeftGroup = CreateGroup(LeftGroup, "varWidget",
                                      {TypeCombo, BTN_LOCK, BTN_CUT, BTN_FACE_CUT, BIN_RETURN, BTN_SMART, BTN_SMARTRECORD},
                                      LeftGroupSpacing);
    pLeftGroup->layout()->setObjectName("horizontalLayout_3");
    m_pLeftRow->addWidget(pLeftGroup);
    // The search bar stands beside the left group and not inside it, so hiding LeftGroup does not
    // hide it.
    m_pLeftRow->addWidget(m_pFyndraBar);
    pRow->addLayout(m_pLeftRow);
    // This spring and the one after the control area share the spare width, which centres the
    // playback buttons between what stands left and right of them, not necessarily in the bar
    // itself.
    pRow->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));

    auto* pCtrlArea = Named(new QWidget(pRoot), "wgtContainctrlWidget");
    m_pCtrlRow = NewRow(pCtrlArea);
    m_pCtrlRow->setSpacing(0);
    m_pCtrlRow->addWidget(m_pCtrlWidget);
    pRow->addWidget(pCtrlArea);
    pRow->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));

    m_pHostRow = NewRow(); // empty unless a host adds its own controls
    pRow->addLayout(m_pHostRow);
    pRow->addWidget(
        CreateGroup(SplitGroup, "splitWidget", {BTN_SPLIT_4, BTN_SPLIT_9, BTN_SPLIT_16, BTN_SPLITSCREEN}, GroupSpacing));
    // These four belong to no group, so a mode has to name them one by one to show or hide them.
    for (const int iId : {BTN_ROTATE, BTN_DOWNLOAD, BTN_FULLSCREEN, BTN_INCIDENTADD})
        pRow->addWidget(m_parts.at(iId));
}

void CPlayerCtrlBar::InitCtrlBar()
{
    for (const int iPart : Ids{TypeCombo, BIN_RETURN, BTN_INCIDENTADD, BTN_ROTATE, CountDown, CountDownCaption})
        SetPartVisible(iPart, false);
    // Goes through the check in SetPartVisible, so the button still stays hidden in a process of
    // the Embedded type.
    SetPartVisible(BTN_DOWNLOAD, true);
    // Setting a check in code raises toggled but not clicked, so neither of these two lines runs
    // OnBtnClicked or sends a signal.
    Button(BTN_PAUSE_PLAY)->setChecked(true);
    Button(BTN_AUTO_PAUSE)->setChecked(true);
    for (const int iId : {BTN_SPLITSCREEN, BTN_FULLSCREEN})
        Button(iId)->setCursor(Qt::PointingHandCursor);
    SetRotateAngle(0);

    connect(m_pCtrlWidget, &CBasePlaybackCtrlBar::sgnCtrlBtnClicked, this, &CPlayerCtrlBar::SignalCtrlBtnClicked);
    connect(m_pCtrlWidget, &CBasePlaybackCtrlBar::DriverMonitorPlaybackBtnStatus, this,
            &CPlayerCtrlBar::DriverMonitorPlaybackBtnStatus);
    connect(m_pTypeCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CPlayerCtrlBar::SignalTypeCombocurrentIndexChanged);
    m_pFyndraBar->setObjectName("wgtFyndra");
    m_pFyndraBar->hide();
    connect(m_pFyndraBar, &CFyndraBar::sgnManualBtnClicked, this, &CPlayerCtrlBar::sgnManualBtnClicked);
    connect(m_pFyndraBar, &CFyndraBar::sgnStartFyndra, this, &CPlayerCtrlBar::sgnStartFyndra);
    connect(m_pFyndraBar, &CFyndraBar::sgnFyndraManualBtnClicked, this, &CPlayerCtrlBar::sgnFyndraManualBtnClicked);
    connect(m_pFyndraBar, &CFyndraBar::sgnExitFyndra, this, &CPlayerCtrlBar::sgnExitFyndra);
    // Keys go on to the panel, or in full screen to the grid.
    connect(m_pCtrlWidget, &CBasePlaybackCtrlBar::sgnKeyPressed, this, [](QKeyEvent* pEvent) { pEvent->ignore(); });
    // Connected after the forwarding above. With direct connections the slots run in that order,
    // so the bar takes the focus once the click's listeners are done.
    connect(m_pCtrlWidget, &CBasePlaybackCtrlBar::sgnCtrlBtnClicked, this, qOverload<>(&QWidget::setFocus));
}

void CPlayerCtrlBar::OnBtnClicked(bool bChecked)
{
    setFocus();
    // A call that does not come from a signal has no sender and ends here just as an unknown name
    // does.
    const auto name = sender() ? m_btnNames.find(sender()->objectName()) : m_btnNames.end();
    if (name == m_btnNames.end())
        return;
    const int iId = name->second;
    // Lock excludes the two cut buttons, but these do not exclude each other. Checking BTN_CUT
    // while the lock is checked unchecks the lock, leaves BTN_FACE_CUT alone and reports a single
    // click, id 15 with value 1.
    if (iId == BTN_FULLSCREEN)
        SetFullScreenState(bChecked);
    else if (iId == BTN_LOCK && bChecked)
        Uncheck({BTN_CUT, BTN_FACE_CUT});
    else if ((iId == BTN_CUT || iId == BTN_FACE_CUT) && bChecked)
        Uncheck({BTN_LOCK});
    else if (iId == BTN_AUTO_PAUSE)
        SetPartVisible(CountDownStrip, bChecked);
    // The caption starts hidden and comes up when the box is first checked by a click; unchecking
    // takes away the strip but leaves the caption.
    if (iId == BTN_AUTO_PAUSE && bChecked)
        SetPartVisible(CountDownCaption, true);

    UpdateToolTips();
    // Sent last, so that a listener finds checks and tips settled, and so that nothing here
    // overwrites what it sets in answer.
    emit SignalCtrlBtnClicked(iId, bChecked ? 1 : 0);
}

// Single parts

QAbstractButton* CPlayerCtrlBar::Button(int iId) const
{
    // The id must be in the map, since at() throws otherwise, which rules out the inner bar's
    // buttons. A part that is no button, such as the type combo, gives null, and callers that use
    // the result at once must pass button ids.
    return qobject_cast<QAbstractButton*>(m_parts.at(iId));
}

void CPlayerCtrlBar::SetPartVisible(int iPart, bool bVisible)
{
    // Looking up with find keeps unknown ids out of the map, where operator[] would leave a null
    // entry. BTN_SYNC, for example, has no entry and so goes to the inner bar. Showing the
    // download button needs IsDownloadOffered as well; hiding it does not.
    if (const auto part = m_parts.find(iPart); part == m_parts.end())
        m_pCtrlWidget->SetBtnVisible(iPart, bVisible);
    else
        part->second->setVisible(bVisible && (iPart != BTN_DOWNLOAD || IsDownloadOffered()));
}

void CPlayerCtrlBar::SetEnabled(Ids ids, bool bEnabled)
{
    for (const int iId : ids)
        Button(iId)->setEnabled(bEnabled);
}

// Raises no clicked signal, so the panel is not told of these changes.
void CPlayerCtrlBar::Uncheck(Ids ids)
{
    for (const int iId : ids)
        Button(iId)->setChecked(false);
}

// Asked whenever the button is to be shown, so a mode or an update that lists the button cannot
// override the host's wish or the process type.
bool CPlayerCtrlBar::IsDownloadOffered() const
{
    return !m_bDownloadHidden && Vicore::CGlobalInfo::Instance().GetProcessType() != Vicore::ProcessType::Embedded;
}

// The tips are not tied to the toggled signal, so code that changes one of these checks has to
// call this afterwards. For the two search buttons the tip names what the next click does: a
// checked BTN_SMART reads "Smart search off".
void CPlayerCtrlBar::UpdateToolTips()
{
    const auto setTip = [this](int iId, const QString& strChecked, const QString& strUnchecked) {
        Button(iId)->setToolTip(Button(iId)->isChecked() ? strChecked : strUnchecked);
    };
    setTip(BTN_SMART, tr("Smart search off"), tr("Smart search on"));
    setTip(BTN_SMARTRECORD, tr("Intelligent playback off"), tr("Intelligent playback on"));
    setTip(BTN_PAUSE_PLAY, tr("Play"), tr("Pause"));
}

// Which parts show

void CPlayerCtrlBar::SetBarMode(int iMode)
{
    m_iMode = iMode;
    if (iMode == PanelMode_Compact)
        m_pTypeCombo->setFixedWidth(130);
    if (iMode == PanelMode_LocalFile)
        m_pCtrlWidget->SetSpeedStyle(CBasePlaybackCtrlBar::SpeedStyle_Repeating);
    // Comes before the table, whose row for this mode then hides BTN_PREVSECTION again and keeps
    // BTN_NEXTSECTION.
    if (iMode == PanelMode_DriverMonitor) {
        m_pCtrlWidget->SetDriverMonitorMode(true);
        SetSectionBtnsVisible(true);
    }

    // PanelMode_SplitOnly, for example, matches the second row, which shows SplitGroup and hides
    // LeftGroup and CtrlGroup. A number that no row lists changes no part here but still gets the
    // reset below.
    for (const ModeRow_t& row : ModeRows()) {
        if (std::find(row.modes.begin(), row.modes.end(), iMode) == row.modes.end())
            continue;
        for (const int iPart : row.shown)
            SetPartVisible(iPart, true);
        for (const int iPart : row.hidden)
            SetPartVisible(iPart, false);
    }
    // The search bar has no id in the map, so the table cannot name it.
    if (iMode == PanelMode_Minimal || iMode == PanelMode_DriverMonitor)
        SetFyndraBarVisible(false);
    // Has to follow the table, because the reset passes over cut, face-cut and download buttons
    // that are hidden by then.
    ResetCtrlBar();
}

// Passing false only lifts the veto. The button comes back with the next mode or playback update
// that shows it.
void CPlayerCtrlBar::SetDownloadHidden(bool bHidden)
{
    m_bDownloadHidden = bHidden;
    if (bHidden)
        SetPartVisible(BTN_DOWNLOAD, false);
}

void CPlayerCtrlBar::HideBarParts()
{
    // Not a lasting choice: the next playback update goes through ShowPlaybackParts, which shows
    // LeftGroup again and, outside the driver monitor mode, the full-screen button.
    for (const int iPart : Ids{LeftGroup, SplitGroup, BTN_FULLSCREEN, BTN_INCIDENTADD})
        SetPartVisible(iPart, false);
}

void CPlayerCtrlBar::SetCtrlWidgetMinimumSize(int iWidth, int iHeight)
{
    m_pCtrlWidget->setMinimumSize(iWidth, iHeight);
}

void CPlayerCtrlBar::AddHostWidget(QWidget* pWidget, Qt::AlignmentFlag eSide)
{
    // The countdown group moves right with each insertion, so controls stand in the order in which
    // they were added: the first gets index 0, the second index 1. Any side other than AlignLeft
    // means the row at the right.
    if (eSide == Qt::AlignLeft)
        m_pRootRow->insertWidget(m_pRootRow->indexOf(m_parts.at(CountDown)), pWidget);
    else
        m_pHostRow->addWidget(pWidget);
}

void CPlayerCtrlBar::SetCtrlAreaLeftMargin()
{
    QMargins margins = m_pCtrlRow->contentsMargins();
    margins.setLeft(CtrlAreaLeftMargin);
    m_pCtrlRow->setContentsMargins(margins);
}

// The focused window's state

// A hidden cut, face-cut or download button keeps its state for the mode that shows it again; the lock keeps its
// check, and the angle button is left to the window.
void CPlayerCtrlBar::ResetCtrlBar()
{
    m_pCtrlWidget->ResetPlayState();
    m_pFyndraBar->SwitchFyndraState(false);
    m_pFyndraBar->SetFyndraDefaultState();
    m_pFyndraBar->SetFyndraState(CFyndraBar::State_Idle);

    for (const int iId : {BTN_CUT, BTN_FACE_CUT}) {
        // isHidden looks at the button's own flag and not at its parents. A cut button inside a
        // hidden LeftGroup therefore still gets reset unless it was hidden itself.
        if (!Button(iId)->isHidden()) {
            SetEnabled({iId}, false);
            Uncheck({iId});
        }
    }
    SetEnabled({BTN_INCIDENTADD, BTN_LOCK, BTN_SMART, BTN_SMARTRECORD}, false);
    Uncheck({BTN_INCIDENTADD, BTN_SMART, BTN_SMARTRECORD});
    UpdateToolTips();
    if (!Button(BTN_DOWNLOAD)->isHidden())
        SetEnabled({BTN_DOWNLOAD}, false);
}

// From the first update on, every mode has the same few parts; hosts that want more bring their own buttons.
void CPlayerCtrlBar::ShowPlaybackParts()
{
    // CtrlGroup is left out on purpose of this list of parts, so the playback buttons stay as the
    // mode or SetCtrlWidgetVisible left them.
    SetPartVisible(LeftGroup, true);
    for (const int iPart :
         Ids{SplitGroup, BTN_INCIDENTADD, BIN_RETURN, BTN_CUT, BTN_FACE_CUT, BTN_LOCK, BTN_SMART, BTN_SMARTRECORD})
        SetPartVisible(iPart, false);

    const bool bDriverMonitor = m_iMode == PanelMode_DriverMonitor;
    SetPartVisible(BTN_FULLSCREEN, !bDriverMonitor);
    // In the driver monitor mode the combo keeps whatever visibility it has.
    if (!bDriverMonitor)
        SetPartVisible(TypeCombo, false);
    SetPartVisible(BTN_DOWNLOAD, !bDriverMonitor && m_iMode != PanelMode_Minimal && m_iMode != PanelMode_LocalFile);
}

void CPlayerCtrlBar::UpdateByPlaybackInfo(const CPlaybackControl* pControl, bool bSync)
{
    if (!pControl || !pControl->HasRecord()) {
        // Reset while the clip buttons still show, so that none stays checked behind its hiding.
        ResetCtrlBar();
        ShowPlaybackParts();
        // The reset skips a hidden download button, and ShowPlaybackParts may just have brought it
        // into view still enabled, so it is disabled once more.
        return SetEnabled({BTN_DOWNLOAD}, false);
    }
    ShowPlaybackParts();

    const PlaybackWndInfo_t& info = *pControl->GetWndInfo();
    if (info.eSource == RecordSource_e::LocalFile)
        m_pCtrlWidget->SetLimitedMode();

    CtrlBarState_t state = StateOf(info);
    state.bSync = bSync;
    // A record from the centre can always be rewound. Otherwise it must lie on the device, be
    // reached by something other than Onvif and not be a cloud file: a device record over Onvif
    // gives false, the same access type with a centre record gives true.
    state.bCanRewind =
        info.eSource == RecordSource_e::Centre
        || (info.eRecordLocation == GroupLogical::RecordLocation_e::Device
            && info.iAccessType != GroupLogical::AccessType::Onvif && info.eSource != RecordSource_e::CloudFile);
    state.bCanStepBack = info.bDirectionSupported;
    m_pCtrlWidget->UpdatePlayButtons(state);

    m_pFyndraBar->UpdateBtnState(int(info.ePlayState));
    SetEnabled({BTN_ROTATE}, info.ePlayState == PlayState_Playing);
    SetEnabled({BTN_LOCK, BTN_DOWNLOAD}, true);
    // SetClipRight merely stores the right, so a change shows on these buttons with the next
    // update that has a record.
    SetEnabled({BTN_CUT, BTN_INCIDENTADD, BTN_FACE_CUT}, m_bClipRight);
}

void CPlayerCtrlBar::UpdateForLocalFile(const PlaybackWndInfo_t& info)
{
    SetPartVisible(BTN_FULLSCREEN, false);
    SetPartVisible(BTN_DOWNLOAD, false);

    CtrlBarState_t state = StateOf(info);
    // The rule differs from the one for other records: source and location do not count, but the
    // file must support a direction and must not be stopped. A stopped file thus gets no rewind
    // even if it could play backwards.
    state.bCanRewind = info.bDirectionSupported && info.ePlayState != PlayState_Stopped;
    m_pCtrlWidget->UpdatePlayButtons(state);
}

void CPlayerCtrlBar::DisablePlayButtons()
{
    m_pCtrlWidget->DisableCtrlBtns();
}

// Changes picture and tip only; neither the window nor the button's check is touched. The cast
// holds because this button comes from the table in CreateButtons, whose entries are all
// WyGhostButton; it would not hold for the BTN_AUTO_PAUSE check box.
void CPlayerCtrlBar::SetFullScreenState(bool bFullScreen)
{
    auto* pButton = static_cast<WYGUI::WyGhostButton*>(Button(BTN_FULLSCREEN));
    pButton->SetBackgroundImage(
        RMX::IconPath(bFullScreen ? "20_general_exitfullscreen.svg" : "20_general_fullscreen.svg"));
    pButton->setToolTip(bFullScreen ? tr("Exit Full Screen") : tr("Full Screen"));
}

void CPlayerCtrlBar::SetRotateAngle(int iQuarterTurns)
{
    // One width for each of 0, 90, 180 and 270 degrees. The array's size also sets the valid
    // range: 3 gives the picture for 270 and width 80, while -1 or 4 leaves the button as it was.
    static constexpr int Widths[] = {60, 70, 80, 80};
    if (iQuarterTurns < 0 || iQuarterTurns >= int(std::size(Widths)))
        return;
    const int iDegrees = iQuarterTurns * 90;
    auto* pButton = static_cast<WYGUI::WyGhostButton*>(Button(BTN_ROTATE));
    // The picture shows the angle; a text beside it would show it twice.
    pButton->SetBackgroundImage(RMX::IconPath(QString("20_other_angle_%1.svg").arg(iDegrees)));
    pButton->setFixedWidth(Widths[iQuarterTurns]);
}

void CPlayerCtrlBar::SetTypeComboIndex(int iIndex)
{
    // Keeps an index set by code from being reported as if the user had chosen it. With two items,
    // 0 and 1 are accepted and anything else is ignored.
    const QSignalBlocker blocker(m_pTypeCombo);
    if (iIndex >= 0 && iIndex < m_pTypeCombo->count())
        m_pTypeCombo->setCurrentIndex(iIndex);
}

// Unlike ResetCtrlBar, this unchecks hidden buttons too, includes the lock and leaves the enabled
// state alone.
void CPlayerCtrlBar::ClearClipChecks()
{
    Uncheck({BTN_LOCK, BTN_CUT, BTN_FACE_CUT});
    m_pFyndraBar->SetFyndraDefaultState();
}

// Quick target search

void CPlayerCtrlBar::SetInterfaceSetManager(Vicore::CInterfaceSetManager* pManager)
{
    // Null is ignored, so a manager set earlier stays in use.
    if (pManager)
        m_pFyndraBar->SetInterfaceSetManager(pManager);
}

void CPlayerCtrlBar::SetDeviceID(const std::string& strDeviceId)
{
    m_pFyndraBar->SetDeviceID(strDeviceId);
}

void CPlayerCtrlBar::SetSessionID(int iSessionId)
{
    m_pFyndraBar->SetSessionID(iSessionId);
}

void CPlayerCtrlBar::SetFyndraState(int iState)
{
    m_pFyndraBar->SetFyndraState(iState);
}

void CPlayerCtrlBar::SetFyndraBtnEnabled(bool bEnabled)
{
    m_pFyndraBar->SetFyndraBtnEnabled(bEnabled);
    // Disabling also puts the play buttons back to their reset state; enabling leaves them alone
    // until the next update.
    if (!bEnabled)
        m_pCtrlWidget->ResetPlayState();
}

void CPlayerCtrlBar::SetFyndraEnabled(bool bEnabled)
{
    if (bEnabled)
        m_pFyndraBar->SetFyndraEnabled(true);
    else
        m_pCtrlWidget->ResetPlayState();
}

void CPlayerCtrlBar::SetManualBtnEnabled(bool bEnabled)
{
    m_pFyndraBar->SetManualBtnEnabled(bEnabled);
}

void CPlayerCtrlBar::SetFyndraDrawBtnEnabled(bool bEnabled)
{
    m_pFyndraBar->SetDrawRectBtnEnabled(bEnabled);
}

void CPlayerCtrlBar::SwitchFyndraState(bool bSearching)
{
    m_pFyndraBar->SwitchFyndraState(bSearching);
    // Starting a search resets the play buttons, while ending one leaves them for the next
    // playback update to set.
    if (bSearching)
        m_pCtrlWidget->ResetPlayState();
}

void CPlayerCtrlBar::SetFyndraBarVisible(bool bVisible)
{
    m_pFyndraBar->setVisible(bVisible);
}

QPoint CPlayerCtrlBar::GetSplitBtnGlobalPos() const
{
    // The offset counts from the button's top left corner, so a button at 500, 300 on the screen
    // gives 521, 300.
    return Button(BTN_SPLITSCREEN)->mapToGlobal({21, 0});
}

} // namespace MonitorUI
