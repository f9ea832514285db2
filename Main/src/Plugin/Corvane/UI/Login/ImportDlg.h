#pragma once

#include "widgets/WyDialog.h"

namespace Vicore {
class CInterfaceSetManager;
}
namespace WYGUI {
class WyFileUpload;
}

namespace Corvane {

/// Lets the user choose the certificate that secured connections trust, or forget it again.
class CImportDlg : public WYGUI::WyDialog
{
    Q_OBJECT

public:
    explicit CImportDlg(QWidget* parent = nullptr);

    void SetInterfaceSetManager(Vicore::CInterfaceSetManager* pManager) { m_pInterfaceSetManager = pManager; }
    /// Lists the certificate that is in force.
    void LoadCertificateRecord();

    /// Copies the file into the certificate folder and puts it in force. A failure changes nothing.
    void Import(const QString& chosenPath);
    bool IsImported() const { return m_bImported; }

private:
    void OnUploadButtonClicked();
    void OnCloseButtonClicked();
    bool SaveCertificatePath(const QString& path);

    WYGUI::WyFileUpload* m_pUpload;
    Vicore::CInterfaceSetManager* m_pInterfaceSetManager = nullptr;
    bool m_bImported = false;
};

} // namespace Corvane
