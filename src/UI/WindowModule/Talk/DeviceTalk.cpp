/*
 * Runs an audio talk with one device: a component starts and stops it through a talk control, and
 * a dialog shows its progress. StartDeviceTalk asks the control to start and opens the dialog in
 * its connecting state; the outcome arrives later as a control event and is passed to SetResult.
 * The dialog does not touch the control itself but asks for a restart or stop by signals. The
 * component remembers the device it started in m_strOwnTalk, so that on destruction it ends no
 * other talk. Device and group notices reach both classes through queued signals.
 */
#include "WindowModule/Talk/DeviceTalk.h"

#include "WindowModule/Talk/TalkControl.h"
#include "api/user/UserManager.h"
#include "facade/ErrorCode.h"
#include "facade/InterfaceSetManager.h"
#include "facade/TalkMediaTranDlg.h"
#include "widgets/Skin.h"
#include "widgets/WyGlobal.h"
#include "widgets/WyMessageNotify.h"

#include <QHBoxLayout>
#include <QHideEvent>
#include <QJsonArray>
#include <QLabel>
#include <QMovie>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace WindowModule {

namespace {

constexpr QSize DialogSize(370, 370);
constexpr int CallTimerMs = 1000;
// The page numbers follow the order of the addWidget calls in the dialog's constructor.
constexpr int ConnectedPage = 0;
constexpr int FailedPage = 1;
constexpr int MediaValueCount = 5;
constexpr auto DarkSkin = "VazavEzud";

void ShowNotice(const QString& strText)
{
    WYGUI::WyMessageNotify::Instance().AddTextNotification(strText);
}

} // namespace

// The dialog

CDeviceTalkDialog::CDeviceTalkDialog(QWidget* pParent) : WyDialog(pParent)
{
    setObjectName("CDeviceTalkDlg");
    setFixedSize(DialogSize);
    auto* pForm = new QWidget(GetCentralWidget());
    pForm->setObjectName("DeviceTalkDialog");
    auto* pCentralLayout = new QVBoxLayout(GetCentralWidget());
    pCentralLayout->setContentsMargins(0, 0, 0, 0);
    pCentralLayout->addWidget(pForm);

    auto* pLayout = new QVBoxLayout(pForm);
    pLayout->setSpacing(0);
    pLayout->setContentsMargins(1, 1, 1, 1);
    auto* pMessage = new QWidget(pForm);
    pMessage->setObjectName("wgtMsgWnd");
    auto* pMessageLayout = new QVBoxLayout(pMessage);
    pMessageLayout->setSpacing(10);
    pMessageLayout->setContentsMargins(0, 30, 0, 0);
    m_pDevName = new QLabel(pMessage);
    m_pDevName->setObjectName("lbDevName");
    // Device names are outside text; without this, QLabel would render a name that looks like
    // markup as rich text.
    m_pDevName->setTextFormat(Qt::PlainText);
    m_pState = new QLabel(pMessage);
    m_pState->setObjectName("lbTalkState");
    m_pState->setMinimumHeight(24);
    pMessageLayout->addWidget(m_pDevName, 0, Qt::AlignHCenter);
    pMessageLayout->addWidget(m_pState, 0, Qt::AlignHCenter);
    pLayout->addWidget(pMessage);

    m_pPages = new QStackedWidget(pForm);
    m_pPages->setObjectName("stackedWidget");
    auto* pPage = new QWidget;
    pPage->setObjectName("page");
    auto* pPageLayout = new QVBoxLayout(pPage);
    pPageLayout->setContentsMargins(0, 0, 0, 40);
    m_pGif = new QLabel(pPage);
    m_pGif->setObjectName("lbTalkGif");
    m_pGif->setFixedSize(240, 240);
    m_pGif->setAlignment(Qt::AlignCenter);
    pPageLayout->addWidget(m_pGif, 0, Qt::AlignCenter);
    auto* pPage2 = new QWidget;
    pPage2->setObjectName("page_2");
    auto* pPage2Layout = new QVBoxLayout(pPage2);
    pPage2Layout->setContentsMargins(0, 0, 0, 20);
    m_pRestart = new QPushButton(pPage2);
    m_pRestart->setObjectName("btnReStart");
    m_pRestart->setFixedSize(160, 160);
    m_pRestart->setIcon(QIcon(RMX::IconPath("20_general_call_on.svg")));
    m_pRestart->setIconSize({64, 64});
    pPage2Layout->addWidget(m_pRestart, 0, Qt::AlignCenter);
    // This order gives the page with the animation index 0 and the one with the restart button
    // index 1, as the page constants expect.
    m_pPages->addWidget(pPage);
    m_pPages->addWidget(pPage2);
    pLayout->addWidget(m_pPages);

    m_pConnecting = new QMovie(RMX::GetSkinPath("WindowModule", "TalkConnecting.gif"), {}, this);
    m_pCalling = new QMovie(RMX::GetSkinPath("WindowModule", "TalkCalling.gif"), {}, this);
    m_timer.setInterval(CallTimerMs);
    connect(&m_timer, &QTimer::timeout, this, &CDeviceTalkDialog::OnTimeout);
    connect(m_pRestart, &QPushButton::clicked, this, &CDeviceTalkDialog::OnClicked);
    RMX::ApplyStyleSheet(this, "WindowModule");

    // A queued connection stores a copy of its arguments, so the type must be known to Qt's
    // meta-type system. The queue moves the work out of the observer callback and into the event
    // loop of the dialog's thread.
    qRegisterMetaType<GroupLogical::IDeviceObserver::Param>();
    connect(this, &CDeviceTalkDialog::SignalNotifyDeviceState, this, &CDeviceTalkDialog::OnNotifyDeviceState,
            Qt::QueuedConnection);
}

