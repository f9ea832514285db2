/*
 * Serves plain and encrypted HTTP from one listening socket by looking at a connection's first
 * byte without consuming it. A pool thread takes an accepted socket, waits for that byte, runs a
 * TLS handshake if the byte announces one, and hands httplib a stream to parse the request from.
 * One request is served per connection, then the socket is closed.
 */
#include "site/net/DualServer.h"

#include "site/Error.h"
#include "site/net/Descriptor.h"

#include <fcntl.h>
#include <poll.h>

namespace Site {
namespace {

constexpr unsigned char TlsHandshakeRecord = 0x16;
constexpr int WorkerThreads = 8;
constexpr std::size_t LargestBody = 16 << 20;
constexpr int PollIntervalMs = 50;
constexpr int IdleTimeoutMs = 5000;

/// A blocking socket, with or without TLS. The server has set its time-outs.
class CConnection : public httplib::Stream
{
public:
    CConnection(socket_t socket, SSL* pTls) : m_socket(socket), m_pTls(pTls) {}

    bool is_readable() const override { return true; }
    bool is_writable() const override { return true; }
    socket_t socket() const override { return m_socket; }
    void get_remote_ip_and_port(std::string& /*strAddress*/, int& /*iPort*/) const override {}
    void get_local_ip_and_port(std::string& /*strAddress*/, int& /*iPort*/) const override {}

    ssize_t read(char* pData, size_t uSize) override
    {
        return m_pTls ? SSL_read(m_pTls, pData, static_cast<int>(uSize)) : ::recv(m_socket, pData, uSize, 0);
    }

    ssize_t write(const char* pData, size_t uSize) override
    {
        const ssize_t iWritten =
            m_pTls ? SSL_write(m_pTls, pData, static_cast<int>(uSize)) : ::send(m_socket, pData, uSize, MSG_NOSIGNAL);
        // Zero becomes -1 as well, because SSL_write can report a failure as 0 and that must not
        // pass for progress.
        return iWritten > 0 ? iWritten : -1;
    }

private:
    const socket_t m_socket;
    SSL* const m_pTls;
};

} // namespace

CDualServer::CDualServer(const std::string& strCertificatePath, const std::string& strKeyPath)
    : m_pContext(SSL_CTX_new(TLS_server_method()), &SSL_CTX_free)
{
    // The certificate is loaded before the key, so that OpenSSL refuses a key that does not belong
    // to it.
    if (!m_pContext || SSL_CTX_set_min_proto_version(m_pContext.get(), TLS1_2_VERSION) != 1
        || SSL_CTX_use_certificate_chain_file(m_pContext.get(), strCertificatePath.c_str()) != 1
        || SSL_CTX_use_PrivateKey_file(m_pContext.get(), strKeyPath.c_str(), SSL_FILETYPE_PEM) != 1)
        throw CError(ResultCode::StoreFailed, "Cannot use the certificate " + strCertificatePath);

    new_task_queue = [] { return new httplib::ThreadPool(WorkerThreads); };
    set_payload_max_length(LargestBody);
    // The default would let a second server share the port, and a restarted client inherit it.
    set_socket_options([](socket_t socket) {
        const int iOn = 1;
        ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &iOn, sizeof iOn);
        ::fcntl(socket, F_SETFD, FD_CLOEXEC);
    });
}

bool CDualServer::WaitForFirstByte(socket_t socket, unsigned char& uByte) const
{
    // Browsers open connections ahead of need; those must not hold up a stop.
    pollfd readable{socket, POLLIN, 0};
    // Stopping the server invalidates svr_sock_, so a silent connection frees its thread within
    // about 50 ms. Otherwise it is given up after 5000 / 50 = 100 empty polls.
    for (int iWaitedMs = 0; iWaitedMs < IdleTimeoutMs && svr_sock_ != INVALID_SOCKET; iWaitedMs += PollIntervalMs) {
        // The peeked byte stays queued for SSL_accept or the HTTP parser. A peer that has closed
        // also wakes the poll, but recv then returns 0 and the result is false.
        if (::poll(&readable, 1, PollIntervalMs) > 0)
            return ::recv(socket, &uByte, 1, MSG_PEEK) == 1;
    }
    return false;
}

bool CDualServer::process_and_close_socket(socket_t socket)
{
    // Declared before pTls and so destroyed after it: the TLS state is freed first, then the
    // socket is closed, on every return.
    const CDescriptor owner(socket);
    unsigned char uFirstByte = 0;
    if (!WaitForFirstByte(socket, uFirstByte))
        return false;

    std::unique_ptr<SSL, decltype(&SSL_free)> pTls(nullptr, &SSL_free);
    if (uFirstByte == TlsHandshakeRecord) {
        pTls.reset(SSL_new(m_pContext.get()));
        if (!pTls || SSL_set_fd(pTls.get(), socket) != 1 || SSL_accept(pTls.get()) != 1)
            return false;
    }

    CConnection connection(socket, pTls.get());
    bool bClosed = false;
    const bool bServed = process_request(connection, true, bClosed, nullptr);
    if (pTls)
        SSL_shutdown(pTls.get());
    return bServed;
}

} // namespace Site
