#pragma once

#include "Corvane/Login/DiscoverService/ServerIPComboBox.h"
#include "Corvane/Login/ForgotPassword/ForgotPasswordWidget.h"
#include "Corvane/Login/ForgotPassword/ResetPasswordWidget.h"
#include "Corvane/Login/Initialization/InitializationServiceUI.h"
#include "Corvane/Login/Verification/VerCodeLabel.h"
#include "Corvane/Login/Widgets/MessageArea.h"
#include "Corvane/Login/Widgets/NoticeFrame.h"
#include "widgets/WyButtons.h"
#include "widgets/WyComboBox.h"
#include "widgets/WyLineEdit.h"
#include "widgets/WyTabBars.h"

#include <QStackedWidget>

namespace Corvane {

/// The widgets of the login dialog, each under its object name, and their arrangement. The dialog owns them.
struct LoginForm_t
{
    static constexpr int LeftColumnWidth = 210;

    explicit LoginForm_t(QWidget* dialog);

    /// Also selects the tab "Normal User".
    void RetranslateUi();
    void RemoveDomainTab();
    /// "Forgot password?", which the button reads whenever the user may ask for a new password.
    static QString ForgotPasswordText();

    bool IsVerificationShown() const { return !wgtVerification->isHidden(); }
    void ShowVerification(bool show);
    void ShowNotShowAgain(bool show);
    void ExpandCertificateArea(bool expand);
    void ApplyLogoStyle();

    // The frame
    QWidget* wgtBackground;
    QWidget* wgtBackUI;
    QWidget* wgtAnimation;
    QLabel* logoLabel;
    WYGUI::WyComboBox* cbLanguage;
    WYGUI::WyGhostButton* btnQuit;

    // The pages
    QStackedWidget* stackedWidget;
    QWidget* pageInit;
    QWidget* pageLogin;
    QWidget* pageForgotPassword;
    QWidget* pageResetPwd;
    CInitializationServiceUI* m_pInitService;
    CForgotPasswordWidget* wgtForgotPassword;
    CResetPasswordWidget* wgtResetPwd;

    // The login page
    WYGUI::WyTitleTabBar* wgtMode;
    CServerIPComboBox* cbxServerIP;
    WYGUI::WyLineEdit* leServerPort;
    WYGUI::WyLineEdit* leUserName;
    WYGUI::WyLineEdit* leUserPwd;
    NoticeFrame* userIcon;
    NoticeFrame* passwordIcon;
    WYGUI::WyCheckBox* cbMemorizePwd;
    WYGUI::WyCheckBox* cbAutoLogin;
    WYGUI::WyTextPushButton* m_pBtnForgetPwd;
    WYGUI::WyPushButton* btnLogin;

    // The graphic verification code
    QWidget* wgtVerification;
    WYGUI::WyLineEdit* leVerCode;
    NoticeFrame* verificationIcon;
    QStackedWidget* stackedImage;
    VerCodeLabel* labCodeImage;
    WYGUI::WyIconPushButton* btnCodeImage;

    // Messages and prompts
    CMessageArea* msgWidget;
    WYGUI::WyCheckBox* chNotShowAgain;
    WYGUI::WySubPushButton* btnContinue;
    WYGUI::WySubPushButton* btnCancel;

    // The certificate
    QWidget* wgtCA;
    WYGUI::WyGhostButton* btnArrow;
    QWidget* wgtCheckBox;
    WYGUI::WyCheckBox* cbCAEnable;
    WYGUI::WyTextPushButton* btnUploadCert;

private:
    void BuildLeftColumn();
    void BuildCertificateArea(QWidget* parent);
    void BuildPages();
    void BuildLoginPage();
    QWidget* BuildServerRow();
    void BuildAccountFields();
    void BuildVerificationRow();
    QWidget* BuildOptions();
    void BuildMessageArea();
    void BuildCorner();
};

} // namespace Corvane
