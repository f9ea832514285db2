#include "logic/user/ServerNotices.h"

#include "base/Json.h"

using korm::JsonBool;
using korm::JsonInt;
using korm::JsonMember;
using korm::JsonText;

namespace UserLogical {
namespace {

/// A figure is sent only when it is worth a warning.
SystemInfoWarning_t ReadSystemInfo(const Json::Value& fields)
{
    const auto figure = [&](const char* pszName) { return static_cast<float>(korm::JsonDouble(fields[pszName])); };
    SystemInfoWarning_t warning;
    warning.eMode = static_cast<ServerMode_e>(JsonInt(fields["mode"]));
    warning.strServerIp = JsonText(fields["server"]);
    warning.bCapacityWarning = fields.isMember("freePercent");
    warning.fFreeCapacity = figure("freeCapacity");
    warning.fFreePercent = figure("freePercent");
    warning.bCpuWarning = fields.isMember("cpuPercent");
    warning.fCpuPercent = figure("cpuPercent");
    warning.bMemoryWarning = fields.isMember("memoryPercent");
    warning.fMemoryPercent = figure("memoryPercent");
    warning.bDiskIOWarning = fields.isMember("diskIOMinutes");
    warning.iDiskIOMinutes = JsonInt(fields["diskIOMinutes"]);
    warning.fDiskIOThreshold = figure("diskIOThreshold");
    return warning;
}

template <class Reader>
auto ReadList(const Json::Value& list, Reader read)
{
    std::vector<decltype(read(list))> items;
    for (const Json::Value& item : list)
        items.push_back(read(item));
    return items;
}

TextControlResult_t::Channel_t ReadChannelResult(const Json::Value& channel)
{
    return {JsonText(JsonMember(channel, "name")), JsonInt(JsonMember(channel, "status")),
            JsonInt(JsonMember(channel, "error"))};
}

std::any ReadExtra(LoginNotice_e eKind, const Json::Value& fields)
{
    const std::string strServer = JsonText(fields["server"]);
    const int iStatus = JsonInt(fields["status"]);
    switch (eKind) {
    case LoginNotice_e::ForcedOffline:
        return ForcedOffline_t{JsonInt(fields["reason"])};
    case LoginNotice_e::DiskAlarm:
        return DiskAlarm_t{strServer, JsonText(fields["path"]), JsonInt(fields["type"]), iStatus};
    case LoginNotice_e::SystemInfoWarning:
        return ReadSystemInfo(fields);
    case LoginNotice_e::SystemDetectWarning:
        return SystemDetectWarning_t{strServer, static_cast<ServerMode_e>(JsonInt(fields["mode"])), iStatus};
    case LoginNotice_e::TextControlResult:
        return TextControlResult_t{JsonInt(fields["type"]), ReadList(fields["channels"], ReadChannelResult)};
    case LoginNotice_e::TablesCorrupted:
        return TablesCorrupted_t{ReadList(fields["tables"], [](const Json::Value& table) { return JsonText(table); })};
    case LoginNotice_e::InspectionTask:
        return InspectionTask_t{JsonText(fields["name"]), JsonText(fields["time"])};
    case LoginNotice_e::DaylightSavingAbnormal:
        return DaylightSavingAbnormal_t{strServer, JsonInt(fields["error"])};
    case LoginNotice_e::DiskWarning:
        return DiskWarning_t{strServer,
                             ReadList(fields["disks"], [](const Json::Value& disk) { return JsonInt(disk); })};
    case LoginNotice_e::PluginInitStatus:
        return PluginInitStatus_t{JsonText(fields["name"]), strServer, iStatus};
    case LoginNotice_e::SubServerStatus:
        return SubServerStatus_t{strServer, iStatus};
    case LoginNotice_e::HotSpareWarning:
        return HotSpareWarning_t{JsonText(fields["time"]), strServer, JsonBool(fields["warning"]),
                                 JsonBool(fields["confirmed"])};
    default:
        return {};
    }
}

} // namespace

ILoginManagerObserver::Param ReadServerNotice(const Site::ServerNotice_t& notice, int iSessionId)
{
    const Json::Value& fields = notice.fields;
    const Json::Value& text = fields["text"];
    ILoginManagerObserver::Param param{notice.eKind, JsonInt(fields["result"]), iSessionId, JsonInt(fields["value"])};
    param.strText = text.isObject() || text.isArray() ? korm::WriteJson(text) : JsonText(text);
    param.extra = ReadExtra(notice.eKind, fields);
    return param;
}

std::vector<CloudStorageState_t> ReadCloudStorageStates(const Site::ServerNotice_t& notice)
{
    return ReadList(notice.fields["states"], [](const Json::Value& state) {
        return CloudStorageState_t{JsonInt(JsonMember(state, "code")), JsonText(JsonMember(state, "node"))};
    });
}

} // namespace UserLogical
