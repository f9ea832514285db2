#include "QuickCommandUI/QuickCommandConfigDlg.h"

#include "QuickCommandUI/CommandCardWidget.h"
#include "QuickCommandUI/ShortcutText.h"
#include "api/user/User.h"
#include "facade/ExecuteCommandHelper.h"
#include "facade/InterfaceSetManager.h"
#include "facade/UIPluginMessage.h"
#include "widgets/Skin.h"
#include "widgets/WyButtons.h"
#include "widgets/WyEmptyPage.h"
#include "widgets/WyLineEdit.h"

#include <QBoxLayout>
#include <QDateTime>
#include <QEvent>
#include <QScrollArea>
#include <QStackedWidget>
#include <QUrl>

using namespace Gatekit::CTesselModule;
using Gatekit::QuickCommand;

namespace QuickCommandUI {
namespace {

constexpr int Columns = 2;
constexpr int MaxSearchLength = 50;
constexpr std::chrono::milliseconds ShortcutLockTime{1000};
constexpr auto OperationLogCode = "185";
constexpr QSize EmptyTextSize{100, 40};

enum Page_e { CardPage, EmptyPage };

bool Fetch(const Gatekit::Request_t& request, const Gatekit::Parser& parser)
{
    return Gatekit::CGatekit::GetInstance().ExecuteFuncs(request, parser,
                                                         CQuickCommandConfigDlg::tr("Failed to get the quick command"))
           == 0;
}

/// A page of the stack, which holds one widget.
QWidget* Page(const char* pszName, QWidget* pContent)
{
    auto* pPage = new QWidget;
    pPage->setObjectName(pszName);
    auto* pLayout = new QVBoxLayout(pPage);
    pLayout->setContentsMargins({});
    pLayout->addWidget(pContent);
    return pPage;
}

} // namespace

CQuickCommandConfigDlg::CQuickCommandConfigDlg(QWidget* pParent)
    : WyDialog("CQuickCommandConfigDlg", {676, 360}, pParent)
{
    SetTitle(tr("Quick Commands"));
    GetCentralWidget()->setObjectName("wgtCommad");

    m_pPages = new QStackedWidget;
    m_pPages->setObjectName("stackedWidget");
    m_pPages->insertWidget(CardPage, Page("page", CreateCardPage()));
    m_pPages->insertWidget(EmptyPage, Page("pageEmpty", CreateEmptyPage()));

    auto* pLayout = new QVBoxLayout(GetCentralWidget());
    pLayout->setContentsMargins(24, 16, 24, 16);
    pLayout->setSpacing(16);
    pLayout->addWidget(CreateOperationRow());
    pLayout->addWidget(m_pPages);
    RMX::ApplyStyleSheet(this, "QuickCommandUI");

    m_shortcutLock.setSingleShot(true);
    connect(&m_shortcutLock, &QTimer::timeout, this, [this] { m_strLastShortcut.clear(); });
    if (pParent)
        pParent->installEventFilter(this);
}

QWidget* CQuickCommandConfigDlg::CreateOperationRow()
{
    auto* pConfig = new WYGUI::WyIconPushButton(tr("Config"));
    pConfig->setObjectName("btnConfig");
    pConfig->setToolTip(tr("Config"));
    pConfig->SetBackgroundImage(RMX::IconPath("20_general_basicconfig.svg"));
    pConfig->setAutoDefault(false);
    connect(pConfig, &QPushButton::clicked, this, &CQuickCommandConfigDlg::SignalBtnConfigClicked);

    m_pSearchEdit = new WYGUI::WySearchEdit;
    m_pSearchEdit->setObjectName("SearchEdit");
    m_pSearchEdit->setFixedSize(240, 32);
    m_pSearchEdit->setMaxLength(MaxSearchLength);
    connect(m_pSearchEdit, &WYGUI::WySearchEdit::SignalSearchBtnClicked, this,
            &CQuickCommandConfigDlg::OnSearchLineEdit);

    auto* pRow = new QWidget;
    pRow->setObjectName("wgtOperation");
    pRow->setFixedHeight(32);
    auto* pLayout = new QHBoxLayout(pRow);
    pLayout->setContentsMargins(0, 0, 14, 0);
    pLayout->addWidget(pConfig);
    pLayout->addStretch();
    pLayout->addWidget(m_pSearchEdit);
    return pRow;
}

QWidget* CQuickCommandConfigDlg::CreateEmptyPage()
{
    auto* pEmpty = new WYGUI::WyEmptyPage;
    pEmpty->setObjectName("wgtEmpty");
    pEmpty->SetText(tr("No data"));
    pEmpty->SetImage(RMX::IconPath("80_empty_data.svg"));
    pEmpty->SetSpacing(8);
    pEmpty->SetTextSize(EmptyTextSize);
    return pEmpty;
}

QWidget* CQuickCommandConfigDlg::CreateCardPage()
{
    auto* pContents = new QWidget;
    pContents->setObjectName("scrollAreaWidgetContents");
    m_pGrid = new QGridLayout(pContents);
    m_pGrid->setContentsMargins({});
    m_pGrid->setSpacing(12);
    m_pGrid->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* pScrollArea = new QScrollArea;
    pScrollArea->setObjectName("scrollArea");
    pScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    pScrollArea->setWidgetResizable(true);
    pScrollArea->setWidget(pContents);
    return pScrollArea;
}

void CQuickCommandConfigDlg::UnInit()
{
    m_pFacade = nullptr;
    Vicore::CExecuteCommandHelper::Instance().UnInit();
}

bool CQuickCommandConfigDlg::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pWatched == parent() && pEvent->type() == QEvent::Move) {
        const QSize margin = (parentWidget()->size() - size()) / 2;
        move(parentWidget()->mapToGlobal({margin.width(), margin.height()}));
    }
    return WyDialog::eventFilter(pWatched, pEvent);
}

