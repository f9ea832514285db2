// The parking-lot call dialog's frame and call: set-up, the two videos, answer, decline, hang-up and the notices.

#include "WebBusinessModule/AccessMainControl/VTCallByParkinglotDlg.h"

#include "MonitorUI/UI/VideoPlayer/PlayerWnd.h"
#include "WebBusinessModule/AccessMainControl/CallCommon.h"
#include "WebBusinessModule/AccessMainControl/CallWidgets.h"
#include "WebBusinessModule/AccessMainControl/VTCallByParkinglotDlgForm.h"
#include "WindowModule/Control/PreviewControl.h"
#include "WindowModule/WindowConfig.h"
#include "WindowModule/WndUtils.h"
#include "api/ResultCode.h"
#include "api/anpr/ANPRMonitorManager.h"
#include "api/group/GroupManager.h"
#include "base/Log.h"
#include "facade/ErrorCode.h"
#include "facade/InterfaceSetManager.h"
#include "facade/OperSequence.h"
#include "facade/events/EntranceEventCenter.h"
#include "widgets/WyButtons.h"
#include "widgets/WyGlobal.h"
#include "widgets/WyLineEdit.h"

#include <QCheckBox>
#include <QLabel>
#include <QSound>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace WebBusinessModule {

using namespace AccessControlLogical;
using GroupLogical::DeviceInfo_t;

namespace {

// Counted from exec(), so the videos are requested about one second after the dialog starts its
// event loop, not while SetCallInfo is still filling it in.
constexpr std::chrono::milliseconds OpenVideoDelay{1000};
constexpr std::chrono::milliseconds CloseDelay{1000};
constexpr QSize DialogSize(1064, 646);
constexpr int VolumeStep = 655;
constexpr int MainStream = 1;
/// What the window manager hands each live-video control of the dialog's areas.
constexpr int CallToolBarKind = 7;
// Feeds both the edit's limit and the %1 of its message, so the two cannot drift apart.
constexpr int PlateLength = 15;

// These values are used directly as page indexes of stackedWidgetPortraBottom, so they must follow
// the order of the pages in the form.
enum BottomPage_e { InvitePage = 0, TalkPage = 1 };
// Page indexes of stackedWidgetVideo, which must match the form in the same way. ShowVideoView
// also keeps the current one in m_iVideoView to recognise a request for the page already shown.
enum VideoPage_e { PortraPage = 0, TrafoPage = 1 };

/// The devices that a parking-lot call number may belong to.
const std::set<int> CallableDeviceTypes = {
    GroupLogical::DeviceType::DoorStation, GroupLogical::DeviceType::FenceStation,
    GroupLogical::DeviceType::AccessTerminal, GroupLogical::DeviceType::VillaStation};

// The weight is on Qt 5's 0 to 99 scale, not the CSS one: 50 is normal and 75 is bold, so the 60
// used for the caller lies between normal and demi-bold.
QFont CallFont(int iPointSize, int iWeight)
{
    QFont font("Microsoft YaHei", iPointSize);
    font.setWeight(iWeight);
    return font;
}

// Fills a page of the form with one player window. The page becomes the Qt parent of both the
// layout and the window, so the returned pointer must not be deleted by the caller. The 1 pixel
// margins leave a thin edge of the page visible around the video.
MonitorUI::CPlayerWnd* MakePlayerWnd(QWidget* pPage, const char* pLayoutName, const char* pName)
{
    auto* pLayout = new QVBoxLayout(pPage);
    pLayout->setObjectName(pLayoutName);
    pLayout->setSpacing(0);
    pLayout->setContentsMargins(1, 1, 1, 1);
    auto* pPanel = new MonitorUI::CPlayerWnd(pPage);
    pPanel->setObjectName(pName);
    pLayout->addWidget(pPanel);

    WindowModule::CWindowConfig config;
    config.SetToolBarKind(CallToolBarKind);
    config.SetRClickMenuEnabled(false);
    config.SetPanelBarFlags(3);
    config.SetPanelMode(1);
    pPanel->SetWindowConfig(config);
    pPanel->UpdateBarLayout();
    pPanel->SetWindowManagerFlag(false);
    // Starts hidden; SetCallInfo shows the door station's window when the caller has video, and
    // ShowVideoView swaps the two later.
    pPanel->hide();
    return pPanel;
}

} // namespace

// The order matters: setupUi creates the widgets that InitUI reaches through m_pUi, so nothing
// that touches the form may run before it.
CVTCallByParkinglotDlg::CVTCallByParkinglotDlg(QWidget* pParent)
    : CCallFlow(pParent),
      m_pUi(std::make_unique<Ui_VTCallByParkinglotDlg>()),
      m_picSeq(std::make_unique<Vicore::COperSequence>())
{
    m_pUi->setupUi(GetCentralWidget());
    resize(DialogSize);
    m_pBarrierSeq = std::make_unique<Vicore::COperSequence>();
    InitUI();
    setObjectName("CVTCallByParkinglotDlg");
    ApplyClassStyleSheet(this);
}

