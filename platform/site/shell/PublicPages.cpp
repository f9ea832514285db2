/*
 * Answers a fixed set of paths without asking for a token. Each table row becomes one route, or
 * one per language where its path holds a "*", and all routes share the handler made in AddPage.
 * On each request the handler looks for the site's own PDF and falls back to a sample page, so a
 * file added later shows up without a restart.
 */
#include "api/ResultCode.h"
#include "base/File.h"
#include "site/Module.h"
#include "site/net/Listener.h"

namespace Site {
namespace {

struct PageRow_t
{
    const char* pszPath;
    const char* pszPage;
};

/// "*" stands for each language.
constexpr PageRow_t PageRows[] = {
    {"/", "index.html"},
    {"/web/api-tool/", "api-tool.html"},
    {"/upload/file/helper/*/user-manual.pdf", "user-manual.html"},
    {"/upload/file/open-source/en/open-source.pdf", "open-source.html"},
    {"/upload/file/license/*/software-license-agreement.pdf", "unpublished.html"},
    {"/upload/file/privacy/*/personal-information-processing-statement.pdf", "unpublished.html"},
};

std::string SamplePage(const std::string& strName)
{
    // A sample that cannot be read counts as empty and raises no error.
    return Common::ReadFile(CSite::SamplePath("web/documents/" + strName)).value_or("");
}

} // namespace

/// What the client opens in the system's browser, which has no token. A PDF file in the site's "files/documents" takes
/// the place of the sample page.
class CPublicPages : public CModule
{
public:
    using CModule::CModule;

    void AddRoutes(CListener& listener) override
    {
        for (const PageRow_t& row : PageRows) {
            const std::string strPattern = row.pszPath;
            const size_t iLanguage = strPattern.find('*');
            if (iLanguage == std::string::npos) {
                AddPage(listener, strPattern, row.pszPage);
                continue;
            }
            for (const char* pszLanguage : {"en", "zh"})
                AddPage(listener, std::string(strPattern).replace(iLanguage, 1, pszLanguage), row.pszPage);
        }
    }

private:
    void AddPage(CListener& listener, const std::string& strPath, const char* pszPage)
    {
        const auto serve = [this, strPath, pszPage](const HttpRequest_t& request) -> HttpResponse_t {
            // A route ending in "/" also receives everything below it, so without this check "/"
            // would answer any unknown GET path with the index page.
            if (request.strPath != strPath)
                throw CError(ResultCode::NotFound, "No such page");
            // "/upload/file/helper/en/user-manual.pdf" gives "user-manual.pdf", the same for both
            // languages. A path ending in "/" gives an empty name, which skips the lookup.
            const std::string strFile = strPath.substr(strPath.rfind('/') + 1);
            if (const auto own =
                    strFile.empty() ? std::nullopt : Common::ReadFile(GetSite().FilePath("documents/" + strFile)))
                return {*own, "application/pdf"};
            return {SamplePage("page.html") + SamplePage(pszPage), "text/html"};
        };
        listener.Add(CListener::Method_e::Get, strPath, serve, CListener::Access_e::Public);
    }
};

SITE_MODULE(CPublicPages, "public-pages")

} // namespace Site
