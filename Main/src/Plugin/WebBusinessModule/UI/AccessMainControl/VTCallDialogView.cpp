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

QHBoxLayout* Row(QWidget* pOwner, const char* pName, int iSpacing, const QMargins& margins)
{
    auto* pLayout = new QHBoxLayout(pOwner);
    pLayout->setObjectName(pName);
    pLayout->setSpacing(iSpacing);
    pLayout->setContentsMargins(margins);
    return pLayout;
}

QSpacerItem* Expanding(int iWidth)
{
    return new QSpacerItem(iWidth, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

template <class Button>
Button* MakeButton(QWidget* pParent, const char* pName, QSize size)
{
    auto* pButton = new Button(pParent);
    pButton->setObjectName(pName);
    pButton->setFixedSize(size);
    return pButton;
}

} // namespace

// ---- The form

void CVTCallDialog::BuildForm()
{
    QWidget* pRoot = GetCentralWidget();
    if (pRoot->objectName().isEmpty())
        pRoot->setObjectName("VTCallDialog");
    pRoot->setMinimumSize(634, 436);
    pRoot->setMaximumSize(1080, 436);
    pRoot->resize(1079, 436);

    auto* pGrid = new QGridLayout(pRoot);
    pGrid->setObjectName("gridLayout");
    pGrid->setSpacing(0);
    pGrid->setContentsMargins(1, 1, 1, 1);

    m_pCentral = new QWidget(pRoot);
    m_pCentral->setObjectName("wgtCentral");
    m_pCentral->setFixedSize(632, 434);
    auto* pColumn = new QVBoxLayout(m_pCentral);
    pColumn->setObjectName("verticalLayout");
    pColumn->setSpacing(0);
    pColumn->setContentsMargins(32, 20, 32, 20);
    m_pPlayArea = new QWidget(m_pCentral);
    m_pPlayArea->setObjectName("wgtPlayWnd");
    pColumn->addWidget(m_pPlayArea);

    auto* pBottom = new QWidget(m_pCentral);
    pBottom->setObjectName("wgtBottom");
    pBottom->setFixedHeight(60);
    pColumn->addWidget(pBottom);
    auto* pBottomRow = Row(pBottom, "horizontalLayout_9", 0, {});

    auto* pOpenLock = new QWidget(pBottom);
    pOpenLock->setObjectName("wgtOpenLock");
    auto* pLockRow = Row(pOpenLock, "horizontalLayout_8", 0, {12, 0, 0, 0});
    m_pOpenDoor = MakeButton<WYGUI::WyGhostButton>(pOpenLock, "btnOpenDoor", {32, 32});
    pLockRow->addWidget(m_pOpenDoor);
    m_pTool = new QWidget(pOpenLock);
    m_pTool->setObjectName("wgtTool");
    m_pTool->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    pLockRow->addWidget(m_pTool);
    auto* pToolRow = Row(m_pTool, "horizontalLayout_10", 0, {});
    m_pVideoTool = new QWidget(m_pTool);
    m_pVideoTool->setObjectName("wgtVideoTool");
    m_pVideoTool->setFixedHeight(50);
    pToolRow->addWidget(m_pVideoTool);
    auto* pVideoToolRow = Row(m_pVideoTool, "horizontalLayout_11", 0, {8, 0, 0, 0});
    m_pCapture = MakeButton<WYGUI::WyGhostButton>(m_pVideoTool, "btnCapture", {32, 32});
    m_pRecord = MakeButton<WYGUI::WyGhostButton>(m_pVideoTool, "btnRecord", {32, 32});
    m_pRecord->setCheckable(true);
    pVideoToolRow->addWidget(m_pCapture);
    pVideoToolRow->addWidget(m_pRecord);
    pBottomRow->addWidget(pOpenLock);

    m_pCallPages = new QStackedWidget(pBottom);
    m_pCallPages->setObjectName("stackedWidgetVtCall");
    pBottomRow->addWidget(m_pCallPages);

    auto* pInvitePage = new QWidget;
    pInvitePage->setObjectName("pageInviteVtCall");
    auto* pInvite = new QWidget(pInvitePage);
    pInvite->setObjectName("wgtInviteVtCall");
    Row(pInvitePage, "horizontalLayout_3", 0, {0, 0, 12, 0})->addWidget(pInvite);
    auto* pInviteRow = Row(pInvite, "horizontalLayout_6", -1, {});
    pInviteRow->addItem(Expanding(40));
    m_pAccept = MakeButton<WYGUI::WyPushButton>(pInvite, "btnAcceptInvite", {80, 32});
    m_pReject = MakeButton<WYGUI::WyErrorButton>(pInvite, "btnRejectInvite", {80, 30});
    pInviteRow->addWidget(m_pAccept);
    pInviteRow->addWidget(m_pReject);
    pInviteRow->addItem(Expanding(100));
    m_pCallPages->addWidget(pInvitePage);

    auto* pByePage = new QWidget;
    pByePage->setObjectName("pageByeVtCall");
    auto* pBye = new QWidget(pByePage);
    pBye->setObjectName("wgtByeVtCall");
    Row(pByePage, "horizontalLayout_4", 0, {})->addWidget(pBye);
    auto* pByeRow = Row(pBye, "horizontalLayout_5", 0, {});
    auto* pHangUp = new QWidget(pBye);
    pHangUp->setObjectName("widget");
    auto* pHangUpRow = Row(pHangUp, "horizontalLayout", -1, {});
    pHangUpRow->addItem(Expanding(40));
    m_pBye = MakeButton<WYGUI::WyErrorButton>(pHangUp, "btnBye", {80, 32});
    pHangUpRow->addWidget(m_pBye);
    pHangUpRow->addItem(Expanding(40));
    pByeRow->addWidget(pHangUp);
    m_pSound = new QWidget(pBye);
    m_pSound->setObjectName("wgtSound");
    m_pSound->setFixedWidth(152);
    auto* pSoundRow = Row(m_pSound, "horizontalLayout_2", 0, {});
    m_pVolumeCheck = new QCheckBox(m_pSound);
    m_pVolumeCheck->setObjectName("chkVolum");
    m_pVolumeCheck->setFixedSize(20, 20);
    m_pVolumeSlider = new CVolumeSlider(m_pSound);
    m_pVolumeSlider->setObjectName("sliderVolume");
    m_pVolumeSlider->setOrientation(Qt::Horizontal);
    m_pVolumeSlider->setFixedWidth(120);
    pSoundRow->addWidget(m_pVolumeCheck);
    pSoundRow->addWidget(m_pVolumeSlider);
    pByeRow->addWidget(m_pSound);
    m_pCallPages->addWidget(pByePage);
    m_pCallPages->setCurrentIndex(1);

    m_pRight = new QWidget(pRoot);
    m_pRight->setObjectName("wgtRight");
    m_pRight->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    m_pRight->setMinimumWidth(422);
    auto* pRightColumn = new QVBoxLayout(m_pRight);
    pRightColumn->setObjectName("verticalLayout_2");
    pRightColumn->setSpacing(0);
    pRightColumn->setContentsMargins(1, 0, 0, 0);
    m_pPersonInfo = new CPortraLinkageElevatorWidget(m_pRight);
    m_pPersonInfo->setObjectName("m_pPersonInfo");
    m_pPersonInfo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    pRightColumn->addWidget(m_pPersonInfo);

    pGrid->addWidget(m_pCentral, 0, 0);
    pGrid->addWidget(m_pRight, 0, 1);
    resize(1079 + 2, 436 + GetTitleHeight() + 2);

    SetButtonIcon(m_pOpenDoor, "20_general_door_open.svg");
    SetButtonIcon(m_pCapture, "20_general_camera.svg");
    SetButtonIcon(m_pRecord, "20_general_video.svg");
    SetButtonIcon(m_pAccept, "20_general_call_on.svg");
    SetButtonIcon(m_pReject, "20_general_call_off.svg");
    SetButtonIcon(m_pBye, "20_general_call_off.svg");
    m_pCapture->setToolTip(tr("Snapshot"));
    m_pRecord->setToolTip(tr("Record Video"));
    m_pOpenDoor->setToolTip(tr("Open Door"));

    setObjectName("CVTCallDialog");
    ApplyClassStyleSheet(this);

    m_pOpenDoor->hide();
    m_pSound->hide();
    m_pVideoTool->setEnabled(false);
    m_pBye->setEnabled(false);
    m_pVolumeCheck->setChecked(true);
    m_pVolumeSlider->setRange(0, MaxCallVolume);
    m_pVolumeSlider->setSingleStep(VolumeStep);
    m_pVolumeSlider->setSliderPosition(MaxCallVolume);

    connect(m_pCapture, &QPushButton::clicked, this, &CVTCallDialog::OnCaptureBtnClicked);
    connect(m_pRecord, &QPushButton::clicked, this, &CVTCallDialog::OnRecordBtnClicked);
    connect(m_pOpenDoor, &QPushButton::clicked, this, &CVTCallDialog::OnOpenDoorBtnClicked);
    connect(m_pVolumeCheck, &QCheckBox::stateChanged, this, &CVTCallDialog::OnchkVolumstateChanged);
    connect(m_pVolumeSlider, &QSlider::valueChanged, this, &CVTCallDialog::OnVolumevalueChanged);
    connect(m_pPersonInfo, &CPortraLinkageElevatorWidget::SignalOpenDoor, this,
            &CVTCallDialog::OnAuthorDoorAndElevator);
}

void CVTCallDialog::InitPlayWnd()
{
    auto* pLayout = new QVBoxLayout(m_pPlayArea);
    pLayout->setObjectName("verticalLayout");
    pLayout->setSpacing(0);
    pLayout->setContentsMargins(1, 1, 1, 1);
    m_pPlayWnd = new MonitorUI::CPlayerWnd(m_pPlayArea);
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
    m_pRight->hide();
    // The snapshot and record buttons stay out of sight; their handlers serve the owner.
    m_pTool->hide();
    connect(m_pPlayWnd, &MonitorUI::CPlayerWnd::SignalWndGeneralEvent, this, &CVTCallDialog::OnWndGeneralEvent);
}

void CVTCallDialog::InitLabels()
{
    if (!m_plbCallState) {
        m_plbCallState = new QLabel(m_pPlayArea);
        m_plbCallState->setFont(LabelFont(20, 75));
        m_plbCallState->setAlignment(Qt::AlignLeft);
        m_plbCallState->setText(tr("Calling") + " " + tr("..."));
    }
    if (!m_plbCaller) {
        m_plbCaller = new QLabel(m_pPlayArea);
        m_plbCaller->setFont(LabelFont(20, 75));
        m_plbCaller->setAlignment(Qt::AlignCenter);
    }
    if (!m_plbCallEnded)
        m_plbCallEnded = new QLabel(m_pPlayArea);
    if (!m_plbBusy) {
        m_plbBusy = new QLabel(m_pPlayArea);
        m_plbBusy->hide();
    }
    if (!m_plbTalkTime) {
        m_plbTalkTime = new QLabel(m_pPlayArea);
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
        m_pTalkTimeCover = new CTalkTimeCover(m_pPlayArea);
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
    const int w = m_pPlayArea->width();
    const int h = m_pPlayArea->height();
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
    m_pCallPages->setCurrentIndex(iPage);
    m_iDeviceType = iDeviceType;
    m_pVideoTool->setVisible(IsDoorStation(m_iDeviceType, m_llDeviceCaps));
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
        m_pRecord->setChecked(false);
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
    m_pVideoTool->setEnabled(true);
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
        m_pVideoTool->setEnabled(false);
}

QSlider* CVTCallDialog::VolumeSlider() const
{
    return m_pVolumeSlider;
}

QCheckBox* CVTCallDialog::SoundCheck() const
{
    return m_pVolumeCheck;
}

MonitorUI::CPlayerWnd* CVTCallDialog::CallPlayerWnd() const
{
    return m_pPlayWnd;
}

QAbstractButton* CVTCallDialog::RecordButton() const
{
    return m_pRecord;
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
        m_pOpenDoor->hide();
        m_pVideoTool->setStyleSheet("border-left: none;");
        return;
    }
    m_pOpenDoor->show();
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
    m_pOpenDoor->setEnabled(false);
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
        m_pOpenDoorMenu->exec(m_pOpenDoor->mapToGlobal(QPoint(6, m_pOpenDoor->height() + 2)));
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
    m_pOpenDoor->setEnabled(true);
}

void CVTCallDialog::OnNotifyDoorManagerState(DoorParam param)
{
    if (!m_pInterfaceSetManager || param.iResult == ResultCode::Success)
        return;
    if (param.eKind == DoorNotice_e::ControlResult) {
        m_pOpenDoor->setEnabled(true);
    } else if (param.eKind == DoorNotice_e::AuthorizeResult) {
        m_pOpenDoor->setChecked(!m_pOpenDoor->isChecked());
        m_pOpenDoor->setEnabled(true);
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
    m_pOpenDoor->setChecked(true);
    m_pOpenDoor->setEnabled(false);
    QTimer::singleShot(DoorReopenDelay, this, &CVTCallDialog::OnCloseLock);
    pDoors->AuthorizePerson({DoorChannelOf(strDeviceId).toStdString(), strPersonId.toStdString(), true});
}

} // namespace WebBusinessModule