CDeviceTalkDialog::~CDeviceTalkDialog()
{
    ReleaseDevice();
    m_timer.stop();
    m_pConnecting->stop();
    m_pCalling->stop();
}

void CDeviceTalkDialog::ReleaseDevice()
{
    // The observer is detached while the device is still held, so no notice arrives for a device
    // that has been given up.
    m_deviceObserver.DetachObservers();
    m_pDevice.reset();
}

void CDeviceTalkDialog::OnNotify(const GroupLogical::IDeviceObserver::Param& param)
{
    // Called by the observed device; nothing but the emit happens here, and the widgets are
    // changed in the queued slot.
    emit SignalNotifyDeviceState(param);
}

void CDeviceTalkDialog::ShowName(const QString& strDeviceName)
{
    const QString strShown = m_strName.isEmpty() ? strDeviceName : m_strName;
    SetTitle(tr("Calling %1").arg(strShown));
    m_pDevName->setText(strShown);
}

void CDeviceTalkDialog::SetCallInfo(const QString& strDeviceId, const QString& strName)
{
    // Stored even when the lookup below fails, in which case the previous device and texts stay as
    // they are.
    m_strName = strName;
    auto* pUsers = m_pFacade ? m_pFacade->GetUserManager() : nullptr;
    const auto pGroup = pUsers ? Vicore::GetGroup(m_pFacade, pUsers->GetSessionId()) : nullptr;
    if (!pGroup || !m_pFacade->GetGroupManager())
        return;
    // Releasing comes before acquiring, so if the new device is not found the dialog holds none.
    // The restart button and hiding then emit no signal, since both need a device.
    ReleaseDevice();
    m_pDevice = pGroup->AcquireDevice(strDeviceId.toStdString());
    if (!m_pDevice)
        return;
    m_deviceObserver.AttachObserver(m_pDevice, static_cast<GroupLogical::IDeviceObserver*>(this));
    ShowName(QString::fromStdString(m_pDevice->GetInfo().strName));
    SetConnecting();
}

