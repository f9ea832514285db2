#pragma once

#include "site/Commands.h"
#include "site/Site.h"
#include "site/Store.h"

#include <json/value.h>

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace Site {

class CListener;

/// What a site stores and does for one domain. Every site has one object of each class named by SITE_MODULE.
/// Any thread may call a module. The other modules exist only after the constructor.
class CModule
{
public:
    /// Sample data is added stage by stage, so that it can refer to that of earlier stages.
    enum class Stage_e { Users, Devices, Features };

    explicit CModule(CSite& site) : m_site(site) {}
    virtual ~CModule() = default;

    virtual Stage_e Stage() const { return Stage_e::Features; }
    /// Runs whenever the site is opened: CREATE TABLE IF NOT EXISTS ...
    virtual const char* Schema() const { return ""; }
    /// Runs once, for a new site with or without samples: the rows that no site can do without.
    virtual void AddInitialData() {}
    /// Runs once, for a new sample site, with "SampleSite/<module name>.json" (null when there is no such file).
    virtual void AddSampleData(const Json::Value& /*sample*/) {}
    virtual void AddCommands(CCommands& /*commands*/) {}
    virtual void AddRoutes(CListener& /*listener*/) {}
    virtual void AddToStatistics(Statistics_t& /*statistics*/) const {}

    /// The site begins and ends serving clients. A module's threads and sockets live between the two.
    virtual void Start() {}
    virtual void Stop() {}

protected:
    CSite& GetSite() const { return m_site; }
    CStore& Store() const { return m_site.Store(); }

private:
    CSite& m_site;
};

struct ModuleClass_t
{
    const char* pszName;
    std::type_index type;
    std::unique_ptr<CModule> (*create)(CSite&);
};

std::vector<ModuleClass_t>& ModuleClasses();

template <class Module>
bool RegisterModule(const char* pszName)
{
    const auto create = [](CSite& site) -> std::unique_ptr<CModule> { return std::make_unique<Module>(site); };
    ModuleClasses().push_back({pszName, typeid(Module), create});
    return true;
}

} // namespace Site

/// Makes a class a module of every site. Write it once, in the module's source file and namespace.
#define SITE_MODULE(Class, name)                                                                                       \
    [[maybe_unused]] static const bool Class##Registered = Site::RegisterModule<Class>(name);
