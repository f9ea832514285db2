#pragma once

#include "Corvane/MainWindow/SignalContainer.h"
#include "api/user/LoginNotices.h"
#include "api/user/SiteManager.h"

namespace Vicore {
class CVerifyPasswordDlg;
}

namespace Corvane {

class CAddSiteWidget;
class CClientPluginManager;
class CHomePage;
class CInputNewPasswdDlg;
class CLockDlg;
class CMessageNotifyDlg;
class CServerOffline;
class CSiteControl;
class VerificationCodeWidget;
struct PluginInstance_t;

/// The main window of a session: a container with the home page, the lock, the account's dialogs and the remote sites.
class CMainContainer : public CSignalContainer,
                       public UserLogical::ISiteManagerObserver,
                       public UserLogical::ILoginManagerObserver
{
    Q_OBJECT

public:
    explicit CMainContainer(QWidget* parent = nullptr);
    ~CMainContainer() override;

    // Start and end of the session. InitNavigation comes first.
    void Init();
    void UnInit();
    /// Takes the lock screen and its password dialog away, before the window is closed.
    void HideUserPopup();
    void StopChildTimers();
    void BringToFront();

    // Home page
    void AddHomePageTab();
    void AddModuleCard(const PluginInstance_t& plugin);
    void CreateConfigCard(CClientPluginManager* pPluginManager);
    void UpdateHomePageRights();
    void SetHomePageButtons(bool bGroupTalk, bool bIpSpeaker);
    void SetNewMessageState(bool bNew);
    void ShowTransparentShade();
    void HideShadeUI();

    // Title bar
    void SetNotificationState(bool bNew);
    void UpdatePatchState();

    // Account and server
    /// Unless `bForce` is set, a minimised window gets its lock screen when it is restored.
    void LockClient(bool bForce);
    /// The answer to SignalBeforeModfiyPassword.
    void ShowModifyPasswordDlg(bool bShow);
    /// False, after telling the user, when the updater was not started.
    bool StartUpdatePatch();
    void ShowRestoreDlg();
    void ShowServerOffline();
    void HideServerOffline();
    /// Logs out without asking.
    void CloseServerOffline();

    // Remote sites. The list is loaded once both of the first two have been called.
    void UpdateMultiSiteRight();
    void LoadSiteList();
    void ClearSiteList();

signals:
    void SignalLocked(bool bLocked);
    void SignalExchangeUser();
    void SignalBeforeModfiyPassword();
    void SignalFinishedModifyPassword();
    void SignalRestoreLogOut();
    void SignalUpdatePatch();
    void SignalShowConfigDlg();
    void SignalShowShortCutCmd();
    void SignalOpenLocalPicturePath();
    void SignalOpenLocalVideoPath();
    void SignalOpenToolsModule(const QString& strWidgetId);
    void SignalOpenToolBarModule(const QString& strWidgetId);

    // To the site list
    void SignalVerifyClose(int iLoginId);
    void SignalSendVerifyCodeByMail(int iLoginId);
    void SignalLoginByVerify(int iLoginId, const UserLogical::VerifyLoginInfo& info);

    // To the window itself, queued
    void SignalLockClient();
    void signalUnlock(bool bUnlocked);
    void SignalNotifySiteManagerState(UserLogical::ISiteManagerObserver::Param struParam);
    void SignalNotifyLoginState(UserLogical::ILoginManagerObserver::Param struParam);

protected:
    CToolBar* CreateToolBar() override;
    void ConnectToolBar(CToolBar* pToolBar) override;
    void changeEvent(QEvent* event) override;

private:
    using SiteNotice = UserLogical::ISiteManagerObserver::Param;
    using LoginNotice = UserLogical::ILoginManagerObserver::Param;

    /// What waits for the site manager's check of the stored sites.
    enum class SiteOperation_e { None = 0, Add = 1, Edit = 2, Submit = 3, Delete = 4 };

    void OnNotify(const SiteNotice& param) override { emit SignalNotifySiteManagerState(param); }
    void OnNotify(const LoginNotice& param) override { emit SignalNotifyLoginState(param); }

    // MainContainer.cpp
    void ConnectHomePage();
    void OnToolBarBtnNotificationClicked();
    void OnToolBarMenuVoxlilaneClicked();
    void OnToolBarMenuIpspeakerClicked();
    void CheckMessageNotice();
    void OnSignalMsgNotifyClose();

    // MainContainerSession.cpp
    void OnHomeLoginClicked(int iType);
    void OpenServerWebPage();
    void ShowVersionDlg();
    void BeginPasswordChange();
    void OnCloseModifyPwdDlg();
    void OnOfflineRestart();
    void ShowLockScreen();
    void OnShowShowUnLockDlg();
    void OnClientUnlock(bool bUnlocked);
    void OnToolBarLockClicked();
    void CoverWith(QWidget* pCover);

    // MainContainerSites.cpp
    void ConnectSiteSignals(CToolBar* pToolBar);
    void OnToolBarAddSiteClicked();
    void OnToolBarEditSiteClicked(int iSiteId, const UserLogical::UserSiteInfo_t& site);
    void OnToolBarConnectSiteClicked(int iLoginId, const UserLogical::UserSiteInfo_t& site);
    void OnAddSiteWidgetOkBtnClicked();
    void OnDelSiteItem(int iSiteId);
    void CheckSitesBefore(SiteOperation_e eOperation);
    void OnNotifySiteManagerState(const SiteNotice& notice);
    void OnNotifyLoginState(const LoginNotice& notice);
    void OnSitesOutdated();
    void RunSiteOperation();
    void ShowAddSiteDialog();
    void RunSiteDialog(bool bEdit);
    void CheckSubmittedAddress();
    void ShowSiteVerification(const SiteNotice& notice);
    VerificationCodeWidget& SiteVerification();

    CHomePage* m_pHomePage;
    QPointer<QWidget> m_pShade;
    QPointer<CMessageNotifyDlg> m_pMessageNotice;
    QPointer<CInputNewPasswdDlg> m_pPasswordDlg;
    QPointer<CServerOffline> m_pServerOffline;

    bool m_bLocked = false;
    QPointer<CLockDlg> m_pLockScreen;
    QPointer<Vicore::CVerifyPasswordDlg> m_pUnlockDlg;

    CSiteControl* m_pSiteControl = nullptr;
    CAddSiteWidget* m_pSiteDlg = nullptr;
    VerificationCodeWidget* m_pVerification = nullptr;
    bool m_bGroupsLoaded = false;
    SiteOperation_e m_eSiteOperation = SiteOperation_e::None;
    int m_iOperationSiteId = -1;
    UserLogical::UserSiteInfo_t m_editSite;
    /// The login that the user started from the site list, which may still ask for a second factor.
    bool m_bSiteLoginPending = false;
    int m_iSiteConnectId = -1;
    UserLogical::UserSiteInfo_t m_connectSite;

    WyPluginAPI::CObserverRegistration m_registration;
};

} // namespace Corvane
