#include "Corvane/Shell/CenterContainer.h"

#include "Corvane/LinkBusiness/LinkBusiness.h"
#include "Corvane/MainWindow/MainContainer.h"

namespace Corvane {

/// One hub per login, set up for the main window; a client locked by now starts with its pop-ups held back.
void CCenterContainer::CreateLinkBusiness()
{
    if (!m_pLinkBusiness)
        m_pLinkBusiness = new CLinkBusiness(this);
    m_pLinkBusiness->Init(m_pMainContainer, m_pInterfaceSetManager.get());
    m_pLinkBusiness->SetPopupSuppressed(m_bLocked);
    connect(m_pLinkBusiness, &CLinkBusiness::SignalAlarmShow, this, &CCenterContainer::OnAlarmWndShow,
            Qt::UniqueConnection);
    connect(m_pLinkBusiness, &CLinkBusiness::SignalIPSpeakerBroadcast, this, &CCenterContainer::OnIPSpeakerBroadcast,
            Qt::UniqueConnection);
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
