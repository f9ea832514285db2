/*
 * Builds the alarm pop-up, ties it to the client's services and takes it down again. The
 * constructor sets up the widgets and connections, Init attaches the observers and reads the
 * settings, and UnInit undoes the attachments before it closes the panes. Service notices come in
 * through the OnNotify overloads, which pass them on as signals so that the slots run in the
 * pop-up's thread. Two sessions are kept apart: the client's current one, observed from Init to
 * UnInit, and the site of the alarm being shown, held in m_iSessionId and observed through a
 * registration of its own.
 */
#include "Corvane/LinkBusiness/AlarmLink/AlarmLinkVideoContent.h"

#include "Corvane/LinkBusiness/AlarmLink/AlarmLinkLayout.h"
#include "Corvane/LinkBusiness/AlarmLink/AlarmLinkRules.h"
#include "Corvane/LinkBusiness/AlarmLink/AlarmLinkVideoWndDlg.h"
#include "Corvane/LinkBusiness/AlarmLink/Control/AlarmLinkCtrlWidget.h"
#include "Corvane/LinkBusiness/AlarmLink/DownloadPicManager.h"
#include "MonitorUI/UI/EventInfoView/EventInfoCaptureWnd.h"
#include "MonitorUI/UI/EventInfoView/EventInfoDetailWnd.h"
#include "MonitorUI/UI/EventInfoView/Map/AlarmMap.h"
#include "api/device/DeviceFunctionManager.h"
#include "api/user/LoginManager.h"
#include "api/user/UserManager.h"
#include "base/Log.h"
#include "facade/AlarmNotifyWidget.h"
#include "facade/InterfaceSetManager.h"
#include "facade/OperSequence.h"
#include "facade/events/AlarmCenterForUI.h"
#include "facade/events/AlarmType.h"
#include "facade/net/DownLoadManager.h"
#include "widgets/Skin.h"
#include "widgets/WyButtons.h"

#include <QMoveEvent>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTimer>

