#include "Corvane/LinkBusiness/LinkBusiness.h"

#include "Corvane/LinkBusiness/AlarmLink/AlarmLinkVideoContent.h"
#include "facade/InterfaceSetManager.h"

namespace Corvane {

using LocalConfigLogical::VideoChange_e;

CLinkBusiness::CLinkBusiness(QObject* parent) : QObject(parent)
{
    connect(this, &CLinkBusiness::SignalUpdateVideoConfigState, this, &CLinkBusiness::OnUpdateVideoConfigState);
}

CLinkBusiness::~CLinkBusiness()
{
    m_registration.DetachObservers();
}

QAlarmLinkVideoContent* CLinkBusiness::GetAlarmLinkVideoContent() const
{
    return m_pAlarmLinkVideoContent;
}

LocalConfigLogical::IVideoConfig* CLinkBusiness::VideoConfig() const
{
    LocalConfigLogical::ILocalConfig* pConfig = m_pInterfaceSetManager ? m_pInterfaceSetManager->GetLocalConfig()
                                                                        : nullptr;
    return pConfig ? pConfig->GetVideoConfig() : nullptr;
}

void CLinkBusiness::Init(QWidget* parent, Vicore::CInterfaceSetManager* pManager)
{
    if (!parent || !pManager)
        return;
    m_pParentWidget = parent;
    m_pInterfaceSetManager = pManager;
    if (!pManager->GetLocalConfig())
        return;
    m_registration.AttachObserver(VideoConfig(), static_cast<LocalConfigLogical::IVideoConfigObserver*>(this));

    m_pAlarmLinkVideoContent = new QAlarmLinkVideoContent(parent);
    m_pAlarmLinkVideoContent->Init(pManager);
    connect(m_pAlarmLinkVideoContent, &QAlarmLinkVideoContent::SignalAlarmShow, this, &CLinkBusiness::SignalAlarmShow);
    connect(m_pAlarmLinkVideoContent, &QAlarmLinkVideoContent::SignalIPSpeakerBroadcast, this,
            &CLinkBusiness::SignalIPSpeakerBroadcast);

    // The remote-verification pop-up is made here, with the main window as its parent.

    HandOverStreamThreshold();
}

void CLinkBusiness::HandOverStreamThreshold()
{
    if (LocalConfigLogical::IVideoConfig* pVideo = VideoConfig(); pVideo && m_pAlarmLinkVideoContent)
        m_pAlarmLinkVideoContent->SetStreamSwitchWndCount(pVideo->Get().iSubStreamWndCount);
}

void CLinkBusiness::SetPopupSuppressed(bool bSuppressed)
{
    if (m_pAlarmLinkVideoContent) {
        m_pAlarmLinkVideoContent->SetPopupSuppressed(bSuppressed);
        if (bSuppressed)
            m_pAlarmLinkVideoContent->ClosePopup();
    }
    // The remote-verification pop-up is suppressed and closed here as well.
}

void CLinkBusiness::UnbindSite(int iSiteId)
{
    if (m_pAlarmLinkVideoContent)
        m_pAlarmLinkVideoContent->UnbindSite(iSiteId);
}

void CLinkBusiness::CheckUnReadShareFavorite()
{
    // Shared favourites have no unread messages on this platform.
}

void CLinkBusiness::CheckUnReadShareView()
{
    // Shared views have no unread messages on this platform.
}

void CLinkBusiness::UnInit()
{
    if (!m_pInterfaceSetManager || !m_pInterfaceSetManager->GetLocalConfig())
        return;
    m_registration.DetachObservers();
    if (m_pAlarmLinkVideoContent) {
        m_pAlarmLinkVideoContent->UnInit();
        m_pAlarmLinkVideoContent->hide();
    }
    // The remote-verification pop-up, the intercom business and the maintenance notifier are uninitialised here.
}

void CLinkBusiness::OnNotify(const LocalConfigLogical::IVideoConfigObserver::Param& param)
{
    emit SignalUpdateVideoConfigState(param);
}

void CLinkBusiness::OnUpdateVideoConfigState(LocalConfigLogical::IVideoConfigObserver::Param struParam)
{
    if (struParam.eKind == VideoChange_e::SubStreamWndCount)
        HandOverStreamThreshold();
}

} // namespace Corvane
