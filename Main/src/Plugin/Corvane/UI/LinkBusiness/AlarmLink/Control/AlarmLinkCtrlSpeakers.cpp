/*
 * Carries out the speaker actions of the panel, for one row or for the whole list. Playing takes
 * two steps: a request for the audio files is sent and its sequence number recorded, and the later
 * reply opens a dialog whose choice goes out as a control request. Stopping needs no file and is
 * sent at once. Both end in SendSpeakerControl, which packs the request for the site session of
 * the alarm.
 */
#include "Corvane/LinkBusiness/AlarmLink/Control/AlarmLinkCtrlForm.h"

#include "WindowModule/Audio/AudioSettingDialog.h"
#include "WindowModule/Audio/VolumeSettingDialog.h"
#include "api/MenuRight.h"
#include "api/group/GroupManager.h"
#include "api/user/UserManager.h"
#include "facade/InterfaceSetManager.h"

#include <QPointer>
#include <QStandardItemModel>

namespace Corvane {

using namespace Gatekit;
using DeviceFuncLogical::IDeviceFunctionObserver;
using WYGUI::ItemRole;

namespace {

/// Where the speaker volume pop-over stands against the panel.
constexpr int SpeakerVolumeLeft = -17;
constexpr int SpeakerVolumeBelowRow = 12;

// Builds one entry per channel with the second field left empty, as a stop names no file. An empty
// id list gives a request without entries.
IPSpeakerControlReq_t StopRequest(const std::vector<std::string>& vecChannelIds)
{
    IPSpeakerControlReq_t request{{}, IPSpeakerOperation_e::Stop};
    for (const std::string& strChannelId : vecChannelIds)
        request.vecEntries.push_back({strChannelId, {}, 1});
    return request;
}

} // namespace

// The roles follow the slots of the speaker buttons in the form header: Talk 1, Broadcast 2, Play
// Audio 3, Stop Playing 4, Volume Control 5. Changing a slot there means changing the case here.
void CAlarmLinkCtrlWidget::OnSpeakerButton(const QModelIndex& index, ItemRole eRole)
{
    switch (eRole) {
    case ItemRole::Pixmap1Role:
        return OnTalkButton(index, AudioTalkLogical::TalkKind_e::Voice);
    case ItemRole::Pixmap2Role:
        return OnTalkButton(index, AudioTalkLogical::TalkKind_e::Broadcast);
    case ItemRole::Pixmap3Role:
        return PlayAudioOnSpeaker(RowChannelId(index));
    case ItemRole::Pixmap4Role:
        return StopAudioOnSpeaker(RowChannelId(index));
    case ItemRole::Pixmap5Role:
        return ToggleSpeakerVolume(index);
    default:
        return;
    }
}

void CAlarmLinkCtrlWidget::OnIPSpeakerOperationBtnClicked()
{
    // The speaker model is created on first need and may still be null. The functions called below
    // use it without a check, so this test has to come first.
    if (m_eCurrentGroup != LinkGroup_e::IPSpeaker || !m_pSpeakerModel)
        return;
    // sender() is set only while a signal is being delivered; in a direct call none of the
    // branches matches.
    if (sender() == m_pForm->pBtnBroadcastAll)
        BroadcastAllSpeakers();
    else if (sender() == m_pForm->pBtnPlayAudioAll)
        PlayAudioOnAllSpeakers();
    else if (sender() == m_pForm->pBtnStopPlayAudioAll)
        StopAudioOnAllSpeakers();
}

// Collects the channel ids of the rows whose device is not ONVIF. Without a site group the list is
// empty. The caller makes sure that m_pSpeakerModel exists.
std::vector<std::string> CAlarmLinkCtrlWidget::PlayableSpeakers() const
{
    std::vector<std::string> vecIds;
    const auto pGroup = SiteGroup();
    for (int iRow = 0; pGroup && iRow < m_pSpeakerModel->rowCount(); ++iRow) {
        const std::string strChannelId = RowChannelId(m_pSpeakerModel->index(iRow, 0));
        GroupLogical::DeviceInfo_t device;
        pGroup->GetDevInfoByChnID(strChannelId, device);
        if (!device.IsOnvif())
            vecIds.push_back(strChannelId);
    }
    return vecIds;
}

void CAlarmLinkCtrlWidget::BroadcastAllSpeakers()
{
    // The right is looked up for the logged-in session, whereas the speakers belong to the site
    // session. Without a facade or user, the right counts as missing.
    const auto pUser =
        m_pFacade && m_pFacade->GetUserManager() ? m_pFacade->GetUserManager()->GetUser(CurrentSessionId()) : nullptr;
    if (!pUser || !pUser->HasMenuRight(MenuRight::IPSpeakerBroadcast))
        return ShowNotice(tr("You do not have permission to perform this operation"));
    if (!SiteGroup())
        return;

    QStringList listIds;
    for (const std::string& strChannelId : PlayableSpeakers())
        listIds << QString::fromStdString(strChannelId);
    // No broadcast is started here; the ids are handed to whatever is connected to the signal.
    emit SignalIPSpeakerBroadcast(listIds);
}

void CAlarmLinkCtrlWidget::PlayAudioOnAllSpeakers()
{
    if (!SiteGroup())
        return;
    const std::vector<std::string> vecIds = PlayableSpeakers();
    if (const auto pDevice = CurrentDeviceFunction()) {
        // A sequence number above 0 is recorded, because OnNotifyDeviceFunctionState drops replies
        // whose number it does not find.
        if (const int iSequence = pDevice->RequestAudioFileGroups(vecIds, m_iSiteSession); iSequence > 0)
            m_pRequests->InsertSeq(iSequence);
    }
}

void CAlarmLinkCtrlWidget::PlayAudioOnSpeaker(const std::string& strChannelId)
{
    if (const auto pDevice = CurrentDeviceFunction()) {
        if (const int iSequence = pDevice->RequestAudioFileList(strChannelId, m_iSiteSession); iSequence > 0)
            m_pRequests->InsertSeq(iSequence);
    }
}

// Takes each row of the model, without the ONVIF filter of PlayableSpeakers. Failures are not
// reported to the user.
void CAlarmLinkCtrlWidget::StopAudioOnAllSpeakers()
{
    std::vector<std::string> vecIds;
    for (int iRow = 0; iRow < m_pSpeakerModel->rowCount(); ++iRow)
        vecIds.push_back(RowChannelId(m_pSpeakerModel->index(iRow, 0)));
    SendSpeakerControl(StopRequest(vecIds), false);
}

void CAlarmLinkCtrlWidget::StopAudioOnSpeaker(const std::string& strChannelId)
{
    SendSpeakerControl(StopRequest({strChannelId}), false);
}

void CAlarmLinkCtrlWidget::ToggleSpeakerVolume(const QModelIndex& index)
{
    // An open pop-over is closed whichever row was clicked, so moving it to another row takes two
    // clicks.
    if (m_pSpeakerVolumeDlg->isVisible())
        return m_pSpeakerVolumeDlg->HidePopOver();

    m_pSpeakerVolumeDlg->SetDeviceInfo(RowChannelId(index), m_iSiteSession);
    // The offset is measured from below the list, hence the subtraction of its height. With a row
    // top of 40 and a list 300 high, the vertical offset is 40 + 12 - 300 = -248.
    const QRect row = m_pForm->pListContent->visualRect(index);
    m_pSpeakerVolumeDlg->ShowPopOver(
        WYGUI::WyPopOver::Position_e::Below,
        {SpeakerVolumeLeft, row.top() + SpeakerVolumeBelowRow - m_pForm->pListContent->height()});
}

// Runs when the reply to PlayAudioOnSpeaker arrives. The device function and group are fetched
// afresh, as either may have gone since the request.
void CAlarmLinkCtrlWidget::ShowChannelAudioFileDialog(const IDeviceFunctionObserver::Param& param)
{
    if (param.iResult != 0)
        return ShowNotice(tr("Failed to get the audio list."));
    const auto pDevice = CurrentDeviceFunction();
    const auto pGroup = CurrentGroup();
    if (!pDevice || !pGroup)
        return;

    GroupLogical::DeviceInfo_t device;
    pGroup->GetDevInfoByChnID(param.strChannelId, device);
    auto* pDialog = new WindowModule::CAudioSettingDialog(this);
    pDialog->SetAudioFileList(pDevice->GetAudioFileList(param.strChannelId));
    pDialog->SetPlayCountVisible(device.iAccessType);
    RunAudioFileDialog(pDialog);
}

void CAlarmLinkCtrlWidget::ShowAllAudioFileDialog(const IDeviceFunctionObserver::Param& param)
{
    if (param.iResult != 0)
        return ShowNotice(tr("Failed to get the audio list."));
    const auto pDevice = CurrentDeviceFunction();
    if (!pDevice)
        return;

    auto* pDialog = new WindowModule::CAudioSettingDialog(this);
    pDialog->SetAudioFileGroups(pDevice->GetAudioFileGroups());
    RunAudioFileDialog(pDialog);
}

// Takes over the dialog: on a normal return it deletes it, so the caller must not use the pointer
// afterwards.
void CAlarmLinkCtrlWidget::RunAudioFileDialog(WindowModule::CAudioSettingDialog* pDialog)
{
    // The dialog runs its own event loop, in which the pop-up, and this panel with it, may go.
    const QPointer<WindowModule::CAudioSettingDialog> dialog(pDialog);
    connect(pDialog, &WindowModule::CAudioSettingDialog::SgnSelectAudioFileInfo, this,
            &CAlarmLinkCtrlWidget::OnSelectAudioFileInfo);
    const int iResult = pDialog->exec();
    // The dialog is a child of the panel. If it is gone, the panel may be too, so no member may be
    // touched.
    if (!dialog)
        return;
    delete pDialog;
    // An accepted choice was already stored and sent by OnSelectAudioFileInfo through the signal;
    // any other result forgets the selection.
    if (iResult != QDialog::Accepted)
        m_selectedAudio = {};
}

void CAlarmLinkCtrlWidget::OnSelectAudioFileInfo(const IPSpeakerControlReq_t& vecInfo)
{
    m_selectedAudio = vecInfo;
    SendSpeakerControl(vecInfo, true);
}

void CAlarmLinkCtrlWidget::SendSpeakerControl(const IPSpeakerControlReq_t& request, bool bReportFailures)
{
    SendChannelControl(CTesselModule::PacketIPSpeakerControl(request, m_iSiteSession), LinkGroup_e::IPSpeaker,
                       bReportFailures);
}

} // namespace Corvane
