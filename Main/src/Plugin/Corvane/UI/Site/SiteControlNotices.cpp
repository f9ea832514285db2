#include "Corvane/Site/SiteControl.h"

#include "api/config/RemoteConfigManager.h"
#include "api/user/UserManager.h"
#include "facade/ErrorCode.h"
#include "facade/InterfaceSetManager.h"
#include "facade/UIPluginMessage.h"
#include "facade/events/AlarmType.h"
#include "facade/tree/GroupManagerModel.h"
#include "widgets/WyMessageNotify.h"

namespace Corvane {

using namespace UserLogical;
using Type_e = SiteMsg::Type_e;

namespace {

/// The site id that a status event carries without a site manager.
constexpr int NoSiteManager = -1;

struct OfflineReason_t
{
    SiteStatus_e eStatus;
    const char* pszText;
};

constexpr OfflineReason_t OfflineReasons[] = {
    {SiteStatus_e::VersionMismatch,
     QT_TRANSLATE_NOOP("Corvane::CSiteControl", "Client and server versions do not match.")},
    {SiteStatus_e::UserDeleted, QT_TRANSLATE_NOOP("Corvane::CSiteControl", "User has been deleted.")},
    {SiteStatus_e::UserLocked, QT_TRANSLATE_NOOP("Corvane::CSiteControl", "User is locked.")},
    {SiteStatus_e::PasswordChanged, QT_TRANSLATE_NOOP("Corvane::CSiteControl", "Password changed.")},
    {SiteStatus_e::Over200Users,
     QT_TRANSLATE_NOOP("Corvane::CSiteControl",
                       "Login failed. Up to 200 users can log in to the client at the same time.")},
    {SiteStatus_e::Over10Users,
     QT_TRANSLATE_NOOP("Corvane::CSiteControl",
                       "Login failed. Up to 10 users can log in to the client at the same time.")},
    {SiteStatus_e::InvalidUser, QT_TRANSLATE_NOOP("Corvane::CSiteControl", "Invalid user.")},
    {SiteStatus_e::WrongPassword, QT_TRANSLATE_NOOP("Corvane::CSiteControl", "Incorrect user password.")},
    {SiteStatus_e::UserInfoChanged, QT_TRANSLATE_NOOP("Corvane::CSiteControl", "User information changed.")},
};

} // namespace

void CSiteControl::OnNotifySiteManagerState(UserLogical::ISiteManagerObserver::Param param)
{
    const int iLoginId = param.iLoginId;
    switch (param.eKind) {
    case SiteNotice_e::LoggedIn:
        SendGeneralEvent(iLoginId, Type_e::LoggedIn, param.iParam1, param.iParam2);
        return LoadSessionData(param.iSessionId);
    case SiteNotice_e::Online:
        return SendGeneralEvent(iLoginId, Type_e::Online, param.iParam1, param.iParam2);
    case SiteNotice_e::LoginFailed:
        emit SignalSiteControlGeneralEvent({iLoginId, Type_e::LoginFailed, param.iParam1, param.iParam2,
                                            QString::fromStdString(param.strParam1).toInt()});
        return;
    case SiteNotice_e::VersionDiffers:
        return SendGeneralEvent(iLoginId, Type_e::VersionDiffers, param.iParam1, param.iParam2);
    case SiteNotice_e::StatusChanged:
        return HandleSiteStatus(param);
    case SiteNotice_e::SessionClosed:
        ReleaseSession(param.iSessionId);
        UnInitModeBySession(param.iSessionId);
        if (const auto pSites = Sites())
            pSites->ReleaseLogin(iLoginId);
        return;
    case SiteNotice_e::NotAdministrator:
        return SendGeneralEvent(iLoginId, Type_e::NotAdministrator);
    case SiteNotice_e::SiteListLoaded:
        return SendGeneralEvent(iLoginId, Type_e::ListLoaded);
    case SiteNotice_e::GraphicVerifyCode:
        emit SignalSiteControlGeneralEvent(
            {iLoginId, Type_e::GraphicCode, param.iParam1, param.iParam2, QByteArray::fromStdString(param.strParam1)});
        return;
    case SiteNotice_e::NeedsVerify:
        emit SignalSiteControlGeneralEvent(
            {iLoginId, Type_e::NeedsVerify, param.iParam1, param.iParam2, QString::fromStdString(param.strParam1),
             QString::fromStdString(param.strParam2), QString::fromStdString(param.strParam3)});
        return;
    case SiteNotice_e::VerifyRefused:
        return SendGeneralEvent(iLoginId, Type_e::VerifyRefused, param.iParam1);
    case SiteNotice_e::SessionEnded:
    case SiteNotice_e::SiteInfoChecked:
        return;
    }
}

void CSiteControl::LoadSessionData(int iSessionId)
{
    Vicore::CAlarmType::Instance().QueryAlarmTypeInfo(iSessionId);
    // A notice still queued when the window let go of the facade finds nothing to load.
    if (!m_pInterfaceSetManager)
        return;
    auto* pRemoteConfig = m_pInterfaceSetManager->GetRemoteConfigManager();
    if (const auto pSystem = pRemoteConfig ? pRemoteConfig->GetSystemConfig(iSessionId) : nullptr)
        pSystem->LoadDictionaries();
    IUserManager* pUsers = m_pInterfaceSetManager->GetUserManager();
    if (const auto pFunctions = pUsers ? pUsers->GetFunctionControl(iSessionId) : nullptr)
        Vicore::CErrorCode::SetErroDifCount(iSessionId, pFunctions->GetErrorCodeDiff());
}

void CSiteControl::HandleSiteStatus(const Param& param)
{
    // The widgets hear of the status also when the site manager has gone, with no site to name.
    const auto pSites = Sites();
    if (!pSites)
        return SendGeneralEvent(param.iLoginId, Type_e::StatusChanged, param.iParam1, NoSiteManager);

    const auto eStatus = static_cast<SiteStatus_e>(param.iParam1);
    Site site;
    pSites->GetSiteInfoByLoginId(param.iLoginId, site);

    if (eStatus == SiteStatus_e::Offline)
        WriteSiteOperateLog(site.iSiteId, LogKind_e::Offline);
    else if (eStatus == SiteStatus_e::Online)
        Vicore::CAlarmType::Instance().QueryAlarmTypeInfo(param.iSessionId);

    const bool bHarmless = eStatus == SiteStatus_e::UserInfoChanged && IsLoginStillValid(param.iSessionId);
    if (!bHarmless && ShowSiteErrorNotice(QString::fromStdString(site.strSiteName), eStatus))
        pSites->Logout(param.iLoginId);
    SendGeneralEvent(param.iLoginId, Type_e::StatusChanged, param.iParam1, site.iSiteId);
}

bool CSiteControl::IsLoginStillValid(int iSessionId) const
{
    CurrentLoginInfo_t login;
    if (const auto pLogin = Vicore::GetLoginManager(m_pInterfaceSetManager, iSessionId))
        pLogin->GetCurrentLoginInfo(login);
    return login.bValid;
}

bool CSiteControl::ShowSiteErrorNotice(const QString& strSiteName, SiteStatus_e eStatus)
{
    QString strText;
    if (eStatus == SiteStatus_e::Offline)
        strText = tr("%1 is offline.").arg(strSiteName);
    else if (eStatus == SiteStatus_e::PermissionChanged)
        strText = tr("The permission for site %1 was changed. The service will be automatically reconnected later.")
                      .arg(strSiteName);
    else if (eStatus == SiteStatus_e::PasswordReset)
        strText = tr("%1 is offline:%2").arg(strSiteName, tr("The password was reset") + tr("."));
    for (const OfflineReason_t& reason : OfflineReasons) {
        if (reason.eStatus == eStatus)
            strText = tr("%1 is offline:%2").arg(strSiteName, tr(reason.pszText));
    }
    if (strText.isEmpty())
        return false;
    WYGUI::WyMessageNotify::Instance().AddTextNotification(strText);
    return eStatus != SiteStatus_e::Offline;
}

void CSiteControl::ReleaseSession(int iSessionId)
{
    Vicore::CUIPluginMessage::Instance().SendEvent({Vicore::PluginEvent::SiteRemoved, iSessionId});
}

void CSiteControl::UnInitModeBySession(int iSessionId)
{
    Vicore::CBasicGroupModel::Instance().UnInitModeBySession(iSessionId);
}

} // namespace Corvane
