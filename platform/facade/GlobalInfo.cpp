#include "facade/GlobalInfo.h"

#include "api/user/UserManager.h"
#include "base/GlobalDataCenter.h"
#include "base/Log.h"
#include "facade/GlobalPtzInfo.h"
#include "facade/InterfaceSetManager.h"
#include "facade/LocalIniFile.h"
#include "facade/UIPluginMessage.h"
#include "widgets/WySingleton.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>

#include <optional>

namespace Vicore {
namespace {

constexpr int DecimalCardNumbers = 1;

QVariant Setting(const char* szSection, const char* szKey, const QVariant& vtDefault)
{
    const QVariant vtValue = CLocalIniFile::ReadValue(szSection, szKey);
    return vtValue.isValid() ? vtValue : vtDefault;
}

QString ConfiguredLanguage()
{
    const auto strFolder = QString::fromStdString(Common::CGlobalDataCenter::GetInstance()->GetCurrentDirPath_UTF8());
    const QString strType = Setting("Language", "type", "1").toString();
    const QString strCode = CLocalIniFile::ReadValue(strType, "Small", "Language/Language.ini", strFolder).toString();
    return strCode.isEmpty() ? "en" : strCode;
}

std::optional<UserLogical::CurrentLoginInfo_t> CurrentLogin(const CInterfaceSetManager* pFacade)
{
    UserLogical::CurrentLoginInfo_t info;
    const auto pLogin = GetLoginManager(pFacade);
    return pLogin && pLogin->GetCurrentLoginInfo(info) == 0 ? std::optional(info) : std::nullopt;
}

} // namespace

CGlobalInfo::CGlobalInfo()
{
    Load();
}

CGlobalInfo& CGlobalInfo::Instance()
{
    return WYGUI::WySingleton<CGlobalInfo>::Instance();
}

void CGlobalInfo::Init(CInterfaceSetManager* pFacade)
{
    m_pFacade = pFacade;
}

void CGlobalInfo::Uninit()
{
    m_pFacade = nullptr;
    m_bCallBusy = false;
    CGlobalPtzInfo::Instance().Clear();
}

int CGlobalInfo::ResolveSessionId(int iSessionId) const
{
    const CInterfaceSetManager* pFacade = m_pFacade;
    const UserLogical::IUserManager* pUsers = iSessionId < 1 && pFacade ? pFacade->GetUserManager() : nullptr;
    return pUsers ? pUsers->GetSessionId() : iSessionId;
}

QString CGlobalInfo::GetIP() const
{
    const auto info = CurrentLogin(m_pFacade);
    return info ? QString::fromStdString(info->login.strServerAddress) : QString();
}

int CGlobalInfo::GetPort() const
{
    const auto info = CurrentLogin(m_pFacade);
    return info ? info->login.iPort : 0;
}

void CGlobalInfo::GetUserIdName(std::string& strUserId, std::string& strUserName) const
{
    const auto info = CurrentLogin(m_pFacade).value_or(UserLogical::CurrentLoginInfo_t());
    strUserId = info.strUserId;
    strUserName = info.strUserName;
}

int CGlobalInfo::GetUserLevel() const
{
    const auto info = CurrentLogin(m_pFacade);
    return info ? static_cast<int>(info->eUserKind) : 0;
}

bool CGlobalInfo::IsDomainUser() const
{
    const auto info = CurrentLogin(m_pFacade);
    return info && info->login.bDomainUser;
}

bool CGlobalInfo::IsReusedUser() const
{
    const auto pLogin = GetLoginManager(m_pFacade);
    return pLogin && pLogin->IsLoggedInElsewhere();
}

int CGlobalInfo::GetFeatureAnalyzeMode(int iSessionId) const
{
    const CInterfaceSetManager* pFacade = m_pFacade;
    UserLogical::IUserManager* pUsers = pFacade ? pFacade->GetUserManager() : nullptr;
    const auto pControl = pUsers ? pUsers->GetFunctionControl(iSessionId) : nullptr;
    return pControl && pControl->HasFunction(UserLogical::ServerFunction_e::DeviceComparison)
               ? FeatureAnalyzeMode::Device
               : FeatureAnalyzeMode::Platform;
}

void CGlobalInfo::Load()
{
    m_iHttpsMode = Setting("Https", "enable", true).toBool();
    m_iLogLevel = Setting("LogLevel", "level", int{korm::LogInfo}).toInt();
    m_iProcessType = Setting("Process", "type", int{ProcessType::Standalone}).toInt();
    m_bBigData = Setting("BigData", "enable", false).toBool();
    m_bShowToolBar = Setting("LocalConfig", "showToolBar", true).toBool();

    const std::lock_guard lock(m_languageMutex);
    m_strLanguage = ConfiguredLanguage();
}

QString CGlobalInfo::GetClientStrLanguage() const
{
    const std::lock_guard lock(m_languageMutex);
    return m_strLanguage;
}

QString CGlobalInfo::GetModelByVersion(const QString& strVersion) const
{
    const QString strMajor = QRegularExpression(R"(\d+)").match(strVersion).captured();
    return QString(QCoreApplication::applicationName() + (IsEXPServer() ? " Express " : " ") + strMajor).trimmed();
}

QString CGlobalInfo::GetSoftTriggerIconPath(const QString& strIconKey) const
{
    // The key comes from the server, and may name a picture that this client does not have.
    const QString strPath = QString(":/Icon/20_softtrigger_%1.svg").arg(strIconKey);
    return !strIconKey.contains('/') && QFile::exists(strPath) ? strPath : ":/Icon/20_softtrigger_default.svg";
}

QString CGlobalInfo::GetACSCardNoConvert(const QString& strCardNo) const
{
    bool bHexadecimal = false;
    const qulonglong ullNumber = strCardNo.toULongLong(&bHexadecimal, 16);
    return m_iCardNoMode == DecimalCardNumbers && bHexadecimal ? QString::number(ullNumber) : strCardNo;
}

bool CGlobalInfo::IsPluginOpen(const QString& strWidgetId) const
{
    return CUIPluginMessage::Instance().GetValue(PluginValue::OpenWidgetIds).toStringList().contains(strWidgetId);
}

void CGlobalInfo::SetPopWidgetTypes(int iPopWidget, bool bOpen)
{
    m_iPopWidgets = bOpen ? m_iPopWidgets | iPopWidget : m_iPopWidgets & ~iPopWidget;
}

} // namespace Vicore
