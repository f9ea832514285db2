/*
 * Builds the IP speaker panel, ties it to one channel and runs talk and broadcast on it. The
 * facade has to be set before a channel is bound, because the managers are reached through it. A
 * button click asks the talk manager to start or stop. The outcome comes back through an OnNotify
 * overload, which emits a signal of the panel, and a queued connection runs the matching slot
 * later. The flag m_bOwnTalk is shared by these paths and decides whether closing, a break or a
 * lost device may stop the running talk.
 */
#include "WindowModule/IPSpeaker/IPSpeakerWgt.h"

#include "WindowModule/Utils/DeviceCardRow.h"
#include "api/device/DeviceFunctionManager.h"
#include "api/user/User.h"
#include "api/user/UserManager.h"
#include "base/Log.h"
#include "facade/ErrorCode.h"
#include "facade/InterfaceSetManager.h"
#include "facade/TalkMediaTranDlg.h"
#include "widgets/Skin.h"
#include "widgets/WyButtons.h"
#include "widgets/WyMessageNotify.h"
#include "widgets/WySliders.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace WindowModule {

using namespace AudioTalkLogical;
using DeviceFuncLogical::DeviceNotice_e;

namespace {

// At this starting width of 200 the panel is not narrow, since 200 < 200 is false, but the picture
// is still hidden because that needs 260.
constexpr QSize PanelSize(200, 130);
constexpr int NarrowWidth = 200;  // below: name, talk and broadcast only
constexpr int PictureWidth = 260; // from here on the picture shows
constexpr int OnvifProtocol = 99; // talk and broadcast only
constexpr auto TalkLogCode = "254";
constexpr auto BroadcastLogCode = "255";

// Talk and broadcast are made checkable because OnTalkButton reads the checked state to tell a
// start from a stop. Play and stop are plain push buttons.
QAbstractButton* MakeButton(QWidget* pParent, const char* szName, const char* szIcon, const QString& strTip,
                            bool bCheckable)
{
    auto* pButton = new WYGUI::WyGhostButton(pParent);
    pButton->setObjectName(szName);
    pButton->SetMainStyle();
    pButton->setFixedSize(32, 32);
    pButton->setIcon(QIcon(RMX::IconPath(szIcon)));
    pButton->setToolTip(strTip);
    pButton->setCheckable(bCheckable);
    return pButton;
}

// The slider must stay a WySliderEx although a QSlider is returned, because the constructor casts
// it back to connect sliderClicked. It shows 1 on a scale of 0 to 10 until the device reports its
// real volume.
QSlider* MakeSlider(QWidget* pParent, const char* szName)
{
    auto* pSlider = new WYGUI::WySliderEx(Qt::Vertical, pParent);
    pSlider->setObjectName(szName);
    pSlider->setFixedSize(20, 120);
    pSlider->setRange(0, 10);
    pSlider->setValue(1);
    pSlider->setPageStep(1);
    return pSlider;
}

} // namespace

