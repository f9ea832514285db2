/*
 * Builds the event pop-ups and share-message managers under the main window, forwards their
 * signals and shuts them down again. Init has to come first; until then most calls find null
 * pointers and do nothing. Changes of the video configuration arrive on a logic thread and travel
 * through a signal to the hub's own thread, where the new stream threshold is handed to the alarm
 * pop-up. The widgets belong to the main window, so they are held in guarded pointers and checked
 * before use.
 */
#include "Corvane/LinkBusiness/LinkBusiness.h"

#include "Corvane/LinkBusiness/AccessControl/ACSMessagePopupWnd.h"
#include "Corvane/LinkBusiness/AlarmLink/AlarmLinkVideoContent.h"
#include "Corvane/LinkBusiness/MaintenanceAlerts/MaintenanceAlertsNotify.h"
#include "Corvane/LinkBusiness/VideoIntercom/VideoIntercomBusiness.h"
#include "facade/InterfaceSetManager.h"
#include "facade/tree/ShareMessageManager.h"

namespace Corvane {

using LocalConfigLogical::VideoChange_e;

CLinkBusiness::CLinkBusiness(QObject* parent) : QObject(parent)
{
    // Sender and receiver are the same object, yet an emit from another thread is queued to the
    // hub's thread. Queued delivery needs a parameter type that Qt's meta-type system knows.
    connect(this, &CLinkBusiness::SignalUpdateVideoConfigState, this, &CLinkBusiness::OnUpdateVideoConfigState);
}

CLinkBusiness::~CLinkBusiness()
{
    // Needed even though UnInit detaches too: UnInit may not have run or may have returned early,
    // and the configuration must not notify a destroyed hub.
    m_registration.DetachObservers();
}

// Null before Init, and again once the main window has deleted the pop-up.
QAlarmLinkVideoContent* CLinkBusiness::GetAlarmLinkVideoContent() const
{
    return m_pAlarmLinkVideoContent;
}

CACSMessagePopupWnd* CLinkBusiness::GetACSMessagePopup() const
{
    return m_pACSMessagePopupWnd;
}

// Null while the user lacks the right, so callers must check on each use.
CVideoIntercomBusiness* CLinkBusiness::GetVideoIntercomBusiness() const
{
    return m_pVideoIntercomBusiness;
}

CMaintenanceAlertsNotify* CLinkBusiness::GetMaintenanceAlertsNotify() const
{
    return m_pMaintenanceAlertsNotify;
}

LocalConfigLogical::IVideoConfig* CLinkBusiness::VideoConfig() const
{
    LocalConfigLogical::ILocalConfig* pConfig =
        m_pInterfaceSetManager ? m_pInterfaceSetManager->GetLocalConfig() : nullptr;
    return pConfig ? pConfig->GetVideoConfig() : nullptr;
}

void CLinkBusiness::Init(QWidget* parent, Vicore::CInterfaceSetManager* pManager)
{
    if (!parent || !pManager)
        return;
    m_pParentWidget = parent;
    m_pInterfaceSetManager = pManager;
    // The parent and the manager are already stored at this point, so UpdateBusinessByRight can
    // still work although no pop-up is built.
    if (!pManager->GetLocalConfig())
        return;
    m_registration.AttachObserver(VideoConfig(), static_cast<LocalConfigLogical::IVideoConfigObserver*>(this));

    m_pAlarmLinkVideoContent = new QAlarmLinkVideoContent(parent);
    m_pAlarmLinkVideoContent->Init(pManager);
    connect(m_pAlarmLinkVideoContent, &QAlarmLinkVideoContent::SignalAlarmShow, this, &CLinkBusiness::SignalAlarmShow);
    connect(m_pAlarmLinkVideoContent, &QAlarmLinkVideoContent::SignalIPSpeakerBroadcast, this,
            &CLinkBusiness::SignalIPSpeakerBroadcast);

    m_pACSMessagePopupWnd = new CACSMessagePopupWnd(parent);
    m_pACSMessagePopupWnd->SetInterfaceSetManager(pManager);

    m_pViewTreeShareMsgMgr = new Vicore::CViewTreeShareMessageManager(parent);
    m_pViewTreeShareMsgMgr->InitModule(pManager, parent);
    m_pFavShareMsgMgr = new Vicore::CFavShareMessageManager(parent);
    m_pFavShareMsgMgr->InitModule(pManager, parent);

    // Observers hear of changes only, so the current value is read once here. It comes after the
    // pop-up is created, which HandOverStreamThreshold requires, and after attaching, so that a
    // change in between is not lost.
    HandOverStreamThreshold();
}

void CLinkBusiness::HandOverStreamThreshold()
{
    if (LocalConfigLogical::IVideoConfig* pVideo = VideoConfig(); pVideo && m_pAlarmLinkVideoContent)
        m_pAlarmLinkVideoContent->SetStreamSwitchWndCount(pVideo->Get().iSubStreamWndCount);
}

// Lifting the suppression just passes the flag on; the hub reopens nothing that was closed.
void CLinkBusiness::SetPopupSuppressed(bool bSuppressed)
{
    if (m_pAlarmLinkVideoContent) {
        m_pAlarmLinkVideoContent->SetPopupSuppressed(bSuppressed);
        if (bSuppressed)
            m_pAlarmLinkVideoContent->ClosePopup();
    }
    if (m_pACSMessagePopupWnd) {
        m_pACSMessagePopupWnd->SetPopupSuppressed(bSuppressed);
        if (bSuppressed)
            m_pACSMessagePopupWnd->ClosePopup();
    }
}

void CLinkBusiness::UnbindSite(int iSiteId)
{
    if (m_pAlarmLinkVideoContent)
        m_pAlarmLinkVideoContent->UnbindSite(iSiteId);
}

void CLinkBusiness::CheckUnReadShareFavorite()
{
    if (m_pFavShareMsgMgr)
        m_pFavShareMsgMgr->CheckUnReadShareFavDep();
}

void CLinkBusiness::CheckUnReadShareView()
{
    if (m_pViewTreeShareMsgMgr)
        m_pViewTreeShareMsgMgr->CheckUnReadShareView();
}

void CLinkBusiness::UnInit()
{
    if (!m_pInterfaceSetManager || !m_pInterfaceSetManager->GetLocalConfig())
        return;
    // Detached first, so that no new configuration change reaches the hub while its parts shut
    // down. One already queued is still delivered.
    m_registration.DetachObservers();
    if (m_pAlarmLinkVideoContent) {
        m_pAlarmLinkVideoContent->UnInit();
        // Hidden and not deleted, because the main window owns it.
        m_pAlarmLinkVideoContent->hide();
    }
    if (m_pACSMessagePopupWnd) {
        m_pACSMessagePopupWnd->UnInit();
        m_pACSMessagePopupWnd->hide();
    }
    if (m_pViewTreeShareMsgMgr)
        m_pViewTreeShareMsgMgr->DetachComponent();
    if (m_pFavShareMsgMgr)
        m_pFavShareMsgMgr->DetachComponent();
    // Exists only if the user's rights called for it.
    if (m_pVideoIntercomBusiness)
        m_pVideoIntercomBusiness->UnInit();
    if (m_pMaintenanceAlertsNotify)
        m_pMaintenanceAlertsNotify->UnInit();
}

// Touches no widget, as it runs outside the GUI thread; the signal carries a copy of the parameter
// across.
void CLinkBusiness::OnNotify(const LocalConfigLogical::IVideoConfigObserver::Param& param)
{
    emit SignalUpdateVideoConfigState(param);
}

void CLinkBusiness::OnUpdateVideoConfigState(LocalConfigLogical::IVideoConfigObserver::Param struParam)
{
    // Other kinds of video change do not concern the pop-up. The value is read afresh from the
    // configuration, so several queued changes all end at the latest one.
    if (struParam.eKind == VideoChange_e::SubStreamWndCount)
        HandOverStreamThreshold();
}

} // namespace Corvane
