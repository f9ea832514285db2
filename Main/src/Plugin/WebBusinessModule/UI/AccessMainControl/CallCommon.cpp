#include "WebBusinessModule/AccessMainControl/CallCommon.h"

#include "api/ResultCode.h"
#include "api/access/AccessControlManager.h"
#include "api/anpr/ANPRMonitorManager.h"
#include "api/config/RemoteConfigManager.h"
#include "api/config/SystemConfig.h"
#include "api/group/DeviceRecords.h"
#include "api/group/GroupManager.h"
#include "api/user/UserManager.h"
#include "base/Log.h"
#include "facade/ErrorCode.h"
#include "facade/GlobalInfo.h"
#include "facade/InterfaceSetManager.h"
#include "widgets/Skin.h"
#include "widgets/WyGlobal.h"
#include "widgets/WyMessageNotify.h"
#include "widgets/WyPainterHelper.h"

#include <QAbstractButton>
#include <QLabel>
#include <QSound>
#include <QTimer>
#include <QtGlobal>

#include <map>

namespace WebBusinessModule {

namespace {

constexpr int SplitSteps[] = {1, 4, 9, 16, 25};
constexpr int LargestSplit = 36;

} // namespace

bool IsDoorStation(int iDeviceType, std::uint64_t ullCapabilities)
{
    GroupLogical::DeviceInfo_t device;
    device.iType = iDeviceType;
    device.ullCapabilities = ullCapabilities;
    return device.IsDoorStation();
}

bool HasDoorStationVideo(int iDeviceType, std::uint64_t ullCapabilities)
{
    return IsDoorStation(iDeviceType, ullCapabilities) && iDeviceType != GroupLogical::DeviceType::EmergencyPhone;
}

QString VideoChannelOf(const QString& strDeviceId)
{
    return QString::fromStdString(
        GroupLogical::MakeChannelId(strDeviceId.toStdString(), GroupLogical::ChannelKind_e::Video, 0));
}

QString DoorChannelOf(const QString& strDeviceId)
{
    return QString::fromStdString(
        GroupLogical::MakeChannelId(strDeviceId.toStdString(), GroupLogical::ChannelKind_e::Door, 0));
}

int SplitCountFor(int iChannels)
{
    if (iChannels < 0)
        return LargestSplit;
    for (int iSplit : SplitSteps) {
        if (iChannels <= iSplit)
            return iSplit;
    }
    return LargestSplit;
}

QString GetRingSoundPath(const QString& strName)
{
    const QString strLanguage = Vicore::CGlobalInfo::Instance().GetClientStrLanguage() == "zh" ? "zh" : "en";
    return QString("%1/Sound/sound_%2/%3.wav").arg(WYGUI::WyDir::GetCurrentPath(), strLanguage, strName);
}

QSound* RingTone(const QString& strName)
{
    static std::map<QString, QSound*> tones;
    const QString strPath = GetRingSoundPath(strName);
    QSound*& pTone = tones[strPath];
    if (!pTone) {
        pTone = new QSound(strPath);
        pTone->setLoops(QSound::Infinite);
    }
    return pTone;
}

void ApplyClassStyleSheet(QWidget* pWidget)
{
    QString strSheet;
    if (RMX::loadStyleSheet(RMX::GetSkinPath(AccessSkinFolder, pWidget->objectName() + ".qss"), strSheet))
        pWidget->setStyleSheet(strSheet);
}

void SetButtonIcon(QAbstractButton* pButton, const QString& strFile)
{
    if (auto* pHelper = dynamic_cast<WYGUI::WyPainterHelper*>(pButton))
        pHelper->SetBackgroundImage(RMX::GetSkinPath("Icon") + strFile);
    else
        pButton->setIcon(QIcon(RMX::GetSkinPath("Icon") + strFile));
}

void PostNotice(const QString& strText, bool bEnterCenter)
{
    WYGUI::WyMessageNotify::Instance().AddTextNotification(strText, bEnterCenter);
}

int CurrentSessionId(const Vicore::CInterfaceSetManager* pFacade)
{
    UserLogical::IUserManager* pUsers = pFacade ? pFacade->GetUserManager() : nullptr;
    return pUsers ? pUsers->GetSessionId() : WyPluginAPI::CurrentSession;
}

namespace {

template <class Manager>
bool HasUsers(const Vicore::CInterfaceSetManager* pFacade, Manager* pManager)
{
    return pManager && pFacade->GetUserManager();
}

} // namespace

std::shared_ptr<AccessControlLogical::IVideoTalkCenterManager>
VideoTalkCenter(const Vicore::CInterfaceSetManager* pFacade)
{
    auto* pManager = pFacade ? pFacade->GetAccessControlManager() : nullptr;
    return HasUsers(pFacade, pManager) ? pManager->GetVideoTalkCenterManager(CurrentSessionId(pFacade)) : nullptr;
}

std::shared_ptr<AccessControlLogical::IDoorManager> DoorManager(const Vicore::CInterfaceSetManager* pFacade)
{
    auto* pManager = pFacade ? pFacade->GetAccessControlManager() : nullptr;
    return HasUsers(pFacade, pManager) ? pManager->GetDoorManager(CurrentSessionId(pFacade)) : nullptr;
}

std::shared_ptr<AccessControlLogical::IPersonManager> PersonManager(const Vicore::CInterfaceSetManager* pFacade)
{
    auto* pManager = pFacade ? pFacade->GetAccessControlManager() : nullptr;
    return HasUsers(pFacade, pManager) ? pManager->GetPersonManager(CurrentSessionId(pFacade)) : nullptr;
}

std::shared_ptr<ANPRMonitorLogical::IEntranceManager> EntranceManager(const Vicore::CInterfaceSetManager* pFacade)
{
    auto* pManager = pFacade ? pFacade->GetANPRMonitorManager() : nullptr;
    return HasUsers(pFacade, pManager) ? pManager->GetEntranceManager(CurrentSessionId(pFacade)) : nullptr;
}

std::shared_ptr<GroupLogical::IGroup> Group(const Vicore::CInterfaceSetManager* pFacade)
{
    auto* pManager = pFacade ? pFacade->GetGroupManager() : nullptr;
    return HasUsers(pFacade, pManager) ? pManager->GetGroup(CurrentSessionId(pFacade)) : nullptr;
}

std::shared_ptr<RemoteConfigLogical::ISystemConfig> SystemConfig(const Vicore::CInterfaceSetManager* pFacade)
{
    auto* pManager = pFacade ? pFacade->GetRemoteConfigManager() : nullptr;
    return HasUsers(pFacade, pManager) ? pManager->GetSystemConfig(CurrentSessionId(pFacade)) : nullptr;
}

std::shared_ptr<UserLogical::IUser> CurrentUser(const Vicore::CInterfaceSetManager* pFacade)
{
    UserLogical::IUserManager* pUsers = pFacade ? pFacade->GetUserManager() : nullptr;
    return pUsers ? pUsers->GetUser(pUsers->GetSessionId()) : nullptr;
}

// ---- The shared call flow

bool CCallFlow::HandleSharedCallNotice(const CallParam& param)
{
    using AccessControlLogical::CallNotice_e;
    switch (param.eKind) {
    case CallNotice_e::EndResult:
        StopRingTones();
        if (param.iResult != ResultCode::Success)
            PostFailure(CallText(QT_TR_NOOP("Failed to end the video call")), param.iResult, param.iSessionId);
        HangUp();
        return true;
    case CallNotice_e::StatusChangeResult:
        if (param.iResult != ResultCode::Success)
            PostFailure(CallText(QT_TR_NOOP("Failed to modify video intercom status")), param.iResult,
                        param.iSessionId);
        return true;
    case CallNotice_e::DeclineResult:
        if (m_pRingInSound)
            m_pRingInSound->stop();
        if (param.iResult != ResultCode::Success)
            PostFailure(CallText(QT_TR_NOOP("Failed to decline call invitation")), param.iResult, param.iSessionId);
        return true;
    case CallNotice_e::CancelResult:
        if (m_pRingOutSound)
            m_pRingOutSound->stop();
        if (param.iResult != ResultCode::Success)
            PostFailure(CallText(QT_TR_NOOP("Failed to cancel the video call")), param.iResult, param.iSessionId);
        HangUp();
        return true;
    case CallNotice_e::ServiceState:
        if (param.bServiceOnline)
            return true;
        if (param.bCentralService)
            HangUpRoutine();
        else
            m_bCallListIgnored = false;
        return true;
    case CallNotice_e::FarEndHungUp:
        StopRingTones();
        EndVideoCall();
        ShowCallEnded();
        return true;
    case CallNotice_e::FarEndCancelled:
        StopRingTones();
        CancelVideoCall();
        ShowCallEnded();
        return true;
    case CallNotice_e::Ringing:
        m_iTalkArg1 = param.stuIds.iCallId;
        m_iTalkArg2 = param.stuIds.iDialogId;
        if (m_pRingOutSound)
            m_pRingOutSound->play();
        OnRingNotify();
        return true;
    case CallNotice_e::FirstStream:
        if (IsCallerDoorStation())
            OnVtFirstStreamReceiveNotify();
        return true;
    case CallNotice_e::OfflineNumbers:
        if (m_bCallListIgnored || param.bServiceOnline)
            return true;
        for (const std::string& strNumber : param.vecNumbers) {
            if (QString::fromStdString(strNumber) == m_strCallNumber)
                HangUpRoutine();
        }
        return true;
    default:
        return false;
    }
}

void CCallFlow::TakeRingTones()
{
    m_pRingInSound = RingTone("ringin");
    m_pRingOutSound = RingTone("ringout");
}

void CCallFlow::StopRingTones()
{
    if (m_pRingInSound)
        m_pRingInSound->stop();
    if (m_pRingOutSound)
        m_pRingOutSound->stop();
}

void CCallFlow::ReleaseRingTones()
{
    for (QSound** ppSound : {&m_pRingInSound, &m_pRingOutSound}) {
        if (*ppSound) {
            (*ppSound)->stop();
            *ppSound = nullptr;
        }
    }
}

bool CCallFlow::IsCallerDoorStation() const
{
    return IsDoorStation(m_iDeviceType, m_llDeviceCaps);
}

void CCallFlow::PostFailure(const QString& strOperation, int iResult, int iContext) const
{
    PostNotice(Vicore::CErrorCode::GetErroCodeInfor(strOperation, iResult, true, iContext));
}

bool CCallFlow::GetInvitation(AccessControlLogical::IVideoTalkCenterManager& center,
                              AccessControlLogical::CallInvitationInfo_t& stuInvitation) const
{
    if (center.GetInvitationInfo(m_strCallNumber.toStdString(), stuInvitation) == ResultCode::Success)
        return true;
    PostNotice(CallText(QT_TR_NOOP("Failed to get call invitation information")) + CallText("."));
    return false;
}

bool CCallFlow::DeclineInvitation()
{
    const auto pCenter = VideoTalkCenter(m_pInterfaceSetManager);
    if (!pCenter)
        return false;
    AccessControlLogical::CallInvitationInfo_t stuInvitation;
    if (!GetInvitation(*pCenter, stuInvitation))
        return false;
    const AccessControlLogical::CallDeclineInfo_t stuRequest{stuInvitation.strCallNumber, stuInvitation.stuIds, true};
    if (pCenter->DeclineInvitation(stuRequest) != ResultCode::Success) {
        PostNotice(CallText(QT_TR_NOOP("Failed to decline call invitation")) + CallText("."));
        return false;
    }
    m_iCallState = IdleCallState;
    return true;
}

void CCallFlow::HangUp()
{
    if (const auto pCenter = VideoTalkCenter(m_pInterfaceSetManager))
        pCenter->ResetCall();
}

void CCallFlow::EndVideoCall()
{
    const auto pCenter = VideoTalkCenter(m_pInterfaceSetManager);
    if (!pCenter)
        return;
    CloseShownCallVideo();
    if (pCenter->EndVideoCall() != ResultCode::Success)
        PostNotice(CallText(QT_TR_NOOP("Failed to end the video call")) + CallText("."));
}

void CCallFlow::CancelVideoCall()
{
    const auto pCenter = VideoTalkCenter(m_pInterfaceSetManager);
    if (!pCenter)
        return;
    CloseShownCallVideo();
    const AccessControlLogical::CallCancelRequest stuRequest{m_strCallNumber.toStdString(), m_iTalkArg1,
                                                             m_iTalkArg2};
    if (pCenter->CancelVideoCall(stuRequest) == ResultCode::Success)
        m_iCallState = CancelledCallState();
    else
        PostNotice(CallText(QT_TR_NOOP("Failed to cancel the video call")) + CallText("."));
}

void CCallFlow::ShowCallEnded()
{
    m_iCallState = IdleCallState;
    m_plbCallEnded->show();
    m_plbCallEnded->raise();
    m_pCloseTimer->start();
}

void CCallFlow::OnVtFirstStreamReceiveNotify()
{
    m_iAudioStreamReady = 1;
    m_iStreamReadyCount = m_iVideoStreamReady + m_iAudioStreamReady;
    if (m_iStreamReadyCount == 2) {
        OpenSound();
        KLOG_INFO("OnVtFirstStreamReceiveNotify OpenSound()");
    }
}

void CCallFlow::OpenSound()
{
    const auto pCenter = VideoTalkCenter(m_pInterfaceSetManager);
    if (!pCenter)
        return;
    if (pCenter->OpenSound() != ResultCode::Success) {
        PostNotice(CallText(QT_TR_NOOP("Failed to turn on the sound")) + CallText("."));
        return;
    }
    int iVolume = 0;
    if (pCenter->GetVolume(iVolume) != ResultCode::Success) {
        PostNotice(CallText(QT_TR_NOOP("Failed to get the volume")) + CallText("."));
        iVolume = AccessControlLogical::MaxCallVolume;
        if (pCenter->SetVolume(AccessControlLogical::MaxCallVolume) != ResultCode::Success)
            PostNotice(CallText(QT_TR_NOOP("Failed to set the volume")) + CallText("."));
    }
    if (iVolume == 0) {
        iVolume = AccessControlLogical::MaxCallVolume;
        pCenter->SetVolume(iVolume);
    }
    SetVolumeSliderPosition(iVolume);
}

} // namespace WebBusinessModule
