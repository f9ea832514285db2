/*
 * Runs one window cell that calls an intercom device, either through a call card or through live
 * video with call buttons on its bottom bar. The controls must be set first. For video,
 * CreatePreviewWnd has to run before CreateCallCard(true), which only lays out a video window that
 * already exists. Call and hang-up clicks from both forms end in OnCardWndBottonClicked, while
 * call notices reach the window through a queued signal. Most methods tell the two forms apart by
 * whether m_pCard or m_pPreviewWnd is null. CloseWnd ends the call first and then drops the
 * covers, the video and the controls.
 */
#include "WindowModule/VideoIntercom/VideoIntercomWnd.h"

#include "WindowModule/BottomBar/PreviewWndBottomBar.h"
#include "WindowModule/Cell/SingleWnd.h"
#include "WindowModule/Control/PreviewControl.h"
#include "WindowModule/Door/CapturePicWgt.h"
#include "WindowModule/Door/CardWndParts.h"
#include "WindowModule/Menu/SimpleRClickActions.h"
#include "WindowModule/ToolBar/PreviewWndToolBar.h"
#include "WindowModule/VideoIntercom/IntercomShades.h"
#include "WindowModule/VideoIntercom/VideoIntercomCardWgt.h"
#include "WindowModule/VideoIntercom/VideoIntercomControl.h"
#include "WindowModule/Window/PreviewWnd.h"
#include "WindowModule/Window/WndDragDrop.h"
#include "WindowModule/WindowConfig.h"
#include "api/user/UserManager.h"
#include "base/GlobalDataCenter.h"
#include "base/Log.h"
#include "facade/ErrorCode.h"
#include "facade/GlobalInfo.h"
#include "facade/InterfaceSetManager.h"
#include "facade/LocalIniFile.h"
#include "facade/ToolWnd.h"
#include "widgets/WyGlobal.h"
#include "widgets/WyMessageBox.h"
#include "widgets/WyTimeMeter.h"

#include <QDropEvent>
#include <QHBoxLayout>
#include <QMouseEvent>

