/*
 * Binds a site's web server to a loopback port and sends its GET and POST requests through the
 * listener's own route table. The server gets one catch-all handler per method; both lead to
 * Dispatch, which checks that the site is online, finds the route, identifies the user where a
 * token is required, and runs the handler. A CError thrown along that path becomes an HTTP status
 * plus a header with the exact code. The table is read without a lock by the server's threads, so
 * routes must be added before Start.
 */
#include "site/net/Listener.h"

#include "api/WebApi.h"
#include "base/Json.h"
#include "site/Site.h"
#include "site/net/Certificate.h"
#include "site/net/DualServer.h"
#include "site/user/Users.h"

#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>

namespace Site {
namespace {

using WebApi::TokenHeader;
constexpr auto TokenQueryItem = "token";

enum HttpStatus_e {
    BadRequest = 400,
    Unauthorized = 401,
    Forbidden = 403,
    NotFound = 404,
    InternalError = 500,
    Unavailable = 503
};

// Several result codes fall together in the default, 500; the client can still tell them apart by
// the result header that Dispatch adds.
HttpStatus_e StatusOf(int iResultCode)
{
    switch (iResultCode) {
    case ResultCode::InvalidParameter:
        return BadRequest;
    case ResultCode::NotLoggedIn:
        return Unauthorized;
    case ResultCode::NoPermission:
        return Forbidden;
    case ResultCode::NotFound:
        return NotFound;
    case ResultCode::ServerUnreachable:
        return Unavailable;
    default:
        return InternalError;
    }
}

// The prefix includes the "=", so looking for "token80" does not find "token8080=x". In "a=1;
// token80=x" the blank after the semicolon is trimmed and "x" is returned. An absent cookie gives
// an empty string.
std::string CookieValue(const httplib::Request& request, const std::string& strName)
{
    const QString prefix = QString::fromStdString(strName + '=');
    for (const QString& cookie : QString::fromStdString(request.get_header_value("Cookie")).split(';')) {
        if (cookie.trimmed().startsWith(prefix))
            return cookie.trimmed().mid(prefix.size()).toStdString();
    }
    return {};
}

HttpResponse_t ReadFileBelow(const QString& folder, const QString& relativePath)
{
    // Whole segments are compared: "a/../b" is refused, while a file named "a..b" is allowed.
    if (relativePath.split('/').contains("..") || relativePath.contains(QChar::Null))
        throw CError(ResultCode::NoPermission, "The path leaves the served folder");

    QFileInfo target(folder + '/' + relativePath);
    if (target.isDir())
        target.setFile(target.filePath() + "/index.html");

    // Canonical paths, because a link may lead outside as well.
    QFile file(target.canonicalFilePath());
    // The added "/" keeps a sibling out: "/srv/web2/x" is not below "/srv/web". A missing file has
    // an empty canonical path and fails here too.
    if (!file.fileName().startsWith(QFileInfo(folder).canonicalFilePath() + '/') || !target.isFile()
        || !file.open(QIODevice::ReadOnly))
        throw CError(ResultCode::NotFound, "No such file");
    // The type comes from the file's extension alone; the content is not examined.
    const QMimeType type = QMimeDatabase().mimeTypeForFile(target, QMimeDatabase::MatchExtension);
    return {file.readAll().toStdString(), type.name().toStdString()};
}

} // namespace

CListener::CListener(CSite& site) : m_site(site) {}

// The thread is joinable only after Start got as far as launching it. Stop makes the listening
// loop return, without which the join would wait forever.
CListener::~CListener()
{
    if (!m_thread.joinable())
        return;
    m_pServer->stop();
    m_thread.join();
}

// The path must not be empty, since FindRoute looks at its last character.
void CListener::Add(Method_e eMethod, const std::string& strPath, Handler handler, Access_e eAccess)
{
    m_routes.push_back({eMethod, strPath, std::move(handler), eAccess});
}

void CListener::AddApi(const std::string& strName, ApiHandler handler)
{
    // The route keeps the default access, Token, so iUserId belongs to a login by the time the
    // handler looks the user up.
    Add(Method_e::Post, WebApi::PathPrefix + strName, [this, strName, handler](const HttpRequest_t& request) {
        m_site.Checkpoint(strName);
        try {
            const User_t user = m_site.Module<CUsers>().Get(request.iUserId);
            return HttpResponse_t{korm::WriteJson(handler(korm::ParseJson(request.strBody), user))};
        } catch (const Json::Exception& error) {
            // JSON errors, such as a member of the wrong type, count as the caller's mistake and
            // reach the client as 400 instead of 500.
            throw CError(ResultCode::InvalidParameter, error.what());
        }
    });
}

void CListener::ServeFolder(const std::string& strPath, const std::string& strFolder, Access_e eAccess)
{
    const auto serve = [strPath, folder = QString::fromStdString(strFolder)](const HttpRequest_t& request) {
        // With strPath "/web/", a request for "/web/js/a.js" reads "js/a.js" below the folder.
        return ReadFileBelow(folder, QString::fromStdString(request.strPath.substr(strPath.size())));
    };
    Add(Method_e::Get, strPath, serve, eAccess);
}

void CListener::Start()
{
    const SiteInfo_t& info = m_site.Info();
    const std::string strKeyPath = info.strFolder + "/site.key";
    EnsureCertificate(m_site.CertificatePath(), strKeyPath, info.strAddress);

    m_pServer = std::make_unique<CDualServer>(m_site.CertificatePath(), strKeyPath);
    m_pServer->Get(".*", [this](const auto& request, auto& response) { Dispatch(Method_e::Get, request, response); });
    m_pServer->Post(".*", [this](const auto& request, auto& response) { Dispatch(Method_e::Post, request, response); });
    if (info.strAddress.rfind("127.", 0) != 0 || !m_pServer->bind_to_port(info.strAddress, info.iPort))
        throw CError(ResultCode::ServerUnreachable, "The site " + info.strName + " cannot listen on " + info.strAddress
                                                        + ':' + std::to_string(info.iPort));

    m_thread = std::thread([this] { m_pServer->listen_after_bind(); });
    // The server overlooks a stop that comes before its loop runs.
    while (!m_pServer->is_running())
        std::this_thread::yield();
}

void CListener::Dispatch(Method_e eMethod, const httplib::Request& request, httplib::Response& response) const
{
    try {
        if (!m_site.IsOnline())
            throw CError(ResultCode::ServerUnreachable, "The site is offline");

        const Route_t& route = FindRoute(eMethod, request.path);
        const int iUserId = route.eAccess == Access_e::Token ? Authenticate(request, response) : 0;
        // The parameters go from a multimap into a map, which keeps the first of equal names:
        // "?a=1&a=2" arrives as a = 1.
        const HttpResponse_t answer =
            route.handler({request.path, {request.params.begin(), request.params.end()}, request.body, iUserId});
        response.set_content(answer.strBody, answer.strContentType);
    } catch (const CError& error) {
        response.status = StatusOf(error.Code());
        response.set_header(WebApi::ResultHeader, std::to_string(error.Code()));
        response.set_content(error.what(), "text/plain");
    }
}

const CListener::Route_t& CListener::FindRoute(Method_e eMethod, const std::string& strPath) const
{
    const Route_t* pBest = nullptr;
    for (const Route_t& route : m_routes) {
        // With routes "/" and "/web/", the path "/web/x" matches both and the longer one is taken,
        // whatever the order of adding. Between equal paths the first added stays. A path known
        // only for the other method ends as not found.
        const bool bMatches =
            route.strPath.back() == '/' ? strPath.rfind(route.strPath, 0) == 0 : strPath == route.strPath;
        if (route.eMethod == eMethod && bMatches && (!pBest || route.strPath.size() > pBest->strPath.size()))
            pBest = &route;
    }
    if (!pBest)
        throw CError(ResultCode::NotFound, "No such page");
    return *pBest;
}

// The header takes precedence over the query item, and that over the cookie.
int CListener::Authenticate(const httplib::Request& request, httplib::Response& response) const
{
    const CUsers& users = m_site.Module<CUsers>();
    if (request.has_header(TokenHeader))
        return users.UserOfToken(request.get_header_value(TokenHeader));

    // Cookies are shared by all ports of an address.
    const std::string strCookie = "token" + std::to_string(m_site.Info().iPort);
    if (!request.has_param(TokenQueryItem))
        return users.UserOfToken(CookieValue(request, strCookie));

    const std::string strToken = request.get_param_value(TokenQueryItem);
    // The token is looked up before the cookie is set, so one that makes UserOfToken throw is not
    // handed back to the browser.
    const int iUserId = users.UserOfToken(strToken);
    response.set_header("Set-Cookie", strCookie + '=' + strToken + "; Path=/; HttpOnly; SameSite=Strict");
    return iUserId;
}

} // namespace Site
