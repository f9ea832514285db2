#pragma once

#include "site/Module.h"

#include <string>

namespace Site {

/// Event: the administrator has changed a setting.
struct SettingChanged_t
{
    std::string strKey;
};

/// The server's single values, by key. "SampleSite/settings.json" holds their defaults.
class CSettings : public CModule
{
public:
    using CModule::CModule;

    Stage_e Stage() const override { return Stage_e::Users; }
    const char* Schema() const override;
    void AddInitialData() override;
    void AddCommands(CCommands& commands) override;

    std::string Text(const std::string& strKey, const std::string& strDefault = {}) const;
    int Number(const std::string& strKey, int iDefault = 0) const;
    void Set(const std::string& strKey, const std::string& strValue);
};

} // namespace Site
