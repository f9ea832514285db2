// The door-station call dialog's form, video, talk sound, snapshot and recording, doors and overlay labels.

#include "WebBusinessModule/AccessMainControl/VTCallDialog.h"

#include "MonitorUI/UI/VideoPlayer/PlayerWnd.h"
#include "WebBusinessModule/AccessMainControl/CallCommon.h"
#include "WebBusinessModule/AccessMainControl/CallWidgets.h"
#include "WebBusinessModule/AccessMainControl/PortraLinkageElevatorWidget.h"
#include "WindowModule/Control/PreviewControl.h"
#include "WindowModule/WindowConfig.h"
#include "api/ResultCode.h"
#include "api/group/GroupManager.h"
#include "base/Log.h"
#include "facade/InterfaceSetManager.h"
#include "widgets/WyButtons.h"
#include "widgets/WyMenu.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace WebBusinessModule {

using namespace AccessControlLogical;

namespace {

constexpr std::chrono::milliseconds DoorReopenDelay{5000};
constexpr int VolumeStep = 655;
/// Linked cameras from this many on open in the sub stream.
constexpr int SubStreamFromLinked = 9;
constexpr int MainStream = 1;
constexpr int SubStream = 2;
/// Where the talk-time cover sits over the video area.
constexpr QPoint TalkTimeCoverPlace(4, 32);
/// What the window manager hands each live-video control of the call's area.
constexpr int CallToolBarKind = 17;

QFont LabelFont(int iPointSize, int iWeight)
{
    QFont font("Lato", iPointSize);
    font.setWeight(iWeight);
    return font;
}

/// Puts the colours into every colour group of the label's palette.
void SetLabelColours(QLabel* pLabel, const QColor& window, const QColor& text = {})
{
    QPalette palette = pLabel->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Window, window);
        if (text.isValid())
            palette.setColor(group, QPalette::WindowText, text);
    }
    pLabel->setPalette(palette);
    pLabel->setAutoFillBackground(true);
}

} // namespace

// ---- The form

void CVTCallDialog::BuildForm()
{
    m_pUi->setupUi(GetCentralWidget());
    resize(1079 + 2, 436 + GetTitleHeight() + 2);

    SetButtonIcon(m_pUi->btnOpenDoor, "20_general_door_open.svg");
    SetButtonIcon(m_pUi->btnCapture, "20_general_camera.svg");
    SetButtonIcon(m_pUi->btnRecord, "20_general_video.svg");
    SetButtonIcon(m_pUi->btnAcceptInvite, "20_general_call_on.svg");
    SetButtonIcon(m_pUi->btnRejectInvite, "20_general_call_off.svg");
    SetButtonIcon(m_pUi->btnBye, "20_general_call_off.svg");
    m_pUi->btnCapture->setToolTip(tr("Snapshot"));
    m_pUi->btnRecord->setToolTip(tr("Record Video"));
    m_pUi->btnOpenDoor->setToolTip(tr("Open Door"));

    setObjectName("CVTCallDialog");
    ApplyClassStyleSheet(this);

    m_pUi->btnOpenDoor->hide();
    m_pUi->wgtSound->hide();
    m_pUi->wgtVideoTool->setEnabled(false);
    m_pUi->btnBye->setEnabled(false);
    m_pUi->chkVolum->setChecked(true);
    m_pUi->sliderVolume->setRange(0, MaxCallVolume);
    m_pUi->sliderVolume->setSingleStep(VolumeStep);
    m_pUi->sliderVolume->setSliderPosition(MaxCallVolume);

    connect(m_pUi->btnCapture, &QPushButton::clicked, this, &CVTCallDialog::OnCaptureBtnClicked);
    connect(m_pUi->btnRecord, &QPushButton::clicked, this, &CVTCallDialog::OnRecordBtnClicked);
    connect(m_pUi->btnOpenDoor, &QPushButton::clicked, this, &CVTCallDialog::OnOpenDoorBtnClicked);
    connect(m_pUi->chkVolum, &QCheckBox::stateChanged, this, &CVTCallDialog::OnchkVolumstateChanged);
    connect(m_pUi->sliderVolume, &QSlider::valueChanged, this, &CVTCallDialog::OnVolumevalueChanged);
    connect(m_pUi->m_pPersonInfo, &CPortraLinkageElevatorWidget::SignalOpenDoor, this,
            &CVTCallDialog::OnAuthorDoorAndElevator);
}