CIPSpeakerWgt::CIPSpeakerWgt(QWidget* pParent) : QWidget(pParent)
{
    setObjectName("CIPSpeakerWgt");
    setAttribute(Qt::WA_StyledBackground);
    auto* pOuter = new QHBoxLayout(this);
    pOuter->setObjectName("horizontalLayout_2");
    pOuter->setSpacing(0);
    pOuter->setContentsMargins(0, 0, 0, 0);

    auto* pWidget = new QWidget(this);
    pWidget->setObjectName("widget");
    auto* pColumn = new QVBoxLayout(pWidget);
    pColumn->setObjectName("verticalLayout_3");
    pColumn->addStretch();
    const DeviceCardRow_t row = MakeDeviceCardRow(pWidget, "horizontalLayout_3", -1, "lbIpSpeaker", {80, 80}, 20);
    m_pPicture = row.pPicture;
    m_pName = row.pName;
    QHBoxLayout* pButtons = row.pButtons;
    m_pTalk = MakeButton(pWidget, "lbSpeaker", "20_general_microphone.svg", tr("Talk"), true);
    m_pBroadcast = MakeButton(pWidget, "btnBroadcast", "20_general_broadcast.svg", tr("Broadcast"), true);
    m_pPlay = MakeButton(pWidget, "btnPlayAudio", "20_general_play.svg", tr("Play Audio"), false);
    m_pStop = MakeButton(pWidget, "btnStopAudio", "20_general_stop.svg", tr("Stop Playing"), false);
    for (QAbstractButton* pButton : {m_pTalk, m_pBroadcast, m_pPlay, m_pStop})
        pButtons->addWidget(pButton);
    pButtons->addStretch();
    pColumn->addLayout(row.pRow);
    pOuter->addWidget(pWidget);

    auto* pSliderColumn = new QVBoxLayout;
    pSliderColumn->setObjectName("verticalLayout_8");
    pSliderColumn->setContentsMargins(0, 0, 0, 20);
    pSliderColumn->addStretch();
    m_pSliders = new QWidget(this);
    m_pSliders->setObjectName("wgtSlider");
    m_pSliders->setMaximumSize(60, 150);
    auto* pSliderRow = new QHBoxLayout(m_pSliders);
    pSliderRow->setObjectName("horizontalLayout_6");
    pSliderRow->setSpacing(20);
    pSliderRow->setContentsMargins(0, 0, 0, 0);
    // Puts one slider above its label inside m_pSliders, so that hiding m_pSliders takes both
    // volumes away at once. The lambda captures locals by reference and may only be used within
    // the constructor.
    const auto addVolume = [&](const char* szArea, const char* szSlider, const char* szLabel) {
        auto* pArea = new QWidget(m_pSliders);
        pArea->setObjectName(szArea);
        auto* pLayout = new QVBoxLayout(pArea);
        pLayout->setContentsMargins(0, 0, 0, 0);
        QSlider* pSlider = MakeSlider(pArea, szSlider);
        auto* pLabel = new QLabel(pArea);
        pLabel->setObjectName(szLabel);
        pLabel->setFixedSize(20, 20);
        pLayout->addWidget(pSlider);
        pLayout->addWidget(pLabel);
        pSliderRow->addWidget(pArea);
        return pSlider;
    };
    m_pMicrophone = addVolume("wgtMicrophone_2", "m_sliderMicrophone", "lbMicrophoneVolume");
    m_pSpeaker = addVolume("wgtSpeaker_2", "m_sliderSpeaker", "lbSpeakerVolume");
    pSliderColumn->addWidget(m_pSliders);
    pOuter->addLayout(pSliderColumn);
    pOuter->addStretch();

    resize(PanelSize);
    RMX::ApplyStyleSheet(this, "WindowModule");
    // Nothing can be operated until SetChannelInfo finds the device online. The call walks through
    // all six controls, so it has to come after they are created.
    SetControlsEnabled(false);

    // The handlers hang on clicked and not on toggled: setChecked from code does not emit clicked,
    // so resetting a button after a refusal does not start or stop a talk.
    connect(m_pTalk, &QAbstractButton::clicked, this, &CIPSpeakerWgt::OnBtnTalkClicked);
    connect(m_pBroadcast, &QAbstractButton::clicked, this, &CIPSpeakerWgt::OnBtnBroadcastClicked);
    connect(m_pPlay, &QAbstractButton::clicked, this, &CIPSpeakerWgt::OnBtnPlayAudioClicked);
    connect(m_pStop, &QAbstractButton::clicked, this, &CIPSpeakerWgt::OnBtnStopAudioClicked);
    // A volume is sent when the user lets go of the slider or clicks it, not on each value change.
    // Dragging from 2 to 8 therefore leads to one request with 8.
    for (auto* pSlider : {m_pMicrophone, m_pSpeaker}) {
        const auto released = pSlider == m_pMicrophone ? &CIPSpeakerWgt::OnMicrophoneSliderReleased
                                                       : &CIPSpeakerWgt::OnSpeakerSliderReleased;
        connect(pSlider, &QSlider::sliderReleased, this, released);
        connect(static_cast<WYGUI::WySliderEx*>(pSlider), &WYGUI::WySliderEx::sliderClicked, this, released);
    }

    // Queued connections copy their arguments by way of Qt's meta types, so these three parameter
    // types have to be registered for the connections below to deliver them. The names are spelled
    // with the full namespace, as in the signal declarations.
    qRegisterMetaType<GroupLogical::IChannelObserver::Param>("GroupLogical::IChannelObserver::Param");
    qRegisterMetaType<IAudioTalkObserver::Param>("AudioTalkLogical::IAudioTalkObserver::Param");
    qRegisterMetaType<DeviceFuncLogical::IDeviceFunctionObserver::Param>(
        "DeviceFuncLogical::IDeviceFunctionObserver::Param");
    // The panel connects its own signals to its own slots as queued, so an observer callback
    // returns at once and the widgets are touched later from the panel's event loop.
    connect(this, &CIPSpeakerWgt::SignalNotifyChannelState, this, &CIPSpeakerWgt::OnNotifyChannelState,
            Qt::QueuedConnection);
    connect(this, &CIPSpeakerWgt::signalNotifyTalkState, this, &CIPSpeakerWgt::OnNotifyTalkState, Qt::QueuedConnection);
    connect(this, &CIPSpeakerWgt::SignalNotifyDeviceFunctionState, this, &CIPSpeakerWgt::OnNotifyDeviceFunctionState,
            Qt::QueuedConnection);
}

