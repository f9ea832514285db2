#pragma once

#include "site/Site.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Site {

/// The sites of this user, one folder each below "Sites" in the local data folder, and those that run in this process.
class CSites
{
public:
    static constexpr auto DefaultName = "Headquarters";
    static constexpr auto DefaultAddress = "127.0.0.1";
    static constexpr int DefaultPort = 8443;

    static CSites& Instance();

    static std::string Folder();
    /// By name. A folder whose description cannot be read is logged and left out.
    static std::vector<SiteInfo_t> List();
    /// Port 0 takes any free one. Throws CError unless the address is on loopback and the port unprivileged and unused.
    static SiteInfo_t Create(const std::string& strName, const std::string& strAddress, int iPort,
                             CSite::Content_e eContent);

    /// Starts every site; when there is none yet, the sample site is made first. A site whose port another program
    /// holds takes a free one.
    void StartAll();
    void StopAll();
    std::vector<std::shared_ptr<CSite>> Running() const;

    /// The site that answers there, started if need be. Throws ServerUnreachable as a dead server would fail,
    /// or StoreFailed when the site's store is damaged.
    std::shared_ptr<CSite> Connect(const std::string& strAddress, int iPort);

private:
    std::shared_ptr<CSite> Start(const SiteInfo_t& info);

    mutable std::mutex m_mutex;
    std::map<std::string, std::shared_ptr<CSite>> m_runningByFolder;
};

} // namespace Site
