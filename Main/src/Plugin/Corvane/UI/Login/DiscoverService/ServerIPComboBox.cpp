#include "Corvane/Login/DiscoverService/ServerIPComboBox.h"

#include "Corvane/Login/DiscoverService/EditComboxView.h"
#include "Corvane/Login/DiscoverService/ServerAddrComboxDelegate.h"
#include "Corvane/Login/DiscoverService/ServerAddressModel.h"
#include "facade/UserAccess.h"
#include "widgets/Skin.h"

#include <QKeyEvent>
#include <QLineEdit>

#include <set>

using UserLogical::LoginHistoryItem_t;

namespace Corvane {

namespace {

constexpr std::size_t MaxHistoryRows = 10;

std::vector<LoginHistoryItem_t> FirstDistinctServers(const std::vector<LoginHistoryItem_t>& records)
{
    std::vector<LoginHistoryItem_t> distinct;
    std::set<std::pair<std::string, int>> seen;
    for (const LoginHistoryItem_t& record : records) {
        if (distinct.size() < MaxHistoryRows && seen.emplace(record.strServerAddress, record.iPort).second)
            distinct.push_back(record);
    }
    return distinct;
}

} // namespace

CServerIPComboBox::CServerIPComboBox(QWidget* parent) : WyComboBox(parent), m_pModel(new CServerAddressModel(this))
{
    setView(new CEditComboxView(this));
    auto* delegate = new CServerAddrComboxDelegate(this);
    setItemDelegate(delegate);
    connect(delegate, &CServerAddrComboxDelegate::SignalDeleteClicked, this, &CServerIPComboBox::OnDelHistoryInfo);

    setModel(m_pModel);
    setCurrentIndex(-1);
    connect(m_pModel, &CServerAddressModel::SignalHasAutoSearch, this, &CServerIPComboBox::OnAutoSearchResult);
    connect(m_pModel, &CServerAddressModel::SignalServerDiscovered, this, &CServerIPComboBox::SignalServerDiscovered);
    connect(m_pModel, &QAbstractItemModel::rowsInserted, this, &CServerIPComboBox::FitOpenList, Qt::QueuedConnection);
    connect(m_pModel, &QAbstractItemModel::rowsRemoved, this, &CServerIPComboBox::FitOpenList, Qt::QueuedConnection);
    m_pModel->StartDiscover();

    // What is typed stays as typed. Qt would complete it, and on leaving the field choose a row with the same
    // address, whatever its port.
    setEditable(true);
    setInsertPolicy(NoInsert);
    setCompleter(nullptr);
    disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);

    setObjectName("ServerIPComboBox");
    RMX::ApplyStyleSheet(this, "Corvane");
}

void CServerIPComboBox::InitHistory(Vicore::CInterfaceSetManager* pManager)
{
    m_pInterfaceSetManager = pManager;
    const auto pStore = Vicore::GetLoginRecordStore(pManager);
    if (!pStore)
        return;

    std::vector<LoginHistoryItem_t> records;
    pStore->GetLoginRecords(records);
    m_pModel->SetHistory(FirstDistinctServers(records));
    if (HasHistory())
        setCurrentIndex(m_pModel->FindRow(ServerRow_e::History));
}

bool CServerIPComboBox::HasHistory() const
{
    return m_pModel->HasHistoryItem();
}

bool CServerIPComboBox::GetServerInfo(int iIndex, LoginHistoryItem_t& info) const
{
    const QModelIndex row = m_pModel->index(iIndex, 0);
    if (!CServerAddressModel::IsServer(row))
        return false;
    info.iId = row.data(ServerRole::RecordId).toInt();
    info.strServerAddress = row.data(ServerRole::Address).toString().toStdString();
    info.iPort = row.data(ServerRole::Port).toInt();
    return true;
}

void CServerIPComboBox::StopDiscover()
{
    m_pInterfaceSetManager = nullptr;
    m_pModel->StopDiscover();
}

void CServerIPComboBox::RetranslateUi()
{
    m_pModel->RetranslateUi();
}

bool CServerIPComboBox::IsListOpen() const
{
    return view()->isVisible();
}

void CServerIPComboBox::showPopup()
{
    WyComboBox::showPopup();
    m_bFirstResultPending = false;
    m_pModel->StartDiscover();
}

void CServerIPComboBox::hidePopup()
{
    if (std::exchange(m_bKeepPopupOnce, false))
        return;

    // Qt also calls this for a list that is not open, which must not end the first search.
    const bool wasOpen = IsListOpen();
    WyComboBox::hidePopup();
    if (wasOpen)
        m_pModel->StopDiscover();
}

std::vector<std::pair<QString, int>> CServerIPComboBox::DiscoveredServers() const
{
    return m_pModel->FoundServers();
}

void CServerIPComboBox::FitOpenList()
{
    // Qt sizes the list as it opens: servers found or deleted meanwhile would need a scroll bar or leave a gap.
    if (IsListOpen())
        WyComboBox::showPopup();
}

void CServerIPComboBox::keyPressEvent(QKeyEvent* event)
{
    // These two are for the dialog's default button.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        QWidget::keyPressEvent(event);
    else
        WyComboBox::keyPressEvent(event);
}

void CServerIPComboBox::OnDelHistoryInfo(const QVariant& id)
{
    const auto pStore = Vicore::GetLoginRecordStore(m_pInterfaceSetManager);
    if (!id.isValid() || id == CServerAddressModel::NoRecord || !pStore || !pStore->DeleteLoginRecords({id.toInt()}))
        return;

    const bool wasLast = findData(id, ServerRole::RecordId) == m_pModel->FindRow(ServerRow_e::DiscoveredHeader) - 1;
    m_pModel->RemoveHistory({id.toInt()});

    // The release of the click that deleted the entry would close the list.
    m_bKeepPopupOnce = currentIndex() >= 0 && !wasLast;
    if (wasLast)
        hidePopup();
}

void CServerIPComboBox::OnAutoSearchResult()
{
    if (HasHistory() || !std::exchange(m_bFirstResultPending, false))
        return;
    if (!std::exchange(m_bKeepCurrentServer, false))
        setCurrentIndex(-1);
}

} // namespace Corvane
