/*
 * Shows the operation log in a table that can be searched and refreshed. Reload reads the entries
 * through the user interface of the facade and writes them into m_pEntries, and the table sees
 * that model through a filtering proxy. The search field changes only the proxy, so a search reads
 * nothing again and stays in force after a refresh.
 */
#include "pages/tools/LogPage.h"

#include "api/ResultCode.h"
#include "api/user/User.h"
#include "facade/ErrorCode.h"
#include "facade/InterfaceSetManager.h"
#include "facade/TimeConvert.h"
#include "widgets/Skin.h"
#include "widgets/WyButtons.h"
#include "widgets/WyItemData.h"
#include "widgets/WyItemViews.h"
#include "widgets/WyLineEdit.h"
#include "widgets/WyMessageNotify.h"

namespace Pages {
namespace {

constexpr int MaxEntries = 2000;
// The value by which QSortFilterProxyModel filters on every column instead of one.
constexpr int AllColumns = -1;

} // namespace

MODULE_PAGE(CLogPage, "LogManagerWidget")

CLogPage::CLogPage(const PageContext_t& context, QWidget* parent)
    : CPage(context, parent), m_pEntries(new WYGUI::WyStandardItemModel(this))
{
    m_pEntries->SetColumn(0, tr("Time"), 200);
    m_pEntries->SetColumn(1, tr("User"), 160);
    m_pEntries->SetColumn(2, tr("Result"), 120);
    m_pEntries->SetColumn(3, tr("Operation"), 400);
    auto* pMatches = new WYGUI::WySortFilterProxyModel(this);
    pMatches->setSourceModel(m_pEntries);
    pMatches->setFilterKeyColumn(AllColumns);
    auto* pTable = new WYGUI::WyTableView(this);
    pTable->setObjectName("tableLog");
    pTable->setModel(pMatches);

    auto* pSearch = new WYGUI::WySearchEdit(this);
    pSearch->setObjectName("leLogSearch");
    pSearch->setFixedSize(280, 32);
    // The text is matched literally, so characters such as "." or "*" have no special meaning in a
    // search.
    connect(pSearch, &QLineEdit::textChanged, pMatches, &QSortFilterProxyModel::setFilterFixedString);
    auto* pRefresh = new WYGUI::WyIconPushButton(tr("Refresh"), this);
    pRefresh->SetBackgroundImage(RMX::IconPath("16_input_refresh.svg"));
    connect(pRefresh, &QPushButton::clicked, this, &CLogPage::Reload);
    LayOutWithHeading(pTable, {pSearch, pRefresh});
}

// Reads the log anew whenever the page is shown, so entries added in the meantime appear without a
// click on Refresh.
void CLogPage::showEvent(QShowEvent* event)
{
    CPage::showEvent(event);
    Reload();
}

void CLogPage::Reload()
{
    const auto pUser = Vicore::GetUser(Facade());
    std::vector<UserLogical::OperationLog_t> entries;
    // Without a user object the call is replaced by an error code, so both cases share the report
    // below.
    const int iResult = pUser ? pUser->GetOperationLog(MaxEntries, entries) : ResultCode::NotLoggedIn;
    if (iResult != ResultCode::Success)
        return WYGUI::WyMessageNotify::Instance().AddErrorNotification(
            Vicore::CErrorCode::GetErroCodeInfor(tr("Failed to read the log."), iResult));

    // Cleared only after a successful read, so a failed refresh keeps the old entries in view.
    // Setting the row count keeps the column headings, which clear() would remove.
    m_pEntries->setRowCount(0);
    for (const UserLogical::OperationLog_t& entry : entries) {
        m_pEntries->appendRow({new QStandardItem(Vicore::CTimeConvert::GetInstance().GetFormatLocalTime(entry.iTime)),
                               new QStandardItem(QString::fromStdString(entry.strUserName)),
                               new QStandardItem(entry.bSuccess ? tr("Succeeded") : tr("Failed")),
                               new QStandardItem(QString::fromStdString(entry.strText))});
    }
}

} // namespace Pages
