#pragma once

#include "base/DatagramListener.h"
#include "site/Module.h"

#include <list>

namespace Site {

/// Answers the device SDK's searches for management servers while the site is online.
class CDiscoveryResponder : public CModule
{
public:
    using CModule::CModule;

    void Start() override;
    void Stop() override;

private:
    void Respond(korm::KDatagramListener& listener, std::string_view datagram, const sockaddr_in& from) const;

    std::list<korm::KDatagramListener> m_listeners;
};

} // namespace Site
