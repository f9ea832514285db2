#include "MonitorUI/UI/EventInfoView/Map/EventInfoEmapWnd.h"

#include "MonitorUI/UI/VideoPlayer/PlayerWnd.h"
#include "WindowModule/Container/WindowContain.h"
#include "WindowModule/Emap/EmapWnd.h"
#include "WindowModule/WindowConfig.h"
#include "WindowModule/WindowManager/WindowManager.h"
#include "api/user/LoginManager.h"
#include "api/user/UserManager.h"
#include "base/Log.h"
#include "facade/InterfaceSetManager.h"

namespace MonitorUI {

using namespace WindowModule;

namespace {

constexpr int MapWndIndex = 0;

bool UsesPanelFlags(int iMode)
{
    return iMode == 0 || iMode == 1 || iMode == 2 || iMode == 5;
}

} // namespace

CEventInfoEmapWnd::CEventInfoEmapWnd(QWidget* parent) : QWidget(parent)
{
    setObjectName("EventInfoEmapWnd");
}

CEventInfoEmapWnd::~CEventInfoEmapWnd()
{
    m_registration.DetachObservers();
}

void CEventInfoEmapWnd::SetInterfaceSetManager(Vicore::CInterfaceSetManager* pFacade)
{
    m_pInterfaceSetManager = pFacade;
    if (!pFacade || !pFacade->GetUserManager())
        return;
    m_registration.DetachObservers();
    m_registration.AttachObserver(Vicore::GetLoginManager(pFacade), static_cast<UserLogical::ILoginManagerObserver*>(this));
    m_bBound = true;
}

void CEventInfoEmapWnd::UnInit()
{
    if (!m_pInterfaceSetManager || !m_pInterfaceSetManager->GetUserManager())
        return;
    m_registration.DetachObservers();
    ReleasePlayerWnd();
    m_bBound = false;
}

void CEventInfoEmapWnd::ReleasePlayerWnd()
{
    if (!m_pPlayerWnd)
        return;
    m_pPlayerWnd->StopAllWindows(false, false);
    m_pPlayerWnd->UnInit();
    m_pPlayerWnd->disconnect(this);
    m_pPlayerWnd->setParent(nullptr);
    delete std::exchange(m_pPlayerWnd, nullptr);
}

void CEventInfoEmapWnd::InitPlayerWnd(int iMode)
{
    if (!m_bBound)
        return;

    CWindowConfig config;
    if (UsesPanelFlags(iMode)) {
        config.SetCloseFlags(CloseFlag_StopOnly);
        config.SetRClickMenuEnabled(false);
    }
    ReleasePlayerWnd();
    m_pPlayerWnd = new CPlayerWnd(this);
    config.SetPanelBarFlags(PanelBar_NoBar | PanelBar_NoRecordProgress);
    config.SetPanelMode(PanelMode_Embedded);

    m_pPlayerWnd->SetWindowConfig(config);
    m_pPlayerWnd->UpdateBarLayout();
    m_pPlayerWnd->resize(width(), height());
    m_pPlayerWnd->SetInterfaceSetManager(m_pInterfaceSetManager);
    m_pPlayerWnd->SetSplitCount(1, true);
    m_pPlayerWnd->show();
    connect(m_pPlayerWnd, &CPlayerWnd::SignalPlayerWndEvent, this, &CEventInfoEmapWnd::OnPlayerWndEvent);
    connect(m_pPlayerWnd, &CPlayerWnd::SignalWndGeneralEvent, this, &CEventInfoEmapWnd::OnWndGeneralEvent);
}

void CEventInfoEmapWnd::SetAlarmLocation(const AlarmLocation_t& stuLocation)
{
    m_stuLocation = stuLocation;
    m_bLoaded = false;
}

void CEventInfoEmapWnd::SetFrameLineColor(const QColor& color)
{
    if (m_pPlayerWnd && m_pPlayerWnd->GetWindowManager())
        m_pPlayerWnd->GetWindowManager()->GetWindowContain()->setProperty("frameLineClr", color);
}

void CEventInfoEmapWnd::Reset()
{
    m_bLoaded = false;
    m_stuLocation = {};
    if (m_pPlayerWnd) {
        m_pPlayerWnd->StopAllWindows(false, false);
        m_pPlayerWnd->SetSplitCount(1, true);
    }
}

QString CEventInfoEmapWnd::GetEmapUrl() const
{
    return MonitorUI::GetEmapUrl(m_pInterfaceSetManager, m_stuLocation, m_bHideOverView);
}

QString CEventInfoEmapWnd::GetParkingLayerUrl() const
{
    return MonitorUI::GetParkingLayerUrl(m_pInterfaceSetManager, m_stuLocation.iSessionId, m_stuParking);
}

void CEventInfoEmapWnd::OnTabCurrentIndexChange(int iType)
{
    if (iType == 5) {
        OpenParkingLayer(m_stuParking);
        return;
    }
    if (iType != 4 || m_bLoaded)
        return;
    if (m_pPlayerWnd) {
        const QString strUrl = GetEmapUrl();
        if (strUrl.isEmpty())
            KLOG_ERROR("EmapUrl is empty.");
        else if (const int iResult = OpenPage(strUrl))
            KLOG_ERROR("Open Emap Failed,ret=%d.", iResult);
    }
    m_bLoaded = true;
}

int CEventInfoEmapWnd::OpenParkingLayer(const EntranceAlarmInfoParam& stuParking)
{
    m_stuParking = stuParking;
    if (!m_pPlayerWnd)
        return NoPanel;
    const QString strUrl = GetParkingLayerUrl();
    if (strUrl.isEmpty()) {
        KLOG_ERROR("LayerUrl is empty.");
        return NoAddress;
    }
    if (const int iResult = OpenPage(strUrl)) {
        KLOG_ERROR("Open ParkingLayer Failed,ret=%d.", iResult);
        return Refused;
    }
    return 0;
}

int CEventInfoEmapWnd::OpenPage(const QString& strUrl)
{
    const int iResult = m_pPlayerWnd->OpenWebPageInWnd(MapWndIndex, strUrl, SessionId());
    // The e-map window gives the keyboard back to the owner when the page has started and when it closes its view.
    if (m_pOwner && m_pPlayerWnd->GetWindowManager()) {
        if (CEmapWnd* pEmapWnd = m_pPlayerWnd->GetWindowManager()->GetEmapWnd(MapWndIndex))
            pEmapWnd->SetFocusWidget(m_pOwner);
    }
    return iResult;
}

int CEventInfoEmapWnd::SessionId() const
{
    if (m_stuLocation.iSessionId >= 1)
        return m_stuLocation.iSessionId;
    const auto* pUsers = m_pInterfaceSetManager ? m_pInterfaceSetManager->GetUserManager() : nullptr;
    return pUsers ? pUsers->GetSessionId() : -1;
}

void CEventInfoEmapWnd::OnWndGeneralEvent(int, Wnd_GeneralEvent_e eEvent, const QVariant&, const QVariant&)
{
    if (eEvent == WndEvent_DoubleClick)
        emit sgnMapDoubleClicked();
}

void CEventInfoEmapWnd::OnNotify(const UserLogical::ILoginManagerObserver::Param& param)
{
    if (param.eKind == UserLogical::LoginNotice_e::ServerOffline)
        emit sgnDisconnectCms();
    else if (param.eKind == UserLogical::LoginNotice_e::Reconnected && param.iResult == 0)
        emit sgnReconnectCms();
}

void CEventInfoEmapWnd::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_pPlayerWnd)
        m_pPlayerWnd->resize(size());
}

} // namespace MonitorUI