namespace WindowModule {

using namespace AccessControlLogical;

CVideoIntercomWnd::CVideoIntercomWnd(QWidget* pParent) : CBaseWnd(pParent)
{
    m_pMeter = new WYGUI::WyTimeMeter(this);
    connect(m_pMeter, &WYGUI::WyTimeMeter::SignalUpdateFormatTime, this, &CVideoIntercomWnd::OnUpdateFormatTime);
    // A queued connection copies its argument into an event, so Qt must know the type; without
    // this registration the notices would not be delivered.
    qRegisterMetaType<IVideoTalkCenterManagerObserver::Param>();
    // Queued, so the slot runs from this window's event loop and not inside the call that raised
    // the notice.
    connect(this, &CVideoIntercomWnd::SignalNotifyVideoTalkCenterManagerState, this,
            &CVideoIntercomWnd::OnNotifyVideoTalkCenterManagerState, Qt::QueuedConnection);
    m_bImageOverlay = GlobalImageOverlayType() != Common::OverlayDisabled;
}

CVideoIntercomWnd::~CVideoIntercomWnd()
{
    // Both registrations go first, so that no notice reaches a window that is already partly taken
    // down.
    m_callObservers.DetachObservers();
    m_otherSiteObserver.DetachObservers();
    // Both pointers are null when CloseWnd has run before. Otherwise the covers are taken out of
    // the tool window list before they are deleted.
    for (QWidget* pTool : {static_cast<QWidget*>(m_pTalkTime), static_cast<QWidget*>(m_pNoResponse)}) {
        if (pTool) {
            Vicore::CToolWnd::Instance().DelToolWnd(pTool);
            delete pTool;
        }
    }
    m_pMeter->Stop();
    KLOG_INFO("CVideoIntercomWnd Destroy");
}

// Gives -1 while no interface-set manager or user manager is there, a value that ListenCallSite
// never accepts as a site.
int CVideoIntercomWnd::CurrentSessionId() const
{
    return m_pFacade && m_pFacade->GetUserManager() ? m_pFacade->GetUserManager()->GetSessionId() : -1;
}

// Null until SetIntercomControl has supplied the interface-set manager, and null when that has no
// access manager.
std::shared_ptr<IVideoTalkCenterManager> CVideoIntercomWnd::CallManager(int iSiteId) const
{
    auto* pAccess = m_pFacade ? m_pFacade->GetAccessControlManager() : nullptr;
    return pAccess ? pAccess->GetVideoTalkCenterManager(iSiteId) : nullptr;
}

// Has to come before CreateCallCard and InitRClickAction, which skip the observers and the menu
// without a control. A card that exists already is updated here; one made later gets the control
// when it is created.
int CVideoIntercomWnd::SetIntercomControl(CVideoIntercomControl* pControl)
{
    m_pControl = pControl;
    if (pControl)
        m_pFacade = pControl->GetInterfaceSetManager();
    if (m_pCard)
        m_pCard->SetControl(pControl);
    return WndResult_Ok;
}

// Set this before CreatePreviewWnd, which connects the control's events and hands it to the video
// window. The pointer is not guarded, so it must stay valid until CloseWnd drops it.
int CVideoIntercomWnd::SetPreviewControl(CPreviewControl* pControl)
{
    m_pPreviewControl = pControl;
    return WndResult_Ok;
}

// The current site is refused because CreateCallCard already registers for it. With session 1, a
// call for site 3 registers there, a second call for 3 returns at once, and a call for 5 moves the
// registration from 3 to 5.
void CVideoIntercomWnd::ListenCallSite(int iSiteId)
{
    if (!m_pControl || iSiteId < 1 || iSiteId == CurrentSessionId() || iSiteId == m_iListenedSite)
        return;
    m_otherSiteObserver.DetachObservers();
    // The cast picks the call notices among the three observer interfaces that this window
    // implements.
    m_otherSiteObserver.AttachObserver(CallManager(iSiteId), static_cast<IVideoTalkCenterManagerObserver*>(this));
    m_pControl->ListenSite(iSiteId);
    m_iListenedSite = iSiteId;
}

// May be called again: an existing layout or card is kept, so neither the widgets nor their
// connections are doubled. Only the registration for call notices is renewed each time.
void CVideoIntercomWnd::CreateCallCard(bool bVideo)
{
    if (bVideo) {
        if (m_pPreviewWnd && !layout()) {
            auto* pLayout = new QHBoxLayout(this);
            pLayout->setSpacing(0);
            pLayout->setContentsMargins(0, 0, 0, 0);
            pLayout->addWidget(m_pPreviewWnd);
            connect(m_pPreviewWnd, &CBaseWnd::SignalSingleWndEvent, this, &CVideoIntercomWnd::OnSingleWndEvent);
        }
    } else if (!m_pCard) {
        m_pCard = new CVideoIntercomCardWgt(this);
        auto* pLayout = new QHBoxLayout(this);
        pLayout->setSpacing(0);
        pLayout->setContentsMargins(0, 0, 0, 0);
        pLayout->addWidget(m_pCard);
        // The control and the index were usually set while there was no card to receive them, so
        // they are passed on now.
        m_pCard->SetControl(m_pControl);
        m_pCard->SetWndIndex(GetWndIndex());
        connect(m_pCard, &CVideoIntercomCardWgt::SingnalIntercomBtnClicked, this,
                &CVideoIntercomWnd::OnCardWndBottonClicked);
        connect(m_pCard, &CVideoIntercomCardWgt::signalDeviceStatue, this, &CVideoIntercomWnd::OnDeviceStateChanged);
    }
    if (m_pControl) {
        // Detaching first leaves one registration after repeated calls, and it follows the session
        // id as it is at this moment.
        m_callObservers.DetachObservers();
        m_callObservers.AttachObserver(CallManager(CurrentSessionId()),
                                       static_cast<IVideoTalkCenterManagerObserver*>(this));
    }
}

void CVideoIntercomWnd::SetChannel(const QString& strChannelId, int iSiteId)
{
    // Stored before the overlay switch is looked up, because GetWindowChannel falls back to this
    // pair while the card has no channel of its own.
    m_strChannelId = strChannelId;
    m_iSiteId = iSiteId;
    // The switch that this channel's menu stored last time.
    ApplyLocalIvsOverlay();
    if (!m_pCard)
        return;
    m_pCard->SetSiteId(iSiteId);
    m_pCard->SetChannel(strChannelId);
    // The state is read once here; later changes arrive through signalDeviceStatue.
    OnDeviceStateChanged(m_pCard->IsOnline());
}

// The site is shared with SetChannel, so whichever of the two is called last decides it.
void CVideoIntercomWnd::SetDoorChannel(const QString& strDoorChannelId, int iSiteId)
{
    m_strDoorChannelId = strDoorChannelId;
    m_iSiteId = iSiteId;
    if (m_pCard) {
        m_pCard->SetSiteId(iSiteId);
        m_pCard->SetDoorChannel(strDoorChannelId);
    }
}

void CVideoIntercomWnd::InitRClickAction(bool bVideo)
{
    const CWindowConfig* pConfig = GetWindowConfig();
    // A missing window configuration counts as an enabled menu. The flag is set only after the
    // menu is made, so a call that came too early, without a control, can be repeated.
    if (m_pControl && (!pConfig || pConfig->IsRClickMenuEnabled()) && !m_bRClickAction) {
        // Both callbacks run when the menu asks, so it sees the overlay switch and the channel of
        // that moment and not those from its creation.
        auto* pAction = new CVideoIntercomRClickAction(
            this,
            [this]() -> std::optional<IntercomMenuInfo_t> {
                IntercomMenuInfo_t info;
                info.nImgOverlayType = GetCaptureCoverKind() != 0 ? CaptureOverlayType : 0;
                info.bImgOverlay = m_bImageOverlay;
                return info;
            },
            [this] { return GetWindowChannel().strChannelId; });
        pAction->SetInterfaceSetManager(m_pFacade);
        pAction->SetMenuCmd(this);
        SetRClickAction(pAction);
        m_bRClickAction = true;
    }
    // Only the card form gets this tool bar; the video window brings bars of its own.
    if (!bVideo && !m_pToolBar) {
        m_pToolBar = CreateCloseToolBar(this, m_pFacade, GetWndIndex());
        connect(m_pToolBar, &CPreviewWndToolBar::SignalBtnClicked, this, &CVideoIntercomWnd::OnWndToolBarBtnClicked);
    }
}

void CVideoIntercomWnd::OnGeneralPreviewEvent(GeneralPreviewEvent_e, const QVariant&, const QVariant&) {}

// Can be called again with new parameters: the window and its connections are made once, while the
// parameters, control and configuration are applied every time.
CPreviewWnd* CVideoIntercomWnd::CreatePreviewWnd(const PreviewParam_t& info)
{
    // This connect is repeated on every call, and UniqueConnection keeps the slot from being
    // connected twice.
    if (m_pPreviewControl)
        connect(m_pPreviewControl, &CPreviewControl::sgnGeneralPreviewEvent, this,
                &CVideoIntercomWnd::OnGeneralPreviewEvent, Qt::UniqueConnection);
    if (!m_pPreviewWnd) {
        m_pPreviewWnd = new CPreviewWnd(this);
        connect(m_pPreviewWnd, &CPreviewWnd::sgnBottomBarBtnClicked, this,
                &CVideoIntercomWnd::OnWndBottomBarBtnClicked);
        connect(m_pPreviewWnd, &CPreviewWnd::sgnSetBottomToolBarVisible, this,
                &CVideoIntercomWnd::SetBottomToolBarVisible);
        connect(m_pPreviewWnd, &CPreviewWnd::sgnOnUpdateIntercomBtnState, this,
                &CVideoIntercomWnd::OnUpdateIntercomBtnState);
        connect(m_pPreviewWnd, &CPreviewWnd::sgnQuerySoftTriggerResult, this,
                &CVideoIntercomWnd::OnQuerySoftTriggerResult);
        connect(m_pPreviewWnd, &CBaseVideoWnd::SignalWindowMouseEvent, this, &CVideoIntercomWnd::OnWindowMouseEvent);
    }
    // Without a card, GetWindowChannel answers from this copy, so it must be in place before the
    // overlay switch is looked up below.
    m_openInfo = info;
    m_pPreviewWnd->SetPreviewParam(info);
    if (m_pPreviewControl) {
        // The call buttons live on the bottom bar of the intercom video.
        m_pPreviewControl->SetBottomBarMask(CallBackType_Intercom);
        m_pPreviewWnd->SetPreviewControl(m_pPreviewControl);
    }
    // The video's own talk is refused while this window's call runs.
    m_pPreviewWnd->SetIntercomControl(m_pControl);
    m_pPreviewWnd->SetWndIndexValue(GetWndIndex());
    m_pPreviewWnd->SetWindowConfig(GetWindowConfig());
    m_pPreviewWnd->SetBackgroundColor(GetBackgroundColor());
    m_pPreviewWnd->InitRClickAction();
    m_pPreviewWnd->SetMouseEventForwarding(true);
    // The video's own menu offers what the area's other live windows offer.
    if (const CWindowConfig* pConfig = GetWindowConfig())
        m_pPreviewWnd->SetRClickTargetTypeEnabled(pConfig->IsTargetTypeBtnEnabled());
    // Repeated here because an earlier SetChannel had no video window to pass the switch to.
    ApplyLocalIvsOverlay();
    return m_pPreviewWnd;
}

// Fails until CreatePreviewWnd has made the video window.
int CVideoIntercomWnd::PlayVideo()
{
    return m_pPreviewWnd ? m_pPreviewWnd->StartVideo() : WndResult_Failed;
}

// Defined here and not in the header because turning the QPointer into a plain pointer needs the
// complete type, which the header only declares. The same holds for GetTalkTimeCover.
CNoResponseWgt* CVideoIntercomWnd::GetNoResponse() const
{
    return m_pNoResponse;
}

CTalkTimeCover* CVideoIntercomWnd::GetTalkTimeCover() const
{
    return m_pTalkTime;
}

QString CVideoIntercomWnd::GetChannelId() const
{
    return m_pCard ? m_pCard->GetChannelId() : QString();
}

int CVideoIntercomWnd::GetCaptureCoverKind() const
{
    return m_pCover ? CaptureHost_Door : 0;
}

SiteChannelInfo_t CVideoIntercomWnd::GetWindowChannel() const
{
    // A card without a door channel still calls the channel that it shows.
    if (m_pCard && !m_pCard->GetChannelId().isEmpty())
        return {m_pCard->GetChannelId(), m_pCard->GetSiteId()};
    // The stored pair counts only beside a card. Without one the video's open information decides,
    // even if SetChannel was called.
    if (m_pCard && !m_strChannelId.isEmpty())
        return {m_strChannelId, m_iSiteId};
    return {m_openInfo.strChannelId, m_openInfo.iSessionID};
}

// Without a card this is the site of the last SetChannel or SetDoorChannel, and -1 before either.
int CVideoIntercomWnd::GetSessionId() const
{
    return m_pCard ? m_pCard->GetSiteId() : m_iSiteId;
}

// The presence of the video window decides the item's kind, whether or not there is a card.
RMX::WndChannel_Info_t CVideoIntercomWnd::GetViewItem() const
{
    RMX::WndChannel_Info_t item;
    item.strId = GetWindowChannel().strChannelId.toStdString();
    item.iCode = m_pPreviewWnd ? RMX::ViewItem_IntercomVideo : RMX::ViewItem_IntercomCall;
    item.iSessionId = GetSessionId();
    return item;
}

bool CVideoIntercomWnd::IsStreamStoppedByHide() const
{
    return m_pPreviewWnd && m_pPreviewWnd->IsStreamStoppedByHide();
}

QString CVideoIntercomWnd::GetRingFilePath(const QString& strName)
{
    // Every language other than "zh" uses the English sounds: "ring" under /app becomes
    // /app/Sound/sound_en/ring.wav. The arg call with three strings fills all markers in one pass,
    // so a percent sign in the path is left alone.
    const QString strLanguage = Vicore::CGlobalInfo::Instance().GetClientStrLanguage() == "zh" ? "zh" : "en";
    return QString("%1/Sound/sound_%2/%3.wav").arg(WYGUI::WyDir::GetCurrentPath(), strLanguage, strName);
}

// The bottom bar of the video

void CVideoIntercomWnd::OnWndBottomBarBtnClicked(int /*nWndIndex*/, int nBtnIndex)
{
    // The fixed buttons return from the switch; anything else goes on to the range check for
    // custom buttons.
    switch (nBtnIndex) {
    case LiveBottomBtn_MapLocation:
        if (m_pPreviewControl)
            EmitWndGeneralEvent(WndEvent_LocateOnMap, QString::fromStdString(m_pPreviewControl->GetChannelId()),
                                m_pPreviewControl->GetSessionId());
        return;
    case LiveBottomBtn_Unlock:
    case LiveBottomBtn_UnlockSecond:
        if (m_pControl)
            m_pControl->Unlock(GetWindowChannel(), nBtnIndex == LiveBottomBtn_Unlock ? 0 : 1);
        return;
    case LiveBottomBtn_Call:
        // Call and hang-up take the same slot as the card's buttons, so both forms of the window
        // share one call flow.
        return OnCardWndBottonClicked(true);
    case LiveBottomBtn_HangUp:
        return OnCardWndBottonClicked(false);
    default:
        break;
    }
    if (nBtnIndex < LiveBottomBtn_FirstCustom || nBtnIndex > LiveBottomBtn_LastCustom || !m_pPreviewWnd
        || !m_pPreviewControl)
        return;
    RemoteConfigLogical::CustomButtonInfo_t trigger;
    // The bar translates the button number into the trigger's id; a number it does not know sends
    // nothing.
    if (CPreviewWndBottomBar* pBar = m_pPreviewWnd->GetPreviewBottomBar();
        pBar && pBar->GetCustomBtnInfo(nBtnIndex, trigger))
        m_pPreviewControl->RequestCustomButton(trigger.strId);
}

void CVideoIntercomWnd::SetBottomToolBarVisible(bool bVisible)
{
    CPreviewWndBottomBar* pBar = m_pPreviewWnd ? m_pPreviewWnd->GetPreviewBottomBar() : nullptr;
    if (!pBar || !m_pPreviewControl)
        return;
    // The mask's bit 8 is not read here: on the intercom's bar it asks for the alarm buttons, and the bar has no mode
    // in which it would be held away.
    if (m_pControl) {
        QString strFirst, strSecond;
        const SiteChannelInfo_t channel = GetWindowChannel();
        // One door shows one button with its tip, and three doors show two buttons, as the bar
        // offers no more. The result -4 matches no branch, so the buttons stay as they were.
        const int iDoors =
            m_pControl->GetUnlockTexts(m_pPreviewControl->GetSessionId(), channel.strChannelId, strFirst, strSecond);
        if (iDoors == 0) {
            pBar->SetBtnVisible(LiveBottomBtn_Unlock, false);
            pBar->SetBtnVisible(LiveBottomBtn_UnlockSecond, false);
        } else if (iDoors == 1) {
            pBar->SetBtnVisible(LiveBottomBtn_UnlockSecond, false);
            pBar->SetBtnVisible(LiveBottomBtn_Unlock, true);
            pBar->SetBtnToolTip(LiveBottomBtn_Unlock, strFirst);
        } else if (iDoors >= 2) {
            pBar->SetBtnVisible(LiveBottomBtn_Unlock, true);
            pBar->SetBtnVisible(LiveBottomBtn_UnlockSecond, true);
            pBar->SetBtnToolTip(LiveBottomBtn_Unlock, strFirst);
            pBar->SetBtnToolTip(LiveBottomBtn_UnlockSecond, strSecond);
        }
    }
    // The bar reports through this slot when it changes; it must not hear itself again.
    const QSignalBlocker blocker(m_pPreviewWnd);
    pBar->setVisible(bVisible);
}

void CVideoIntercomWnd::OnQuerySoftTriggerResult()
{
    if (m_pPreviewWnd)
        m_pPreviewWnd->SetupBottomBar();
}

// Closing

void CVideoIntercomWnd::CloseCall(bool bKeepCard)
{
    // The covers are only hidden and unhooked from their host here; CloseWnd is what deletes them.
    for (CBaseShadeWnd* pShade :
         {static_cast<CBaseShadeWnd*>(m_pTalkTime), static_cast<CBaseShadeWnd*>(m_pNoResponse)}) {
        if (!pShade)
            continue;
        pShade->HideShade();
        static_cast<CBaseWnd*>(CoverHost())->RemoveChildCover(pShade);
    }
    // The hang-up needs the control and the card or video, so it comes before any of them is
    // cleared.
    if (m_bCall)
        OnCardWndBottonClicked(false);
    // The call ends here when the card keeps its channel or when there is no card. Only the path
    // below reports the channel as closed.
    if (bKeepCard || !m_pCard) {
        if (m_pPreviewWnd)
            m_pPreviewWnd->CloseWnd();
        return;
    }
    // Copied before Clear, because the event at the end still has to name the channel that the
    // card gives up.
    const SiteChannelInfo_t card{m_pCard->GetChannelId(), m_pCard->GetSiteId()};
    m_pCard->Clear();
    if (m_pCover) {
        m_pCover->deleteLater();
        m_pCover = nullptr;
    }
    if (m_pToolBar)
        m_pToolBar->hide();
    EmitWndGeneralEvent(WndEvent_ChannelClosed, WndType_Door, ChannelInfoToList(card));
}

void CVideoIntercomWnd::CloseWnd()
{
    // Has to run while m_pControl is still set, since the control listens to that site too. Going
    // back to -1 lets ListenCallSite accept the same site again.
    if (m_iListenedSite > 0 && m_iListenedSite != CurrentSessionId()) {
        m_otherSiteObserver.DetachObservers();
        if (m_pControl)
            m_pControl->UnlistenSite(m_iListenedSite);
        m_iListenedSite = -1;
    }
    // Remembered before CloseCall, because hanging up may change m_bCall and the check below needs
    // the earlier value.
    const bool bHadCall = m_bCall;
    CloseCall(false);
    // The window that would hear the end of the call is going; the area's state must not stay cancelled.
    if (bHadCall && m_pControl && m_pControl->GetCallState() == CallState_Cancelled)
        m_pControl->SetCallState(CallState_None);
    for (QWidget* pTool : {static_cast<QWidget*>(m_pTalkTime), static_cast<QWidget*>(m_pNoResponse)}) {
        if (pTool) {
            Vicore::CToolWnd::Instance().DelToolWnd(pTool);
            pTool->deleteLater();
        }
    }
    // A QPointer clears itself only when its object is destroyed, which deleteLater postpones.
    // Clearing both now keeps the destructor from removing and deleting the same covers again.
    m_pTalkTime = nullptr;
    m_pNoResponse = nullptr;
    if (m_pCard)
        m_pCard->Release();
    if (m_pPreviewWnd) {
        m_pPreviewWnd->ReleaseWnd();
        m_pPreviewWnd->deleteLater();
        m_pPreviewWnd = nullptr;
    }
    // Forgotten last, since ending the call and leaving the other site both go through the
    // control.
    m_pControl = nullptr;
    m_pPreviewControl = nullptr;
}

// Own virtuals and menu commands

void CVideoIntercomWnd::RequestClose()
{
    // Stops the talk time and asks for the close by event; nothing is taken down here.
    m_pMeter->Stop();
    EmitWndGeneralEvent(WndEvent_CloseWnd);
}

void CVideoIntercomWnd::RequestCloseAll()
{
    if (WYGUI::WyMessageBox::ShowInformation(this, tr("Prompt Message"),
                                             tr("Are you sure you want to close all windows?"),
                                             WYGUI::WyMessageBox::OkCancel)
        == WYGUI::WyMessageBox::Ok)
        EmitWndGeneralEvent(WndEvent_CloseAll);
}

// Does nothing without a card; in the video form the doors are opened from the bottom bar.
void CVideoIntercomWnd::ControlDoor(bool bOpen)
{
    if (m_pCard)
        m_pCard->ControlDoor(bOpen);
}

void CVideoIntercomWnd::OnMenuShowCapture()
{
    const bool bDisabled = GlobalImageOverlayType() == Common::OverlayDisabled;
    // While overlays are disabled altogether the command cannot switch one on, and the stored
    // value becomes "0".
    m_bImageOverlay = bDisabled ? false : !m_bImageOverlay;
    const QString strChannelId = OverlayChannelId();
    if (!m_bImageOverlay && m_pCover)
        m_pCover->hide();
    // Stored under the channel id as "1" or "0", which ApplyLocalIvsOverlay reads back as a bool.
    // Without an id there is no key to store under.
    if (!strChannelId.isEmpty())
        Vicore::CLocalIniFile::WriteValue(ImageOverlaySection, strChannelId, m_bImageOverlay ? "1" : "0",
                                          ImageOverlayFile);
}

void CVideoIntercomWnd::ApplyImageOverlayMode(int iMode)
{
    // The disabled mode matches neither branch and leaves the window as it is. Any mode other than
    // per channel and all on switches the overlay off.
    if (iMode == Common::OverlayPerChannel)
        ApplyLocalIvsOverlay();
    else if (iMode != Common::OverlayDisabled)
        SetIvsOverlayEnabled(iMode == Common::OverlayAllOn);
}

// The video's channel, also before its stream has told the control which channel it is.
QString CVideoIntercomWnd::OverlayChannelId() const
{
    const QString strChannelId =
        m_pPreviewControl ? QString::fromStdString(m_pPreviewControl->GetChannelId()) : QString();
    return strChannelId.isEmpty() ? GetWindowChannel().strChannelId : strChannelId;
}

void CVideoIntercomWnd::ApplyLocalIvsOverlay()
{
    const int iType = GlobalImageOverlayType();
    if (iType == Common::OverlayDisabled)
        return;

    // The stored entry counts only in the per-channel mode. A stored "0" turns the overlay off
    // there, but under OverlayAllOn the same entry is passed over and the overlay is on.
    const QVariant stored = Vicore::CLocalIniFile::ReadValue(ImageOverlaySection, OverlayChannelId(), ImageOverlayFile);
    // A channel without an entry of its own shows the overlay, unless every overlay is switched off.
    if (stored.isValid() && iType == Common::OverlayPerChannel)
        m_bImageOverlay = stored.toBool();
    else
        m_bImageOverlay = iType <= Common::OverlayAllOn;
    if (m_pPreviewWnd)
        m_pPreviewWnd->SetImgOverlayEnabled(m_bImageOverlay);
}

// Changes the window only; unlike the menu command it writes nothing to the switch file.
void CVideoIntercomWnd::SetIvsOverlayEnabled(bool bOn)
{
    const bool bDisabled = GlobalImageOverlayType() == Common::OverlayDisabled;
    m_bImageOverlay = bOn && !bDisabled;
    if (bOn && !bDisabled) {
        if (m_pPreviewWnd)
            m_pPreviewWnd->SetImgOverlayEnabled(true);
        return;
    }
    if (m_pCover)
        m_pCover->hide();
    // The window base keeps the overlay off while overlays are disabled altogether.
    if (m_pPreviewWnd)
        m_pPreviewWnd->SetImgOverlayEnabled(bOn);
}

void CVideoIntercomWnd::SetWndIndex(int iWndIndex)
{
    // The parts are told first and the base last, so GetWndIndex is not yet the new number while
    // they are updated; they take it from the argument.
    LayoutCover();
    if (m_pToolBar)
        m_pToolBar->SetWndIndex(iWndIndex);
    if (m_pCard)
        m_pCard->SetWndIndex(iWndIndex);
    if (m_pPreviewWnd)
        m_pPreviewWnd->SetWndIndex(iWndIndex);
    CBaseWnd::SetWndIndex(iWndIndex);
}

void CVideoIntercomWnd::SetAlarmWnd(bool bAlarmWnd)
{
    if (m_pPreviewWnd)
        m_pPreviewWnd->SetAlarmWnd(bAlarmWnd);
    CBaseWnd::SetAlarmWnd(bAlarmWnd);
}

// Tool bar and covers

void CVideoIntercomWnd::LayoutCover()
{
    if (m_pCover)
        m_pCover->FollowHost(size(), m_bImageOverlay);
}

void CVideoIntercomWnd::LayoutToolBar()
{
    LayoutCloseToolBar(m_pToolBar, this);
}

// With a video window the flag makes no difference. Without one, the tool bar's own leave passes
// false and keeps the bar, while a leave of the whole window passes true and hides it.
void CVideoIntercomWnd::HideBarsUnlessInside(bool bOwnBarToo)
{
    // A notice card that came up under the pointer counts as gone: no later leave would hide the bars.
    if (!IsPointerGone(this))
        return;
    if (m_pPreviewWnd)
        m_pPreviewWnd->UpdateToolBarState(false);
    else if (bOwnBarToo && m_pToolBar)
        m_pToolBar->hide();
}

void CVideoIntercomWnd::OnWndToolBarBtnClicked(int /*nWndIndex*/, int nBtnIndex)
{
    if (nBtnIndex == LiveBtn_Close)
        RequestClose();
}

void CVideoIntercomWnd::OnSingleWndEvent(int /*iWndIndex*/, Wnd_ActiveEvent_e iEvent, const QVariant& /*param1*/,
                                         const QVariant& /*param2*/)
{
    // The video fills the layout, so the pointer's enter and leave are reported by the inner
    // window and handled here as if they were this window's own.
    if (iEvent == ActiveEvent_Enter) {
        if (m_pToolBar) {
            m_pToolBar->show();
            m_pToolBar->raise();
        }
        if (m_pPreviewWnd)
            m_pPreviewWnd->UpdateToolBarState(true);
        EmitWndGeneralEvent(WndEvent_MouseEnter);
    } else if (iEvent == ActiveEvent_Leave) {
        HideBarsUnlessInside(true);
        EmitWndGeneralEvent(WndEvent_MouseLeave);
    }
}

void CVideoIntercomWnd::enterEvent(QEvent* pEvent)
{
    if (m_pPreviewWnd) {
        m_pPreviewWnd->UpdateToolBarState(true);
    } else if (m_pToolBar) {
        m_pToolBar->show();
        // Raised because the card fills the window and could otherwise cover the bar.
        m_pToolBar->raise();
    }
    CBaseWnd::enterEvent(pEvent);
}

void CVideoIntercomWnd::leaveEvent(QEvent* pEvent)
{
    HideBarsUnlessInside(true);
    // Sent even when the bars stay because the pointer is not really gone.
    EmitWndGeneralEvent(WndEvent_MouseLeave);
    CBaseWnd::leaveEvent(pEvent);
}

bool CVideoIntercomWnd::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    // The event is only observed and then goes on to the base, which decides whether it is
    // consumed.
    if (pWatched == m_pToolBar && pEvent->type() == QEvent::Leave)
        HideBarsUnlessInside(false);
    return CBaseWnd::eventFilter(pWatched, pEvent);
}