CVTCallByParkinglotDlg::~CVTCallByParkinglotDlg()
{
    // Comes first so that no logic thread can notify this object while its members are being
    // destroyed.
    m_registrations.DetachObservers();
    StopRingTones();
}

// One-time set-up of the widgets. Starting values are mostly set before the signals are connected,
// so that filling in the form does not run the slots as if the user had acted. Keep that order
// when adding a control.
void CVTCallByParkinglotDlg::InitUI()
{
    Ui_VTCallByParkinglotDlg& ui = *m_pUi;
    InitPlayWnds();
    InitCallLabels();

    m_pTimeMeter = new CTimeMeter(this);
    connect(m_pTimeMeter, &CTimeMeter::SignalUpdateFormatTime, this, &CVTCallByParkinglotDlg::OnUpdateFormatTime);
    m_pCloseTimer = new QTimer(this);
    m_pCloseTimer->setInterval(CloseDelay);
    connect(m_pCloseTimer, &QTimer::timeout, this, &CVTCallByParkinglotDlg::OnCloseTimerTimeout);

    ui.btnCapture->setToolTip(tr("Snapshot"));
    ui.btnRecord->setToolTip(tr("Record Video"));
    ui.btnPortra->setToolTip(tr("Portra Video"));
    ui.btnTrafo->setToolTip(tr("Entrance/Exit Video"));
    ui.btnIgnoreEntry->setToolTip(tr("Ignore"));
    ui.btnIgnoreExit->setToolTip(tr("Ignore"));
    for (WYGUI::WyButton* pButton : {ui.btnOpenGateEmpty, ui.btnOpenGateEntry, ui.btnOpenGateExit})
        pButton->setToolTip(tr("Open Barrier"));

    // Set while stateChanged and valueChanged are still unconnected: sound starts switched on at
    // full volume without a call to either volume slot.
    ui.chkVolum->setChecked(true);
    ui.sliderVolume->setRange(0, MaxCallVolume);
    ui.sliderVolume->setSingleStep(VolumeStep);
    ui.sliderVolume->setSliderPosition(MaxCallVolume);

    TakeRingTones();

    // The entrance pane
    ui.btnIgnoreEmpty->hide();
    for (WYGUI::WyButton* pButton : {ui.btnIgnoreEmpty, ui.btnIgnoreEntry, ui.btnIgnoreExit})
        SetButtonIcon(pButton, "20_general_forbidden.svg");
    for (WYGUI::WyButton* pButton : {ui.btnOpenGateEmpty, ui.btnOpenGateEntry, ui.btnOpenGateExit})
        SetButtonIcon(pButton, "20_general_parkinglotopen.svg");
    // Makes the overlay for a plate picture, a child of the given pane at a fixed place. With
    // scaled contents the pixmap is stretched to 120 by 33 whatever its own proportions, and the
    // label stays hidden until there is something to show.
    const auto platePicture = [](QWidget* pParent, const char* pName) {
        auto* pLabel = new QLabel(pParent);
        pLabel->move(8, 8);
        pLabel->resize(120, 33);
        pLabel->hide();
        pLabel->setScaledContents(true);
        pLabel->setContentsMargins(0, 0, 0, 0);
        pLabel->setObjectName(pName);
        return pLabel;
    };
    m_plbPlatePicEntry = platePicture(ui.wgtEntryTop, "m_plbPlatePicEntry");
    m_plbPlatePicExit = platePicture(ui.wgtLeftPic, "m_plbPlatePicExit");
    ui.stackedWidgetPortraBottom->setCurrentIndex(InvitePage);
    ui.stackedWidgetVideo->setCurrentIndex(PortraPage);
    ShowManualPage();
    ui.radioDirect->setChecked(true);
    ui.radioCapture->setChecked(false);
    ui.btnSpace->setChecked(true);
    ui.widgetPlatNo->hide();
    ui.lineEditPlatNo->setLimitText(PlateLength,
                                    tr("The plate number must not exceed %1 characters.").arg(PlateLength));
    // The pattern accepts an empty text as well as any text without angle brackets: "AB 123"
    // passes, "AB<123" does not.
    ui.lineEditPlatNo->setRegExpValidator("^[^<>]*$", tr("Special characters < or > are not allowed."));
    // The manual field and both event fields share one slot, so a change made there affects all
    // three.
    for (WYGUI::WyLineEdit* pEdit : {ui.lineEditPlatNo, ui.lineEditCarEntry, ui.lineEditCarExit})
        connect(pEdit, &QLineEdit::textChanged, this, &CVTCallByParkinglotDlg::OnPlateChanged);
    // Sends the events of the two labels through this dialog's eventFilter, since a QLabel has no
    // clicked signal to connect to.
    ui.lbAuthorityEntry->installEventFilter(this);
    ui.lbAuthorityExit->installEventFilter(this);

    SetButtonIcon(ui.btnCapture, "20_general_camera.svg");
    SetButtonIcon(ui.btnRecord, "20_general_video.svg");
    SetButtonIcon(ui.btnPortra, "20_dev_2ndportra.svg");
    SetButtonIcon(ui.btnTrafo, "20_dev_anprcamera.svg");
    SetButtonIcon(ui.btnAccept, "20_general_call_on.svg");
    SetButtonIcon(ui.btnReject, "20_general_call_off.svg");
    SetButtonIcon(ui.btnBye, "20_general_call_off.svg");
    for (WYGUI::WyButton* pButton : {ui.btnEditEntry, ui.btnEditExit})
        SetButtonIcon(pButton, "20_general_edit.svg");
    for (WYGUI::WyButton* pButton : {ui.btnOKEntry, ui.btnOKExit})
        SetButtonIcon(pButton, "20_general_tick.svg");
    for (WYGUI::WyButton* pButton : {ui.btnCancelEntry, ui.btnCancelExit})
        SetButtonIcon(pButton, "20_general_cross.svg");

    connect(ui.chkVolum, &QCheckBox::stateChanged, this, &CVTCallByParkinglotDlg::OnchkVolumstateChanged);
    connect(ui.sliderVolume, &QSlider::valueChanged, this, &CVTCallByParkinglotDlg::OnVolumevalueChanged);
    connect(ui.btnAccept, &QPushButton::clicked, this, &CVTCallByParkinglotDlg::OnAcceptInviteBtnClicked);
    connect(ui.btnReject, &QPushButton::clicked, this, &CVTCallByParkinglotDlg::OnRejectInviteBtnClicked);
    // Queued, so that the click has been handled before the call may close the dialog.
    connect(ui.btnBye, &QPushButton::clicked, this, &CVTCallByParkinglotDlg::OnByeBtnClicked, Qt::QueuedConnection);
    connect(ui.btnCapture, &QPushButton::clicked, this, &CVTCallByParkinglotDlg::OnCaptureBtnClicked);
    connect(ui.btnRecord, &QPushButton::clicked, this, &CVTCallByParkinglotDlg::OnRecordBtnClicked);
    connect(ui.btnPortra, &QPushButton::clicked, this, &CVTCallByParkinglotDlg::OnBtnPortraClicked);
    connect(ui.btnTrafo, &QPushButton::clicked, this, &CVTCallByParkinglotDlg::OnBtnTrafoClicked);
    for (WYGUI::WyButton* pButton : {ui.btnOpenGateEmpty, ui.btnOpenGateEntry, ui.btnOpenGateExit})
        connect(pButton, &QPushButton::clicked, this, &CVTCallByParkinglotDlg::OnBtnOpenBarrier);
    for (WYGUI::WyButton* pButton : {ui.btnIgnoreEntry, ui.btnIgnoreExit})
        connect(pButton, &QPushButton::clicked, this, &CVTCallByParkinglotDlg::OnBtnIgnoreBarrier);
    for (WYGUI::WyButton* pButton : {ui.btnEditEntry, ui.btnEditExit})
        connect(pButton, &QPushButton::clicked, this, &CVTCallByParkinglotDlg::OnBtnEditClicked);
    for (WYGUI::WyButton* pButton : {ui.btnOKEntry, ui.btnOKExit})
        connect(pButton, &QPushButton::clicked, this, &CVTCallByParkinglotDlg::OnBtnOKClicked);
    for (WYGUI::WyButton* pButton : {ui.btnCancelEntry, ui.btnCancelExit})
        connect(pButton, &QPushButton::clicked, this, &CVTCallByParkinglotDlg::OnBtnCancelClicked);
    for (WYGUI::WyRadioButton* pRadio : {ui.radioDirect, ui.radioCapture})
        connect(pRadio, &QRadioButton::clicked, this, &CVTCallByParkinglotDlg::OnRadioButtonClicked);
    connect(ui.btnSpace, &QAbstractButton::toggled, this, &CVTCallByParkinglotDlg::OnBtnSpaceClicked);
    // The slot is connected to clicked, which setChecked does not emit, so this only marks the
    // button. The matching page was already selected above through stackedWidgetVideo.
    ui.btnPortra->setChecked(true);

    // A queued connection has to copy its argument into an event and finds the type by name.
    // Without this registration Qt would refuse to queue the signal and the notices would be lost.
    qRegisterMetaType<EntranceParam>("ANPRMonitorLogical::IEntranceManagerObserver::Param");
    // Queued also when a request notifies on the calling thread: the work must not run inside the logic's call.
    connect(this, &CVTCallByParkinglotDlg::SignalNotifyEntranceManagerState, this,
            &CVTCallByParkinglotDlg::OnNotifyEntranceManagerState, Qt::QueuedConnection);
}

