#pragma once

#include "api/user/LoginRecordStore.h"
#include "widgets/WyItemData.h"

namespace Corvane {

class CDiscoverServiceLogical;

enum class ServerRow_e {
    HistoryHeader = 0,
    NoHistory = 1,
    History = 2,
    DiscoveredHeader = 3,
    NoDiscovered = 4,
    Discovered = 5,
};

namespace ServerRole {
enum { RecordId = 757, Address = 758, Port = 759, ShownText = 760, Kind = 762 };
}

/// The rows of the server address box: the servers of earlier logins, then those found on the network.
class CServerAddressModel : public WYGUI::WyStandardItemModel
{
    Q_OBJECT

public:
    /// The record id of a discovered server.
    static constexpr int NoRecord = -1;

    explicit CServerAddressModel(QObject* parent = nullptr);
    ~CServerAddressModel() override;

    void SetHistory(const std::vector<UserLogical::LoginHistoryItem_t>& records);
    void RemoveHistory(const std::vector<int>& ids);
    bool HasHistoryItem() const { return FindRow(ServerRow_e::History) >= 0; }

    void StartDiscover();
    void StopDiscover();

    void RetranslateUi();

    /// The first such row, or -1.
    int FindRow(ServerRow_e kind) const;
    static ServerRow_e KindOf(const QModelIndex& index);
    static bool IsServer(const QModelIndex& index);
    /// Address and port of each server found so far, in the order found.
    const std::vector<std::pair<QString, int>>& FoundServers() const { return m_found; }

signals:
    void SignalHasAutoSearch();
    /// Once for each server found, also for one listed already; after SignalHasAutoSearch when it adds a row.
    void SignalServerDiscovered(const QString& strAddress, int iPort);

public slots:
    void OnNotifyDiscoverResult(const QString& strServiceIp, int iServicePort);

private:
    void InitModel();
    void InsertTitle(int row, ServerRow_e kind);
    void InsertServer(int row, ServerRow_e kind, const QString& address, int port, int recordId);
    int FindServer(const QString& address, int port) const;
    static QString TitleOf(ServerRow_e kind);

    CDiscoverServiceLogical* m_pDiscovery;
    std::vector<std::pair<QString, int>> m_found;
};

} // namespace Corvane
