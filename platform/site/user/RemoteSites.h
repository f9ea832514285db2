#pragma once

#include "api/user/SiteManager.h"
#include "site/Module.h"

#include <list>

namespace Site {

/// The further servers that each user of this site logs in to. Their passwords arrive and stay in guarded form.
class CRemoteSites : public CModule
{
public:
    static constexpr auto Right = "multi-site";

    using CModule::CModule;

    const char* Schema() const override;

    std::list<UserLogical::UserSiteInfo_t> List(int iUserId) const;
    /// Adds the site when its id is 0. Returns its id.
    int Save(int iUserId, const UserLogical::UserSiteInfo_t& site);
    void Delete(int iUserId, int iSiteId);
    void DeleteAll(int iUserId);
};

} // namespace Site