// Only the door station's window reports its events to the dialog. The first frame and the end of
// a recording matter for the call, while the entrance window merely shows a picture.
void CVTCallByParkinglotDlg::InitPlayWnds()
{
    m_pEntrancePlayWnd = MakePlayerWnd(m_pUi->wgtPlayTrafo, "verticalLayoutEntrance", "m_pEntrancePlayWnd");
    m_pPortraPlayWnd = MakePlayerWnd(m_pUi->wgtPlayPortra, "verticalLayout", "m_pPortraPlayWnd");
    connect(m_pPortraPlayWnd, &MonitorUI::CPlayerWnd::SignalWndGeneralEvent, this,
            &CVTCallByParkinglotDlg::OnPortraWndGeneralEvent);
}

void CVTCallByParkinglotDlg::InitCallLabels()
{
    QWidget* pPage = m_pUi->wgtPlayPortra;
    // Takes the member pointer by reference and creates the label only if it is still null, so
    // every call can be chained straight into a setter and a repeated call reuses the label.
    const auto make = [pPage](QLabel*& pLabel) {
        if (!pLabel) {
            pLabel = new QLabel(pPage);
            // Device and caller names end up in these labels; plain text keeps a name such as
            // "<b>Gate</b>" from being rendered as markup.
            pLabel->setTextFormat(Qt::PlainText);
        }
        return pLabel;
    };
    make(m_plbCallState)->setFont(CallFont(20, 60));
    m_plbCallState->setAlignment(Qt::AlignCenter);
    m_plbCallState->setText(tr("Calling") + " " + tr("..."));
    make(m_plbCaller)->setFont(CallFont(20, 60));
    m_plbCaller->setAlignment(Qt::AlignCenter);
    make(m_plbCallEnded)->setObjectName("m_plbCallEnded");
    for (QLabel* pLabel : {make(m_plbTalkTime), make(m_plbTalkTimeCentre)}) {
        pLabel->setFont(CallFont(18, 50));
        pLabel->setAlignment(Qt::AlignCenter);
    }
}