void CDeviceTalkDialog::SetConnecting()
{
    m_pState->setText(tr("Connecting... Please wait."));
    m_pState->setStyleSheet(WYGUI::GetSkinVersion() == DarkSkin ? "color:white;" : "color:black;");
    m_pCalling->stop();
    m_pGif->setMovie(m_pConnecting);
    m_pConnecting->start();
    // Needed on a restart, when the page with the button is still in front.
    m_pPages->setCurrentIndex(ConnectedPage);
    // SetResult does not reset the count, so each new call has to pass through here to start from
    // zero.
    m_iCallTime = 0;
}

// On success the connecting text stays until the first timer tick replaces it with 00:00:01. On
// failure an empty text selects the default message, and the page with the restart button comes
// up.
void CDeviceTalkDialog::SetResult(bool bConnected, const QString& strText)
{
    m_pConnecting->stop();
    if (bConnected) {
        m_timer.start(CallTimerMs);
        m_pGif->setMovie(m_pCalling);
        m_pCalling->start();
        return;
    }
    m_timer.stop();
    m_pCalling->stop();
    m_pState->setText(strText.isEmpty() ? tr("Connection failed. Click the button to call again.") : strText);
    m_pState->setStyleSheet("color:#E9515B;");
    m_pPages->setCurrentIndex(FailedPage);
    RMX::ApplyStyleSheet(this, "WindowModule");
}

QString CDeviceTalkDialog::FormatCallTime(int iSeconds)
{
    // Two is the minimum width, so 5 becomes 05 while 100 hours would show three digits.
    const auto two = [](int iValue) { return QString("%1").arg(iValue, 2, 10, QChar('0')); };
    const QString strColon = tr(":");
    // For 3725 seconds the parts are 3725 / 3600 = 1, 125 / 60 = 2 and 3725 % 60 = 5, giving
    // 01:02:05 with the untranslated separator.
    return QString("%1%2%3%4%5")
        .arg(two(iSeconds / 3600), strColon, two(iSeconds % 3600 / 60), strColon, two(iSeconds % 60));
}

void CDeviceTalkDialog::OnTimeout()
{
    // The call time is a count of timer ticks and not a measured interval, so late or merged ticks
    // make it run behind.
    ++m_iCallTime;
    m_pState->setText(FormatCallTime(m_iCallTime));
}

void CDeviceTalkDialog::OnClicked()
{
    if (m_pDevice)
        emit SignalRestartDeviceTalk(QString::fromStdString(m_pDevice->GetInfo().strId));
}

void CDeviceTalkDialog::hideEvent(QHideEvent* pEvent)
{
    // Escape, the close button and the window manager all hide the dialog; each ends the talk, and the call time.
    if (!pEvent->spontaneous()) {
        // A spontaneous hide comes from the window system, for example on minimising, and must
        // leave the talk running. Any other hide stops the timer and animations and asks the
        // component to end the talk. The component answers with hide(), which has no further
        // effect on a dialog that is already hidden.
        m_timer.stop();
        m_pCalling->stop();
        m_pConnecting->stop();
        if (m_pDevice)
            emit SignalStopDeviceTalk(m_pDevice->GetInfo().strId);
    }
    WyDialog::hideEvent(pEvent);
}

void CDeviceTalkDialog::OnNotifyDeviceState(GroupLogical::IDeviceObserver::Param stuParam)
{
    // Other kinds of notice carry nothing that the dialog shows.
    if (stuParam.eKind != GroupLogical::DeviceNotice_e::InfoChanged)
        return;
    // The title follows the device's new name; the name row keeps the caller's name when one was given.
    const QString strDeviceName = QString::fromStdString(stuParam.strDeviceName);
    SetTitle(tr("Calling %1").arg(strDeviceName));
    m_pDevName->setText(m_strName.isEmpty() ? strDeviceName : m_strName);
}

QString CDeviceTalkDialog::GetStateText() const
{
    return m_pState->text();
}

QString CDeviceTalkDialog::GetDeviceName() const
{
    return m_pDevName->text();
}

int CDeviceTalkDialog::GetPage() const
{
    return m_pPages->currentIndex();
}

// The component

