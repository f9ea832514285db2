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
constexpr QSize InitialSize(240, 188);
constexpr QSize MinimumSize(240, 150);
constexpr int HeaderHeight = 36;
constexpr int RowHeight = 32;
constexpr int RowSpacing = 2;
constexpr int MaxVisibleRows = 15;
// 3 and not 4 pixels above and below the rows: with 4 the heights below leave the list 2 pixels short of its rows,
// and a single site would bring up a scroll bar.
constexpr QMargins RowsMargins(3, 3, 3, 3);
constexpr QMargins HeaderMargins(12, 0, 12, 4);
constexpr int HeaderSpacing = 4;
constexpr QMargins AddMargins(4, 4, 4, 4);

// The heights around the rows: without a row, with one, and the rest above 4 + 32 px a row.
constexpr int EmptyHeight = 48;
constexpr int OneRowHeight = 49 + RowHeight;
constexpr int RowsFrameHeight = 45;
constexpr int PerRowHeight = 4 + RowHeight;
constexpr int FrameMargin = 2;

} // namespace

CSiteListWidget::CSiteListWidget(QWidget* parent) : QWidget(parent), m_pRetryTimer(new QTimer(this))
{
    resize(InitialSize);
    setMinimumSize(MinimumSize);
    setMaximumWidth(InitialSize.width());
    setWindowTitle("CSiteListWidget");
    QWidget* pRoot = Create(this, "widget");
    Row(this, 0, {pRoot})->layout()->setObjectName("horizontalLayout_2");
    m_pCount = Create<QLabel>(pRoot, "lbNum");
    m_pCount->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_pHeader = Row(Create(pRoot, "wgtInfo", {0, HeaderHeight}), HeaderSpacing, {m_pCount, Stretch}, HeaderMargins);
    m_pHeader->layout()->setObjectName("horizontalLayout_3");
    m_pList = Create<WYGUI::WyListWidget>(pRoot, "listWidget");
    m_pList->setSpacing(RowSpacing);
    m_pList->setFocusPolicy(Qt::NoFocus);
    m_pList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pSeparator = Create<QLabel>(pRoot, "lblSplit", {0, 1});
    auto* pAdd = Create<QPushButton>(pRoot, "btnAddSite", {0, RowHeight});
    pAdd->setFocusPolicy(Qt::NoFocus);
    SetTextAndTip(pAdd, tr("Add Site"));
    QWidget* pRows = Column(new QWidget(pRoot), 0, {m_pHeader, m_pList}, RowsMargins);
    pRows->layout()->setObjectName("verticalLayout_2");
    QWidget* pOperations = Row(Create(pRoot, "wgtOP"), 0, {pAdd}, AddMargins);
    pOperations->layout()->setObjectName("horizontalLayout");
    Column(pRoot, 0, {pRows, m_pSeparator, pOperations})->layout()->setObjectName("verticalLayout");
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
        AddSiteItem(current, true, false);
    }
    for (const UserSiteInfo_t& site : m_pSiteControl->GetSiteList())
        AddSiteItem(site, false, false);
    UpdateListSize();
}

void CSiteListWidget::AddSiteItem(const UserSiteInfo_t& site, bool bCurrentSite, bool bUpdateSize)
{
    auto* pItem = new QListWidgetItem;
    pItem->setFlags(pItem->flags() | Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    pItem->setSizeHint({0, RowHeight});
    auto* pRow = new CSiteItemWidget(m_pList);
    pRow->show();
    pRow->setObjectName(QString("CSiteItemWidget_%1").arg(QString::fromStdString(site.strSiteName)));
    // In this order: a new row keeps no login id until its first login.
    pRow->SetSite(site, bCurrentSite);
    pRow->SetSiteControl(m_pSiteControl);

    // Queued: the list's answer runs once the row's own handler has returned, and may drop the row.
    connect(pRow, &CSiteItemWidget::SignalSelectClicked, this, &CSiteListWidget::OnBtnSelectClicked,
            Qt::QueuedConnection);
    connect(pRow, &CSiteItemWidget::SignalConnectSiteClicked, this, &CSiteListWidget::OnConnectSiteClicked,
            Qt::QueuedConnection);
    connect(pRow, &CSiteItemWidget::SignalEditSiteClicked, this, &CSiteListWidget::SignalEditSiteClicked,
            Qt::QueuedConnection);
    connect(pRow, &CSiteItemWidget::SignalDelSiteClicked, this, &CSiteListWidget::OnBtnDelSiteClicked,
            Qt::QueuedConnection);

    m_pList->addItem(pItem);
    m_pList->setItemWidget(pItem, pRow);
    if (bUpdateSize)
        UpdateListSize();
}

void CSiteListWidget::DropRow(int iIndex)
{
    QListWidgetItem* pItem = m_pList->item(iIndex);
    if (QWidget* pRow = m_pList->itemWidget(pItem)) {
        pRow->setParent(nullptr);
        pRow->deleteLater();
    }
    delete pItem;
}

void CSiteListWidget::RemoveSiteItem(int iSiteId)
{
    const std::vector<CSiteItemWidget*> rows = Rows();
    const auto position = std::find(rows.begin(), rows.end(), FindItemWidgetById(iSiteId));
    if (!m_pSiteControl || position == rows.end())
        return;
    const bool bWasLast = position + 1 == rows.end();
    m_pSiteControl->DeleteSite(iSiteId);
    DropRow(static_cast<int>(position - rows.begin()));
    UpdateListSize();
    if (bWasLast && position != rows.begin())
        (*(position - 1))->SetSelected(true);
    // The row may have been the last one of its batch still logging in.
    ReconnectSites();
}

void CSiteListWidget::DeleteAllSiteItems()
{
    m_pRetryTimer->stop();
    if (m_pList->count() == 1)
        return;
    while (m_pList->count() > 1) {
        if (m_pSiteControl)
            m_pSiteControl->DeleteSite(Rows().back()->GetId());
        DropRow(m_pList->count() - 1);
    }
    UpdateListSize();
}

void CSiteListWidget::ClearSiteItems()
{
    m_pRetryTimer->stop();
    while (m_pList->count() > 0)
        DropRow(m_pList->count() - 1);
}

void CSiteListWidget::UpdateListSize()
{
    const int iCount = m_pList->count();
    int iHeight = EmptyHeight;
    if (iCount == 0) {
        for (QWidget* pPart : {static_cast<QWidget*>(m_pList), m_pSeparator, m_pHeader})
            pPart->hide();
    } else {
        const int iShown = std::min(iCount, MaxVisibleRows);
        m_pList->show();
        m_pSeparator->show();
        if (iCount >= 2) {
            m_pHeader->show();
            SetTextAndTip(m_pCount, QString("%1").arg(iCount) + " " + tr("Sites"));
            iHeight = HeaderHeight + RowsFrameHeight + PerRowHeight * iShown;
        } else {
            m_pHeader->hide();
            iHeight = OneRowHeight;
        }
    }
    // The pop-up button shows the list itself, so no frame around it takes the height as well.
    setFixedHeight(iHeight + FrameMargin);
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
