#pragma once

#include "widgets/WyDialog.h"

class QLabel;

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

    /// Only the first facade handed in counts.
    void SetInterfaceSetManager(Vicore::CInterfaceSetManager* pManager);
    /// Always 0.
    int SetVersionInfo(const UserLogical::ServerVersionInfo_t& version);
    void RefreshPatchBanner();

    /// `strPath` lies on the current server. False, with the reason in the log, when nothing was started.
    static bool StartPatchUpdater(const QString& strPath);

public slots:
    void OnBtnLicense();
    void OnBtnOpenSource();
    void OnBtnPersonalData();
    /// Closes the box with UpdateRequested once the user confirms.
    void OnUpdatePatch();

private:
    enum class Document_e { Licence = 0, OpenSource = 1, PersonalData = 2 };

    /// On the server of the current login, in the client's language where there is a choice.
    void OpenDocument(Document_e eDocument);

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
