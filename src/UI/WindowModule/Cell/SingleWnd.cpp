#include "WindowModule/Cell/SingleWnd.h"

#include "WindowModule/Cell/PlayStatusWidget.h"
#include "WindowModule/Cell/VideoWindow.h"

namespace WindowModule {

namespace {

/// Empty for the modes that fill the cell.
QSize RatioOf(int iMode, const QSize& streamSize)
{
    static const QMap<int, QSize> Ratios = {
        {Proportion_1x1, {1, 1}}, {Proportion_4x3, {4, 3}},   {Proportion_3x4, {3, 4}},   {Proportion_5x4, {5, 4}},
        {Proportion_4x5, {4, 5}}, {Proportion_16x9, {16, 9}}, {Proportion_9x16, {9, 16}}, {Proportion_64x9, {64, 9}},
    };
    return iMode == Proportion_Original ? streamSize : Ratios.value(iMode);
}

} // namespace

CSingleWnd::CSingleWnd(QWidget* pParent) : CKeyboardWidget(pParent), m_pVideoWindow(new CVideoWindow(this))
{
    setMouseTracking(true);
    connect(m_pVideoWindow, &CVideoWindow::SignalWindowMouseEvent, this, &CSingleWnd::OnWindowMouseEvent);
}

void CSingleWnd::RaiseWndEvent(Wnd_ActiveEvent_e eEvent, const QVariant& param1, const QVariant& param2)
{
    emit SignalSingleWndEvent(m_iWndIndex, eEvent, param1.isValid() ? param1 : pos(),
                              param2.isValid() ? param2 : GetSurfaceRect());
}

// The picture's place

void CSingleWnd::SetProportionMode(int iMode)
{
    m_iProportionMode = iMode;
    SetPlayStatusButtonFlag(iMode != Proportion_Fill);
    UpdateVideoLayout();
}

void CSingleWnd::ApplyVideoResolution(int iWidth, int iHeight)
{
    StoreVideoResolution(iWidth, iHeight);
    UpdateVideoLayout();
}

void CSingleWnd::SetVideoResolution(int iWidth, int iHeight)
{
    if (iWidth == 0 && iHeight == 0)
        return ApplyVideoResolution(0, 0);
    if (iWidth <= 0 || iHeight <= 0)
        return;
    StoreVideoResolution(iWidth, iHeight);
    PlacePicture(CalcFitSize(m_streamSize));
}

void CSingleWnd::UpdateVideoLayout()
{
    if (!m_bFisheye)
        return PlacePicture(GetVideoSize());
    m_pVideoWindow->setGeometry(rect());
    m_pVideoWindow->SetPictureRect({});
}

void CSingleWnd::PlacePicture(const QSize& picture)
{
    const QRect pictureRect = Centered(picture);
    m_pVideoWindow->setGeometry(rect());
    m_pVideoWindow->SetPictureRect(pictureRect);
    if (m_pPlayStatus)
        m_pPlayStatus->setGeometry(pictureRect);
    RaiseWndEvent(ActiveEvent_PictureRectChanged, pictureRect);
}

QSize CSingleWnd::CalcVideoSize(int iMode) const
{
    const QSize ratio = RatioOf(iMode, m_streamSize);
    return m_bFisheye || m_iSplitMode != 0 || ratio.isEmpty() ? size() : CalcFitSize(ratio);
}

QSize CSingleWnd::CalcFitSize(const QSize& ratio) const
{
    const int iHeight = width() * ratio.height() / ratio.width();
    return iHeight <= height() ? QSize(width(), iHeight) : QSize(height() * ratio.width() / ratio.height(), height());
}

QRect CSingleWnd::Centered(const QSize& picture) const
{
    return {QPoint((width() - picture.width()) / 2, (height() - picture.height()) / 2), picture};
}

QPoint CSingleWnd::MapPicturePoint(const QPoint& point, bool bToPicture) const
{
    return bToPicture ? point - GetVideoRect().topLeft() : point + GetVideoRect().topLeft();
}

void CSingleWnd::resizeEvent(QResizeEvent* pEvent)
{
    CKeyboardWidget::resizeEvent(pEvent);
    UpdateVideoLayout();
    if (!GetVideoSizeRect().contains(m_selectRect.topLeft()))
        ClearSelectRect();
    RaiseWndEvent(ActiveEvent_Resize);
}

// Modes

void CSingleWnd::SetRectSelectMode(bool bOn)
{
    m_bRectSelect = bOn;
    ClearSelectRect();
}

void CSingleWnd::SetRectSelectModeKind0(bool bOn)
{
    m_bZoomSelect = bOn;
    ClearSelectRect();
}

void CSingleWnd::SetFisheyeMode(bool bOn)
{
    m_bFisheye = bOn;
    if (!bOn)
        StoreVideoResolution(0, 0);
    UpdateVideoLayout();
}

void CSingleWnd::SetSplitMode(int iMode)
{
    m_iSplitMode = iMode;
    UpdateVideoLayout();
}

void CSingleWnd::SetCornerToggleEnabled(bool bOn)
{
    m_bCornerToggleEnabled = bOn;
    if (!bOn)
        m_bCornerToggled = false;
}

// The surface and its covers

Common::VideoWndId_t CSingleWnd::GetVideoWndId() const
{
    return m_pVideoWindow->GetWinId();
}

QImage CSingleWnd::GetLastFrame() const
{
    return m_pVideoWindow->GetLastFrame();
}

void CSingleWnd::SetSurfaceVisible(bool bVisible)
{
    m_pVideoWindow->SetSurfaceVisible(bVisible);
}

void CSingleWnd::ResizeNativeWindow()
{
    m_pVideoWindow->ResizeNativeWindow();
}

int CSingleWnd::AddClipRegion(const QRegion& region)
{
    return m_pVideoWindow->AddClipRegionRect(region);
}

void CSingleWnd::UpdateClipRegion(int id, const QRegion& region)
{
    m_pVideoWindow->UpdateClipRegionRect(id, region);
}

void CSingleWnd::RemoveClipRegion(int id, bool bMaskRg)
{
    m_pVideoWindow->DelRegion(id, bMaskRg);
}

void CSingleWnd::SetCellCursor(const QCursor& cursor)
{
    setCursor(cursor);
    m_pVideoWindow->SetCursor(cursor);
}

bool CSingleWnd::CanEmbedCovers()
{
    return CVideoWindow::CanEmbedCovers();
}

void CSingleWnd::AddCover(const QRect& rect, CWndCover* pCover)
{
    m_pVideoWindow->AddCover(rect, pCover);
}

void CSingleWnd::RemoveCover(CWndCover* pCover)
{
    m_pVideoWindow->RemoveCover(pCover);
}

void CSingleWnd::SetCoverRect(CWndCover* pCover, const QRect& rect)
{
    m_pVideoWindow->SetCoverRect(pCover, rect);
}

void CSingleWnd::SetCoversAttached(bool bAttached)
{
    m_pVideoWindow->SetCoversAttached(bAttached);
}

// The play-status cover

CPlayStatusWidget* CSingleWnd::CreatePlayStatusWidget()
{
    if (m_pPlayStatus)
        return m_pPlayStatus;

    m_pPlayStatus = new CPlayStatusWidget(this);
    m_pPlayStatus->SetProportionMode(m_iProportionMode != Proportion_Fill);
    m_pPlayStatus->hide();
    m_pPlayStatus->lower();
    UpdateVideoLayout();
    connect(m_pPlayStatus, &CPlayStatusWidget::SgnPlayPause, this, &CSingleWnd::OnPlayStatusWndClicked);
    connect(m_pPlayStatus, &CPlayStatusWidget::SgnPlaySwitchVideo, this, &CSingleWnd::OnPlaySwitchVideoClicked);
    connect(m_pPlayStatus, &CPlayStatusWidget::SgnFileOpen, this, &CSingleWnd::OnLocalFileOpenClicked);
    connect(m_pPlayStatus, &CPlayStatusWidget::SgnLocalReplay, this, &CSingleWnd::OnLocalReplayClick);
    return m_pPlayStatus;
}

void CSingleWnd::SetPlayStatus(int iStatus)
{
    CreatePlayStatusWidget();
    if (iStatus == PlayStatus_Frozen && GetPlayStatus() == PlayStatus_Frozen)
        return;
    // The next stream must not open on a picture of the last one.
    if (iStatus == PlayStatus_None || iStatus == PlayStatus_Failed)
        m_pVideoWindow->ClearLastFrame();
    m_pPlayStatus->SetPlayStatus(iStatus);
}

int CSingleWnd::GetPlayStatus() const
{
    return m_pPlayStatus ? m_pPlayStatus->GetPlayStatus() : PlayStatus_None;
}

void CSingleWnd::HidePlayStatus()
{
    if (!m_pPlayStatus)
        return;
    m_pPlayStatus->HideAll();
    m_pPlayStatus->hide();
}

void CSingleWnd::GrabLastFrame(const QPixmap& picture)
{
    CreatePlayStatusWidget();
    const bool bStill = GetPlayStatus() == PlayStatus_Paused || GetPlayStatus() == PlayStatus_Frozen;
    m_pPlayStatus->SetPauseVideoPixmap(picture.isNull() && bStill ? QPixmap::fromImage(GetLastFrame()) : picture);
}

void CSingleWnd::SetPausePicture(const QPixmap& picture)
{
    CreatePlayStatusWidget();
    m_pPlayStatus->SetPauseVideoPixmap(picture);
}

void CSingleWnd::SetPlayStatusFirstFrame(const QPixmap& picture)
{
    CreatePlayStatusWidget()->SetFirstFrame(picture);
}

void CSingleWnd::SetPlayStatusPlaybackFlag()
{
    CreatePlayStatusWidget()->SetOpenFileDisabled();
}

void CSingleWnd::SetPlayStatusLocalFileFlag()
{
    CreatePlayStatusWidget()->SetLocalFileMode();
}

void CSingleWnd::SetPlayStatusButtonFlag(bool bKeepProportion)
{
    if (m_pPlayStatus)
        m_pPlayStatus->SetProportionMode(bKeepProportion);
}

void CSingleWnd::SetPlayStatusOptionFlag(bool bAudioOnly)
{
    if (m_pPlayStatus)
        m_pPlayStatus->SetAudioOnly(bAudioOnly);
}

void CSingleWnd::SetPlayStatusZoomRect(const QRect& rect)
{
    if (m_pPlayStatus)
        m_pPlayStatus->SetSourceRect(rect);
}

void CSingleWnd::SetPlayStatusSwitchState(int iSwitchMode)
{
    CreatePlayStatusWidget()->SetSwitchMode(iSwitchMode);
}

} // namespace WindowModule