CIPSpeakerWgt::~CIPSpeakerWgt()
{
    // Whether bound or not, the panel must never be called once it is gone.
    m_observers.DetachObservers();
    m_channelObserver.DetachObservers();
}

// The logic layer

AudioTalkLogical::IAudioTalkManager* CIPSpeakerWgt::TalkManager() const
{
    return m_pFacade ? m_pFacade->GetTalkStream() : nullptr;
}

// Gives -1 when there is no facade or no user manager. This is the session in use now, which can
// differ from the bound channel's session in m_channel.
int CIPSpeakerWgt::CurrentSessionId() const
{
    return m_pFacade && m_pFacade->GetUserManager() ? m_pFacade->GetUserManager()->GetSessionId() : -1;
}

// Looked up anew on each call by the current session, and null without a device manager. The
// requests made on the result still carry the bound channel's own session.
std::shared_ptr<DeviceFuncLogical::IDeviceFunction> CIPSpeakerWgt::DeviceFunction() const
{
    auto* pManager = m_pFacade ? m_pFacade->GetDeviceFunctionManager() : nullptr;
    return pManager ? pManager->GetDeviceFunction(CurrentSessionId()) : nullptr;
}

// Uses the session of the last bound channel, so it is only meaningful after SetChannelInfo has
// stored m_channel.
std::shared_ptr<GroupLogical::IGroup> CIPSpeakerWgt::Group() const
{
    return Vicore::GetGroup(m_pFacade, m_channel.iSessionID);
}

void CIPSpeakerWgt::SetInterfaceSetManager(Vicore::CInterfaceSetManager* pFacade)
{
    // A null facade is ignored and leaves one that was set earlier in place.
    if (!pFacade)
        return;
    m_pFacade = pFacade;
    Observe();
}

void CIPSpeakerWgt::Observe()
{
    // Detaching first lets this run repeatedly without registering the panel twice. It runs when
    // the facade is set and again for each newly bound channel, as ResetChannel detaches these
    // observers.
    m_observers.DetachObservers();
    if (!TalkManager())
        return;
    // The panel has three observer bases, so the cast picks the one that this subject is to call.
    m_observers.AttachObserver(TalkManager(), static_cast<IAudioTalkObserver*>(this));
    m_observers.AttachObserver(DeviceFunction(), static_cast<DeviceFuncLogical::IDeviceFunctionObserver*>(this));
}

void CIPSpeakerWgt::OnNotify(const GroupLogical::IChannelObserver::Param& param)
{
    emit SignalNotifyChannelState(param);
}

void CIPSpeakerWgt::OnNotify(const DeviceFuncLogical::IDeviceFunctionObserver::Param& param)
{
    emit SignalNotifyDeviceFunctionState(param);
}

void CIPSpeakerWgt::OnNotify(const IAudioTalkObserver::Param& param)
{
    // StartTalk is given this panel as owner, and that pointer comes back here. Notices about
    // talks which other owners started are dropped, so they do not move this panel's buttons.
    if (param.pOwner == this)
        emit signalNotifyTalkState(param);
}

void CIPSpeakerWgt::ShowNotice(const QString& strText) const
{
    WYGUI::WyMessageNotify::Instance().AddTextNotification(strText);
}

QString CIPSpeakerWgt::ErrorText(const QString& strPrefix, int iCode) const
{
    return Vicore::CErrorCode::GetErroCodeInfor(strPrefix, iCode, true, m_channel.iSessionID);
}

// Binding