// The list

void CQuickCommandConfigDlg::RefreshQuickCommands()
{
    m_pSearchEdit->ClearTextContent();
    LoadQuickCommands({});
}

void CQuickCommandConfigDlg::OnSearchLineEdit(const QString& strInfo)
{
    LoadQuickCommands(strInfo);
}

void CQuickCommandConfigDlg::LoadQuickCommands(const QString& strFilter)
{
    std::vector<QuickCommand> vecCommands;
    const bool bLoaded = Fetch(PacketGetQuickCommands(QUrl::toPercentEncoding(strFilter).toStdString()),
                               ParseGetQuickCommands(vecCommands));
    // Cleared only now: while a slow request ran, a notice of the server may have filled the grid.
    ClearCommandCards();
    if (!bLoaded)
        return;

    m_vecCommands = std::move(vecCommands);
    for (const QuickCommand& command : m_vecCommands) {
        CCommandCardWidget* pCard = AddCard(false);
        pCard->SetQuickCommand(command);
        connect(pCard, &CCommandCardWidget::SignalCommandCardClicked, this,
                &CQuickCommandConfigDlg::OnCommandCardClicked, Qt::QueuedConnection);
    }
    if (m_vecCommands.size() == 1)
        AddCard(true);
    m_pPages->setCurrentIndex(m_vecCommands.empty() ? EmptyPage : CardPage);
}

void CQuickCommandConfigDlg::OnCommandCardClicked()
{
    // Queued: the card may have been deleted since, so it is looked up before it is touched.
    auto* pCard = static_cast<CCommandCardWidget*>(sender());
    QuickCommand command;
    if (m_cards.contains(pCard) && Fetch(PacketGetQuickCommand(pCard->GetCommandId()), ParseGetQuickCommand(command)))
        ExecuteQuickCommand(command);
}

CCommandCardWidget* CQuickCommandConfigDlg::AddCard(bool bPlaceholder)
{
    auto* pCard = new CCommandCardWidget(m_pGrid->parentWidget(), bPlaceholder);
    m_pGrid->addWidget(pCard, m_cards.size() / Columns, m_cards.size() % Columns);
    m_cards.append(pCard);
    return pCard;
}

void CQuickCommandConfigDlg::ClearCommandCards()
{
    m_vecCommands.clear();
    qDeleteAll(std::exchange(m_cards, {}));
}

// Running a command

void CQuickCommandConfigDlg::HandleShortcutKey(const Vicore::PluginMsg_Param& keyPress)
{
    const QString strShortcut =
        ShortcutText(keyPress.vtFirst.toInt(), Qt::KeyboardModifiers(keyPress.vtSecond.toInt()));
    if (strShortcut.isEmpty() || strShortcut == m_strLastShortcut)
        return;

    const auto command = std::find_if(m_vecCommands.begin(), m_vecCommands.end(), [&](const QuickCommand& candidate) {
        return candidate.bShortcutEnabled && candidate.strShortcut == strShortcut.toStdString();
    });
    if (command == m_vecCommands.end())
        return;
    m_strLastShortcut = strShortcut;
    ExecuteQuickCommand(*command);
    m_shortcutLock.start(ShortcutLockTime);
}

/// Runs the command as the server has it now, which may differ from the one given; the log names the one given.
void CQuickCommandConfigDlg::ExecuteQuickCommand(const QuickCommand& command)
{
    QuickCommand current;
    if (!Fetch(PacketGetQuickCommand(command.strId), ParseGetQuickCommand(current)))
        return;

    Vicore::CExecuteCommandHelper::Instance().Init();
    Vicore::CExecuteCommandHelper::Instance().ExecuteCommand(current);
    if (const auto pUser = Vicore::GetUser(m_pFacade)) {
        const QString strEntry = tr("Executed the quick command: %1").arg(QString::fromStdString(command.strName));
        pUser->AddOperationLog({OperationLogCode, QDateTime::currentSecsSinceEpoch(), strEntry.toStdString(), true});
    }
}

} // namespace QuickCommandUI
