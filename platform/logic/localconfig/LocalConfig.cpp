#include "logic/localconfig/LocalConfig.h"

#include "api/ResultCode.h"
#include "api/localdb/LocalDBManager.h"
#include "api/user/UserManager.h"
#include "base/GlobalDataCenter.h"
#include "base/Json.h"

namespace LocalConfigLogical {
namespace {

constexpr auto ImportSection = "import";

constexpr std::pair<std::string FileStorageConfig_t::*, const char*> DefaultFolders[] = {
    {&FileStorageConfig_t::strPicturePath, "/Picture/"},
    {&FileStorageConfig_t::strRecordPath, "/Record/"},
};

std::string InDataFolder(const char* pszFolder)
{
    return Common::CGlobalDataCenter::GetInstance()->GetLocalDataDirPath_UTF8() + pszFolder;
}

} // namespace

FileStorageConfig_t CFileStorageConfig::Get() const
{
    FileStorageConfig_t record = CConfig::Get();
    for (const auto& [pPath, pszDefault] : DefaultFolders) {
        if ((record.*pPath).empty())
            record.*pPath = InDataFolder(pszDefault);
        else if ((record.*pPath).back() != '/')
            record.*pPath += '/';
    }
    return record;
}

bool CFileStorageConfig::Set(const FileStorageConfig_t& record)
{
    // A default folder is stored as none, so that it moves with the data folder.
    FileStorageConfig_t stored = record;
    for (const auto& [pPath, pszDefault] : DefaultFolders) {
        if (stored.*pPath == InDataFolder(pszDefault))
            (stored.*pPath).clear();
    }
    return CConfig::Set(stored);
}

bool CLocalConfig::Init()
{
    m_file.Load();
    m_general.Load();
    m_video.Load();
    m_fileStorage.Load();
    m_alarm.Load();
    m_key.Load();
    return true;
}

int CLocalConfig::ImportDefaultSettings(const std::string& strJson, std::int64_t iRevision, bool bEnforced)
{
    Json::Value imported = m_file.Section(ImportSection);
    if (strJson.empty() || (!bEnforced && korm::JsonInt64(imported["revision"], -1) == iRevision))
        return ResultCode::Success;

    const Json::Value root = korm::ParseJson(strJson);
    if (!root.isObject())
        return ResultCode::InvalidParameter;

    imported["revision"] = Json::Int64(iRevision);
    const bool bStored = m_general.Import(root) && m_video.Import(root) && m_fileStorage.Import(root)
                         && m_alarm.Import(root) && m_key.Import(root) && m_file.SetSection(ImportSection, imported);
    return bStored ? ResultCode::Success : ResultCode::StoreFailed;
}

void CLocalConfig::Save()
{
    auto* pUsers = Logic::FindManager<UserLogical::IUserManager>();
    auto* pLocalDB = Logic::FindManager<LocalDBLogical::ILocalDBManager>();
    const auto pLogin = pUsers ? pUsers->GetLoginManager() : nullptr;
    UserLogical::CurrentLoginInfo_t current;
    if (!pLocalDB || !pLocalDB->GetLoginStore() || !pLogin
        || pLogin->GetCurrentLoginInfo(current) != ResultCode::Success)
        return;

    Json::Value settings;
    settings["ShowSetting"]["AutoLoginBtn"] = m_general.Get().bAutoLogin ? 1 : 0;
    pLocalDB->GetLoginStore()->SetSettingText({current.login.strUserName, current.login.strServerAddress},
                                              korm::WriteJson(settings));
}

} // namespace LocalConfigLogical
