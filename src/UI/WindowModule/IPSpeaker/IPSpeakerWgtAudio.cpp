// The speaker's volumes and the audio files that it plays.

#include "WindowModule/IPSpeaker/IPSpeakerWgt.h"

#include "WindowModule/Audio/AudioSettingDialog.h"
#include "api/device/DeviceFunctionManager.h"
#include "api/user/User.h"
#include "api/user/UserManager.h"
#include "base/Log.h"
#include "facade/InterfaceSetManager.h"

#include <QPointer>

namespace WindowModule {

using DeviceFuncLogical::DeviceNotice_e;

namespace {

constexpr int VolumeSetFailedByDevice = 1103;

} // namespace

// Volumes

void CIPSpeakerWgt::SendVolume(int iMicrophone, int iSpeaker)
{
    // Volumes that came from the device must not be sent back to it while the sliders are being
    // updated.
    if (!m_bApplyVolume)
        return;
    DeviceFuncLogical::VolumeRequest_t request;
    request.strChannelId = m_strChannelId;
    request.iMicrophoneVolume = iMicrophone;
    request.iSpeakerVolume = iSpeaker;
    if (const auto pDevices = DeviceFunction()) {
        const int iSequence = pDevices->SetVolume(request, m_channel.iSessionID);
        // Only a positive sequence number is remembered, since this is what an answer is matched
        // against later.
        if (iSequence > 0)
            m_requests.InsertSeq(iSequence);
    }
}

void CIPSpeakerWgt::OnMicrophoneSliderReleased()
{
    // With the slider at 7 the request carries 7 for the microphone and VolumeUnchanged for the
    // speaker.
    SendVolume(m_pMicrophone->value(), DeviceFuncLogical::VolumeUnchanged);
}

void CIPSpeakerWgt::OnSpeakerSliderReleased()
{
    SendVolume(DeviceFuncLogical::VolumeUnchanged, m_pSpeaker->value());
}

void CIPSpeakerWgt::OnMicrophoneValueChanged(int iVolume)
{
    SendVolume(iVolume, DeviceFuncLogical::VolumeUnchanged);
}

void CIPSpeakerWgt::OnSpeakerValueChanged(int iVolume)
{
    SendVolume(DeviceFuncLogical::VolumeUnchanged, iVolume);
}

void CIPSpeakerWgt::OnNotifyDeviceFunctionState(DeviceFuncLogical::IDeviceFunctionObserver::Param struParam)
{
    // The device functions serve more than this panel, so a notice counts only if its sequence
    // number belongs to a request made here.
    if (!m_requests.HasSeqIn(struParam.iSequence))
        return;
    switch (struParam.eKind) {
    case DeviceNotice_e::Volume:
        if (struParam.iResult != 0)
            return ShowNotice(tr("Failed to get the volume."));
        // The flag encloses both setValue calls, so no value change in between can turn into a new
        // request. The sliders limit what they are given to 0 to 10, so a reported 12 would show
        // as 10.
        m_bApplyVolume = false;
        m_pMicrophone->setValue(struParam.iMicrophoneVolume);
        m_pSpeaker->setValue(struParam.iSpeakerVolume);
        m_bApplyVolume = true;
        return;
    case DeviceNotice_e::VolumeSet:
        // Success needs no update, because the slider already stands where the user left it.
        if (struParam.iResult == 0)
            return;
        // For this code the notice is the error text itself. Other codes get a text that names the
        // microphone or the speaker, and a volume kind that is neither shows nothing.
        if (struParam.iResult == VolumeSetFailedByDevice)
            return ShowNotice(ErrorText({}, struParam.iResult));
        if (struParam.eVolumeKind == DeviceFuncLogical::VolumeKind_e::Microphone)
            ShowNotice(tr("Failed to configure the microphone volume."));
        else if (struParam.eVolumeKind == DeviceFuncLogical::VolumeKind_e::Speaker)
            ShowNotice(tr("Failed to configure the speaker volume."));
        return;
    case DeviceNotice_e::AudioFileList:
        if (struParam.iResult != 0)
            return ShowNotice(tr("Failed to get the audio list."));
        // The notice only tells that the list has arrived. The files are fetched from the device
        // functions by channel, and then the modal dialog opens.
        if (const auto pDevices = DeviceFunction())
            ChooseAudioFile(pDevices->GetAudioFileList(m_strChannelId));
        return;
    default:
        return;
    }
}

// Audio files

void CIPSpeakerWgt::OnBtnPlayAudioClicked()
{
    if (const auto pDevices = DeviceFunction()) {
        // This only asks for the list. The dialog opens when the AudioFileList notice with this
        // sequence number arrives, so a result of 0 or less opens none.
        const int iSequence = pDevices->RequestAudioFileList(m_strChannelId, m_channel.iSessionID);
        if (iSequence > 0)
            m_requests.InsertSeq(iSequence);
    }
}

void CIPSpeakerWgt::ChooseAudioFile(const std::vector<DeviceFuncLogical::AudioFileInfo_t>& files)
{
    const QPointer<CIPSpeakerWgt> self(this);
    CAudioSettingDialog dialog(this);
    dialog.SetAudioFileList(files);
    // The choice arrives as a signal and not through the result of exec. The dialog is a local
    // object, so the connection ends with this function.
    connect(&dialog, &CAudioSettingDialog::SgnSelectAudioFileInfo, this, &CIPSpeakerWgt::OnSelectAudioFileInfo);
    if (dialog.exec() != QDialog::Accepted && self)
        m_lastPlay.vecEntries.clear();
}

void CIPSpeakerWgt::OnSelectAudioFileInfo(const Gatekit::IPSpeakerControlReq_t& vecInfo)
{
    m_lastPlay = vecInfo;
    SendSpeakerControl(vecInfo, true);
}

void CIPSpeakerWgt::OnBtnStopAudioClicked()
{
    Gatekit::IPSpeakerControlReq_t request;
    // A stop request names the bound channel in a single entry. It is sent without reporting, so
    // the user sees no notice about it.
    request.vecEntries.push_back({m_strChannelId, {}, 1});
    request.eOperation = Gatekit::IPSpeakerOperation_e::Stop;
    SendSpeakerControl(request, false);
}

void CIPSpeakerWgt::SendSpeakerControl(const Gatekit::IPSpeakerControlReq_t& request, bool bReport)
{
    std::vector<Gatekit::ChannelControlRsp> failures;
    const QPointer<CIPSpeakerWgt> self(this);
    // Sends the request and waits for the answer. The parser collects the channels that failed in
    // the local list, separately from the overall result.
    const int iResult = Gatekit::CGatekit::GetInstance().ExecuteFuncs(
        Gatekit::CTesselModule::PacketIPSpeakerControl(request, m_channel.iSessionID),
        Gatekit::CTesselModule::ParseChannelControl(failures));
    // The request may have run the event loop, in which the window was closed.
    if (!self || !bReport)
        return;
    // Both have to be right: an overall result of 0 with one entry in the list is still a failure
    // and goes on to the loop below.
    if (iResult == 0 && failures.empty()) {
        // The channel may have been let go while the request ran, and then there is no name to
        // report.
        if (m_pChannel)
            ShowNotice(tr("Successfully played the audio on channel %1.").arg(GetChannelName()));
        return;
    }
    auto* pUsers = m_pFacade ? m_pFacade->GetUserManager() : nullptr;
    const auto pGroup = Group();
    if (!pUsers || !pUsers->GetUser(m_channel.iSessionID) || !pGroup)
        return;
    for (const Gatekit::ChannelControlRsp& failure : failures) {
        GroupLogical::ChannelInfo_t channel;
        // Each pass looks up the same bound channel, so if it is gone the remaining passes would
        // fail too and the loop ends.
        if (!pGroup->GetChannelInfoByCode(m_strChannelId, channel))
            break;
        ShowNotice(ErrorText(tr("Failed to play"), failure.iResult));
        KLOG_INFO("Failed to play, errorCode = %d", failure.iResult);
    }
}

} // namespace WindowModule
