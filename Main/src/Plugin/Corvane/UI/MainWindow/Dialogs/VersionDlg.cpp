#include "Corvane/MainWindow/Dialogs/VersionDlg.h"

#include "Corvane/Login/Widgets/FormParts.h"
#include "Corvane/MainWindow/ServerPages.h"
#include "Corvane/Startup/StartParam.h"
#include "Corvane/Update/Updater.h"
#include "base/Log.h"
#include "facade/GlobalInfo.h"
#include "widgets/Skin.h"
#include "widgets/WyButtons.h"
#include "widgets/WyMessageBox.h"

#include <QLabel>

namespace Corvane {

using namespace FormParts;

namespace {

constexpr QSize BaseSize(608, 424);
constexpr int BannerHeight = 52;
constexpr int PatchRowHeight = 36;
constexpr auto DefaultSecurityBaseline = "V2.1";

QLabel* CreateLabel(QWidget* parent, const char* pszName, const char* pszRole, Qt::Alignment alignment = Qt::AlignLeft)
{
    QLabel* pLabel = CreateText(parent, pszName, pszRole);
    pLabel->setWordWrap(false);
    pLabel->setAlignment(alignment | Qt::AlignVCenter);
    return pLabel;
}

QWidget* VersionRow(const char* pszName, const QString& strTitle, QLabel* pValue)
{
    QLabel* pTitle = CreateLabel(pValue->parentWidget(), pszName, "caption");
    pTitle->setText(strTitle);
    pTitle->setFixedSize(200, 20);
    return Row(new QWidget(pValue->parentWidget()), 20, {pTitle, pValue});
}

} // namespace

CVersionDlg::CVersionDlg(QWidget* parent) : WyDialog(parent)
{
    QWidget* pRoot = GetCentralWidget();
    m_pBanner = CreateBanner();
    m_pModel = CreateLabel(pRoot, "lbModelDetail", "title", Qt::AlignHCenter);
    m_pCopyright = CreateLabel(pRoot, "lbCopyright", "aside", Qt::AlignHCenter);
    auto* pLine = Create<QFrame>(pRoot, "line");
    pLine->setFrameShape(QFrame::HLine);
    Column(pRoot, 0,
           {m_pBanner, Create<QLabel>(pRoot, "logoLabel", {0, 72}), m_pModel, CreateVersions(), pLine,
            CreateDocuments(), Stretch, m_pCopyright},
           {32, 8, 32, 20});
    m_pBanner->hide();
    FitHeight();

    SetTitle(tr("About"));
    SetTitleTip(tr("About"));
    setObjectName("CVersionDlg");
    RMX::ApplyStyleSheet(this, "Corvane");
}

QWidget* CVersionDlg::CreateBanner()
{
    QWidget* pStrip = Create(this, "wgtPatchStrip", {0, 40});
    auto* pText = Create<QLabel>(pStrip, "lbPatch");
    pText->setText(tr("New client fix pack is available"));
    auto* pUpdate = Create<WYGUI::WyPushButton>(pStrip, "btnUpdatePatch", {0, 28});
    pUpdate->setText(tr("Update"));
    connect(pUpdate, &QPushButton::clicked, this, &CVersionDlg::OnUpdatePatch);
    Row(pStrip, 8, {Create<QLabel>(pStrip, "lblIcon", {20, 20}), pText, Stretch, pUpdate}, {12, 0, 6, 0});
    return Column(Create(this, "wgtPatchUpdate", {0, BannerHeight}), 0, {Stretch, pStrip});
}

QWidget* CVersionDlg::CreateVersions()
{
    QWidget* pBox = Create(this, "wgtVersions");
    m_pServerVersion = CreateLabel(pBox, "lbPlatformVersion", "");
    m_pPatchVersion = CreateLabel(pBox, "lbPatchesVersion", "");
    m_pClientVersion = CreateLabel(pBox, "verContent", "");
    m_pSecurityVersion = CreateLabel(pBox, "SecContent", "");
    m_pPatchRow = VersionRow("lbPatches", tr("Fix Pack Version"), m_pPatchVersion);
    m_pPatchRow->setObjectName("patchesWidget");
    return Column(pBox, 16,
                  {VersionRow("lbPlatform", tr("Server Version"), m_pServerVersion), m_pPatchRow,
                   VersionRow("lbClient", tr("Client Version"), m_pClientVersion),
                   VersionRow("lbSecurity", tr("Security Baseline Version"), m_pSecurityVersion)},
                  {47, 16, 47, 16});
}

QWidget* CVersionDlg::CreateDocuments()
{
    const QString strLanguage = GetDocumentLanguage();
    QWidget* pLicence = CreateDocumentButton("m_btnLicense", tr("Software License Agreement"),
                                             "license/" + strLanguage + "/software-license-agreement.pdf");
    QWidget* pOpenSource =
        CreateDocumentButton("m_btnOpenSource", tr("Open Source Software Notice"), "open-source/en/open-source.pdf");
    QWidget* pPrivacy =
        CreateDocumentButton("m_btnPersonalData", tr("Personal Information Processing Statement"),
                             "privacy/" + strLanguage + "/personal-information-processing-statement.pdf");
    return Column(new QWidget(this), 10, {Row(new QWidget(this), 10, {pLicence, pOpenSource}), pPrivacy},
                  {47, 16, 47, 0});
}

QWidget* CVersionDlg::CreateDocumentButton(const char* pszName, const QString& strText, const QString& strPath)
{
    auto* pButton = Create<WYGUI::WySubPushButton>(this, pszName, {0, FieldHeight});
    SetTextAndTip(pButton, strText);
    pButton->setAutoDefault(false);
    connect(pButton, &QPushButton::clicked, this,
            [this, strPath] { OpenDocument(GetServerAddress(m_pManager, "/upload/file/" + strPath), this); });
    return pButton;
}

void CVersionDlg::SetVersionInfo(const UserLogical::ServerVersionInfo_t& version)
{
    const QString strServerVersion = QString::fromStdString(version.strVersion);
    m_pModel->setText(Vicore::CGlobalInfo::Instance().GetModelByVersion(strServerVersion));
    m_pServerVersion->setText(strServerVersion);
    m_pPatchVersion->setText(QString::fromStdString(version.strPatchVersion));
    m_pPatchRow->setHidden(version.strPatchVersion.empty());
    m_pClientVersion->setText(QString("V%1.%2").arg(GetStartParamVersion(), GetStartParamVersionTag()));
    m_pSecurityVersion->setText(version.strSecurityBaseline.empty() ? DefaultSecurityBaseline
                                                                    : version.strSecurityBaseline.c_str());
    m_pCopyright->setText(QString::fromStdString(version.strCopyright));
    FitHeight();
}

void CVersionDlg::RefreshPatchBanner()
{
    m_pBanner->setHidden(IsClientPatchCurrent());
    FitHeight();
}

void CVersionDlg::FitHeight()
{
    const int iExtra = (m_pBanner->isHidden() ? 0 : BannerHeight) + (m_pPatchRow->isHidden() ? 0 : PatchRowHeight);
    setFixedSize(BaseSize + QSize(0, iExtra));
}

void CVersionDlg::OnUpdatePatch()
{
    if (WYGUI::WyMessageBox::Confirm(this, tr("Prompt"), tr("Would you like to install the new client fix pack?")))
        done(UpdateRequested);
}

bool CVersionDlg::StartPatchUpdater(const QString& strPath)
{
    const Vicore::CGlobalInfo& global = Vicore::CGlobalInfo::Instance();
    const QString path = strPath.trimmed();
    if (path.isEmpty()) {
        KLOG_ERROR("Patch Road is empty.");
        return false;
    }
    const QString port = QString::number(global.GetPort());
    return LaunchPatchUpdater(DownloadScheme(), global.GetIP(), port, MakeDownloadAddress(global.GetIP(), port, path),
                              GetStartParamBuildNumber(), GetStartParamVersionTag());
}

} // namespace Corvane
