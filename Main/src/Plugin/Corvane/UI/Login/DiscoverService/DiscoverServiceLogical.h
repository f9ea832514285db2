#pragma once

#include "sdk/DeviceSearch.h"

#include <QObject>
#include <QStringList>

#include <set>
#include <string>

class QTimer;

namespace Corvane {

/// Finds management servers on the local network: one search from every local address on each of three port pairs.
class CDiscoverServiceLogical : public QObject
{
    Q_OBJECT

public:
    explicit CDiscoverServiceLogical(QObject* parent = nullptr);
    ~CDiscoverServiceLogical() override;

    void InitLogical();
    void UnInitLogical();

    /// Starts afresh. False when the machine has no address to search from.
    bool StartDiscoverService();
    void StopDiscoverService();

signals:
    /// Once per server and discovery, emitted on the SDK's thread.
    void SgnNotifyDiscoverResult(QString strServiceIp, int iServicePort);
    void SgnNotifySearchFinished();

public slots:
    void OnTimeout();

private:
    static void fDiscoverServiceCallback(VexSDK::SearchHandle search, const Discovery::Answer_t* answer,
                                         void* userData);
    void NotifyDiscoverServiceResult(const std::string& serverType, const std::string& address, int httpsPort,
                                     int httpPort);
    void RunNextSearch();
    bool StartSearch(const QString& localAddress, Discovery::PortPair_t ports);

    QTimer* m_pTimer;
    /// The only kind of server that is reported; none answers as this before InitLogical.
    std::string m_strServerType = "UnKnow";
    QStringList m_localAddresses;
    VexSDK::SearchHandle m_search = 0;
    int m_iNextSearch = 0; ///< counts through the local addresses, pass by pass

    /// Belongs to the SDK's thread while a search runs.
    std::set<std::pair<std::string, int>> m_results;
};

} // namespace Corvane
