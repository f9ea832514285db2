#pragma once

#include <httplib.h>
#include <openssl/ssl.h>

#include <memory>
#include <string>

namespace Site {

/// Speaks HTTP and HTTPS on one port, told apart by a connection's first byte. The client has one port per server
/// and chooses the scheme by a setting of its own.
class CDualServer : public httplib::Server
{
public:
    CDualServer(const std::string& strCertificatePath, const std::string& strKeyPath);

private:
    bool process_and_close_socket(socket_t socket) override;
    bool WaitForFirstByte(socket_t socket, unsigned char& uByte) const;

    const std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> m_pContext;
};

} // namespace Site
