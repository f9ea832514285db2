/*
 * Receives UDP datagrams on a thread that starts only once the socket is bound, and sends through
 * the same socket from the thread that calls Send. The receiving thread sleeps in poll on the
 * socket and on an event counter. The destructor writes to the counter to wake it, joins it and
 * only then closes both descriptors.
 */
#include "base/DatagramListener.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <iterator>

namespace korm {

namespace {

constexpr std::size_t MaxDatagramSize = 1500;

bool SwitchOn(int socket, int option)
{
    const int on = 1;
    return setsockopt(socket, SOL_SOCKET, option, &on, sizeof on) == 0;
}

} // namespace

// The receiver may already run before the constructor has returned, since the thread starts inside
// it.
KDatagramListener::KDatagramListener(const char* address, std::uint16_t port, Receiver receiver)
    : m_iSocket(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0)), m_iStopEvent(eventfd(0, EFD_CLOEXEC))
{
    const sockaddr_in local = MakeEndpoint(address, port);
    // The chain stops at the first step that fails, so errno still holds that step's error below.
    const bool open = m_iSocket >= 0 && m_iStopEvent >= 0 && SwitchOn(m_iSocket, SO_BROADCAST)
                      && (port == 0 || SwitchOn(m_iSocket, SO_REUSEADDR))
                      && bind(m_iSocket, reinterpret_cast<const sockaddr*>(&local), sizeof local) == 0;
    if (open)
        m_thread = std::thread(&KDatagramListener::Listen, this, std::move(receiver));
    else
        m_iError = errno;
}

KDatagramListener::~KDatagramListener()
{
    if (m_thread.joinable()) {
        eventfd_write(m_iStopEvent, 1);
        // Because of this wait, a receiver must not destroy its own listener.
        m_thread.join();
    }
    for (int descriptor : {m_iSocket, m_iStopEvent}) {
        if (descriptor >= 0)
            close(descriptor);
    }
}

bool KDatagramListener::Send(std::string_view datagram, const sockaddr_in& to)
{
    return sendto(m_iSocket, datagram.data(), datagram.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to)
           >= 0;
}

sockaddr_in KDatagramListener::MakeEndpoint(const char* address, std::uint16_t port)
{
    sockaddr_in endpoint = {};
    endpoint.sin_family = AF_INET;
    endpoint.sin_port = htons(port);
    inet_pton(AF_INET, address, &endpoint.sin_addr);
    return endpoint;
}

void KDatagramListener::Listen(const Receiver& receiver)
{
    pollfd watched[] = {{m_iStopEvent, POLLIN, 0}, {m_iSocket, POLLIN, 0}};
    while (poll(watched, std::size(watched), -1) >= 0 || errno == EINTR) {
        if (watched[0].revents)
            return;

        char buffer[MaxDatagramSize];
        sockaddr_in from = {};
        socklen_t fromSize = sizeof from;
        // The socket does not block: a wake-up without a datagram, as after EINTR, gives -1 here
        // and the loop returns to poll.
        const auto size = recvfrom(m_iSocket, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&from), &fromSize);
        if (size > 0)
            receiver(*this, {buffer, static_cast<std::size_t>(size)}, from);
    }
}

} // namespace korm
