#include "WindowModule/Door/DoorCardWgt.h"

#include "WindowModule/Utils/DeviceCardRow.h"
#include "api/user/UserManager.h"
#include "facade/InterfaceSetManager.h"
#include "widgets/Skin.h"
#include "widgets/WyButtons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace WindowModule {

using namespace AccessControlLogical;

namespace {

constexpr QSize CardSize(200, 130);
constexpr QSize DoorPictureSize(60, 70);
constexpr QSize ButtonSize(32, 32);

WYGUI::WyGhostButton* MakeButton(QWidget* pParent, const char* szName, const QString& strIcon, const QString& strTip)
{
    auto* pButton = new WYGUI::WyGhostButton(pParent);
    pButton->setObjectName(szName);
    pButton->SetMainStyle();
    pButton->setFixedSize(ButtonSize);
    pButton->setIcon(QIcon(RMX::IconPath(strIcon)));
    pButton->setToolTip(strTip);
    pButton->setEnabled(false);
    return pButton;
}

} // namespace

QString DoorPictureName(int iMode, int iOpenState)
{
    switch (iMode) {
    case DoorCard_Normal:
        return iOpenState == DoorOpen_Open ? "door-open.png" : "door-close.png";
    case DoorCard_AlwaysOpen:
        return "60_illus_door_alwaysopen_normal.png";
    case DoorCard_AlwaysClosed:
        return "60_illus_door_alwaysclose_normal.png";
    default:
        return {};
    }
}

CDoorCardWgt::CDoorCardWgt(QWidget* pParent) : QWidget(pParent)
{
    setObjectName("CDoorCardWgt");
    setAttribute(Qt::WA_StyledBackground);
    auto* pOuter = new QVBoxLayout(this);
    pOuter->setContentsMargins(0, 0, 0, 0);
    auto* pWidget = new QWidget(this);
    pWidget->setObjectName("widget");
    pOuter->addWidget(pWidget);

    auto* pColumn = new QVBoxLayout(pWidget);
    pColumn->setSpacing(6);
    pColumn->setContentsMargins(11, 11, 11, 11);
    pColumn->addStretch();
    const DeviceCardRow_t row = MakeDeviceCardRow(pWidget, "horizontalLayout_2", 6, "lbDoor", DoorPictureSize, 20);
    m_pDoor = row.pPicture;
    m_pName = row.pName;
    QHBoxLayout* pButtons = row.pButtons;
    m_pOpen = MakeButton(pWidget, "btnOpenDoor", "20_general_door_open.svg", tr("Open Door"));
    m_pClose = MakeButton(pWidget, "btnCloseDoor", "20_general_door_close.svg", tr("Close Door"));
    pButtons->addWidget(m_pOpen);
    pButtons->addWidget(m_pClose);
    pButtons->addStretch();
    pColumn->addLayout(row.pRow);
    resize(CardSize);
    RMX::ApplyStyleSheet(this, "WindowModule");

    connect(m_pOpen, &QPushButton::clicked, this, &CDoorCardWgt::OnBtnOpenDoor);
    connect(m_pClose, &QPushButton::clicked, this, &CDoorCardWgt::OnBtnCloseDoor);

    qRegisterMetaType<GroupLogical::IChannelObserver::Param>();
    qRegisterMetaType<GroupLogical::IGroupObserver::Param>();
    qRegisterMetaType<IAccessStateManagerObserver::Param>();
    connect(this, &CDoorCardWgt::SignalNotifyChannelState, this, &CDoorCardWgt::OnNotifyChannelState,
            Qt::QueuedConnection);
    connect(this, &CDoorCardWgt::SignalNotifyGroupManagerState, this, &CDoorCardWgt::OnNotifyGroupManagerState,
            Qt::QueuedConnection);
    connect(this, &CDoorCardWgt::SignalNotifyAccessStateManagerState, this,
            &CDoorCardWgt::OnNotifyAccessStateManagerState, Qt::QueuedConnection);
}

