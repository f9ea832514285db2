#pragma once

#include "site/user/User.h"

#include <json/value.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
struct Request;
struct Response;
} // namespace httplib

namespace Site {

class CDualServer;
class CSite;

struct HttpRequest_t
{
    std::string strPath;
    std::map<std::string, std::string> query;
    std::string strBody;
    /// Whose token came with the request; 0 on a public route.
    int iUserId = 0;
};

struct HttpResponse_t
{
    std::string strBody;
    std::string strContentType = "application/json";
};

/// A site's web server: HTTP and HTTPS on one loopback port. A request needs a login's token, in the header
/// "X-Subject-Token" or the query item "token"; the latter comes back as a cookie, for the files that a page loads.
class CListener
{
public:
    enum class Method_e { Get, Post };
    enum class Access_e { Token, Public };
    /// Runs on a thread of the listener. A CError becomes the fitting HTTP status.
    using Handler = std::function<HttpResponse_t(const HttpRequest_t&)>;
    using ApiHandler = std::function<Json::Value(const Json::Value& request, const User_t& user)>;

    explicit CListener(CSite& site);
    ~CListener();

    /// A path that ends in "/" also takes everything below it. The longest path wins.
    void Add(Method_e eMethod, const std::string& strPath, Handler handler, Access_e eAccess = Access_e::Token);
    /// Serves the web-API request of that name, which is also its name for the command "fail".
    void AddApi(const std::string& strName, ApiHandler handler);
    /// Serves the files below a folder, and nothing outside it; a folder's page is its "index.html".
    void ServeFolder(const std::string& strPath, const std::string& strFolder, Access_e eAccess = Access_e::Token);

    /// Throws CError when the port is taken.
    void Start();

private:
    struct Route_t
    {
        Method_e eMethod;
        std::string strPath;
        Handler handler;
        Access_e eAccess;
    };

    void Dispatch(Method_e eMethod, const httplib::Request& request, httplib::Response& response) const;
    const Route_t& FindRoute(Method_e eMethod, const std::string& strPath) const;
    int Authenticate(const httplib::Request& request, httplib::Response& response) const;

    CSite& m_site;
    std::vector<Route_t> m_routes;
    std::unique_ptr<CDualServer> m_pServer;
    std::thread m_thread;
};

} // namespace Site
