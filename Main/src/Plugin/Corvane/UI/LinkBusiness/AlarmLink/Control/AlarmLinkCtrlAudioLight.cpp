/*
 * Switches the audio-light and alarm-output channels of the linkage control panel, one row or a
 * whole group at a time, and runs the volume pop-over. Switching goes out as a packet through
 * SendChannelControl. Volume is read and set through the current device function, and the sequence
 * numbers it returns are kept in m_pRequests.
 */
#include "Corvane/LinkBusiness/AlarmLink/Control/AlarmLinkCtrlForm.h"

#include <QCursor>
#include <QStandardItemModel>

namespace Corvane {

using namespace Gatekit;
using WYGUI::ItemRole;

namespace {

/// Where the volume pop-over stands against the cursor.
constexpr QPoint VolumeOffset{-25, 10};

std::vector<std::string> AllChannelIds(const QStandardItemModel* pModel)
{
    std::vector<std::string> vecIds;
    // Without a model the list stays empty, and the two control methods send nothing for an empty
    // list.
    for (int iRow = 0; pModel && iRow < pModel->rowCount(); ++iRow)
        vecIds.push_back(RowChannelId(pModel->index(iRow, 0)));
    return vecIds;
}

} // namespace

void CAlarmLinkCtrlWidget::ControlAlarmOutputs(const std::vector<std::string>& vecChannelIds, bool bOpen)
{
    if (!vecChannelIds.empty())
        SendChannelControl(CTesselModule::PacketAlarmOutputControl(vecChannelIds, bOpen, -1), LinkGroup_e::AlarmOutput);
}

void CAlarmLinkCtrlWidget::ControlAudioLights(const std::vector<std::string>& vecChannelIds, bool bOpen)
{
    if (!vecChannelIds.empty())
        SendChannelControl(CTesselModule::PacketAudioLightControl(vecChannelIds, bOpen, -1), LinkGroup_e::AudioLight);
}

void CAlarmLinkCtrlWidget::OnAudioLightButton(const QModelIndex& index, ItemRole eRole)
{
    if (!m_pAudioLightModel)
        return;
    const std::string strChannelId = RowChannelId(index);
    // Pixmap1Role opens the volume; of the remaining roles Pixmap2Role switches on and any other
    // switches off.
    if (eRole != ItemRole::Pixmap1Role)
        return ControlAudioLights({strChannelId}, eRole == ItemRole::Pixmap2Role);
    ToggleVolumePopOver(strChannelId);
}

void CAlarmLinkCtrlWidget::ToggleVolumePopOver(const std::string& strChannelId)
{
    // A second press on the same row closes the pop-over, while a press on another row moves it
    // there.
    if (m_pVolumeDlg->isVisible() && m_pVolumeDlg->GetChannelId() == strChannelId)
        return m_pVolumeDlg->HidePopOver();

    m_pVolumeDlg->SetChannelId(strChannelId);
    m_pVolumeDlg->ShowPopOver(WYGUI::WyPopOver::Position_e::BelowCentered);
    // Moved after showing, so that the place at the cursor replaces the one ShowPopOver chose.
    m_pVolumeDlg->move(QCursor::pos() + VolumeOffset);
    if (const auto pDevice = CurrentDeviceFunction()) {
        if (const int iSequence = pDevice->QueryAudioVolume({strChannelId}); iSequence > 0)
            m_pRequests->InsertSeq(iSequence);
    }
}

void CAlarmLinkCtrlWidget::OnAllBtnClicked()
{
    // Any sender but the all-open button means close.
    const bool bOpen = sender() == m_pForm->pBtnAllOpen;
    if (m_eCurrentGroup == LinkGroup_e::AudioLight && m_pAudioLightModel)
        ControlAudioLights(AllChannelIds(m_pAudioLightModel), bOpen);
    else if (m_eCurrentGroup == LinkGroup_e::AlarmOutput && m_pOutputModel)
        ControlAlarmOutputs(AllChannelIds(m_pOutputModel), bOpen);
}

void CAlarmLinkCtrlWidget::AudioLightVolumeRegulate(std::string chlId, int iVolume)
{
    if (chlId.empty())
        return;
    if (const auto pDevice = CurrentDeviceFunction()) {
        // The two lists run in parallel, one volume for each channel. Only a positive sequence
        // number is recorded.
        if (const int iSequence = pDevice->SetAudioVolume({chlId}, {iVolume}); iSequence > 0)
            m_pRequests->InsertSeq(iSequence);
    }
}

} // namespace Corvane
