#pragma once

#include "api/user/User.h"
#include "logic/Service.h"

namespace UserLogical {

/// The user of one session.
class CUser : public Logic::CService<IUser>
{
public:
    using CService::CService;

    void Start() override;

    // Rights
    bool HasMenuRight(const std::string& strCode) const override;
    std::vector<std::string> GetMenuRights() const override;
    std::vector<UserFunction_e> GetUserFunctions() const override;
    void RequestModuleRight(const std::string& strCode) override;
    void RequestUserSwitches(const std::string& strUserId) override;
    void Refresh() override;

    // The server
    std::string GetToken() const override;
    ServerKind_e GetServerKind() const override;
    int GetServerVersionInfo(ServerVersionInfo_t& info) const override;
    void RequestUnregisteredPlugins() override;
    std::vector<UnregisteredPlugin_t> GetUnregisteredPlugins() const override;
    void RequestDeviceStatistics() override;
    void RequestEventStatistics(const EventStatisticsRequest_t& request) override;

    // The operation log
    void AddOperationLog(const OperationLog_t& entry) override;
    int GetOperationLog(int iLimit, std::vector<OperationLog_t>& entries) const override;
};

} // namespace UserLogical
