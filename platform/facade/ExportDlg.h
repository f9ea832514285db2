#pragma once

#include "widgets/WyCustomDialog.h"

namespace WYGUI {
class WyLineEdit;
}

namespace Vicore {

class CInterfaceSetManager;

/// The operation-log entry that is written when wrong passwords lock the account.
struct SaveLogInfo
{
    QString strLogCode;
    QString strText;
};

struct ExportParam_t
{
    QString strFolder;
};

/// Lets a user who has shown the password choose where a file is saved.
class CExportDlg : public WYGUI::WyCustomDialog
{
    Q_OBJECT

public:
    explicit CExportDlg(QWidget* pParent = nullptr);

    void Init(CInterfaceSetManager* pFacade);
    void UnInit();
    void SetTitleName(const QString& strTitle) { SetTitle(strTitle); }
    void SetFailedLogInfo(const SaveLogInfo& log) { m_failedLog = log; }

    /// Asks for the password; SignalQuerySafePasswordResult follows.
    void QuerySafePassword();
    /// Asks for the folder. Rejected at once unless the password has just been found right.
    int DirectExec();
    ExportParam_t GetExportParam() const;

signals:
    void SignalQuerySafePasswordResult(bool bSuccess);

private:
    void Browse();
    void OnOkClicked();

    WYGUI::WyLineEdit* const m_pFolder;
    CInterfaceSetManager* m_pFacade = nullptr;
    SaveLogInfo m_failedLog;
    bool m_bVerified = false;
};

} // namespace Vicore
