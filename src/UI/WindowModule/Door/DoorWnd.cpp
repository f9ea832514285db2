#include "WindowModule/Door/DoorWnd.h"

#include "WindowModule/Door/CapturePicWgt.h"
#include "WindowModule/Door/CardWndParts.h"
#include "WindowModule/Door/DoorCardWgt.h"
#include "WindowModule/Door/DoorControl.h"
#include "WindowModule/Door/SuspendedWgtFactory.h"
#include "WindowModule/Menu/SimpleRClickActions.h"
#include "WindowModule/ToolBar/PreviewWndToolBar.h"
#include "WindowModule/WindowConfig.h"
#include "base/GlobalDataCenter.h"
#include "base/Log.h"
#include "facade/LocalIniFile.h"

#include <QEvent>
#include <QHBoxLayout>

namespace WindowModule {

CDoorWnd::CDoorWnd(QWidget* pParent) : CBaseWnd(pParent)
{
    m_pCard = new CDoorCardWgt(this);
    auto* pLayout = new QHBoxLayout(this);
    pLayout->setSpacing(0);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->addWidget(m_pCard);
    connect(m_pCard, &CDoorCardWgt::SignalChnStateChanged, this, &CDoorWnd::OnChnStateChanged);
    m_bImageOverlay = GlobalImageOverlayType() != Common::OverlayDisabled;
}

CDoorWnd::~CDoorWnd()
{
    KLOG_INFO("CDoorWnd Destroy");
}

void CDoorWnd::InitWnd()
{
    const CWindowConfig* pConfig = GetWindowConfig();
    if (m_pDoorControl && (!pConfig || pConfig->IsRClickMenuEnabled()) && !m_bRClickAction) {
        auto* pAction = new CDoorRClickAction(this, [this]() -> std::optional<DoorMenuInfo_t> {
            DoorMenuInfo_t info;
            info.nSessionId = GetSessionId();
            info.nImgOverlayType = m_pCover ? CaptureOverlayType : 0;
            info.bImgOverlay = m_bImageOverlay;
            if (m_pCard->HasChannel())
                info.strChannelId = m_pCard->GetChannelInfo().strChannelId;
            return info;
        });
        pAction->SetInterfaceSetManager(m_pDoorControl->GetInterfaceSetManager());
        pAction->SetMenuCmd(this);
        SetRClickAction(pAction);
        m_bRClickAction = true;
    }
    if (m_pDoorControl)
        m_pCard->SetInterfaceSetManager(m_pDoorControl->GetInterfaceSetManager());
    if (!m_pToolBar) {
        m_pToolBar = CreateCloseToolBar(this, m_pDoorControl ? m_pDoorControl->GetInterfaceSetManager() : nullptr,
                                        GetWndIndex());
        connect(m_pToolBar, &CPreviewWndToolBar::SignalBtnClicked, this, &CDoorWnd::OnWndToolBarBtnClicked);
    }
}

int CDoorWnd::OpenDoor(const SiteChannelInfo_t& door, int iOpenState, bool bExplicit)
{
    if (!m_pCard)
        return WndResult_Failed;
    CloseWnd();
    m_pCard->SetChannel(door);
    if (m_pCard->IsOnline()) {
        ClearWndTip();
        m_pCard->show();
    } else {
        ShowOfflineTip();
    }
    m_pCard->SetDoorOpenState(iOpenState, bExplicit);

    const CWindowConfig* pConfig = GetWindowConfig();
    if (pConfig && pConfig->HasWndOption(WndOption_EventPictures)) {
        if (!m_pCover)
            m_pCover = static_cast<CDoorCapturePicWgt*>(
                CSuspendedWgtFactory::Instance().CreateSuspendedWidget(this, GetWndType(), false));
        m_pCover->SetShowState(CaptureShow_Hidden);
        m_pCover->SetHostKind(CaptureHost_Door);
        LayoutCover();
    }
    EmitWndGeneralEvent(WndEvent_ChannelOpened, WndType_Door, ChannelInfoToList(door));
    ReloadImageOverlayFlag();
    return WndResult_Ok;
}

void CDoorWnd::ShowOfflineTip()
{
    m_pCard->hide();
    SetWndTip(tr("Channel %1 is offline").arg(m_pCard->GetChannelName()));
}

void CDoorWnd::CloseWnd()
{
    m_pCard->Clear();
    if (m_pCover) {
        m_pCover->hide();
        m_pCover->deleteLater();
        m_pCover = nullptr;
    }
    if (m_pToolBar)
        m_pToolBar->hide();
    const SiteChannelInfo_t closed = m_pCard->GetChannelInfo();
    EmitWndGeneralEvent(WndEvent_ChannelClosed, WndType_Door,
                        ChannelInfoToList({closed.strChannelId, closed.iSessionID}));
}

void CDoorWnd::ReleaseWnd()
{
    CloseWnd();
    m_pCard->UnInit();
    m_pDoorControl = nullptr;
}

CDoorCapturePicWgt* CDoorWnd::GetCaptureCover() const
{
    return m_pCover;
}

QString CDoorWnd::GetDoorChannelId() const
{
    return m_pCard->GetChannelId();
}

int CDoorWnd::GetSessionId() const
{
    return m_pCard->GetChannelInfo().iSessionID;
}

RMX::WndChannel_Info_t CDoorWnd::GetViewItem() const
{
    RMX::WndChannel_Info_t item;
    item.strId = GetDoorChannelId().toStdString();
    item.iCode = RMX::ViewItem_Door;
    item.iSessionId = GetSessionId();
    return item;
}

void CDoorWnd::ShowCapturePicture(const QPixmap& picture, const QVariant& description)
{
    if (m_pCover) {
        m_pCover->SetPicture(picture, description);
        m_pCover->SetShowState(CaptureShow_Picture);
        m_pCover->RestartHideTimer();
    }
    LayoutCover();
}

void CDoorWnd::LayoutCover()
{
    if (m_pCover)
        m_pCover->FollowHost(size(), m_bImageOverlay);
}

void CDoorWnd::UpdateDoorOpenState(const SiteChannelInfo_t& door, bool bOpen)
{
    m_pCard->UpdateDoorOpenState(door, bOpen);
}

void CDoorWnd::ReloadImageOverlayFlag()
{
    m_bImageOverlay = LoadImageOverlayFlag(GlobalImageOverlayType(), GetDoorChannelId(), m_bImageOverlay);
}

void CDoorWnd::SetImageOverlayShown(bool bShown)
{
    m_bImageOverlay = GlobalImageOverlayType() != Common::OverlayDisabled && bShown;
    if (!m_bImageOverlay && m_pCover)
        m_pCover->hide();
}

void CDoorWnd::ApplyImageOverlayMode(int iMode)
{
    if (iMode == Common::OverlayDisabled)
        return;
    if (iMode == Common::OverlayPerChannel)
        ReloadImageOverlayFlag();
    else
        SetImageOverlayShown(iMode == Common::OverlayAllOn);
}

void CDoorWnd::SetWndIndex(int iWndIndex)
{
    if (m_pToolBar)
        m_pToolBar->SetWndIndex(iWndIndex);
    CBaseWnd::SetWndIndex(iWndIndex);
    LayoutCover();
}

// Menu commands

void CDoorWnd::OnMenuShowCapture()
{
    const bool bWasOn = m_bImageOverlay;
    const bool bDisabled = GlobalImageOverlayType() == Common::OverlayDisabled;
    m_bImageOverlay = bDisabled ? false : !m_bImageOverlay;
    if ((bDisabled || bWasOn) && m_pCover)
        m_pCover->hide();
    if (m_pCard && !GetDoorChannelId().isEmpty())
        Vicore::CLocalIniFile::WriteValue(ImageOverlaySection, GetDoorChannelId(), m_bImageOverlay ? "1" : "0",
                                          ImageOverlayFile);
}

void CDoorWnd::OnMenuAlarmOutControl()
{
    EmitWndGeneralEvent(WndEvent_AlarmOutputControl, m_pCard->GetChannelId(), m_pCard->GetChannelInfo().iSessionID);
}

void CDoorWnd::OnMenuDoor(bool bOpen)
{
    m_pCard->ControlDoor(bOpen);
}

void CDoorWnd::OnChannelOperation(const QString& strChannel, bool bFlag)
{
    if (m_pDoorControl)
        m_pDoorControl->ControlAlarmOutput(strChannel, bFlag);
}

void CDoorWnd::OnWndToolBarBtnClicked(int /*nWndIndex*/, int nBtnIndex)
{
    if (nBtnIndex == LiveBtn_Close)
        RequestClose();
}

void CDoorWnd::OnChnStateChanged(bool bOnline)
{
    if (bOnline) {
        ClearWndTip();
        m_pCard->show();
    } else {
        ShowOfflineTip();
    }
}

// Qt

void CDoorWnd::enterEvent(QEvent* pEvent)
{
    if (m_pToolBar) {
        m_pToolBar->show();
        m_pToolBar->raise();
    }
    CBaseWnd::enterEvent(pEvent);
}

void CDoorWnd::leaveEvent(QEvent* pEvent)
{
    if (m_pToolBar && IsPointerGone(this))
        m_pToolBar->hide();
    CBaseWnd::leaveEvent(pEvent);
}

bool CDoorWnd::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pWatched == m_pToolBar && pEvent->type() == QEvent::Leave && m_pToolBar->isVisible() && IsPointerGone(this))
        m_pToolBar->hide();
    return CBaseWnd::eventFilter(pWatched, pEvent);
}

void CDoorWnd::resizeEvent(QResizeEvent* pEvent)
{
    LayoutCloseToolBar(m_pToolBar, this);
    LayoutCover();
    CBaseWnd::resizeEvent(pEvent);
}

} // namespace WindowModule
