#include "WindowModule/Window/PreviewWnd.h"

#include "WindowModule/Control/PreviewControl.h"
#include "WindowModule/Menu/VideoMenuInfo.h"
#include "WindowModule/Utils/VideoColorAdjustCtrl.h"

namespace WindowModule {

using namespace VideoLogical;

std::optional<PreviewMenuInfo_t> CPreviewWnd::GetMenuInfo() const
{
    if (!m_pControl || m_pControl->GetPriorityMode() == PriorityMode_FishDome
        || m_pControl->GetPriorityMode() == PriorityMode_Bare)
        return std::nullopt;

    const PreviewWndInfo_t& video = *m_pControl->GetWndInfo();
    const WndStateRecord track = GetWndStateRecord();
    PreviewMenuInfo_t info;
    FillMenuInfo(info);
    info.bMenuBlocked = track.bTracking;
    info.bMenuAllowed = track.bStepping;

    info.bPlaying = m_pControl->IsPlaying();
    info.bVideoItemsOff = !m_pControl->GetPlayer();
    info.eStreamType = StreamType_e(video.iStreamType);
    info.bStreamFixed = info.bFavoriteOff = video.bReopened;
    info.bStreamMenuOff = m_pControl->IsStreamSwitching() || !info.bPlaying;
    info.ePlayMode = m_pControl->GetPlayPriority();
    info.bRemoteRecord = m_pControl->IsRemoteRecord();

    info.bNoWindowMode = m_pControl->GetPriorityMode() == PriorityMode_Partner;
    info.eWindowMode = SplitMode_e(video.iSplitMode);
    info.bLinkageTrack = video.bLinkageTracking;
    info.bZoomed = IsCellZoomMode();
    info.bPosItems = video.HasPosSource();
    info.bPosOverlay = m_pControl->IsPosOverlay();
    info.bAnprSwitch = OffersANPRPictures();
    info.bAnprPictures = IsANPRPictureMode();
    info.bImgOverlayItem = m_pControl->GetStreamState() != 0;
    info.bImgOverlay = IsImgOverlayEnabled();
    return info;
}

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
        emit sgnShowNotify(strText.arg(QString::fromStdString(channel->strName)));
    }
}

void CPreviewWnd::SetPlayPriority(PlayPriority_e ePriority, const QString& strFailure)
{
    if (m_pControl && m_pControl->SetPlayPriority(ePriority) != WndResult_Ok)
        emit sgnShowNotify(strFailure);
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
    MarkTrackItem(TrackItem_RemoteRecord, bStart);
    m_pControl->RemoteRecord(bStart);
}

// The picture

void CPreviewWnd::OnMenuWindowMode(int iMode)
{
    SetVideoSplitMode(iMode);
    if (m_pControl)
        m_pControl->SaveSplitMode();
}

void CPreviewWnd::OnMenuScreenModeTrack()
{
    if (!m_pControl)
        return;
    m_pControl->SetLinkageTracking(!m_pControl->IsLinkageTracking());
    m_pControl->ReapplyIvsOverlay();
}

void CPreviewWnd::OnMenuShowCapture()
{
    SetImgOverlayState(!IsImgOverlayEnabled());
    if (m_pControl)
        m_pControl->SaveIvsOverlaySwitch(IvsOverlay_e::Image, IsImgOverlayEnabled());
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
    if (m_pControl)
        EmitWndGeneralEvent(WndEvent_AddToFavorites, iAllChannels != 0);
}

void CPreviewWnd::OnMenuCloseVideo()
{
    if (m_pControl)
        EmitWndGeneralEvent(WndEvent_CloseVideo);
}

void CPreviewWnd::OnMenuPanoramaStitching()
{
    if (m_pControl)
        EmitWndGeneralEvent(WndEvent_PanoramaStitching);
}

void CPreviewWnd::OnChannelOperation(const QString& strChannel, bool bFlag)
{
    if (m_pControl)
        m_pControl->AlarmOutputControl(strChannel, bFlag);
}

void CPreviewWnd::OnMenuDevAdjust()
{
    if (!m_pControl)
        return;

    const QPointer<CVideoColorAdjustCtrl> pDialog = new CVideoColorAdjustCtrl(this);
    pDialog->SetChannelId(m_pControl->GetChannelId(), GetSessionId());
    if (pDialog->GetImageConfig() == WndResult_Ok && pDialog)
        pDialog->exec();
    if (pDialog)
        pDialog->deleteLater();
}

void CPreviewWnd::OnMenuDeviceIntercom()
{
    if (const auto device = m_pControl ? m_pControl->FindDevice() : std::nullopt) {
        EmitWndGeneralEvent(WndEvent_DeviceTalk, QString::fromStdString(device->strId), QString());
        emit SignalDeviceTalk();
    }
}

void CPreviewWnd::OnWiper()
{
    if (m_pControl)
        m_pControl->SwitchWiper();
}

} // namespace WindowModule
