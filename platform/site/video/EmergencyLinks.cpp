#include "site/video/EmergencyLinks.h"

#include "api/ResultCode.h"
#include "api/WebApi.h"
#include "base/Json.h"
#include "site/Error.h"
#include "site/group/ChannelRights.h"
#include "site/group/Devices.h"
#include "site/net/Listener.h"
#include "site/user/Users.h"

namespace Site {

SITE_MODULE(CEmergencyLinks, "emergency-links")

const char* CEmergencyLinks::Schema() const
{
    return R"(
        CREATE TABLE IF NOT EXISTS emergency_link (
            alert TEXT NOT NULL, channel TEXT NOT NULL, begin_time INTEGER NOT NULL, end_time INTEGER NOT NULL,
            user_name TEXT NOT NULL, PRIMARY KEY (alert, channel, begin_time, end_time));)";
}

void CEmergencyLinks::AddCommands(CCommands& commands)
{
    commands.Add({"emergency-links", "Lists the video that is tied to emergencies", [this](const CArguments&) {
                      std::string strList;
                      for (const CRow& row : Store().Query("SELECT * FROM emergency_link ORDER BY rowid")) {
                          strList += row.Text("alert") + '\t' + row.Text("channel") + '\t' + row.Text("begin_time")
                                     + '\t' + row.Text("end_time") + '\t' + row.Text("user_name") + '\n';
                      }
                      return strList;
                  }});
}

void CEmergencyLinks::AddRoutes(CListener& listener)
{
    listener.Add(CListener::Method_e::Post, WebApi::LinkRecordPath, [this](const HttpRequest_t& request) {
        Json::Value answer;
        answer["code"] = WebApi::LinkRecordDone;
        try {
            Link(korm::ParseJson(request.strBody), request.iUserId);
        } catch (const CError& error) {
            answer["code"] = error.Code();
        }
        return HttpResponse_t{korm::WriteJson(answer)};
    });
}

void CEmergencyLinks::Link(const Json::Value& request, int iUserId)
{
    GetSite().Checkpoint("link-record");
    const std::string strAlert = korm::JsonText(korm::JsonMember(request, "alertCode"));
    const std::string strChannelId = korm::JsonText(korm::JsonMember(request, "channelId"));
    const std::int64_t tBegin = korm::JsonInt64(korm::JsonMember(request, "startTime"));
    const std::int64_t tEnd = korm::JsonInt64(korm::JsonMember(request, "endTime"));

    const std::string strUser = GetSite().Module<CUsers>().Get(iUserId).strName;
    GetSite().Module<CChannelRights>().Require(strUser, GetSite().Module<CDevices>().Channel(strChannelId).strId,
                                               GroupLogical::ChannelRight_e::Playback);
    if (strAlert.empty() || tEnd <= tBegin)
        throw CError(ResultCode::InvalidParameter, "A link needs an alert and a stretch of time");

    Store().Execute("INSERT OR REPLACE INTO emergency_link VALUES (?, ?, ?, ?, ?)", strAlert, strChannelId, tBegin,
                    tEnd, strUser);
}

} // namespace Site
