/*
 * Collects what a session's login gives for HTTP, builds requests from it and turns finished
 * replies into result codes. The constructor copies the address, token and certificate once, so a
 * link made before a new login keeps the old values. MakeRequest asks IsServerUrl whether an
 * address belongs to the server and sets up redirects, token and certificate accordingly.
 */
#include "facade/net/ServerLink.h"

#include "api/ResultCode.h"
#include "api/WebApi.h"
#include "api/user/UserManager.h"
#include "facade/InterfaceSetManager.h"

#include <QNetworkReply>
#include <QSslConfiguration>

#include <chrono>

namespace Vicore {
namespace {

using namespace std::chrono_literals;

/// Counts from the last byte that arrived.
constexpr std::chrono::milliseconds StallTimeout = 15s;
constexpr int HttpOk = 200;

int PortOf(const QUrl& url)
{
    return url.port(url.scheme() == "https" ? 443 : 80);
}

} // namespace

CServerLink::CServerLink(UserLogical::IUserManager* pUserManager, int iSessionId)
{
    const auto pLogin = pUserManager ? pUserManager->GetLoginManager(iSessionId) : nullptr;
    const auto pUser = pUserManager ? pUserManager->GetUser(iSessionId) : nullptr;
    UserLogical::CurrentLoginInfo_t info;
    // Nothing is set unless all three steps succeed, so a failed login leaves the address empty
    // and IsValid false.
    if (!pLogin || !pUser || pLogin->GetCurrentLoginInfo(info) != ResultCode::Success)
        return;
    m_baseUrl = QString::fromStdString(info.strBaseUrl);
    m_token = QByteArray::fromStdString(pUser->GetToken());
    m_certificate = QSslCertificate(QByteArray::fromStdString(pLogin->GetServerCertificate()));
}

CServerLink::CServerLink(const CInterfaceSetManager* pFacade, int iSessionId)
    : CServerLink(pFacade ? pFacade->GetUserManager() : nullptr, iSessionId)
{}

bool CServerLink::IsServerUrl(const QUrl& url) const
{
    return IsValid() && url.host() == m_baseUrl.host() && PortOf(url) == PortOf(m_baseUrl);
}

QNetworkRequest CServerLink::MakeRequest(const QUrl& url) const
{
    QNetworkRequest request(url);
    request.setTransferTimeout(StallTimeout.count());
    if (!IsServerUrl(url)) {
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
        return request;
    }

    // A redirect repeats the request's headers, so it may not leave the origin; the token would go
    // along.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    request.setRawHeader(WebApi::TokenHeader, m_token);
    if (!m_certificate.isNull()) {
        QSslConfiguration ssl = request.sslConfiguration();
        // This replaces the list of authorities: with a certificate from the login, the system's
        // own no longer count for this request.
        ssl.setCaCertificates({m_certificate});
        request.setSslConfiguration(ssl);
    }
    return request;
}

// Success takes both no network error and status 200; a 204 ends as Failed unless the result
// header says more.
int CServerLink::ResultOf(const QNetworkReply& reply)
{
    const int iStatus = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply.error() == QNetworkReply::NoError && iStatus == HttpOk)
        return ResultCode::Success;
    // The server's own code goes before the network error, as it is more exact. A missing header
    // reads as 0 and falls through.
    if (const int iRefusal = reply.rawHeader(WebApi::ResultHeader).toInt())
        return iRefusal;

    switch (reply.error()) {
    // The transfer timeout aborts the request, which Qt can report as cancelled, so an abort by
    // the caller reads as a timeout too.
    case QNetworkReply::OperationCanceledError:
    case QNetworkReply::TimeoutError:
        return ResultCode::RequestTimedOut;
    case QNetworkReply::SslHandshakeFailedError:
        return ResultCode::CertificateRejected;
    case QNetworkReply::ContentNotFoundError:
        return ResultCode::NotFound;
    default:
        // Status 0 means that no HTTP answer came at all; a 500 did come from the server and gives
        // Failed.
        return iStatus == 0 ? ResultCode::ServerUnreachable : ResultCode::Failed;
    }
}

} // namespace Vicore
