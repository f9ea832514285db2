/*
 * Runs the card that fills an intercom window without video. Once it has a control, a site, a
 * channel and perhaps a door channel, it looks up the device, chooses which buttons to offer and
 * observes the device, the door and the door managers. Their notices are re-emitted as signals
 * over queued connections, so the widgets change only from the event loop. Call buttons merely
 * emit a signal for the owner to act on, while unlocking goes straight to the door manager and
 * opening video goes through the control.
 */
#include "WindowModule/VideoIntercom/VideoIntercomCardWgt.h"

#include "WindowModule/Door/DoorCardWgt.h"
#include "WindowModule/Utils/DeviceCardRow.h"
#include "WindowModule/VideoIntercom/IntercomRules.h"
#include "WindowModule/VideoIntercom/VideoIntercomControl.h"
#include "api/user/UserManager.h"
#include "facade/InterfaceSetManager.h"
#include "widgets/Skin.h"
#include "widgets/WyButtons.h"
#include "widgets/WyTimeMeter.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>
#include <ctime>

namespace WindowModule {

using namespace AccessControlLogical;

namespace {

constexpr QSize CardSize(200, 130);
constexpr QSize ButtonSize(32, 32);

/// The device behind the card's channel, which may be the device's own id.
bool FindDevice(GroupLogical::IGroup& group, const std::string& strId, GroupLogical::DeviceInfo_t& device)
{
    return group.GetDevInfoByChnID(strId, device) || group.GetDevInfoByCode(strId, device);
}

} // namespace

CVideoIntercomCardWgt::CVideoIntercomCardWgt(QWidget* pParent) : QWidget(pParent)
{
    setObjectName("CVideoIntercomCardWgt");
    setAttribute(Qt::WA_StyledBackground);
    auto* pOuter = new QVBoxLayout(this);
    pOuter->setSpacing(0);
    pOuter->setContentsMargins(11, 11, 11, 11);
    auto* pWidget = new QWidget(this);
    pWidget->setObjectName("widget");
    pOuter->addWidget(pWidget);
    auto* pColumn = new QVBoxLayout(pWidget);
    pColumn->setSpacing(6);
    pColumn->setContentsMargins(11, 11, 11, 11);

    auto* pTop = new QHBoxLayout;
    pTop->setObjectName("horizontalLayout_3");
    m_pWaitTime = new QLabel(pWidget);
    m_pWaitTime->setObjectName("labWaitTime");
    m_pWaitTime->hide();
    pTop->addWidget(m_pWaitTime);
    pColumn->addLayout(pTop);

    const DeviceCardRow_t row = MakeDeviceCardRow(pWidget, "horizontalLayout_2", 6, "lbDoor", {60, 70}, 17);
    m_pDoor = row.pPicture;
    m_pName = row.pName;
    QHBoxLayout* pButtons = row.pButtons;
    AddButton(pButtons, "btnOpenDoor", tr("Unlock"), "20_general_lock.svg");
    AddButton(pButtons, "btnIntercom", tr("Intercom"), "20_general_call_on.svg");
    AddButton(pButtons, "btnCloseIntercom", tr("Close Audio Call"), "20_general_call_off.svg");
    AddButton(pButtons, "btnOpenVideoCall", tr("Open Video Call"), "20_general_parkinglotopen.svg");
    AddButton(pButtons, "btnCloseVideoCall", tr("Close Video Call"), "20_devsort_anpr.svg");
    AddButton(pButtons, "btnOpenVideo", tr("Open Video"), "20_video_play.svg");
    pButtons->addStretch();
    pColumn->addLayout(row.pRow);

    WYGUI::WyGhostButton* pUnlock = Button("btnOpenDoor");
    QIcon lockIcon(RMX::IconPath("20_general_lock.svg"));
    // The second picture belongs to the On state, so a checked button shows the open lock without
    // any code swapping icons.
    lockIcon.addFile(RMX::IconPath("20_general_unlock.svg"), {}, QIcon::Normal, QIcon::On);
    pUnlock->setIcon(lockIcon);
    pUnlock->setCheckable(true);
    // Stays hidden until SetChannel() finds a device that can be unlocked.
    pUnlock->hide();
    Button("btnCloseIntercom")->setEnabled(false);
    for (const char* szHidden : {"btnOpenVideoCall", "btnCloseVideoCall", "btnOpenVideo"})
        Button(szHidden)->hide();

    connect(pUnlock, &QPushButton::clicked, this, &CVideoIntercomCardWgt::OnBtnOpenIntercomDoor);
    connect(Button("btnIntercom"), &QPushButton::clicked, this, &CVideoIntercomCardWgt::OnBtnIntercomClicked);
    // Both call buttons share one slot, and so do both close buttons below; the receiver of the
    // signal cannot tell which of the two was pressed.
    connect(Button("btnOpenVideoCall"), &QPushButton::clicked, this, &CVideoIntercomCardWgt::OnBtnIntercomClicked);
    connect(Button("btnCloseIntercom"), &QPushButton::clicked, this, &CVideoIntercomCardWgt::OnBtnCloseIntercomClicked);
    connect(Button("btnCloseVideoCall"), &QPushButton::clicked, this,
            &CVideoIntercomCardWgt::OnBtnCloseIntercomClicked);
    connect(Button("btnOpenVideo"), &QPushButton::clicked, this, &CVideoIntercomCardWgt::OnBtnOpenVideo);

    resize(CardSize);
    RMX::ApplyStyleSheet(this, "WindowModule");

    m_pMeter = new WYGUI::WyTimeMeter(this);
    connect(m_pMeter, &WYGUI::WyTimeMeter::SignalUpdateFormatTime, this, &CVideoIntercomCardWgt::OnUpdateFormatTime);

    // Queued connections store copies of their arguments, so these types have to be known to Qt's
    // meta-type system or the slots would not be called.
    qRegisterMetaType<GroupLogical::IChannelObserver::Param>();
    qRegisterMetaType<GroupLogical::IDeviceObserver::Param>();
    qRegisterMetaType<IDoorManagerObserver::Param>();
    // Queued delivery runs the slot later in this widget's thread, whichever thread the notice
    // came in on. A slot can therefore run after Clear() and has to cope with objects that are
    // gone.
    connect(this, &CVideoIntercomCardWgt::SignalNotifyChannelState, this, &CVideoIntercomCardWgt::OnNotifyChannelState,
            Qt::QueuedConnection);
    connect(this, &CVideoIntercomCardWgt::SignalNotifyDeviceState, this, &CVideoIntercomCardWgt::OnNotifyDeviceState,
            Qt::QueuedConnection);
    connect(this, &CVideoIntercomCardWgt::SignalNotifyDoorManagerState, this,
            &CVideoIntercomCardWgt::OnNotifyDoorManagerState, Qt::QueuedConnection);
}

CVideoIntercomCardWgt::~CVideoIntercomCardWgt()
{
    // Detaching comes first, while the whole object still exists, so that no notice reaches a
    // partly destroyed card.
    m_doorManagers.DetachObservers();
    m_objects.DetachObservers();
}

// The object name doubles as the key in m_buttons. A second button under the same name would
// replace the first in the map, though both would stay in the layout.
WYGUI::WyGhostButton* CVideoIntercomCardWgt::AddButton(QLayout* pLayout, const char* szName, const QString& strTip,
                                                       const char* szIcon)
{
    auto* pButton = new WYGUI::WyGhostButton(this);
    pButton->setObjectName(szName);
    pButton->SetMainStyle();
    pButton->setFixedSize(ButtonSize);
    pButton->setToolTip(strTip);
    pButton->setIcon(QIcon(RMX::IconPath(szIcon)));
    pLayout->addWidget(pButton);
    m_buttons[szName] = pButton;
    return pButton;
}

// Gives null for a name that was not added. The methods here use the result directly, so the names
// they pass must match those in the constructor letter for letter.
WYGUI::WyGhostButton* CVideoIntercomCardWgt::Button(const char* szName) const
{
    const auto position = m_buttons.find(szName);
    return position == m_buttons.end() ? nullptr : position->second;
}

std::shared_ptr<GroupLogical::IGroup> CVideoIntercomCardWgt::Group() const
{
    return Vicore::GetGroup(m_pFacade, m_iSiteId);
}

// Asks for the door manager of m_iSiteId, so it depends on SetSiteId() as well as on SetControl().
// Null means that some link of the chain is absent, and callers check for it.
std::shared_ptr<IDoorManager> CVideoIntercomCardWgt::DoorManager() const
{
    auto* pAccess = m_pFacade ? m_pFacade->GetAccessControlManager() : nullptr;
    return pAccess ? pAccess->GetDoorManager(m_iSiteId) : nullptr;
}

// Has to run before SetSiteId() and SetChannel(), because both work through m_pFacade, which is
// set here. It observes the door manager of the user's own session; that of another site is added
// by SetSiteId().
void CVideoIntercomCardWgt::SetControl(CVideoIntercomControl* pControl)
{
    m_pControl = pControl;
    m_pFacade = pControl ? pControl->GetInterfaceSetManager() : nullptr;
    auto* pAccess = m_pFacade ? m_pFacade->GetAccessControlManager() : nullptr;
    if (pAccess && m_pFacade->GetUserManager())
        m_doorManagers.AttachObserver(pAccess->GetDoorManager(m_pFacade->GetUserManager()->GetSessionId()),
                                      static_cast<IDoorManagerObserver*>(this));
}

void CVideoIntercomCardWgt::SetSiteId(int iSiteId)
{
    // After SetSiteId(3) a call with 5 changes nothing, whereas a first call with 0 or -1 still
    // leaves room for a real site.
    if (m_iSiteId > 0)
        return;
    m_iSiteId = iSiteId;
    auto* pAccess = m_pFacade ? m_pFacade->GetAccessControlManager() : nullptr;
    // If the site is the session itself, SetControl() has already attached to its door manager,
    // and a second attachment is avoided.
    if (pAccess && m_pFacade->GetUserManager() && iSiteId != m_pFacade->GetUserManager()->GetSessionId())
        m_doorManagers.AttachObserver(pAccess->GetDoorManager(iSiteId), static_cast<IDoorManagerObserver*>(this));
}

// Takes effect until a device has been acquired; after that, further calls return at once until
// Clear() lets the device go. Group() needs the facade and the site, so both must be set
// beforehand.
void CVideoIntercomCardWgt::SetChannel(const QString& strChannelId)
{
    const auto pGroup = Group();
    if (!m_pFacade || !m_pFacade->GetLocalConfig() || !pGroup || strChannelId.isEmpty() || m_pDevice)
        return;
    GroupLogical::DeviceInfo_t device;
    if (!FindDevice(*pGroup, strChannelId.toStdString(), device))
        return;
    // The card offers either unlocking or linked video, not both: the video button is considered
    // only for a device without unlock.
    if (IntercomRules::CardOffersUnlock(device.iType, device.ullCapabilities)) {
        Button("btnOpenDoor")->show();
    } else {
        GroupLogical::ChannelInfo_t channel;
        // A link on the channel or on its device is enough. If the channel lookup fails, the
        // device's own links decide, and OnBtnOpenVideo() searches in the same order.
        const bool bLinked =
            (pGroup->GetChannelInfoByCode(strChannelId.toStdString(), channel) && !channel.vecLinkedChannels.empty())
            || !device.vecLinkedChannels.empty();
        Button("btnOpenVideo")->setVisible(bLinked);
    }
    // Stored before the device is acquired, so the id stays available to GetCallChannelId() and
    // OnBtnOpenVideo() even if acquiring fails.
    m_strChannelId = strChannelId;
    // A station without doors never gets a door channel, whose device names the card; it is named here then.
    if (m_pName->text().isEmpty()) {
        m_pName->setText(QString::fromStdString(device.strName));
        m_pName->setToolTip(m_pName->text());
    }

    m_pDevice = pGroup->AcquireDevice(device.strId);
    if (!m_pDevice)
        return;
    m_objects.AttachObserver(m_pDevice, static_cast<GroupLogical::IDeviceObserver*>(this));
    m_bOnline = m_pDevice->GetInfo().IsOnline();
    Button("btnIntercom")->setEnabled(m_bOnline);
    Button("btnCloseIntercom")->setEnabled(false);
}

// The first door channel that can be acquired stays until Clear(). Its id is stored only after
// that success, and SetDoorState() compares against it.
void CVideoIntercomCardWgt::SetDoorChannel(const QString& strDoorChannelId)
{
    const auto pGroup = Group();
    if (!pGroup || m_pDoorChannel || strDoorChannelId.isEmpty())
        return;
    m_pDoorChannel = pGroup->AcquireChannel(strDoorChannelId.toStdString());
    if (!m_pDoorChannel)
        return;
    m_objects.AttachObserver(m_pDoorChannel, static_cast<GroupLogical::IChannelObserver*>(this));
    m_strDoorChannelId = strDoorChannelId;
    ShowDoorDeviceName();
}

// Replaces the name that SetChannel() may have put in, so the door's device wins over the called
// one. If the lookup fails, the old name and online state remain.
void CVideoIntercomCardWgt::ShowDoorDeviceName()
{
    const auto pGroup = Group();
    GroupLogical::DeviceInfo_t device;
    if (!m_pDoorChannel || !pGroup || !pGroup->GetDevInfoByChnID(m_pDoorChannel->GetInfo().strId, device))
        return;
    m_bOnline = device.IsOnline();
    const QString strName = QString::fromStdString(device.strName);
    m_pName->setText(strName);
    m_pName->setToolTip(strName);
}

QString CVideoIntercomCardWgt::GetChannelId() const
{
    return m_pDoorChannel ? QString::fromStdString(m_pDoorChannel->GetInfo().strId) : QString();
}

// Changes only whether the buttons can be pressed; which of them is visible is up to
// OnUpdateBtnState().
void CVideoIntercomCardWgt::SetIntercomBtnEnabled(bool bIntercom, bool bClose)
{
    Button("btnIntercom")->setEnabled(bIntercom);
    Button("btnCloseIntercom")->setEnabled(bClose);
}

void CVideoIntercomCardWgt::StopCallTime()
{
    m_pMeter->Stop();
    m_pWaitTime->hide();
}

void CVideoIntercomCardWgt::OnUpdateFormatTime(QString strTime)
{
    m_pWaitTime->setText(strTime);
}

void CVideoIntercomCardWgt::OnBtnIntercomClicked()
{
    // Only a site with a connection can be called.
    const std::shared_ptr<UserLogical::ILoginManager> pLogin =
        m_pFacade && m_pFacade->GetUserManager() ? m_pFacade->GetUserManager()->GetLoginManager(m_iSiteId) : nullptr;
    // Without a login manager for the site nothing is emitted, so the owner never hears of the
    // click.
    if (!pLogin)
        return;
    UserLogical::CurrentLoginInfo_t login;
    login.iLoginTime = std::time(nullptr);
    pLogin->GetCurrentLoginInfo(login);
    // The wait counts from here, unless the window refuses the call as it hears of it and stops it again.
    if (!login.bServerTimesCalls) {
        m_pMeter->Start();
        m_pWaitTime->show();
    }
    // Emitted last on purpose: a directly connected owner may call StopCallTime() during the emit.
    // If the meter started afterwards, it would go on counting a refused call.
    emit SingnalIntercomBtnClicked(true);
}

void CVideoIntercomCardWgt::OnBtnCloseIntercomClicked()
{
    // The meter is not stopped here; that happens when StopCallTime() is called.
    emit SingnalIntercomBtnClicked(false);
}

void CVideoIntercomCardWgt::OnBtnOpenIntercomDoor()
{
    WYGUI::WyGhostButton* pUnlock = Button("btnOpenDoor");
    const auto pDoors = DoorManager();
    if (!pDoors || !m_pDoorChannel || !m_bOnline)
        return;
    // A click toggles a checkable button before this slot runs, so checked means it has just been
    // switched on.
    if (!pUnlock->isChecked())
        return;
    pDoors->ControlDoor(m_pDoorChannel->GetInfo().strId, DoorCommand_e::Open);
    // Disabled and still checked for UnlockHoldMs, which prevents a second command in that time.
    // The timer is tied to this widget and does not fire once the widget is destroyed.
    pUnlock->setEnabled(false);
    QTimer::singleShot(UnlockHoldMs, this, &CVideoIntercomCardWgt::OnCloseLock);
}

// Only puts the button back to rest and sends no command to the door. setChecked() does not emit
// clicked, so the unlock slot is not entered again.
void CVideoIntercomCardWgt::OnCloseLock()
{
    WYGUI::WyGhostButton* pUnlock = Button("btnOpenDoor");
    pUnlock->setChecked(false);
    pUnlock->setEnabled(true);
}

void CVideoIntercomCardWgt::OnBtnCloseIntercomDoor()
{
    const auto pDoors = DoorManager();
    if (pDoors && m_pDoorChannel && m_bOnline)
        pDoors->ControlDoor(m_pDoorChannel->GetInfo().strId, DoorCommand_e::Close);
}

void CVideoIntercomCardWgt::ControlDoor(bool bOpen)
{
    if (bOpen)
        OnBtnOpenIntercomDoor();
    else
        OnBtnCloseIntercomDoor();
}

void CVideoIntercomCardWgt::OnBtnOpenVideo()
{
    const auto pGroup = Group();
    GroupLogical::ChannelInfo_t channel;
    GroupLogical::DeviceInfo_t device;
    if (!pGroup || !m_pControl)
        return;
    std::vector<std::string> links;
    if (pGroup->GetChannelInfoByCode(m_strChannelId.toStdString(), channel))
        links = channel.vecLinkedChannels;
    // The device is asked only if the channel has no links of its own.
    if (links.empty() && FindDevice(*pGroup, m_strChannelId.toStdString(), device))
        links = device.vecLinkedChannels;
    if (links.empty())
        return;
    const QString strFirst = QString::fromStdString(links.front());
    // Only the first link is opened. It is sent twice, bare and with the suffix: a link "12" goes
    // out as "12" and "12$1$0$0".
    m_pControl->RequestOpenVideo(m_iWndIndex, strFirst, strFirst + "$1$0$0");
}

// Updates for other doors are dropped. The state is stored before the picture is loaded, so a
// picture that fails to load leaves the old one on show but the new state in force.
void CVideoIntercomCardWgt::SetDoorState(const QString& strDoorChannelId, bool bOpen)
{
    if (strDoorChannelId != m_strDoorChannelId)
        return;
    m_iDoorState = bOpen ? DoorOpen_Open : DoorOpen_Closed;
    QPixmap picture;
    if (picture.load(RMX::GetSkinPath("public/AccessControlUI", bOpen ? "door-open.png" : "door-close.png")))
        m_pDoor->setPixmap(picture.scaled(m_pDoor->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

void CVideoIntercomCardWgt::OnUpdateBtnState(bool isOpen)
{
    Button("btnIntercom")->setVisible(!isOpen);
    Button("btnCloseIntercom")->setVisible(isOpen);
}

// Detaches before releasing the pointers, so the observed objects are still held while the card
// unregisters. With both pointers empty, SetChannel() and SetDoorChannel() accept new ids again;
// the site stays as it was.
void CVideoIntercomCardWgt::Clear()
{
    m_objects.DetachObservers();
    m_pDevice.reset();
    m_pDoorChannel.reset();
}

// Goes further than Clear(): door results no longer arrive, and without a control OnBtnOpenVideo()
// does nothing.
void CVideoIntercomCardWgt::Release()
{
    Clear();
    m_doorManagers.DetachObservers();
    m_pControl = nullptr;
}

// Notices

void CVideoIntercomCardWgt::OnNotify(const GroupLogical::IChannelObserver::Param& param)
{
    // Touches no member or widget here; the queued connection carries a copy of the notice to the
    // slot. The other two overloads work alike.
    emit SignalNotifyChannelState(param);
}

void CVideoIntercomCardWgt::OnNotify(const GroupLogical::IDeviceObserver::Param& param)
{
    emit SignalNotifyDeviceState(param);
}

void CVideoIntercomCardWgt::OnNotify(const IDoorManagerObserver::Param& param)
{
    emit SignalNotifyDoorManagerState(param);
}

void CVideoIntercomCardWgt::OnNotifyDeviceState(GroupLogical::IDeviceObserver::Param stuParam)
{
    if (stuParam.eKind != GroupLogical::DeviceNotice_e::StatusChanged)
        return;
    // Read afresh from the device rather than from the notice. Clear() may have released the
    // device while the notice was queued, and the card then counts as offline.
    m_bOnline = m_pDevice && m_pDevice->GetInfo().IsOnline();
    Button("btnIntercom")->setEnabled(m_bOnline);
    emit signalDeviceStatue(m_bOnline);
}

void CVideoIntercomCardWgt::OnNotifyChannelState(GroupLogical::IChannelObserver::Param struParam)
{
    if (struParam.eKind == GroupLogical::ChannelNotice_e::InfoChanged) {
        ShowDoorDeviceName();
    } else {
        // Set before the lookup, because ShowDoorDeviceName() overwrites it if the device can
        // still be found; offline stands only when it cannot.
        m_bOnline = false;
        m_iDoorState = DoorOpen_Closed;
        ShowDoorDeviceName();
    }
}

void CVideoIntercomCardWgt::OnNotifyDoorManagerState(IDoorManagerObserver::Param struParam)
{
    // Only failed commands matter here. After a success the button is left to the timer.
    if (struParam.eKind != DoorNotice_e::ControlResult || struParam.iResult == 0)
        return;
    WYGUI::WyGhostButton* pUnlock = Button("btnOpenDoor");
    // Undoes the toggle of the click: the button was checked when the command went out, so
    // flipping it shows the closed lock again, without waiting out the 5000 ms.
    pUnlock->setChecked(!pUnlock->isChecked());
    pUnlock->setEnabled(true);
}

} // namespace WindowModule