// Places the overlay labels by hand, since they belong to no layout. It runs from showEvent and
// also hides the "Call ended" banner and the centred talk time, so each show starts without them.
// For a page of 640 by 480, the call state sits at x (640 - 115) / 2 = 262 and y 260, the caller
// 40 pixels above it at y 220, and the corner talk time at x 550.
void CVTCallByParkinglotDlg::LayoutCallLabels()
{
    const int w = m_pUi->wgtPlayPortra->width();
    const int h = m_pUi->wgtPlayPortra->height();
    m_plbCallState->setGeometry((w - 115) / 2, h / 2 + 20, 115, 20);
    m_plbCallState->setAlignment(Qt::AlignCenter);
    m_plbCaller->setGeometry((w - 140) / 2, h / 2 - 20, 140, 20);
    m_plbCaller->setAlignment(Qt::AlignCenter);
    m_plbCallEnded->setGeometry((w - 200) / 2, (h - 100) / 2, 200, 100);
    m_plbCallEnded->setText(tr("Call ended"));
    QPalette palette = m_plbCallEnded->palette();
    // Alpha 200 of 255 leaves the last picture faintly visible behind the banner. The colour is
    // set for all three groups so that it does not change when the window loses focus, and it is
    // painted only because autoFillBackground is switched on below.
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Window, QColor(0, 0, 0, 200));
    m_plbCallEnded->setPalette(palette);
    m_plbCallEnded->setAutoFillBackground(true);
    m_plbCallEnded->setFont(CallFont(20, 75));
    m_plbCallEnded->setAlignment(Qt::AlignCenter);
    m_plbCallEnded->hide();
    m_plbTalkTime->setGeometry(w - 90, 20, 40, 15);
    m_plbTalkTimeCentre->setGeometry((w - 40) / 2, h / 2 + 20, 40, 15);
    m_plbTalkTimeCentre->hide();
}

// ---- Observer callbacks: logic threads

void CVTCallByParkinglotDlg::OnNotify(const EntranceParam& param)
{
    // Runs on the notifying thread, so it must not touch widgets. The queued connection made in
    // InitUI copies the parameter and handles it on the dialog's own thread.
    emit SignalNotifyEntranceManagerState(param);
}

// ---- Set-up

