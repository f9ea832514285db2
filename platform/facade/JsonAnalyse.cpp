/*
 * Turns records into the JSON text sent to e-map pages, and the pages' text back into records.
 * Lists are written by PackList and read by ParseList, while single objects are built by Object
 * and checked by ParseObject. The parsers check the form of the text before they build a record,
 * so bad input ends in -1 instead of a half-filled result. Nothing is kept between calls.
 */
#include "facade/JsonAnalyse.h"

#include "base/Json.h"

#include <algorithm>

namespace RMX {

namespace {

// Starts from an object value, not a null one, so that even an empty member list gives {}. A key
// given twice keeps its last value.
Json::Value Object(std::initializer_list<std::pair<const char*, Json::Value>> members)
{
    Json::Value object(Json::objectValue);
    for (const auto& [szKey, value] : members)
        object[szKey] = value;
    return object;
}

template <typename Record, typename ToObject>
std::string PackList(const std::vector<Record>& records, ToObject toObject)
{
    // The explicit array type makes an empty record list come out as [] and not as null.
    Json::Value list(Json::arrayValue);
    for (const Record& record : records)
        list.append(toObject(record));
    return korm::WriteJson(list);
}

// The two location records name their id field differently, so the caller passes a pointer to that
// member. A channel "c1" becomes {"id": "c1", "type": 2, ...}.
template <typename Location>
std::string PackLocations(const std::vector<Location>& locations, std::string Location::*pId, EmapStateType_e eType)
{
    return PackList(locations, [&](const Location& place) {
        return Object({{"id", place.*pId},
                       {"type", int(eType)},
                       {"mapId", place.strMapId},
                       {"gpsX", place.dGpsX},
                       {"gpsY", place.dGpsY}});
    });
}

// Works in two passes: first each element must have an id that is not empty, then the records are
// built. One bad element therefore refuses the whole list: [{"id": "a"}, {"id": ""}] gives -1 and
// no records.
template <typename Record, typename FromObject>
int ParseList(const std::string& strJson, const char* szIdKey, std::vector<Record>& records, FromObject fromObject)
{
    // Cleared before any check, so that a failure cannot leave the caller with records from an
    // earlier call.
    records.clear();
    const Json::Value list = korm::ParseJson(strJson);
    const auto idOf = [szIdKey](const Json::Value& object) {
        return korm::JsonText(korm::JsonMember(object, szIdKey));
    };
    // The array test has to come first, because JsonCpp also iterates over the values of an
    // object. An empty array passes and gives 0 with no records.
    if (!list.isArray() || std::any_of(list.begin(), list.end(), [&](auto& object) { return idOf(object).empty(); }))
        return -1;
    for (const Json::Value& object : list)
        records.push_back(fromObject(idOf(object), object));
    return 0;
}

/// Null unless the text is an object that has every member, each of the right type.
Json::Value ParseObject(const std::string& strJson, std::initializer_list<std::pair<const char*, bool>> numericMembers)
{
    Json::Value object = korm::ParseJson(strJson);
    if (!object.isObject())
        return {};
    // The flag of each pair tells which type is wanted: true for a number, false for a string.
    for (const auto& [szKey, bNumeric] : numericMembers) {
        // The object is not const here, so a missing key is inserted as null; null is neither a
        // number nor a string, and the check below refuses it.
        const Json::Value& member = object[szKey];
        if (bNumeric ? !member.isNumeric() : !member.isString())
            return {};
    }
    return object;
}

} // namespace

using DeviceFuncLogical::ChnLocationDetailInfo;
using DeviceFuncLogical::DevLocationDetailInfo;

std::string CJsonAnalyse::packEMapDevStateChange(const std::vector<NotifyEmapDevStateChange>& states)
{
    return PackList(states, [](const NotifyEmapDevStateChange& state) {
        return Object({{"id", state.strId}, {"type", state.iType}, {"state", state.iState}});
    });
}

// The online field goes out as a number, not as true or false, since the record holds it as an
// int.
std::string CJsonAnalyse::packEMapDevInfoChange(const std::vector<NotifyEmapDevInfoChange>& changes)
{
    return PackList(changes, [](const NotifyEmapDevInfoChange& change) {
        return Object({{"id", change.strDeviceId},
                       {"change", change.iChange},
                       {"deviceType", change.iDeviceType},
                       {"online", change.iOnline}});
    });
}

std::string CJsonAnalyse::packEMapDevLocationDetailChange(const std::vector<DevLocationDetailInfo>& locations)
{
    return PackLocations(locations, &DevLocationDetailInfo::strDeviceId, EmapState_Device);
}

std::string CJsonAnalyse::packEMapChnLocationDetailChange(const std::vector<ChnLocationDetailInfo>& locations)
{
    return PackLocations(locations, &ChnLocationDetailInfo::strChannelId, EmapState_Channel);
}

std::string CJsonAnalyse::packEMapCloseFlush(const QString& strChannelId)
{
    return korm::WriteJson(Object({{"id", strChannelId.toStdString()}}));
}

// Here the flag is a bool and becomes JSON true or false.
std::string CJsonAnalyse::packConnectCms(bool bConnected)
{
    return korm::WriteJson(Object({{"connected", bConnected}}));
}

int CJsonAnalyse::parseEMapRequestDevStatusPar(const std::string& strJson, std::vector<EMapRequestDevStatus>& requests)
{
    // Only the id can refuse the list; the state is converted by JsonInt whatever its form.
    return ParseList(strJson, "id", requests, [](const std::string& strId, const Json::Value& object) {
        return EMapRequestDevStatus{strId, korm::JsonInt(korm::JsonMember(object, "state"))};
    });
}

int CJsonAnalyse::parseEMapOpenVideoPar(const std::string& strJson, std::vector<EMapOpenVideo>& videos,
                                        size_t uMaxCount)
{
    // The whole list is checked before it is cut, so a bad element beyond uMaxCount still refuses
    // it.
    const int iResult = ParseList(strJson, "channelId", videos,
                                  [](const std::string& strId, const Json::Value&) { return EMapOpenVideo{strId}; });
    // Taking the smaller size means the list can only shrink: with a limit of 4, six entries
    // become four and three stay three. After a failure it is already empty.
    videos.resize(std::min(videos.size(), uMaxCount));
    return iResult;
}

int CJsonAnalyse::parseMouseClickEvent(const std::string& strJson, MouseClickEvent& click)
{
    // On a failure the function returns before it assigns, so the caller's record keeps its old
    // content.
    const Json::Value object = ParseObject(strJson, {{"x", true}, {"y", true}, {"button", true}});
    if (object.isNull())
        return -1;
    click = {korm::JsonInt(object["x"]), korm::JsonInt(object["y"]), korm::JsonInt(object["button"])};
    return 0;
}

int CJsonAnalyse::parseOperateIPSpeakerTalk(const std::string& strJson, OperateIPSpeakerTalk& request)
{
    const Json::Value object = ParseObject(strJson, {{"channelId", false}, {"operation", true}});
    // A channelId that is present but empty is refused as well.
    if (object.isNull() || object["channelId"].asString().empty())
        return -1;
    // talkMode is not among the checked members, so a text without it is still accepted; reading a
    // missing key of a const object gives null.
    request = {object["channelId"].asString(), korm::JsonInt(object["operation"]), korm::JsonInt(object["talkMode"])};
    return 0;
}

int CJsonAnalyse::parseOpenVoiceIntercom(const std::string& strJson, OpenVoiceIntercom& request)
{
    const Json::Value object = ParseObject(strJson, {{"deviceId", false}});
    if (object.isNull())
        return -1;
    // Only deviceId is required. A channelId that is missing or not a string becomes an empty
    // text, and the type test keeps asString away from arrays and objects, on which it would
    // throw.
    request = {object["deviceId"].asString(), object["channelId"].isString() ? object["channelId"].asString() : ""};
    return 0;
}

} // namespace RMX
