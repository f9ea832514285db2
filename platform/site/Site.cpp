/*
 * Builds, opens, serves and administers one site folder. The constructor creates an object of each
 * registered module, runs their schemas and collects their commands; Create does this in a draft
 * folder, fills it and renames it into place. Start opens the listener and control socket before
 * the modules start, and Stop takes them down in the opposite order. Commands arrive through Run,
 * which wraps them in a store transaction, while request handling can consult Checkpoint for
 * failures set by the "fail" command.
 */
#include "site/Site.h"

#include "base/Log.h"
#include "site/JsonFile.h"
#include "site/Module.h"
#include "site/net/ControlSocket.h"
#include "site/net/Listener.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUrl>

#include <algorithm>

namespace Site {
namespace {

constexpr auto InfoFile = "/site.json";
constexpr auto StoreFile = "/site.db";
constexpr auto FilesFolder = "/files/";

void WriteInfo(const std::string& strFolder, const SiteInfo_t& info)
{
    Json::Value json;
    json["name"] = info.strName;
    json["address"] = info.strAddress;
    json["port"] = info.iPort;
    WriteJsonFile(strFolder + InfoFile, json);
}

} // namespace

// The list is built at first use because modules register during static initialisation, where the
// order between source files is not fixed. A plain global might not exist yet when the first one
// registers.
std::vector<ModuleClass_t>& ModuleClasses()
{
    static std::vector<ModuleClass_t> classes;
    return classes;
}

std::optional<SiteInfo_t> SiteInfo_t::Read(const std::string& strFolder)
{
    const Json::Value json = ReadJsonFile(strFolder + InfoFile);
    if (json.isNull())
        return std::nullopt;
    // On a const value a missing member reads as null, so these type checks also catch absent
    // fields.
    if (!json.isObject() || !json["name"].isString() || !json["address"].isString() || !json["port"].isInt())
        throw CError(ResultCode::StoreFailed, strFolder + InfoFile + " needs a name, an address and a port");
    return SiteInfo_t{strFolder, json["name"].asString(), json["address"].asString(), json["port"].asInt()};
}

void SiteInfo_t::Write() const
{
    WriteInfo(strFolder, *this);
}

void CSite::Create(const SiteInfo_t& info, Content_e eContent)
{
    const QFileInfo target(QString::fromStdString(info.strFolder));
    if (target.exists())
        throw CError(ResultCode::InvalidParameter, info.strFolder + " exists already");

    // Built under a hidden name that only its user can enter, and renamed when complete.
    QDir().mkpath(target.absolutePath());
    // The draft lies beside the target so that the rename need not cross file systems. If a later
    // step throws, the destructor deletes the half-made folder.
    const QTemporaryDir draft(target.absolutePath() + "/.new-XXXXXX");
    if (!draft.isValid())
        throw CError(ResultCode::StoreFailed, "Cannot create " + info.strFolder);

    SiteInfo_t draftInfo = info;
    draftInfo.strFolder = draft.path().toStdString();
    // The temporary site is destroyed at the end of this statement, so its store is closed before
    // the folder is renamed. It uses draftInfo so that files written by modules land in the draft
    // too.
    CSite(draftInfo, std::make_unique<CStore>(draftInfo.strFolder + StoreFile)).Fill(eContent);
    // Write() would aim at the final folder, which does not exist yet. The folder itself is not
    // stored in the JSON, so the rename leaves nothing to correct.
    WriteInfo(draftInfo.strFolder, info);
    if (!QDir().rename(draft.path(), target.absoluteFilePath()))
        throw CError(ResultCode::StoreFailed, "Cannot create " + info.strFolder);
}

std::unique_ptr<CSite> CSite::InMemory()
{
    return std::unique_ptr<CSite>(new CSite({}, std::make_unique<CStore>(":memory:")));
}

CSite::CSite(const SiteInfo_t& info)
    : CSite(info, std::make_unique<CStore>(info.strFolder + StoreFile, CStore::Open_e::Existing))
{}

CSite::CSite(const SiteInfo_t& info, std::unique_ptr<CStore> pStore) : m_info(info), m_pStore(std::move(pStore))
{
    for (const ModuleClass_t& moduleClass : ModuleClasses()) {
        m_modules.push_back({moduleClass.pszName, moduleClass.create(*this)});
        // The plain pointer stays valid through the sort below, which moves the owning pointers
        // but not the modules themselves.
        m_modulesByType[moduleClass.type] = m_modules.back().pModule.get();
    }
    // Registration order is arbitrary, so modules are put in order of stage, then name: a Users
    // module named "settings" precedes a Devices module named "alarms". Schemas, sample data,
    // Start and Stop rely on this order.
    std::sort(m_modules.begin(), m_modules.end(), [](const NamedModule_t& left, const NamedModule_t& right) {
        return std::pair(left.pModule->Stage(), left.strName) < std::pair(right.pModule->Stage(), right.strName);
    });

    m_pStore->Transaction([this] {
        for (const NamedModule_t& module : m_modules)
            m_pStore->ExecuteScript(module.pModule->Schema());
    });
    AddOwnCommands();
    for (const NamedModule_t& module : m_modules)
        module.pModule->AddCommands(m_commands);
}

CSite::~CSite()
{
    Stop();
}

// Works module by module: a module's initial data precedes its own samples, but the initial data
// of later modules is not there yet. One transaction covers them all.
void CSite::Fill(Content_e eContent)
{
    m_pStore->Transaction([&] {
        for (const NamedModule_t& module : m_modules) {
            module.pModule->AddInitialData();
            if (eContent == Content_e::Sample)
                module.pModule->AddSampleData(ReadJsonFile(SamplePath(module.strName + ".json")));
        }
    });
}

Statistics_t CSite::Statistics(std::int64_t iBeginTime, std::int64_t iEndTime) const
{
    Statistics_t statistics{iBeginTime, iEndTime};
    for (const NamedModule_t& module : m_modules)
        module.pModule->AddToStatistics(statistics);
    return statistics;
}

std::string CSite::FilePath(const std::string& strRelativePath) const
{
    const std::string strPath = m_info.strFolder + FilesFolder + strRelativePath;
    // path() drops what follows the last slash: "maps/a.png" makes "files/maps", and an empty path
    // makes "files" itself.
    QDir().mkpath(QFileInfo(QString::fromStdString(strPath)).path());
    return strPath;
}

std::string CSite::FileUrl(const std::string& strRelativePath) const
{
    // Slashes stay as they are so that subfolders survive: "my maps/a.png" becomes
    // "my%20maps/a.png".
    const QByteArray path = QUrl::toPercentEncoding(QString::fromStdString(strRelativePath), "/");
    return "http://" + m_info.strAddress + ':' + std::to_string(m_info.iPort) + FilesFolder + path.toStdString();
}

std::string CSite::CertificatePath() const
{
    return m_info.strFolder + "/site.crt";
}

std::string CSite::SamplePath(const std::string& strRelativePath)
{
    return QCoreApplication::applicationDirPath().toStdString() + "/SampleSite/" + strRelativePath;
}

void CSite::Start()
{
    if (m_bRunning)
        return;

    // The listener stays local until it and the control socket are up, so a failure before that
    // leaves m_pListener empty and the site not running. Routes are added before it starts, so
    // that the first request finds them.
    auto pListener = std::make_unique<CListener>(*this);
    pListener->ServeFolder(FilesFolder, FilePath(""));
    for (const NamedModule_t& module : m_modules)
        module.pModule->AddRoutes(*pListener);
    pListener->Start();
    m_pControlSocket = std::make_unique<CControlSocket>(*this);
    m_pListener = std::move(pListener);

    // Set before the modules start: if one throws, the destructor's Stop still does its work. A
    // module's Stop must therefore cope with a Start that failed or never ran.
    m_bRunning = true;
    for (const NamedModule_t& module : m_modules)
        module.pModule->Start();
    KLOG_INFO("Site %s serves on %s:%d", m_info.strName.c_str(), m_info.strAddress.c_str(), m_info.iPort);
}

void CSite::Stop()
{
    // The exchange lets just one caller do the teardown; repeated calls, such as the destructor's
    // after an explicit Stop, return here.
    if (!m_bRunning.exchange(false))
        return;

    // The ways in are closed first, then the modules stop in reverse, so that a module stops
    // before those it may build on.
    m_pControlSocket.reset();
    m_pListener.reset();
    for (auto module = m_modules.rbegin(); module != m_modules.rend(); ++module)
        module->pModule->Stop();
}

void CSite::SetOnline(bool bOnline)
{
    // The exchange returns the former state, so observers hear changes and not repeated calls.
    if (m_bOnline.exchange(bOnline) != bOnline)
        Publish(SiteState_t{bOnline});
}

void CSite::Checkpoint(const std::string& strRequest) const
{
    const std::lock_guard lock(m_faultMutex);
    if (const auto fault = m_faults.find(strRequest); fault != m_faults.end())
        throw CError(fault->second, "The site was told to fail " + strRequest);
}

std::string CSite::Run(const Invocation_t& invocation)
{
    const Command_t& command = m_commands.Find(invocation.words.empty() ? "" : invocation.words.front());
    const CArguments arguments(command.strUsage, invocation);
    if ((command.iNeeds & Command_t::RunningSite) && !m_bRunning)
        throw CError(ResultCode::ServerUnreachable, "The site is not running. Start the client first.");

    std::string strOutput;
    // The command's writes form one transaction, and its output is returned only once that has
    // ended.
    m_pStore->Transaction([&] { strOutput = command.run(arguments); });
    return strOutput;
}

void CSite::AddOwnCommands()
{
    const auto switchTo = [this](bool bOnline) {
        return [this, bOnline](const CArguments&) {
            SetOnline(bOnline);
            return std::string();
        };
    };
    m_commands.Add({"offline", "Stop answering, as a lost server would.", switchTo(false), Command_t::RunningSite});
    m_commands.Add({"online", "Answer again.", switchTo(true), Command_t::RunningSite});

    const auto fail = [this](const CArguments& arguments) {
        // "--withhold" wins over a code. "fail login" stores Failed for login, and "fail login 0"
        // removes the entry. Faults live in memory, so a reopened site has none.
        const int iCode = arguments.Has("--withhold") ? NoAnswer : arguments.Number("CODE", ResultCode::Failed);
        // Checkpoint reads the map under the same lock, possibly on another thread.
        const std::lock_guard lock(m_faultMutex);
        if (iCode == ResultCode::Success)
            m_faults.erase(arguments.Text("REQUEST"));
        else
            m_faults[arguments.Text("REQUEST")] = iCode;
        return std::string();
    };
    m_commands.Add({"fail REQUEST [CODE] [--withhold]",
                    "Answer a request (login, menu-rights, ...) with an error code, or not at all; code 0 ends this.",
                    fail, Command_t::RunningSite});
}

} // namespace Site