void CVTCallDialog::InitPlayWnd()
{
    auto* pLayout = new QVBoxLayout(m_pUi->wgtPlayWnd);
    pLayout->setObjectName("verticalLayout");
    pLayout->setSpacing(0);
    pLayout->setContentsMargins(1, 1, 1, 1);
    m_pPlayWnd = new MonitorUI::CPlayerWnd(m_pUi->wgtPlayWnd);
    m_pPlayWnd->setObjectName("m_pPlayWnd");
    pLayout->addWidget(m_pPlayWnd);

    WindowModule::CWindowConfig config;
    config.SetToolBarKind(CallToolBarKind);
    config.SetRClickMenuEnabled(false);
    config.SetPanelBarFlags(3);
    config.SetPanelMode(1);
    m_pPlayWnd->SetWindowConfig(config);
    m_pPlayWnd->UpdateBarLayout();
    m_pPlayWnd->SetWindowManagerFlag(false);
    m_pPlayWnd->hide();
    m_pUi->wgtRight->hide();
    // The snapshot and record buttons stay out of sight; their handlers serve the owner.
    m_pUi->wgtTool->hide();
    connect(m_pPlayWnd, &MonitorUI::CPlayerWnd::SignalWndGeneralEvent, this, &CVTCallDialog::OnWndGeneralEvent);
}

void CVTCallDialog::InitLabels()
{
    if (!m_plbCallState) {
        m_plbCallState = new QLabel(m_pUi->wgtPlayWnd);
        m_plbCallState->setFont(LabelFont(20, 75));
        m_plbCallState->setAlignment(Qt::AlignLeft);
        m_plbCallState->setText(tr("Calling") + " " + tr("..."));
    }
    if (!m_plbCaller) {
        m_plbCaller = new QLabel(m_pUi->wgtPlayWnd);
        m_plbCaller->setFont(LabelFont(20, 75));
        m_plbCaller->setAlignment(Qt::AlignCenter);
    }
    if (!m_plbCallEnded)
        m_plbCallEnded = new QLabel(m_pUi->wgtPlayWnd);
    if (!m_plbBusy) {
        m_plbBusy = new QLabel(m_pUi->wgtPlayWnd);
        m_plbBusy->hide();
    }
    if (!m_plbTalkTime) {
        m_plbTalkTime = new QLabel(m_pUi->wgtPlayWnd);
        m_plbTalkTime->setFont(LabelFont(14, 32));
        m_plbTalkTime->setStyleSheet("margin-left: 12px;");
    }
    // Named after their members, so that the skin can size their texts: its sheet overrides the fonts set here.
    const std::pair<QLabel*, const char*> labels[] = {{m_plbCallState, "m_plbCallState"},
                                                      {m_plbCaller, "m_plbCaller"},
                                                      {m_plbCallEnded, "m_plbCallEnded"},
                                                      {m_plbBusy, "m_plbBusy"},
                                                      {m_plbTalkTime, "m_plbTalkTime"}};
    for (const auto& [pLabel, pName] : labels) {
        pLabel->setObjectName(pName);
        pLabel->setTextFormat(Qt::PlainText);
    }
    if (!m_pTalkTimeCover) {
        m_pTalkTimeCover = new CTalkTimeCover(m_pUi->wgtPlayWnd);
        PlaceTalkTimeCover();
        m_pTalkTimeCover->raise();
        m_pTalkTimeCover->show();
    }
}

void CVTCallDialog::PlaceTalkTimeCover()
{
    if (m_pTalkTimeCover)
        m_pTalkTimeCover->PlaceAt(TalkTimeCoverPlace);
}

void CVTCallDialog::UpdateLabelGeometry()
{
    const int w = m_pUi->wgtPlayWnd->width();
    const int h = m_pUi->wgtPlayWnd->height();
    m_plbCallState->setGeometry((w - 115) / 2, h / 2 + 56, 115, 56);
    m_plbCallState->setAlignment(Qt::AlignCenter);
    m_plbCaller->setGeometry((w - 280) / 2, h / 2 + 70, 280, 70);
    m_plbCaller->setAlignment(Qt::AlignCenter);

    m_plbCallEnded->setGeometry((w - 200) / 2, (h - 80) / 2, 200, 80);
    m_plbCallEnded->setText(tr("Call ended"));
    SetLabelColours(m_plbCallEnded, QColor(0, 5, 15, 150), QColor(255, 255, 255, 210));
    m_plbCallEnded->setWindowOpacity(0.6);
    m_plbCallEnded->setFont(LabelFont(20, 75));
    m_plbCallEnded->setAlignment(Qt::AlignCenter);
    m_plbCallEnded->hide();

    m_plbBusy->setGeometry((w - 200) / 2, (h - 80) / 2, 200, 80);
    m_plbBusy->setText(tr("The device is busy."));
    SetLabelColours(m_plbBusy, QColor(0, 0, 0, 200));
    m_plbBusy->setWindowOpacity(0.7);
    m_plbBusy->setFont(LabelFont(20, 75));
    m_plbBusy->setAlignment(Qt::AlignCenter);
    m_plbBusy->hide();

    m_plbTalkTime->setGeometry(0, 0, w, 32);
    SetLabelColours(m_plbTalkTime, QColor(0, 5, 15, 150), QColor(255, 255, 255, 210));
    m_plbTalkTime->setWindowOpacity(0.7);
}

