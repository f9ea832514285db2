#pragma once

#include <netinet/in.h>

#include <cstdint>
#include <functional>
#include <string_view>
#include <thread>

namespace korm {

/// A UDP socket with a thread that hands each datagram to a function. Needs no event loop.
class KDatagramListener
{
public:
    using Receiver = std::function<void(KDatagramListener& self, std::string_view datagram, const sockaddr_in& from)>;

    /// Port 0 takes a free port; any other port is shared with further listeners.
    KDatagramListener(const char* address, std::uint16_t port, Receiver receiver);
    /// The receiver is never called after this.
    ~KDatagramListener();

    /// The system error number that kept the socket from opening, or 0.
    int GetError() const { return m_iError; }

    bool Send(std::string_view datagram, const sockaddr_in& to);

    static sockaddr_in MakeEndpoint(const char* address, std::uint16_t port);

private:
    void Listen(const Receiver& receiver);

    int m_iSocket = -1;
    int m_iStopEvent = -1;
    int m_iError = 0;
    std::thread m_thread;
};

} // namespace korm
