#include "site/config/SiteConfig.h"

#include "api/config/SystemConfig.h"
#include "site/JsonFile.h"

namespace Site {

SITE_MODULE(CSiteConfig, "config")

using namespace RemoteConfigLogical;
using Notice = ISystemConfigObserver::Param;

namespace {

TrackingPointInfo ReadTrackingPoint(const Json::Value& document)
{
    TrackingPointInfo point;
    point.strChannelId = document["channel"].asString();
    point.strColor = document["color"].asString();
    point.dX = document["x"].asDouble();
    point.dY = document["y"].asDouble();
    point.eShape = TrackingShape_e(document["shape"].asInt());
    point.iTransparency = document["transparency"].asInt();
    point.bToScale = document["toScale"].asBool();
    (point.bToScale ? point.dWidth : point.dFixedWidth) = document["width"].asDouble();
    (point.bToScale ? point.dHeight : point.dFixedHeight) = document["height"].asDouble();
    (point.bToScale ? point.dRadius : point.dFixedRadius) = document["radius"].asDouble();
    return point;
}

} // namespace

void CSiteConfig::AddInitialData()
{
    Import(ReadJsonFile(CSite::SamplePath("dictionaries.json")));
}

void CSiteConfig::AddCommands(CCommands& commands)
{
    commands.Add({"dictionary NUMBER CODE NAME [--color COLOR]",
                  "Set an entry of the vehicle types (2000), colours (2001), brands (2002) or watermark colours (3000)",
                  [this](const CArguments& arguments) { return ChangeDictionary(arguments); }});
    commands.Add({"backup-failed CODE", "Report that the automatic backup failed with an error code",
                  [this](const CArguments& arguments) { return FailBackup(arguments); }, Command_t::RunningSite});
}

std::vector<DictionaryInfo> CSiteConfig::Dictionary(Dictionary_e eDictionary) const
{
    return ReadEach(Find("dictionary", std::to_string(int(eDictionary))), [](const Json::Value& entry) {
        return DictionaryInfo{entry["code"].asInt(), entry["name"].asString(), entry["color"].asString()};
    });
}

AlarmProtocol_t CSiteConfig::Protocol(const std::string& strId) const
{
    const Json::Value protocol = Get("protocol", strId);
    return {strId, protocol["name"].asString(), protocol["content"].asString()};
}

std::vector<CustomButtonInfo_t> CSiteConfig::SoftTriggers(const std::string& strChannelId) const
{
    return ReadEach(Find("softTriggers", strChannelId), [this](const Json::Value& trigger) {
        const std::string type = trigger["type"].asString();
        return CustomButtonInfo_t{type, Find("alarmType", type)["name"].asString(), trigger["icon"].asString()};
    });
}

TrackingPointInfoVec CSiteConfig::TrackingPoints(const std::string& strChannelId) const
{
    return ReadEach(Find("trackingPoints", strChannelId), ReadTrackingPoint);
}

std::vector<RecordPlan_t> CSiteConfig::RecordPlans(const std::string& strChannelId) const
{
    const Json::Value own = Find("recordPlans", strChannelId);
    return ReadEach(own.isNull() ? Find("recordPlans", "default") : own, [](const Json::Value& plan) {
        return RecordPlan_t{plan["name"].asString(), plan["enabled"].asBool()};
    });
}

std::string CSiteConfig::ChangeDictionary(const CArguments& arguments)
{
    const int code = arguments.Number("CODE");
    Json::Value entries = Get("dictionary", arguments.Text("NUMBER"));
    Json::ArrayIndex index = 0;
    while (index < entries.size() && entries[index]["code"].asInt() != code)
        ++index;
    entries[index] = Document({{"code", code}, {"name", arguments.Text("NAME")}, {"color", arguments.Text("--color")}});
    Put("dictionary", arguments.Text("NUMBER"), entries);

    Notice notice;
    notice.eKind = SystemConfigNotice_e::DictionariesChanged;
    notice.iValue = arguments.Number("NUMBER");
    GetSite().Publish(notice);
    return {};
}

std::string CSiteConfig::FailBackup(const CArguments& arguments)
{
    Notice notice;
    notice.eKind = SystemConfigNotice_e::BackupFailed;
    notice.iValue = arguments.Number("CODE");
    GetSite().Publish(notice);
    return {};
}

} // namespace Site
