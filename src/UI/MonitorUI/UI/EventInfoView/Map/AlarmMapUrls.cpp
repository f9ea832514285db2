#include "MonitorUI/UI/EventInfoView/Map/AlarmMapUrls.h"

#include "MonitorUI/UI/EventInfoView/AlarmDetailRecords.h"
#include "MonitorUI/UI/EventInfoView/AlarmPictureCache.h"
#include "api/user/LoginManager.h"
#include "base/Log.h"
#include "facade/GlobalInfo.h"
#include "facade/InterfaceSetManager.h"
#include "facade/QCommon.h"
#include "widgets/WyGlobal.h"

#include <QDateTime>
#include <QUrl>

namespace MonitorUI {

namespace {

constexpr auto ViewOptions = "&mapLevel=4&hoverBar=0";

QString Escaped(const QString& strValue)
{
    return QUrl::toPercentEncoding(strValue, "$");
}

QString Escaped(const std::string& strValue)
{
    return Escaped(QString::fromStdString(strValue));
}

/// Up to the parameters that all map pages take.
QString PageUrl(const Vicore::CInterfaceSetManager* pFacade, int iSessionId)
{
    // A session below 1 is the current one.
    const auto pLogin = Vicore::GetLoginManager(pFacade, iSessionId >= 1 ? iSessionId : -1);
    UserLogical::CurrentLoginInfo_t stuLogin;
    if (!pLogin || pLogin->GetCurrentLoginInfo(stuLogin) != 0) {
        KLOG_ERROR("GetLoginInfo Failed.");
        return {};
    }
    return RMX::QCommon::GetUrlHeader()
           + QStringLiteral("%1:%2/client-web/emap/?userId=%3&locale=%4&time=%5&skin=%6")
                 .arg(QString::fromStdString(stuLogin.login.strServerAddress), QString::number(stuLogin.login.iPort),
                      Escaped(stuLogin.strUserId), Escaped(Vicore::CGlobalInfo::Instance().GetClientStrLanguage()),
                      QString::number(QDateTime::currentMSecsSinceEpoch()),
                      Escaped(RMX::QCommon::HostToWebSkinName(WYGUI::GetSkinVersion())));
}

} // namespace

QString GetEmapUrl(const Vicore::CInterfaceSetManager* pFacade, const AlarmLocation_t& stuLocation, bool bHideOverView)
{
    QString strUrl = PageUrl(pFacade, stuLocation.iSessionId);
    if (strUrl.isEmpty())
        return {};

    // The source may be a channel or a device; the page tries both.
    const QString strSource = Escaped(stuLocation.strChannelId);
    strUrl +=
        "&channelId=" + strSource + "&deviceId=" + strSource + "&resourceId=" + Escaped(stuLocation.strResourceId);
    strUrl += ViewOptions;
    if (bHideOverView)
        strUrl += "&hideOverView=1";
    if (stuLocation.fGpsX != 0 || stuLocation.fGpsY != 0)
        strUrl += "&gpsX=" + QString::number(stuLocation.fGpsX) + "&gpsY=" + QString::number(stuLocation.fGpsY);
    strUrl += "#/emapPosition/-1";
    KLOG_INFO("SetEmapUrl Success,Url= %s", AlarmPictureCache::ForLog(strUrl).constData());
    return strUrl;
}

QString GetParkingLayerUrl(const Vicore::CInterfaceSetManager* pFacade, int iSessionId,
                           const EntranceAlarmInfoParam& stuParking)
{
    QString strUrl = PageUrl(pFacade, iSessionId);
    if (strUrl.isEmpty())
        return {};

    const bool bEntrance = stuParking.iRecordType == AlarmLogical::ParkingRecord_e::Entrance;
    strUrl += ViewOptions + QStringLiteral("#/parkingLot/parkingPosition/");
    strUrl += bEntrance ? Escaped(stuParking.strPositionId) + "/1" : Escaped(stuParking.strParkingSpaceId) + "/3";
    KLOG_INFO("SetLayerUrl Success,Url= %s", AlarmPictureCache::ForLog(strUrl).constData());
    return strUrl;
}

} // namespace MonitorUI