CDeviceTalk::CDeviceTalk(QObject* pParent) : QObject(pParent)
{
    // Registered for the queued connection below, which has to copy the notice.
    qRegisterMetaType<GroupLogical::IGroupObserver::Param>();
    connect(this, &CDeviceTalk::SignalNotifyGroupManagerState, this, &CDeviceTalk::OnNotifyGroupManagerState,
            Qt::QueuedConnection);
}

CDeviceTalk::~CDeviceTalk()
{
    // Detached first, so that no group notice reaches the component while it is being torn down.
    m_groupObserver.DetachObservers();
    // Only the talk that this component started ends with it; another panel's talk goes on.
    if (m_pControl && !m_strOwnTalk.empty() && m_pControl->GetTalkingChannel() == m_strOwnTalk) {
        m_pControl->StopTalk(m_strOwnTalk);
        if (m_pDialog)
            m_pDialog->hide();
    }
    // Deletion is left to the event loop, so the dialog is not destroyed while one of its own
    // handlers may be on the call stack.
    if (m_pDialog)
        m_pDialog->deleteLater();
}

int CDeviceTalk::SetTalkControl(CTalkControl* pControl)
{
    // The control is stored and its events connected before the group lookup. A failed result
    // therefore means that deletions go unnoticed, while talks can still be started and their
    // results received.
    m_pControl = pControl;
    if (!pControl)
        return WndResult_Ok;
    // UniqueConnection keeps a second call with the same control from connecting again, which
    // would handle each event, and show each notice, twice.
    connect(pControl, &CWndControl::SignalControlGeneralEvent, this, &CDeviceTalk::OnControlGeneralEvent,
            Qt::UniqueConnection);
    auto* pFacade = pControl->GetInterfaceSetManager();
    auto* pUsers = pFacade ? pFacade->GetUserManager() : nullptr;
    const auto pGroup =
        pUsers && pFacade->GetGroupManager() ? Vicore::GetGroup(pFacade, pUsers->GetSessionId()) : nullptr;
    if (!pGroup)
        return WndResult_Failed;
    // Detaching first leaves one subscription at a time, also after a change of session or
    // control.
    m_groupObserver.DetachObservers();
    m_groupObserver.AttachObserver(pGroup, static_cast<GroupLogical::IGroupObserver*>(this));
    return WndResult_Ok;
}

bool CDeviceTalk::AskTalkMedia(QWidget* pParent, bool bOnvif, int& iEncoding, int& iBits, int& iSampleRate)
{
    Vicore::QTalkMediaTranDlg dialog(pParent);
    if (bOnvif)
        dialog.SetOnvifEnabled(true);
    // The three reference parameters work both ways: they preset the dialog, and they are
    // overwritten after it is accepted. On cancel they keep their values.
    dialog.SetMediaInfo({AudioTalkLogical::AudioEncoding_e(iEncoding), iBits, iSampleRate});
    if (dialog.exec() != QDialog::Accepted)
        return false;
    const AudioTalkLogical::TalkMediaInfo_t media = dialog.GetMediaInfo();
    iEncoding = int(media.eEncoding);
    iBits = media.iSampleBits;
    iSampleRate = media.iSampleRate;
    return true;
}