void CIPSpeakerWgt::SetChannelInfo(const SiteChannelInfo_t& channel)
{
    // Group() cannot be used yet, because it reads the session from m_channel, which still
    // describes the previous channel.
    const auto pGroup = Vicore::GetGroup(m_pFacade, channel.iSessionID);
    // A bound panel ignores another channel, so ResetChannel has to run first when switching.
    if (!pGroup || m_pChannel || channel.strChannelId.isEmpty())
        return;
    m_pChannel = pGroup->AcquireChannel(channel.strChannelId.toStdString());
    if (!m_pChannel)
        return;
    // A panel that was unbound hears its talks and volumes again.
    Observe();
    // The id is copied because later steps, such as the log entry and the device lookups, work
    // with this copy and not with the channel object.
    m_strChannelId = m_pChannel->GetInfo().strId;
    m_channel = channel;
    m_channelObserver.AttachObserver(m_pChannel, static_cast<GroupLogical::IChannelObserver*>(this));

    GroupLogical::DeviceInfo_t device;
    // A device that the group does not know counts as offline, and its protocol is stored as 0.
    const bool bFound = pGroup->GetDevInfoByChnID(m_strChannelId, device);
    m_bOnline = bFound && device.IsOnline();
    SetControlsEnabled(m_bOnline);
    const QString strName = QString::fromStdString(m_pChannel->GetInfo().strName);
    m_pName->setText(strName);
    m_pName->setToolTip(strName);

    m_iProtocol = bFound ? device.iAccessType : 0;
    m_strDeviceId = bFound ? device.strId : std::string();
    if (bFound && m_iProtocol == OnvifProtocol) {
        m_pPlay->hide();
        m_pStop->hide();
        m_pSliders->hide();
    } else if (bFound) {
        // The current volumes are asked for only when the device is online. The sequence number is
        // kept so that OnNotifyDeviceFunctionState recognises the answer as this panel's.
        if (m_bOnline)
            if (const auto pDevices = DeviceFunction())
                m_requests.InsertSeq(pDevices->RequestVolume(m_strChannelId, m_channel.iSessionID));
        // An ONVIF channel bound earlier may have hidden some of these. ApplyLayout below then has
        // the last word and hides them again if the panel is too narrow.
        for (QWidget* pWidget : {static_cast<QWidget*>(m_pBroadcast), static_cast<QWidget*>(m_pPlay),
                                 static_cast<QWidget*>(m_pStop), m_pSliders})
            pWidget->show();
    }
    ApplyLayout();
}

QString CIPSpeakerWgt::GetChannelId() const
{
    return m_pChannel ? QString::fromStdString(m_pChannel->GetInfo().strId) : QString();
}

QString CIPSpeakerWgt::GetChannelName() const
{
    return m_pChannel ? QString::fromStdString(m_pChannel->GetInfo().strName) : QString();
}

void CIPSpeakerWgt::ResetChannel()
{
    // Returns early when no channel is bound, so a second call in a row has no effect.
    IAudioTalkManager* pTalk = TalkManager();
    if (!m_pFacade || !m_pFacade->GetGroupManager() || !pTalk || !m_pChannel)
        return;
    // The talk is stopped only if it runs on this channel and was started here. A talk that
    // another window holds on the same channel goes on.
    if (pTalk->GetTalkState() == TalkState_e::Talking && pTalk->GetTalkingChannel() == m_strChannelId && m_bOwnTalk) {
        // The kind is read before StopTalk, because the log entry below needs it once the talk has
        // ended.
        const TalkKind_e eKind = pTalk->GetTalkKind();
        m_iLastTalkResult = pTalk->StopTalk(m_strChannelId);
        ShowNotice(tr("Close the window to end talk."));
        // The closing is logged here because the StopResult notice, which normally writes the
        // entry, is no longer handled once the channel is released.
        WriteTalkLog(true, false, eKind);
        m_bOwnTalk = false;
    }
    m_observers.DetachObservers();
    // Observing ends before the reference to the channel is given up. SetChannelInfo attaches both
    // sets of observers again.
    m_channelObserver.DetachObservers();
    m_pChannel.reset();
}

void CIPSpeakerWgt::SetControlsEnabled(bool bEnabled)
{
    for (QWidget* pWidget :
         {static_cast<QWidget*>(m_pTalk), static_cast<QWidget*>(m_pBroadcast), static_cast<QWidget*>(m_pPlay),
          static_cast<QWidget*>(m_pStop), static_cast<QWidget*>(m_pMicrophone), static_cast<QWidget*>(m_pSpeaker)})
        pWidget->setEnabled(bEnabled);
}

