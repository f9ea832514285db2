#include "Corvane/Login/DiscoverService/ServerAddressModel.h"

#include "Corvane/Login/DiscoverService/DiscoverServiceLogical.h"

namespace Corvane {

namespace {

constexpr int FirstHistoryRow = 1;

void SetShownText(QStandardItem* item, const QString& text)
{
    item->setData(text, ServerRole::ShownText);
    item->setToolTip(text);
}

QStandardItem* MakeItem(ServerRow_e kind, const QString& text)
{
    auto* item = new QStandardItem;
    item->setData(static_cast<int>(kind), ServerRole::Kind);
    SetShownText(item, text);
    return item;
}

} // namespace

CServerAddressModel::CServerAddressModel(QObject* parent)
    : WyStandardItemModel(parent), m_pDiscovery(new CDiscoverServiceLogical(this))
{
    InitModel();
}

CServerAddressModel::~CServerAddressModel()
{
    m_pDiscovery->UnInitLogical();
}

void CServerAddressModel::InitModel()
{
    for (ServerRow_e kind :
         {ServerRow_e::HistoryHeader, ServerRow_e::NoHistory, ServerRow_e::DiscoveredHeader, ServerRow_e::NoDiscovered})
        InsertTitle(rowCount(), kind);

    m_pDiscovery->InitLogical();
    connect(m_pDiscovery, &CDiscoverServiceLogical::SgnNotifyDiscoverResult, this,
            &CServerAddressModel::OnNotifyDiscoverResult);
}

void CServerAddressModel::SetHistory(const std::vector<UserLogical::LoginHistoryItem_t>& records)
{
    for (const auto& record : records)
        removeRow(FindServer(QString::fromStdString(record.strServerAddress), record.iPort));

    int row = FirstHistoryRow;
    for (const auto& record : records)
        InsertServer(row++, ServerRow_e::History, QString::fromStdString(record.strServerAddress), record.iPort,
                     record.iId);
    if (!records.empty())
        removeRow(FindRow(ServerRow_e::NoHistory));
}

void CServerAddressModel::RemoveHistory(const std::vector<int>& ids)
{
    for (int row = FindRow(ServerRow_e::DiscoveredHeader) - 1; row >= FirstHistoryRow; --row) {
        const int id = index(row, 0).data(ServerRole::RecordId).toInt();
        if (KindOf(index(row, 0)) == ServerRow_e::History && std::count(ids.begin(), ids.end(), id))
            removeRow(row);
    }
    if (!HasHistoryItem() && FindRow(ServerRow_e::NoHistory) < 0)
        InsertTitle(FirstHistoryRow, ServerRow_e::NoHistory);
}

void CServerAddressModel::StartDiscover()
{
    m_pDiscovery->StartDiscoverService();
}

void CServerAddressModel::StopDiscover()
{
    m_pDiscovery->StopDiscoverService();
}

void CServerAddressModel::OnNotifyDiscoverResult(const QString& strServiceIp, int iServicePort)
{
    const std::pair<QString, int> server{strServiceIp, iServicePort};
    if (std::find(m_found.begin(), m_found.end(), server) != m_found.end())
        return;
    m_found.push_back(server);

    // A server used before is listed once, but the login still learns that it answers.
    if (FindServer(strServiceIp, iServicePort) < 0) {
        removeRow(FindRow(ServerRow_e::NoDiscovered));
        InsertServer(rowCount(), ServerRow_e::Discovered, strServiceIp, iServicePort, NoRecord);
        emit SignalHasAutoSearch();
    }
    emit SignalServerDiscovered(strServiceIp, iServicePort);
}

void CServerAddressModel::RetranslateUi()
{
    for (int row = 0; row < rowCount(); ++row) {
        if (!IsServer(index(row, 0)))
            SetShownText(item(row), TitleOf(KindOf(index(row, 0))));
    }
}

int CServerAddressModel::FindRow(ServerRow_e kind) const
{
    for (int row = 0; row < rowCount(); ++row) {
        if (KindOf(index(row, 0)) == kind)
            return row;
    }
    return -1;
}

int CServerAddressModel::FindServer(const QString& address, int port) const
{
    for (int row = 0; row < rowCount(); ++row) {
        if (item(row)->data(ServerRole::Address) == address && item(row)->data(ServerRole::Port) == port)
            return row;
    }
    return -1;
}

ServerRow_e CServerAddressModel::KindOf(const QModelIndex& index)
{
    return static_cast<ServerRow_e>(index.data(ServerRole::Kind).toInt());
}

bool CServerAddressModel::IsServer(const QModelIndex& index)
{
    return KindOf(index) == ServerRow_e::History || KindOf(index) == ServerRow_e::Discovered;
}

void CServerAddressModel::InsertTitle(int row, ServerRow_e kind)
{
    QStandardItem* title = MakeItem(kind, TitleOf(kind));
    title->setSelectable(false);
    insertRow(row, title);
}

void CServerAddressModel::InsertServer(int row, ServerRow_e kind, const QString& address, int port, int recordId)
{
    QStandardItem* server = MakeItem(kind, QStringLiteral("%1 : %2").arg(address, QString::number(port)));
    server->setData(address, Qt::EditRole);
    server->setData(recordId, ServerRole::RecordId);
    server->setData(address, ServerRole::Address);
    server->setData(port, ServerRole::Port);
    insertRow(row, server);
}

QString CServerAddressModel::TitleOf(ServerRow_e kind)
{
    if (kind == ServerRow_e::HistoryHeader)
        return tr("Previously Used Servers");
    return kind == ServerRow_e::DiscoveredHeader ? tr("Auto Discovered Servers") : tr("No Servers");
}

} // namespace Corvane