void CVTCallDialog::HideCallingLabels(bool bHide)
{
    for (QLabel* pLabel : {m_plbCallState, m_plbCaller, m_plbTalkTime})
        pLabel->setHidden(bHide);
    if (m_pTalkTimeCover)
        m_pTalkTimeCover->hide();
}

void CVTCallDialog::OnUpdateFormatTime(const QString& strText)
{
    if (m_plbTalkTime->isVisible())
        m_plbTalkTime->setText(strText);
    if (m_pTalkTimeCover && m_pTalkTimeCover->isVisible())
        m_pTalkTimeCover->SetText(strText);
}

void CVTCallDialog::SetCallPage(int iPage, int iDeviceType)
{
    m_pUi->stackedWidgetVtCall->setCurrentIndex(iPage);
    m_iDeviceType = iDeviceType;
    m_pUi->wgtVideoTool->setVisible(IsDoorStation(m_iDeviceType, m_llDeviceCaps));
}

// ---- Events

void CVTCallDialog::showEvent(QShowEvent* pEvent)
{
    UpdateLabelGeometry();
    WyDialog::showEvent(pEvent);
    activateWindow();
    raise();
}

void CVTCallDialog::moveEvent(QMoveEvent*)
{
    // A cover that is a window of its own does not follow by itself.
    PlaceTalkTimeCover();
}

void CVTCallDialog::resizeEvent(QResizeEvent* pEvent)
{
    ApplyClassStyleSheet(this);
    WyDialog::resizeEvent(pEvent);
}

void CVTCallDialog::closeEvent(QCloseEvent* pEvent)
{
    m_pTimeMeter->Stop();
    m_vecLinkChannelIds.clear();
    m_vecChannelIds.clear();
    m_iOwnChannelCount = 0;
    QDialog::closeEvent(pEvent);
}

// ---- Video

void CVTCallDialog::SetSplitCount(int nSplitCount)
{
    m_pPlayWnd->SetSplitCount(SplitCountFor(nSplitCount), true);
}

void CVTCallDialog::GetDeviceChannelIds(const QString& strDeviceId, std::vector<QString>& vecChannelIds)
{
    const auto pGroup = Group(m_pInterfaceSetManager);
    GroupLogical::DeviceChannels_t stuDevice;
    if (!pGroup || !pGroup->QueryDeviceInfo(strDeviceId.toStdString(), stuDevice)
        || !stuDevice.stuDevice.IsDoorStation())
        return;
    for (const GroupLogical::ChannelInfo_t& channel : stuDevice.Channels(GroupLogical::ChannelKind_e::Video))
        vecChannelIds.push_back(QString::fromStdString(channel.strId));
}

void CVTCallDialog::OnOpenVideo()
{
    if (!m_pPlayWnd)
        return;
    const auto open = [this](int iWndIndex, const QString& strChannelId) {
        m_pPlayWnd->OpenVideo(iWndIndex, {strChannelId, -1, false, {}}, MainStream);
        GetChannelLinkInfo(strChannelId.toStdString());
    };
    if (m_vecChannelIds.size() >= 2) {
        for (std::size_t i = 0; i < m_vecChannelIds.size(); ++i)
            open(static_cast<int>(i), m_vecChannelIds[i]);
    } else if (!m_strChannelId.isEmpty()) {
        open(0, m_strChannelId);
    }
}

void CVTCallDialog::GetChannelLinkInfo(const std::string& strChannelId)
{
    if (const auto pConfig = SystemConfig(m_pInterfaceSetManager)) {
        m_setLinkQueries.insert(strChannelId);
        pConfig->RequestLinkedChannels(strChannelId);
    }
}

void CVTCallDialog::OnNotifySystemConfigState(SystemConfigParam param)
{
    if (!m_pInterfaceSetManager || param.eKind != RemoteConfigLogical::SystemConfigNotice_e::LinkedChannels
        || param.iResult != ResultCode::Success)
        return;
    // Other windows ask for linked channels too, and their cameras must not cover the caller's video.
    if (m_setLinkQueries.erase(param.strChannelId) == 0)
        return;

    QueryLinkedChannels(param.strChannelId);
    const auto pending =
        std::find(m_vecChannelIds.begin(), m_vecChannelIds.end(), QString::fromStdString(param.strChannelId));
    if (pending != m_vecChannelIds.end())
        m_vecChannelIds.erase(pending);
    if (m_vecChannelIds.empty())
        OpenLinkVideo();
}

