#include "WindowModule/Window/PlaybackWnd.h"

#include "MonitorUI/UI/FyndraSearch/FrameMatting.h"
#include "MonitorUI/UI/FyndraSearch/MixLineAndAreaSearchCover.h"
#include "WindowModule/Cell/SingleWnd.h"
#include "WindowModule/Control/PlaybackControl.h"
#include "WindowModule/Cover/WndCoverControl.h"
#include "WindowModule/SnapSearchInfo.h"
#include "WindowModule/Window/FyndraWnd.h"
#include "base/Log.h"
#include "facade/TimeConvert.h"

#include <QWheelEvent>

namespace WindowModule {

using MonitorUI::CFrameMatting;
using MonitorUI::CMixLineAndAreaSearchCover;

namespace {

/// What a search by picture looks for; the tag of the capture record.
enum TargetKind_e : int { TargetKind_Face = 0, TargetKind_Body = 1, TargetKind_Vehicle = 2 };

struct TargetKindRow_t
{
    TargetKind_e eKind;
    const char* szFrame;
    const char* szCut;
    Wnd_GeneralEvent_e eEvent;
};

constexpr TargetKindRow_t TargetKinds[] = {
    {TargetKind_Face, "FaceSearch", "FaceSearch_matting", WndEvent_FaceSearchByPic},
    {TargetKind_Body, "BodySearch", "BodySearch_matting", WndEvent_BodySearchByPic},
    {TargetKind_Vehicle, "VehicleSearch", "VehicleSearch_matting", WndEvent_VehicleSearchByPic},
};

constexpr int WheelStep = 120;

} // namespace

// Quick target search

void CPlaybackWnd::ExitQuickSearch()
{
    if (!GetFyndraWnd())
        return;
    ShowFyndraWnd(false);
    GetFyndraWnd()->ResetSearch();
    EmitWndGeneralEvent(WndEvent_FyndraLeft);
}

void CPlaybackWnd::StartQuickSearchMatting()
{
    if (GetFyndraWnd())
        GetFyndraWnd()->StartFrameMatting();
}

void CPlaybackWnd::OpenFyndraWnd(const SnapSearchInfo_t& info, int iValue)
{
    if (!GetFyndraWnd())
        return;
    ShowFyndraWnd(true);
    GetFyndraWnd()->ShowCapture(info, iValue);
}

void CPlaybackWnd::ShowQuickSearchThumbnailCover()
{
    ShowThumbnailCover();
    if (m_pFrameMatting) {
        m_pFrameMatting->SetMattingType(1);
        m_pFrameMatting->SetMenuMask(MonitorUI::MattingMenu_Searches);
    }
}

// Searching by a rectangle of the picture

void CPlaybackWnd::ConnectMattingSignals()
{
    CFrameMatting* pCover = m_pFrameMatting;
    connect(pCover, &CFrameMatting::SignalThumbnail, this, &CPlaybackWnd::OnThumbnail);
    connect(pCover, &CFrameMatting::SignalFaceSearch, this, &CPlaybackWnd::OnFaceSearchByPic);
    connect(pCover, &CFrameMatting::SignalBodySearch, this, &CPlaybackWnd::OnBodySearchByPic);
    connect(pCover, &CFrameMatting::SignalVehicleSearch, this, &CPlaybackWnd::OnVehicleSearchByPic);
    connect(pCover, &CFrameMatting::SignalPressReleaseEvent, this, &CPlaybackWnd::OnFrameMattingWndClick);
    connect(pCover, &CFrameMatting::SignalPressPressEvent, this, &CPlaybackWnd::OnFrameMattingLeftPressClick);
    // The wheel event lives only as long as this call.
    connect(pCover, &CFrameMatting::SignalWheelEvent, this, &CPlaybackWnd::OnFrameMattingWheel, Qt::DirectConnection);
    connect(pCover, &CFrameMatting::SignalKeyPressed, this, &CBaseWnd::sgnKeyPressed, Qt::DirectConnection);
    // The bars kept off the marking come back under a pointer that stayed on the picture.
    connect(pCover, &CFrameMatting::SignalMattingExit, this, [this] {
        if (!IsWndReleasing())
            UpdateBarsVisible(true);
    });
}

void CPlaybackWnd::OnFrameMattingWndClick(int nPosx, int nPosy)
{
    OnVideoWndClick(0, nPosx, nPosy);
}

void CPlaybackWnd::OnFrameMattingLeftPressClick(const QPoint& ptPos)
{
    emit SignalSingleWndEvent(GetWndIndex(), ActiveEvent_MousePress, ptPos, {});
}

void CPlaybackWnd::OnFrameMattingWheel(QWheelEvent* pEvent)
{
    ZoomByWheel(pEvent->angleDelta().y() / WheelStep);
}

void CPlaybackWnd::ShowThumbnailCover()
{
    if (!m_pControl || !m_pControl->HasPlayObject() || !m_pControl->IsPlaying())
        return;

    DropFrameMatting();
    const bool bRecordData = m_pControl->IsCurrentSession();
    m_pFrameMatting =
        ShowFrameMatting(bRecordData ? MonitorUI::MattingMenu_Searches : MonitorUI::MattingMenu_Thumbnail, false);
    ConnectMattingSignals();
    m_pFrameMatting->SetMattingEnabled(true);
    m_pFrameMatting->SetMattingActive();
    PlaceMattingCover();

    EmitWndGeneralEvent(WndEvent_FrameSearch);
    ShowToolBar(false);
    ShowBottomBar(false);
    SetOverlayVisible(false);
    if (m_pSearchList && m_pSearchList->isVisible())
        m_pSearchList->hide();
}

void CPlaybackWnd::ExitFrameMatting()
{
    if (IsMattingActive())
        m_pFrameMatting->ExitMatting();
}

void CPlaybackWnd::OnFaceSearchByPic(const QRect& rect)
{
    SearchByDrawnRect(rect, TargetKind_Face);
}

void CPlaybackWnd::OnBodySearchByPic(const QRect& rect)
{
    SearchByDrawnRect(rect, TargetKind_Body);
}

void CPlaybackWnd::OnVehicleSearchByPic(const QRect& rect)
{
    SearchByDrawnRect(rect, TargetKind_Vehicle);
}

void CPlaybackWnd::SearchByDrawnRect(const QRect& rect, int iKind)
{
    if (!m_pControl || !m_pFrameMatting)
        return;

    const TargetKindRow_t& row = TargetKinds[iKind];
    const QSize picture = m_pControl->GetPictureSize();
    MonitorUI::MattingCaptureInfo_t capture;
    capture.strSrcPath = SearchCachePath(row.szFrame);
    capture.strDstPath = MonitorUI::FyndraCacheFile(row.szCut);
    capture.rect = MapRectToVideo(rect, picture);
    capture.iTag = row.eKind;
    m_pFrameMatting->SetCaptureInfo(capture);
    if (m_pControl->CaptureSearchPicture(VideoLogical::CaptureType_e::SearchByPicture, capture.strSrcPath) < 0)
        emit sgnShowNotify(tr("Failed to capture snapshot."));
}

void CPlaybackWnd::OnSearchByPicCaptured(int iResult, const QString& strPath)
{
    if (!m_pFrameMatting || !m_pControl)
        return;
    const MonitorUI::MattingCaptureInfo_t capture = m_pFrameMatting->GetCaptureInfo();
    // An older capture, or one of another search, is not this selection's.
    if (iResult != 0 || strPath != capture.strSrcPath)
        return;

    const int iCut = CFrameMatting::CutAndSaveImage(capture);
    if (iCut == MonitorUI::CutResult_TooLarge)
        return emit sgnShowNotify(tr("The image size must not exceed 4 MB. Please select again."));
    if (iCut == MonitorUI::CutResult_TooWide)
        return emit sgnShowNotify(tr("The image is larger than 1,000 * 1,000 px. Please select again."));
    if (iCut != MonitorUI::CutResult_Saved)
        return;

    const QSize picture = m_pControl->GetPictureSize();
    SnapSearchInfo_t info = m_pFrameMatting->GetSelectInfo();
    info.iType = SnapSource_Playback;
    info.strChannelId = QString::fromStdString(m_pControl->GetChannelId());
    info.strCutPath = capture.strDstPath;
    info.strPicPath = capture.strSrcPath;
    info.rcTarget = capture.rect;
    info.iWidth = picture.width();
    info.iHeight = picture.height();
    info.tmCapture = Vicore::CTimeConvert::GetInstance().TimelineToUtcTime(m_pControl->GetPlayTime(),
                                                                           m_pControl->GetChannelId(), GetSessionId());
    const TargetKindRow_t& row = TargetKinds[qBound(0, capture.iTag, int(std::size(TargetKinds)) - 1)];
    info.strPage = SearchPageOf(row.eEvent);
    EmitWndGeneralEvent(row.eEvent, QVariant::fromValue(info));
}

// The rule of a smart search

void CPlaybackWnd::ShowMixLineAreaCover(int nMode)
{
    // A line is drawn in mode 1 and an area in mode 3; 2 and 4 are the finished ones.
    const int iCoverMode = nMode == 1 ? MonitorUI::MixLine_Line : nMode == 2 ? MonitorUI::MixLine_Area : 0;
    if (!m_pControl || !m_pControl->IsPlaying() || iCoverMode == 0)
        return;

    DropMixLineCover();
    const bool bParented = !CWndCoverControl::CanEmbedCovers();
    auto* pCover = new CMixLineAndAreaSearchCover(bParented ? this : nullptr, iCoverMode);
    m_pMixLineCover = pCover;
    connect(pCover, &CMixLineAndAreaSearchCover::AreaSearchCoverModePaintOver, this,
            &CPlaybackWnd::OnAreaSearchCoverModePaintOver);
    connect(pCover, &CMixLineAndAreaSearchCover::MixLineCoverModePaintOver, this,
            &CPlaybackWnd::OnMixLineCoverModePaintOver);
    connect(pCover, &CMixLineAndAreaSearchCover::MixLineAreaSearchCovermouseRightReleaseEvent, this,
            &CPlaybackWnd::OnMixLineAreaSearchMouseRightReleaseEvent);
    connect(pCover, &CMixLineAndAreaSearchCover::MixLineAreaSearchCoverEnterEvent, this,
            &CPlaybackWnd::OnMixLineAreaSearchCoverEnterEvent);
    connect(pCover, &CMixLineAndAreaSearchCover::MixLineAreaSearchCoverLeaveEvent, this,
            &CPlaybackWnd::OnMixLineAreaSearchCoverLeaveEvent);

    const QRect video = GetCell()->GetVideoRect();
    pCover->SetVideoRect(QRect(QPoint(1, 1), video.size()));
    EnableMixLineCover();
    PlaceMixLineCover();
    pCover->raise();
    ShowToolBar(false);
    ShowBottomBar(false);
    SetOverlayVisible(false);
    if (m_pSearchList && m_pSearchList->isVisible())
        m_pSearchList->hide();
}

void CPlaybackWnd::OnMixLineCoverModePaintOver()
{
    EmitWndGeneralEvent(WndEvent_LineDrawn);
}

void CPlaybackWnd::OnAreaSearchCoverModePaintOver()
{
    EmitWndGeneralEvent(WndEvent_AreaDrawn);
}

// The cover lies over the cell, so what the mouse does on it is what it does on the cell.
void CPlaybackWnd::OnMixLineAreaSearchMouseRightReleaseEvent(Wnd_ActiveEvent_e eEvent, const QPoint& point)
{
    OnSingleWndEvent(GetCell()->GetWndIndex(), eEvent, point, {});
}

void CPlaybackWnd::OnMixLineAreaSearchCoverEnterEvent(Wnd_ActiveEvent_e eEvent)
{
    OnSingleWndEvent(GetCell()->GetWndIndex(), eEvent, {}, {});
}

void CPlaybackWnd::OnMixLineAreaSearchCoverLeaveEvent(Wnd_ActiveEvent_e eEvent)
{
    OnSingleWndEvent(GetCell()->GetWndIndex(), eEvent, {}, {});
}

void CPlaybackWnd::EnableMixLineCover()
{
    m_bMixLineCoverEnabled = true;
    if (m_pMixLineCover) {
        m_pMixLineCover->SetCoverEnabled(true);
        m_pMixLineCover->UpdateVisible(isVisible());
    }
}

void CPlaybackWnd::DisableMixLineCover()
{
    m_bMixLineCoverEnabled = false;
    if (m_pMixLineCover) {
        m_pMixLineCover->SetCoverEnabled(false);
        m_pMixLineCover->HideCover();
    }
}

void CPlaybackWnd::SetMixLineCoverValue(int iDirection)
{
    if (m_pMixLineCover)
        m_pMixLineCover->SetLineDirection(iDirection);
}

void CPlaybackWnd::ClearMixLineCover()
{
    if (m_pMixLineCover)
        m_pMixLineCover->ClearDrawing();
}

void CPlaybackWnd::GetMixLineCoverShape(MonitorUI::MixLineSearchRule_t& rule) const
{
    if (m_pMixLineCover)
        m_pMixLineCover->GetSearchRule(rule);
}

} // namespace WindowModule