void CIPSpeakerWgt::ApplyLayout()
{
    // Width 199 leaves the name, talk and broadcast; 200 adds sliders, play and stop; 260 adds the
    // picture. For an ONVIF device the sliders, play and stop stay hidden at any width, so at 300
    // it shows only the picture besides the basic controls.
    const bool bNarrow = width() < NarrowWidth;
    m_pPicture->setVisible(width() >= PictureWidth);
    const bool bExtras = !bNarrow && m_iProtocol != OnvifProtocol;
    m_pSliders->setVisible(bExtras);
    m_pPlay->setVisible(bExtras);
    m_pStop->setVisible(bExtras);
}

void CIPSpeakerWgt::resizeEvent(QResizeEvent* pEvent)
{
    QWidget::resizeEvent(pEvent);
    ApplyLayout();
}

// Talk and broadcast

void CIPSpeakerWgt::OnBtnTalkClicked()
{
    OnTalkButton(m_pTalk, TalkKind_e::Voice);
}

void CIPSpeakerWgt::OnBtnBroadcastClicked()
{
    OnTalkButton(m_pBroadcast, TalkKind_e::Broadcast);
}

bool CIPSpeakerWgt::AskTalkMedia(TalkMediaInfo_t& media)
{
    const QPointer<CIPSpeakerWgt> self(this);
    Vicore::QTalkMediaTranDlg dialog(this);
    if (m_iProtocol == OnvifProtocol)
        dialog.SetOnvifEnabled(true);
    // The dialog starts from the caller's settings, and media is overwritten only after
    // acceptance, so a cancelled dialog leaves those values as they were.
    dialog.SetMediaInfo(media);
    const bool bAccepted = dialog.exec() == QDialog::Accepted;
    if (bAccepted && self)
        media = dialog.GetMediaInfo();
    return bAccepted && self;
}

void CIPSpeakerWgt::OnTalkButton(QAbstractButton* pButton, TalkKind_e eKind)
{
    if (!m_pFacade)
        return;
    IAudioTalkManager* pTalk = TalkManager();
    // The click has already toggled the button, so checked means that the user wants to start and
    // unchecked means stop.
    if (pButton->isChecked()) {
        if (!pTalk)
            return;
        TalkMediaInfo_t media;
        // The encoding is preset by kind, PCM for voice and G.711 u-law for broadcast, before the
        // manager is asked for its media settings.
        media.eEncoding = eKind == TalkKind_e::Voice ? AudioEncoding_e::Pcm : AudioEncoding_e::G711u;
        pTalk->GetTalkMediaInfo(media);
        // The settings are written back to the manager only after the dialog was accepted. When
        // the dialog is skipped, the manager's settings are left alone.
        if (!pTalk->IsTalkMediaDialogSkipped()) {
            if (!AskTalkMedia(media)) {
                // Takes back the check mark that the click set, as no talk was requested.
                pButton->setChecked(false);
                return;
            }
            pTalk->SetTalkMediaInfo(media);
        }
        StartOwnTalk(eKind);
        // A negative result is an immediate refusal, so the button and the ownership are reset
        // here. Otherwise the real outcome follows later as a StartResult notice.
        if (m_iLastTalkResult < 0) {
            m_bOwnTalk = false;
            pButton->setChecked(false);
            ExplainRefusal();
        }
        return;
    }
    // The ownership flag is not cleared at this point. That waits for the StopResult notice,
    // because the stop may still fail.
    StopOwnTalk();
}

void CIPSpeakerWgt::StartOwnTalk(TalkKind_e eKind)
{
    IAudioTalkManager* pTalk = TalkManager();
    // The device is looked up for its type, from which TalkTypeOfDevice derives the talk type that
    // StartTalk needs.
    GroupLogical::DeviceInfo_t device;
    const auto pGroup = Group();
    if (!m_pFacade || !m_pFacade->GetUserManager() || !pTalk || !m_pChannel || !m_bOnline || !pGroup
        || !pGroup->GetDevInfoByChnID(m_strChannelId, device))
        return;
    m_iLastTalkResult =
        pTalk->StartTalk(m_strChannelId, TalkTypeOfDevice(device.iType), this, m_channel.iSessionID, eKind);
    // Ownership is claimed before the start is confirmed, so that closing the panel in the
    // meantime can still stop the talk. OnTalkButton withdraws it on an immediate refusal.
    m_bOwnTalk = true;
}

