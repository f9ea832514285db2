#pragma once

#include "widgets/WyCustomDialog.h"

namespace WYGUI {
class WyAlertTip;
class WyLineEdit;
} // namespace WYGUI

namespace Vicore {

class CInterfaceSetManager;
class CVerifyPasswordManager;

/// Asks the user who is logged in for the password again. Accepted only when the server has found it right.
class CVerifyPasswordDlg : public WYGUI::WyCustomDialog
{
    Q_OBJECT

public:
    explicit CVerifyPasswordDlg(QWidget* pParent = nullptr);
    ~CVerifyPasswordDlg() override;

    void Init(CInterfaceSetManager* pFacade);
    /// The line that says why the password is asked for.
    void ShowWidgetTip(bool bShow);
    /// The entry for the operation log when wrong passwords lock the account here.
    void SetMoudleContent(const QString& strLogCode, const QString& strText);
    void ResetUI();

protected:
    void showEvent(QShowEvent* pEvent) override;
    void hideEvent(QHideEvent* pEvent) override;

private:
    void OnOkClicked();
    void OnUpdateErrorTime(int iErrorTimes, int iLockMinutes);
    void OnErrorTimeChange(int iRemainTime);
    void OnCheckFailed(int iResult);
    void ShowState(const QString& strMessage, bool bInputEnabled);

    WYGUI::WyAlertTip* m_pTip;
    WYGUI::WyLineEdit* m_pUserName;
    WYGUI::WyLineEdit* m_pPassword;
    QLabel* m_pMessage;

    CInterfaceSetManager* m_pFacade = nullptr;
    CVerifyPasswordManager* m_pVerifier;
    QString m_strLogCode;
    QString m_strLogText;
    /// The verifier also answers other dialogs.
    bool m_bChecking = false;
};

} // namespace Vicore