void CVTCallDialog::QueryLinkedChannels(const std::string& strChannelId)
{
    const auto pConfig = SystemConfig(m_pInterfaceSetManager);
    if (!pConfig || !m_pPlayWnd)
        return;
    for (const std::string& strLinked : pConfig->GetLinkedChannels(strChannelId))
        m_vecLinkChannelIds.push_back(strLinked);
    m_iOpenWndCount += static_cast<int>(m_vecLinkChannelIds.size());
}

void CVTCallDialog::OpenLinkVideo()
{
    const int iLinked = static_cast<int>(m_vecLinkChannelIds.size());
    if (iLinked == 0)
        return;
    // Room for the device's own windows and the linked ones, so that no linked camera falls outside the split.
    const int iFirst = std::max(m_iOwnChannelCount, 1);
    SetSplitCount(iFirst + iLinked);
    const int iStream = iLinked < SubStreamFromLinked ? MainStream : SubStream;
    for (int i = 0; i < iLinked; ++i)
        m_pPlayWnd->OpenVideo(iFirst + i, {QString::fromStdString(m_vecLinkChannelIds[i]), -1, false, {}}, iStream);
    m_iOpenWndCount = std::max(m_iOpenWndCount, iFirst + iLinked);
    m_vecLinkChannelIds.clear();
    m_iOwnChannelCount = 0;
}

void CVTCallDialog::CloseAllVideo()
{
    if (m_pPlayWnd) {
        for (int i = 0; i < m_iOpenWndCount; ++i)
            m_pPlayWnd->CloseVideoInWnd(i);
    }
    m_iOpenWndCount = 0;
}

void CVTCallDialog::OnWndGeneralEvent(int, WindowModule::Wnd_GeneralEvent_e eEvent, QVariant param1, QVariant)
{
    switch (eEvent) {
    case WindowModule::WndEvent_FirstStream:
        OnRealFirstStreamOccour();
        break;
    case WindowModule::WndEvent_StreamClosed:
        OnHandleCloseStreamNotify(param1.toInt());
        break;
    case WindowModule::WndEvent_RecordFinished:
        m_pUi->btnRecord->setChecked(false);
        break;
    default:
        break;
    }
}

void CVTCallDialog::OnRealFirstStreamOccour()
{
    if (!m_pPlayWnd)
        return;
    const auto state = static_cast<VTCallState_e>(m_iCallState);
    if (state == VTCallState_e::Idle || state == VTCallState_e::Busy || state == VTCallState_e::BusyAtParty) {
        CloseAllVideo();
        return;
    }
    if (m_iVideoStreamReady == 0)
        m_iVideoStreamReady = 1;
    m_pUi->wgtVideoTool->setEnabled(true);
    if (m_iStreamReadyCount == 2)
        return;
    m_iStreamReadyCount = m_iAudioStreamReady + m_iVideoStreamReady;
    if (m_iStreamReadyCount == 2) {
        KLOG_INFO("OnRealFirstStreamOccour OpenSound()");
        OpenSound();
    }
}

void CVTCallDialog::OnHandleCloseStreamNotify(int iResult)
{
    if (iResult == 0)
        m_pUi->wgtVideoTool->setEnabled(false);
}

QSlider* CVTCallDialog::VolumeSlider() const
{
    return m_pUi->sliderVolume;
}

QCheckBox* CVTCallDialog::SoundCheck() const
{
    return m_pUi->chkVolum;
}

MonitorUI::CPlayerWnd* CVTCallDialog::CallPlayerWnd() const
{
    return m_pPlayWnd;
}

QAbstractButton* CVTCallDialog::RecordButton() const
{
    return m_pUi->btnRecord;
}

void CVTCallDialog::DelayOpenSound()
{
    CloseSound();
    OpenSound();
}

// ---- Doors

