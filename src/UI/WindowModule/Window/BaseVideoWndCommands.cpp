/*
 * Carries out the commands of the window's menu and tools: rights checks, display scale, overlays,
 * privacy mask, local recording, tags and pictures to search by. Most of them ask the current
 * video control to act and turn a refusal or failure into a notice. Recording and visual tracking
 * share m_stateRecord: MarkTrackItem updates its flags and hands the record to the control, and
 * OnRecordFinished reads it to decide whether a file belongs to a track. Several methods use the
 * control without testing it, so their callers must make sure that there is one.
 */
#include "WindowModule/Window/BaseVideoWnd.h"

#include "WindowModule/Cell/SingleWnd.h"
#include "WindowModule/Control/BaseVideoControl.h"
#include "WindowModule/Menu/VideoMenuInfo.h"
#include "WindowModule/SnapSearchInfo.h"
#include "WindowModule/Utils/TagDialog.h"
#include "WindowModule/Window/VisualTrackCheck.h"
#include "WindowModule/WndUtils.h"
#include "api/preview/PreviewManager.h"
#include "facade/TimeConvert.h"

namespace WindowModule {

using GroupLogical::ChannelRight_e;
using VideoLogical::IvsOverlay_e;

// A true result also proves that a video control exists, which callers rely on when they use
// GetVideoControl() right afterwards. Without a control the answer is a silent false; the notice
// appears only when the right is missing.
bool CBaseVideoWnd::CheckOperateRight(ChannelRight_e eRight) const
{
    const CBaseVideoControl* pControl = GetVideoControl();
    const bool bGranted = pControl && pControl->HasOperateRight(eRight);
    if (pControl && !bGranted)
        OnShowNotifyDlg(tr("You do not have permission to perform this operation"));
    return bGranted;
}

void CBaseVideoWnd::SetDisplayScale(int iMode)
{
    // The original proportion depends on the size of the picture, so the cell is given that size
    // before the mode is applied.
    if (CBaseVideoControl* pControl = GetVideoControl(); pControl && iMode == Proportion_Original) {
        const QSize picture = pControl->GetPictureSize();
        m_pCell->StoreVideoResolution(picture.width(), picture.height());
    }
    m_pCell->SetDisplayScale(iMode);
    m_pCell->SetProportionMode(iMode);
}

// The menu

void CBaseVideoWnd::FillMenuInfo(VideoMenuInfo_t& info) const
{
    // The control is dereferenced unchecked, so the menu may be filled only while the window has
    // one.
    const CBaseVideoControl& control = *GetVideoControl();
    info.strChannelId = QString::fromStdString(control.GetChannelId());
    info.nSessionId = control.GetSessionId();
    info.nAudioChannel = control.GetAudioInputSelection();
    info.bDigitalZoom = m_bZoomSelect;
    info.nFishInstallMode = int(control.GetFisheyeMode().eMount);
    info.nFishShowMode = control.GetFisheyeSubMode();
    info.bPrivacy = !control.IsPrivacyMaskRemoved();

    info.bOverlayItemsOff = !control.HasOperateRight(ChannelRight_e::Overlay);
    info.bRuleOverlay = control.IsIvsOverlayOn(IvsOverlay_e::Rule);
    info.bBoxOverlay = control.IsIvsOverlayOn(IvsOverlay_e::Box);
    info.bAreaOverlay = control.IsIvsOverlayOn(IvsOverlay_e::Area);
    info.bMovixBoxOverlay = control.IsIvsOverlayOn(IvsOverlay_e::MovixBox);
    // The state is written only for a channel with the capability; otherwise the field keeps the
    // value it came in with, which is thus distinct from a written 0 for off.
    if (control.HasChannelCapability(GroupLogical::ChannelCapability::CrowdMap))
        info.nCrowdMapState = control.IsStreamSwitchA() ? 1 : 0;
    if (control.HasChannelCapability(GroupLogical::ChannelCapability::VehicleDensity))
        info.nVehicleDensityState = control.IsStreamSwitchB() ? 1 : 0;
}

void CBaseVideoWnd::OnMenuAudioSelection(int iAudioInput)
{
    if (GetVideoControl() && GetVideoControl()->SetAudioInputSelection(iAudioInput) != WndResult_Ok)
        emit sgnShowNotify(tr("Failed to set the audio input."));
}

void CBaseVideoWnd::OnMenuIvsOverlay(int iOverlayKind, bool bOn)
{
    if (!CheckOperateRight(ChannelRight_e::Overlay))
        return;

    const auto eType = IvsOverlay_e(iOverlayKind);
    if (GetVideoControl()->SetIvsOverlayInfo(eType, bOn) != WndResult_Ok) {
        emit sgnShowNotify(eType == IvsOverlay_e::MovixBox ? tr("Failed to switch to Movix overlay.")
                                                           : tr("Failed to switch to AI overlay."));
    } else if (bOn) {
        // The data is enabled only after an overlay was switched on successfully; switching one
        // off does not touch it.
        GetVideoControl()->EnableIvsData();
    }
}

void CBaseVideoWnd::OnMenuPrivacyRecover()
{
    CBaseVideoControl* pControl = GetVideoControl();
    // The current mask state is read at the moment of the call and passed on. Only the two results
    // below produce a notice; other failures, a missing control among them, stay silent.
    const int iResult = pControl ? pControl->SetFacePrivacyInfo(pControl->IsPrivacyMaskRemoved()) : WndResult_Failed;
    if (iResult == VideoResult_NoPrivacyRight)
        emit sgnShowNotify(tr("No permissions."));
    else if (iResult == VideoResult_NoPrivacyMask)
        emit sgnShowNotify(tr("The device does not support removal of privacy mask."));
}

void CBaseVideoWnd::OnMenuDeviceTiming()
{
    if (CheckOperateRight(ChannelRight_e::TimeSync))
        GetVideoControl()->DeviceTiming(GetVideoControl()->GetChannelId());
}

// What goes on in the next camera of a visual track

void CBaseVideoWnd::MarkTrackItem(TrackItem_e eItem, bool bStarting)
{
    // Maps each item to its flag in the state record. The lookup uses at(), which throws for an
    // item missing here, so a new track item needs an entry.
    static const std::map<TrackItem_e, bool WndStateRecord::*> Flags = {
        {TrackItem_LocalRecord, &WndStateRecord::bLocalRecording},
        {TrackItem_Audio, &WndStateRecord::bAudioOpen},
        {TrackItem_Talk, &WndStateRecord::bTalking},
        {TrackItem_RemoteRecord, &WndStateRecord::bRemoteRecording},
    };
    // An item goes on to the next camera only if it starts during a track; a start outside a track
    // clears the flag just as a stop does.
    const bool bGoesOn = bStarting && m_stateRecord.bTracking;
    m_stateRecord.*Flags.at(eItem) = bGoesOn;
    // A running check is stopped first in either case, so a repeated start begins afresh. The
    // control then receives the record even when the flag was cleared.
    m_pVisualTrackCheck->StopCheck(eItem);
    if (bGoesOn)
        m_pVisualTrackCheck->StartCheck(eItem);
    OnTrackStateChecked(m_stateRecord);
}

void CBaseVideoWnd::OnTrackStateChecked(const WndStateRecord& record)
{
    if (CBaseVideoControl* pControl = GetVideoControl())
        pControl->SetVisualTrackState(record);
}

// Local recording

void CBaseVideoWnd::ToggleLocalRecord()
{
    if (!GetVideoControl())
        return;

    const bool bStart = !IsLocalRecording();
    // A start within a track draws a new sequence number, and any other start stores 0. A stop
    // leaves the number alone, so the event and LocalRecord below get the one stored at the start.
    if (bStart)
        m_stateRecord.iRecordSequence = m_stateRecord.bTracking ? NextSequenceId() : 0;
    MarkTrackItem(TrackItem_LocalRecord, bStart);
    if (!bStart)
        EmitWndGeneralEvent(WndEvent_TrackRecordStopped, m_stateRecord.iRecordSequence,
                            GetVideoControl()->GetPlayHandle());
    LocalRecord(bStart, m_stateRecord.iRecordSequence);
}

void CBaseVideoWnd::OnRecordFinished(const QVariant& value)
{
    // The files of a visual track are put together by the host, which reports them itself.
    auto record = value.value<VideoLogical::RecordInfo_t>();
    // A file that arrives without a type while a track is recording takes over the track's number:
    // with sequence 7 its type becomes 7, so it is reported to the host below instead of to the
    // user.
    if (record.iRecordType == 0 && m_stateRecord.bTracking && m_stateRecord.bLocalRecording) {
        record.iRecordType = m_stateRecord.iRecordSequence;
        int iKnownType = 0;
        int iHandle = 0;
        if (CBaseVideoControl* pControl = GetVideoControl()) {
            pControl->GetLocalRecordParam(iKnownType, iHandle);
            // Parameters are stored only if the control has none yet, so a type already set there
            // is not overwritten.
            if (iKnownType == 0)
                pControl->SetLocalRecordParam(record.iRecordType, pControl->GetPlayHandle());
        }
    }

    if (record.iRecordType != 0)
        EmitWndGeneralEvent(WndEvent_TrackRecordSaved, QVariant::fromValue(record), 0);
    else
        emit sgnShowRecordNotify(tr("Successfully saved video."), QString::fromStdString(record.strFile));
}

// Tags

bool CBaseVideoWnd::CheckTagRight() const
{
    // Needs a video control. The right is tested before the cascaded id, so the user sees one
    // notice at most.
    if (!GetVideoControl()->HasOperateRight(ChannelRight_e::Tag))
        OnShowNotifyDlg(tr("Failed to add the tag") + ':' + tr("You do not have permission to perform this operation"));
    else if (GroupLogical::IsCascadedId(GetVideoControl()->GetChannelId()))
        OnShowNotifyDlg(tr("Does not support cascading of devices."));
    else
        return true;
    return false;
}

std::optional<TagDetails_t> CBaseVideoWnd::AskTagDetails(qint64 tmTag, bool bWarnNoPlan)
{
    const CBaseVideoControl& control = *GetVideoControl();
    const CTagDialog::TagInfo_t names = CTagDialog::InitTagInfo(
        QString::fromStdString(control.GetChannelId()), control.GetSessionId(), control.GetInterfaceSetManager());
    const QString strTime =
        QDateTime::fromSecsSinceEpoch(tmTag).toString(Vicore::CTimeConvert::GetInstance().GetConfigTimeForamt());

    TagDetails_t tag;
    // exec() runs a nested event loop in which the window, and with it this child dialog, may be
    // destroyed. The QPointer then turns null, where a plain pointer would dangle.
    const QPointer<CTagDialog> pDialog = new CTagDialog(this);
    pDialog->SetTagName(names.strChannelName + '_' + strTime);
    // The dialog starts from the default time span of a fresh TagDetails_t; GetTimeSpan below
    // writes the chosen span back into the same fields.
    pDialog->SetTagTime(tmTag, tag.iSecondsBefore, tag.iSecondsAfter, control.GetChannelId(), control.GetSessionId());
    pDialog->SetUserAndObject(names.strUserName, names.strChannelName);
    pDialog->SetAlertTipVisible(bWarnNoPlan);
    const bool bAccepted = pDialog->exec() == QDialog::Accepted;
    if (!pDialog)
        return std::nullopt;

    // The entries are read before deleteLater, which runs for a cancelled dialog too. A cancelled
    // dialog and a destroyed one both return nullopt.
    tag.strName = pDialog->GetTagName();
    tag.strRemark = pDialog->GetRemark();
    pDialog->GetTimeSpan(tag.iSecondsBefore, tag.iSecondsAfter);
    pDialog->deleteLater();
    return bAccepted ? std::optional(tag) : std::nullopt;
}

// Pictures to search by

QString CBaseVideoWnd::SearchCachePath(const QString& strPrefix)
{
    // The time part is exact to the second, and hh counts 24 hours because the format has no AM/PM
    // mark.
    return EnsureCacheFolder("Fyndra") + strPrefix + QDateTime::currentDateTime().toString("_yyyy_MM_dd_hh_mm_ss")
           + ".jpg";
}

SnapSearchInfo_t CBaseVideoWnd::DescribeCapture(const QString& strPath) const
{
    SnapSearchInfo_t info;
    info.strChannelId = QString::fromStdString(GetVideoControl()->GetChannelId());
    info.tmCapture = QDateTime::currentSecsSinceEpoch();
    info.strPicPath = strPath;

    // Without zoom the whole picture is described and rcTarget keeps its default. With zoom the
    // visible part is mapped to picture coordinates and saved as a picture of its own, and path
    // and size then refer to that: a mapped part of 960 x 540 out of 1920 x 1080 gives iWidth 960
    // and iHeight 540.
    QSize picture = GetVideoControl()->GetPictureSize();
    if (IsCellZoomMode()) {
        info.rcTarget = MapRectToVideo(m_pCell->GetVideoSizeRect(), picture);
        info.strPicPath = SaveFyndraZoomCapture(strPath, info.rcTarget);
        picture = info.rcTarget.size();
    }
    info.iWidth = picture.width();
    info.iHeight = picture.height();
    return info;
}

} // namespace WindowModule