void CVTCallByParkinglotDlg::Init(Vicore::CInterfaceSetManager* pInterfaceSetManager)
{
    if (!pInterfaceSetManager)
        return;
    // Stored before the managers are checked, so a non-null pointer does not prove that set-up was
    // completed. Each missing manager ends Init at that point: without access control, for
    // example, the entrance observer is attached but the player windows and the event centre are
    // not prepared.
    m_pInterfaceSetManager = pInterfaceSetManager;
    if (!m_pInterfaceSetManager->GetUserManager() || !m_pInterfaceSetManager->GetANPRMonitorManager())
        return;
    m_registrations.AttachObserver(EntranceManager(m_pInterfaceSetManager),
                                   static_cast<ANPRMonitorLogical::IEntranceManagerObserver*>(this));
    if (!m_pInterfaceSetManager->GetAccessControlManager())
        return;
    m_registrations.AttachObserver(VideoTalkCenter(m_pInterfaceSetManager),
                                   static_cast<IVideoTalkCenterManagerObserver*>(this));
    for (MonitorUI::CPlayerWnd* pPanel : {m_pPortraPlayWnd, m_pEntrancePlayWnd}) {
        pPanel->SetInterfaceSetManager(m_pInterfaceSetManager);
        // A single pane per window; this is why all the open and close calls for these windows use
        // index 0.
        pPanel->SetSplitCount(1, true);
    }
    // Where the entrance pictures are kept.
    WindowModule::EnsureEntranceCacheFolders();

    Vicore::CEntranceEventCenterManager& centres = Vicore::CEntranceEventCenterManager::Instance();
    centres.Init();
    // Remembered so that UnInit releases the shared event centre only if this dialog started it.
    m_bEventCentreStarted = true;
    qRegisterMetaType<Vicore::PicDownLoadInfo_t>("Vicore::PicDownLoadInfo_t");
    // UniqueConnection keeps a second Init from connecting the slot twice, which would handle
    // every finished picture twice. The type is registered just before because a signal from
    // another thread is queued.
    connect(centres.GetEventCenter(), &Vicore::CEntranceEventCenter::SignalEventPicDownloadFinish, this,
            &CVTCallByParkinglotDlg::OnEventPicDownloadFinish, Qt::UniqueConnection);
    UpdateSpaceVisibility();
    m_pUi->widgetPlatNo->hide();
}

bool CVTCallByParkinglotDlg::SetCallInfo(const std::string& strDeviceId, const std::string& strEntranceChannelId,
                                         const std::string& strCallNumber, const std::string& strCallerName)
{
    // Fails silently when a manager is missing, but with a notice when the device is unknown. In
    // both cases the call state is left as it was and nothing rings.
    const auto pGroup = Group(m_pInterfaceSetManager);
    const auto pEntrances = EntranceManager(m_pInterfaceSetManager);
    if (!pGroup || !pEntrances)
        return false;
    DeviceInfo_t stuDevice;
    if (!pGroup->GetDevInfoByCode(strDeviceId, stuDevice)) {
        PostNotice(tr("Failed to answer the call") + tr(":") + tr("Device information not found."));
        return false;
    }
    // This is the number from the device record, not the strCallNumber argument, which only serves
    // the caller label. GetDeviceIdByCallNumber later compares the record's number with those of
    // the other devices.
    m_strCallNumber = QString::fromStdString(stuDevice.strCallNumber);
    m_iDeviceType = stuDevice.iType;
    m_llDeviceCaps = stuDevice.ullCapabilities;

    // Both channel ids are assigned only in this branch, and OnOpenVideo skips an empty id. For a
    // caller without door station video the text labels stay in place of a picture.
    if (HasDoorStationVideo(m_iDeviceType, m_llDeviceCaps)) {
        for (QLabel* pLabel : {m_plbCallState, m_plbCaller, m_plbTalkTimeCentre, m_plbTalkTime})
            pLabel->hide();
        m_pUi->stackedWidgetVideo->setCurrentIndex(PortraPage);
        m_pPortraPlayWnd->show();
        m_pEntrancePlayWnd->hide();
        m_strPortraChannelId = VideoChannelOf(QString::fromStdString(strDeviceId));
        m_strEntranceChannelId = QString::fromStdString(strEntranceChannelId);
    }

    const QString strName = QString::fromStdString(stuDevice.strName);
    SetTitle(strName + " " + tr("is calling you"));
    m_plbCallState->setText(tr("is calling you") + tr("..."));
    const QString strNumber = QString::fromStdString(strCallNumber);
    // With a number the label reads like "Gate (101)"; without one it falls back to the device's
    // name from the record and ignores strCallerName.
    m_plbCaller->setText(
        strNumber.isEmpty() ? strName : QString::fromStdString(strCallerName) + " " + tr("(") + strNumber + tr(")"));

    UpdateSpaceVisibility();
    m_pUi->widgetPlatNo->hide();

    // Has to be set before the dialog can be closed: HangUpRoutine declines the invitation only in
    // this state.
    m_iCallState = static_cast<int>(ParkingCallState_e::Ringing);
    m_pUi->stackedWidgetPortraBottom->setCurrentIndex(InvitePage);
    m_pRingInSound->play();

    // The replies come through the queued entrance notice, so even one sent before the request
    // returns is handled after its sequence number has been stored here.
    m_iEventQuerySeq = pEntrances->QueryCaptureEvent(m_strEntranceChannelId.toStdString());
    m_iChannelRightSeq = pEntrances->QueryChannelRights(strDeviceId);
    UpdateTitleByParkingTree();
    return true;
}

