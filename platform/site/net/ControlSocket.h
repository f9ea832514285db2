#pragma once

#include "site/Commands.h"
#include "site/net/Descriptor.h"

#include <optional>
#include <string>
#include <thread>

namespace Site {

class CSite;

/// Takes administration commands for a running site, through a socket in its folder that only its user can open.
class CControlSocket
{
public:
    explicit CControlSocket(CSite& site);
    ~CControlSocket();

    /// Has the site that runs in that folder carry out a command; nothing when none runs. Throws its refusal.
    static std::optional<std::string> Send(const std::string& strFolder, const Invocation_t& invocation);
    /// Whether a site runs in that folder, in this process or another.
    static bool IsServed(const std::string& strFolder);

private:
    void Serve();
    std::string Answer(const std::string& strRequest);

    CSite& m_site;
    CDescriptor m_socket;
    std::thread m_thread;
};

} // namespace Site
