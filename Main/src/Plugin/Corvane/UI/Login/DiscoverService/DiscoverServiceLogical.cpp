#include "Corvane/Login/DiscoverService/DiscoverServiceLogical.h"

#include "Corvane/Login/LocalNetwork.h"
#include "base/Log.h"
#include "facade/GlobalInfo.h"

#include <QTimer>

using namespace std::chrono_literals;

namespace Corvane {

namespace {

constexpr auto SearchDuration = 2000ms;

} // namespace

CDiscoverServiceLogical::CDiscoverServiceLogical(QObject* parent) : QObject(parent), m_pTimer(new QTimer(this))
{
    connect(m_pTimer, &QTimer::timeout, this, &CDiscoverServiceLogical::OnTimeout);
}

CDiscoverServiceLogical::~CDiscoverServiceLogical()
{
    StopDiscoverService();
}

void CDiscoverServiceLogical::InitLogical()
{
    m_strServerType = Discovery::ManagementServerType;
    m_localAddresses = GetLocalIPv4Addresses();
}

void CDiscoverServiceLogical::UnInitLogical()
{
    StopDiscoverService();
    m_localAddresses.clear();
}

bool CDiscoverServiceLogical::StartDiscoverService()
{
    if (m_localAddresses.isEmpty())
        return false;

    StopDiscoverService();
    m_results.clear();
    m_iNextSearch = 0;
    KLOG_INFO("Start Search");
    RunNextSearch();
    return true;
}

void CDiscoverServiceLogical::StopDiscoverService()
{
    m_pTimer->stop();
    if (m_search)
        VexSDK::StopSearch(std::exchange(m_search, 0));
}

void CDiscoverServiceLogical::OnTimeout()
{
    StopDiscoverService();
    RunNextSearch();
}

void CDiscoverServiceLogical::RunNextSearch()
{
    const int addressCount = m_localAddresses.size();
    while (m_iNextSearch < addressCount * static_cast<int>(Discovery::PortPairs.size())) {
        const int search = m_iNextSearch++;
        if (StartSearch(m_localAddresses[search % addressCount], Discovery::PortPairs[search / addressCount]))
            return m_pTimer->start(SearchDuration);
    }
    KLOG_INFO("Search End");
    emit SgnNotifySearchFinished();
}

bool CDiscoverServiceLogical::StartSearch(const QString& localAddress, Discovery::PortPair_t ports)
{
    KLOG_INFO("Start Search by ip[%s], BroadcastPort[%d], MuiltcastPort[%d]", qUtf8Printable(localAddress),
              ports.iBroadcastPort, ports.iMulticastPort);
    m_search = VexSDK::StartSearch({localAddress.toStdString(), ports, &fDiscoverServiceCallback, this});
    if (!m_search)
        KLOG_INFO("The search failed to start, error[%d]", VexSDK::GetSearchError());
    return m_search != 0;
}

void CDiscoverServiceLogical::fDiscoverServiceCallback(VexSDK::SearchHandle, const Discovery::Answer_t* answer,
                                                       void* userData)
{
    if (!answer || !userData)
        return;
    KLOG_INFO("IP[%s], Port[%d/%d], serverType[%s], verifyData[%s]", answer->szAddress, answer->iHttpPort,
              answer->iHttpsPort, answer->szServerType, answer->szVerifyData);
    static_cast<CDiscoverServiceLogical*>(userData)->NotifyDiscoverServiceResult(
        answer->szServerType, answer->szAddress, answer->iHttpsPort, answer->iHttpPort);
}

void CDiscoverServiceLogical::NotifyDiscoverServiceResult(const std::string& serverType, const std::string& address,
                                                          int httpsPort, int httpPort)
{
    if (serverType != m_strServerType || address == "0.0.0.0")
        return;

    const int port = Vicore::CGlobalInfo::Instance().GetHttpsMode() ? httpsPort : httpPort;
    if (!m_results.emplace(address, port).second) {
        KLOG_INFO("Address is exist:IP[%s], Port[%d]", address.c_str(), port);
        return;
    }
    emit SgnNotifyDiscoverResult(QString::fromStdString(address), port);
}

} // namespace Corvane
