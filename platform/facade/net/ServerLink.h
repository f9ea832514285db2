#pragma once

#include <QNetworkRequest>
#include <QSslCertificate>
#include <QUrl>

class QNetworkReply;

namespace UserLogical {
class IUserManager;
}

namespace Vicore {

class CInterfaceSetManager;

/// What it takes to reach one session's server over HTTP. A copy may go to any thread.
class CServerLink
{
public:
    CServerLink() = default;
    CServerLink(UserLogical::IUserManager* pUserManager, int iSessionId);
    CServerLink(const CInterfaceSetManager* pFacade, int iSessionId);

    /// False without a login.
    bool IsValid() const { return !m_baseUrl.isEmpty(); }
    /// A bare path means one on the server.
    QUrl Resolve(const QString& strUrl) const { return m_baseUrl.resolved(QUrl(strUrl)); }
    bool IsServerUrl(const QUrl& url) const;
    const QByteArray& Token() const { return m_token; }
    const QSslCertificate& Certificate() const { return m_certificate; }

    /// Only a request to the server carries the login's token and trusts the server's certificate.
    QNetworkRequest MakeRequest(const QUrl& url) const;
    /// The result code of a finished reply.
    static int ResultOf(const QNetworkReply& reply);

private:
    QUrl m_baseUrl;
    QByteArray m_token;
    QSslCertificate m_certificate;
};

} // namespace Vicore
