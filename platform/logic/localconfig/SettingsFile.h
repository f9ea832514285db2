#pragma once

#include <json/value.h>

#include <mutex>
#include <string>

namespace LocalConfigLogical {

/// "LocalConfig.json" in the local data folder, section by section. Any thread may use it.
class CSettingsFile
{
public:
    /// A damaged file is set aside as "LocalConfig.json.damaged", and the defaults hold.
    void Load();

    /// An object, empty when there is no such section.
    Json::Value Section(const std::string& strName) const;
    /// False when the file cannot be written; the section is then as before.
    bool SetSection(const std::string& strName, const Json::Value& section);

private:
    mutable std::mutex m_mutex;
    std::string m_strPath;
    Json::Value m_root;
};

} // namespace LocalConfigLogical
