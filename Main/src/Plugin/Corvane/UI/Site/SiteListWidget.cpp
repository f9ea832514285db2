#include "Corvane/Site/SiteListWidget.h"

#include "Corvane/Login/Widgets/FormParts.h"
#include "Corvane/Site/SiteControl.h"
#include "widgets/Skin.h"
#include "widgets/WyItemViews.h"
#include "widgets/WyMessageBox.h"

#include <QLabel>
#include <QPushButton>

namespace Corvane {

using namespace FormParts;
using namespace UserLogical;
using namespace std::chrono_literals;

namespace {

constexpr auto RetryInterval = 30s;
constexpr int ListWidth = 240;
constexpr int HeaderHeight = 36;
constexpr int RowHeight = 32;
constexpr int RowSpacing = 2;
constexpr int MaxVisibleRows = 15;
/// The "Add Site" button with the margins.
constexpr int FrameHeight = 47;
constexpr int EmptyHeight = 50;

} // namespace

CSiteListWidget::CSiteListWidget(QWidget* parent) : QWidget(parent), m_pRetryTimer(new QTimer(this))
{
    QWidget* pRoot = Create(this, "widget");
    Row(this, 0, {pRoot});
    m_pCount = CreateText(pRoot, "lbNum", "caption");
    m_pHeader = Row(Create(pRoot, "wgtInfo", {0, HeaderHeight}), 0, {m_pCount}, {10, 0, 10, 0});
    m_pList = Create<WYGUI::WyListWidget>(pRoot, "listWidget");
    m_pList->setSpacing(RowSpacing);
    m_pList->setFocusPolicy(Qt::NoFocus);
    m_pList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pSeparator = Create<QLabel>(pRoot, "lblSplit", {0, 1});
    auto* pAdd = Create<QPushButton>(pRoot, "btnAddSite", {0, RowHeight});
    pAdd->setFocusPolicy(Qt::NoFocus);
    SetTextAndTip(pAdd, tr("Add Site"));
    Column(pRoot, 0,
           {Column(new QWidget(pRoot), 0, {m_pHeader, m_pList}, {3, 3, 3, 3}), m_pSeparator,
            Row(Create(pRoot, "wgtOP"), 0, {pAdd}, {4, 4, 4, 4})});
    setFixedWidth(ListWidth);
    UpdateListSize();

    // An open pop-up would keep the mouse from the dialogs that follow.
    connect(this, &CSiteListWidget::SignalAddSiteClicked, this, &QWidget::hide);
    connect(this, &CSiteListWidget::SignalEditSiteClicked, this, &QWidget::hide);
    connect(pAdd, &QPushButton::clicked, this, &CSiteListWidget::SignalAddSiteClicked);

    m_pRetryTimer->setObjectName("retryTimer");
    m_pRetryTimer->setSingleShot(true);
    m_pRetryTimer->setTimerType(Qt::PreciseTimer);
    m_pRetryTimer->setInterval(RetryInterval);
    connect(m_pRetryTimer, &QTimer::timeout, this, &CSiteListWidget::OnTimeoutReconnect);
    setObjectName("CSiteListWidget");
    RMX::ApplyStyleSheet(this, "Corvane");
}

void CSiteListWidget::SetSiteControl(CSiteControl* pSiteControl)
{
    if (!m_pSiteControl && pSiteControl) {
        m_pSiteControl = pSiteControl;
        connect(pSiteControl, &CSiteControl::SignalSiteControlGeneralEvent, this,
                &CSiteListWidget::OnSiteControlGeneralEvent);
    }
    LoadSiteItems();
}

void CSiteListWidget::DetachSiteControl()
{
    if (m_pSiteControl)
        std::exchange(m_pSiteControl, nullptr)->disconnect(this);
    // Without the bridge no row can do anything.
    ClearSiteItems();
}

// Rows

std::vector<CSiteItemWidget*> CSiteListWidget::Rows() const
{
    std::vector<CSiteItemWidget*> rows;
    for (int i = 0; i < m_pList->count(); ++i)
        rows.push_back(static_cast<CSiteItemWidget*>(m_pList->itemWidget(m_pList->item(i))));
    return rows;
}

CSiteItemWidget* CSiteListWidget::FindItemWidgetById(int iSiteId) const
{
    for (CSiteItemWidget* pRow : Rows()) {
        if (pRow->GetId() == iSiteId)
            return pRow;
    }
    return nullptr;
}

CSiteItemWidget* CSiteListWidget::FindItemWidgetByLoginId(int iLoginId) const
{
    for (CSiteItemWidget* pRow : Rows()) {
        if (iLoginId > 0 && pRow->GetLoginId() == iLoginId)
            return pRow;
    }
    return nullptr;
}

void CSiteListWidget::LoadSiteItems()
{
    if (!m_pSiteControl || m_pList->count() > 1)
        return;
    if (m_pList->count() == 0) {
        const LocalSiteInfo_t local = m_pSiteControl->GetLocalSiteInfo();
        UserSiteInfo_t current;
        current.iSiteId = LocalSiteInfo_t::SiteId;
        current.strSiteName = tr("Current Site").toStdString();
        current.strUserName = local.strUserName;
        current.strAddress = local.strAddress;
        AddSiteItem(current);
    }
    for (const UserSiteInfo_t& site : m_pSiteControl->GetSiteList())
        AddSiteItem(site);
}

void CSiteListWidget::AddSiteItem(const UserSiteInfo_t& site)
{
    auto* pRow = new CSiteItemWidget(m_pSiteControl, site, m_pList);
    connect(pRow, &CSiteItemWidget::SignalSelectClicked, this, &CSiteListWidget::OnBtnSelectClicked);
    connect(pRow, &CSiteItemWidget::SignalConnectSiteClicked, this, &CSiteListWidget::OnConnectSiteClicked);
    connect(pRow, &CSiteItemWidget::SignalEditSiteClicked, this, &CSiteListWidget::SignalEditSiteClicked);
    // Queued, because the row may be deleted while the question is open.
    connect(pRow, &CSiteItemWidget::SignalDelSiteClicked, this, &CSiteListWidget::OnBtnDelSiteClicked,
            Qt::QueuedConnection);

    auto* pItem = new QListWidgetItem(m_pList);
    pItem->setSizeHint({0, RowHeight});
    m_pList->setItemWidget(pItem, pRow);
    UpdateListSize();
}

void CSiteListWidget::RemoveSiteItem(int iSiteId)
{
    const std::vector<CSiteItemWidget*> rows = Rows();
    const auto position = std::find(rows.begin(), rows.end(), FindItemWidgetById(iSiteId));
    if (position == rows.end())
        return;
    const bool bWasLast = position + 1 == rows.end();
    delete m_pList->takeItem(static_cast<int>(position - rows.begin()));
    UpdateListSize();
    if (bWasLast && position != rows.begin())
        OnBtnSelectClicked(position[-1]->GetId());
    if (!m_pSiteControl)
        return;
    m_pSiteControl->DeleteSite(iSiteId);
    // The row may have held its batch up.
    ReconnectSites();
}

void CSiteListWidget::DeleteAllSiteItems()
{
    m_pRetryTimer->stop();
    while (m_pList->count() > 1) {
        const int iSiteId = Rows().back()->GetId();
        delete m_pList->takeItem(m_pList->count() - 1);
        if (m_pSiteControl)
            m_pSiteControl->DeleteSite(iSiteId);
    }
    UpdateListSize();
}

void CSiteListWidget::ClearSiteItems()
{
    m_pRetryTimer->stop();
    m_pList->clear();
}

void CSiteListWidget::UpdateListSize()
{
    const int iCount = m_pList->count();
    m_pList->setVisible(iCount > 0);
    m_pSeparator->setVisible(iCount > 0);
    m_pHeader->setVisible(iCount > 1);
    SetTextAndTip(m_pCount, QString::number(iCount) + ' ' + tr("Sites"));

    const int iRowsHeight = std::min(iCount, MaxVisibleRows) * (RowHeight + 2 * RowSpacing);
    setFixedHeight(iCount == 0 ? EmptyHeight : FrameHeight + iRowsHeight + (iCount > 1 ? HeaderHeight : 0));
}

void CSiteListWidget::OnBtnSelectClicked(int iSiteId)
{
    for (CSiteItemWidget* pRow : Rows())
        pRow->SetSelected(pRow->GetId() == iSiteId);
}

void CSiteListWidget::OnBtnDelSiteClicked(int iSiteId)
{
    hide();
    if (WYGUI::WyMessageBox::Confirm(parentWidget(), tr("Prompt Message"), tr("Are you sure you want to remove it?")))
        emit SignalDelSiteItem(iSiteId);
}

} // namespace Corvane
