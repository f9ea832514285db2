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

#include <QBoxLayout>
#include <QLabel>

namespace Corvane {

using namespace FormParts;

namespace {

constexpr QSize BaseSize(608, 424);
constexpr int BannerHeight = 52;
constexpr int PatchRowHeight = 36;
constexpr auto DefaultSecurityBaseline = "V2.1";
constexpr int NameWidth = 200;
constexpr int ValueWidth = 300;
constexpr QSize DocumentButtonSize(220, 32);
constexpr int WidestDocumentButton = 500;

QLabel* CreateLabel(QWidget* parent, const char* pszName, const char* pszRole, Qt::Alignment alignment)
{
    QLabel* pLabel = CreateText(parent, pszName, pszRole);
    pLabel->setWordWrap(false);
    pLabel->setAlignment(alignment);
    return pLabel;
}

template <class Layout>
Layout* CreateLayout(const char* pszName, int iSpacing, QMargins margins = {}, QWidget* pOwner = nullptr)
{
    auto* pLayout = pOwner ? new Layout(pOwner) : new Layout;
    pLayout->setObjectName(pszName);
    pLayout->setSpacing(iSpacing);
    pLayout->setContentsMargins(margins);
    return pLayout;
}

/// A name and its value side by side.
QHBoxLayout* VersionRow(const char* pszLayout, QLabel* pName, const QString& strName, QLabel* pValue)
{
    pName->setText(strName);
    pName->setFixedWidth(NameWidth);
    pValue->setFixedWidth(ValueWidth);
    auto* pRow = CreateLayout<QHBoxLayout>(pszLayout, 20);
    pRow->addWidget(pName);
    pRow->addWidget(pValue);
    return pRow;
}

void AddCentred(QHBoxLayout* pLayout, std::initializer_list<QWidget*> widgets)
{
    pLayout->addStretch();
    for (QWidget* pWidget : widgets)
        pLayout->addWidget(pWidget);
    pLayout->addStretch();
}

} // namespace

CVersionDlg::CVersionDlg(QWidget* parent) : WyDialog(parent)
{
    QWidget* pRoot = GetCentralWidget();
    auto* verticalLayout_3 = CreateLayout<QVBoxLayout>("verticalLayout_3", 0, {}, pRoot);
    QWidget* dlgBg = Create(pRoot, "dlgBg");
    verticalLayout_3->addWidget(dlgBg);
    auto* verticalLayout_2 = CreateLayout<QVBoxLayout>("verticalLayout_2", 0, {}, dlgBg);

    // The offer of a pending fix pack
    m_pBanner = Create(dlgBg, "wgtPatchUpdate");
    auto* verticalLayout_5 = CreateLayout<QVBoxLayout>("verticalLayout_5", 0, {32, 20, 32, 0}, m_pBanner);
    QWidget* widget_3 = Create(m_pBanner, "widget_3", {0, 32});
    verticalLayout_5->addWidget(widget_3);
    auto* horizontalLayout_8 = CreateLayout<QHBoxLayout>("horizontalLayout_8", 4, {8, 0, 8, 0}, widget_3);
    horizontalLayout_8->addWidget(Create<QLabel>(widget_3, "lblIcon", {20, 20}));
    auto* lbPatch = Create<QLabel>(widget_3, "lbPatch");
    lbPatch->setText(tr("New client fix pack is available"));
    lbPatch->setAlignment(Qt::AlignCenter);
    horizontalLayout_8->addWidget(lbPatch);
    horizontalLayout_8->addStretch();
    auto* btnUpdatePatch = Create<QPushButton>(widget_3, "btnUpdatePatch", {60, 25});
    btnUpdatePatch->setText(tr("Update"));
    horizontalLayout_8->addWidget(btnUpdatePatch);
    verticalLayout_2->addWidget(m_pBanner);

    // The logo
    QWidget* widget = Create(dlgBg, "widget");
    widget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* horizontalLayout_2 = CreateLayout<QHBoxLayout>("horizontalLayout_2", 0, {0, 20, 0, 0}, widget);
    auto* logoLabel = Create<QLabel>(widget, "logoLabel", {160, 72});
    logoLabel->setAlignment(Qt::AlignCenter);
    AddCentred(horizontalLayout_2, {logoLabel});
    verticalLayout_2->addWidget(widget);

    // The versions
    QWidget* widget_2 = Create(dlgBg, "widget_2");
    auto* verticalLayout_6 = CreateLayout<QVBoxLayout>("verticalLayout_6", 0, {}, widget_2);
    m_pModel = CreateLabel(widget_2, "lbModelDetail", "title", Qt::AlignCenter);
    verticalLayout_6->addWidget(m_pModel);
    auto* verticalLayout_4 = CreateLayout<QVBoxLayout>("verticalLayout_4", 16, {44, 20, 44, 20});
    const auto name = [&](QWidget* pParent, const char* pszName) {
        return CreateLabel(pParent, pszName, "caption", Qt::AlignLeft | Qt::AlignVCenter);
    };
    const auto value = [&](QWidget* pParent, const char* pszName) {
        return CreateLabel(pParent, pszName, "", Qt::AlignLeft | Qt::AlignVCenter);
    };
    m_pServerVersion = value(widget_2, "lbPlatformVersion");
    verticalLayout_4->addLayout(
        VersionRow("horizontalLayout_4", name(widget_2, "lbPlatform"), tr("Server Version"), m_pServerVersion));
    m_pPatchRow = Create(widget_2, "patchesWidget");
    m_pPatchVersion = value(m_pPatchRow, "lbPatchesVersion");
    auto* horizontalLayout_5 =
        VersionRow("horizontalLayout_5", name(m_pPatchRow, "lbPatches"), tr("Fix Pack Version"), m_pPatchVersion);
    horizontalLayout_5->setContentsMargins(0, 0, 0, 0);
    m_pPatchRow->setLayout(horizontalLayout_5);
    verticalLayout_4->addWidget(m_pPatchRow);
    m_pClientVersion = value(widget_2, "verContent");
    verticalLayout_4->addLayout(
        VersionRow("horizontalLayout_6", name(widget_2, "lbClient"), tr("Client Version"), m_pClientVersion));
    m_pSecurityVersion = value(widget_2, "SecContent");
    verticalLayout_4->addLayout(VersionRow("horizontalLayout_7", name(widget_2, "lbSecurity"),
                                           tr("Security Baseline Version"), m_pSecurityVersion));
    verticalLayout_6->addLayout(verticalLayout_4);
    verticalLayout_2->addWidget(widget_2);

    // The documents and the copyright
    auto* verticalLayout_7 = CreateLayout<QVBoxLayout>("verticalLayout_7", 20, {32, 0, 32, 32});
    auto* line = Create<QFrame>(dlgBg, "line");
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    verticalLayout_7->addWidget(line);
    const auto document = [&](const char* pszName, const QString& strText) {
        auto* pButton = Create<WYGUI::WySubPushButton>(dlgBg, pszName, DocumentButtonSize);
        SetTextAndTip(pButton, strText);
        pButton->setAutoDefault(false);
        return pButton;
    };
    auto* m_btnLicense = document("m_btnLicense", tr("Software License Agreement"));
    auto* m_btnOpenSource = document("m_btnOpenSource", tr("Open Source Software Notice"));
    auto* horizontalLayout = CreateLayout<QHBoxLayout>("horizontalLayout", 10);
    AddCentred(horizontalLayout, {m_btnLicense, m_btnOpenSource});
    verticalLayout_7->addLayout(horizontalLayout);
    auto* m_btnPersonalData = Create<WYGUI::WySubPushButton>(dlgBg, "m_btnPersonalData");
    SetTextAndTip(m_btnPersonalData, tr("Personal Information Processing Statement"));
    m_btnPersonalData->setAutoDefault(false);
    m_btnPersonalData->setMinimumSize(DocumentButtonSize);
    m_btnPersonalData->setMaximumSize(WidestDocumentButton, DocumentButtonSize.height());
    auto* horizontalLayout_9 = CreateLayout<QHBoxLayout>("horizontalLayout_9", 10);
    AddCentred(horizontalLayout_9, {m_btnPersonalData});
    verticalLayout_7->addLayout(horizontalLayout_9);
    m_pCopyright = CreateLabel(dlgBg, "lbCopyright", "aside", Qt::AlignCenter);
    verticalLayout_7->addWidget(m_pCopyright);
    verticalLayout_2->addLayout(verticalLayout_7);

    SetTitle(tr("About"));
    SetTitleTip(tr("About"));
    connect(m_btnLicense, &QPushButton::clicked, this, &CVersionDlg::OnBtnLicense);
    connect(m_btnOpenSource, &QPushButton::clicked, this, &CVersionDlg::OnBtnOpenSource);
    connect(m_btnPersonalData, &QPushButton::clicked, this, &CVersionDlg::OnBtnPersonalData);
    connect(btnUpdatePatch, &QPushButton::clicked, this, &CVersionDlg::OnUpdatePatch);
    m_pBanner->hide();
    setFixedSize(BaseSize);
    setObjectName("CVersionDlg");
    RMX::ApplyStyleSheet(this, "Corvane");
}

void CVersionDlg::SetInterfaceSetManager(Vicore::CInterfaceSetManager* pManager)
{
    if (pManager && !m_pManager)
        m_pManager = pManager;
}

void CVersionDlg::OnBtnLicense()
{
    OpenDocument(Document_e::Licence);
}

void CVersionDlg::OnBtnOpenSource()
{
    OpenDocument(Document_e::OpenSource);
}

void CVersionDlg::OnBtnPersonalData()
{
    OpenDocument(Document_e::PersonalData);
}

void CVersionDlg::OpenDocument(Document_e eDocument)
{
    const QString strAddress = GetServerAddress(m_pManager);
    if (strAddress.isEmpty())
        return;
    QString strPath;
    switch (eDocument) {
    case Document_e::Licence:
        strPath = "/upload/file/license/" + GetDocumentLanguage() + "/software-license-agreement.pdf";
        break;
    case Document_e::OpenSource:
        strPath = "/upload/file/open-source/en/open-source.pdf";
        break;
    case Document_e::PersonalData:
        strPath = "/upload/file/privacy/" + GetDocumentLanguage() + "/personal-information-processing-statement.pdf";
        break;
    }
    Corvane::OpenDocument(strAddress + strPath, this);
}

int CVersionDlg::SetVersionInfo(const UserLogical::ServerVersionInfo_t& version)
{
    const QString strServerVersion = QString::fromStdString(version.strVersion);
    m_pClientVersion->setText(QString("V%1.%2").arg(GetStartParamVersion(), GetStartParamVersionTag()));
    m_pSecurityVersion->setText(version.strSecurityBaseline.empty() ? DefaultSecurityBaseline
                                                                    : version.strSecurityBaseline.c_str());
    m_pModel->setText(Vicore::CGlobalInfo::Instance().GetModelByVersion(strServerVersion));
    if (!strServerVersion.isEmpty())
        m_pServerVersion->setText(strServerVersion);
    const int iHeight = BaseSize.height() + (m_pBanner->isHidden() ? 0 : BannerHeight);
    if (version.strPatchVersion.empty()) {
        setFixedSize(BaseSize.width(), iHeight);
        m_pPatchRow->hide();
    } else {
        setFixedSize(BaseSize.width(), iHeight + PatchRowHeight);
        m_pPatchRow->show();
        m_pPatchVersion->setText(QString::fromStdString(version.strPatchVersion));
    }
    m_pCopyright->setText(QString::fromStdString(version.strCopyright));
    return 0;
}

void CVersionDlg::RefreshPatchBanner()
{
    const int iHeight = BaseSize.height() + (m_pPatchRow->isHidden() ? 0 : PatchRowHeight);
    if (IsClientPatchCurrent()) {
        setFixedSize(BaseSize.width(), iHeight);
        m_pBanner->hide();
    } else {
        setFixedSize(BaseSize.width(), iHeight + BannerHeight);
        m_pBanner->show();
    }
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
    // The updater is given the server's scheme, address and port beside the path, which must lie on that server:
    // a path that does not start with "/" would name another host once they are joined.
    if (!path.startsWith('/')) {
        KLOG_ERROR("The fix pack's path does not lie on the server.");
        return false;
    }
    return LaunchPatchUpdater(DownloadScheme(), global.GetIP(), QString::number(global.GetPort()), strPath,
                              GetStartParamBuildNumber(), GetStartParamVersionTag());
}

} // namespace Corvane
