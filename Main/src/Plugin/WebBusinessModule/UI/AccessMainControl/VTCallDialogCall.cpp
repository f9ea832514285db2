// The call flow of the door-station call dialog: set-up, answer, decline, hang-up, redial and the notices.

#include "WebBusinessModule/AccessMainControl/VTCallDialog.h"

#include "MonitorUI/UI/VideoPlayer/PlayerWnd.h"
#include "WebBusinessModule/AccessMainControl/CallCommon.h"
#include "WebBusinessModule/AccessMainControl/CallWidgets.h"
#include "WebBusinessModule/AccessMainControl/PortraLinkageElevatorWidget.h"
#include "api/ResultCode.h"
#include "api/group/GroupManager.h"
#include "base/Log.h"
#include "facade/ErrorCode.h"
#include "facade/InterfaceSetManager.h"
#include "widgets/WyButtons.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QLabel>
#include <QSound>
#include <QStackedWidget>
#include <QTimer>

namespace WebBusinessModule {

using namespace AccessControlLogical;
using GroupLogical::DeviceInfo_t;
using GroupLogical::GroupNotice_e;

namespace {

// Counted from exec, not from the moment the call is set up; a redial skips this wait and opens
// the video at once.
constexpr std::chrono::milliseconds OpenVideoDelay{1000};
constexpr std::chrono::milliseconds CloseDelay{1000};

/// The operation-log code of a call placed by the operator.
constexpr auto CallLogCode = "156";

/// The devices that a call number may belong to.
const std::set<int> CallableDeviceTypes = {
    GroupLogical::DeviceType::DoorStation,    GroupLogical::DeviceType::IndoorMonitor,
    GroupLogical::DeviceType::FenceStation,   GroupLogical::DeviceType::EmergencyStation,
    GroupLogical::DeviceType::EmergencyPhone, GroupLogical::DeviceType::IntercomPhone,
    GroupLogical::DeviceType::ConfirmStation, GroupLogical::DeviceType::AccessTerminal,
    GroupLogical::DeviceType::MobileApp,      GroupLogical::DeviceType::VillaStation,
};

// Page indexes of stackedWidgetVtCall. The invite page belongs to a call that still waits for an
// answer; the bye page serves accepted and outgoing calls. The values are passed to
// setCurrentIndex as they stand, so they must match the order of the pages in the form.
enum CallPage_e { InvitePage = 0, ByePage = 1 };

} // namespace

CVTCallDialog::CVTCallDialog(QWidget* pParent) : CCallFlow(pParent), m_pUi(std::make_unique<Ui_VTCallDialog>())
{
    // Queued signals carry copies of their arguments, and Qt finds the copy routine by the type
    // name written in the signal's declaration. The strings must therefore match the header's
    // spelling; without a known type Qt drops the queued call with a warning at run time.
    qRegisterMetaType<DoorParam>("AccessControlLogical::IDoorManagerObserver::Param");
    qRegisterMetaType<GroupParam>("GroupLogical::IGroupObserver::Param");
    qRegisterMetaType<UserParam>("UserLogical::IUserObserve::Param");
    qRegisterMetaType<SystemConfigParam>("RemoteConfigLogical::ISystemConfigObserver::Param");

    // The widgets must exist before the connects below, which take the button pointers straight
    // out of m_pUi.
    BuildForm();
    InitPlayWnd();
    InitLabels();

    m_pTimeMeter = new CTimeMeter(this);
    connect(m_pTimeMeter, &CTimeMeter::SignalUpdateFormatTime, this, &CVTCallDialog::OnUpdateFormatTime);
    m_pCloseTimer = new QTimer(this);
    m_pCloseTimer->setInterval(CloseDelay);
    connect(m_pCloseTimer, &QTimer::timeout, this, &CVTCallDialog::OnCloseTimerTimeout);

    connect(m_pUi->btnAcceptInvite, &QPushButton::clicked, this, &CVTCallDialog::OnAcceptInviteBtnClicked);
    connect(m_pUi->btnRejectInvite, &QPushButton::clicked, this, &CVTCallDialog::OnRejectInviteBtnClicked);
    // Queued, so that the click has been handled before the call may close the dialog.
    connect(m_pUi->btnBye, &QPushButton::clicked, this, &CVTCallDialog::OnByeBtnClicked, Qt::QueuedConnection);
    connect(this, &CVTCallDialog::SignalGoingtoClose, this, &CVTCallDialog::OnNoResponseDlgSgn);

    // Queued also when a request notifies on the calling thread: the work must not run inside the logic's call.
    connect(this, &CVTCallDialog::SignalNotifyDoorManagerState, this, &CVTCallDialog::OnNotifyDoorManagerState,
            Qt::QueuedConnection);
    connect(this, &CVTCallDialog::SignalNotifyGroupManagerState, this, &CVTCallDialog::OnNotifyGroupManagerState,
            Qt::QueuedConnection);
    connect(this, &CVTCallDialog::SignalNotifyUserState, this, &CVTCallDialog::OnNotifyUserState, Qt::QueuedConnection);
    connect(this, &CVTCallDialog::SignalNotifySystemConfigState, this, &CVTCallDialog::OnNotifySystemConfigState,
            Qt::QueuedConnection);

    SetCloseAnimaEnable(false);
    TakeRingTones();
}

// Detaching comes first, while the members still exist, because the observer callbacks come on
// logic threads. It covers a dialog destroyed without UnInit too; after UnInit the cover pointer
// is already null and its delete does nothing.
CVTCallDialog::~CVTCallDialog()
{
    m_registrations.DetachObservers();
    StopRingTones();
    delete m_pTalkTimeCover;
}

// ---- Observer callbacks: logic threads

void CVTCallDialog::OnNotify(const DoorParam& param)
{
    emit SignalNotifyDoorManagerState(param);
}

void CVTCallDialog::OnNotify(const GroupParam& param)
{
    // Only the kinds that OnNotifyGroupManagerState handles are queued. A new case there stays
    // unreachable until its kind is let through here as well.
    if (param.eKind == GroupNotice_e::DeviceStatus || param.eKind == GroupNotice_e::DevicesDeleted
        || param.eKind == GroupNotice_e::RoleChanged)
        emit SignalNotifyGroupManagerState(param);
}

void CVTCallDialog::OnNotify(const UserParam& param)
{
    // The kind is checked here and nowhere later: OnNotifyUserState takes each record it gets for
    // a changed user.
    if (param.eKind == UserLogical::UserNotice_e::UserChanged)
        emit SignalNotifyUserState(param);
}

void CVTCallDialog::OnNotify(const SystemConfigParam& param)
{
    emit SignalNotifySystemConfigState(param);
}

// ---- Set-up

void CVTCallDialog::Init(Vicore::CInterfaceSetManager* pInterfaceSetManager)
{
    if (!pInterfaceSetManager)
        return;
    m_pInterfaceSetManager = pInterfaceSetManager;

    const auto pGroup = Group(m_pInterfaceSetManager);
    if (pGroup) {
        // The dialog derives from several observer interfaces, and the cast picks the one this
        // manager reports to.
        m_registrations.AttachObserver(pGroup, static_cast<GroupLogical::IGroupObserver*>(this));
        m_registrations.AttachObserver(DoorManager(m_pInterfaceSetManager), static_cast<IDoorManagerObserver*>(this));
        if (const auto pCenter = VideoTalkCenter(m_pInterfaceSetManager)) {
            m_registrations.AttachObserver(pCenter, static_cast<IVideoTalkCenterManagerObserver*>(this));
            CallNumberConfig_t stuConfig;
            // The suffix kind is read once per Init. Without a call centre, or when the read
            // fails, m_iNumberSuffix keeps its initial value, and the number lookup works with
            // that.
            if (pCenter->GetCallNumberConfig(stuConfig) == ResultCode::Success)
                m_iNumberSuffix = static_cast<int>(stuConfig.eSuffix);
        }
        m_registrations.AttachObserver(SystemConfig(m_pInterfaceSetManager),
                                       static_cast<RemoteConfigLogical::ISystemConfigObserver*>(this));
        m_registrations.AttachObserver(CurrentUser(m_pInterfaceSetManager),
                                       static_cast<UserLogical::IUserObserve*>(this));
    }

    m_pPlayWnd->SetInterfaceSetManager(m_pInterfaceSetManager);
    m_pPlayWnd->SetSplitCount(1, true);
    m_pUi->m_pPersonInfo->SetInterfaceSetManager(m_pInterfaceSetManager);
}

// Returns false both when the group manager cannot be reached and when it does not know the id;
// stuDevice is meant to be used only after true.
bool CVTCallDialog::ReadDevice(const QString& strDeviceId, DeviceInfo_t& stuDevice) const
{
    const auto pGroup = Group(m_pInterfaceSetManager);
    return pGroup && pGroup->GetDevInfoByCode(strDeviceId.toStdString(), stuDevice);
}

// Finds the device behind m_strCallNumber and returns its id, or an empty string. The first match
// in the group manager's order wins, so a number shared by two devices always leads to the earlier
// one. bQuiet silences the notice after a search without a match, for callers that treat an
// unknown number as a normal case.
QString CVTCallDialog::GetDeviceIdByCallNumber(bool bQuiet)
{
    const auto pGroup = Group(m_pInterfaceSetManager);
    if (!pGroup)
        return {};
    const auto notFound = [this] {
        PostNotice(tr("Failed to start video call") + tr(":")
                   + tr("The number you are trying to call does not exist."));
    };
    if (m_strCallNumber.isEmpty()) {
        notFound();
        return {};
    }

    const std::string strNumber = m_strCallNumber.toStdString();
    // The number matches as dialled or with the configured suffix added, but a suffix is never
    // removed. If the suffix text were "#", dialling 101 would find a device stored as 101 or
    // 101#, while dialling 101# would not find one stored as 101.
    const std::string strSuffixed = strNumber + CallNumberSuffixText(static_cast<CallNumberSuffix_e>(m_iNumberSuffix));
    for (const DeviceInfo_t& device : pGroup->GetDevicesByTypes(CallableDeviceTypes)) {
        // Access terminals share one device type whether or not they can take part in calls, so
        // the type filter alone does not settle it.
        if (device.iType == GroupLogical::DeviceType::AccessTerminal && !device.IsCallingTerminal())
            continue;
        if (device.strCallNumber == strNumber || (strSuffixed != strNumber && device.strCallNumber == strSuffixed))
            return QString::fromStdString(device.strId);
    }
    if (!bQuiet)
        notFound();
    return {};
}

// Rebuilds the channel list from nothing, so a redial does not add to the counts of the call
// before. For a device with two channels the split is asked for 2, and both m_iOpenWndCount and
// m_iOwnChannelCount end at 2; the latter keeps the device's own share apart from the count of
// open windows.
void CVTCallDialog::PrepareChannels(const QString& strDeviceId)
{
    m_vecChannelIds.clear();
    m_iOpenWndCount = 0;
    GetDeviceChannelIds(strDeviceId, m_vecChannelIds);
    SetSplitCount(static_cast<int>(m_vecChannelIds.size()));
    m_iOpenWndCount += static_cast<int>(m_vecChannelIds.size());
    m_iOwnChannelCount = m_iOpenWndCount;
}

// Expects PrepareChannels to have run and m_strDeviceId and m_bShowResidentPanel to be set for
// this device, since the layout and the channel choice read them.
void CVTCallDialog::ShowDoorStationLayout(const DeviceInfo_t& stuDevice)
{
    if (HasDoorStationVideo(stuDevice.iType, stuDevice.ullCapabilities))
        InitOpenDoorMenu();
    if (m_bShowResidentPanel) {
        m_pUi->m_pPersonInfo->SetChannelInfo(stuDevice);
        // The minimum covers both panels, and FitToPanels below widens the dialog to it. With a
        // central part of 600 and a panel of 300 the minimum is 900, so a dialog 600 wide grows to
        // 900.
        setMinimumWidth(m_pUi->wgtCentral->width() + m_pUi->wgtRight->width());
        m_pUi->wgtRight->show();
    } else {
        m_pUi->wgtRight->hide();
    }
    FitToPanels();
    HideCallingLabels(true);
    m_pPlayWnd->show();
    m_pUi->wgtVideoTool->show();
    // With no channel or just one, the channel is derived from the device id; from two on, the
    // first listed channel is taken. The size test also keeps front() away from an empty list.
    m_strChannelId = m_vecChannelIds.size() < 2 ? VideoChannelOf(m_strDeviceId) : m_vecChannelIds.front();
}

// The layout for a call without door-station video: the labels take the place of the player. The
// talk time stays hidden here and appears when OnRingNotify reports ringing at the party.
void CVTCallDialog::ShowPartyLayout(const QString& strCallerText)
{
    m_plbCaller->setText(strCallerText);
    HideCallingLabels(false);
    m_plbTalkTime->hide();
    m_pPlayWnd->hide();
    m_pUi->wgtRight->hide();
    m_pUi->wgtVideoTool->hide();
    FitToPanels();
}

void CVTCallDialog::FitToPanels()
{
    // Without the resident panel the dialog is as wide as the call itself.
    GetCentralWidget()->layout()->activate();
    // isHidden reports the panel's own hide or show call, so the choice is right even before the
    // dialog is on screen, when isVisible would still be false. The layout is activated first so
    // that minimumSizeHint reflects the panel just shown or hidden.
    resize(m_pUi->wgtRight->isHidden() ? minimumSizeHint().width() : std::max(width(), minimumWidth()), height());
}

// Prepares the dialog for an incoming call. Init must have run, because a missing group manager
// makes it return false. An unknown number is no failure: the call is still shown, under the
// caller's name or the bare number. A device that is found but cannot be read does end in false,
// before the ring tone starts.
bool CVTCallDialog::SetCallInfo(const std::string& strCallNumber, const std::string& strCallerName)
{
    if (!Group(m_pInterfaceSetManager))
        return false;
    m_strCallNumber = QString::fromStdString(strCallNumber);
    const QString strCallerName2 = QString::fromStdString(strCallerName);

    const QString strFoundId = GetDeviceIdByCallNumber(true);
    DeviceInfo_t stuDevice;
    if (!strFoundId.isEmpty()) {
        if (!ReadDevice(strFoundId, stuDevice)) {
            PostNotice(tr("Failed to answer the call") + tr(":") + tr("Device information not found."));
            return false;
        }
    } else {
        // A caller that matches no device is shown as an indoor monitor named by its number. Its
        // id stays empty, and the handlers for device status and deletion test for that, so their
        // notices cannot match this call.
        stuDevice.iType = GroupLogical::DeviceType::IndoorMonitor;
        stuDevice.strName = strCallNumber;
    }

    m_strDeviceId = QString::fromStdString(stuDevice.strId);
    m_iDeviceType = stuDevice.iType;
    m_llDeviceCaps = stuDevice.ullCapabilities;
    m_bShowResidentPanel = stuDevice.bResidentPanel;
    PrepareChannels(m_strDeviceId);

    const QString strName = QString::fromStdString(stuDevice.strName);
    const QString strCalling = tr("is calling you");
    QString strTitle;
    // A found device beats the name sent with the call: device Gate with number 101 gives "Gate
    // (101) is calling you". Without a device, the name Lobby and number 205 give "Lobby (205) is
    // calling you", and without a name it is "205 is calling you". The caller label further down
    // prefers the sent name instead.
    if (m_strCallNumber.isEmpty())
        strTitle = strName + " " + strCalling;
    else if (!strFoundId.isEmpty())
        strTitle =
            strName + " " + tr("(") + QString::fromStdString(stuDevice.strCallNumber) + tr(")") + " " + strCalling;
    else if (!strCallerName2.isEmpty())
        strTitle = strCallerName2 + " " + tr("(") + m_strCallNumber + tr(")") + " " + strCalling;
    else
        strTitle = strName + " " + strCalling;
    SetTitle(strTitle);

    const QString strCaller =
        strCallerName2.isEmpty() ? strName : strCallerName2 + " " + tr("(") + m_strCallNumber + tr(")");
    if (IsCallerDoorStation()) {
        m_plbCaller->setText(strCaller);
        ShowDoorStationLayout(stuDevice);
    } else {
        ShowPartyLayout(strCaller);
    }
    m_pTalkTimeCover->hide();
    m_plbCallState->setText(strCalling + tr("..."));

    // From here on HangUpRoutine declines the call instead of hanging it up, for example when the
    // dialog is closed unanswered through UnInit.
    m_iCallState = static_cast<int>(VTCallState_e::Ringing);
    SetCallPage(InvitePage, m_iDeviceType);
    m_pRingInSound->play();
    return true;
}

int CVTCallDialog::exec()
{
    // The timer is armed before the modal loop starts and fires inside it. m_bDelayedOpen is read
    // when it fires: a redial within that second has cleared the flag and opens the video itself,
    // so the video is not opened twice. With this as context, Qt drops the call if the dialog is
    // destroyed first.
    QTimer::singleShot(OpenVideoDelay, this, [this] {
        if (m_bDelayedOpen)
            OnOpenVideo();
    });
    return WyDialog::exec();
}

void CVTCallDialog::UnInit()
{
    // Hanging up comes first because it still needs the interface manager, the player and the
    // sounds that the next lines release.
    HangUpRoutine();
    m_pUi->m_pPersonInfo->UnInit();
    m_pTimeMeter->Stop();
    m_pPlayWnd->UnInit();
    ReleaseRingTones();
    if (m_pTalkTimeCover) {
        m_pTalkTimeCover->hide();
        m_pTalkTimeCover->deleteLater();
        m_pTalkTimeCover = nullptr;
    }
    // The managers are looked up again through the interface manager, so this must happen before
    // m_pInterfaceSetManager is cleared.
    if (Group(m_pInterfaceSetManager) && CurrentUser(m_pInterfaceSetManager)) {
        m_registrations.DetachObserver(Group(m_pInterfaceSetManager));
        m_registrations.DetachObserver(SystemConfig(m_pInterfaceSetManager));
        m_registrations.DetachObserver(DoorManager(m_pInterfaceSetManager));
        m_registrations.DetachObserver(VideoTalkCenter(m_pInterfaceSetManager));
        m_registrations.DetachObserver(CurrentUser(m_pInterfaceSetManager));
    }
    // Whatever could not be reached any more is let go as well.
    m_registrations.DetachObservers();
    // The null pointer also marks the dialog as finished: the call, group and user handlers below
    // test it and drop notices that were queued before the observers were detached.
    m_pInterfaceSetManager = nullptr;
}

// ---- Answer, decline, hang up

void CVTCallDialog::ShowTalkLayout()
{
    // Switches from the calling labels to the talk-time cover and starts the time anew. It leaves
    // m_iCallState alone; the callers or later notices set that.
    if (!m_plbTalkTime || !m_plbCallState)
        return;
    m_plbTalkTime->hide();
    m_plbCallState->hide();
    PlaceTalkTimeCover();
    m_pTalkTimeCover->show();
    m_pTalkTimeCover->raise();
    m_pTimeMeter->Restart();
}

void CVTCallDialog::OnAcceptInviteBtnClicked()
{
    const auto pCenter = VideoTalkCenter(m_pInterfaceSetManager);
    if (!pCenter || !m_pPlayWnd)
        return;
    // Without a pending invitation nothing changes, and the accept and decline buttons stay as
    // they are.
    CallInvitationInfo_t stuInvitation;
    if (!GetInvitation(*pCenter, stuInvitation))
        return;
    // Success here means only that the answer was sent. The state stays Ringing until the
    // AnswerResult notice moves it to Answered.
    m_pUi->stackedWidgetVtCall->setCurrentIndex(ByePage);
    if (pCenter->AnswerInvitation(stuInvitation) != ResultCode::Success) {
        // The call still rings, so the hang-up button declines it.
        PostNotice(tr("Failed to answer the call") + tr("."));
        return;
    }
    ShowTalkLayout();
}

void CVTCallDialog::HangUpRoutine()
{
    // The busy question appears after OnBusyNotify has hung up, so there is no call left to end
    // and closing is enough. The slots are disconnected first, so that nothing sent while closing
    // is taken for the operator's answer.
    if (m_pNoResponseDlg && !m_pNoResponseDlg->isHidden()) {
        disconnect(this, &CVTCallDialog::SignalGoingtoClose, this, &CVTCallDialog::OnNoResponseDlgSgn);
        disconnect(m_pNoResponseDlg, &CNoResponseDialog::SgnNoResponseAccept, this, &CVTCallDialog::OnNoResponseDlgSgn);
        reject();
    } else {
        // How a call ends depends on how far it got. An unanswered incoming call is declined, a
        // requested or running one is hung up, and one that rings or was busy at another party is
        // cancelled. Idle, Busy and Cancelled have nothing left to end, and only the time display
        // below is cleared.
        switch (static_cast<VTCallState_e>(m_iCallState)) {
        case VTCallState_e::Ringing:
            OnRejectInviteBtnClicked();
            break;
        case VTCallState_e::Answered:
        case VTCallState_e::Calling:
        case VTCallState_e::Talking:
            HangUp();
            break;
        case VTCallState_e::RingingAt:
        case VTCallState_e::BusyAtParty:
            CancelVideoCall();
            break;
        default:
            break;
        }
    }
    m_pTimeMeter->Stop();
    if (m_pTalkTimeCover) {
        m_pTalkTimeCover->hide();
        m_pTalkTimeCover->SetText({});
    }
    m_plbTalkTime->hide();
    m_plbTalkTime->clear();
}

QString CVTCallDialog::CallText(const char* pText) const
{
    // tr looks texts up under the class it is called in, so the override makes the shared call
    // flow's texts translate in this dialog's context.
    return tr(pText);
}

void CVTCallDialog::CloseShownCallVideo()
{
    // Calls to a party hide the player, so there is no shown video to close for them.
    if (m_pPlayWnd->isVisible())
        CloseAllVideo();
}

int CVTCallDialog::CancelledCallState() const
{
    // The shared flow keeps the state as a plain int, and this hook gives it the dialog's own
    // value for a cancelled call.
    return static_cast<int>(VTCallState_e::Cancelled);
}

// ---- The busy question and outgoing calls

void CVTCallDialog::OnNoResponseTimeout()
{
    // Shows the busy question over the video area, asking whether to redial. It is reached from
    // OnBusyNotify. A device call looks its device up again for the name; if that fails, a notice
    // is posted and no question appears.
    QString strName;
    if (m_iCallKind == static_cast<int>(VTCallKind_e::Device)) {
        const QString strDeviceId = GetDeviceIdByCallNumber(false);
        if (strDeviceId.isEmpty())
            return;
        DeviceInfo_t stuDevice;
        if (!ReadDevice(strDeviceId, stuDevice)) {
            PostNotice(tr("Failed to answer the call") + tr(":") + tr("Device information not found."));
            return;
        }
        strName = QString::fromStdString(stuDevice.strName);
    } else if (m_iCallKind == static_cast<int>(VTCallKind_e::Party)) {
        strName = m_strTargetName;
    }

    if (!m_pNoResponseDlg) {
        m_pNoResponseDlg = new CNoResponseDialog(m_pUi->wgtPlayWnd);
        // The constructor has already made this connection. Without UniqueConnection a second one
        // would be added and a single signal would run the slot twice.
        connect(this, &CVTCallDialog::SignalGoingtoClose, this, &CVTCallDialog::OnNoResponseDlgSgn,
                Qt::UniqueConnection);
        connect(m_pNoResponseDlg, &CNoResponseDialog::SgnNoResponseAccept, this, &CVTCallDialog::OnNoResponseDlgSgn);
    }
    m_pNoResponseDlg->SetDeviceName(strName);
    m_pNoResponseDlg->setGeometry(m_pUi->wgtPlayWnd->rect());
    m_pNoResponseDlg->setFixedHeight(m_pUi->wgtPlayWnd->height());
    HideCallingLabels(true);
    // Centres the question in case it did not take the full size given above: at a width of 400 in
    // an area of 600 it starts at x = 100, and at full width at 0.
    m_pNoResponseDlg->move((m_pUi->wgtPlayWnd->width() - m_pNoResponseDlg->width()) / 2,
                           (m_pUi->wgtPlayWnd->height() - m_pNoResponseDlg->height()) / 2);
    m_pNoResponseDlg->show();
    m_pNoResponseDlg->raise();
}

// The answer to the busy question: false closes the dialog, true repeats the call with the number,
// kind and target kept from the last one.
void CVTCallDialog::OnNoResponseDlgSgn(bool bRedial)
{
    if (!m_pNoResponseDlg)
        return;
    if (!bRedial) {
        disconnect(this, &CVTCallDialog::SignalGoingtoClose, this, &CVTCallDialog::OnNoResponseDlgSgn);
        disconnect(m_pNoResponseDlg, &CNoResponseDialog::SgnNoResponseAccept, this, &CVTCallDialog::OnNoResponseDlgSgn);
        reject();
        return;
    }
    // Must be cleared before StartVideoCall, which reads it to decide whether to open the door
    // station's video itself or leave that to the timer in exec.
    m_bDelayedOpen = false;
    // The arguments are the very members that StartVideoCall assigns to, passed by reference.
    // Clearing those members at its start would therefore wipe the number to redial.
    if (!StartVideoCall(m_strCallNumber, m_iCallKind, m_strTargetId, m_strTargetName))
        reject();
    m_pNoResponseDlg->hide();
}

bool CVTCallDialog::StartVideoCall(const QString& strCallNumber, int iCallKind, const QString& strTargetId,
                                   const QString& strTargetName)
{
    // True means that the request was accepted, not that anyone answered; the outcome comes later
    // as a StartResult notice. On false m_iCallState is left as it was, though the number, target
    // and device fields may already belong to the new call.
    const auto pCenter = VideoTalkCenter(m_pInterfaceSetManager);
    if (!Group(m_pInterfaceSetManager) || !pCenter)
        return false;
    m_strCallNumber = strCallNumber;
    m_iCallKind = iCallKind;
    m_strTargetId = strTargetId;
    m_strTargetName = strTargetName;

    if (iCallKind == static_cast<int>(VTCallKind_e::Device)) {
        const QString strDeviceId = GetDeviceIdByCallNumber(false);
        if (strDeviceId.isEmpty())
            return false;
        DeviceInfo_t stuDevice;
        if (!ReadDevice(strDeviceId, stuDevice)) {
            PostNotice(tr("Failed to start video call") + tr(":") + tr("Device information not found."));
            return false;
        }
        // Runs before ShowDoorStationLayout, which picks the video channel from the list filled
        // here.
        PrepareChannels(strDeviceId);
        m_strDeviceId = strDeviceId;
        m_iDeviceType = stuDevice.iType;
        m_llDeviceCaps = stuDevice.ullCapabilities;
        m_bShowResidentPanel = stuDevice.bResidentPanel;

        const QString strName = QString::fromStdString(stuDevice.strName);
        const QString strNumber = QString::fromStdString(stuDevice.strCallNumber);
        const QString strNamed = strNumber.isEmpty() ? strName : strName + " " + tr("(") + strNumber + tr(")");
        SetTitle(tr("Calling") + " " + strNamed);
        SetCallPage(ByePage, m_iDeviceType);
        // Mobile apps are called even when they are reported offline; other devices must be
        // online, or no request is sent.
        if (!stuDevice.IsOnline() && stuDevice.iType != GroupLogical::DeviceType::MobileApp) {
            PostNotice(tr("Failed to start video call") + tr(":")
                       + tr("The device you are trying to call is offline."));
            return false;
        }
        if (IsCallerDoorStation()) {
            ShowDoorStationLayout(stuDevice);
            // For a first call the timer in exec opens the video; on a redial that timer no longer
            // does so, and the video has to be opened here.
            if (!m_bDelayedOpen)
                OnOpenVideo();
        } else {
            ShowPartyLayout(strNamed);
        }
    } else if (iCallKind == static_cast<int>(VTCallKind_e::Party)) {
        const QString strNamed = strTargetName + " " + tr("(") + strCallNumber + tr(")");
        SetTitle(tr("Calling") + " " + strNamed);
        ShowPartyLayout(strNamed);
    } else {
        m_iCallState = static_cast<int>(VTCallState_e::Calling);
        return true;
    }

    const QString strLogText = tr("Call: Called number %1").arg(strCallNumber);
    const int iRequestId = pCenter->StartVideoCall({strCallNumber.toStdString()});
    if (iRequestId < 0) {
        PostNotice(tr("Failed to start video call") + tr("."));
        return false;
    }
    // The text waits under the request id until the StartResult notice returns the same id in
    // iSequence. Only then is it known whether to log a success or a failure.
    m_mapCallLog[iRequestId] = strLogText;
    m_iCallState = static_cast<int>(VTCallState_e::Calling);
    return true;
}

void CVTCallDialog::CallForwardNumber(const std::string& strForwardNumber)
{
    if (strForwardNumber.empty()) {
        PostNotice(tr("Failed to answer the call") + tr(":") + tr("The forward number you called does not exist."));
        return;
    }
    const auto pCenter = VideoTalkCenter(m_pInterfaceSetManager);
    if (!pCenter)
        return;
    // The forwarded call no longer goes to the original device. With the id empty, that device
    // going offline or being deleted does not end the new call.
    m_strDeviceId.clear();
    // The state stays Idle unless the new request is accepted, so after a failed request
    // HangUpRoutine finds no call to end.
    m_iCallState = static_cast<int>(VTCallState_e::Idle);
    m_pTimeMeter->Stop();
    m_plbCallState->show();
    m_plbTalkTime->hide();
    m_pTalkTimeCover->hide();
    if (pCenter->StartVideoCall({strForwardNumber}) < 0)
        PostNotice(tr("Failed to start video call") + tr("."));
    else
        m_iCallState = static_cast<int>(VTCallState_e::Calling);
}

void CVTCallDialog::WriteCallLog(int iRequestId, bool bSuccess)
{
    // An id without a kept text is ignored, which covers forwarded calls, as CallForwardNumber
    // keeps none. The entry is erased even when no user can be reached, so a request is logged at
    // most once.
    const auto entry = m_mapCallLog.find(iRequestId);
    if (entry == m_mapCallLog.end())
        return;
    if (const auto pUser = CurrentUser(m_pInterfaceSetManager)) {
        UserLogical::OperationLog_t stuLog;
        stuLog.strCode = CallLogCode;
        stuLog.iTime = static_cast<std::uint32_t>(QDateTime::currentSecsSinceEpoch());
        stuLog.strText = entry->second.toStdString();
        stuLog.bSuccess = bSuccess;
        pUser->AddOperationLog(stuLog);
    }
    m_mapCallLog.erase(entry);
}

// ---- Notices

void CVTCallDialog::OnNotifyVideoTalkCenterManagerState(VideoTalkParam param)
{
    // After UnInit only notices already on their way arrive, and nothing is left to act on.
    const int iType = static_cast<int>(param.eKind);
    if (!m_pInterfaceSetManager || !m_pPlayWnd || iType < static_cast<int>(CallNotice_e::StartResult)
        || iType > static_cast<int>(CallNotice_e::OfflineNumbers))
        return;
    // Read before HandleSharedCallNotice, so the cases below judge by the state in which the
    // notice found the call, whatever the shared handling does to it.
    const auto state = static_cast<VTCallState_e>(m_iCallState);
    const bool bBusyState = state == VTCallState_e::Busy || state == VTCallState_e::BusyAtParty;

    if (HandleSharedCallNotice(param))
        return;
    switch (param.eKind) {
    case CallNotice_e::StartResult:
        if (m_pRingOutSound)
            m_pRingOutSound->stop();
        // Success starts the talk. A forwarded call is placed anew to the number in the notice,
        // and a media failure cancels the call. Other failures are reported only while the call
        // still matters: after Busy, Idle or Cancelled they are expected leftovers and just go to
        // the log.
        if (param.iResult == ResultCode::Success) {
            m_plbCallState->hide();
            m_plbTalkTime->hide();
            if (bBusyState)
                return;
            ShowTalkLayout();
            m_pUi->wgtSound->show();
            m_iCallState = static_cast<int>(VTCallState_e::Talking);
        } else if (param.iResult == ResultCode::CallForwarded) {
            CallForwardNumber(param.strForwardNumber);
        } else if (param.iResult == ResultCode::CallMediaFailed) {
            PostFailure(tr("Failed to start video call"), param.iResult, param.iSessionId);
            CancelVideoCall();
            ShowCallEnded();
        } else if (!bBusyState && state != VTCallState_e::Idle && state != VTCallState_e::Cancelled) {
            PostFailure(tr("Failed to start video call"), param.iResult, param.iSessionId);
            CloseAllVideo();
            ShowCallEnded();
        }
        WriteCallLog(param.iSequence, param.iResult == ResultCode::Success);
        break;
    case CallNotice_e::CallEnded:
        m_iStreamReadyCount = m_iVideoStreamReady = m_iAudioStreamReady = 0;
        CloseAllVideo();
        // After a busy answer the dialog has hung up by itself and the redial question may be
        // open. The end of that call must not close the dialog, so only the state is reset.
        if (bBusyState)
            m_iCallState = static_cast<int>(VTCallState_e::Idle);
        else
            ShowCallEnded();
        break;
    case CallNotice_e::AnswerResult:
        if (m_pRingInSound)
            m_pRingInSound->stop();
        if (param.iResult == ResultCode::Success) {
            m_iCallState = static_cast<int>(VTCallState_e::Answered);
            m_pUi->wgtSound->show();
            m_pUi->btnBye->setEnabled(true);
        } else {
            PostFailure(tr("Failed to answer the call"), param.iResult, param.iSessionId);
        }
        break;
    case CallNotice_e::Busy:
        StopRingTones();
        OnBusyNotify();
        break;
    default:
        break;
    }
}

void CVTCallDialog::OnRingNotify()
{
    m_pUi->btnBye->setEnabled(true);
    m_pUi->wgtSound->show();
    if (m_plbTalkTime->isVisible())
        m_plbTalkTime->hide();
    m_pTimeMeter->Restart();
    // A door station counts as Talking from the first ring and gets the cover over its video.
    // Another party only becomes RingingAt, which makes HangUpRoutine cancel instead of hang up
    // and lets OnBusyNotify tell a busy party apart.
    if (IsCallerDoorStation()) {
        m_iCallState = static_cast<int>(VTCallState_e::Talking);
        PlaceTalkTimeCover();
        m_pTalkTimeCover->show();
        m_pTalkTimeCover->raise();
    } else {
        m_iCallState = static_cast<int>(VTCallState_e::RingingAt);
        m_plbTalkTime->show();
        m_pTalkTimeCover->hide();
        m_pTimeMeter->Restart();
    }
}

void CVTCallDialog::OnBusyNotify()
{
    // Worked out before the state is overwritten. A party call in RingingAt becomes BusyAtParty; a
    // party call still in Calling, or a call to a device, becomes Busy. The new state is set ahead
    // of HangUp so that a CallEnded notice that follows can find it.
    const bool bAtParty = m_iCallKind == static_cast<int>(VTCallKind_e::Party)
                          && m_iCallState == static_cast<int>(VTCallState_e::RingingAt);
    m_iCallState = static_cast<int>(bAtParty ? VTCallState_e::BusyAtParty : VTCallState_e::Busy);
    HangUp();
    OnNoResponseTimeout();
}

void CVTCallDialog::OnCancelVtCallNotify()
{
    if (m_pRingInSound)
        m_pRingInSound->stop();
    CancelVideoCall();
    ShowCallEnded();
}

void CVTCallDialog::OnByeVtCallNotify()
{
    EndVideoCall();
    ShowCallEnded();
}

// ---- Devices and rights

void CVTCallDialog::OnNotifyGroupManagerState(GroupParam param)
{
    if (!m_pInterfaceSetManager)
        return;
    switch (param.eKind) {
    case GroupNotice_e::DeviceStatus:
        NotifyDevStateChanged(param.vecStatus);
        break;
    case GroupNotice_e::DevicesDeleted:
        for (const auto& deleted : param.vecDeleted) {
            // m_strDeviceId is empty for callers without a known device and for forwarded calls,
            // and an empty id must not match.
            if (QString::fromStdString(deleted.strId) == m_strDeviceId && !m_strDeviceId.isEmpty()) {
                HangUpRoutine();
                PostNotice(tr("The device has been deleted. Call ended."), true);
                break;
            }
        }
        break;
    case GroupNotice_e::RoleChanged:
        // Incoming calls also take this branch, since m_iCallKind stays at Device until
        // StartVideoCall sets it. The call ends only if its number no longer leads to a device the
        // user can see. A party call has no device to look up, so a role change ends it outright.
        if (m_iCallKind == static_cast<int>(VTCallKind_e::Device)) {
            if (!m_strDeviceId.isEmpty() && GetDeviceIdByCallNumber(true).isEmpty()) {
                HangUpRoutine();
                PostNotice(tr("Device permission has been changed. Call ended."), true);
            }
        } else if (m_iCallKind == static_cast<int>(VTCallKind_e::Party) && !m_strCallNumber.isEmpty()
                   && !m_strTargetName.isEmpty()) {
            HangUpRoutine();
            PostNotice(tr("Device permission has been changed. Call ended."), true);
        }
        break;
    default:
        break;
    }
}

void CVTCallDialog::NotifyDevStateChanged(std::vector<GroupLogical::IGroupObserver::Notify_Status_t> vecStatus)
{
    for (const auto& status : vecStatus) {
        // Only the change to Offline ends the call. Returning at the first match keeps a list that
        // names the device twice from hanging up twice.
        if (QString::fromStdString(status.strId) == m_strDeviceId && !m_strDeviceId.isEmpty()
            && status.eStatus == GroupLogical::DeviceStatus_e::Offline) {
            HangUpRoutine();
            return;
        }
    }
}

void CVTCallDialog::OnNotifyUserState(UserParam param)
{
    if (!m_pInterfaceSetManager)
        return;
    // Matches by the target id given to StartVideoCall, so changes to other users leave the call
    // alone.
    if (m_iCallKind == static_cast<int>(VTCallKind_e::Party) && !m_strCallNumber.isEmpty()
        && QString::fromStdString(param.strUserId) == m_strTargetId) {
        HangUpRoutine();
        PostNotice(tr("The device has been deleted. Call ended."), true);
    }
}

void CVTCallDialog::OnDeviceStatusChanged(QString strDeviceId, int iStatus)
{
    // The empty id must be turned away here: the lookup below returns an empty string when it
    // finds nothing, and the two would compare equal and end the call. Any status other than
    // Online counts as unreachable.
    if (strDeviceId.isEmpty() || iStatus == static_cast<int>(GroupLogical::DeviceStatus_e::Online))
        return;
    if (GetDeviceIdByCallNumber(true) == strDeviceId) {
        PostNotice(tr("The device you are trying to call is offline."));
        HangUpRoutine();
    }
}

} // namespace WebBusinessModule
