/*
 * Builds the JSON text of a search request and wraps such text in a plugin message. MakeQueryJson
 * reads the cut-out picture from disk and embeds it as Base64, and MakeMessage takes the finished
 * string. Neither function keeps state or sends anything.
 */
#include "MonitorUI/UI/EventInfoView/Private/SearchRequest.h"

#include "WindowModule/SnapSearchInfo.h"
#include "api/MenuRight.h"
#include "base/Json.h"
#include "base/Picture.h"

#include <QBuffer>
#include <QImage>
#include <QStringList>

namespace MonitorUI::SearchRequest {

namespace {

constexpr int JpegQuality = 98;

// A picture that cannot be read gives an empty string, so the request then still has its imageData
// field, only without content.
std::string PictureAsBase64(const QString& strPath)
{
    const QImage picture = Common::ReadPicture(strPath);
    if (picture.isNull())
        return {};
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPG", JpegQuality);
    return jpeg.toBase64().toStdString();
}

} // namespace

std::string MakeQueryJson(const WindowModule::SnapSearchInfo_t& stuRequest, qint64 nNowMs, int iMainSessionId,
                          const std::string& strSiteId)
{
    Json::Value query(Json::objectValue);
    // Each of the two fields is "2" for one page only: Vehicle gives "2" and "1", Body gives "1"
    // and "2", and other pages give "1" twice.
    query["tabTypeName"] = stuRequest.strPage == WindowModule::SearchPage::Vehicle ? "2" : "1";
    query["tabTargetName"] = stuRequest.strPage == WindowModule::SearchPage::Body ? "2" : "1";
    query["captureTime"] = Json::Int64(stuRequest.tmCapture);
    query["imageData"] = PictureAsBase64(stuRequest.strCutPath);
    query["timeStamp"] = std::to_string(nNowMs);
    if (iMainSessionId >= 0)
        query["MainSiteSessionId"] = std::to_string(iMainSessionId);
    if (!strSiteId.empty())
        query["siteId"] = strSiteId;

    Json::Value root(Json::objectValue);
    root["name"] = "explorer";
    root["extentData"]["query"] = query;
    return root.toStyledString();
}

Vicore::PluginMsg_Param MakeMessage(const std::string& strJson)
{
    Vicore::PluginMsg_Param stuMessage;
    stuMessage.iEventType = MessageCode;
    stuMessage.vtFirst = QStringList{MenuRight::SearchCenter, "SearchCenter", "SearchCenter", "explorer"};
    stuMessage.vtSecond = QString::fromLocal8Bit(strJson.c_str());
    return stuMessage;
}

} // namespace MonitorUI::SearchRequest
