/*
 * Answers search datagrams with the site's address, name and ports. Start opens a listener for
 * every broadcast and multicast port, and all of them share Respond, which replies through the
 * listener that received the search.
 */
#include "site/account/DiscoveryResponder.h"

#include "api/discovery/DiscoveryWire.h"
#include "base/Log.h"
#include "base/Str.h"

#include <unistd.h>

namespace Site {

SITE_MODULE(CDiscoveryResponder, "discovery")

void CDiscoveryResponder::Start()
{
    const auto respond = [this](auto& listener, auto datagram, auto& from) { Respond(listener, datagram, from); };
    for (const Discovery::PortPair_t& pair : Discovery::PortPairs) {
        for (const auto port : {pair.iBroadcastPort, pair.iMulticastPort}) {
            // A port that cannot be opened is only logged, so the remaining ports still answer.
            if (const int iError = m_listeners.emplace_back(Discovery::LoopbackBroadcast, port, respond).GetError())
                KLOG_WARNING("Cannot answer searches on port %d: error %d", port, iError);
        }
    }
}

void CDiscoveryResponder::Stop()
{
    // Destroying the listeners ends the answering; a later Start fills the list afresh.
    m_listeners.clear();
}

void CDiscoveryResponder::Respond(korm::KDatagramListener& listener, std::string_view datagram,
                                  const sockaddr_in& from) const
{
    const auto search = Discovery::FromDatagram<Discovery::Search_t>(datagram);
    // Datagrams that do not parse, searches from other processes and searches while the site is
    // offline get silence, not an error reply.
    if (!search || search->iProcessId != getpid() || !GetSite().IsOnline())
        return;

    const SiteInfo_t& site = GetSite().Info();
    Discovery::Answer_t answer;
    // The answer has fixed-size text fields, so each copy is given the size of its field as the
    // limit.
    korm::KStr::strcpy_x(answer.szAddress, sizeof answer.szAddress, site.strAddress.c_str());
    korm::KStr::strcpy_x(answer.szServerType, sizeof answer.szServerType, Discovery::ManagementServerType);
    korm::KStr::strcpy_x(answer.szVerifyData, sizeof answer.szVerifyData, site.strName.c_str());
    answer.iHttpsPort = site.iPort;
    answer.iHttpPort = static_cast<std::uint16_t>(site.iPort);
    listener.Send(Discovery::ToDatagram(answer), from);
}

} // namespace Site
