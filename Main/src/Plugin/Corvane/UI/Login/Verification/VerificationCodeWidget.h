#pragma once

#include "api/user/UserManager.h"
#include "facade/OperSequence.h"
#include "widgets/WyCustomDialog.h"

#include <memory>

namespace Vicore {
class CInterfaceSetManager;
}

namespace Corvane {

/// Where a dialog of this size goes: centred over the owner's rectangle, kept on the screen, and held off the
/// screen's top and bottom edges by up to a small margin when the screen has the room.
QPoint PlaceDialogOnScreen(const QRect& owner, const QRect& screen, const QSize& size);

struct VerificationCodeDlg;

/// Completes a login that needs a second factor: a mailed code, an authenticator's code, or the administrator's
/// security answers. Owners keep one, prepare it with SetVerifyMode and show it; it resets itself when hidden.
class VerificationCodeWidget : public WYGUI::WyCustomDialog,
                               public UserLogical::IUserManagerObserve,
                               public UserLogical::ILoginManagerObserver
{
    Q_OBJECT

public:
    explicit VerificationCodeWidget(QWidget* parent = nullptr);
    ~VerificationCodeWidget() override;

    void Init(Vicore::CInterfaceSetManager* pManager);
    void UnInit();

    /// For a main login the dialog talks to the login manager itself; for a remote site's it only signals.
    void SetVerifyMode(const QString& userName, const QString& serverAddress, int port, int verifyMode,
                       bool bMainLogin);
    /// The mail address that the code goes to.
    void SetUserName(const QString& mailAddress);
    /// Starts with the enrolment of an authenticator. The address may be empty.
    void SetBindSecretKey(const QString& secretKey, const QString& enrolmentAddress);
    /// Goes to the security questions.
    void ShowTwoFactorPage();

    /// Reports a remote site's refusal; `errorKind` is one of the second factor's UserLogical::LoginNotice_e.
    void ShowVerifyCodeError(int errorKind);
    /// Reports a login that failed with this result code after its second factor.
    void HandleLoginFailMsg(int result);
    void ResetUI();
    void RetranslateUi();

    static QString MailUnavailableText();

    void OnNotify(const UserLogical::IUserManagerObserve::Param& param) override;
    void OnNotify(const UserLogical::ILoginManagerObserver::Param& param) override;

    // Owners set these before they show the dialog.
    bool m_bReLogin = false;
    bool m_bAllowQuestion = true;

signals:
    void SignLoginByVerify(UserLogical::VerifyLoginInfo info);
    void SignSendVerifyCodeByMail();
    /// The user has given up.
    void SignalClose();

    void SignalNotifyUserManagerState(UserLogical::IUserManagerObserve::Param struParam);
    void SignalNotifyLoginManagerState(UserLogical::ILoginManagerObserver::Param struParam);

public slots:
    void OnCloseBtmClicked() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    UserLogical::IUserManager* UserManager() const;
    void ShowCodePage();
    void ShowPage(QWidget* page, const QString& title, QSize pageSize, QSize dialogSize);
    void FitPage();
    void CentreOverOwner();
    UserLogical::ServerAddress_t Server() const;
    void ShowMessageTip(bool bShow, const QString& text);
    void CloseWithMessage(const QString& text);

    // What the user does
    void OnSendVerifyCodeClicked();
    void OnVerifyCodeTextChanged();
    void OnOkClicked();
    bool CheckCode();
    void SendAnswer(const UserLogical::VerifyLoginInfo& answer);

    // What the server answers
    void OnHandleUserManagerState(const UserLogical::IUserManagerObserve::Param& param);
    void HandleSendMailResult(int result);
    void HandleForgetPasswordGuide(int result);
    void HandleUserQuestions(int result);
    void OnHandleLoginManagerState(const UserLogical::ILoginManagerObserver::Param& param);
    void HandleAnswerFailMsg(const UserLogical::ILoginManagerObserver::Param& param);
    static QString TimedOutText();

    std::unique_ptr<VerificationCodeDlg> m_pForm;
    Vicore::CInterfaceSetManager* m_pInterfaceSetManager = nullptr;
    QString m_strServerAddress;
    int m_iPort = 0;
    QString m_strUserName;
    UserLogical::ForgetPasswordGuide_t m_struGuide;
    int m_iVerifyMode = UserLogical::VerifyByMail;
    bool m_bMainLogin = true;
    // The page area's and the dialog's sizes for the page on screen
    QSize m_pageSize;
    QSize m_dialogSize;
    Vicore::COperSequence m_operSequence;
    WyPluginAPI::CObserverRegistration m_registration;
};

} // namespace Corvane
