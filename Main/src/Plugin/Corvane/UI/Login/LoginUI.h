#pragma once

#include "Corvane/Login/Widgets/AnswerWait.h"
#include "Corvane/Login/Widgets/MessageArea.h"
#include "api/user/UserManager.h"

#include <QDialog>
#include <QElapsedTimer>

#include <memory>
#include <optional>

class QPropertyAnimation;

namespace LocalConfigLogical {
class ILocalConfig;
}
namespace Vicore {
class CInterfaceSetManager;
}

namespace Corvane {

class VerificationCodeWidget;
struct LoginForm_t;

/// The modal dialog that runs before any main window exists, until a login succeeds or the user gives up.
/// Its source files, one per topic, are in the folder LoginUI.
class CLoginUI : public QDialog, public UserLogical::ILoginManagerObserver, public UserLogical::IUserManagerObserve
{
    Q_OBJECT

public:
    explicit CLoginUI(QWidget* parent = nullptr);
    ~CLoginUI() override;

    /// What the updater is told about this client. Call it before Init.
    void SetVersionInfo(const QString& clientVersion, const QString& versionTag, const QString& productString,
                        const QString& productName, const QString& buildNumber);

    /// 0, or -1 when there is no login manager to talk to.
    int Init(Vicore::CInterfaceSetManager* pManager);
    void UnInit();

    /// Stays hidden while an automatic login is pending.
    int exec() override;
    void setVisible(bool visible) override;

    /// Like exec, but logs in at once with these values.
    int LoginWithParam(const QString& address, const QString& port, const QString& user, const QString& password,
                       const bool* pRemember, const bool* pAutoLogin);

    void OnNotify(const UserLogical::ILoginManagerObserver::Param& param) override;
    void OnNotify(const UserLogical::IUserManagerObserve::Param& param) override;

signals:
    void SignalNotifyLoginState(UserLogical::ILoginManagerObserver::Param struParam);
    void SignalNotifyUserManagerState(UserLogical::IUserManagerObserve::Param struParam);
    void SignalLanguageChanged();
    void SignalShowNotify();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    using LoginNotice = UserLogical::ILoginManagerObserver::Param;

    static constexpr int HttpPort = 80;
    static constexpr int HttpsPort = 443;

    /// Also the tabs' indexes, and the values of the setting "Login/mode".
    enum UserKind_e { NormalUser = 0, DomainUser = 1 };
    enum class Page_e { Initialization = 1, Login = 2 };
    enum class Prompt_e { Update, Download, FixPack, Continue, ChangePassword, UploadCertificate };

    // Set-up (LoginUI/Setup.cpp)
    void ConnectFields();
    void ConnectPages();
    void DescribeClient(UserLogical::ILoginManager& loginManager) const;
    void LoadLoginSettings();
    static int ConfiguredPort(int fallback);
    std::shared_ptr<UserLogical::ILoginManager> LoginManager() const;

    // Showing, pages and language (LoginUI/Pages.cpp)
    bool TakeAutoLogin();
    void RunAutoLogin();
    void Reveal();
    void BringToFront();
    bool HandleDrag(QEvent* event);
    void SwitchPage(Page_e page);
    void HoldKeysUntilInPlace(QPropertyAnimation* slide);
    void ShowLoginPage();
    void OnStackedWidgetChanged();
    void OnInitNextClicked();
    void OnInitPreClicked(bool bInitPage);
    void OnInitFinished(const QString& strUser, const QString& strPwd);
    void OnInitCancel();
    void OnBtnForgetPwd();
    void OnForgotCancel();
    void ShowResetPasswordPage();
    void OnResetCancel();
    void OnResetToLogin(const QString& strUser);
    void InitLanguageList();
    void OnLanguageCurrentIndexChanged(int index);
    void UpdateLanguageComboText();
    void RefreshLanguage();

    // Fields and server history (LoginUI/Fields.cpp)
    QString Address() const;
    QString Port() const;
    QString UserName() const;
    bool IsDomainUser() const;
    std::vector<UserLogical::LoginHistoryItem_t> LoginHistory() const;
    void InitLoginFields();
    void OfferFirstServer();
    /// Lets the port of a site of this computer found at the shown address replace the shown port.
    void FollowOfferedSite();
    void OfferDiscoveredPort(const QString& strAddress, int iPort);
    void FillFromHistory(const UserLogical::LoginHistoryItem_t& entry);
    void OnCbxIpTextChanged(const QString& text);
    void OnCbxIpIndexChanged(int iIndex);
    void OnCbxActivated(int iIndex);
    void OnModeIndexChanged(int index);
    void OnPwdTextChanged(const QString& text);
    void OnTextChanged(const QString& text);
    void OnTextEdited();
    void OnUserNameTextChanged();
    void OnCheckAutoLogin();
    void OnCheckMemorizePwd();
    void OnCheckCertEnable(int iState);
    void OnArrowBtnClicked(bool bChecked);
    void OnBtnUploadClicked();

