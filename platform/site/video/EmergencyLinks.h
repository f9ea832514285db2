#pragma once

#include "site/Module.h"

namespace Site {

/// The recorded video that users have tied to emergencies.
class CEmergencyLinks : public CModule
{
public:
    using CModule::CModule;

    const char* Schema() const override;
    void AddCommands(CCommands& commands) override;
    void AddRoutes(CListener& listener) override;

private:
    void Link(const Json::Value& request, int iUserId);
};

} // namespace Site
