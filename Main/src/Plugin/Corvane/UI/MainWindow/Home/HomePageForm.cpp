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

/// An entry, the right that keeps it visible (none: rights do not touch it) and its slot.
struct CHomePage::ManagementRow_t
{
    const char* pszName;
    const char* pszText;
    const char* pszRight;
    void (CHomePage::*slot)();
};

const CHomePage::ManagementRow_t CHomePage::ManagementRows[] = {
    {"btnShortCut", QT_TR_NOOP("Quick Commands"), nullptr, &CHomePage::OnBtnOpenShortCutCmd},
    {"btnIPSperak", QT_TR_NOOP("IP Speaker"), MenuRight::IPSpeaker, &CHomePage::OnIpspeakerClicked},
    {"btnGroupTalk", QT_TR_NOOP("Group Talk"), MenuRight::GroupTalk, &CHomePage::OnIntellilClicked},
    {"btnAPIDebugTool", QT_TR_NOOP("API Debugging Tool"), MenuRight::ApiDebugTool, &CHomePage::OnBtnOpenAPIDebugTool},
    {"btnDownloadCenter", QT_TR_NOOP("Video Download"), MenuRight::VideoDownload, &CHomePage::OnBtnOpenDownLoadCenter},
    {"btnTaskCenter", QT_TR_NOOP("Task Center"), nullptr, &CHomePage::OnBtnTaskCenter},
    {"btnLocalPic", QT_TR_NOOP("Local Images"), nullptr, &CHomePage::OnBtnOpenLocalPicturePath},
    {"btnLocalVideo", QT_TR_NOOP("Local Videos"), nullptr, &CHomePage::OnBtnOpenLocalViceoPath},
    {"btnLocalSetting", QT_TR_NOOP("Local Settings"), nullptr, &CHomePage::OnBtnOpenLocalSettings},
    {"btnLogs", QT_TR_NOOP("Logs"), MenuRight::Logs, &CHomePage::OnBtnOpenLogs},
    {"btnHelp", QT_TR_NOOP("Help"), nullptr, &CHomePage::OnBtnOpenHelpPdf},
};

namespace {

constexpr QSize PageButtonSize(56, 52);
constexpr int SideColumnWidth = 344;
constexpr int SeparatorWidth = 4;
constexpr QSize InitialSize(1183, 871);

/// A plain line as thick as its frame, which the skin colours.
QFrame* CreateSeparator(QWidget* parent, const char* pszName, QFrame::Shape eShape)
{
    auto* pLine = Create<QFrame>(parent, pszName);
    pLine->setFrameShape(eShape);
    pLine->setFrameShadow(QFrame::Plain);
    pLine->setLineWidth(SeparatorWidth);
    pLine->setMidLineWidth(1);
    if (eShape == QFrame::VLine)
        pLine->setFixedWidth(SeparatorWidth);
    else
        pLine->setFixedHeight(SeparatorWidth);
    return pLine;
}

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
    resize(InitialSize);
    setWindowTitle("CHomePage");
    Column(this, 0, {m_pRoot});
    QWidget* pButtons = CreatePageButtons();
    QWidget* pCentre = CreateCentre();
    m_pLine = CreateSeparator(m_pRoot, "line", QFrame::VLine);
    Row(m_pRoot, 0, {pButtons, pCentre, m_pLine, CreateSideColumn()});
    m_pTopShadow = new CCardShadow(CCardShadow::Edge_e::Top, m_pRoot);
    m_pBottomShadow = new CCardShadow(CCardShadow::Edge_e::Bottom, m_pRoot);
    setObjectName("CHomePage");
    RMX::ApplyStyleSheet(this, "Corvane");
}

QWidget* CHomePage::CreatePageButtons()
{
    m_pPageButtons = Create(m_pRoot, "wgtMenuNavigation", {PageButtonSize.width(), 0});
    QWidget* pButtons = Create(m_pPageButtons, "wgtMenuBtn");
    const auto add = [this, pButtons](const char* pszName, const QString& strTip, bool bConfigPage) {
        auto* pButton = Create<QPushButton>(pButtons, pszName, PageButtonSize);
        pButton->setToolTip(strTip);
        pButton->setFocusPolicy(Qt::TabFocus);
        pButton->setCheckable(true);
        pButton->setChecked(!bConfigPage);
        connect(pButton, &QPushButton::clicked, this, &CHomePage::OnBtnSwitchPage);
        return pButton;
    };
    m_pApplicationsButton = add("btnAdvanced", tr("Applications"), false);
    m_pConfigButton = add("btnConfigure", tr("Configuration"), true);
    Column(pButtons, 0, {m_pApplicationsButton, m_pConfigButton});
    return Column(m_pPageButtons, 0, {Stretch, pButtons, Stretch});
}

