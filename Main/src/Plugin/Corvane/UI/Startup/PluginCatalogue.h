#pragma once

#include <QString>

#include <memory>
#include <string>
#include <vector>

struct sqlite3;

namespace Corvane {

/// One row of the plugin catalogue.
struct PluginRecord_t
{
    std::string strLibraryName;
    /// The plugin's id, for logical and style plugins.
    std::string strWidgetName;
    int iType = 0;
    bool bStart = false;
};

/// Reads the SQLite file "ClientFramework", which lists the plugins to load. An unreadable table reads as empty.
class CPluginCatalogue
{
public:
    explicit CPluginCatalogue(const QString& strFolder);

    bool IsOpen() const { return m_pDatabase != nullptr; }

    std::vector<PluginRecord_t> LogicalPlugins() const;
    std::vector<PluginRecord_t> UIPlugins() const;
    std::vector<PluginRecord_t> ToolPlugins() const;
    std::vector<PluginRecord_t> StylePlugins() const;

private:
    template <class Convert>
    std::vector<PluginRecord_t> Read(const char* queryFormat, const char* table, Convert convert) const;

    std::shared_ptr<sqlite3> m_pDatabase;
};

} // namespace Corvane
