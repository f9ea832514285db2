#pragma once

#include "api/user/UserRecords.h"
#include "site/Module.h"

#include <vector>

namespace Site {

/// What the users of a site have done.
class COperationLog : public CModule
{
public:
    using CModule::CModule;

    const char* Schema() const override;
    void AddSampleData(const Json::Value& sample) override;
    void AddCommands(CCommands& commands) override;

    void Add(const UserLogical::OperationLog_t& entry);
    /// The newest entries first.
    std::vector<UserLogical::OperationLog_t> Latest(int iLimit) const;
};

} // namespace Site
