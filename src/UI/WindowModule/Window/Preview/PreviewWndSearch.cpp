#include "WindowModule/Window/PreviewWnd.h"

#include "MonitorUI/UI/FyndraSearch/FrameMatting.h"
#include "WindowModule/Cell/SingleWnd.h"
#include "WindowModule/Control/PreviewControl.h"
#include "WindowModule/Door/CapturePicWgt.h"
#include "WindowModule/SnapSearchInfo.h"
#include "WindowModule/Window/FyndraWnd.h"
#include "base/Log.h"
#include "facade/ToolWnd.h"

namespace WindowModule {

using MonitorUI::CFrameMatting;
using VideoLogical::CaptureType_e;

// A search by a rectangle drawn on the frozen picture

void CPreviewWnd::StartManuSnapSearch()
{
    if (!m_pControl || !m_pControl->IsPlaying()) {
        KLOG_ERROR("StartManuSnapSearch Failed!");
        return;
    }
    ShowFrameMatting(true);
    m_pFrameMatting->SetMattingType(1);
    m_pFrameMatting->SetMenuMask(MonitorUI::MattingMenu_Searches);
    SetSurfaceVisible(false);
    // The frozen frame is searched as it is, without the event pictures over it.
    if (QWidget* pStateCover = GetCaptureWidget()) {
        RemoveCellClipRegion(-1, true);
        pStateCover->hide();
    }
    GetCell()->SetPlayStatus(PlayStatus_Frozen);
    CaptureManuSearchPicture();
}

void CPreviewWnd::ShowFrameMatting(bool bRecreate)
{
    if (m_pFrameMatting && bRecreate)
        DropFrameMatting();
    if (!m_pFrameMatting) {
        m_pFrameMatting = ShowFrameMatting(MonitorUI::MattingMenu_Searches, true);
        connect(m_pFrameMatting, &CFrameMatting::SignalFaceSearch, this, &CPreviewWnd::OnFaceSearchByPic);
        connect(m_pFrameMatting, &CFrameMatting::SignalBodySearch, this, &CPreviewWnd::OnBodySearchByPic);
        connect(m_pFrameMatting, &CFrameMatting::SignalVehicleSearch, this, &CPreviewWnd::OnVehicleSearchByPic);
        connect(m_pFrameMatting, &CFrameMatting::SignalKeyPressed, this, &CBaseWnd::sgnKeyPressed,
                Qt::DirectConnection);
    }
    if (!m_pControl)
        return;

    m_pFrameMatting->SetMattingEnabled(true);
    m_pFrameMatting->SetMattingActive();
    PlaceMattingCover();
    ShowWndBars(false);
    DestroySideBar();
}

void CPreviewWnd::CaptureManuSearchPicture()
{
    if (!m_pControl)
        return;
    if (m_pControl->CaptureSearchPicture(CaptureType_e::SearchByPicture, SearchCachePath("PreviewSearch")) < 0) {
        OnNotifyFyndraCapturePicture(WndResult_Failed, CaptureType_e::SearchByPicture, {});
        return;
    }
    if (m_pFrameMatting) {
        const SnapSearchInfo_t info = DescribeCapture({});
        m_pFrameMatting->SetFrameStamp({info.iWidth, info.iHeight});
        m_pFrameMatting->SetSelectInfo(info);
    }
}

void CPreviewWnd::OnManualSearchCaptured(const QString& strPath)
{
    if (!m_pFrameMatting)
        return;

    CloseVideo(true, false);
    // Digital zoom showed a part of the picture when it was asked for, and the search is by that part. The close
    // has ended the zoom, so the record made with the request tells which part it was.
    SnapSearchInfo_t shown = m_pFrameMatting->GetSelectInfo();
    shown.strPicPath = strPath;
    if (!shown.rcTarget.isNull())
        shown.strPicPath = SaveFyndraZoomCapture(strPath, shown.rcTarget);
    const QPixmap picture(shown.strPicPath);
    if (picture.isNull()) {
        KLOG_ERROR("load strZoomPath image failed!");
        return;
    }
    GetCell()->GrabLastFrame(picture);
    MonitorUI::MattingCaptureInfo_t capture = m_pFrameMatting->GetCaptureInfo();
    capture.strSrcPath = shown.strPicPath;
    m_pFrameMatting->SetCaptureInfo(capture);
    m_pFrameMatting->SetFrameStamp(picture.size());
    m_pFrameMatting->SetSelectInfo(shown);
}

void CPreviewWnd::SearchByDrawnRect(const QRect& rect, Wnd_GeneralEvent_e eEvent)
{
    if (!m_pFrameMatting)
        return;

    static const std::map<Wnd_GeneralEvent_e, const char*> Prefixes = {
        {WndEvent_BodySearchByPic, "BodySearch_matting"},
        {WndEvent_FaceSearchByPic, "FaceSearch_matting"},
        {WndEvent_VehicleSearchByPic, "VehicleSearch_matting"}};
    const SnapSearchInfo_t selection = m_pFrameMatting->GetSelectInfo();
    MonitorUI::MattingCaptureInfo_t cut = m_pFrameMatting->GetCaptureInfo();
    cut.strDstPath = MonitorUI::FyndraCacheFile(Prefixes.at(eEvent));
    // The selection is in the shown picture; the cut is in the pixels of the picture that was captured.
    const QSize picture = m_pFrameMatting->GetFrameStamp();
    const QRect shown = GetCell()->GetVideoRect();
    cut.rect =
        picture.isEmpty() || shown.isEmpty()
            ? QRect()
            : QRect(rect.x() * picture.width() / shown.width(), rect.y() * picture.height() / shown.height(),
                    rect.width() * picture.width() / shown.width(), rect.height() * picture.height() / shown.height());
    const int iResult = CFrameMatting::CutAndSaveImage(cut);
    if (iResult != MonitorUI::CutResult_Saved)
        return ShowCutImageError(iResult);

    SnapSearchInfo_t info = selection;
    info.iType = SnapSource_Live;
    info.strCutPath = cut.strDstPath;
    info.strPage = SearchPageOf(eEvent);
    EmitWndGeneralEvent(eEvent, QVariant::fromValue(info));
}

void CPreviewWnd::ShowCutImageError(int iResult)
{
    if (iResult == MonitorUI::CutResult_TooLarge)
        emit sgnShowNotify(tr("The image size must not exceed 4 MB. Please select again."));
    else if (iResult == MonitorUI::CutResult_TooWide)
        emit sgnShowNotify(tr("The image is larger than 1,000 * 1,000 px. Please select again."));
}

void CPreviewWnd::ExitManuSnapSearch()
{
    // A right click ends the matting before the host hears of it; the picture is frozen all the same.
    const bool bFrozen = m_pFrameMatting;
    if (IsMattingActive())
        m_pFrameMatting->ExitMatting();
    if (bFrozen) {
        DropFrameMatting();
        OpenAgain(true);
    }
    EmitWndGeneralEvent(WndEvent_Selected);
}

// The area went full screen: a drawing in progress moves to a fresh cover over the new window.
void CPreviewWnd::UpdateWndLayout()
{
    if (IsMattingActive()) {
        CFrameMatting* pOld = std::exchange(m_pFrameMatting, nullptr);
        ShowFrameMatting(false);
        m_pFrameMatting->CopyFrom(pOld);
        PlaceMattingCover();
        GetCell()->RemoveCover(pOld);
        Vicore::CToolWnd::Instance().DelToolWnd(pOld);
        pOld->hide();
        pOld->setParent(nullptr);
        pOld->deleteLater();
    }
    RefreshCellLayout();
}

// Quick target search

void CPreviewWnd::OpenFyndraSearch(const SnapSearchInfo_t& info)
{
    if (!GetFyndraWnd())
        return;
    CloseVideo(true, false);
    ShowFyndraWnd(true);
    GetFyndraWnd()->ShowCapture(info, -1);
}

void CPreviewWnd::CloseFyndraWnd()
{
    if (!GetFyndraWnd())
        return;
    GetFyndraWnd()->ResetSearch();
    ShowFyndraWnd(false);
    OpenAgain(true);
    EmitWndGeneralEvent(WndEvent_Selected);
}

void CPreviewWnd::StartQuickSearchMatting()
{
    if (GetFyndraWnd())
        GetFyndraWnd()->StartFrameMatting();
}

} // namespace WindowModule
