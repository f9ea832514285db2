/*
 * Hosts the server's map page in a web view and translates between page and client. It needs a
 * CEmapControl first; without one OpenEMap and LocateChannel fail. Opening closes the old page,
 * has the control store the new address, loads it and starts a hover timer that shows or hides the
 * tool bar. Calls of the page arrive in onMainCall, where clicks become the same window events
 * that native mouse input raises, and everything but a single click is also passed to the host.
 * ClosePage resets the control, removes timer and bar, and hides the window.
 */
#include "WindowModule/Emap/EmapWnd.h"

#include "WindowModule/Menu/SimpleRClickActions.h"
#include "WindowModule/ToolBar/EmapWndToolBar.h"
#include "WindowModule/WindowConfig.h"
#include "base/Log.h"
#include "facade/GlobalInfo.h"
#include "facade/InterfaceSetManager.h"
#include "facade/LocalSettings.h"
#include "facade/UIPluginMessage.h"
#include "facade/web/WebControl.h"
#include "facade/web/WebView.h"

#include <QApplication>
#include <QCursor>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QTimer>

namespace WindowModule {

namespace {

/// Plugin messages about what happens in a map page.
namespace MapMessage {
constexpr int CloseChannelFlash = 19;
constexpr int DoubleClicked = 28;
constexpr int Clicked = 29;
} // namespace MapMessage

constexpr int LeftButton = 1;
constexpr int RightButton = 2;

void PostMapMessage(int iEvent, const QVariant& first = {})
{
    Vicore::CUIPluginMessage::Instance().PostEvent({iEvent, first, {}});
}

/// The bar is a window of its own, which would lie over a dialog such as the talk settings.
bool IsPopUpOpen()
{
    return Vicore::CGlobalInfo::Instance().GetPopWidgetTypes() != 0 || QApplication::activeModalWidget();
}

} // namespace

CEmapWnd::CEmapWnd(QWidget* pParent)
    : CBaseWnd(pParent), m_pWebControl(new Vicore::CWebControl(this)), m_pWebView(new Vicore::CWebView(this))
{
    setObjectName("CEmapWnd");
    auto* pLayout = new QHBoxLayout(this);
    pLayout->setSpacing(0);
    // Without margins the view fills the window, so points in the page's calls and in native mouse
    // events share one origin.
    pLayout->setContentsMargins({});
    pLayout->addWidget(m_pWebView);

    connect(m_pWebControl, &Vicore::CWebControl::SignalInitComplete, this, &CEmapWnd::OnInitComplete);
    connect(m_pWebControl, &Vicore::CWebControl::SignalMainCall, this, &CEmapWnd::onMainCall);
    connect(m_pWebControl, &Vicore::CWebControl::SignalEmapCloseChannelFlash, this, &CEmapWnd::OnEmapCloseChannelFlash);
    connect(m_pWebControl, &Vicore::CWebControl::SignalOperateIPSpeakerTalk, this, &CEmapWnd::OnOperateIPSpeakerTalk);
    connect(m_pWebControl, &Vicore::CWebControl::SignalOpenVoiceIntercom, this, &CEmapWnd::OnOpenVoiceIntercom);
    // Qt can queue a signal's argument for another thread only if its type is registered, so these
    // calls belong to the connections around them.
    qRegisterMetaType<RMX::OperateIPSpeakerTalk>("RMX::OperateIPSpeakerTalk");
    qRegisterMetaType<RMX::OpenVoiceIntercom>("RMX::OpenVoiceIntercom");
    qRegisterMetaType<Param>("AudioTalkLogical::IAudioTalkObserver::Param");
    // The window listens to its own signal: with an automatic connection the slot runs in the
    // window's thread even if the signal is emitted from another one.
    connect(this, &CEmapWnd::signalNotifyTalkState, this, &CEmapWnd::OnNotifyTalkState);
    m_pWebControl->SetWebCtrl(m_pWebView);
}

CEmapWnd::~CEmapWnd()
{
    // Talk notices end before the members that they use.
    m_talkObserver.DetachObservers();
    delete m_pHoverTimer;
    // The web view is a child widget, destroyed only after this body has run, so it can still give
    // up the bar as its cover.
    DeleteToolBar();
    KLOG_INFO("CEmapWnd Destroy");
}

int CEmapWnd::GetSessionId() const
{
    return m_pControl ? m_pControl->GetSiteId() : -1;
}

RMX::WndChannel_Info_t CEmapWnd::GetViewItem() const
{
    if (!m_pControl || !m_pControl->HasContent())
        return {};
    RMX::WndChannel_Info_t item;
    item.strId = m_pControl->GetMapId().toStdString();
    // In location view the stored id is a channel's, so the item code tells the reader how to take
    // strId.
    item.iCode = m_pControl->GetViewMode() == EmapView_Location ? RMX::ViewItem_EmapSecondKind : RMX::ViewItem_Emap;
    return item;
}

void CEmapWnd::SetWndIndex(int iWndIndex)
{
    CBaseWnd::SetWndIndex(iWndIndex);
    // The bar holds its own index, set when it is created, so a later change has to be passed on.
    if (m_pToolBar) {
        m_pToolBar->SetWndIndex(iWndIndex);
        PlaceToolBar();
    }
}

// Set-up

int CEmapWnd::SetEmapControl(CEmapControl* pControl)
{
    m_pControl = pControl;
    m_pFacade = pControl ? pControl->GetInterfaceSetManager() : nullptr;
    m_pWebControl->AttachComponent(m_pFacade);
    if (!m_pFacade || !m_pFacade->GetUserManager() || !Talk())
        return WndResult_Failed;
    // Drops an earlier registration first, so that setting a control again does not leave the
    // window registered with the former talk manager.
    m_talkObserver.DetachObservers();
    m_talkObserver.AttachObserver(Talk(), static_cast<AudioTalkLogical::IAudioTalkObserver*>(this));
    return WndResult_Ok;
}

void CEmapWnd::InitRClickAction()
{
    // Every window starts with the empty cell's action.
    if (qobject_cast<CEmapRClickAction*>(GetRClickAction()) || !m_pControl || !GetWindowConfig()
        || !GetWindowConfig()->IsRClickMenuEnabled())
        return;
    SetRClickAction(new CEmapRClickAction(this));
}

// The page

int CEmapWnd::OpenEMap(const QString& strMapId, const QString& strUrl, bool bReady, int iSessionId)
{
    if (!m_pControl)
        return WndResult_Failed;
    // Has to come before the control is filled, because CloseEmap clears id, address, session and
    // view mode. It also means that when building the address fails, the former page is already
    // closed and the window stays hidden.
    ClosePage();

    QString strAddress = strUrl;
    if (bReady) {
        // The map id is not stored with a ready address, so GetViewItem returns an empty id. The
        // control still counts as having content through its URL.
        m_pControl->SetEmapInfo({}, strUrl, iSessionId);
    } else if (const int iResult = m_pControl->GetEMapFullUrl(strMapId, strAddress, iSessionId);
               iResult != WndResult_Ok) {
        return iResult;
    }
    m_pControl->SetViewMode(EmapView_Map);
    LoadUrl(strAddress);
    show();
    return WndResult_Ok;
}

int CEmapWnd::LocateChannel(const MapLocationReq_t& request)
{
    if (!m_pControl)
        return WndResult_Failed;
    ClosePage();

    QString strStoredId;
    QString strUrl;
    const int iResult = m_pControl->MapLocation(request, strStoredId, strUrl);
    if (iResult != WndResult_Ok)
        return iResult;
    // Has to follow ClosePage, which puts the mode back to EmapView_Map.
    m_pControl->SetViewMode(EmapView_Location);
    LoadUrl(strUrl);
    show();
    return WndResult_Ok;
}

void CEmapWnd::LoadUrl(const QString& strUrl)
{
    // The control already holds the new session here, because both callers fill it before loading.
    m_pWebControl->SetUrl(strUrl, m_pControl ? m_pControl->GetSiteId() : -1);
    if (!m_pHoverTimer) {
        m_pHoverTimer = new QTimer(this);
        m_pHoverTimer->setInterval(HoverPollMs);
    } else {
        m_pHoverTimer->stop();
        // Removes the former connection, since the connect below would otherwise add a second one
        // and onTimeOut would run twice per tick.
        m_pHoverTimer->disconnect(this);
    }
    connect(m_pHoverTimer, &QTimer::timeout, this, &CEmapWnd::onTimeOut);
    m_pHoverTimer->start();
}

void CEmapWnd::ClosePage()
{
    if (m_pControl)
        m_pControl->CloseEmap();
    // The member is nulled as the timer goes, because LoadUrl tests it and the destructor deletes
    // it again. Deleting null does nothing, so closing twice is harmless.
    delete std::exchange(m_pHoverTimer, nullptr);
    DeleteToolBar();
    hide();
}

void CEmapWnd::ReloadPage()
{
    m_pWebControl->Reflush();
}

void CEmapWnd::ExecuteJavaScript(const QString& strScript)
{
    if (!strScript.isEmpty())
        m_pWebControl->ExecuteJavaScript(strScript);
}

void CEmapWnd::CallPage(const QString& strName, const QString& strJson)
{
    if (!strName.isEmpty() && !m_pWebControl->CallPage(strName, strJson))
        KLOG_WARNING("Not calling the map page's %s: the data is not JSON", qUtf8Printable(strName));
}

void CEmapWnd::OnInitComplete()
{
    KLOG_INFO("The map page is ready");
    FocusHost();
    if (m_pControl)
        EmitWndGeneralEvent(WndEvent_PageReady);
}

void CEmapWnd::FocusHost()
{
    if (m_pFocusWidget)
        m_pFocusWidget->setFocus(Qt::OtherFocusReason);
}

// Calls of the page

void CEmapWnd::onMainCall(const QString& szCallOperate, const QString& szExternData, const QString& /*szCallbackName*/)
{
    // A single click is dealt with completely here, and the early return keeps it from the host
    // event at the end. The calls below are handled and then passed on as well.
    if (szCallOperate == "mouseClick")
        return HandleClick(szExternData.toStdString());

    if (szCallOperate == "mouseDoubleClick") {
        HandleDoubleClick(szExternData.toStdString());
    } else if (szCallOperate == "clientMouseEnter") {
        if (!IsPopUpOpen())
            ShowToolBar();
    } else if (szCallOperate == "clientMouseLeave") {
        // A leave call can come while the cursor is still within the window, for instance over the
        // bar on top of the page. Hiding the bar then would take it from under the pointer.
        if (IsToolBarShown() && !IsCursorInside())
            HideToolBar();
    } else if (szCallOperate == "closeWindow") {
        RequestClose();
    } else if (szCallOperate == "closeViewEmap") {
        FocusHost();
    } else if (szCallOperate == "setRadarPointPush") {
        // toInt() gives 0 for text that is no number, so "0", an empty string and "true" all
        // switch this off, while " 1 " switches it on.
        m_bRadarPointPush = szExternData.trimmed().toInt() != 0;
    }
    // The host acts on what the window leaves alone, such as opening video.
    if (m_pControl)
        EmitWndGeneralEvent(WndEvent_PageCall, szCallOperate, szExternData);
}

void CEmapWnd::HandleClick(const std::string& strJson)
{
    RMX::MouseClickEvent click;
    if (RMX::CJsonAnalyse::parseMouseClickEvent(strJson, click) == 0) {
        const QPoint point(click.x, click.y);
        if (click.iButton == LeftButton)
            LeftClickAt(point);
        else if (click.iButton == RightButton)
            RightClickAt(point);
    }
    // Sent even when the JSON did not parse or the button was neither left nor right, so plugins
    // hear of every click call.
    PostMapMessage(MapMessage::Clicked);
}

void CEmapWnd::HandleDoubleClick(const std::string& strJson)
{
    RMX::MouseClickEvent click;
    if (RMX::CJsonAnalyse::parseMouseClickEvent(strJson, click) == 0) {
        // The page reports a double click in one call, so the press that comes before it with a
        // real mouse is raised here. No release follows.
        EmitSingleWndEvent(ActiveEvent_MousePress, QPoint(click.x, click.y));
        EmitSingleWndEvent(ActiveEvent_DoubleClick, QPoint(click.x, click.y));
    }
    PostMapMessage(MapMessage::DoubleClicked);
}

void CEmapWnd::LeftClickAt(const QPoint& point)
{
    // A page click arrives as one call without separate press and release, so both are raised
    // here, in that order.
    EmitSingleWndEvent(ActiveEvent_MousePress, point);
    EmitSingleWndEvent(ActiveEvent_LeftRelease, point);
    EmitWndGeneralEvent(WndEvent_MouseRelease, point.x(), point.y());
}

void CEmapWnd::RightClickAt(const QPoint& point)
{
    EmitSingleWndEvent(ActiveEvent_RightRelease, point);
    emit sgnBaseWndRClick(GetWndIndex(), point.x(), point.y());
}

void CEmapWnd::OnEmapCloseChannelFlash(const QString& strChannelId)
{
    PostMapMessage(MapMessage::CloseChannelFlash, strChannelId);
}

void CEmapWnd::OnOpenVoiceIntercom(const RMX::OpenVoiceIntercom& struParam)
{
    // A request without a device id is dropped, while an empty channel id is passed on as it is.
    if (!struParam.strDeviceId.empty())
        EmitWndGeneralEvent(WndEvent_DeviceTalk, QString::fromStdString(struParam.strDeviceId),
                            QString::fromStdString(struParam.strChannelId));
}

// The mouse on the window itself

void CEmapWnd::mousePressEvent(QMouseEvent* pEvent)
{
    EmitSingleWndEvent(ActiveEvent_MousePress, pEvent->pos());
}

void CEmapWnd::mouseReleaseEvent(QMouseEvent* pEvent)
{
    if (pEvent->button() == Qt::LeftButton)
        LeftClickAt(pEvent->pos());
    else if (pEvent->button() == Qt::RightButton)
        RightClickAt(pEvent->pos());
}

void CEmapWnd::resizeEvent(QResizeEvent* pEvent)
{
    CBaseWnd::resizeEvent(pEvent);
    PlaceToolBar();
}

void CEmapWnd::showEvent(QShowEvent* pEvent)
{
    // Read by onTimeOut, which keeps the bar hidden while the window is.
    m_bShown = true;
    CBaseWnd::showEvent(pEvent);
}

void CEmapWnd::hideEvent(QHideEvent* pEvent)
{
    m_bShown = false;
    CBaseWnd::hideEvent(pEvent);
}

// The hover bar, a cover of the page

bool CEmapWnd::IsSmallBar() const
{
    // The setting is read on each call, so PlaceToolBar picks up a changed bar height. Without a
    // control or facade the normal height applies.
    return m_pControl && m_pControl->GetInterfaceSetManager()
           && Vicore::ReadVideoConfig(m_pControl->GetInterfaceSetManager()).bSmallBar;
}

int CEmapWnd::BarHeight() const
{
    return IsSmallBar() ? CWndBar::SmallThickness : CWndBar::NormalThickness;
}

void CEmapWnd::CreateToolBar()
{
    if (m_pToolBar)
        return;
    m_pToolBar = new CEmapWndToolBar(m_pWebView);
    m_pToolBar->SetSmallMode(IsSmallBar());
    m_pToolBar->InitButtons(m_pToolBar->GetBtnList(CEmapWndToolBar::EmapKind));
    m_pToolBar->InitStyle();
    m_pToolBar->SetWndIndex(GetWndIndex());
    m_pToolBar->SetWebView(m_pWebView);
    m_pToolBar->SetOwnerId(GetDragToken());
    m_pToolBar->setCursor(Qt::OpenHandCursor);
    connect(m_pToolBar, &CEmapWndToolBar::SignalBtnClicked, this, &CEmapWnd::OnWndToolBarBtnClicked);
    connect(m_pToolBar, &CEmapWndToolBar::SgnChangeWndOrder, this, &CEmapWnd::OnChangeWndOrder);
    connect(m_pToolBar, &CEmapWndToolBar::SgnDoubleClick, this, &CEmapWnd::OnWndDoubleClick);
    m_pWebView->AddWndCover(m_pToolBar, {0, 0, width(), BarHeight()});
    // Creation leaves the bar hidden; ShowToolBar decides when it appears.
    m_pToolBar->hide();
}

void CEmapWnd::ShowToolBar()
{
    // The bar is made at its first showing and again after ClosePage has deleted it. It is placed
    // before it is shown, so that it never appears with an outdated width.
    CreateToolBar();
    PlaceToolBar();
    m_pToolBar->show();
    m_pToolBar->raise();
}

void CEmapWnd::HideToolBar()
{
    if (m_pToolBar)
        m_pToolBar->hide();
}

bool CEmapWnd::IsToolBarShown() const
{
    return m_pToolBar && m_pToolBar->isVisible();
}

void CEmapWnd::PlaceToolBar()
{
    if (m_pToolBar)
        m_pWebView->UpdateWndCoverGeometry(m_pToolBar, {0, 0, width(), BarHeight()});
}

void CEmapWnd::DeleteToolBar()
{
    if (!m_pToolBar)
        return;
    // The view has to let go of the cover while the widget still exists.
    m_pWebView->RemoveWndCover(m_pToolBar);
    // Deletion is deferred because it may start from the bar's own close button: the click leads
    // to RequestClose, and a host that closes the window at once gets here while the bar is still
    // emitting its signal.
    m_pToolBar->deleteLater();
    // The QPointer would clear itself only when the deferred deletion runs. Until then
    // CreateToolBar would take the dying bar for a usable one.
    m_pToolBar = nullptr;
}

bool CEmapWnd::IsCursorInside() const
{
    const QPoint pos = mapFromGlobal(QCursor::pos());
    // Pixels at x = 0 or y = 0 count as outside here, while the rect() test in onTimeOut counts
    // them as inside.
    return pos.x() > 0 && pos.x() < width() && pos.y() > 0 && pos.y() <= height();
}

bool CEmapWnd::IsPointerOnMap() const
{
    // Inside the window's rectangle the pointer may still be on another window lying over the map, such as the
    // alarm pop-up over the event centre's map.
    const QWidget* pAt = QApplication::widgetAt(QCursor::pos());
    // widgetAt() returns null when the pointer is over no widget of this application, for instance
    // on another program's window in front of the map.
    return pAt && (pAt == this || isAncestorOf(pAt));
}

void CEmapWnd::onTimeOut()
{
    const Vicore::CGlobalInfo& global = Vicore::CGlobalInfo::Instance();
    // Tested again at every tick, so a bar shown by the page's enter call goes within about 300 ms
    // once one of these holds. The test of the rectangle comes before the widget lookup, which is
    // needed only for a pointer inside it.
    if (!m_bShown || !rect().contains(mapFromGlobal(QCursor::pos())) || !IsPointerOnMap() || IsPopUpOpen())
        return HideToolBar();
    if (global.IsShowToolBar())
        ShowToolBar();
    else
        HideToolBar();
}

void CEmapWnd::OnWndToolBarBtnClicked(int /*nWndIndex*/, int nBtnIndex)
{
    if (nBtnIndex == CEmapWndToolBar::CloseBtn)
        RequestClose();
}

void CEmapWnd::OnChangeWndOrder(const QByteArray& btArray)
{
    EmitSingleWndEvent(ActiveEvent_DropWindow, btArray);
}

void CEmapWnd::OnWndDoubleClick(const QPoint& point)
{
    EmitWndGeneralEvent(WndEvent_SetFocus);
    EmitSingleWndEvent(ActiveEvent_DoubleClick, point);
    // A handler of the double click may have resized the window, so the bar is fitted to the
    // current width afterwards.
    PlaceToolBar();
}

} // namespace WindowModule
