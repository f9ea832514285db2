#pragma once

#include "api/user/SiteManager.h"

#include <QDialog>

#include <optional>

class QLabel;
class QLineEdit;
class QStackedWidget;
class QTabBar;

namespace Corvane {

class CMessageArea;
class CSiteControl;
class VerificationCodeWidget;
struct SecondFactor_t;
struct SiteMsg;

/// Adds a remote site or edits a stored one. A site is stored, and the dialog closes, when the login to it succeeds.
class CAddSiteWidget : public QDialog
{
    Q_OBJECT

public:
    explicit CAddSiteWidget(QWidget* parent = nullptr);

    void SetSiteControl(CSiteControl* pSiteControl);
    void UnInit();

    void ResetToNewSite();
    /// The password has to be typed again.
    void SetEditSite(int iSiteId, const UserLogical::UserSiteInfo_t& site);
    void ClearPassword();

    // The owner answers SignalBtnOkClicked with one of the last two.
    UserLogical::ServerAddress_t GetAddressAndPort() const;
    void StartSiteLogin();
    void ShowMessage(const QString& strText);

signals:
    /// The fields have passed their checks.
    void SignalBtnOkClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    struct FieldRow_t;

    // AddSiteForm.cpp
    void InitUI();
    QWidget* CreateFields();
    QLineEdit* CreateField(const FieldRow_t& row);
    QWidget* CreateCodeRow();
    void SetLoggingIn(bool bLogging);
    void SetCodeRowVisible(bool bVisible);
    /// Shows the text, marks and focuses the field. Always false, so that a check can return it.
    bool Refuse(QLineEdit* pField, const QString& strText);
    void ClearMarks();
    void OnTextChanged(const QString& strPassword);

    // AddSiteWidget.cpp
    bool IsEditing() const { return m_iSiteId > 0; }
    bool IsDomainUser() const;
    bool CheckFields();
    bool CheckSiteName();
    bool CheckAddress();
    bool CheckFilled(QLineEdit* pField, const QString& strText);
    UserLogical::UserSiteInfo_t ReadSite() const;
    void OnBtnOkClicked();
    void OnCloseBthClicked();
    void OnServerFieldLeft();
    void OnCodeImageClick();
    void OnSiteControlGeneralEvent(const SiteMsg& msg);
    void HandleGenerateGraphicVerifyCodeResult(int iResult, int iLength, const QByteArray& picture);
    void HandleLoginSuccess();
    void HandleLoginFail(int iCode, int iDetail1, int iDetail2);
    void HandleLoginNeedVerify(const SecondFactor_t& factor);
    void FailLogin(const QString& strText);
    void OnVerifyClose();

    CSiteControl* m_pSiteControl = nullptr;
    int m_iSiteId = -1;
    int m_iLoginId = -1;
    UserLogical::UserSiteInfo_t m_submitted;
    /// The server that the graphic code was last asked from.
    UserLogical::ServerAddress_t m_codeServer;
    VerificationCodeWidget* m_pVerifyWidget = nullptr;
    std::optional<QPoint> m_grabPoint;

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