int CVTCallByParkinglotDlg::exec()
{
    // The timer fires inside the event loop that the next line starts. With this as its context it
    // is dropped if the dialog is destroyed first.
    QTimer::singleShot(OpenVideoDelay, this, &CVTCallByParkinglotDlg::OnOpenVideo);
    return WyDialog::exec();
}

void CVTCallByParkinglotDlg::OnOpenVideo()
{
    if (!m_strPortraChannelId.isEmpty())
        m_pPortraPlayWnd->OpenVideo(0, {m_strPortraChannelId, -1, false, {}}, MainStream);
    // The right is tested once, when the delay has run out; a right that is granted later does not
    // open the video from here. The stream is opened even though its window is still hidden, so
    // that switching views needs no new request.
    if (!m_strEntranceChannelId.isEmpty() && m_pEntrancePlayWnd && m_bChannelRight)
        m_pEntrancePlayWnd->OpenVideo(0, {m_strEntranceChannelId, -1, false, {}}, MainStream);
}

// Ends the call and undoes Init. The hang-up comes first because it still needs the talk centre,
// which is reached through m_pInterfaceSetManager; that pointer may be cleared only after the
// observers are detached. Clearing it also makes OnNotifyVideoTalkCenterManagerState ignore
// notices that are still queued.
void CVTCallByParkinglotDlg::UnInit()
{
    HangUpRoutine();
    m_pTimeMeter->Stop();
    ReleaseRingTones();
    m_pPortraPlayWnd->UnInit();
    m_pEntrancePlayWnd->UnInit();
    // The talk first, then the entrance; whatever could not be reached any more is let go as well.
    m_registrations.DetachObserver(VideoTalkCenter(m_pInterfaceSetManager));
    m_registrations.DetachObserver(EntranceManager(m_pInterfaceSetManager));
    m_registrations.DetachObservers();
    m_pInterfaceSetManager = nullptr;
    if (m_bEventCentreStarted) {
        Vicore::CEntranceEventCenterManager& centres = Vicore::CEntranceEventCenterManager::Instance();
        disconnect(centres.GetEventCenter(), &Vicore::CEntranceEventCenter::SignalEventPicDownloadFinish, this,
                   &CVTCallByParkinglotDlg::OnEventPicDownloadFinish);
        centres.UnInit();
        m_bEventCentreStarted = false;
    }
}

// ---- Answer, decline, hang up

void CVTCallByParkinglotDlg::OnAcceptInviteBtnClicked()
{
    const auto pCenter = VideoTalkCenter(m_pInterfaceSetManager);
    if (!pCenter)
        return;
    CallInvitationInfo_t stuInvitation;
    if (!GetInvitation(*pCenter, stuInvitation))
        return;
    // Success means only that the request was taken. The state stays Ringing and the invite page
    // stays up until the AnswerResult notice arrives.
    if (pCenter->AnswerInvitation(stuInvitation) != ResultCode::Success) {
        PostNotice(tr("Failed to answer the call") + tr("."));
        return;
    }
    m_plbTalkTime->hide();
    m_plbCallState->hide();
    // A door station shows its video, so the centred talk time is meant for callers without one;
    // OnRingNotify moves it to the corner later.
    if (!IsCallerDoorStation())
        m_plbTalkTimeCentre->show();
    m_pTimeMeter->Restart();
}

// Chooses how to end the call by its state: a ringing call is declined, an answered one hung up,
// and one in RingingAt cancelled. Any other state, such as Idle or Cancelled, sends nothing, and
// only the clock is stopped.
void CVTCallByParkinglotDlg::HangUpRoutine()
{
    switch (static_cast<ParkingCallState_e>(m_iCallState)) {
    case ParkingCallState_e::Ringing:
        OnRejectInviteBtnClicked();
        break;
    case ParkingCallState_e::Answered:
    case ParkingCallState_e::Talking:
        HangUp();
        break;
    case ParkingCallState_e::RingingAt:
        CancelVideoCall();
        break;
    default:
        break;
    }
    m_pTimeMeter->Stop();
}

