#include "Corvane/LinkBusiness/AccessControl/RemoteLinkVideoWnd.h"

#include "WindowModule/Container/WindowContain.h"
#include "WindowModule/WindowConfig.h"
#include "WindowModule/WindowManager/WindowManager.h"

#include <QHBoxLayout>

namespace Corvane {

namespace {

struct SplitStep_t
{
    int iUpTo; ///< channels
    int iWindows;
};

constexpr SplitStep_t SplitSteps[] = {{1, 1}, {4, 4}, {6, 6}, {8, 8}, {9, 9}, {13, 13}, {16, 16}};
constexpr int MaxLinkedWindow = 15;
constexpr int MainStream = 1;

} // namespace

int RemoteLinkWindowCount(int iChannels)
{
    for (const SplitStep_t& step : SplitSteps) {
        if (iChannels <= step.iUpTo)
            return step.iWindows;
    }
    return 0;
}

CRemoteLinkVideoWnd::CRemoteLinkVideoWnd(QWidget* parent)
    : QWidget(parent), m_pWindowContain(new WindowModule::CWindowContain(this))
{
    if (objectName().isEmpty())
        setObjectName("CRemoteLinkVideoWnd");
    setWindowTitle("CRemoteLinkVideoWnd");
    resize(671, 597);
    auto* pLayout = new QHBoxLayout(this);
    pLayout->setObjectName("horizontalLayout");
    pLayout->setSpacing(0);
    pLayout->setContentsMargins(0, 0, 0, 0);
    m_pWindowContain->setObjectName("m_pWindowContain");
    pLayout->addWidget(m_pWindowContain);
}

CRemoteLinkVideoWnd::~CRemoteLinkVideoWnd()
{
    // The manager's windows live in the container's cells: it goes first.
    if (m_pManager) {
        m_pManager->CloseAllWnd(false, false);
        m_pManager->UnInit();
        delete m_pManager;
    }
}

void CRemoteLinkVideoWnd::SetInterfaceSetManager(Vicore::CInterfaceSetManager* pFacade)
{
    if (!pFacade || m_pManager)
        return;
    m_pFacade = pFacade;
    m_pManager = new WindowModule::CWindowManager(this);
    m_pManager->SetInterfaceSetManager(m_pFacade);
    m_pManager->Init(false);
    m_pManager->SetWindowContain(m_pWindowContain);
    m_pWindowContain->SetSplitByCount(1, true);
    m_pWindowContain->SetCurWndIndex(0);
    WindowModule::CWindowConfig config;
    config.SetToolBarKind(0);
    config.SetRClickMenuEnabled(false);
    m_pManager->SetWindowConfig(config);
}

void CRemoteLinkVideoWnd::OpenLinkVideo(const QStringList& listChannelIds)
{
    if (!m_pManager)
        return;
    if (const int iCount = RemoteLinkWindowCount(listChannelIds.size()); iCount > 0)
        m_iWndCount = iCount;
    m_pManager->SetSplitByCount(m_iWndCount);

    for (int i = 0; i < listChannelIds.size() && i < m_iWndCount; ++i) {
        if (listChannelIds[i].isEmpty())
            continue;
        if (i <= MaxLinkedWindow && i < m_pWindowContain->GetWndCount())
            m_pManager->OpenPreviewInWnd(i, {listChannelIds[i], -1, false, {}}, MainStream);
    }
    m_pManager->ApplyStreamBySplit();
}

void CRemoteLinkVideoWnd::CloseAllVideo()
{
    if (!m_pManager)
        return;
    m_pManager->CloseAllWnd(false, false);
    m_pManager->SetSplitByCount(1);
}

void CRemoteLinkVideoWnd::UnInit()
{
    if (m_pManager)
        m_pManager->UnInit();
}

} // namespace Corvane
