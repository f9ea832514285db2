#include "Corvane/Site/SiteControl.h"

#include "Corvane/Login/LocalNetwork.h"
#include "api/ResultCode.h"
#include "api/user/UserManager.h"
#include "base/Log.h"
#include "facade/InterfaceSetManager.h"

#include <QDateTime>

namespace Corvane {

using namespace UserLogical;

namespace {

constexpr auto SiteOperationLogCode = "125";

constexpr SiteRequestLog_t GraphicCodeLog{"GenerateGraphicVerifyCode success.",
                                          "GenerateGraphicVerifyCode fail. error code = %d"};
constexpr SiteRequestLog_t LoginByVerifyLog{"LoginByVerify success.", "LoginByVerify fail. error code = %d"};
constexpr SiteRequestLog_t MailCodeLog{"SendVerifyCodeByMail success.", "SendVerifyCodeByMail fail. error code = %d"};

LoginInfo_t BuildLoginInfo(const UserSiteInfo_t& site)
{
    LoginInfo_t login;
    login.strUserName = site.bDomainUser ? site.strUserName.substr(0, site.strUserName.find('@')) : site.strUserName;
    login.bDomainUser = site.bDomainUser;
    login.strPassword = site.strPassword;
    login.cPwdKey = site.cPwdKey;
    login.strServerAddress = site.strAddress;
    login.iPort = site.iPort;
    login.strVerifyCode = site.strGraphicCode;
    login.strMacList = GetLocalMacAddresses().toStdString();
    login.bRememberPassword = true;
    login.bRemoteSite = true;
    return login;
}

} // namespace

CSiteControl::CSiteControl(QObject* parent) : QObject(parent)
{
    qRegisterMetaType<Param>("UserLogical::ISiteManagerObserver::Param");
    connect(this, &CSiteControl::SignalNotifySiteManagerState, this, &CSiteControl::OnNotifySiteManagerState);
}

int CSiteControl::Init(Vicore::CInterfaceSetManager* pManager)
{
    m_pInterfaceSetManager = pManager;
    if (!pManager || !pManager->GetUserManager())
        return ResultCode::Failed;
    m_registration.AttachObserver(Sites(), this);
    return ResultCode::Success;
}

void CSiteControl::UnInit()
{
    const auto pSites = Sites();
    if (!pSites)
        return;
    for (const Site& site : GetSiteList()) {
        if (const int iSessionId = pSites->GetSiteSessionId(site.iSiteId); iSessionId > 0) {
            ReleaseSession(iSessionId);
            pSites->Logout(pSites->GetLoginId(site.iSiteId));
            UnInitModeBySession(iSessionId);
        }
    }
    pSites->EndAllSessions();
    m_registration.DetachObservers();
    // Notices still queued for the torn-down window find no site manager to act on.
    m_pInterfaceSetManager = nullptr;
}

std::shared_ptr<ISiteManager> CSiteControl::Sites() const
{
    IUserManager* pUsers = m_pInterfaceSetManager ? m_pInterfaceSetManager->GetUserManager() : nullptr;
    return pUsers ? pUsers->GetSiteManager() : nullptr;
}

// The list

bool CSiteControl::HasMultiSiteRight() const
{
    const auto pSites = Sites();
    return pSites && pSites->HasMultiSiteRight();
}

bool CSiteControl::LoadSiteList()
{
    const auto pSites = Sites();
    if (!pSites)
        return true;
    if (!pSites->HasMultiSiteRight()) {
        KLOG_INFO("HasMultiSiteRight false");
        return false;
    }
    if (GetSiteList().empty())
        pSites->LoadSiteList();
    return true;
}

void CSiteControl::CheckSiteInfo()
{
    if (const auto pSites = Sites())
        pSites->CheckSiteInfo();
}

std::list<UserSiteInfo_t> CSiteControl::GetSiteList() const
{
    std::list<Site> sites;
    if (const auto pSites = Sites())
        pSites->GetSiteList(sites);
    return sites;
}

LocalSiteInfo_t CSiteControl::GetLocalSiteInfo() const
{
    LocalSiteInfo_t site;
    if (const auto pSites = Sites())
        pSites->GetLocalSiteInfo(site);
    return site;
}

std::optional<UserSiteInfo_t> CSiteControl::GetSiteInfo(int iSiteId) const
{
    const auto pSites = Sites();
    Site site;
    return pSites && pSites->GetSiteInfo(iSiteId, site) ? std::optional(site) : std::nullopt;
}

bool CSiteControl::IsSiteNameExist(const QString& strName) const
{
    const auto pSites = Sites();
    return pSites && pSites->IsSiteNameExist(strName.toStdString());
}

bool CSiteControl::IsSiteAddressExist(const QString& strAddress, int iSiteId, bool bCheckHost) const
{
    const auto pSites = Sites();
    const std::optional<Site> own = iSiteId > 0 ? GetSiteInfo(iSiteId) : std::nullopt;
    if (!pSites || (own && strAddress.compare(QString::fromStdString(own->strAddress), Qt::CaseInsensitive) == 0))
        return false;
    return pSites->IsSiteAddressExist(strAddress.toStdString())
           || (bCheckHost && pSites->IsSiteHostExist(strAddress.toStdString()));
}

void CSiteControl::DeleteSite(int iSiteId)
{
    const auto pSites = Sites();
    if (!pSites)
        return;
    // To the receivers, an id that names no session would mean every window without one: it is not sent.
    const int iSessionId = pSites->GetSiteSessionId(iSiteId);
    if (iSessionId > 0)
        ReleaseSession(iSessionId);
    WriteSiteOperateLog(iSiteId, LogKind_e::Deleted);
    UnInitModeBySession(iSessionId);
    pSites->DeleteSite(iSiteId);
}

void CSiteControl::DelAllSite()
{
    if (const auto pSites = Sites())
        pSites->DelAllSite();
}

// Ids and states

int CSiteControl::GetLoginId(int iSiteId) const
{
    const auto pSites = Sites();
    return pSites ? pSites->GetLoginId(iSiteId) : -1;
}

int CSiteControl::GetSiteIdByLoginId(int iLoginId) const
{
    const auto pSites = Sites();
    return pSites ? pSites->GetSiteIdByLoginId(iLoginId) : -1;
}

SiteState_e CSiteControl::GetSiteState(int iSiteId) const
{
    const auto pSites = Sites();
    return pSites ? pSites->GetSiteState(iSiteId) : SiteState_e::Offline;
}

void CSiteControl::SetSiteState(int iSiteId, SiteState_e eState)
{
    if (const auto pSites = Sites())
        pSites->SetSiteState(iSiteId, eState);
}

// Logins

int CSiteControl::AddSite(const Site& site)
{
    const auto pSites = Sites();
    return pSites ? pSites->Login(site, BuildLoginInfo(site)) : ResultCode::Failed;
}

int CSiteControl::EditSite(int iSiteId, const Site& site)
{
    const auto pSites = Sites();
    return pSites ? pSites->EditSite(iSiteId, site, BuildLoginInfo(site)) : ResultCode::Failed;
}

int CSiteControl::LoginSite(int iSiteId)
{
    const std::optional<Site> site = GetSiteInfo(iSiteId);
    if (!site)
        return ResultCode::Failed;
    const int iActiveLoginId = Sites()->GetActiveLoginId(iSiteId);
    return iActiveLoginId >= 0 ? iActiveLoginId : Sites()->Login(*site, BuildLoginInfo(*site));
}

void CSiteControl::GenerateGraphicVerifyCode(const ServerAddress_t& server)
{
    if (!m_pInterfaceSetManager || !m_pInterfaceSetManager->GetUserManager())
        return;
    const QStringList localAddresses = GetLocalIPv4Addresses();
    if (localAddresses.isEmpty()) {
        KLOG_ERROR("get localIp fail!");
        return;
    }
    LogRequest(GraphicCodeLog, [&](ISiteManager& sites) {
        return sites.GenerateGraphicVerifyCode(server, localAddresses.first().toStdString());
    });
}

void CSiteControl::LoginByVerify(int iLoginId, const VerifyLoginInfo& info)
{
    LogRequest(LoginByVerifyLog, [&](ISiteManager& sites) { return sites.LoginByVerify(iLoginId, info); });
}

void CSiteControl::SendVerifyCodeByMail(int iLoginId)
{
    LogRequest(MailCodeLog, [&](ISiteManager& sites) { return sites.SendVerifyCodeByMail(iLoginId); });
}

void CSiteControl::CancelVerify(int iLoginId)
{
    if (const auto pSites = Sites())
        pSites->CancelVerify(iLoginId);
}

void CSiteControl::LogRequest(const SiteRequestLog_t& texts, const std::function<int(ISiteManager&)>& request)
{
    const auto pSites = Sites();
    if (!pSites)
        KLOG_ERROR("pSiteManager is Null");
    else if (const int iResult = request(*pSites); iResult == ResultCode::Success)
        KLOG_INFO("%s", texts.pszSuccess);
    else
        KLOG_ERROR(texts.pszFailure, iResult);
}

void CSiteControl::WriteSiteOperateLog(int iSiteId, LogKind_e eKind)
{
    static constexpr const char* Texts[] = {QT_TR_NOOP("Added Site:%1(%2)"), QT_TR_NOOP("Modified site %1 (%2)"),
                                            QT_TR_NOOP("Deleted Site:%1(%2)"), QT_TR_NOOP("%1 (%2) offline")};
    const std::optional<Site> site = GetSiteInfo(iSiteId);
    const auto pUser = Vicore::GetUser(m_pInterfaceSetManager);
    if (!site || !pUser)
        return;
    const QString strText =
        tr(Texts[static_cast<int>(eKind)])
            .arg(QString::fromStdString(site->strAddress), QString::fromStdString(site->strSiteName));
    pUser->AddOperationLog({SiteOperationLogCode, QDateTime::currentSecsSinceEpoch(), strText.toStdString()});
}

void CSiteControl::SendGeneralEvent(int iLoginId, SiteMsg::Type_e eType, const QVariant& value1, const QVariant& value2)
{
    emit SignalSiteControlGeneralEvent({iLoginId, eType, value1, value2});
}

} // namespace Corvane
