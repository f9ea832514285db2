#include "facade/ExportDlg.h"

#include "facade/LocalSettings.h"
#include "facade/VerifyPasswordDlg.h"
#include "widgets/WyButtons.h"
#include "widgets/WyFolderDialog.h"
#include "widgets/WyLabels.h"
#include "widgets/WyLineEdit.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>

namespace Vicore {

CExportDlg::CExportDlg(QWidget* pParent) : WyCustomDialog(OkCancel, pParent), m_pFolder(new WYGUI::WyLineEdit)
{
    setObjectName("CExportDlg");
    setFixedWidth(480);
    m_pFolder->setObjectName("edtFolder");
    auto* pBrowse = new WYGUI::WySubPushButton(tr("Browse"));

    auto* pLayout = new QGridLayout(GetCentralWidget());
    pLayout->setContentsMargins(24, 12, 24, 24);
    pLayout->setSpacing(8);
    pLayout->addWidget(new WYGUI::WyTitleLabel(tr("Save to")), 0, 0);
    pLayout->addWidget(m_pFolder, 1, 0);
    pLayout->addWidget(pBrowse, 1, 1);

    connect(pBrowse, &QAbstractButton::clicked, this, &CExportDlg::Browse);
    connect(this, &WyCustomDialog::SignalOkButtonClicked, this, &CExportDlg::OnOkClicked);
}

void CExportDlg::Init(CInterfaceSetManager* pFacade)
{
    m_pFacade = pFacade;
    m_pFolder->setText(QString::fromStdString(ReadFileStorageConfig(pFacade).strRecordPath));
}

void CExportDlg::UnInit()
{
    m_pFacade = nullptr;
    m_bVerified = false;
    reject();
}

void CExportDlg::QuerySafePassword()
{
    auto* pDialog = new CVerifyPasswordDlg(parentWidget());
    pDialog->setAttribute(Qt::WA_DeleteOnClose);
    pDialog->Init(m_pFacade);
    pDialog->SetMoudleContent(m_failedLog.strLogCode, m_failedLog.strText);
    const auto report = [this](int iResult) {
        m_bVerified = iResult == Accepted && m_pFacade;
        emit SignalQuerySafePasswordResult(m_bVerified);
    };
    connect(pDialog, &QDialog::finished, this, report, Qt::QueuedConnection);
    pDialog->open();
}

int CExportDlg::DirectExec()
{
    return std::exchange(m_bVerified, false) ? exec() : Rejected;
}

ExportParam_t CExportDlg::GetExportParam() const
{
    return {m_pFolder->text()};
}

void CExportDlg::Browse()
{
    WYGUI::WyFolderDialog::Choose(this, tr("Save to"), m_pFolder->text(),
                                  [this](const QString& strFolder) { m_pFolder->setText(strFolder); });
}

void CExportDlg::OnOkClicked()
{
    const QString strFolder = m_pFolder->text();
    if (QDir::isAbsolutePath(strFolder) && QDir().mkpath(strFolder) && QFileInfo(strFolder).isWritable())
        accept();
    else
        m_pFolder->showErrorHint(tr("Files cannot be saved in this folder."));
}

} // namespace Vicore
