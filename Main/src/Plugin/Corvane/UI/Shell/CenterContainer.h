#pragma once

#include "api/config/RemoteConfigManager.h"
#include "api/group/GroupObservers.h"
#include "api/localconfig/LocalConfig.h"
#include "api/user/UserManager.h"
#include "facade/UIPluginMessage.h"

#include <QMap>
#include <QPointer>
#include <QTimer>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

// clang-format off
namespace QuickCommandUI { class CQuickCommandConfigDlg; }
namespace Vicore { class CInputRelay; class CInterfaceSetManager; }
namespace WebBusinessModule { class CWebBusinessDlg; }
namespace WyPluginAPI { class IModule; class IWebBusinessWidget; }
// clang-format on

namespace Corvane {

class CAutoLockClient;
class CAutoLogoutClient;
class CCacheManager;
class CClientPluginManager;
class CLinkBusiness;
class CLoginUI;
class CMainContainer;
class CSignalContainer;
class CStartClientManager;
class VerificationCodeWidget;

/// The shell controller. It owns the session from the login to the exit: the plugins, the windows and their modules,
/// and it turns what the logic layer reports into messages and actions.
/// Its source files, one per topic, are in the folder CenterContainer.
class CCenterContainer : public QObject,
                         private LocalConfigLogical::IGeneralConfigObserver,
                         private LocalConfigLogical::IKeyConfigObserver,
                         private LocalConfigLogical::IVideoConfigObserver,
                         private UserLogical::ILoginManagerObserver,
                         private UserLogical::IUserManagerObserve,
                         private GroupLogical::IGroupObserver,
                         private UserLogical::IFunctionControlObserve,
                         private RemoteConfigLogical::IStorageManagerObserver,
                         private UserLogical::IUserObserve,
                         private RemoteConfigLogical::ISystemConfigObserver
{
    Q_OBJECT

public:
    explicit CCenterContainer(QObject* pParent = nullptr);
    ~CCenterContainer() override;

    /// Loads the plugins, runs the login and builds the main window. True when the event loop is to run.
    bool InitInstance();
    /// Releases whatever InitInstance got as far as creating.
    int UnInitInstance();
    bool IsRestartRequested() const { return m_bLogoutStarted; }
    /// For a client that was refused because another one is running.
    void LeaveCacheAlone();

    /// Ends the session, so that the host starts a new client.
    void ReBootApp();
    /// The computer has woken from sleep.
    void ResumeSystem();

signals:
    void SignalLanguageChanged();
    /// The session's device data was asked for.
    void SignalLoadGroupManager();
    void SignalLoadGroupFinishedStep();
    void SignalUpdatePatchStatus();
    void SignalAlertUserNotify();
    void SignalExitClient();

    // These carry the logic layer's notices to the GUI thread.
    void SignalUpdateBaseConfigState(LocalConfigLogical::IGeneralConfigObserver::Param struParam);
    void SignalUpdateShortcutKeyConfigState(LocalConfigLogical::IKeyConfigObserver::Param struParam);
    void SignalUpdateVideoConfigState(LocalConfigLogical::IVideoConfigObserver::Param struParam);
    void SignalNotifyGroupManagerState(GroupLogical::IGroupObserver::Param struParam);
    void SignalNotifyLoginState(UserLogical::ILoginManagerObserver::Param struParam);
    void SignalReloginNeedVerify(UserLogical::ILoginManagerObserver::Param struParam);
    void SignalFunctionControlState(UserLogical::IFunctionControlObserve::Param struParam);
    void SignalNotifyStorageManagerState(RemoteConfigLogical::IStorageManagerObserver::Param struParam);
    void SignalNotifyUserState(UserLogical::IUserObserve::Param struParam);
    void SignalNotifySystemConfigState(RemoteConfigLogical::ISystemConfigObserver::Param struParam);
    // The server's warnings, taken apart on the login manager's thread
    void SignalNotifySystemInfoWarning(int iMode, QString strServerIp, float fFreeCapcity, float fFreePercent,
                                       bool bCapcityWarning, float fCpuPercent, bool bCpuWarning, float fMemoryPercent,
                                       bool bMemoryWarning, bool bDiskIOWarning, int iDiskIODuration,
                                       float fDiskIOThreshold);
    void SignalNotifySystemDetectWarning(int iMode, QString strServerIp, int iStatus);
    void SignalNotifyDiskAlarmEvent(QString strIp, QString strPath, int iType, int iStatus);
    void SignalNotifyDaylightMultiZoneCfgAbnormal(QString strServerIp, int iErrorCode);
    /// A text notice; a notify flag replaces an earlier notice with that flag.
    void SignalNotifyMessage(QString strMsg, bool bEnterNotificationCenter, QString strNotifyFlag);
    void SignalTextControlResultNotify(QString strNotify, QString strDetail);

protected:
    void timerEvent(QTimerEvent* pEvent) override;
    /// What the login manager's observer does with a notice, on that manager's thread.
    void NotifyLoginState(const UserLogical::ILoginManagerObserver::Param& param);

    /// A group-talk page that lives outside the web business dialogs, and its window. Every way out waits for it.
    QPointer<WyPluginAPI::IWebBusinessWidget> m_pTalkWebWidget;
    QPointer<QWidget> m_pTalkWindow;

private:
    using LoginNotice = UserLogical::ILoginManagerObserver::Param;
    using Module = WyPluginAPI::IModule;
    using WebDialog = WebBusinessModule::CWebBusinessDlg;
    using WebWidget = WyPluginAPI::IWebBusinessWidget;

    enum LoadState_e : unsigned { GroupReceived = 1, MenuRightsReceived = 2, FunctionsReceived = 4, GroupShown = 8 };
    static constexpr int NoTimer = -1;
    static constexpr int NotPolled = -1;
    /// The exit cause of a session that may not start, which has no notice of its own.
    static constexpr auto StartRefused = static_cast<UserLogical::LoginNotice_e>(9999);

    /// How a module is to be opened.
    struct ModuleRequest_t
    {
        QString strWidgetId;
        /// The page to show within the module.
        QString strName;
        /// Whether a module that is already open comes to the front.
        bool bActivate = true;
        QString strText = {};
        QVariant vtValue = {};
        /// The user's own title for a monitor centre.
        std::optional<QString> customTitle = {};
        /// The tab is styled as a monitor centre's.
        bool bMonitorCenterTab = false;
    };

    // Observers, which run on logic threads, and the session's objects, which may be missing (CenterContainer.cpp)
    void OnNotify(const LocalConfigLogical::IGeneralConfigObserver::Param& param) override;
    void OnNotify(const LocalConfigLogical::IKeyConfigObserver::Param& param) override;
    void OnNotify(const LocalConfigLogical::IVideoConfigObserver::Param& param) override;
    void OnNotify(const UserLogical::ILoginManagerObserver::Param& param) override;
    void OnNotify(const UserLogical::IUserManagerObserve::Param& param) override;
    void OnNotify(const GroupLogical::IGroupObserver::Param& param) override;
    void OnNotify(const UserLogical::IFunctionControlObserve::Param& param) override;
    void OnNotify(const RemoteConfigLogical::IStorageManagerObserver::Param& param) override;
    void OnNotify(const UserLogical::IUserObserve::Param& param) override;
    void OnNotify(const RemoteConfigLogical::ISystemConfigObserver::Param& param) override;
    void HandleCreateNewLoginManager(int iSessionId);
    void HandleLoggedIn();
    template <class Record>
    void CarryToGuiThread(void (CCenterContainer::*signal)(Record), void (CCenterContainer::*slot)(const Record&));
    UserLogical::IUserManager* UserManager() const;
    std::shared_ptr<UserLogical::ILoginManager> LoginManager(int iSessionId = WyPluginAPI::CurrentSession) const;
    std::shared_ptr<UserLogical::IUser> User() const;
    std::shared_ptr<UserLogical::IFunctionControl> FunctionControl() const;
    std::optional<UserLogical::CurrentLoginInfo_t> LoginInfo() const;
    LocalConfigLogical::ILocalConfig* LocalConfig() const;
    std::shared_ptr<RemoteConfigLogical::ISystemConfig> SystemConfig() const;
    std::shared_ptr<RemoteConfigLogical::IStorageManager> StorageManager() const;
    void StopTimer(int& iTimerId);
    bool Confirm(const QString& strQuestion) const;
    QRect MainWindowRect() const;

    // Start and stop (Session.cpp)
    bool LoadPlugins();
    void CreateInterfaceSetManager();
    bool AttachLocalConfig();
    bool AttachSessionObjects();
    void StartIdleClients();
    void CreateQuickCommandDlg();
    /// Once the device data is in.
    void InitDeviceTreeModels();
    void OnExitClient();
    void ReleaseMainWindow();

    // The login and the checks after it (Login.cpp)
    bool ShowLogin();
    void ReleaseLoginDialog();
    void QueryServerAfterLogin();
    void QueryStorageAfterLogin();
    void RequestAfterLoginQuery();
    void CheckBasicServiceWarning();
    void CheckDiskWarning();
    void CheckMailWarning();
    void CheckServerMemory();
    bool CheckAIPrivacyPolicy();
    void PostLoginCheck();
    void CheckLoginAddressChanged();
    void CheckPasswordExpiry();
    void OnReloginNeedVerify(const LoginNotice& struParam);

    // Waiting for the session's data (Loading.cpp)
    void StartMenuTimer();
    void HandleLoadMenuRight(int iResult);
    void OnFunctionControlState(const UserLogical::IFunctionControlObserve::Param& struParam);
    void HandleLoadFunctionConfig(int iResult);
    void HandleNotifyGroupFinish(bool bSuccess);
    void OnHandleSiteRight();
    void OnLoadMenuTimeout();
    void ShowMainWindow();
    void OnLoadGroupTimeout();
    void FinishLoading();
    void GiveUpLoading(const QString& strNotice);

    // What happens to the login (LoginState.cpp)
    void OnNotifyLoginState(const LoginNotice& struParam);
    void HandleServerOffline();
    void HandleReconnected();
    void HandleExitCause(UserLogical::LoginNotice_e eCause);
    void HandlePasswordChanged(UserLogical::LoginNotice_e eCause);
    void HandleForcedOffline(const LoginNotice& notice);
    void HandleUserInfoChanged(int iSessionId);
    void HandleMenuRightChanged();
    void ExitClientByServerCause(UserLogical::LoginNotice_e eCause);
    QString GetExitCauseText(UserLogical::LoginNotice_e eCause) const;
    void OnLocked(bool bLocked);
    void OnExitTimeout();
    void OnFinishedModifyPassword();

    // Server notices taken apart on the login manager's thread; they only emit signals (ServerWarnings.cpp)
    void HandleUserIdNotify(const std::string& strUserId);
    void HandleSystemInfoWarningNotify(const LoginNotice& notice);
    void HandleSystemDetectWarningNotify(const LoginNotice& notice);
    void HandleDiskAlarmEvent(const LoginNotice& notice);
    void HandleDaylightMultiZoneCfgAbnormalNotify(const LoginNotice& notice);
    void HandleTextControlResultNotify(const LoginNotice& notice);
    void HandleDatabaseTablesCorrupted(const LoginNotice& notice);
    void HandleInspectionTaskNotify(const LoginNotice& notice);
    void HandleNotifyDiskWarning(const LoginNotice& notice);
    /// Every disk whose number is not among `systemDisks` holds data.
    void SortDiskWarning(const UserLogical::DiskWarning_t& warning, const std::set<int>& systemDisks);
    void OnNotifySystemDiskWarning(QString strServerIp, std::vector<QString> vecSystemDisk);
    void OnNotifyDataDiskWarning(QString strServerIp, std::vector<QString> vecDataDisk);
    void HandlePluginInitStatusNotify(const LoginNotice& notice);
    void HandleSubServerStatusChangedNotify(const LoginNotice& notice);
    void HandleMailServerDisconnected();

    // Their GUI-thread slots (ServerWarnings.cpp)
    void OnNotifyMessage(const QString& strMsg, bool bEnterNotificationCenter, const QString& strNotifyFlag);
    void OnNotifySystemInfoWarning(int iMode, const QString& strServerIp, float fFreeCapcity, float fFreePercent,
                                   bool bCapcityWarning, float fCpuPercent, bool bCpuWarning, float fMemoryPercent,
                                   bool bMemoryWarning, bool bDiskIOWarning, int iDiskIODuration,
                                   float fDiskIOTreshold);
    void OnNotifySystemDetectWarning(int iMode, const QString& strServerIp, int iStatus);
    void OnNotifyDiskAlarmEvent(const QString& strIp, const QString& strPath, int iType, int iStatus);
    void OnHandleDaylightMultiZoneCfgAbnormalNotify(const QString& strServerIp, int iErrorCode);
    void OnTextControlResultNotify(const QString& strNotify, const QString& strDetail);

    // Notices handled on the GUI thread; those that are only shown are in ServerNotices.h (Notices.cpp)
    void HandleIndependentDatabaseNotify(int iState);
    void HandleCheckHotSpareWarningInfo(const LoginNotice& notice);
    void HandleCloudStorageStates();
    static QString GetCloudStorageNotice(int iCode, const QString& strArgument);
    void OnbtnGetHotSpareWarning();
    void OnNotifyStorageManagerState(const RemoteConfigLogical::IStorageManagerObserver::Param& struParam);
    void OnNotifySystemConfigState(const RemoteConfigLogical::ISystemConfigObserver::Param& struParam);
    void OnNotifyUserState(const UserLogical::IUserObserve::Param& struParam);
    void HandleUserSwitches(const UserLogical::IUserObserve::Param& notice);
    void HandleModuleRightAnswer(const UserLogical::IUserObserve::Param& notice);
    void OnNotifyGroupManagerState(const GroupLogical::IGroupObserver::Param& struParam);
    void OnUpdateNotificationBtnState();
    void OnUpdateTalkNewChatMsgBtnState();
    void OnUpdateWatermarkColorDictionary();

    // Local settings (Settings.cpp)
    void OnUpdateBaseConfigState(const LocalConfigLogical::IGeneralConfigObserver::Param& struParam);
    void OnUpdateVideoConfigState(const LocalConfigLogical::IVideoConfigObserver::Param& struParam);
    void OnUpdateShortcutKeyConfigState(const LocalConfigLogical::IKeyConfigObserver::Param& struParam);
    void AskRestartForConfig();
    void MigrateScreenLayout();
    bool SetGeneralConfigValue(int iResolution);

    // Ways out (Exit.cpp)
    void CloseMainWindow();
    bool ConfirmExit();
    bool IsShiftOpen() const;
    bool AskToHandOverShift();
    bool BeginExit();
    void ShowExitMessage(const QString& strText);
    void LogoutSession();
    void OnRestoreLogOut();
    void OnLogoutAppTimeOut();
    void OnLockAppTimeOut();
    void OnExchangeUser();
    void OnBeforeModfiyPassword();
    void OnUpdatePatch();
    void CloseTalkPage();
    void WaitForTalkPageClosed();
    void OnCheckStatus();
    void DeleteTalkPage();
    void OnCloseIntegratedWnd();
    void OnHandleAlertUserNotify();

    // The linkage hub, which owns the event pop-ups (LinkBusiness.cpp)
    void CreateLinkBusiness();
    void ReleaseLinkBusiness();
    void OnAlarmWndShow();

    // Container windows and their tabs (Windows.cpp)
    bool CreatMainContainer();
    CSignalContainer* CreateContainer(bool bMain);
    CSignalContainer* CreateDetachedContainer();
    void CloseContainer(CSignalContainer* pContainer);
    QList<CSignalContainer*> Containers() const;
    CSignalContainer* SenderContainer() const;
    void OnContainerClose();
    /// The window has no tab left.
    void OnContainerCloseAllWidget();
    void OnContainerCloseAllWidget(const QMap<QString, QWidget*>& mapWidget);
    void OnContainerCloseWidget(const QString& strWidgetId, QWidget* pWidget);
    bool MayCloseTab(const QString& strWidgetId);
    QString TakeTab(CSignalContainer* pContainer, const QString& strWidgetId);
    void OnContainerDragOutWidget(const QString& strWidgetId, const QString& strName, void* pTarget, QWidget* pWidget);
    void OnContainerDragOutAllWidget(const QMap<QString, QPair<QString, QWidget*>>& mapWidget);
    void OnContainerTabNameChanged(const QString& strWidgetId, const QString& strName, bool bUseCustomName);
    void OnContainerSwitchModule(const QString& strWidgetId, bool bChecked);
    void OnContainerOpenModule(const QString& strWidgetId);
    void OnContainerOpenProcessModule(const QString& strWidgetId, const QString& strModuleId);
    void OnShowMinimized();
    void OnMaximizedOrRestore();
    void OnShowConfigDlg();
    void OnShowShortCutCmdDlg();
    void OnQuickCmdBtnConfigClicked();

    // Modules (Modules.cpp)
    Module* FindModuleInterface(const QString& strWidgetId) const;
    Module* FindOrCreateModule(const QString& strWidgetId) const;
    std::vector<Module*> CollectModuleInterfaces() const;
    bool CreateAppModuleCtrl();
    void CreateAppModuleTabs();
    void OpenModule(const ModuleRequest_t& request, CSignalContainer* pContainer);
    void OpenModuleWithData(const QString& strWidgetId, const QString& strName, const QString& strText,
                            const QVariant& vtValue, CSignalContainer* pContainer);
    void OpenModuleWithValue(const QString& strWidgetId, const QString& strName, const QVariant& vtValue,
                             bool bActivate, CSignalContainer* pContainer);
    /// A tip text replaces the module's own title on the tab.
    void OpenMonitorCenterModule(const QString& strWidgetId, const QString& strName,
                                 const std::optional<QString>& tipText, bool bActivate, CSignalContainer* pContainer);
    void OpenModuleInContainer(const QString& strWidgetId, CSignalContainer* pContainer);
    bool ShowModuleInContainer(const QString& strWidgetId, const QString& strName, bool bActivate);
    void AddModuleToContainer(const QString& strWidgetId, CSignalContainer* pContainer, const QString& strName,
                              const std::optional<QString>& title = {});
    void OpenWidgetFromContainer(CSignalContainer* pContainer, Module& module, const ModuleRequest_t& request,
                                 bool bMoved);
    bool HasModuleRight(const QString& strCode) const;
    bool HasLocalModuleRecord(const QString& strName) const;
    bool QueryModuleState(const QString& strWidgetId, int iQuery) const;
    void NotifyModule(const QString& strWidgetId, int iEvent, const QVariant& vtFirst, const QVariant& vtSecond = {});
    void NotifyAllModules(const Vicore::PluginMsg_Param& message);
    void NotifyPluginClose(CSignalContainer* pContainer, const QString& strWidgetId);
    void NotifyPluginEnabled(Module& module, bool bMoved);
    void NotifyPluginDetached(const QString& strWidgetId);
    void NotifyPluginMinimized(const QString& strWidgetId);
    void NotifyPluginGetPreviewPicture(const QString& strWidgetId);
    void NotifyPluginMaximizedOrRestore(const QString& strWidgetId, bool bMax);
    void UpdateSluiceNotify();

    // Monitor centres (MonitorCenters.cpp)
    QString GetFreeMonitorCenterId() const;
    QVariantMap GetMonitorCenterNames() const;
    QStringList GetMonitorCenterWidgetList() const;
    void OpenNewMonitorCenter(QString strWidgetId, const QVariant& vtValue);
    void QueueMonitorCenter(const QStringList& fields);
    void OnLoadMonitorCenter();
    void OpenMonitorCenterWindow(const QStringList& fields);
    void NotifyMonitorCenter(const Vicore::PluginMsg_Param& message);

    // The plugin message bus and the tools (Bus.cpp)
    void OnNotifyPluginEvent(const Vicore::PluginMsg_Param& struParam);
    void OnNotifyPluginGetValue(int iActionState, QVariant& vtValue);
    QStringList GetOpenWidgetIds() const;
    bool HandleDealMoudelJump(const Vicore::PluginMsg_Param& message);
    bool HandleSwitchMenu(const QStringList& target, const QString& strData);
    bool HandleOpenModuleByList(const QStringList& target);
    bool RequireModuleRight(const QString& strCode) const;
    void HandleJumpByMenuCode(const QString& strWidgetId, const QString& strCode);
    void HandleHotKey(const Vicore::PluginMsg_Param& message);
    void HandleModuleRightChanged(const QVector<std::string>& vecWidgetIds);
    void HandleSiteRemoved(int iSiteId);
    void StartFolderGuard();
    void GuardCurrentFolder();
    void OnOpenToolsModule(const QString& strWidgetId);
    void OnOpenLocalPicPath();
    void OnOpenLocalVideoPath();
    void OnOpenLocalVideo(const QString& strFileName);

    // Web pages (Web.cpp)
    void OpenWebBusinessDlg(int iType, const QString& strUrl, const QString& strWndId = {},
                            const QString& strTitle = {});
    void OpenWebJump(const QString& strJumpData);
    WebDialog* FindWebBusinessDlg(int iType) const;
    WebWidget* FindWebWidget(int iType) const;
    static int GetWebTypeToClose(const Vicore::PluginMsg_Param& message);
    void OnCloseWebBussinessDialog(int iType);
    void CloseWebBussinessDlg(int iType);
    /// The page did not answer the close request in time.
    void OnWaitWebMessageExitTimeOut(int iType);
    void CloseAllWebBusinessDlgs();
    void DropAllWebBusinessDlgs();
    void OnWndSizeChanged(int iType, QSize sizeWnd);
    void OpenGroupTalk();
    void OpenIPSpeaker();
    void OnIPSpeakerBroadcast(const QStringList& listChnlCode);
    bool OpenWebPluginPage(const QString& strMenuCode);
    bool CheckMenuAvailable(const QString& strMenuCode);
    bool GetDeriveToken(std::string& strToken);

    // What the session owns
    std::shared_ptr<CCacheManager> m_pCacheManager;
    std::unique_ptr<CClientPluginManager> m_pPluginManager;
    std::unique_ptr<Vicore::CInterfaceSetManager> m_pInterfaceSetManager;
    std::unique_ptr<CLoginUI> m_pLoginUI;
    std::unique_ptr<Vicore::CInputRelay> m_pInputRelay;
    std::unique_ptr<CAutoLockClient> m_pAutoLockClient;
    std::unique_ptr<CAutoLogoutClient> m_pAutoLogoutClient;
    std::unique_ptr<CStartClientManager> m_pStartClientManager;
    QPointer<CMainContainer> m_pMainContainer;
    QPointer<CLinkBusiness> m_pLinkBusiness;
    QList<CSignalContainer*> m_listDetachedContainers;
    QPointer<QuickCommandUI::CQuickCommandConfigDlg> m_pQuickCommandDlg;
    QPointer<VerificationCodeWidget> m_pVerificationWidget;

    struct WebPage_t
    {
        WebDialog* pDialog = nullptr;
        WebWidget* pWidget = nullptr;
    };
    /// By business type.
    std::map<int, WebPage_t> m_mapWebBusinessDlg;

    // The session's state
    std::string m_strCurrentUserId;
    unsigned m_uLoadState = 0;
    bool m_bMainWindowShown = false;
    bool m_bLocked = false;
    bool m_bOfflinePageClosed = true;
    bool m_bServerOffline = false;
    bool m_bHotKeysEnabled = false;
    bool m_bAskingForRestart = false;
    /// The system settings that show the two home-page buttons; not 0 shows.
    int m_iCfgValue113 = 1;
    int m_iCfgValue123 = 1;
    QString m_strPendingModuleId;

    // The way out
    bool m_bExiting = false;
    /// The session ends for a restart, not for good.
    bool m_bLogoutStarted = false;
    bool m_bExitClientDone = false;
    bool m_bUnInitDone = false;
    /// Received while the client was locked.
    std::optional<UserLogical::LoginNotice_e> m_iPendingExitCause;
    int m_iForceOfflineReason = 0;

    // Timers, each with its count of ticks
    int m_iMenuTimerId = NoTimer;
    int m_iMenuTicks = 0;
    int m_iGroupTimerId = NoTimer;
    int m_iGroupTicks = 0;
    int m_iFolderTimerId = NoTimer;
    int m_iFolderTimerTicks = 0;
    /// Polls the group-talk page's state while the client waits for it to close.
    QTimer* m_pCheckStatusTimer = nullptr;
    /// The page's last state, or NotPolled while nobody waits.
    int m_iWebResourceState = NotPolled;
    QTimer* m_pMonitorCenterTimer = nullptr;
    QList<QStringList> m_listMonitorCenterQueue;

    /// Only what the GUI thread attaches; see UnInitInstance for the rest.
    WyPluginAPI::CObserverRegistration m_registration;
};

} // namespace Corvane
