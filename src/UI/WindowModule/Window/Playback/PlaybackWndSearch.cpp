#include "WindowModule/Window/PlaybackWnd.h"

#include "WindowModule/Cell/SingleWnd.h"
#include "WindowModule/Control/PlaybackControl.h"
#include "WindowModule/SnapSearchInfo.h"
#include "WindowModule/WindowConfig.h"
#include "base/Log.h"
#include "facade/LocalSettings.h"
#include "facade/TimeConvert.h"

namespace WindowModule {

namespace {

/// Each edge scaled by its factor, the factor in single precision and the product cut toward zero.
QRect ScaleToShown(const QRect& inPicture, const QSize& picture, const QSize& shown)
{
    const float fx = float(double(shown.width()) / picture.width());
    const float fy = float(double(shown.height()) / picture.height());
    QRect scaled;
    scaled.setLeft(int(inPicture.left() * fx));
    scaled.setRight(int(inPicture.right() * fx));
    scaled.setTop(int(inPicture.top() * fy));
    scaled.setBottom(int(inPicture.bottom() * fy));
    return scaled;
}

} // namespace

// The list of searches, which the host carries out

void CPlaybackWnd::OnSearchBtnClicked(int nWndIndex, const QPoint& point)
{
    ReportSelected();
    m_iSearchListOwner = nWndIndex;
    const CWindowConfig* pConfig = GetWindowConfig();
    if (!m_pControl || !pConfig)
        return;

    if (!m_pSearchList) {
        m_pSearchList = new CSearchListWidget(this);
        connect(m_pSearchList, &CSearchListWidget::SignalSelectSearchItemClicked, this,
                &CPlaybackWnd::OnSelectSearchItemClicked);
    }
    if (m_pSearchList->isVisible())
        return m_pSearchList->hide();

    const bool bOnDevice = m_pControl->GetRecordSource() == PlaybackLogical::RecordSource_e::Device;
    std::vector<SearchItemType_e> kinds;
    if (bOnDevice && pConfig->IsAreaSearchEnabled() && m_pControl->HasSearchCapability())
        kinds = {SearchItem_Tripwire, SearchItem_Area};
    if (pConfig->IsThumbnailSearchEnabled())
        kinds.push_back(SearchItem_Thumbnail);
    if (bOnDevice && pConfig->IsMovixSearchEnabled())
        kinds.push_back(SearchItem_Movix);
    m_pSearchList->ClearItems();
    m_pSearchList->SetItems(kinds);
    m_pSearchList->ShowAbove(point);
}

void CPlaybackWnd::OnSelectSearchItemClicked(SearchItemType_e eKind)
{
    if (m_pSearchList && m_pSearchList->isVisible())
        m_pSearchList->hide();
    const bool bPlaying = m_pControl && m_pControl->IsPlaying();
    if (eKind == SearchItem_Tripwire && bPlaying)
        EmitWndGeneralEvent(WndEvent_TripwireSearch);
    else if (eKind == SearchItem_Area && bPlaying)
        EmitWndGeneralEvent(WndEvent_AreaSearch);
    else if (eKind == SearchItem_Thumbnail) {
        EmitWndGeneralEvent(WndEvent_ThumbnailSearch, false);
        ShowThumbnailCover();
    } else if (eKind == SearchItem_Movix)
        EmitWndGeneralEvent(WndEvent_MovixSearch);
}

void CPlaybackWnd::OnThumbnail(const QRect& rect)
{
    const QSize picture = m_pControl ? m_pControl->GetPictureSize() : QSize();
    if (picture.isEmpty())
        return;

    EmitWndGeneralEvent(WndEvent_ThumbnailArea,
                        ScaleToShown(MapRectToVideo(rect, picture), picture, GetCell()->GetVideoSize()));
}

// Quick target search

void CPlaybackWnd::SaveQuickSearchPicture()
{
    const auto eType = VideoLogical::CaptureType_e::QuickSearch;
    if (m_pControl && m_pControl->CaptureSearchPicture(eType, SearchCachePath("PlaybackSearch")) < 0)
        OnQuickSearchCaptured(WndResult_Failed, {});
}

void CPlaybackWnd::OnQuickSearchCaptured(int iResult, const QString& strPath)
{
    SnapSearchInfo_t info;
    if (iResult == WndResult_Ok && m_pControl->GetPlayState() == PlayState_Paused)
        info = DescribeCapture(strPath);
    if (info.strPicPath.isEmpty()) {
        KLOG_DEBUG("fyndra capture picture failed");
        emit sgnShowNotify(tr("Failed to capture snapshot."));
        return EmitWndGeneralEvent(WndEvent_FyndraCaptureFailed, int(SnapSource_Playback));
    }

    info.iType = SnapSource_Playback;
    info.tmCapture = Vicore::CTimeConvert::GetInstance().TimelineToUtcTime(m_pControl->GetPlayTime(),
                                                                           m_pControl->GetChannelId(), GetSessionId());
    EmitWndGeneralEvent(WndEvent_FyndraCaptureReady, QVariant::fromValue(info));
}

// Visual tracking

void CPlaybackWnd::OnVisualTrackBtnClicked()
{
    if (!m_pControl)
        return;
    EmitWndGeneralEvent(WndEvent_VisualTrack,
                        Vicore::ReadVideoConfig(m_pControl->GetInterfaceSetManager()).iVisualTrackMode,
                        QString::fromStdString(m_pControl->GetChannelId()));
    UpdateToolBarStatus();
}

void CPlaybackWnd::OnVisualTrackStepBtnClicked(int iStep)
{
    EmitWndGeneralEvent(WndEvent_VisualTrackStep, GetWndStateRecord().iTrackMode, iStep);
}

} // namespace WindowModule