int CDeviceTalk::StartDeviceTalk(const QString& strDeviceId, const QString& strName, QWidget* pParent)
{
    if (!m_pControl || strDeviceId.isEmpty())
        return WndResult_EmptyCell;
    // The busy code goes back to the caller without a notice or a dialog; zero means that the talk
    // may start.
    if (const int iBusy = m_pControl->CheckTalkBusy(strDeviceId); iBusy != 0)
        return iBusy;

    bool bSkip = false;
    // Starting values, passed by address so that the control can replace them with its own.
    int iEncoding = 1, iBits = 8, iSampleRate = 8000;
    if (m_pControl->GetTalkMediaInfo(&bSkip, &iEncoding, &iBits, &iSampleRate) != 0)
        return WndResult_Failed;
    if (!bSkip) {
        auto* pFacade = m_pControl->GetInterfaceSetManager();
        auto* pUsers = pFacade ? pFacade->GetUserManager() : nullptr;
        const auto pGroup = pUsers ? Vicore::GetGroup(pFacade, pUsers->GetSessionId()) : nullptr;
        GroupLogical::DeviceInfo_t device;
        // If the group or the device cannot be found, the device is treated as not ONVIF. The
        // order matters: GetDevInfoByCode fills the record that IsOnvif then reads.
        const bool bOnvif = pGroup && pGroup->GetDevInfoByCode(strDeviceId.toStdString(), device) && device.IsOnvif();
        // The modal dialog runs its own event loop, during which this object may be deleted or the
        // control cleared. The guard is tested before m_pControl, because reading a member of a
        // deleted object would be undefined.
        const QPointer<CDeviceTalk> self(this);
        if (!AskTalkMedia(pParent, bOnvif, iEncoding, iBits, iSampleRate) || !self || !m_pControl)
            return WndResult_Failed;
        m_pControl->SetTalkMediaInfo(iEncoding, iBits, iSampleRate);
    }
    // On an error, the earlier own talk and the dialog are left as they were.
    if (const int iResult = m_pControl->StartTalk(strDeviceId); iResult != 0)
        return iResult;
    // Zero means that the start was accepted, not that the talk is connected. If it fails later,
    // the event handler clears this again.
    m_strOwnTalk = strDeviceId.toStdString();

    // The dialog is created at the first start and used again afterwards, so its signals are
    // connected once and a later pParent does not become its parent.
    if (!m_pDialog) {
        m_pDialog = new CDeviceTalkDialog(pParent);
        if (!m_pDialog)
            return WndResult_EmptyCell;
        // Has to precede SetCallInfo, which finds the device through the facade and returns early
        // without one.
        m_pDialog->SetInterfaceSetManager(m_pControl->GetInterfaceSetManager());
        connect(m_pDialog, &CDeviceTalkDialog::SignalRestartDeviceTalk, this, &CDeviceTalk::OnRestartDeviceTalk);
        connect(m_pDialog, &CDeviceTalkDialog::SignalStopDeviceTalk, this, &CDeviceTalk::OnStopDeviceTalk);
    }
    m_pDialog->SetCallInfo(strDeviceId, strName);
    // Changing the window flags hides a visible widget, so this comes before show(). On later
    // calls the flag is already set and nothing changes.
    m_pDialog->setWindowFlags(m_pDialog->windowFlags() | Qt::WindowStaysOnTopHint);
    m_pDialog->show();
    return WndResult_Ok;
}

void CDeviceTalk::ShowBusyNotice(int iCode) const
{
    switch (iCode) {
    case TalkBusy_OnvifDevice:
        return ShowNotice(tr("ONVIF protocol access devices do not support intercom."));
    case TalkBusy_Broadcasting:
        return ShowNotice(tr("Client is broadcasting"));
    case TalkBusy_OtherTalk:
        return ShowNotice(tr("Other device is using audio talk."));
    case TalkBusy_SameTalk:
        return ShowNotice(tr("Device is in an audio talk."));
    case TalkBusy_Cascaded:
        return ShowNotice(tr("Does not support cascading of devices."));
    // Codes without a text of their own are ignored silently.
    default:
        return;
    }
}

void CDeviceTalk::ShowRefusedMedia(const QVariant& values)
{
    // Element 1 is the error code, 2 the sampling rate, 3 the sample bits and 4 the encoding;
    // element 0 is not used. An array of another length is dropped, and the dialog then keeps its
    // present state.
    const QJsonArray array = values.toJsonArray();
    if (array.size() != MediaValueCount)
        return;
    const QStringList lines{
        Vicore::CErrorCode::GetErroCodeInfor(tr("Failed to enable talk"), array[1].toInt(), true, -1),
        tr("Recommended Parameters:"),
        tr("Sampling Frequency: %1").arg(array[2].toInt()),
        tr("Sampling Bits: %1").arg(array[3].toInt()),
        tr("Audio Format: %1").arg(Vicore::QTalkMediaTranDlg::AudioEncodeTypeToText(array[4].toInt())),
    };
    ShowNotice(lines.join("\n"));
    // The notice already carries the details, so the dialog gets an empty text and shows its
    // default message.
    if (m_pDialog)
        m_pDialog->SetResult(false, {});
}