CDoorCardWgt::~CDoorCardWgt()
{
    m_stateObserver.DetachObservers();
    m_channelObservers.DetachObservers();
}

std::shared_ptr<GroupLogical::IGroup> CDoorCardWgt::Group() const
{
    return Vicore::GetGroup(m_pFacade, m_channel.iSessionID);
}

void CDoorCardWgt::SetInterfaceSetManager(Vicore::CInterfaceSetManager* pFacade)
{
    m_pFacade = pFacade;
    m_stateObserver.DetachObservers();
    m_pAccessStates.reset();
    auto* pAccess = pFacade ? pFacade->GetAccessControlManager() : nullptr;
    auto* pUsers = pFacade ? pFacade->GetUserManager() : nullptr;
    if (!pAccess || !pUsers)
        return;
    m_pAccessStates = pAccess->GetAccessStateManager(pUsers->GetSessionId());
    m_stateObserver.AttachObserver(m_pAccessStates, static_cast<IAccessStateManagerObserver*>(this));
}

void CDoorCardWgt::SetChannel(const SiteChannelInfo_t& channel)
{
    if (!m_pFacade || !m_pFacade->GetGroupManager())
        return;
    const auto pGroup = Vicore::GetGroup(m_pFacade, channel.iSessionID);
    if (!pGroup)
        return;
    m_channel = channel;
    m_channelObservers.AttachObserver(pGroup, static_cast<GroupLogical::IGroupObserver*>(this));
    if (m_pChannel || channel.strChannelId.isEmpty())
        return;
    const std::string strId = channel.strChannelId.toStdString();
    m_pChannel = pGroup->AcquireChannel(strId);
    if (!m_pChannel)
        return;
    GroupLogical::DeviceInfo_t device;
    if (pGroup->GetDevInfoByChnID(strId, device))
        m_strDeviceId = device.strId;
    m_channelObservers.AttachObserver(m_pChannel, static_cast<GroupLogical::IChannelObserver*>(this));
    // The door's own state: a door channel can be offline on a device that is online.
    m_bOnline = m_pChannel->GetInfo().IsOnline();
    SetButtonsEnabled(m_bOnline);
    ShowName();
}

QString CDoorCardWgt::GetChannelName() const
{
    return m_pChannel ? QString::fromStdString(m_pChannel->GetInfo().strName) : QString();
}

void CDoorCardWgt::ShowName()
{
    const QString strName = GetChannelName();
    m_pName->setText(strName);
    m_pName->setToolTip(strName);
}

void CDoorCardWgt::SetButtonsEnabled(bool bEnabled)
{
    m_pOpen->setEnabled(bEnabled);
    m_pClose->setEnabled(bEnabled);
}

void CDoorCardWgt::Clear()
{
    m_channelObservers.DetachObservers();
    m_pChannel.reset();
}

void CDoorCardWgt::UnInit()
{
    m_stateObserver.DetachObservers();
    m_pAccessStates.reset();
    Clear();
}

void CDoorCardWgt::ControlDoor(bool bOpen)
{
    auto* pAccess = m_pFacade ? m_pFacade->GetAccessControlManager() : nullptr;
    if (!pAccess || !m_pChannel || !m_bOnline)
        return;
    // A failure comes back as a door-manager notice, which the door control shows.
    if (const auto pDoors = pAccess->GetDoorManager(m_channel.iSessionID))
        pDoors->ControlDoor(m_channel.strChannelId.toStdString(), bOpen ? DoorCommand_e::Open : DoorCommand_e::Close);
}

void CDoorCardWgt::OnBtnOpenDoor()
{
    ControlDoor(true);
}

void CDoorCardWgt::OnBtnCloseDoor()
{
    ControlDoor(false);
}

void CDoorCardWgt::SetDoorOpenState(int iState, bool bExplicit)
{
    if (bExplicit)
        m_iOpenState = iState;
    else
        m_iOpenState =
            m_pChannel && m_pAccessStates && m_pAccessStates->IsDoorOpen(m_channel.strChannelId.toStdString())
                ? DoorOpen_Open
                : DoorOpen_Closed;
    RefreshDoorMode();
    Redraw();
}

