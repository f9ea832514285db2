#include "Corvane/MainWindow/Home/HomePage.h"

#include "Corvane/Login/Widgets/FormParts.h"
#include "Corvane/MainWindow/Home/CardShadow.h"
#include "Corvane/MainWindow/Home/HomeManagerButton.h"
#include "Corvane/MainWindow/Home/VideoOverview.h"
#include "Corvane/MainWindow/ServerPages.h"
#include "Corvane/Shell/WidgetIds.h"
#include "api/MenuRight.h"
#include "api/user/UserManager.h"
#include "facade/InterfaceSetManager.h"
#include "widgets/Skin.h"

#include <QDesktopServices>
#include <QLabel>
#include <QLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyle>
#include <QUrl>

#include <algorithm>

namespace Corvane {

using namespace FormParts;

/// An entry opens a tool module, or else calls its action.
struct CHomePage::ManagementRow_t
{
    const char* pszName;
    const char* pszText;
    const char* pszRight;
    const char* pszWidgetId;
    void (CHomePage::*action)() = nullptr;
};

const CHomePage::ManagementRow_t CHomePage::ManagementRows[] = {
    {"btnShortCut", QT_TR_NOOP("Quick Commands"), nullptr, nullptr, &CHomePage::SignalBtnShortCutClicked},
    {"btnIPSperak", QT_TR_NOOP("IP Speaker"), MenuRight::IPSpeaker, nullptr, &CHomePage::SignalIpspeakerClicked},
    {"btnGroupTalk", QT_TR_NOOP("Group Talk"), MenuRight::GroupTalk, nullptr, &CHomePage::OnIntellilClicked},
    {"btnAPIDebugTool", QT_TR_NOOP("API Debugging Tool"), MenuRight::ApiDebugTool, nullptr,
     &CHomePage::OnBtnOpenAPIDebugTool},
    {"btnDownloadCenter", QT_TR_NOOP("Video Download"), MenuRight::VideoDownload, WidgetId::DownloadCenter},
    {"btnTaskCenter", QT_TR_NOOP("Task Center"), nullptr, WidgetId::TaskCenter},
    {"btnLocalPic", QT_TR_NOOP("Local Images"), nullptr, nullptr, &CHomePage::SignalOpenLocalPicturePath},
    {"btnLocalVideo", QT_TR_NOOP("Local Videos"), nullptr, WidgetId::LocalVideo},
    {"btnLocalSetting", QT_TR_NOOP("Local Settings"), nullptr, WidgetId::LocalConfig},
    {"btnLogs", QT_TR_NOOP("Logs"), MenuRight::Logs, WidgetId::LogManager},
    {"btnHelp", QT_TR_NOOP("Help"), nullptr, nullptr, &CHomePage::OnBtnOpenHelpPdf},
};

namespace {

constexpr QSize PageButtonSize(56, 52);
constexpr int SideColumnWidth = 344;

QWidget* CreateColumnTitle(QWidget* parent, const char* pszName, const char* pszLabelName, const QString& strText)
{
    QWidget* pBox = Create(parent, pszName, {0, 52});
    auto* pLabel = Create<QLabel>(pBox, pszLabelName);
    pLabel->setProperty("role", "title");
    pLabel->setText(strText);
    return Row(pBox, 0, {pLabel}, {20, 0, 20, 0});
}

QScrollArea* CreateScrollArea(QWidget* parent, const char* pszName, QWidget* pContents)
{
    auto* pArea = Create<QScrollArea>(parent, pszName);
    pArea->setFrameShape(QFrame::NoFrame);
    pArea->setFocusPolicy(Qt::NoFocus);
    pArea->setWidgetResizable(true);
    pArea->setWidget(pContents);
    return pArea;
}

} // namespace

CHomePage::CHomePage(QWidget* parent) : QWidget(parent), m_pRoot(Create(this, "wgtRoot"))
{
    Column(this, 0, {m_pRoot});
    Row(m_pRoot, 0, {CreatePageButtons(), CreateCentre(), CreateSideColumn()});
    m_pTopShadow = new CCardShadow(CCardShadow::Edge_e::Top, m_pRoot);
    m_pBottomShadow = new CCardShadow(CCardShadow::Edge_e::Bottom, m_pRoot);
    setObjectName("CHomePage");
    RMX::ApplyStyleSheet(this, "Corvane");
}

QWidget* CHomePage::CreatePageButtons()
{
    m_pPageButtons = Create(m_pRoot, "wgtMenuNavigation", {PageButtonSize.width(), 0});
    const auto add = [this](const char* pszName, const QString& strTip, bool bConfigPage) {
        auto* pButton = Create<QPushButton>(m_pPageButtons, pszName, PageButtonSize);
        pButton->setToolTip(strTip);
        pButton->setFocusPolicy(Qt::TabFocus);
        pButton->setCheckable(true);
        pButton->setChecked(!bConfigPage);
        connect(pButton, &QPushButton::clicked, this, [this, bConfigPage] { OnBtnSwitchPage(bConfigPage); });
        return pButton;
    };
    m_pApplicationsButton = add("btnAdvanced", tr("Applications"), false);
    m_pConfigButton = add("btnConfigure", tr("Configuration"), true);
    return Column(m_pPageButtons, 0, {Stretch, m_pApplicationsButton, m_pConfigButton, Stretch});
}

QWidget* CHomePage::CreateCentre()
{
    m_pPages = Create<QStackedWidget>(nullptr, "stackedWidget");
    m_pCardArea = Create(m_pPages, "wgtCenter");
    m_pConfigArea = Column(Create(m_pPages, "wgtConfigCenter"), 0, {});
    m_pPages->addWidget(Row(Create(m_pPages, "pageAdvanced"), 0, {Stretch, m_pCardArea, Stretch}, {0, 100, 0, 100}));
    m_pPages->addWidget(Row(Create(m_pPages, "pageConfig"), 0, {Stretch, m_pConfigArea, Stretch}, {0, 27, 0, 27}));

    m_pCentre =
        CreateScrollArea(m_pRoot, "scrollAreaMain", Column(Create(nullptr, "scrollAreaMainContents"), 0, {m_pPages}));
    m_pCentre->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(m_pCentre->verticalScrollBar(), &QScrollBar::valueChanged, this, &CHomePage::OnScrollValueChanged);
    m_scrollBarTimer.setSingleShot(true);
    connect(&m_scrollBarTimer, &QTimer::timeout, this,
            [this] { m_pCentre->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff); });
    return m_pCentre;
}

