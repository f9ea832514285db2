#pragma once

#include "widgets/WyDialog.h"

namespace UserLogical {
struct ServerVersionInfo_t;
}
namespace Vicore {
class CInterfaceSetManager;
}

namespace Corvane {

/// The about box: the versions of server and client, the legal documents, and the offer of a pending fix pack.
class CVersionDlg : public WYGUI::WyDialog
{
    Q_OBJECT

public:
    /// The result when the user wants the fix pack installed.
    static constexpr int UpdateRequested = 2;

    explicit CVersionDlg(QWidget* parent = nullptr);

    void SetInterfaceSetManager(Vicore::CInterfaceSetManager* pManager) { m_pManager = pManager; }
    void SetVersionInfo(const UserLogical::ServerVersionInfo_t& version);
    void RefreshPatchBanner();

    /// `strPath` lies on the current server. False, with the reason in the log, when nothing was started.
    static bool StartPatchUpdater(const QString& strPath);

private:
    QWidget* CreateBanner();
    QWidget* CreateVersions();
    QWidget* CreateDocuments();
    QWidget* CreateDocumentButton(const char* pszName, const QString& strText, const QString& strPath);
    void FitHeight();
    void OnUpdatePatch();

    Vicore::CInterfaceSetManager* m_pManager = nullptr;
    QWidget* m_pBanner;
    QWidget* m_pPatchRow;
    QLabel* m_pModel;
    QLabel* m_pServerVersion;
    QLabel* m_pPatchVersion;
    QLabel* m_pClientVersion;
    QLabel* m_pSecurityVersion;
    QLabel* m_pCopyright;
};

} // namespace Corvane