// Looks the text up in this class's translation context. Since the text is a variable here,
// lupdate cannot collect it from this line; it has to be marked where the literal stands.
QString CVTCallByParkinglotDlg::CallText(const char* pText) const
{
    return tr(pText);
}

// Acts only while the door station's window is on screen. With the entrance view in front that
// window is hidden and its stream is left alone.
void CVTCallByParkinglotDlg::CloseShownCallVideo()
{
    if (m_pPortraPlayWnd->isVisible())
        m_pPortraPlayWnd->CloseVideoInWnd(0);
}

int CVTCallByParkinglotDlg::CancelledCallState() const
{
    return static_cast<int>(ParkingCallState_e::Cancelled);
}

void CVTCallByParkinglotDlg::OnNotifyVideoTalkCenterManagerState(VideoTalkParam param)
{
    // After UnInit only notices already on their way arrive, and nothing is left to act on.
    const int iType = static_cast<int>(param.eKind);
    // The test relies on the order of CallNotice_e: the kinds handled here must lie between
    // CallEnded and OfflineNumbers.
    if (!m_pInterfaceSetManager || iType < static_cast<int>(CallNotice_e::CallEnded)
        || iType > static_cast<int>(CallNotice_e::OfflineNumbers))
        return;
    // The shared handling goes first, and a notice it reports as handled never reaches the switch
    // below.
    if (HandleSharedCallNotice(param))
        return;
    switch (param.eKind) {
    case CallNotice_e::CallEnded:
        // Both stream flags and their sum must return to zero together, or OnRealFirstStreamOccour
        // would take the sound of a following call as already opened.
        m_iVideoStreamReady = m_iAudioStreamReady = m_iStreamReadyCount = 0;
        if (param.iResult != ResultCode::Success)
            KLOG_INFO("Stop Video Intercom failed[%d]", param.iResult);
        m_pPortraPlayWnd->CloseVideoInWnd(0);
        m_pEntrancePlayWnd->CloseVideoInWnd(0);
        ShowCallEnded();
        break;
    case CallNotice_e::AnswerResult:
        // The ringing stops whether or not the answer succeeded. After a failure the state remains
        // Ringing, so HangUpRoutine still declines the invitation. The pointer is tested because
        // UnInit releases the ring tones.
        if (m_pRingInSound)
            m_pRingInSound->stop();
        if (param.iResult == ResultCode::Success) {
            m_iCallState = static_cast<int>(ParkingCallState_e::Answered);
            m_pUi->stackedWidgetPortraBottom->setCurrentIndex(TalkPage);
        } else {
            PostFailure(tr("Failed to answer the call"), param.iResult, param.iSessionId);
        }
        break;
    default:
        break;
    }
}

void CVTCallByParkinglotDlg::OnRingNotify()
{
    if (m_plbTalkTime->isVisible())
        m_plbTalkTime->hide();
    // Starts the clock again, so the time counted since the answer button was pressed is dropped.
    m_pTimeMeter->Restart();
    if (IsCallerDoorStation()) {
        m_iCallState = static_cast<int>(ParkingCallState_e::Talking);
    } else {
        // This state makes HangUpRoutine use CancelVideoCall instead of HangUp. The talk time
        // changes from the centre label to the corner one, and only the visible label receives new
        // text.
        m_iCallState = static_cast<int>(ParkingCallState_e::RingingAt);
        m_plbTalkTime->show();
        m_plbTalkTimeCentre->hide();
    }
}

void CVTCallByParkinglotDlg::OnDeviceStatusChanged(QString strDeviceId, int iStatus)
{
    // Every status other than Online counts as offline here.
    if (strDeviceId.isEmpty() || iStatus == static_cast<int>(GroupLogical::DeviceStatus_e::Online))
        return;
    if (GetDeviceIdByCallNumber() == strDeviceId) {
        PostNotice(tr("The device you are trying to call is offline."));
        HangUpRoutine();
    }
}

// Finds the device that owns the stored call number. An empty number also posts a notice, so
// calling this is not a silent query; an unknown number just gives an empty string.
QString CVTCallByParkinglotDlg::GetDeviceIdByCallNumber()
{
    if (m_strCallNumber.isEmpty()) {
        PostNotice(tr("Failed to start video call") + tr(":")
                   + tr("The number you are trying to call does not exist."));
        return {};
    }
    const auto pGroup = Group(m_pInterfaceSetManager);
    if (!pGroup)
        return {};
    QString strFound;
    for (const DeviceInfo_t& device : pGroup->GetDevicesByTypes(CallableDeviceTypes)) {
        // Access terminals count only if they are able to call, so one that merely carries the
        // same number is passed over.
        if (device.iType == GroupLogical::DeviceType::AccessTerminal && !device.IsCallingTerminal())
            continue;
        // The loop does not stop at a match: if two devices share number 1001, the later one in
        // the list is returned.
        if (QString::fromStdString(device.strCallNumber) == m_strCallNumber)
            strFound = QString::fromStdString(device.strId);
    }
    return strFound;
}

