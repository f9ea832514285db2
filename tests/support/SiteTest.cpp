/*
 * Gives each test a new sample site, loads the logical plugins against it and logs a user in.
 * SetUp runs StartSite, which creates the site and calls LoadPlugins, and then LogIn; TearDown
 * unloads the plugins before it deletes what they stored. LoadPlugins fills m_plugins and m_pSite
 * and UnloadPlugins empties them, so Restart can repeat the pair against the same m_siteInfo.
 */
#include "support/SiteTest.h"

#include "base/GlobalDataCenter.h"
#include "base/PasswordGuard.h"
#include "base/PluginLoader.h"
#include "logic/LogicThread.h"
#include "site/Sites.h"
#include "site/user/Users.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

using namespace UserLogical;

namespace {

/// Forgets the sites, and the stores in which the logical plugins keep what is local.
void ClearStoredState()
{
    QDir(QString::fromStdString(Site::CSites::Folder())).removeRecursively();
    QDir data(QString::fromStdString(Common::CGlobalDataCenter::GetInstance()->GetLocalDataDirPath_UTF8()));
    // A database goes together with its -wal and -shm companions, so that no old log is left
    // beside a new database of the same name.
    for (const QString& name : data.entryList({"*.db", "*.db-wal", "*.db-shm", "LocalConfig.json*"}, QDir::Files))
        data.remove(name);
}

} // namespace

void CSiteTest::SetUp()
{
    StartSite();
    LogIn();
}

void CSiteTest::TearDown()
{
    UnloadPlugins();
    ClearStoredState();
}

void CSiteTest::StartSite()
{
    // The port asked for is 0, so everything that connects later takes address and port from the
    // returned info.
    m_siteInfo = Site::CSites::Create(Site::CSites::DefaultName, Site::CSites::DefaultAddress, 0,
                                      Site::CSite::Content_e::Sample);
    LoadPlugins();
}

void CSiteTest::LoadPlugins()
{
    const QDir folder(QCoreApplication::applicationDirPath());
    QFile list(folder.filePath("test_plugins.txt"));
    list.open(QIODevice::ReadOnly);
    for (const QByteArray& name : list.readAll().trimmed().split(',')) {
        const Common::CPluginLoader loader(folder.filePath(name + ".so").toStdString());
        auto* pPlugin = loader.GetInstance<WyPluginAPI::IPluginAPI>(WyPluginAPI::LogicalPluginEntry);
        if (!pPlugin)
            throw std::runtime_error("Cannot load " + name.toStdString());
        m_plugins.emplace_back(pPlugin);
    }

    // Starts only when all plugins are loaded, because each receives the managers of all the
    // others before its own InitPlugin. Those others may still be uninitialised: of A, B and C, A
    // is initialised first.
    for (const auto& pPlugin : m_plugins) {
        for (const auto& pOther : m_plugins) {
            if (pOther != pPlugin)
                pPlugin->AddPluginInterface(pOther->GetResourceManager());
        }
        EXPECT_TRUE(pPlugin->InitPlugin()) << pPlugin->GetPluginName();
    }
    m_pSite = Site::CSites::Instance().Connect(m_siteInfo.strAddress, m_siteInfo.iPort);
}

void CSiteTest::UnloadPlugins()
{
    // Last initialised, first uninitialised; no plugin is destroyed until all have been through
    // this, as they hold each other's managers.
    for (auto plugin = m_plugins.rbegin(); plugin != m_plugins.rend(); ++plugin)
        (*plugin)->UnInitPlugin();
    m_plugins.clear();
    m_pSite.reset();
}

void CSiteTest::Restart()
{
    UnloadPlugins();
    LoadPlugins();
}

void CSiteTest::LogIn(const std::string& strUser)
{
    // A user who already has a password keeps it, so a second login after Restart works too.
    if (!GetSite().Module<Site::CUsers>().Get(strUser).bHasPassword)
        Admin({"password", strUser}, Password);

    const auto pLoginManager = UserManager()->GetLoginManager();
    // Must exist before Login is called, or the result could arrive unrecorded.
    CNoticeRecorder notices(pLoginManager);
    pLoginManager->Login(LoginInfo(strUser));
    if (const int iResult = notices.Take(LoginNotice_e::LoginResult).iResult; iResult != ResultCode::Success)
        throw std::runtime_error("The login failed with " + std::to_string(iResult));
    Settle();
}

std::shared_ptr<Site::CSite> CSiteTest::AddSite(const std::string& strName, const std::string& strAddress)
{
    const Site::SiteInfo_t info = Site::CSites::Create(strName, strAddress, 0, Site::CSite::Content_e::Sample);
    const auto pSite = Site::CSites::Instance().Connect(info.strAddress, info.iPort);
    pSite->Run({{"password", Administrator}, Password});
    return pSite;
}

std::string CSiteTest::Admin(const std::vector<std::string>& words, const std::string& strInput) const
{
    return GetSite().Run({words, strInput});
}

LoginInfo_t CSiteTest::LoginInfo(const std::string& strUser, const std::string& strPassword) const
{
    LoginInfo_t info;
    info.strUserName = strUser;
    info.cPwdKey = Common::PasswordGuardTool::GeneralKey(strPassword);
    info.strPassword = Common::PwdEntryptGuarder::EncryptStr(strPassword, info.cPwdKey);
    info.strServerAddress = m_siteInfo.strAddress;
    info.iPort = m_siteInfo.iPort;
    return info;
}

void CSiteTest::Settle()
{
    // The order matters: the logic thread first finishes and hands over its results, then the
    // event loop here delivers them.
    Logic::CLogicThread::Instance().Flush();
    QCoreApplication::processEvents();
}

std::vector<WyPluginAPI::IAbstractResourceManager*> CSiteTest::Managers() const
{
    // The pointers belong to the plugins and end with UnloadPlugins, so fetch them again after
    // Restart.
    std::vector<WyPluginAPI::IAbstractResourceManager*> managers;
    for (const auto& pPlugin : m_plugins)
        managers.push_back(pPlugin->GetResourceManager());
    return managers;
}