QWidget* CHomePage::CreateSideColumn()
{
    QWidget* pColumn = Create(nullptr, "scrollAreaOverviewContents");
    m_pOverview = Create<CVideoOverview>(pColumn, "wgtVideoOverview");
    Column(pColumn, 0,
           {CreateColumnTitle(pColumn, "wgtOverViewTitle", "lbOverview", tr("Overview")),
            Column(Create(pColumn, "wgtOverview"), 0, {m_pOverview}, {20, 12, 24, 16}),
            CreateColumnTitle(pColumn, "wgtManagementTitle", "lbWizard", tr("Management")), CreateManagementList(),
            Stretch});

    m_pSideColumn = CreateScrollArea(m_pRoot, "scrollAreaOverview", pColumn);
    m_pSideColumn->setFixedWidth(SideColumnWidth);
    m_pSideColumn->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return m_pSideColumn;
}

// The "Management" list

QWidget* CHomePage::CreateManagementList()
{
    QWidget* pList = Column(Create(nullptr, "wgtWizard"), 0, {}, {12, 4, 12, 4});
    for (const ManagementRow_t& row : ManagementRows) {
        auto* pEntry = Create<CHomeManagerButton>(pList, row.pszName);
        pEntry->setText(tr(row.pszText));
        pList->layout()->addWidget(pEntry);
        if (row.action)
            connect(pEntry, &QPushButton::clicked, this, row.action);
        else
            connect(pEntry, &QPushButton::clicked, this, [this, &row] { emit SignalOpenToolsModule(row.pszWidgetId); });
    }
    return pList;
}

void CHomePage::ShowManagementEntries(const std::vector<std::string>& vecRights)
{
    for (const ManagementRow_t& row : ManagementRows) {
        if (row.pszRight)
            findChild<QWidget*>(row.pszName)->setVisible(std::count(vecRights.begin(), vecRights.end(), row.pszRight));
    }
}

void CHomePage::SetTalkButtonsVisible(bool bGroupTalk, bool bIpSpeaker)
{
    findChild<QWidget*>("btnGroupTalk")->setVisible(bGroupTalk);
    findChild<QWidget*>("btnIPSperak")->setVisible(bIpSpeaker);
}

void CHomePage::SetNewMessageState(bool bNewMessage)
{
    QLabel* pIcon = findChild<CHomeManagerButton*>("btnGroupTalk")->GetIconLabel();
    pIcon->setObjectName(bNewMessage ? "newMessage" : "noMessage");
    pIcon->style()->polish(pIcon);
    pIcon->update();
}

void CHomePage::OnIntellilClicked()
{
    SetNewMessageState(false);
    emit SignalIntellilClicked();
}

void CHomePage::OnBtnOpenAPIDebugTool()
{
    const QString strAddress = GetServerAddress(m_pManager, "/web/api-tool/#/index");
    if (!strAddress.isEmpty())
        QDesktopServices::openUrl(QUrl(strAddress));
}

void CHomePage::OnBtnOpenHelpPdf()
{
    UserLogical::IUserManager* pUsers = m_pManager ? m_pManager->GetUserManager() : nullptr;
    const auto pFunctions = pUsers ? pUsers->GetFunctionControl() : nullptr;
    QString strAddress = pFunctions ? QString::fromStdString(pFunctions->GetHelpDocumentAddress()) : QString();
    if (strAddress.isEmpty())
        strAddress = GetServerAddress(m_pManager, "/upload/file/helper/" + GetDocumentLanguage() + "/user-manual.pdf");
    OpenDocument(strAddress, this);
}

} // namespace Corvane
