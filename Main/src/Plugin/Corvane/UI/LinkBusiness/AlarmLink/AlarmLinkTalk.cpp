// Talk with the source device of an emergency alarm, through the pop-up's "btnTalk".

#include "Corvane/LinkBusiness/AlarmLink/AlarmLinkLayout.h"
#include "Corvane/LinkBusiness/AlarmLink/AlarmLinkVideoContent.h"
#include "api/group/GroupManager.h"
#include "api/user/UserManager.h"
#include "base/Log.h"
#include "facade/ErrorCode.h"
#include "facade/InterfaceSetManager.h"
#include "facade/TalkMediaTranDlg.h"
#include "widgets/WyButtons.h"
#include "widgets/WyMessageNotify.h"

namespace Corvane {

using namespace AudioTalkLogical;

namespace {

/// The only alarm whose source the pop-up talks to.
constexpr int EmergencyAlarmType = 1907;
/// The device does not take the audio parameters; the answer recommends others.
constexpr int RefusedAudioParameters = -701;
constexpr int Refused = -1;
// Talk's own failure codes. Both must stay below zero, because OnTalkClicked takes any result from
// 0 up as a started talk.
constexpr int Missing = -4;

void Notify(const QString& strText)
{
    WYGUI::WyMessageNotify::Instance().AddTextNotification(strText);
}

} // namespace

// Follows the alarm being shown and handles three changes: the button appears, it stays but the
// device is another, or it disappears. Two alarms in a row without talk change nothing.
void QAlarmLinkVideoContent::UpdateTalkButton(const QString& strDeviceId, int iAlarmType, int iSessionId)
{
    const bool bShown = iAlarmType == EmergencyAlarmType;
    // Compared before the member is overwritten, since the branches below depend on the former
    // state.
    const bool bChanged = bShown != m_bTalkBtnShown;
    m_bTalkBtnShown = bShown;

    if (bShown && bChanged) {
        m_strEmergencyDevId = strDeviceId;
        BindAlarmSite(iSessionId);
        m_pUi->btnTalk->setText(tr("Enable Talk"));
        m_pUi->btnTalk->show();
    } else if (bShown) {
        // A further alarm from the same device leaves a running talk and the bound site alone.
        if (strDeviceId == m_strEmergencyDevId)
            return;
        // click() runs OnTalkClicked before it returns, so the talk with the old device has ended
        // by the time the id and the site below are replaced.
        if (m_bTalking)
            m_pUi->btnTalk->click();
        m_strEmergencyDevId = strDeviceId;
        BindAlarmSite(iSessionId);
    } else if (bChanged) {
        // The id may be cleared only after this click: Talk refuses to work with an empty id, for
        // stopping as well as for starting.
        if (m_bTalking)
            m_pUi->btnTalk->click();
        m_pUi->btnTalk->hide();
        m_strEmergencyDevId.clear();
    }
}

// Switches between the two states by m_bTalking. When stopping, the button goes back whatever Talk
// returns; a stop that fails later is reported by OnNotifyTalkState.
void QAlarmLinkVideoContent::OnTalkClicked()
{
    if (m_bTalking) {
        Talk(false);
        m_pUi->btnTalk->setText(tr("Enable Talk"));
        m_bTalking = false;
        return;
    }
    const int iResult = Talk(true);
    // This shows only that the request was taken. If the device turns it down afterwards,
    // OnNotifyTalkState sets the button and the flag back.
    if (iResult >= 0) {
        m_pUi->btnTalk->setText(tr("Disable Talk"));
        m_bTalking = true;
        emit SignalStopAlarmSound(m_strCurAlarmCode);
        return;
    }
    Notify(Vicore::CErrorCode::GetErroCodeInfor(tr("Failed to enable talk"), iResult, true, m_iSessionId));
}

// Starts or stops the talk and returns the manager's result or one of the negative codes above.
// The device id must be set in both cases.
int QAlarmLinkVideoContent::Talk(bool bStart)
{
    IAudioTalkManager* pTalk = m_pInterfaceSetManager ? m_pInterfaceSetManager->GetTalkStream() : nullptr;
    // A talk manager that is not null proves that the interface manager is not null either, so the
    // second test may use it directly.
    if (!pTalk || !m_pInterfaceSetManager->GetUserManager())
        return Missing;
    if (m_strEmergencyDevId.isEmpty()) {
        KLOG_ERROR("m_strEmergencyDevId is null.");
        return Missing;
    }

    const TalkState_e eState = pTalk->GetTalkState();
    const std::string strTalking = pTalk->GetTalkingChannel();
    if (!bStart) {
        // Stops the channel the manager reports as talking, not the remembered device id. With no
        // talk running there is nothing to stop and the call is refused.
        if (eState == TalkState_e::Talking && !strTalking.empty())
            return pTalk->StopTalk(strTalking);
        return Refused;
    }
    // A talk that is already running blocks a new one, even with the same device; the comparison
    // only chooses which text the user sees.
    if (eState == TalkState_e::Talking) {
        Notify(strTalking == m_strEmergencyDevId.toStdString() ? tr("Device is in an audio talk.")
                                                               : tr("Another device is in audio talk."));
        return Refused;
    }
    if (eState == TalkState_e::Broadcasting) {
        Notify(tr("Client is broadcasting audio to devices."));
        return Refused;
    }

    // Falls back to the client's current session while no alarm site is bound.
    const int iSession = GetSessionId();
    TalkMediaInfo_t stuMedia;
    pTalk->GetTalkMediaInfo(stuMedia);
    // If the dialog is skipped, the talk starts with the parameters the manager already holds.
    // Otherwise they only prefill the dialog, and the user's choice is stored before the start.
    if (!pTalk->IsTalkMediaDialogSkipped()) {
        Vicore::QTalkMediaTranDlg dialog;
        GroupLogical::DeviceInfo_t stuDevice;
        const auto pGroup = Vicore::GetGroup(m_pInterfaceSetManager, iSession);
        if (pGroup && pGroup->GetDevInfoByCode(m_strEmergencyDevId.toStdString(), stuDevice) && stuDevice.IsOnvif())
            dialog.SetOnvifEnabled(true);
        dialog.SetMediaInfo(stuMedia);
        // The dialog is modal. Cancelling it leaves the stored parameters as they were and starts
        // nothing.
        if (dialog.exec() != QDialog::Accepted)
            return Refused;
        pTalk->SetTalkMediaInfo(dialog.GetMediaInfo());
    }
    // Passing this object as the owner is what lets OnNotifyTalkState pick out the notices about
    // its own talk.
    return pTalk->StartTalk(m_strEmergencyDevId.toStdString(), TalkType_e::Device, this, iSession, TalkKind_e::Voice);
}

// Arrives through a queued signal, so the widgets are touched in the pop-up's own thread. Notices
// about talks that belong to another owner are dropped.
void QAlarmLinkVideoContent::OnNotifyTalkState(const IAudioTalkObserver::Param& struParam)
{
    if (struParam.pOwner != this)
        return;
    if (struParam.eKind == TalkNotice_e::StartResult || struParam.eKind == TalkNotice_e::Broken) {
        // Success needs no work, as OnTalkClicked has already changed the button when the request
        // was taken.
        if (struParam.iResult == 0)
            return;
        // The talk is not running at this point, so the state is set back directly instead of
        // through a click, which would ask Talk to stop it.
        m_bTalking = false;
        m_pUi->btnTalk->setText(tr("Enable Talk"));
        QString strText =
            Vicore::CErrorCode::GetErroCodeInfor(tr("Failed to enable talk"), struParam.iResult, true, m_iSessionId);
        if (struParam.iResult == RefusedAudioParameters) {
            const TalkMediaInfo_t& stuRecommended = struParam.stuRecommended;
            strText += '\n' + tr("Recommended Parameters:");
            // The field width is 0, so the fill character never shows: a rate of 8000 reads as
            // plain 8000.
            strText += '\n' + tr("Sampling Frequency: %1").arg(stuRecommended.iSampleRate, 0, 10, QChar(' '));
            strText += '\n' + tr("Sampling Bits: %1").arg(stuRecommended.iSampleBits, 0, 10, QChar(' '));
            // A code the device does not name gives no format text (the dialog's "Default Value" is its own).
            const int iFormat = int(stuRecommended.eEncoding);
            const QString strFormat =
                iFormat == 0 ? QString() : Vicore::QTalkMediaTranDlg::AudioEncodeTypeToText(iFormat);
            strText += '\n' + tr("Audio Format: %1").arg(strFormat);
        }
        Notify(strText);
    } else if (struParam.eKind == TalkNotice_e::StopResult && struParam.iResult != 0) {
        // Only a message is needed, because OnTalkClicked reset the button and the flag when the
        // stop was asked for.
        Notify(Vicore::CErrorCode::GetErroCodeInfor(tr("Failed to stop audio talk"), struParam.iResult, true,
                                                    m_iSessionId));
    }
}

} // namespace Corvane