void CIPSpeakerWgt::StopOwnTalk()
{
    IAudioTalkManager* pTalk = TalkManager();
    // The return value is not kept, since success or failure is reported by the StopResult notice,
    // which updates the button.
    if (m_pFacade && m_pFacade->GetUserManager() && pTalk && m_pChannel && m_bOnline)
        pTalk->StopTalk(m_strChannelId);
}

void CIPSpeakerWgt::OnBtnStartTalk()
{
    StartOwnTalk(TalkKind_e::Voice);
}

void CIPSpeakerWgt::OnBtnStartBroadcast()
{
    StartOwnTalk(TalkKind_e::Broadcast);
}

void CIPSpeakerWgt::OnBtnCloseTalk()
{
    StopOwnTalk();
}

void CIPSpeakerWgt::OnBtnStopBroadcast()
{
    // The same call ends voice and broadcast, because StopTalk takes the channel and no kind.
    StopOwnTalk();
}

void CIPSpeakerWgt::ExplainRefusal()
{
    IAudioTalkManager* pTalk = TalkManager();
    // Explains a refusal by what the manager is busy with at the moment. Broadcasting shows up in
    // two ways, as a state of its own or as a talk whose kind is not voice, and both give the same
    // text. States other than these show no notice.
    const TalkState_e eState = pTalk->GetTalkState();
    if (eState == TalkState_e::Broadcasting)
        return ShowNotice(tr("Client is broadcasting"));
    if (eState != TalkState_e::Talking)
        return;
    if (pTalk->GetTalkKind() != TalkKind_e::Voice)
        return ShowNotice(tr("Client is broadcasting"));
    // A voice talk on another channel, or on this one with another owner, counts as the other
    // device's. Only this panel's own voice talk gives the second text, for example when broadcast
    // is clicked while talk is running.
    const bool bOther = pTalk->GetTalkingChannel() != m_strChannelId || pTalk->IsTalkOwnedByOther();
    ShowNotice(bOther ? tr("Other device is using audio talk.") : tr("Device is in an audio talk."));
}

void CIPSpeakerWgt::OnNotifyTalkState(IAudioTalkObserver::Param struParam)
{
    IAudioTalkManager* pTalk = TalkManager();
    // A result that was on its way while the panel let go of its channel belongs to that channel's closing, which
    // has been told and logged already.
    if (!pTalk || !m_pChannel || struParam.strId != m_strChannelId)
        return;
    // Picks the button that a start or stop result applies to, so a failed broadcast does not
    // uncheck talk.
    const bool bVoice = struParam.eTalkKind == TalkKind_e::Voice;
    switch (struParam.eKind) {
    case TalkNotice_e::StartResult:
        if (pTalk->GetTalkState() == TalkState_e::Broadcasting)
            return;
        // The click has already checked the button, so only a failure has to change it. The
        // broadcast text ends in a period, and remove('.') strips every period from the combined
        // message.
        if (struParam.iResult != 0) {
            (bVoice ? m_pTalk : m_pBroadcast)->setChecked(false);
            if (bVoice)
                ShowNotice(ErrorText(tr("Failed to enable talk"), struParam.iResult));
            else
                ShowNotice(ErrorText(tr("Failed to enable broadcast."), struParam.iResult).remove('.'));
        } else {
            m_bOwnTalk = true;
        }
        // Failed starts are logged as well, with the success flag false.
        WriteTalkLog(struParam.iResult == 0, true, struParam.eTalkKind);
        return;
    case TalkNotice_e::StopResult:
        // After a failed stop m_bOwnTalk stays set, so ResetChannel or a lost connection can still
        // try to end the talk.
        if (struParam.iResult != 0) {
            ShowNotice(ErrorText(tr("Failed to stop audio talk"), struParam.iResult));
        } else {
            (bVoice ? m_pTalk : m_pBroadcast)->setChecked(false);
            m_bOwnTalk = false;
        }
        WriteTalkLog(struParam.iResult == 0, false, struParam.eTalkKind);
        return;
    case TalkNotice_e::Broken:
        // The manager may still count the broken talk as running, so it is told to stop, but only
        // if the talk is this panel's own.
        if (pTalk->GetTalkState() == TalkState_e::Talking && pTalk->GetTalkingChannel() == m_strChannelId && m_bOwnTalk)
            m_iLastTalkResult = pTalk->StopTalk(m_strChannelId);
        // Either kind of talk has ended.
        m_pTalk->setChecked(false);
        m_pBroadcast->setChecked(false);
        // A Silent break resets the buttons without a notice and leaves the ownership flag alone.
        if (struParam.eBreak != TalkBreak_e::Silent) {
            m_bOwnTalk = false;
            ShowNotice(tr("Abnormal voice talk."));
        }
        return;
    default:
        return;
    }
}

