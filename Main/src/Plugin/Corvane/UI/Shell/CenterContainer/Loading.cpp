#include "Corvane/Shell/CenterContainer.h"

#include "Corvane/LinkBusiness/LinkBusiness.h"

#include "Corvane/MainWindow/MainContainer.h"
#include "Corvane/Shell/FacadeServices.h"
#include "Corvane/Shell/StartClientManager.h"
#include "api/group/GroupManager.h"
#include "base/Log.h"
#include "facade/ErrorCode.h"
#include "facade/InterfaceSetManager.h"
#include "widgets/WyGlobal.h"
#include "widgets/WyMessageNotify.h"

using namespace std::chrono_literals;
using WYGUI::WyMessageNotify;

namespace Corvane {
namespace {

constexpr auto MenuPollInterval = 100ms;
constexpr int MenuPollLimit = 300;
constexpr auto GroupPollInterval = 1000ms;
constexpr int GroupPollLimit = 240;
constexpr auto SiteRightRetryDelay = 1000ms;
constexpr int TimeToReadFailure = 3000;

} // namespace

void CCenterContainer::StartMenuTimer()
{
    m_iMenuTimerId = startTimer(MenuPollInterval, Qt::CoarseTimer);
    KLOG_INFO("start load menu timerId = [%d].", m_iMenuTimerId);
}

void CCenterContainer::HandleLoadMenuRight(int iResult)
{
    KLOG_INFO("HandleLoadMenuRight");
    const bool bReceivedBefore = m_uLoadState & MenuRightsReceived;
    if (iResult == 0 && !bReceivedBefore) {
        KLOG_INFO("Success to get menu right");
        m_uLoadState |= MenuRightsReceived;
        return OnHandleSiteRight();
    }

    KLOG_ERROR("Failed to get menu right");
    if (bReceivedBefore)
        return;
    ShowExitMessage(tr("Failed to get menu."));
    WyMessageNotify::Instance().SetParentDelete(true);
    m_bLogoutStarted = true;
    LogoutSession();
}

void CCenterContainer::OnFunctionControlState(const UserLogical::IFunctionControlObserve::Param& struParam)
{
    if (struParam.eKind != UserLogical::FunctionControlNotice_e::ConfigLoaded)
        return;
    HandleLoadFunctionConfig(struParam.iResult);
    if (const auto pGroup = Vicore::GetGroup(m_pInterfaceSetManager.get())) {
        pGroup->LoadGroup();
        emit SignalLoadGroupManager();
    }
    OnHandleSiteRight();
}

void CCenterContainer::HandleLoadFunctionConfig(int iResult)
{
    KLOG_INFO("HandleLoadFunctionConfig");
    const bool bReceivedBefore = m_uLoadState & FunctionsReceived;
    if (iResult != 0 || bReceivedBefore) {
        KLOG_ERROR("Failed to get function config");
        if (!bReceivedBefore)
            GiveUpLoading(tr("Failed to get menu."));
        return;
    }

    KLOG_INFO("Success to get function config");
    m_uLoadState |= FunctionsReceived;
    if (const auto pFunctionControl = FunctionControl()) {
        for (const int iSessionId : {UserManager()->GetSessionId(), WyPluginAPI::CurrentSession})
            Vicore::CErrorCode::SetErroDifCount(iSessionId, pFunctionControl->GetErrorCodeDiff());
    }
}

void CCenterContainer::HandleNotifyGroupFinish(bool bSuccess)
{
    KLOG_INFO("HandleNotifyGroupFinish");
    if (!bSuccess) {
        KLOG_ERROR("Failed to get group data");
        GiveUpLoading(tr("Failed to get device data."));
    } else if (!(m_uLoadState & GroupReceived)) {
        KLOG_INFO("Success to get group data");
        m_uLoadState |= GroupReceived;
    }
}

void CCenterContainer::OnHandleSiteRight()
{
    if (m_bExiting)
        return;
    if (m_pMainContainer)
        m_pMainContainer->UpdateMultiSiteRight();
    else
        QTimer::singleShot(SiteRightRetryDelay, this, &CCenterContainer::OnHandleSiteRight);
}

void CCenterContainer::OnLoadMenuTimeout()
{
    KLOG_INFO("OnLoadMenuTimeout");
    if (++m_iMenuTicks > MenuPollLimit) {
        StopTimer(m_iMenuTimerId);
        KLOG_ERROR("Failed to get menu.");
        return GiveUpLoading(tr("Failed to get menu."));
    }
    if (!(m_uLoadState & MenuRightsReceived) || !(m_uLoadState & FunctionsReceived) || !m_pMainContainer)
        return;

    StopTimer(m_iMenuTimerId);
    if (m_bExiting)
        return;
    if (CreateAppModuleCtrl())
        ShowMainWindow();
    else
        KLOG_ERROR("CreateAppModuleCtrl failed.");
}

void CCenterContainer::ShowMainWindow()
{
    m_pMainContainer->AddHomePageTab();
    m_pMainContainer->ShowOnCursorScreen();
    m_bMainWindowShown = true;

    if (!(m_uLoadState & GroupShown)) {
        KLOG_INFO("Show loadding wait geometry.");
        WyMessageNotify::Instance().ShowLoadingWaitUI(true, MainWindowRect());
    }
    m_pMainContainer->ShowTransparentShade();
    // The rights may have come while the login dialog still ran, before the hub existed to hear them.
    if (m_pLinkBusiness)
        m_pLinkBusiness->UpdateBusinessByRight();

    m_iGroupTimerId = startTimer(GroupPollInterval, Qt::CoarseTimer);
    KLOG_INFO("start load group timerId = [%d].", m_iGroupTimerId);
}

void CCenterContainer::OnLoadGroupTimeout()
{
    KLOG_INFO("OnLoadGroupTimeout");
    ++m_iGroupTicks;
    if (!(m_uLoadState & GroupReceived)) {
        if (m_iGroupTicks > GroupPollLimit) {
            StopTimer(m_iGroupTimerId);
            KLOG_ERROR("Failed to get group data.");
            return GiveUpLoading(tr("Failed to get device data."));
        }
        const auto pGroup = Vicore::GetGroup(m_pInterfaceSetManager.get());
        if (!pGroup || !pGroup->GetGroupFlag())
            return;
        KLOG_INFO("GetGroupFlag return true");
        m_uLoadState |= GroupReceived;
    }
    StopTimer(m_iGroupTimerId);
    if (!m_bExiting)
        FinishLoading();
}

void CCenterContainer::FinishLoading()
{
    InitDeviceTreeModels();
    m_uLoadState |= GroupShown;
    WyMessageNotify::Instance().ShowLoadingWaitUI(false);
    m_pMainContainer->HideShadeUI();
    KLOG_INFO("Hide load wait geometry.");

    m_pStartClientManager = std::make_unique<CStartClientManager>();
    m_pStartClientManager->SetPluginManager(m_pPluginManager.get());
    m_pStartClientManager->Start();
    KLOG_INFO("Success to init group data");

    emit SignalLoadGroupFinishedStep();
    CheckPasswordExpiry();
    CheckLoginAddressChanged();
}

/// The notice stays on the screen for a while before the logout; events go on meanwhile.
void CCenterContainer::GiveUpLoading(const QString& strNotice)
{
    WyMessageNotify::Instance().AddTextNotification(strNotice, true);
    WYGUI::qWait(TimeToReadFailure);
    m_bLogoutStarted = true;
    LogoutSession();
}

} // namespace Corvane
