#include "WindowModule/Window/PreviewWnd.h"

#include "MonitorUI/UI/PtzCtrlInWnd/PtzCtrlInWndControl.h"

#include "WindowModule/Cell/SingleWnd.h"
#include "WindowModule/Control/PreviewControl.h"
#include "WindowModule/Cover/ExchangeStreamWgt.h"
#include "WindowModule/Cover/FishLinkCover.h"
#include "WindowModule/Cover/SwitchVideoWgt.h"
#include "WindowModule/Door/CapturePicWgt.h"
#include "WindowModule/IPSpeaker/AudioStateWgt.h"
#include "WindowModule/RightBar/WndRightBar.h"
#include "WindowModule/Sleep/SleepDeviceControll.h"
#include "WindowModule/Utils/OnvifFisheyeConfigPop.h"
#include "base/Log.h"
#include "facade/GlobalPtzInfo.h"
#include "widgets/WyMessageNotify.h"

#include <QTimer>

namespace WindowModule {

namespace {

constexpr int BarsHeight = 2 * CWndBar::NormalThickness;
constexpr int MinHeightForExchangeCover = 3 * CExchangeStreamWgt::Height;
/// From the picture's left and bottom edges; it clears the bottom bar.
constexpr QPoint SwitchButtonMargin(2, 38);

} // namespace

// The PTZ column

CWndRightBar* CPreviewWnd::GetSideBar() const
{
    return qobject_cast<CWndRightBar*>(m_pSideBar.data());
}

void CPreviewWnd::CreateSideBar()
{
    if (m_pSideBar || !m_bPtzMarks || !m_pControl)
        return;

    auto* pBar = new CWndRightBar;
    pBar->hide();
    std::vector<int> ids;
    pBar->GetBtnList(CWndRightBar::WholeColumn, ids);
    pBar->InitButtons(ids);
    pBar->InitStyle();
    pBar->SetWndInfo(GetWndIndex(), GetSessionId(), m_pControl->GetInterfaceSetManager());
    pBar->SetCameraId(m_pControl->GetChannelId());
    connect(pBar, &CWndRightBar::sgnPtz3DSiteStatus, this, &CPreviewWnd::OnPtz3DSiteStatus);
    connect(pBar, &CWndRightBar::sgnCruiseOrTrackStatus, this, &CPreviewWnd::UpdatePtzStatusButton);
    SetSideBar(pBar);
    AddCover({}, pBar);
}

void CPreviewWnd::StopPtzAction()
{
    CreateSideBar();
    if (CWndRightBar* pBar = GetSideBar()) {
        pBar->SetCameraId(m_pControl->GetChannelId());
        pBar->GetPtzControl()->StopRunningAction();
    }
}

void CPreviewWnd::UpdateSideBarVisible(bool bShow)
{
    bShow = bShow && m_pControl && m_pControl->IsPlaying() && IsPtzControlOn();
    if (bShow)
        CreateSideBar();
    CWndRightBar* pBar = GetSideBar();
    if (!pBar)
        return;

    // The window may show another camera, even of another site, than when the column was made.
    if (m_pControl && pBar->GetPtzControl()->GetSessionId() != GetSessionId())
        pBar->SetWndInfo(GetWndIndex(), GetSessionId(), m_pControl->GetInterfaceSetManager());
    pBar->SetCameraId(m_pControl ? m_pControl->GetChannelId() : std::string());
    PlaceSideBar();
    pBar->setVisible(bShow && pBar->height() <= height() - BarsHeight);
    // An event picture in the corner makes room for the column, and takes the corner back after it.
    if (GetCaptureWidget() && GetCaptureWidget()->isVisible())
        PlaceCaptureWidget();
    if (pBar->isHidden())
        return;

    Vicore::CAMERAPTZ_INFO camera;
    Vicore::CGlobalPtzInfo::Instance().GetPtzInfo(GetSessionId(), m_pControl->GetChannelId(), camera);
    pBar->SetBtnChecked(PtzBtn_Lock, camera.bLocked);
    pBar->SetBtnChecked(PtzBtn_Position3D, camera.b3DPosition);
    pBar->SetBtnChecked(PtzBtn_Rotation, camera.bAutoRotation);
    pBar->SetBtnChecked(PtzBtn_Wiper, camera.bWiper);
    pBar->SetBtnChecked(PtzBtn_Light, camera.bLight);
}

// Shades

void CPreviewWnd::ShowExchangeCover(int iStreamType)
{
    if (!m_pExchangeCover) {
        m_pExchangeCover = new CExchangeStreamWgt(this);
        AddChildCover(m_pExchangeCover);
    }
    m_pExchangeCover->SetStreamText(iStreamType);
    m_pExchangeCover->ShowShade();
    PlaceShades();
}

void CPreviewWnd::ShowStateCover(int iStreamState)
{
    // The stream's event kinds are the picture kinds of the cover; until the first picture it shows a sign of
    // what is to come. A door's pictures come on its card, the others on a plain frame.
    constexpr int PictureKinds = StreamState_Anpr | StreamState_Detection | StreamState_Access | StreamState_Face;
    const int iKinds = iStreamState & PictureKinds;
    if (iKinds == 0)
        return;
    // A picture that came before the stream stays.
    if (GetCaptureWidget() && GetCaptureWidget()->GetShowState() == CaptureShow_Picture)
        return;
    const int iKind = iKinds & -iKinds;
    if (CCapturePicWgt* pOld = GetCaptureWidget();
        pOld && (iKind == CaptureHost_Door) != bool(qobject_cast<CDoorCapturePicWgt*>(pOld)))
        HideCaptureWidget();
    ShowCaptureWidget(iKind == CaptureHost_Door ? WndType_Door : GetWndType(), CaptureShow_Placeholder);
    GetCaptureWidget()->SetHostKind(iKind);
    PlaceCaptureWidget();
}

void CPreviewWnd::ShowSwitchVideoButton()
{
    if (!m_pSwitchVideo) {
        m_pSwitchVideo = new CSwitchVideoWgt(this);
        AddChildCover(m_pSwitchVideo);
        connect(m_pSwitchVideo, &CSwitchVideoWgt::sgnPlaySwitchVideo, this, &CPreviewWnd::OnPlaySwitchVideo);
    }
    m_pSwitchVideo->SetSwitchChecked(false);
    m_pSwitchVideo->ShowShade();
    PlaceShades();
}

void CPreviewWnd::OnPlaySwitchVideo()
{
    EmitWndGeneralEvent(WndEvent_SwitchVideo);
}

void CPreviewWnd::PlaceExchangeStreamCover()
{
    if (!m_pExchangeCover)
        return;
    constexpr int Height = CExchangeStreamWgt::Height;
    m_pExchangeCover->setGeometry(0, height() - CWndBar::NormalThickness - Height, width(), Height);
    // In a small cell the strip would hide most of the picture.
    if (height() < MinHeightForExchangeCover)
        m_pExchangeCover->HideShade();
}

void CPreviewWnd::PlaceShades()
{
    PlaceExchangeStreamCover();
    if (m_pSwitchVideo) {
        const QRect picture = GetCell()->GetVideoRect();
        m_pSwitchVideo->move(picture.left() + SwitchButtonMargin.x(),
                             picture.bottom() - m_pSwitchVideo->height() - SwitchButtonMargin.y());
    }
}

void CPreviewWnd::HideExchangeCover()
{
    if (m_pExchangeCover)
        m_pExchangeCover->HideShade();
}

void CPreviewWnd::DestroyStreamShades()
{
    for (CBaseShadeWnd* pShade : {static_cast<CBaseShadeWnd*>(std::exchange(m_pExchangeCover, nullptr)),
                                  static_cast<CBaseShadeWnd*>(std::exchange(m_pSwitchVideo, nullptr))}) {
        if (!pShade)
            continue;
        RemoveChildCover(pShade);
        pShade->hide();
        pShade->deleteLater();
    }
    if (CFishLinkCover* pCover = std::exchange(m_pFishLinkCover, nullptr)) {
        pCover->HideCover();
        pCover->deleteLater();
    }
}

// Battery cameras

bool CPreviewWnd::WaitsForSleepingDevice()
{
    CSleepDeviceControll* pSleep = GetSleepDeviceControl();
    const PreviewParam_t& param = m_stuPreviewParam;
    if (!pSleep->InitSleepMask(param.strChannelId, param.iSessionID)) {
        pSleep->ResetSleepState(!pSleep->CheckSleepDevice(param.strChannelId, param.iSessionID));
        return false;
    }
    m_pControl->HoldChannel(param);
    EmitWndGeneralEvent(WndEvent_Selected, 0, 0);
    return true;
}

void CPreviewWnd::OnSleepMessage(SleepMessage_e eMessage)
{
    if (eMessage == SleepMessage_Usable && m_pControl && !m_pControl->IsPlaying() && !m_bStoppedByHide) {
        StartVideo();
    } else if (eMessage == SleepMessage_GoesToSleep && CloseVideo() == WndResult_Ok && m_pControl) {
        // The cell stays taken, and keeps its close button.
        m_pControl->HoldChannel(m_stuPreviewParam);
    }
}

// A fisheye camera that steers a dome

void CPreviewWnd::FisheyePtzSmartTrack(const QPoint& point)
{
    if (HasWndOption(WndOption_HostSmartTrack) || !m_pControl || !m_pControl->GetWndInfo()->bFishDomeLinked)
        return;

    const QRect picture = GetCell()->GetVideoSizeRect();
    const QPoint offset = point - QPoint(picture.width() / 2, picture.height() / 2);
    const int iRadius = picture.width() / 2;
    if (QPoint::dotProduct(offset, offset) > iRadius * iRadius)
        return emit sgnShowNotify(tr("Fisheye-PTZ smart tracking failed."));

    if (!m_pFishLinkCover)
        m_pFishLinkCover = new CFishLinkCover(this);
    m_pFishLinkCover->ShowCenteredAt(GetCell(), GetCell()->MapPicturePoint(point, false));
    EmitWndGeneralEvent(WndEvent_FisheyeSmartTrack, picture, point);
}

void CPreviewWnd::OnFisheyeViewChosen()
{
    m_pControl->ResetFisheyeDisplay();
    HideFishLinkCover();
}

void CPreviewWnd::SetWndHidden(bool bHidden)
{
    CBaseVideoWnd::SetWndHidden(bHidden);
    if (bHidden)
        HideFishLinkCover();
    // A window of its own, which would otherwise stay over whatever takes the window's place.
    if (bHidden && m_pSpeakerOperations)
        m_pSpeakerOperations->hide();
    if (m_pSwitchVideo)
        m_pSwitchVideo->SetShowAllowed(!bHidden);
}

void CPreviewWnd::HideFishLinkCover()
{
    if (m_pFishLinkCover)
        m_pFishLinkCover->HideCover();
}

// Dewarping

void CPreviewWnd::SetFisheyeInstallMode(int iMode)
{
    if (!m_pControl)
        return;
    const bool bSwitchingOn = m_pControl->GetFisheyeMode().eMount != Common::FISH_MOUNT_MODE(iMode);
    CBaseVideoWnd::OnMenuInstallMode(iMode);
    if (bSwitchingOn && !GetCell()->IsFisheyeMode())
        return; // refused; the error tip tells why
    if (bSwitchingOn)
        QTimer::singleShot(FisheyeSettleMs, this, &CPreviewWnd::ApplyFisheyeResolution);
    m_pControl->ReapplyIvsOverlay();
}

void CPreviewWnd::ApplyFisheyeResolution()
{
    if (!m_pControl || !m_pControl->IsPlaying() || !m_pControl->GetFisheyeState())
        return;
    const QSize picture = m_pControl->GetPictureSize();
    ApplyVideoResolutionChange(picture.width(), picture.height());
}

// Finding the circle of an ONVIF fisheye camera

void CPreviewWnd::ReadOnvifFisheyeRecord(const QString& strChannelId, FisheyeRecord_t& info,
                                         VideoLogical::FisheyeCircle_t& circle)
{
    info = LoadFisheyeFile(strChannelId).value_or(FisheyeRecord_t{});
    circle = LoadFisheyeCalibration(strChannelId).value_or(VideoLogical::FisheyeCircle_t{});
}

void CPreviewWnd::OnOnvifPaintFishEyeCircleParameter(int x, int y, int r, unsigned int widthRatio,
                                                     unsigned int heightRatio)
{
    WYGUI::WyMessageNotify::Instance().AddTextNotification(QString("11111111,x:%1,y:%2,r:%3,width:%4,height:%5")
                                                               .arg(x)
                                                               .arg(y)
                                                               .arg(r)
                                                               .arg(widthRatio)
                                                               .arg(heightRatio));
    if (m_pControl)
        m_pControl->SetFisheyeCircle({uint16_t(x), uint16_t(y), uint16_t(r), widthRatio, heightRatio});
}

void CPreviewWnd::OnOnvifFisheyeDetectTimeOut()
{
    // The view was restored before the stream was known to play; while it plays, the host and the cell follow it
    // with every tick, so a picture that changes its size is dewarped at the new one.
    if (!m_pControl || !m_pControl->IsOnvifFisheye() || !m_pControl->IsPlaying())
        return m_onvifDetectTimer.stop();
    ReportFisheyeTrackState(true);
    ApplyFisheyeResolution();
}

void CPreviewWnd::CaptureOnvifFisheyePicture()
{
    if (m_pControl && m_pControl->IsOnvifFisheye() && IsChannelSupported() && !m_pControl->GetFisheyeState())
        m_pControl->CapturePictureToFile(VideoLogical::CaptureType_e::QuickSearch,
                                         COnvifFisheyeConfigPop::CapturePath());
}

void CPreviewWnd::OnNotifyOnvifFishEyeFyndraCapturePicture(int iResult)
{
    if (iResult != WndResult_Ok) {
        KLOG_ERROR("Onvif fisheye fyndra capture picture failed");
        return emit sgnShowNotify(tr("Failed to capture fisheye snapshot."));
    }

    auto* pPop = new COnvifFisheyeConfigPop(this);
    pPop->setAttribute(Qt::WA_DeleteOnClose);
    pPop->SetChannelId(m_stuPreviewParam.strChannelId);
    connect(pPop, &COnvifFisheyeConfigPop::OnvifPaintFishEyeCircleParameter, this,
            &CPreviewWnd::OnOnvifPaintFishEyeCircleParameter);
    connect(pPop, &QDialog::accepted, this, &CPreviewWnd::OnvifRestoreFisheyeState);
    pPop->open();
}

} // namespace WindowModule