void CIPSpeakerWgt::WriteTalkLog(bool bSuccess, bool bStart, TalkKind_e eKind)
{
    auto* pUsers = m_pFacade ? m_pFacade->GetUserManager() : nullptr;
    const auto pUser = pUsers ? pUsers->GetUser(m_channel.iSessionID) : nullptr;
    const auto pGroup = Group();
    // The entry belongs to the user of the channel's session. Without that user or the group
    // nothing is written.
    if (!pUser || !pGroup)
        return;
    // The name is read afresh from the group, and both lookups must succeed for it to be used. If
    // one fails, the entry is still written, but without the channel's name.
    GroupLogical::ChannelInfo_t channel;
    GroupLogical::DeviceInfo_t device;
    const QString strName =
        pGroup->GetChannelInfoByCode(m_strChannelId, channel) && pGroup->GetDevInfoByChnID(m_strChannelId, device)
            ? QString::fromStdString(channel.strName)
            : QString();
    QString strText;
    if (eKind == TalkKind_e::Voice)
        strText = bStart ? tr("Started voice talk on %1") : tr("Stopped voice talk on %1");
    else if (eKind == TalkKind_e::Broadcast)
        strText = bStart ? tr("Started broadcasting on %1") : tr("Stopped broadcasting on %1");
    else
        return;
    // A successful voice start on a channel named Hall gives code 254, the time in whole seconds
    // since 1970, the text "Started voice talk on Hall" and true. Kinds other than voice and
    // broadcast have returned before this point.
    pUser->AddOperationLog({eKind == TalkKind_e::Voice ? TalkLogCode : BroadcastLogCode,
                            qint64(QDateTime::currentDateTime().toTime_t()), strText.arg(strName).toStdString(),
                            bSuccess});
}

// Online state

void CIPSpeakerWgt::UpdateOnline(bool bOnline)
{
    // The state is stored before the signal goes out, so a listener that calls IsOnline gets the
    // new value.
    m_bOnline = bOnline;
    SetControlsEnabled(bOnline);
    emit SignalChnStateChanged(bOnline);
    IAudioTalkManager* pTalk = TalkManager();
    if (!bOnline && pTalk && pTalk->GetTalkState() == TalkState_e::Talking
        && pTalk->GetTalkingChannel() == m_strChannelId && m_bOwnTalk) {
        // StopTalk is called directly because StopOwnTalk does nothing once m_bOnline is false,
        // which it already is here.
        m_iLastTalkResult = pTalk->StopTalk(m_strChannelId);
        KLOG_ERROR("Device Offline, Stop Talk");
    }
}

void CIPSpeakerWgt::OnNotifyChannelState(GroupLogical::IChannelObserver::Param struParam)
{
    // A changed name needs only the label and its tooltip. Other kinds of notice lead to a fresh
    // check of the online state.
    if (struParam.eKind == GroupLogical::ChannelNotice_e::InfoChanged) {
        m_pName->setText(GetChannelName());
        m_pName->setToolTip(GetChannelName());
        return;
    }
    GroupLogical::DeviceInfo_t device;
    const auto pGroup = Group();
    // The state is read from the group and not from the notice. A missing channel, group or device
    // counts as offline.
    UpdateOnline(m_pChannel && pGroup && pGroup->GetDevInfoByChnID(m_strChannelId, device) && device.IsOnline());
}

void CIPSpeakerWgt::SetDeviceOnline(const QString& strDeviceId, bool bOnline)
{
    // The caller's value is taken as it is, without asking the group. Calls for other devices are
    // ignored.
    if (strDeviceId.toStdString() == m_strDeviceId)
        UpdateOnline(bOnline);
}

} // namespace WindowModule
