#include "Corvane/Shell/CenterContainer.h"

#include "Corvane/LinkBusiness/LinkBusiness.h"
#include "Corvane/MainWindow/MainContainer.h"

namespace Corvane {

/// One hub per login, once the main window exists.
void CCenterContainer::CreateLinkBusiness()
{
    if (m_pLinkBusiness || !m_pMainContainer)
        return;
    m_pLinkBusiness = new CLinkBusiness(this);
    m_pLinkBusiness->Init(m_pMainContainer, m_pInterfaceSetManager.get());
    m_pLinkBusiness->SetPopupSuppressed(m_bLocked);
    connect(m_pLinkBusiness, &CLinkBusiness::SignalAlarmShow, this, &CCenterContainer::OnAlarmWndShow);
    connect(m_pLinkBusiness, &CLinkBusiness::SignalIPSpeakerBroadcast, this, &CCenterContainer::OnIPSpeakerBroadcast);
}

void CCenterContainer::ReleaseLinkBusiness()
{
    if (!m_pLinkBusiness)
        return;
    m_pLinkBusiness->UnInit();
    m_pLinkBusiness->setParent(nullptr);
    delete m_pLinkBusiness;
}

void CCenterContainer::OnAlarmWndShow()
{
    if (!m_pMainContainer)
        return;
    m_pMainContainer->setWindowState((m_pMainContainer->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    m_pMainContainer->raise();
    m_pMainContainer->activateWindow();
}

} // namespace Corvane