QWidget* CHomePage::CreateCentre()
{
    m_pPages = Create<QStackedWidget>(nullptr, "stackedWidget");
    m_pCardArea = Create(m_pPages, "wgtCenter");
    m_pConfigArea = Column(Create(m_pPages, "wgtConfigCenter"), 0, {});
    m_pPages->addWidget(Row(Create(m_pPages, "pageAdvanced"), 0, {Stretch, m_pCardArea, Stretch}, {0, 100, 0, 100}));
    m_pPages->addWidget(Row(Create(m_pPages, "pageConfig"), 0, {Stretch, m_pConfigArea, Stretch}, {0, 27, 0, 0}));

    m_pCentre =
        CreateScrollArea(m_pRoot, "scrollAreaMain", Column(Create(nullptr, "scrollAreaMainContents"), 0, {m_pPages}));
    m_pCentre->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(m_pCentre->verticalScrollBar(), &QScrollBar::valueChanged, this, &CHomePage::OnScrollValueChanged);
    connect(&m_scrollBarTimer, &QTimer::timeout, this, &CHomePage::OnTimeout);
    return m_pCentre;
}

QWidget* CHomePage::CreateSideColumn()
{
    QWidget* pColumn = Create(nullptr, "scrollAreaOverviewContents");
    QWidget* pOverview = Create(pColumn, "wgtOverview");
    m_pOverview = Create<CVideoOverview>(pOverview, "wgtVideoOverview");
    Column(pOverview, 1,
           {CreateColumnTitle(pOverview, "wgtOverViewTitle", "lbOverview", tr("Overview")),
            Column(new QWidget(pOverview), 0, {m_pOverview}, {20, 20, 24, 20})});
    QWidget* pManagement = Create(pColumn, "wgtManagement");
    Column(pManagement, 0, {CreateColumnTitle(pManagement, "wgtManagementTitle", "lbWizard", tr("Management"))});
    Column(
        pColumn, 0,
        {pOverview, CreateSeparator(pColumn, "line_2", QFrame::HLine), pManagement, CreateManagementList(), Stretch});

    m_pSideColumn = CreateScrollArea(m_pRoot, "scrollAreaOverview", pColumn);
    m_pSideColumn->setFixedWidth(SideColumnWidth);
    m_pSideColumn->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pSideColumn->verticalScrollBar()->installEventFilter(this);
    return m_pSideColumn;
}

// The "Management" list

QWidget* CHomePage::CreateManagementList()
{
    QWidget* pList = Column(Create(nullptr, "wgtWizard"), 2, {}, {20, 20, 24, 8});
    for (const ManagementRow_t& row : ManagementRows) {
        auto* pEntry = Create<CHomeManagerButton>(pList, row.pszName);
        pEntry->setText(tr(row.pszText));
        pList->layout()->addWidget(pEntry);
        connect(pEntry, &QPushButton::clicked, this, row.slot);
    }
    pList->findChild<QWidget*>("btnShortCut")->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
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

void CHomePage::OnBtnOpenShortCutCmd()
{
    emit SignalBtnShortCutClicked();
}

void CHomePage::OnIpspeakerClicked()
{
    emit SignalIpspeakerClicked();
}

void CHomePage::OnIntellilClicked()
{
    SetNewMessageState(false);
    emit SignalIntellilClicked();
}

void CHomePage::OnBtnOpenDownLoadCenter()
{
    emit SignalOpenToolsModule(WidgetId::DownloadCenter);
}

void CHomePage::OnBtnTaskCenter()
{
    emit SignalOpenToolsModule(WidgetId::TaskCenter);
}

void CHomePage::OnBtnOpenLocalPicturePath()
{
    emit SignalOpenLocalPicturePath();
}

void CHomePage::OnBtnOpenLocalViceoPath()
{
    emit SignalOpenToolsModule(WidgetId::LocalVideo);
}

void CHomePage::OnBtnOpenLocalSettings()
{
    emit SignalOpenToolsModule(WidgetId::LocalConfig);
}

void CHomePage::OnBtnOpenLogs()
{
    emit SignalOpenToolsModule(WidgetId::LogManager);
}

void CHomePage::OnBtnOpenAPIDebugTool()
{
    const QString strAddress = GetServerAddress(m_pManager, "/web/api-tool/#/index");
    if (!strAddress.isEmpty())
        QDesktopServices::openUrl(QUrl(strAddress));
}

void CHomePage::OnBtnOpenHelpPdf()
{
    if (!Vicore::GetLoginManager(m_pManager))
        return;
    UserLogical::IUserManager* pUsers = m_pManager->GetUserManager();
    const auto pFunctions = pUsers ? pUsers->GetFunctionControl() : nullptr;
    QString strAddress = pFunctions ? QString::fromStdString(pFunctions->GetHelpDocumentAddress()) : QString();
    if (strAddress.isEmpty())
        strAddress = GetServerAddress(m_pManager, "/upload/file/helper/" + GetDocumentLanguage() + "/user-manual.pdf");
    OpenDocument(strAddress, this);
}

} // namespace Corvane