// ---- Video and sound

void CVTCallByParkinglotDlg::OnPortraWndGeneralEvent(int, WindowModule::Wnd_GeneralEvent_e eEvent, QVariant, QVariant)
{
    if (eEvent == WindowModule::WndEvent_FirstStream)
        OnRealFirstStreamOccour();
    else if (eEvent == WindowModule::WndEvent_RecordFinished)
        m_pUi->btnRecord->setChecked(false);
}

// Sound is opened once both the video and the audio stream are there, whichever comes last. Video
// first gives 1 + 0 = 1 and waits; video after audio gives 1 + 1 = 2 and opens it. Once the count
// is 2, a further first frame returns early and does not open the sound again.
void CVTCallByParkinglotDlg::OnRealFirstStreamOccour()
{
    // A first frame can still arrive after the call has gone idle; the pane is closed so that the
    // stream does not keep running without a call.
    if (m_iCallState == static_cast<int>(ParkingCallState_e::Idle)) {
        m_pPortraPlayWnd->CloseVideoInWnd(0);
        return;
    }
    m_iVideoStreamReady = 1;
    if (m_iStreamReadyCount == 2)
        return;
    m_iStreamReadyCount = m_iVideoStreamReady + m_iAudioStreamReady;
    if (m_iStreamReadyCount == 2) {
        KLOG_INFO("OnRealFirstStreamOccour OpenSound()");
        OpenSound();
    }
}

QSlider* CVTCallByParkinglotDlg::VolumeSlider() const
{
    return m_pUi->sliderVolume;
}

QCheckBox* CVTCallByParkinglotDlg::SoundCheck() const
{
    return m_pUi->chkVolum;
}

// Always the door station's window, even while the entrance view is in front.
MonitorUI::CPlayerWnd* CVTCallByParkinglotDlg::CallPlayerWnd() const
{
    return m_pPortraPlayWnd;
}

QAbstractButton* CVTCallByParkinglotDlg::RecordButton() const
{
    return m_pUi->btnRecord;
}

void CVTCallByParkinglotDlg::OnUpdateFormatTime(const QString& strText)
{
    // A hidden label keeps its old text, and catches up with the first tick after it is shown.
    for (QLabel* pLabel : {m_plbTalkTime, m_plbTalkTimeCentre}) {
        if (pLabel->isVisible())
            pLabel->setText(strText);
    }
}

void CVTCallByParkinglotDlg::OnBtnTrafoClicked()
{
    ShowVideoView(TrafoPage);
}

void CVTCallByParkinglotDlg::OnBtnPortraClicked()
{
    ShowVideoView(PortraPage);
}

/// The entrance camera and the door station take turns in the video area; only the door station is captured and
/// recorded.
void CVTCallByParkinglotDlg::ShowVideoView(int iPage)
{
    if (m_iVideoView == iPage)
        return;
    // Switching only hides and shows the windows. No stream is opened or closed, so the hidden
    // view continues and is back at once.
    const bool bPortra = iPage == PortraPage;
    m_pUi->btnPortra->setChecked(bPortra);
    m_pUi->btnTrafo->setChecked(!bPortra);
    (bPortra ? m_pEntrancePlayWnd : m_pPortraPlayWnd)->hide();
    m_pUi->stackedWidgetVideo->setCurrentIndex(iPage);
    m_iVideoView = iPage;
    (bPortra ? m_pPortraPlayWnd : m_pEntrancePlayWnd)->show();
    m_pUi->btnCapture->setVisible(bPortra);
    m_pUi->btnRecord->setVisible(bPortra);
}

// ---- Events

void CVTCallByParkinglotDlg::showEvent(QShowEvent* pEvent)
{
    // Done on show rather than in the constructor, because the positions depend on the page's real
    // size.
    LayoutCallLabels();
    WyDialog::showEvent(pEvent);
}

// Repeats the naming and styling from the constructor at every resize. Nothing called here may
// change the dialog's size, as that would raise this event again.
void CVTCallByParkinglotDlg::resizeEvent(QResizeEvent* pEvent)
{
    setObjectName("CVTCallByParkinglotDlg");
    ApplyClassStyleSheet(this);
    WyDialog::resizeEvent(pEvent);
}

// Stops only the clock; ending the call is left to HangUpRoutine, which UnInit runs.
void CVTCallByParkinglotDlg::closeEvent(QCloseEvent* pEvent)
{
    m_pTimeMeter->Stop();
    WyDialog::closeEvent(pEvent);
}

} // namespace WebBusinessModule
