/*
 * Supplies the state from which the context menu of a live window is built and carries out the
 * commands chosen in it. GetMenuInfo takes a snapshot of the control, the window's video data and
 * the cell; the command handlers do not use that snapshot but ask the control again when they run.
 * Commands about the stream, the picture and the overlays mostly go to the control, while those
 * that need other parts of the program are sent to the host as general events. Without a control
 * most handlers do nothing and show no message.
 */
#include "WindowModule/Window/PreviewWnd.h"

#include "WindowModule/Control/PreviewControl.h"
#include "WindowModule/Door/DoorControl.h"
#include "WindowModule/Menu/VideoMenuInfo.h"
#include "WindowModule/Utils/VideoColorAdjustCtrl.h"
#include "widgets/WyMessageNotify.h"

#include <QTimer>

namespace WindowModule {

using namespace VideoLogical;

// An empty result means that this window has no menu, which is the case without a control and in
// the FishDome and Bare modes. A blocked or empty menu is different: there the structure is
// returned with its flags set.
std::optional<PreviewMenuInfo_t> CPreviewWnd::GetMenuInfo() const
{
    if (!m_pControl || m_pControl->GetPriorityMode() == PriorityMode_FishDome
        || m_pControl->GetPriorityMode() == PriorityMode_Bare)
        return std::nullopt;

    const PreviewWndInfo_t& video = *m_pControl->GetWndInfo();
    PreviewMenuInfo_t info;
    // The shared fields are filled first; the assignments after it add the live window's own
    // values and would win over any field set by both.
    FillMenuInfo(info);
    info.bMenuBlocked = m_pControl->IsIntercomMode();
    info.bMenuAllowed = m_pControl->GetIntercomHideFlag();
    info.bNoItems = m_pControl->GetMenuFlag();
    info.bSimpleMenu = m_pControl->IsSimpleMenu();
    info.bTalkSupported = m_pControl->IsTalkSupported();

    info.nPlayState = int(m_pControl->GetPlayState());
    info.bVideoItemsOff = !m_pControl->GetPlayer();
    info.nStreamType = video.iStreamType;
    // A reopened video has its stream fixed and also cannot be added to the favorites, so one flag
    // sets both.
    info.bStreamFixed = info.bFavoriteOff = video.bReopened;
    // IsPlaying() is asked of the structure being filled, so nPlayState has to be set before this
    // line.
    info.bStreamMenuOff = m_pControl->IsStreamSwitching() || !info.IsPlaying();
    info.nPlayMode = int(m_pControl->GetPlayPriority());
    info.bRemoteRecord = m_pControl->IsRemoteRecord();
    info.nDeviceType = video.iDeviceType;
    info.nAccessType = video.iAccessType;
    info.nAbility = video.uDeviceFlags;
    info.bFishEyeDevice = video.HasDeviceFlag(DeviceFlag_Fisheye);

    info.bNoWindowMode = m_pControl->GetPriorityMode() == PriorityMode_Partner;
    info.nWindowMode = video.iSplitMode;
    info.bLinkageTrack = video.bLinkageTracking;
    info.bZoomed = IsCellZoomMode();
    info.bPosItems = !video.PosChannelId().isEmpty();
    info.bPosOverlay = m_pControl->IsPosOverlay();
    info.bAnprView = OffersANPRPictures();
    info.bAnprOnlyMode = m_pControl->HasRight(CPreviewControl::RightMask_AnprOnly);
    info.nAnprMode = m_pControl->GetANPRMonitorMode();
    info.nStreamState = m_pControl->GetStreamState();
    info.bImgOverlay = IsImgOverlayEnabled();
    return info;
}

// The stream

void CPreviewWnd::OnStreamTypeCommand(int iStreamType)
{
    if (!m_pControl)
        return;
    // The main stream is switched to without a check of channel or rights; the checks below are
    // for the other streams.
    if (iStreamType == int(StreamType_e::Main)) {
        ShowExchangeStream(iStreamType, false);
        return;
    }

    // The channel is needed both for its number of streams and for its name in the message. If it
    // cannot be found, the command ends silently.
    const auto channel = m_pControl->FindChannel();
    if (!channel)
        return;
    if (CPreviewControl::HasStreamRight(iStreamType, channel->iStreamCount)) {
        ShowExchangeStream(iStreamType, false);
        return;
    }
    // Any type other than Sub gets the text for sub stream 2.
    const QString strText = iStreamType == int(StreamType_e::Sub) ? tr("Channel %1 has no sub stream 1 permission.")
                                                                  : tr("Channel %1 has no sub stream 2 permission.");
    OnShowNotifyDlg(strText.arg(QString::fromStdString(channel->strName)));
}

// Shared by the four priority commands, which differ in the mode and the message. The message
// appears when the control refuses the mode, not when there is no control.
void CPreviewWnd::SetPlayPriority(PlayPriority_e ePriority, const QString& strFailure)
{
    if (m_pControl && m_pControl->SetPlayPriority(ePriority) != WndResult_Ok)
        emit sgnShowNotify(strFailure);
}

void CPreviewWnd::OnRealTimePriorityCommand()
{
    SetPlayPriority(PlayPriority_e::RealTime, tr("Failed to switch to real-time(RT) priority mode."));
}

void CPreviewWnd::OnFluencyPriorityCommand()
{
    SetPlayPriority(PlayPriority_e::Fluency, tr("Failed to switch to fluency priority mode."));
}

void CPreviewWnd::OnBalancePriorityCommand()
{
    SetPlayPriority(PlayPriority_e::Balance, tr("Failed to switch to balance priority mode."));
}

void CPreviewWnd::OnCustomPriorityCommand()
{
    SetPlayPriority(PlayPriority_e::Custom, tr("Failed to switch to custom mode."));
}

void CPreviewWnd::OnAudioInputCommand(int iAudioInput)
{
    if (m_pControl && m_pControl->SetAudioInputSelection(iAudioInput) != WndResult_Ok)
        OnShowNotifyDlg(tr("Failed to set the audio input."));
}

void CPreviewWnd::OnRemoteRecordCommand()
{
    if (!m_pControl)
        return;
    // The new state is the opposite of the current one, worked out once so that the mark and the
    // request agree. The item is marked before the request goes out.
    const bool bStart = !m_pControl->IsRemoteRecord();
    MarkTrackItem(TrackItem_RemoteRecord, bStart);
    m_pControl->RemoteRecord(bStart);
}

void CPreviewWnd::OnStreamSwitchACommand()
{
    CBaseVideoWnd::OnMenuCrowdMap();
}

void CPreviewWnd::OnStreamSwitchBCommand()
{
    CBaseVideoWnd::OnMenuCarCrowd();
}

// The picture

void CPreviewWnd::OnDigitalZoomCommand()
{
    ToggleDigitalZoom(false);
}

void CPreviewWnd::OnFisheyeViewCommand(int iView, int iParam)
{
    // Choosing the view already shown is ignored, which spares the base call and the delayed
    // change of resolution.
    if (!m_pControl || int(m_pControl->GetFisheyeMode().eShow) == iView)
        return;
    CBaseVideoWnd::OnMenuFishShowModel(iView, iParam);
    // The resolution follows after FisheyeSettleMs rather than at once. Because this window is the
    // timer's context object, Qt drops the call if the window is destroyed in the meantime.
    QTimer::singleShot(FisheyeSettleMs, this, &CPreviewWnd::ApplyFisheyeResolution);
}

void CPreviewWnd::OnWindowModeCommand(int iMode)
{
    // The mode is applied first and saved after, since SaveSplitMode takes no argument and is not
    // told which mode was chosen.
    SetVideoSplitMode(iMode);
    if (m_pControl)
        m_pControl->SaveSplitMode();
}

void CPreviewWnd::OnAdjustLocalImageCommand()
{
    CBaseVideoWnd::OnMenuAdjust();
}

void CPreviewWnd::OnAdjustDeviceImageCommand()
{
    if (!m_pControl)
        return;

    // The dialog is a child of this window and exec() runs its own event loop, in which the window
    // and the dialog with it can be destroyed. The QPointer then turns null, and the lines after
    // exec() touch nothing but that local pointer.
    const QPointer<CVideoColorAdjustCtrl> pDialog = new CVideoColorAdjustCtrl(this);
    pDialog->SetChannelId(m_pControl->GetChannelId(), GetSessionId());
    // The dialog opens only if the device's current image settings could be read; the pointer is
    // tested again because that request comes in between.
    if (pDialog->GetImageConfig() == WndResult_Ok && pDialog)
        pDialog->exec();
    if (pDialog)
        pDialog->deleteLater();
}

// Overlays

void CPreviewWnd::OnImageOverlayCommand()
{
    SetImgOverlayState(!IsImgOverlayEnabled());
    // The state is read back after the change, so what is saved is what the window really shows
    // and not what was asked for.
    if (m_pControl)
        m_pControl->SaveIvsOverlaySwitch(IvsOverlay_e::Image, IsImgOverlayEnabled());
}

void CPreviewWnd::OnIvsOverlayCommand(int iType, bool bOn)
{
    if (!m_pControl)
        return;
    // The right is checked before anything is sent, for switching off as well as on.
    if (!m_pControl->HasOperateRight(GroupLogical::ChannelRight_e::Overlay)) {
        OnShowNotifyDlg(tr("You do not have permission to perform this operation"));
        return;
    }

    const auto eType = IvsOverlay_e(iType);
    if (m_pControl->SetIvsOverlayInfo(eType, bOn) != WndResult_Ok) {
        // These failures are filed in the notification centre as well.
        WYGUI::WyMessageNotify::Instance().AddTextNotification(eType == IvsOverlay_e::MovixBox
                                                                   ? tr("Failed to switch to Movix overlay.")
                                                                   : tr("Failed to switch to AI overlay."),
                                                               true);
        return;
    }
    // Data is enabled only after the overlay was accepted and only when switching on; switching
    // off leaves the data as it is.
    if (bOn)
        m_pControl->EnableIvsData();
}

void CPreviewWnd::OnPrivacyProtectionCommand()
{
    if (!m_pControl)
        return;
    // Handing over the present state makes this a toggle: the argument is true while the mask is
    // removed and false while it is in place. Two kinds of failure have a message; other results
    // pass silently.
    const int iResult = m_pControl->SetFacePrivacyInfo(m_pControl->IsPrivacyMaskRemoved());
    if (iResult == VideoResult_NoPrivacyRight)
        OnShowNotifyDlg(tr("No permissions."));
    else if (iResult == VideoResult_NoPrivacyMask)
        OnShowNotifyDlg(tr("The device does not support removal of privacy mask."));
}

void CPreviewWnd::OnLinkageTrackingCommand()
{
    if (!m_pControl)
        return;
    m_pControl->SetLinkageTracking(!m_pControl->IsLinkageTracking());
    // The overlay is applied again after the switch, so that it is set up under the new tracking
    // state.
    m_pControl->ReapplyIvsOverlay();
}

void CPreviewWnd::OnPosStyleCommand()
{
    EmitWndGeneralEvent(WndEvent_SetPosStyle);
}

void CPreviewWnd::OnPosOverlayCommand(bool bOn)
{
    if (!m_pControl)
        return;
    // The control is updated before the host is told, so a host that asks the control in answer
    // finds the new state.
    m_pControl->SetPosOverlay(bOn);
    EmitWndGeneralEvent(WndEvent_PosOverlay, bOn);
}

// The device

void CPreviewWnd::OnDetailedTagCommand()
{
    RequestTag(false);
}

void CPreviewWnd::OnAddFavoriteCommand(bool bAll)
{
    if (m_pControl)
        EmitWndGeneralEvent(WndEvent_AddToFavorites, bAll);
}

void CPreviewWnd::OnCloseVideoCommand()
{
    if (m_pControl)
        EmitWndGeneralEvent(WndEvent_CloseVideo);
}

void CPreviewWnd::OnPanoramaCommand()
{
    if (m_pControl)
        EmitWndGeneralEvent(WndEvent_PanoramaStitching);
}

void CPreviewWnd::OnOpenBarrierCommand()
{
    if (m_pControl)
        EmitChannelEvent(WndEvent_OpenBarrier);
}

void CPreviewWnd::OnAlarmOutputSwitchCommand(const QString& strChannelId, bool bOn)
{
    if (m_pControl)
        m_pControl->AlarmOutputControl(strChannelId, bOn);
}

void CPreviewWnd::OnAlarmOutputCommand()
{
    EmitChannelEvent(WndEvent_AlarmOutputControl);
}

void CPreviewWnd::OnAudioLightCommand()
{
    // Without a channel the manager would open an empty list.
    if (!ChannelId().isEmpty())
        EmitWndGeneralEvent(WndEvent_AudioLightControl, ChannelId());
}

void CPreviewWnd::OnDeviceIntercomCommand()
{
    // A missing control and an unknown device end the same way, with an empty optional and no
    // event. The device is held by value here, so its id outlives whatever the host does in
    // answer.
    if (const auto device = m_pControl ? m_pControl->FindDevice() : std::nullopt) {
        EmitWndGeneralEvent(WndEvent_DeviceTalk, QString::fromStdString(device->strId), QString());
        emit SignalDeviceTalk();
    }
}

int CPreviewWnd::SetDoorControl(CDoorControl* pControl)
{
    m_pDoorControl = pControl;
    return WndResult_Ok;
}

void CPreviewWnd::OnDoorCommand(bool bOpen)
{
    // The cast gives null both when no door control was set and when the stored object is of
    // another type, so one test covers both.
    auto* pDoors = qobject_cast<CDoorControl*>(m_pDoorControl.data());
    if (!pDoors || !m_pControl)
        return;
    const QString& strDoorId = m_pControl->GetWndInfo()->request.strAccessChannelId;
    // The door is addressed by the access channel of the request together with the session.
    // Opening sends 1 and closing 0; a window opened without an access channel does nothing.
    if (!strDoorId.isEmpty())
        pDoors->ControlDoor({strDoorId, GetSessionId()}, bOpen ? 1 : 0, 0);
}

void CPreviewWnd::OnTimeSyncCommand()
{
    if (!m_pControl)
        return;
    if (!m_pControl->HasOperateRight(GroupLogical::ChannelRight_e::TimeSync)) {
        OnShowNotifyDlg(tr("You do not have permission to perform this operation"));
        return;
    }
    // The id is copied, so the call does not depend on the window's data staying unchanged while
    // it runs.
    const std::string strChannelId = m_pControl->GetWndInfo()->strChannelId;
    m_pControl->DeviceTiming(strChannelId);
}

void CPreviewWnd::OnWiperCommand()
{
    if (m_pControl)
        m_pControl->SwitchWiper();
}

} // namespace WindowModule