void CVTCallDialog::InitOpenDoorMenu()
{
    const auto pGroup = Group(m_pInterfaceSetManager);
    GroupLogical::DeviceChannels_t stuDevice;
    if (!pGroup || !pGroup->QueryDeviceInfo(m_strDeviceId.toStdString(), stuDevice))
        return;
    const auto vecDoors = stuDevice.Channels(GroupLogical::ChannelKind_e::Door);
    if (vecDoors.empty()) {
        m_pUi->btnOpenDoor->hide();
        m_pUi->wgtVideoTool->setStyleSheet("border-left: none;");
        return;
    }
    m_pUi->btnOpenDoor->show();
    if (vecDoors.size() < 2)
        return;
    if (!m_pOpenDoorMenu) {
        m_pOpenDoorMenu = new WYGUI::WyMenu(this);
        m_pOpenDoorMenu->setToolTipsVisible(true);
    }
    m_pOpenDoorMenu->clear();
    const char* const names[] = {"openDoor1", "openDoor2"};
    for (int i = 0; i < 2; ++i) {
        const QString strText = QString::fromStdString(vecDoors[i].strName) + " " + tr("Open Door");
        QAction* pAction = m_pOpenDoorMenu->AddAction(strText);
        pAction->setObjectName(names[i]);
        pAction->setToolTip(strText);
        connect(pAction, &QAction::triggered, this, &CVTCallDialog::OnOpenDoorMenuClicked);
    }
}

bool CVTCallDialog::DoorChannelsForOpening(std::vector<std::pair<std::string, std::string>>& vecDoors)
{
    const auto pGroup = Group(m_pInterfaceSetManager);
    if (!DoorManager(m_pInterfaceSetManager) || !pGroup)
        return false;
    const QString strDeviceId = GetDeviceIdByCallNumber(false);
    GroupLogical::DeviceChannels_t stuDevice;
    if (strDeviceId.isEmpty() || !pGroup->QueryDeviceInfo(strDeviceId.toStdString(), stuDevice))
        return false;
    for (const auto& door : stuDevice.Channels(GroupLogical::ChannelKind_e::Door))
        vecDoors.emplace_back(door.strId, door.strName);
    return true;
}

void CVTCallDialog::OpenDoor(const std::string& strDoorChannelId)
{
    const auto pDoors = DoorManager(m_pInterfaceSetManager);
    if (!pDoors)
        return;
    m_pUi->btnOpenDoor->setEnabled(false);
    pDoors->ControlDoor(strDoorChannelId, DoorCommand_e::Open);
    QTimer::singleShot(DoorReopenDelay, this, &CVTCallDialog::OnCloseLock);
}

void CVTCallDialog::OnOpenDoorBtnClicked()
{
    std::vector<std::pair<std::string, std::string>> vecDoors;
    if (!DoorChannelsForOpening(vecDoors))
        return;
    if (vecDoors.size() == 1)
        return OpenDoor(vecDoors.front().first);
    if (vecDoors.size() >= 2 && m_pOpenDoorMenu)
        m_pOpenDoorMenu->exec(m_pUi->btnOpenDoor->mapToGlobal(QPoint(6, m_pUi->btnOpenDoor->height() + 2)));
}

void CVTCallDialog::OnOpenDoorMenuClicked()
{
    std::vector<std::pair<std::string, std::string>> vecDoors;
    if (!DoorChannelsForOpening(vecDoors) || vecDoors.size() < 2 || !sender())
        return;
    const QString strName = sender()->objectName();
    if (strName == "openDoor1")
        OpenDoor(vecDoors[0].first);
    else if (strName == "openDoor2")
        OpenDoor(vecDoors[1].first);
}

void CVTCallDialog::OnCloseLock()
{
    m_pUi->btnOpenDoor->setEnabled(true);
}

void CVTCallDialog::OnNotifyDoorManagerState(DoorParam param)
{
    if (!m_pInterfaceSetManager || param.iResult == ResultCode::Success)
        return;
    if (param.eKind == DoorNotice_e::ControlResult) {
        m_pUi->btnOpenDoor->setEnabled(true);
    } else if (param.eKind == DoorNotice_e::AuthorizeResult) {
        m_pUi->btnOpenDoor->setChecked(!m_pUi->btnOpenDoor->isChecked());
        m_pUi->btnOpenDoor->setEnabled(true);
    }
}

void CVTCallDialog::OnAuthorDoorAndElevator(QString strPersonId)
{
    const auto pDoors = DoorManager(m_pInterfaceSetManager);
    if (!pDoors)
        return;
    const QString strDeviceId = GetDeviceIdByCallNumber(false);
    if (strDeviceId.isEmpty())
        return;
    m_pUi->btnOpenDoor->setChecked(true);
    m_pUi->btnOpenDoor->setEnabled(false);
    QTimer::singleShot(DoorReopenDelay, this, &CVTCallDialog::OnCloseLock);
    pDoors->AuthorizePerson({DoorChannelOf(strDeviceId).toStdString(), strPersonId.toStdString(), true});
}

} // namespace WebBusinessModule
