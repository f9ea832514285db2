#include "WebBusinessModule/AccessMainControl/CallFlow.h"

#include "MonitorUI/UI/VideoPlayer/PlayerWnd.h"
#include "WebBusinessModule/AccessMainControl/CallCommon.h"
#include "WindowModule/Control/PreviewControl.h"
#include "api/ResultCode.h"
#include "base/Log.h"
#include "facade/ErrorCode.h"

#include <QCheckBox>
#include <QLabel>
#include <QSlider>
#include <QSound>
#include <QTimer>
#include <QtGlobal>

namespace WebBusinessModule {

CCallFlow::CCallFlow(QWidget* pParent) : WyDialog(pParent)
{
    qRegisterMetaType<VideoTalkParam>("AccessControlLogical::IVideoTalkCenterManagerObserver::Param");
    // Queued also when a request notifies on the calling thread: the work must not run inside the logic's call.
    connect(this, &CCallFlow::SignalNotifyVideoTalkCenterManagerState, this,
            &CCallFlow::OnNotifyVideoTalkCenterManagerState, Qt::QueuedConnection);
}

void CCallFlow::OnNotify(const VideoTalkParam& param)
{
    emit SignalNotifyVideoTalkCenterManagerState(param);
}

void CCallFlow::OnDisconnectCms()
{
    HangUpRoutine();
}

void CCallFlow::OnRejectInviteBtnClicked()
{
    if (DeclineInvitation())
        close();
}

void CCallFlow::OnByeBtnClicked()
{
    HangUpRoutine();
}

void CCallFlow::OnCloseTimerTimeout()
{
    m_pCloseTimer->stop();
    close();
}

bool CCallFlow::HandleSharedCallNotice(const VideoTalkParam& param)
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
    VolumeSlider()->setSliderPosition(iVolume);
}

void CCallFlow::CloseSound()
{
    const auto pCenter = VideoTalkCenter(m_pInterfaceSetManager);
    if (pCenter && pCenter->CloseSound() == ResultCode::Success)
        VolumeSlider()->setSliderPosition(0);
}

void CCallFlow::OnchkVolumstateChanged(int iState)
{
    if (!VideoTalkCenter(m_pInterfaceSetManager))
        return;
    if (iState == Qt::Checked)
        OpenSound();
    else
        CloseSound();
}

void CCallFlow::OnVolumevalueChanged(int iValue)
{
    const auto pCenter = VideoTalkCenter(m_pInterfaceSetManager);
    if (!pCenter)
        return;
    if (iValue > 0 && !SoundCheck()->isChecked())
        SoundCheck()->setChecked(true);
    const int iResult = pCenter->SetVolume(iValue);
    if (iResult != ResultCode::Success && iResult != ResultCode::Failed)
        PostNotice(CallText(QT_TR_NOOP("Failed to set the volume")) + CallText("."));
}

void CCallFlow::OnCaptureBtnClicked()
{
    MonitorUI::CPlayerWnd* pWnd = CallPlayerWnd();
    if (!pWnd->isVisible())
        return;
    if (WindowModule::CPreviewControl* pControl = pWnd->GetPreviewControl(0))
        pControl->SnapPicture(false);
}

void CCallFlow::OnRecordBtnClicked()
{
    MonitorUI::CPlayerWnd* pWnd = CallPlayerWnd();
    if (!pWnd->isVisible())
        return;
    if (WindowModule::CPreviewControl* pControl = pWnd->GetPreviewControl(0))
        pControl->LocalRecord(RecordButton()->isChecked(), 0);
}

} // namespace WebBusinessModule
