/*
 * Builds the addresses of the server's map pages and remembers the page that a window holds. Both
 * builders gather server, user and display values through ReadParts, join them into an address,
 * log it through the sensitive-words guard and store id, address and session through Keep.
 * CloseEmap reports the stored id and session to listeners and then resets them, so it has to run
 * before a new page is stored, not after.
 */
#include "WindowModule/Emap/EmapControl.h"

#include "api/user/LoginManager.h"
#include "base/Log.h"
#include "base/SensitiveWordsGuard.h"
#include "facade/GlobalInfo.h"
#include "facade/InterfaceSetManager.h"
#include "facade/QCommon.h"
#include "widgets/WyGlobal.h"

#include <QDateTime>
#include <QUrl>

namespace WindowModule {

namespace {

QString Encoded(const QString& strValue)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(strValue));
}

QString Host(const EmapUrlParts_t& parts)
{
    // Carries no scheme; the callers put GetUrlHeader() in front. Host "maps" and port 443 give
    // "maps:443/client-web/emap/".
    return QStringLiteral("%1:%2/client-web/emap/").arg(parts.strHost).arg(parts.iPort);
}

void LogUrl(const QString& strUrl)
{
    KLOG_INFO("Open EMap: %s",
              Common::CSensitiveWordsGuardGlobal::GetInstance()->GetDisplayStr(strUrl.toStdString()).c_str());
}

} // namespace

QString EmapViewUrl(const EmapUrlParts_t& parts, const QString& strMapId)
{
    // One arg() call with all the values replaces the markers in a single pass. Chained calls
    // would scan values already inserted: a user id "a/b" is encoded as "a%2Fb", and its "%2"
    // would be taken for the locale's marker.
    return Host(parts)
           + QStringLiteral("?userId=%1&locale=%2&time=%3&skin=%4&hoverBar=1&logLevel=%5#/emapView/%6")
                 .arg(Encoded(parts.strUserId), Encoded(parts.strLocale), QString::number(parts.llTimeMs),
                      Encoded(parts.strSkin), QString::number(parts.iLogLevel), Encoded(strMapId));
}

QString EmapPositionUrl(const EmapUrlParts_t& parts, const QString& strChannelId)
{
    // The path ends in a fixed -1 where EmapViewUrl puts the map id; the channel travels in the
    // query instead.
    return Host(parts)
           + QStringLiteral("?userId=%1&hoverBar=1&locale=%2&time=%3&skin=%4&channelId=%5#/emapViewPosition/-1")
                 .arg(Encoded(parts.strUserId), Encoded(parts.strLocale), QString::number(parts.llTimeMs),
                      Encoded(parts.strSkin), Encoded(strChannelId));
}

void CEmapControl::UnInit()
{
    SetInterfaceSetManager(nullptr);
    CWndControl::UnInit();
}

// A map page also needs the group manager; the place of a channel asks only for the login.
static bool ReadParts(const Vicore::CInterfaceSetManager* pFacade, int iSessionId, bool bNeedsGroups,
                      EmapUrlParts_t& parts)
{
    if (!pFacade || !pFacade->GetUserManager() || (bNeedsGroups && !pFacade->GetGroupManager()))
        return false;
    const auto pLogin = Vicore::GetLoginManager(pFacade, iSessionId);
    UserLogical::CurrentLoginInfo_t stuLogin;
    if (!pLogin || pLogin->GetCurrentLoginInfo(stuLogin) != 0)
        return false;
    const Vicore::CGlobalInfo& global = Vicore::CGlobalInfo::Instance();
    // The values must follow the field order of EmapUrlParts_t, since two swapped strings would
    // still compile. Nothing is written to parts before all the checks have passed.
    parts = {QString::fromStdString(stuLogin.login.strServerAddress),
             stuLogin.login.iPort,
             QString::fromStdString(stuLogin.strUserId),
             global.GetClientStrLanguage(),
             QDateTime::currentMSecsSinceEpoch(),
             RMX::QCommon::HostToWebSkinName(WYGUI::GetSkinVersion()),
             global.GetLogLevel()};
    return true;
}

int CEmapControl::GetEMapFullUrl(const QString& strMapId, QString& strUrl, int iSessionId)
{
    EmapUrlParts_t parts;
    if (!ReadParts(GetInterfaceSetManager(), iSessionId, true, parts))
        return WndResult_Failed;
    strUrl = RMX::QCommon::GetUrlHeader() + EmapViewUrl(parts, strMapId);
    LogUrl(strUrl);
    Keep(strMapId, strUrl, iSessionId);
    return WndResult_Ok;
}

int CEmapControl::MapLocation(const MapLocationReq_t& request, QString& strStoredId, QString& strUrl)
{
    EmapUrlParts_t parts;
    if (!ReadParts(GetInterfaceSetManager(), request.iSessionId, false, parts))
        return WndResult_Failed;
    strStoredId = request.strChannelId;
    strUrl = RMX::QCommon::GetUrlHeader() + EmapPositionUrl(parts, request.strChannelId);
    LogUrl(strUrl);
    // The channel's id goes into the map id field, so GetMapId() returns a channel id for such a
    // page. Only the view mode, which the window sets, tells the two apart.
    Keep(request.strChannelId, strUrl, request.iSessionId);
    return WndResult_Ok;
}

void CEmapControl::SetEmapInfo(const QString& strMapId, const QString& strUrl, int iSessionId)
{
    Keep(strMapId, strUrl, iSessionId);
}

void CEmapControl::Keep(const QString& strMapId, const QString& strUrl, int iSessionId)
{
    m_strMapId = strMapId;
    m_strUrl = strUrl;
    m_iSessionId = iSessionId;
}

int CEmapControl::CloseEmap()
{
    // Copied before the members are cleared, because listeners need the id and session of the page
    // that is closing. The event also carries the window index, so that is reset only afterwards.
    const QStringList source{m_strMapId, QString::number(m_iSessionId), QString()};
    EmitControlEvent(GetWndIndex(), CtrlEvent_SourceClosed, source, 1);
    SetWndIndex(NoWndIndex);
    m_strMapId.clear();
    m_strUrl.clear();
    m_bRefreshPending = false;
    m_iSessionId = -1;
    m_iViewMode = EmapView_Map;
    return WndResult_Ok;
}

} // namespace WindowModule
