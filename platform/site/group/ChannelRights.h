#pragma once

#include "api/group/DeviceTypes.h"
#include "site/Module.h"

namespace Site {

/// Event
struct ChannelRightsChanged_t
{
    std::string strUserName;
};

/// Event: a user's rights have changed in a way that only a new login picks up.
struct RightsOutdated_t
{
    std::string strUserName;
    bool bOrganizations = false;
};

/// What each user may do with each channel: everything that no rule denies. A rule for a channel goes before one for
/// its device, and that before one for all. Who may not see a channel may do nothing with it.
class CChannelRights : public CModule
{
public:
    using CModule::CModule;

    const char* Schema() const override;
    void AddCommands(CCommands& commands) override;
    /// Takes the "rights" list of the sample data.
    void AddRules(const Json::Value& rules);

    /// Takes a channel's id or a device's.
    bool CanSee(const std::string& strUserName, const std::string& strId) const;
    bool Has(const std::string& strUserName, const std::string& strChannelId,
             GroupLogical::ChannelRight_e eRight) const;
    /// Throws NoPermission.
    void Require(const std::string& strUserName, const std::string& strChannelId,
                 GroupLogical::ChannelRight_e eRight) const;

private:
    bool IsGranted(const std::string& strUserName, const std::string& strId, GroupLogical::ChannelRight_e eRight) const;
    void SetRule(const std::string& strUserName, const std::string& strId, const std::string& strRight, bool bGranted);
};

} // namespace Site
