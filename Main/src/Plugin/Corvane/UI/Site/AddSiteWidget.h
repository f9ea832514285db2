#pragma once

#include "Corvane/Site/SiteControl.h"
#include "api/user/SiteManager.h"

#include <QDialog>
#include <QPoint>

class QBoxLayout;
class QLabel;
class QLineEdit;
class QStackedWidget;
class QTabBar;

namespace Corvane {

class CMessageArea;
class VerificationCodeWidget;

/// Adds a remote site or edits a stored one. A site is stored, and the dialog closes, when the login to it succeeds.
class CAddSiteWidget : public QDialog
{
    Q_OBJECT

public:
    explicit CAddSiteWidget(QWidget* parent = nullptr);
    ~CAddSiteWidget() override;

    void SetSiteControl(CSiteControl* pSiteControl);
    void UnInit();

    void ResetToNewSite();
    /// The password has to be typed again.
    void SetEditSite(int iSiteId, const UserLogical::UserSiteInfo_t& site);
    void ClearPassword();

    // The owner answers SignalBtnOkClicked with one of the last two.
    /// The address as typed, and the port as a number.
    UserLogical::ServerAddress_t GetAddressAndPort() const;
    void StartSiteLogin();
    void ShowMessage(const QString& strText);

signals:
    /// The fields have passed their checks.
    void SignalBtnOkClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void OnBtnOkClicked();
    void OnCloseBthClicked();
    void OnTextEdited(const QString& strText);
    void OnTextChanged(const QString& strPassword);
    void OnSiteControlGeneralEvent(const Corvane::SiteMsg& msg);
    void OnCodeImageClick();
    void OnLoginByVerify(const UserLogical::VerifyLoginInfo& info);
    void OnSendVerifyCodeByMail();
    void OnVerifyClose();

private:
    struct FieldRow_t;
    enum Mode_e { AddMode = 0, EditMode = 1 };

    // AddSiteForm.cpp
    void InitUI();
    QWidget* CreateCenter(QWidget* parent);
    QLineEdit* CreateField(QWidget* parent, const FieldRow_t& row);
    QWidget* CreateCodeRow(QWidget* parent);
    void SetLoggingIn(bool bLogging);
    void SetCodeRowVisible(bool bVisible);
    static void SetNotice(QLineEdit* pField, bool bNotice);
    void SetUserPwdNotice(bool bUser, bool bPwd);
    /// Shows the text, sets the user and password marks and focuses the field. Always false, so that a check can
    /// return it.
    bool Refuse(QLineEdit* pField, const QString& strText, bool bUserMark = false, bool bPwdMark = false);
    bool FilterRootMouse(QEvent* event);

    // AddSiteWidget.cpp
    bool IsEditing() const { return m_iMode == EditMode; }
    bool IsDomainUser() const;
    bool CheckFields();
    bool CheckSiteName();
    bool CheckAddress();
    bool CheckPort();
    bool CheckUserName();
    bool CheckPassword();
    UserLogical::UserSiteInfo_t ReadSite() const;
    void OnServerFieldLeft();
    void RequestCodePicture();
    void HandleGenerateGraphicVerifyCodeResult(int iResult, int iLength, const QByteArray& picture);
    void HandleLoginSuccess();
    void HandleLoginFail(int iCode, int iDetail1, int iDetail2);
    void HandleLoginNeedVerify(const SiteMsg& msg);
    void FailLogin(const QString& strText);

    CSiteControl* m_pSiteControl = nullptr;
    int m_iMode = AddMode;
    int m_iSiteId = -1;
    int m_iLoginId = -1;
    /// What the pending login was started with; the second-factor dialog names its account and server.
    UserLogical::UserSiteInfo_t m_submitted;
    /// The server that the graphic code was last asked from.
    QString m_strLastAddress;
    int m_iLastPort = 0;
    VerificationCodeWidget* m_pVerifyWidget = nullptr;
    QPoint m_dragStart;
    bool m_bDragging = false;

    QWidget* m_pRoot;
    QBoxLayout* m_pCenterLayout;
    QTabBar* m_pMode;
    QLineEdit* m_pSiteName;
    QLineEdit* m_pAddress;
    QLineEdit* m_pPort;
    QLineEdit* m_pUserName;
    QLineEdit* m_pPassword;
    QWidget* m_pCodeRow;
    QLineEdit* m_pCode;
    QStackedWidget* m_pCodePages;
    QLabel* m_pCodePicture;
    CMessageArea* m_pMessage;
    QPushButton* m_pOk;
};

} // namespace Corvane
