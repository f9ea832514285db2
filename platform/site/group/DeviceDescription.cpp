/*
 * Turns the JSON descriptions of devices and channels into records, and kinds and statuses back
 * into words. The tables pair each word with its value; Read() looks up a single word, ReadBits()
 * joins a list of them into a mask, and ReadTexts() copies a list of plain texts. DeviceFromJson()
 * and ChannelFromJson() use these for each member that is not a simple text, number or flag.
 * Nothing is kept between calls.
 */
#include "site/group/DeviceDescription.h"

#include "site/group/Words.h"

namespace Site {

using namespace GroupLogical;

namespace {

// A device without "status" is online because that row stands first. New rows go below it, here
// and in the other tables that Read() uses.
constexpr Word_t<DeviceStatus_e> Statuses[] = {
    {"online", DeviceStatus_e::Online},
    {"offline", DeviceStatus_e::Offline},
    {"asleep", DeviceStatus_e::Asleep},
};

constexpr Word_t<int> AccessTypes[] = {
    {"native", AccessType::Native},
    {"national-standard", AccessType::NationalStandard},
    {"pictures", AccessType::PictureOnly},
    {"onvif", AccessType::Onvif},
};

constexpr Word_t<RecordLocation_e> RecordLocations[] = {
    {"server", RecordLocation_e::ServerOnly},
    {"device", RecordLocation_e::Device},
    {"both", RecordLocation_e::DeviceAndServer},
};

// These values are bits that ReadBits() combines, so the order of the rows does not matter and no
// row is a default.
constexpr Word_t<std::uint64_t> DeviceCapabilities[] = {
    {"battery", DeviceCapability::Battery},
    {"mobile-data", DeviceCapability::MobileData},
    {"video-intercom", DeviceCapability::VideoIntercom},
    {"audio-intercom", DeviceCapability::AudioIntercom},
    {"smart-search", DeviceCapability::SmartSearch},
    {"quick-target-search", DeviceCapability::QuickTargetSearch},
    {"channel-push", DeviceCapability::ChannelPush},
};

// "video" must stay first: AddCamera() and AddSampleCameras() write no "kind" and count on getting
// a video channel. NameOf() reads the same table, so a new kind needs a row to be listed.
constexpr Word_t<ChannelKind_e> ChannelKinds[] = {
    {"video", ChannelKind_e::Video},
    {"decoder", ChannelKind_e::Decoder},
    {"alarm-input", ChannelKind_e::AlarmInput},
    {"alarm-output", ChannelKind_e::AlarmOutput},
    {"door", ChannelKind_e::Door},
    {"pos", ChannelKind_e::Pos},
    {"lift", ChannelKind_e::Lift},
    {"radar", ChannelKind_e::Radar},
    {"entrance", ChannelKind_e::Entrance},
    {"scanner", ChannelKind_e::Scanner},
    {"audio-light", ChannelKind_e::AudioLight},
    {"speaker", ChannelKind_e::Speaker},
};

constexpr Word_t<StreamKind_e> StreamKinds[] = {
    {"video", StreamKind_e::Video},
    {"pictures", StreamKind_e::Pictures},
    {"both", StreamKind_e::VideoAndPictures},
};

constexpr Word_t<CameraKind_e> CameraKinds[] = {
    {"fixed", CameraKind_e::Fixed},
    {"ptz", CameraKind_e::Ptz},
    {"half-dome", CameraKind_e::HalfDome},
};

// The words of a channel's "capabilities". They are apart from a device's, so "battery" belongs in
// a device's list and has no row here.
constexpr Word_t<std::uint64_t> ChannelCapabilities[] = {
    {"rules", ChannelCapability::RuleAnalysis},
    {"fisheye", ChannelCapability::Fisheye},
    {"electric-focus", ChannelCapability::ElectricFocus},
    {"point-query", ChannelCapability::PointQuery},
    {"face-detection", ChannelCapability::FaceDetection},
    {"face-recognition", ChannelCapability::FaceRecognition},
    {"targets", ChannelCapability::TargetDetection},
    {"people-counting", ChannelCapability::PeopleCounting},
    {"plates", ChannelCapability::PlateRecognition},
    {"privacy-mask", ChannelCapability::PrivacyMask},
    {"parking", ChannelCapability::ParkingDetection},
    {"movix", ChannelCapability::Movix},
    {"wash", ChannelCapability::Wash},
    {"linkage-tracking", ChannelCapability::LinkageTracking},
    {"metadata", ChannelCapability::VideoMetadata},
    {"crowd-map", ChannelCapability::CrowdMap},
    {"vehicle-density", ChannelCapability::VehicleDensity},
    {"multi-lens", ChannelCapability::MultiLens},
    {"auto-tracking", ChannelCapability::AutoTracking},
    {"manual-tracking", ChannelCapability::ManualTracking},
};

/// A table's first row is its default.
template <class Value, std::size_t Size>
Value Read(const Word_t<Value> (&words)[Size], const Json::Value& word)
{
    // Only a missing or null word takes the default; an empty text is looked up like any other
    // word.
    return word.isNull() ? words[0].value : ValueOf(words, word.asString());
}

template <std::size_t Size>
std::uint64_t ReadBits(const Word_t<std::uint64_t> (&words)[Size], const Json::Value& list)
{
    std::uint64_t ullBits = 0;
    // The list ["battery", "channel-push"] gives both bits set. A word listed twice changes
    // nothing, and a missing list gives 0.
    for (const Json::Value& word : list)
        ullBits |= ValueOf(words, word.asString());
    return ullBits;
}

std::vector<std::string> ReadTexts(const Json::Value& list)
{
    std::vector<std::string> vecTexts;
    // Order and duplicates are kept, and a missing list gives an empty vector.
    for (const Json::Value& text : list)
        vecTexts.push_back(text.asString());
    return vecTexts;
}

} // namespace

DeviceInfo_t DeviceFromJson(const Json::Value& description)
{
    // The description is const, so JsonCpp answers a missing member with null instead of adding
    // it, and null reads as an empty text, 0 or false. Just a few members are thus needed. A value
    // that cannot be converted, such as the text "abc" for "type", makes JsonCpp throw.
    DeviceInfo_t device;
    device.strId = description["id"].asString();
    device.strName = description["name"].asString();
    device.strOrganizationId = description["organization"].asString();
    device.iType = description["type"].asInt();
    // The devices that Describe() builds carry no "access", "status" or "records", and so come out
    // as native, online and recorded on the server.
    device.iAccessType = Read(AccessTypes, description["access"]);
    device.eStatus = Read(Statuses, description["status"]);
    device.ullCapabilities = ReadBits(DeviceCapabilities, description["capabilities"]);
    device.strIp = description["ip"].asString();
    device.iPort = description["port"].asInt();
    device.strUserName = description["user"].asString();
    device.eRecordLocation = Read(RecordLocations, description["records"]);
    device.iEncryptionKind = description["encryption"].asInt();
    device.stuTimeZone.strZoneId = description["timeZone"].asString();
    device.strPowerMode = description["powerMode"].asString();
    device.bHasBattery = description["battery"].asBool();
    device.bSupportsSplicing = description["splicing"].asBool();
    device.strCallNumber = description["callNumber"].asString();
    device.bResidentPanel = description["residentPanel"].asBool();
    device.vecLinkedChannels = ReadTexts(description["links"]);
    return device;
}

ChannelInfo_t ChannelFromJson(const Json::Value& description)
{
    // Sets no strId, strDeviceId or eStatus, as these are not read from the description; the
    // caller has to fill them in.
    ChannelInfo_t channel;
    channel.strName = description["name"].asString();
    channel.eKind = Read(ChannelKinds, description["kind"]);
    channel.vecLinkedChannels = ReadTexts(description["links"]);
    channel.eStreamKind = Read(StreamKinds, description["stream"]);
    channel.eCameraKind = Read(CameraKinds, description["camera"]);
    channel.ullCapabilities = ReadBits(ChannelCapabilities, description["capabilities"]);
    // A camera has at least its main stream, so a missing count means 1 and not the 0 that null
    // would give. SetStreamCount() writes this same member.
    channel.iStreamCount = description.get("streams", 1).asInt();
    channel.strMulticastIp = description["multicastIp"].asString();
    channel.iMulticastPort = description["multicastPort"].asInt();
    channel.bFaceComparison = description["faceComparison"].asBool();
    channel.bSplicingSource = description["splicing"].asBool();
    channel.bSpliced = description["spliced"].asBool();
    channel.iSignalType = description["signalType"].asInt();
    channel.bLight = description["light"].asBool();
    channel.iVideoChannelNumber = description["videoChannel"].asInt();
    return channel;
}

std::string NameOf(ChannelKind_e eKind)
{
    // The longest of these words, "alarm-output", has 12 characters and fits the 13 that
    // ListChannels() gives the column; a longer one would push the later columns aside.
    return WordFor(ChannelKinds, eKind);
}

std::string NameOf(DeviceStatus_e eStatus)
{
    // Shares its table with DeviceFromJson(), so a status is listed under the very word that a
    // description uses for it.
    return WordFor(Statuses, eStatus);
}

} // namespace Site
