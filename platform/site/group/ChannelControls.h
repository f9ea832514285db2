#pragma once

#include "api/group/DeviceRecords.h"
#include "site/Module.h"
#include "site/user/User.h"

#include <functional>

namespace Site {

/// Serves the web-API requests that switch outputs, sirens and lights, set a camera's picture and ask for direct
/// access to a display device.
class CChannelControls : public CModule
{
public:
    using CModule::CModule;

    const char* Schema() const override;
    void AddSampleData(const Json::Value& sample) override;
    void AddRoutes(CListener& listener) override;

    bool IsSwitchedOn(const std::string& strChannelId) const;

    /// Does `work` for each channel in the list that is of that kind, online, sound and the user's, and answers with
    /// those that failed. When there is only one, its failure is thrown.
    Json::Value ForEachChannel(const Json::Value& channelIds, GroupLogical::ChannelKind_e eKind, const User_t& user,
                               const std::function<void(const std::string&)>& work) const;

private:
    void RequireUsable(const std::string& strChannelId, GroupLogical::ChannelKind_e eKind, const User_t& user) const;
    Json::Value Switch(const Json::Value& request, GroupLogical::ChannelKind_e eKind, const User_t& user);
    Json::Value GetImageConfig(const Json::Value& request, const User_t& user) const;
    Json::Value SetImageConfig(const Json::Value& request, const User_t& user);
    bool MayConnectDirectly(const std::string& strDeviceId, const User_t& user) const;
    Json::Value CheckFunction(const Json::Value& request, const User_t& user) const;
    Json::Value GetDeviceLogin(const Json::Value& request, const User_t& user) const;
};

} // namespace Site