void CDeviceTalk::OnControlGeneralEvent(int /*iWndIndex*/, Control_GeneralEvent_e iEvent, const QVariant& param1,
                                        const QVariant& param2)
{
    switch (iEvent) {
    case CtrlEvent_TalkBusy:
        return ShowBusyNotice(param1.toInt());
    case CtrlEvent_TalkResult: {
        const int iResult = param2.toInt();
        // WndResult_Failed gets no notice here, but it still clears the own talk and puts the
        // dialog into its failed state.
        if (iResult != 0 && iResult != WndResult_Failed)
            ShowNotice(Vicore::CErrorCode::GetErroCodeInfor(tr("Failed to enable talk"), iResult, true, -1));
        // After a failure there is no own talk left for the destructor to stop.
        if (iResult != 0)
            m_strOwnTalk.clear();
        if (m_pDialog)
            m_pDialog->SetResult(iResult == 0, {});
        return;
    }
    case CtrlEvent_TalkStopFailed:
        // A failed stop is reported and nothing more; neither the dialog nor the own talk changes.
        if (param1.toInt() != 0)
            ShowNotice(Vicore::CErrorCode::GetErroCodeInfor(tr("Failed to stop audio talk"), param1.toInt(), true, -1));
        return;
    case CtrlEvent_TalkMediaRefused:
        m_strOwnTalk.clear();
        return ShowRefusedMedia(param1);
    default:
        return;
    }
}

void CDeviceTalk::OnRestartDeviceTalk(QString strCameraid)
{
    if (!m_pControl || !m_pDialog || strCameraid.isEmpty())
        return;
    // A restart repeats the busy check, as another talk may have begun since the failure. It does
    // not ask for media settings again.
    const int iBusy = m_pControl->CheckTalkBusy(strCameraid);
    if (iBusy == 0) {
        const int iResult = m_pControl->StartTalk(strCameraid);
        if (iResult == 0) {
            m_strOwnTalk = strCameraid.toStdString();
            m_pDialog->SetConnecting();
        } else {
            m_pDialog->SetResult(false, {});
        }
    } else if (iBusy != TalkBusy_Broadcasting) {
        m_pDialog->SetResult(false, {});
    }
}

void CDeviceTalk::OnStopDeviceTalk(std::string strDevCode)
{
    if (m_pControl)
        m_pControl->StopTalk(strDevCode);
    // The stopped device may differ from the one started last, and the record of that one must
    // then survive.
    if (strDevCode == m_strOwnTalk)
        m_strOwnTalk.clear();
    if (m_pDialog)
        m_pDialog->hide();
}

void CDeviceTalk::OnNotify(const GroupLogical::IGroupObserver::Param& param)
{
    // Filtering here keeps notices other than deletions out of the event queue.
    if (param.eKind == GroupLogical::GroupNotice_e::DevicesDeleted)
        emit SignalNotifyGroupManagerState(param);
}

void CDeviceTalk::OnNotifyGroupManagerState(GroupLogical::IGroupObserver::Param struParam)
{
    // The notice was queued, so the control may have been cleared in the meantime.
    if (!m_pControl)
        return;
    // This is whatever device the control is talking to now, whether or not this component started
    // the talk.
    const std::string strTalking = m_pControl->GetTalkingChannel();
    if (strTalking.empty())
        return;
    for (const auto& deleted : struParam.vecDeleted) {
        if (deleted.strId != strTalking)
            continue;
        // The talk is stopped before the dialog shows why; the dialog stays open on its failed
        // page.
        m_pControl->StopTalk(strTalking);
        if (m_pDialog)
            m_pDialog->SetResult(false, tr("The corresponding resource could not be found or you do not have "
                                           "permission to access the resource."));
        // There is one talking channel, so once it is found the rest of the list does not matter.
        return;
    }
}

} // namespace WindowModule