namespace Corvane {

using namespace MonitorUI;
namespace Rules = AlarmLinkRules;

namespace {

// Serves as both the initial and the smallest size of the pop-up.
constexpr QSize PopupSize{984, 578};
/// "wgtDetail" follows its card's height within these bounds.
constexpr int MinDetailHeight = 100;
constexpr int MaxDetailHeight = 450;

} // namespace

// The download manager and the insert timer are children of the pop-up and go with it. No service
// is known here yet; Init supplies them.
QAlarmLinkVideoContent::QAlarmLinkVideoContent(QWidget* parent)
    : WyDialog("AlarmLinkVideo", PopupSize, parent, CloseButton),
      m_pUi(std::make_unique<Ui_QAlarmLinkVideoContent>()),
      m_pParent(parent),
      m_pDownLoadManager(new Vicore::CDownLoadManager(this)),
      m_pInsertTimer(new QTimer(this)),
      m_pOperSequence(std::make_unique<Vicore::COperSequence>())
{
    SetTitle(tr("Alarm Linkage Video"));
    // Creates the child widgets, so every use of m_pUi's members, ConnectWidgets included, has to
    // come after it.
    m_pUi->setupUi(GetCentralWidget());
    setAttribute(Qt::WA_TranslucentBackground, false);
    setWindowFlags(windowFlags() | Qt::Tool);
    setMinimumSize(PopupSize);
    setObjectName("QAlarmLinkVideoContent");
    RMX::ApplyStyleSheet(this, "Corvane");

    ConnectWidgets();
    m_pUi->btnTalk->hide();

    // The signals below carry these records through queued connections. Qt can store such an
    // argument only if its type is registered; otherwise the call would be dropped at run time.
    qRegisterMetaType<LocalConfigLogical::IAlarmConfigObserver::Param>(
        "LocalConfigLogical::IAlarmConfigObserver::Param");
    qRegisterMetaType<AlarmLogical::IAlarmFunctionObserver::Param>("AlarmLogical::IAlarmFunctionObserver::Param");
    qRegisterMetaType<DeviceFuncLogical::IDeviceFunctionObserver::Param>(
        "DeviceFuncLogical::IDeviceFunctionObserver::Param");
    qRegisterMetaType<AudioTalkLogical::IAudioTalkObserver::Param>("AudioTalkLogical::IAudioTalkObserver::Param");
    using Self = QAlarmLinkVideoContent;
    // The default connection type is enough here: a signal emitted from another thread is queued
    // by Qt, and one from the pop-up's own thread runs directly.
    connect(this, &Self::sgnDisconnectCms, this, &Self::OnDisconnectCms);
    connect(this, &Self::sgnReConnectCms, this, &Self::OnReconnectCms);
    connect(this, &Self::sgnUpdateAlarmConfigState, this, &Self::OnUpdateAlarmConfigState, Qt::QueuedConnection);
    connect(this, &Self::SignalNotifyAlarmFunctionState, this, &Self::OnNotifyAlarmFunctionState, Qt::QueuedConnection);
    connect(this, &Self::SignalNotifyDeviceFunctionState, this, &Self::OnNotifyDeviceFunctionState,
            Qt::QueuedConnection);
    connect(this, &Self::SignalNotifyTalkState, this, &Self::OnNotifyTalkState, Qt::QueuedConnection);
    // A second way into the same slot, next to the pop-up's own observer signal.
    connect(&Vicore::CAlarmType::Instance(), &Vicore::CAlarmType::SignalNotifySitemAlarmFunctionState, this,
            &Self::OnNotifyAlarmFunctionState);

    // Each linked camera opens once the handler that chose it has returned.
    connect(this, &Self::SignalOpenAlarmLinkVideo, this, &Self::OnOpenAlarmLinkVideo, Qt::QueuedConnection);

    connect(m_pDownLoadManager, &Vicore::CDownLoadManager::SignalDownLoadFinish, this, &Self::OnDownLoadFinish);
    SetSupportStretch(Stretch_e::Both);
    connect(this, &Self::SignalStopAlarmSound, &Vicore::CAlarmNotifyWidget::Instance(),
            &Vicore::CAlarmNotifyWidget::OnStopAlarmSound);

    // Ticks from construction on, so the slot can run before Init has been called.
    m_pInsertTimer->setInterval(Rules::AlarmDrainInterval);
    connect(m_pInsertTimer, &QTimer::timeout, this, &Self::OnTimeoutInsertAlarm);
    m_pInsertTimer->start();

    qRegisterMetaType<AlarmPic_t>("MonitorUI::AlarmPic_t");
    qRegisterMetaType<AlarmDetailInfo_t>("MonitorUI::AlarmDetailInfo_t");
    CEventInfoCaptureWnd* pCapture = m_pUi->m_pCaptureWnd;
    connect(pCapture, &CEventInfoCaptureWnd::sgnAlarmPicDownloadFinish, this, &Self::OnAlarmPicDownloadFinish);
    connect(pCapture, &CEventInfoCaptureWnd::sgnDownloadPicToLocalEx, this, &Self::OnDownloadPicToLocalEx);
    connect(pCapture, &CEventInfoCaptureWnd::sgnSnapshotDoubleClicked, this, &Self::OnWindowDoubleClicked);
}

// The observers are detached first, so that no service calls into an object whose members are
// already being torn down.
QAlarmLinkVideoContent::~QAlarmLinkVideoContent()
{
    m_registration.DetachObservers();
    m_siteRegistration.DetachObservers();
    m_pInsertTimer->stop();
    // This timer may not exist, unlike the insert timer, which the constructor creates.
    if (m_pLinkVideoTimer)
        m_pLinkVideoTimer->stop();
    delete m_pDownloadPicManager;
}

void QAlarmLinkVideoContent::ConnectWidgets()
{
    using Self = QAlarmLinkVideoContent;
    Ui_QAlarmLinkVideoContent& ui = *m_pUi;
    // Uses clicked and not toggled: Init sets this check box from the settings with setChecked,
    // which emits no click and so does not run the slot as if the user had acted.
    connect(ui.m_ckbNoPopUp, &QAbstractButton::clicked, this, &Self::OnckbNoPopUpClicked);
    connect(ui.m_ckbRefresh, &QAbstractButton::clicked, this, &Self::OnRefreshBtnClicked);
    connect(ui.m_pAlarmManageBtn, &QAbstractButton::clicked, this, &Self::OnAlarmMgrBtnClicked);
    connect(ui.btnShowList, &QAbstractButton::clicked, this, &Self::OnShowListBtnClicked);
    connect(ui.btnLastAlarm, &QAbstractButton::clicked, this, &Self::OnChangeAlarmBtnClicked);
    connect(ui.btnNextAlarm, &QAbstractButton::clicked, this, &Self::OnChangeAlarmBtnClicked);
    // UpdateTalkButton relies on this connection too, since it ends a running talk by calling
    // click() on the button.
    connect(ui.btnTalk, &QAbstractButton::clicked, this, &Self::OnTalkClicked);
}

QAlarmLinkVideoWndDlg* QAlarmLinkVideoContent::GetVideoPanel() const
{
    return m_pUi->m_pAlarmLinkVideoWndDlg;
}

// The session the client itself is logged in to, as opposed to m_iSessionId, the site of the
// alarm. Gives -1 while there is no user manager.
int QAlarmLinkVideoContent::CurrentSession() const
{
    UserLogical::IUserManager* pUsers = m_pInterfaceSetManager ? m_pInterfaceSetManager->GetUserManager() : nullptr;
    return pUsers ? pUsers->GetSessionId() : -1;
}

// The result is null if there is no alarm manager.
std::shared_ptr<AlarmLogical::IAlarmFunction> QAlarmLinkVideoContent::AlarmFunction(int iSessionId) const
{
    AlarmLogical::IAlarmManager* pAlarms = m_pInterfaceSetManager ? m_pInterfaceSetManager->GetAlarmManager() : nullptr;
    return pAlarms ? pAlarms->GetAlarmFunction(iSessionId) : nullptr;
}

LocalConfigLogical::IAlarmConfig* QAlarmLinkVideoContent::AlarmConfig() const
{
    LocalConfigLogical::ILocalConfig* pConfig =
        m_pInterfaceSetManager ? m_pInterfaceSetManager->GetLocalConfig() : nullptr;
    return pConfig ? pConfig->GetAlarmConfig() : nullptr;
}

// Copies the settings into members. If there is no configuration, the members keep their former
// values.
void QAlarmLinkVideoContent::ReadAlarmConfig()
{
    LocalConfigLogical::IAlarmConfig* pConfig = AlarmConfig();
    if (!pConfig)
        return;
    const LocalConfigLogical::AlarmConfig_t stuConfig = pConfig->Get();
    m_bPopupEnabled = stuConfig.bPopupEnabled;
    m_bNotifyShellOnShow = stuConfig.bRaiseMainWindow;
    m_bNewMonitorWnd = stuConfig.bActivateMonitorCenter;
    m_iLinkMode = int(stuConfig.eLinkMode);
    m_iMapTabSetting = stuConfig.bShowMap ? 1 : 0;
}

// Attaches the pop-up to the services in a fixed order and returns -1 at the first required one
// that is absent. What was attached before that point stays attached until UnInit or the
// destructor, but the alarm events are not connected and the content is not built. Function
// control, the alarm configuration and the general configuration are optional and are just skipped
// when absent.
int QAlarmLinkVideoContent::Init(Vicore::CInterfaceSetManager* pManager)
{
    if (!pManager)
        return -1;
    // Set before anything else because helpers such as AlarmConfig and CurrentSession reach the
    // services through this member.
    m_pInterfaceSetManager = pManager;
    m_pDownLoadManager->Init(pManager);

    AlarmLogical::IAlarmManager* pAlarms = pManager->GetAlarmManager();
    UserLogical::IUserManager* pUsers = pManager->GetUserManager();
    DeviceFuncLogical::IDeviceFunctionManager* pDevices = pManager->GetDeviceFunctionManager();
    if (!pAlarms || !pUsers || !pDevices)
        return -1;

    const int iSession = pUsers->GetSessionId();
    // One registration collects all these attachments, so a single DetachObservers call ends them.
    // The casts pick the base class meant for each service, as the pop-up implements several
    // observer interfaces.
    m_registration.AttachObserver(pAlarms->GetAlarmFunction(iSession),
                                  static_cast<AlarmLogical::IAlarmFunctionObserver*>(this));
    m_registration.AttachObserver(pDevices->GetDeviceFunction(iSession),
                                  static_cast<DeviceFuncLogical::IDeviceFunctionObserver*>(this));
    if (const auto pFunctions = pUsers->GetFunctionControl(iSession))
        m_bFunction100 = pFunctions->HasFunction(UserLogical::ServerFunction_e::ParkingLayer);
    m_registration.AttachObserver(Vicore::GetLoginManager(pManager, iSession),
                                  static_cast<UserLogical::ILoginManagerObserver*>(this));

    GetVideoPanel()->Init(pManager);

    LocalConfigLogical::ILocalConfig* pConfig = pManager->GetLocalConfig();
    if (!pConfig)
        return -1;
    if (LocalConfigLogical::IAlarmConfig* pAlarmConfig = pConfig->GetAlarmConfig()) {
        // Attached before the settings are read, so a change made between the two steps still
        // reaches the pop-up as a notice.
        m_registration.AttachObserver(pAlarmConfig, static_cast<LocalConfigLogical::IAlarmConfigObserver*>(this));
        ReadAlarmConfig();
    }
    if (LocalConfigLogical::IGeneralConfig* pGeneral = pConfig->GetGeneralConfig())
        m_bShowZoneTime = pGeneral->Get().bShowZoneTime;

    AudioTalkLogical::IAudioTalkManager* pTalk = pManager->GetTalkStream();
    if (!pTalk)
        return -1;
    m_registration.AttachObserver(pTalk, static_cast<AudioTalkLogical::IAudioTalkObserver*>(this));

    connect(&Vicore::CAlarmCenterForUI::Instance(), &Vicore::CAlarmCenterForUI::sgnAlarmEvent, this,
            &QAlarmLinkVideoContent::OnAlarmEvent, Qt::UniqueConnection);
    // Comes after the settings because the table takes its column width from them.
    InitContent();
    // The box states the opposite of the setting: with pop-ups enabled it is unchecked.
    m_pUi->m_ckbNoPopUp->setChecked(!m_bPopupEnabled);
    return 0;
}

// Cuts off the sources first and closes the panes afterwards, so no new alarm or notice reaches a
// pane that is already closed. Does nothing if the pop-up has no interface manager or user
// manager.
int QAlarmLinkVideoContent::UnInit()
{
    if (!m_pInterfaceSetManager || !m_pInterfaceSetManager->GetUserManager())
        return 0;
    disconnect(&Vicore::CAlarmCenterForUI::Instance(), &Vicore::CAlarmCenterForUI::sgnAlarmEvent, this,
               &QAlarmLinkVideoContent::OnAlarmEvent);
    // Every observer of the pop-up is silent once this returns.
    m_registration.DetachObservers();
    // Needs the site's id to decide whether there is anything to detach, so the member is reset
    // only afterwards.
    DetachSiteAlarmObserver(m_iSessionId);
    m_iSessionId = -1;

    StopLinkControlTalk();
    GetVideoPanel()->UnInit();
    m_pUi->wgtDetail->UnInit();
    m_pUi->pageMapA->CloseMap();
    m_pUi->pageMapB->CloseMap();
    m_pUi->m_pCaptureWnd->UnInit();
    if (m_pDownloadPicManager) {
        m_pDownloadPicManager->UnInit();
        m_pDownloadPicManager->deleteLater();
    }
    m_pDownLoadManager->UnInit();
    return 0;
}

// The count is kept for RequestLinkVideos, which uses it to choose streams, and is passed to the
// video panel at the same time.
void QAlarmLinkVideoContent::SetStreamSwitchWndCount(int iCount)
{
    m_iSubStreamWndCount = iCount;
    GetVideoPanel()->UpdateVideoConfig(iCount);
}

// Not a plain getter: while no positive id is stored, it takes over the current session and
// remembers it, so later calls and BindAlarmSite see that site as bound.
int QAlarmLinkVideoContent::GetSessionId()
{
    if (m_iSessionId > 0)
        return m_iSessionId;
    if (!m_pInterfaceSetManager || !m_pInterfaceSetManager->GetUserManager())
        return -1;
    return m_iSessionId = CurrentSession();
}

// Ignores sites other than the one now bound, whose observer must stay attached.
void QAlarmLinkVideoContent::UnbindSite(int iSiteId)
{
    if (iSiteId == m_iSessionId)
        DetachSiteAlarmObserver(iSiteId);
}

// Moves the site observer to the site of the alarm now shown. With current session 1 and site 3
// bound, an alarm from site 5 detaches 3 and attaches 5; an alarm from site 1 then detaches 5 and
// attaches nothing.
void QAlarmLinkVideoContent::BindAlarmSite(int iSessionId)
{
    if (iSessionId == m_iSessionId)
        return;
    DetachSiteAlarmObserver(m_iSessionId);
    m_iSessionId = iSessionId;
    // Init already observes the current session, so attaching it here as well would deliver each
    // of its notices twice. Ids below 1 stand for no site.
    if (iSessionId >= 1 && iSessionId != CurrentSession())
        m_siteRegistration.AttachObserver(AlarmFunction(iSessionId),
                                          static_cast<AlarmLogical::IAlarmFunctionObserver*>(this));
}

void QAlarmLinkVideoContent::DetachSiteAlarmObserver(int iSessionId)
{
    // The current session's observer belongs to Init and UnInit.
    if (iSessionId >= 1 && iSessionId != CurrentSession())
        m_siteRegistration.DetachObservers();
}

// Observers: each runs on a logic thread and only copies its record.

void QAlarmLinkVideoContent::OnNotify(const LocalConfigLogical::IAlarmConfigObserver::Param& param)
{
    emit sgnUpdateAlarmConfigState(param);
}

void QAlarmLinkVideoContent::OnNotify(const AlarmLogical::IAlarmFunctionObserver::Param& param)
{
    emit SignalNotifyAlarmFunctionState(param);
}

void QAlarmLinkVideoContent::OnNotify(const UserLogical::ILoginManagerObserver::Param& param)
{
    // Only a reconnection with result 0 counts as being back; a failed attempt is passed over in
    // silence.
    if (param.eKind == UserLogical::LoginNotice_e::ServerOffline)
        emit sgnDisconnectCms();
    else if (param.eKind == UserLogical::LoginNotice_e::Reconnected && param.iResult == 0)
        emit sgnReConnectCms();
}

void QAlarmLinkVideoContent::OnNotify(const AudioTalkLogical::IAudioTalkObserver::Param& param)
{
    emit SignalNotifyTalkState(param);
}

void QAlarmLinkVideoContent::OnNotify(const DeviceFuncLogical::IDeviceFunctionObserver::Param& param)
{
    emit SignalNotifyDeviceFunctionState(param);
}

// Widget events

void QAlarmLinkVideoContent::paintEvent(QPaintEvent* event)
{
    // Each repaint fits the pane to its card: a card of 60 gets 100, one of 300 keeps 300 and one
    // of 600 is cut to 450. Setting the same height again changes nothing in Qt, so this does not
    // keep triggering repaints.
    m_pUi->wgtDetail->setFixedHeight(qBound(MinDetailHeight, m_pUi->wgtDetail->GetDetailHeight(), MaxDetailHeight));
    WyDialog::paintEvent(event);
}

void QAlarmLinkVideoContent::moveEvent(QMoveEvent* event)
{
    WyDialog::moveEvent(event);
    // Runs after the base class has handled the move, and tells the video panel to bring its
    // window positions up to date.
    GetVideoPanel()->UpdateWndPos();
}

void QAlarmLinkVideoContent::showEvent(QShowEvent* event)
{
    // Marks the window as mapped before the base class handles the event.
    setAttribute(Qt::WA_Mapped);
    WyDialog::showEvent(event);
}

void QAlarmLinkVideoContent::resizeEvent(QResizeEvent* event)
{
    // Calls QWidget directly and not WyDialog, so resize handling in the dialog class does not run
    // for this pop-up.
    QWidget::resizeEvent(event);
}

// The linkage control panel lives on the page "wgtLinkControl".

void QAlarmLinkVideoContent::ClearLinkControls()
{
    m_pUi->wgtLinkControl->ClearLinkControls();
}

void QAlarmLinkVideoContent::StopLinkControlTalk()
{
    // Concerns the talk started from the linkage panel. The one behind btnTalk is separate and is
    // tracked by m_bTalking.
    m_pUi->wgtLinkControl->StopActiveTalk();
}

void QAlarmLinkVideoContent::ShowLinkControls(const AlarmRecord& stuAlarm)
{
    m_pUi->wgtLinkControl->SetAlarmInfo(stuAlarm);
}

} // namespace Corvane
