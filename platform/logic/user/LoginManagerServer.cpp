#include "logic/user/LoginManager.h"

#include "base/Json.h"
#include "logic/user/ServerNotices.h"
#include "logic/user/ServerSettings.h"
#include "site/Sites.h"
#include "site/user/Notices.h"
#include "site/user/Users.h"

#include <QCoreApplication>
#include <QFile>

namespace UserLogical {
namespace {

struct TableFunction_t
{
    const char* pszTable;
    const char* pszFunction;
};

constexpr TableFunction_t TableFunctions[] = {
    {"alarm", QT_TRANSLATE_NOOP("UserLogical", "Event Center")},
    {"device", QT_TRANSLATE_NOOP("UserLogical", "Device")},
    {"operation_log", QT_TRANSLATE_NOOP("UserLogical", "Logs")},
    {"user", QT_TRANSLATE_NOOP("UserLogical", "User")},
};

} // namespace

std::string CLoginManager::GetServerCertificate() const
{
    const auto pSite = Session().GetSite();
    QFile file(pSite ? QString::fromStdString(pSite->CertificatePath()) : QString());
    return pSite && file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

bool CLoginManager::IsLoggedInElsewhere() const
{
    const auto pSite = Session().GetSite();
    return pSite && pSite->Module<Site::CUsers>().CountLogins(Session().User().iId) > 1;
}

std::string CLoginManager::GetServerPatchVersion() const
{
    if (Session().IsLoggedIn())
        return ServerText(Session(), "patch-version");
    const std::lock_guard lock(m_mutex);
    return m_strPatchVersion;
}

std::string CLoginManager::GetPatchAddress() const
{
    if (Session().IsLoggedIn())
        return ServerText(Session(), "patch-address");
    const std::lock_guard lock(m_mutex);
    return m_strPatchAddress;
}

int CLoginManager::GetDeviceLoginMode() const
{
    return ServerNumber(Session(), "device-login-mode");
}

int CLoginManager::GetFtpServerInfo(FtpServerInfo_t& info) const
{
    // A local site keeps what a server would put on FTP among its served files, where the token opens it.
    return Session().Call([&](Site::CSite& site) { info = {site.FileUrl(""), Session().User().strName, {}}; });
}

WatermarkInfo CLoginManager::GetWatermarkInfo() const
{
    const std::string strText = ServerText(Session(), "watermark-text");
    return {ServerNumber(Session(), "watermark-client") != 0, ServerNumber(Session(), "watermark-preview") != 0,
            ServerNumber(Session(), "watermark-playback") != 0, strText.empty() ? Session().User().strName : strText};
}

std::vector<CloudStorageState_t> CLoginManager::GetCloudStorageStates() const
{
    const std::lock_guard lock(m_mutex);
    return m_cloudStorageStates;
}

std::string CLoginManager::GetFunctionOfTable(const std::string& strTable) const
{
    for (const TableFunction_t& row : TableFunctions) {
        if (strTable == row.pszTable)
            return QCoreApplication::translate("UserLogical", row.pszFunction).toStdString();
    }
    return {};
}

void CLoginManager::RequestStandingWarnings()
{
    Post([this] {
        Session().Call([this](Site::CSite& site) {
            for (const LoginNotice_e eKind : {LoginNotice_e::CloudStorageStates, LoginNotice_e::HotSpareWarning}) {
                if (const auto notice = site.Module<Site::CNotices>().Standing(eKind))
                    OnServerNotice(*notice);
            }
        });
    });
}

void CLoginManager::ReloadWatermark()
{
    Request(Notice(LoginNotice_e::WatermarkLoaded), [](Site::CSite& site, Param&) { site.Checkpoint("watermark"); });
}

void CLoginManager::RequestTimeStandardNotice()
{
    Request(Notice(LoginNotice_e::TimeStandardChanged), [](Site::CSite& site, Param& answer) {
        answer.iValue = site.Module<Site::CSettings>().Number("time-standard-switched");
    });
}

void CLoginManager::CheckSiteAddress(const std::string& strAddress, int iPort)
{
    Request(Notice(LoginNotice_e::SiteAddressChecked), [=](Site::CSite&, Param& answer) {
        const auto pOther = Site::CSites::Instance().Connect(strAddress, iPort);
        pOther->Checkpoint("site-address");
        answer.iValue = pOther->Module<Site::CSettings>().Number("subsite") != 0 ? WouldBecomeSubsite : 0;
    });
}

void CLoginManager::OnServerNotice(const Site::ServerNotice_t& notice)
{
    if (!korm::JsonBool(notice.fields["valid"], true))
        Invalidate();
    if (notice.eKind == LoginNotice_e::CloudStorageStates) {
        const std::lock_guard lock(m_mutex);
        m_cloudStorageStates = ReadCloudStorageStates(notice);
    }
    Notify(ReadServerNotice(notice, Session().Id()));
}

} // namespace UserLogical
