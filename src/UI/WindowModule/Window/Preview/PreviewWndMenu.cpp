#include "WindowModule/Window/PreviewWnd.h"

#include "WindowModule/Control/PreviewControl.h"

namespace WindowModule {

using GroupLogical::ChannelRight_e;
using namespace VideoLogical;

// The stream

void CPreviewWnd::OnMenuStreamType(int iStreamType)
{
    const auto channel = m_pControl ? m_pControl->FindChannel() : std::nullopt;
    if (CPreviewControl::HasStreamRight(iStreamType, channel ? channel->iStreamCount : 1)) {
        ShowExchangeStream(iStreamType, false);
    } else if (channel) {
        const QString strText = iStreamType == int(StreamType_e::Sub)
                                    ? tr("Channel %1 has no sub stream 1 permission.")
                                    : tr("Channel %1 has no sub stream 2 permission.");
        ShowNotice(strText.arg(QString::fromStdString(channel->strName)));
    }
}

void CPreviewWnd::OnMenuAudioSelection(int iAudioInput)
{
    if (m_pControl && m_pControl->SetAudioInputSelection(iAudioInput) != WndResult_Ok)
        ShowNotice(tr("Failed to set the audio input."));
}

void CPreviewWnd::SetPlayPriority(PlayPriority_e ePriority, const QString& strFailure)
{
    if (m_pControl && m_pControl->SetPlayPriority(ePriority) != WndResult_Ok)
        ShowNotice(strFailure);
}

void CPreviewWnd::OnMenuQualityRealtime()
{
    SetPlayPriority(PlayPriority_e::RealTime, tr("Failed to switch to real-time(RT) priority mode."));
}

void CPreviewWnd::OnMenuQualityFile()
{
    SetPlayPriority(PlayPriority_e::Fluency, tr("Failed to switch to fluency priority mode."));
}

void CPreviewWnd::OnMenuQualityPoise()
{
    SetPlayPriority(PlayPriority_e::Balance, tr("Failed to switch to balance priority mode."));
}

void CPreviewWnd::OnMenuQualityUser()
{
    SetPlayPriority(PlayPriority_e::Custom, tr("Failed to switch to custom mode."));
}

void CPreviewWnd::OnMenuRecord()
{
    if (!m_pControl)
        return;
    const bool bStart = !m_pControl->IsRemoteRecord();
    MarkTrackItem(&WndStateRecord::bRemoteRecording, bStart);
    m_pControl->RemoteRecord(bStart);
}

// The picture

void CPreviewWnd::OnMenuWindowMode(int iMode)
{
    if (SetVideoSplitMode(iMode) == WndResult_Ok)
        m_pControl->SaveSplitMode();
}

void CPreviewWnd::OnMenuScreenModeTrack()
{
    if (!m_pControl)
        return;
    m_pControl->SetLinkageTracking(!m_pControl->IsLinkageTracking());
    m_pControl->ReapplyIvsOverlay();
}

void CPreviewWnd::OnMenuIvsOverlay(int iOverlayKind, bool bOn)
{
    if (!CheckOperateRight(ChannelRight_e::Overlay))
        return;

    const auto eType = IvsOverlay_e(iOverlayKind);
    if (m_pControl->SetIvsOverlayInfo(eType, bOn) != WndResult_Ok) {
        ShowNotice(eType == IvsOverlay_e::MovixBox ? tr("Failed to switch to Movix overlay.")
                                                   : tr("Failed to switch to AI overlay."));
    } else if (bOn) {
        m_pControl->EnableIvsData();
    }
}

void CPreviewWnd::OnMenuShowCapture()
{
    SetImgOverlayState(!IsImgOverlayEnabled());
    if (m_pControl)
        m_pControl->SaveIvsOverlaySwitch(IvsOverlay_e::Image, IsImgOverlayEnabled());
}

void CPreviewWnd::OnMenuPrivacyRecover()
{
    const int iResult =
        m_pControl ? m_pControl->SetFacePrivacyInfo(m_pControl->IsPrivacyMaskRemoved()) : WndResult_Failed;
    if (iResult == VideoResult_NoPrivacyRight)
        ShowNotice(tr("No permissions."));
    else if (iResult == VideoResult_NoPrivacyMask)
        ShowNotice(tr("The device does not support removal of privacy mask."));
}

void CPreviewWnd::OnMenuPosOverlay(bool bOn)
{
    if (!m_pControl)
        return;
    m_pControl->SetPosOverlay(bOn);
    EmitWndGeneralEvent(WndEvent_PosOverlay, bOn);
}

// The device

void CPreviewWnd::OnMenuAddToFavorite(int iAllChannels)
{
    EmitWndGeneralEvent(WndEvent_AddToFavorites, iAllChannels != 0);
}

void CPreviewWnd::OnChannelOperation(const QString& strChannel, bool bFlag)
{
    if (m_pControl)
        m_pControl->AlarmOutputControl(strChannel, bFlag);
}

void CPreviewWnd::OnMenuDeviceIntercom()
{
    if (const auto device = m_pControl ? m_pControl->FindDevice() : std::nullopt)
        EmitWndGeneralEvent(WndEvent_DeviceTalk, QString::fromStdString(device->strId), QString());
}

void CPreviewWnd::OnMenuDeviceTiming()
{
    if (CheckOperateRight(ChannelRight_e::TimeSync))
        m_pControl->DeviceTiming(m_pControl->GetChannelId());
}

void CPreviewWnd::OnWiper()
{
    if (m_pControl)
        m_pControl->SwitchWiper();
}

} // namespace WindowModule
