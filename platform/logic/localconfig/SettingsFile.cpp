#include "logic/localconfig/SettingsFile.h"

#include "base/GlobalDataCenter.h"
#include "base/Json.h"
#include "base/Log.h"
#include "logic/Session.h"
#include "site/JsonFile.h"

#include <cstdio>

namespace LocalConfigLogical {

void CSettingsFile::Load()
{
    const std::lock_guard lock(m_mutex);
    m_strPath = Common::CGlobalDataCenter::GetInstance()->GetLocalDataDirPath_UTF8() + "/LocalConfig.json";
    const int iResult = Logic::ResultOf([this] { m_root = Site::ReadJsonFile(m_strPath); });
    if (iResult == ResultCode::Success && (m_root.isNull() || m_root.isObject()))
        return;

    KLOG_ERROR("The settings in %s are damaged and were set aside", m_strPath.c_str());
    std::rename(m_strPath.c_str(), (m_strPath + ".damaged").c_str());
    m_root = Json::Value();
}

Json::Value CSettingsFile::Section(const std::string& strName) const
{
    const std::lock_guard lock(m_mutex);
    const Json::Value& section = korm::JsonMember(m_root, strName.c_str());
    return section.isObject() ? section : Json::Value(Json::objectValue);
}

bool CSettingsFile::SetSection(const std::string& strName, const Json::Value& section)
{
    const std::lock_guard lock(m_mutex);
    Json::Value root = m_root;
    root[strName] = section;
    if (Logic::ResultOf([&] { Site::WriteJsonFile(m_strPath, root); }) != ResultCode::Success)
        return false;
    m_root = root;
    return true;
}

} // namespace LocalConfigLogical