void CDoorCardWgt::UpdateDoorOpenState(const SiteChannelInfo_t& channel, bool bOpen)
{
    if (channel.strChannelId != m_channel.strChannelId || channel.iSessionID != m_channel.iSessionID)
        return;
    m_iOpenState = bOpen ? DoorOpen_Open : DoorOpen_Closed;
    SetButtonsEnabled(m_bOnline);
    RefreshDoorMode();
    Redraw();
}

void CDoorCardWgt::RefreshDoorMode()
{
    if (!m_pChannel || !m_pAccessStates)
        return;
    const std::string strId = m_channel.strChannelId.toStdString();
    m_pAccessStates->RequestDoorStates({strId});
    DoorState_e eState{};
    if (!m_pAccessStates->GetDoorState(strId, eState))
        return;
    if (eState == DoorState_e::Normal)
        m_iDoorMode = DoorCard_Normal;
    else if (eState == DoorState_e::AlwaysClosed)
        m_iDoorMode = DoorCard_AlwaysClosed;
    else if (eState == DoorState_e::AlwaysOpen)
        m_iDoorMode = DoorCard_AlwaysOpen;
}

void CDoorCardWgt::Redraw()
{
    const QString strName = DoorPictureName(m_iDoorMode, m_iOpenState);
    QPixmap picture;
    if (strName.isEmpty() || !picture.load(RMX::GetSkinPath("public/AccessControlUI", strName)))
        return;
    m_pDoor->setPixmap(picture.scaled(m_pDoor->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

void CDoorCardWgt::OnNotify(const GroupLogical::IChannelObserver::Param& param)
{
    emit SignalNotifyChannelState(param);
}

void CDoorCardWgt::OnNotify(const GroupLogical::IGroupObserver::Param& param)
{
    using GroupLogical::GroupNotice_e;
    if (param.eKind == GroupNotice_e::DeviceStatus || param.eKind == GroupNotice_e::ChannelStatus)
        emit SignalNotifyGroupManagerState(param);
}

void CDoorCardWgt::OnNotify(const IAccessStateManagerObserver::Param& param)
{
    if (param.eKind == AccessStateNotice_e::DoorStatus || param.eKind == AccessStateNotice_e::StatesRead)
        emit SignalNotifyAccessStateManagerState(param);
}

void CDoorCardWgt::OnNotifyChannelState(GroupLogical::IChannelObserver::Param struParam)
{
    if (struParam.eKind == GroupLogical::ChannelNotice_e::InfoChanged && m_pChannel)
        ShowName();
}

void CDoorCardWgt::OnNotifyAccessStateManagerState(IAccessStateManagerObserver::Param struParam)
{
    if (struParam.eKind != AccessStateNotice_e::DoorStatus
        || struParam.strChannelId != m_channel.strChannelId.toStdString())
        return;
    m_iDoorMode = int(struParam.eMode);
    RefreshDoorMode();
    Redraw();
}

void CDoorCardWgt::OnNotifyGroupManagerState(GroupLogical::IGroupObserver::Param struParam)
{
    if (struParam.iSessionId != m_channel.iSessionID)
        return;
    const bool bDevices = struParam.eKind == GroupLogical::GroupNotice_e::DeviceStatus;
    const std::string& strMine = bDevices ? m_strDeviceId : m_channel.strChannelId.toStdString();
    for (const auto& status : struParam.vecStatus) {
        if (status.strId != strMine)
            continue;
        m_iOpenState = DoorOpen_Closed;
        m_bOnline = status.eStatus == GroupLogical::DeviceStatus_e::Online;
        SetButtonsEnabled(m_bOnline);
        emit SignalChnStateChanged(m_bOnline);
        if (m_bOnline) {
            Clear();
            SetChannel(m_channel);
        }
        return;
    }
}

} // namespace WindowModule