    // Requests (LoginUI/Request.cpp)
    void OnBtnLogin();
    void OnBtnQuit();
    void StopLogin();
    bool CheckServerFields();
    bool CheckLoginFields();
    bool CheckCertificate();
    bool RefuseField(QWidget* field, const QString& message);
    void StartLogin(bool bContinue);
    UserLogical::LoginInfo_t MakeLoginInfo(bool bContinue) const;
    std::string QueryPairedAddress(const std::string& userName, const std::string& serverAddress) const;
    void UpdateSDKDrawConfig();
    void CheckServerAddress();
    bool IsKnownServer(const std::string& address, int port) const;
    void WaitServerState();
    void OnShowNotify();
    void OnNotifyUserManagerState(const UserLogical::IUserManagerObserve::Param& param);
    void GenerateGraphicVerifyCode(const QString& address, int port);
    void OnCodeImageClick();
    void HandleGenerateGraphicVerifyCodeResult(int result, const std::string& imageData);

    // Answers, messages and prompts (LoginUI/Results.cpp)
    void OnInitStatus(const UserLogical::ILoginManagerObserver::Param& notice);
    void HandleLoginFailure(const LoginNotice& notice);
    void ShowLoginFailure(const LoginNotice& notice);
    void RefuseLogin(const QString& message);
    void HandleSecondFactor(const LoginNotice& notice);
    bool AskForSecurityQuestions();
    void OnVerifyClose();
    void SetLoginState(bool bLogging);
    void ShowLoginMessage(const QString& text, MessageType_e type = MessageType_e::Error);
    void ClearLoginMessage();
    void ShowPrompt(Prompt_e prompt);
    void OnBtnContinueClicked();
    void OnBtnCancelClicked();
    void ContinueLogin();

    // After a successful login (LoginUI/Success.cpp)
    void HandleLoginSuccess(const LoginNotice& notice);
    LocalConfigLogical::ILocalConfig* LocalConfig() const;
    void InitUserLocalConfig();
    void SetDefaultLocalSetting();
    void SaveServerAddressPair(const std::string& first, const std::string& second);
    void SaveAutoLogin();
    void OnUpdateAlarmType();

    // Updates (LoginUI/Update.cpp)
    void OfferClientUpdate(const std::string& pathPair);
    void OfferFixPack();
    void StartClientUpdate();
    void openUrl(const QString& url);
    void StartUpdatePatch();
    void LaunchPatchUpdater(const QString& scheme, const QString& address, const QString& port,
                            const QString& downloadAddress);
    void SetIgnorePatch(bool bIgnore);
    void CloseForUpdate();

    std::unique_ptr<LoginForm_t> m_pForm;
    Vicore::CInterfaceSetManager* m_pInterfaceSetManager = nullptr;
    VerificationCodeWidget* m_pVerificationWidget = nullptr;

    bool m_bLogging = false;
    bool m_bParamLogin = false;
    bool m_bAutoLoginPending = false;
    bool m_bSkipNextIndex = false;
    bool m_bAnimatePages = false;
    bool m_bHoldingKeys = false;
    int m_iDefaultPort = HttpsPort;
    UserKind_e m_eLoginMode = NormalUser;
    Prompt_e m_ePrompt = Prompt_e::Continue;
    QElapsedTimer m_clickTimer;
    CAnswerWait m_serverStateWait;
    std::optional<QPoint> m_dragOrigin;

    // The server offered from the settings or the login history, while the user has not changed it
    struct FirstOffer_t
    {
        QString strAddress;
        int iConfiguredPort = 0;
        int iShownPort = 0;
        bool bConfiguredAnswers = false; ///< a server was found at the configured port
    };
    std::optional<FirstOffer_t> m_firstOffer;

    // The server for which the graphic verification code was last asked
    QString m_strCodeAddress;
    int m_iCodePort = 0;

    QString m_strClientVersion;
    QString m_strVersionTag;
    QString m_strProduct;
    QString m_strBuildNumber;
    QString m_strUpdateAddress; ///< empty when only the download page can help

    WyPluginAPI::CObserverRegistration m_registration;
};

} // namespace Corvane
