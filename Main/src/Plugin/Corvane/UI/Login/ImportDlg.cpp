#include "Corvane/Login/ImportDlg.h"

#include "Corvane/Login/Widgets/FormParts.h"
#include "Corvane/Startup/SdkWrappers.h"
#include "base/File.h"
#include "base/GlobalDataCenter.h"
#include "base/Log.h"
#include "facade/UserAccess.h"
#include "widgets/WyFileUpload.h"

#include <QFileDialog>

using WYGUI::WyFileUpload;

namespace Corvane {

namespace {

QString MakeCertificateFolder()
{
    const std::string folder = Common::CGlobalDataCenter::GetInstance()->GetLocalDataDirPath_UTF8() + "/CERT/";
    Common::MakeDir(folder);
    return QString::fromStdString(folder);
}

/// A file that is already there is replaced only by a complete copy.
bool CopyFile(const QString& from, const QString& to)
{
    const auto contents = QFileInfo(from).isFile() ? Common::ReadFile(from.toStdString()) : std::nullopt;
    return contents && Common::WriteFileAtomically(to.toStdString(), *contents);
}

} // namespace

CImportDlg::CImportDlg(QWidget* parent)
    : WyDialog(parent), m_pUpload(FormParts::Create<WyFileUpload>(GetCentralWidget(), "wgtImport"))
{
    setObjectName("CImportDlg");
    SetTitle(tr("Upload"));
    setFixedSize(484, 188);
    setFocusPolicy(Qt::StrongFocus);
    FormParts::Column(GetCentralWidget(), 0, {m_pUpload}, {32, 20, 32, 20});

    m_pUpload->SetMaxFileCount(1);
    connect(m_pUpload, &WyFileUpload::SignalUploadButtonClicked, this, &CImportDlg::OnUploadButtonClicked);
    connect(m_pUpload, &WyFileUpload::SignalCloseButtonClicked, this, &CImportDlg::OnCloseButtonClicked);
}

void CImportDlg::LoadCertificateRecord()
{
    const auto* pStore = Vicore::GetLoginStore(m_pInterfaceSetManager);
    if (!pStore)
        return;
    const QString name = QFileInfo(QString::fromStdString(pStore->GetCertificateSettings().strPath)).fileName();
    if (!name.isEmpty())
        m_pUpload->AddRecord({{}, name});
}

void CImportDlg::OnUploadButtonClicked()
{
    const QString path = QFileDialog::getOpenFileName(this, tr("Select Certificate"), MakeCertificateFolder(), "*.crt");
    if (!path.isEmpty())
        Import(path);
}

void CImportDlg::Import(const QString& chosenPath)
{
    const QString name = QFileInfo(chosenPath).fileName();
    const QString target = MakeCertificateFolder() + name;
    if (QFileInfo(target) != QFileInfo(chosenPath) && !CopyFile(chosenPath, target)) {
        KLOG_ERROR("File [%s] copy failed!", qUtf8Printable(chosenPath));
        return;
    }
    if (SaveCertificatePath(target))
        m_pUpload->AddRecord({{}, name});
}

void CImportDlg::OnCloseButtonClicked()
{
    if (SaveCertificatePath({}))
        m_pUpload->ClearRecords();
}

/// Stores the path and, when that has worked, tells the SDKs.
bool CImportDlg::SaveCertificatePath(const QString& path)
{
    auto* pStore = Vicore::GetLoginStore(m_pInterfaceSetManager);
    if (!pStore || !pStore->SetCertificatePath(path.toStdString()))
        return false;
    m_bImported = !path.isEmpty();
    SetSDKCertificatePath(path.toStdString());
    return true;
}

} // namespace Corvane