void CVideoIntercomWnd::resizeEvent(QResizeEvent* pEvent)
{
    LayoutCover();
    LayoutToolBar();
    // The shade is not part of the layout, so it has to be fitted by hand while it is visible.
    if (m_pNoResponse && m_pNoResponse->isVisible())
        m_pNoResponse->setGeometry(rect());
    CBaseWnd::resizeEvent(pEvent);
}

// Dragging the video to another cell

void CVideoIntercomWnd::OnWindowMouseEvent(int iType, QEvent* pEvent, int64_t /*iVideoWndId*/)
{
    // The cell hands on the move that begins a drag, with the left button held.
    if (iType == SurfaceEvent_Move) {
        // The signal carries a plain QEvent, and iType tells which class it really is; the cast
        // holds only for a move.
        const auto* pMouse = static_cast<QMouseEvent*>(pEvent);
        if (!(pMouse->buttons() & Qt::LeftButton) || !m_pPreviewWnd)
            return;
        // The drag fades and shrinks the video's picture itself.
        ExecWndDrag(this, {GetWndIndex(), GetDragToken()},
                    QPixmap::fromImage(m_pPreviewWnd->GetCell()->GetLastFrame()));
    } else if (iType == SurfaceEvent_Drop) {
        // Only another cell can be dropped on the call's video; tree nodes, events and files are not taken.
        const auto* pDrop = static_cast<QDropEvent*>(pEvent);
        if (!pDrop->mimeData() || !pDrop->mimeData()->hasFormat(DragFormat::Window))
            return;
        // The same pair of index and token describes this window when its own drag starts. An
        // unreadable payload gives no value, and any event other than a window drop is ignored.
        if (const std::optional<WndDrop_t> drop = ReadDrop(*pDrop->mimeData(), {GetWndIndex(), GetDragToken()});
            drop && drop->eEvent == ActiveEvent_DropWindow)
            EmitSingleWndEvent(drop->eEvent, drop->param1, QVariant());
    }
}

} // namespace WindowModule
