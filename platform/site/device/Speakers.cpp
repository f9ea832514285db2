#include "site/device/Speakers.h"

#include "api/MenuRight.h"
#include "site/group/ChannelControls.h"
#include "site/group/Devices.h"
#include "site/net/Listener.h"
#include "site/user/Users.h"

namespace Site {

SITE_MODULE(CSpeakers, "speakers")

using namespace DeviceFuncLogical;
using GroupLogical::DeviceIdOfChannel;

namespace {

int Checked(int volume, int maximum)
{
    if (volume < 0 || volume > maximum)
        throw CError(ResultCode::InvalidParameter, "The volume is out of range");
    return volume;
}

} // namespace

void CSpeakers::AddRoutes(CListener& listener)
{
    listener.AddApi("control-speakers", [this](const Json::Value& request, const User_t& user) {
        const auto control = [&](const std::string& channelId) {
            if (request["play"].asBool())
                Play(channelId, request["files"][channelId].asString(), request["counts"][channelId].asInt());
            else
                Remove("playing", channelId);
        };
        GetSite().Module<CUsers>().Require(user.iId, MenuRight::IPSpeakerBroadcast);
        return GetSite().Module<CChannelControls>().ForEachChannel(request["channels"],
                                                                   GroupLogical::ChannelKind_e::Speaker, user, control);
    });
}

VolumeRequest_t CSpeakers::Volume(const std::string& strId) const
{
    const Json::Value speaker = OnlineSpeaker(strId);
    return {strId, speaker.get("microphone", MaxDeviceVolume / 2).asInt(),
            speaker.get("speaker", MaxDeviceVolume / 2).asInt()};
}

void CSpeakers::SetVolume(const VolumeRequest_t& stuRequest)
{
    Json::Value speaker = OnlineSpeaker(stuRequest.strChannelId);
    if (stuRequest.iMicrophoneVolume != VolumeUnchanged)
        speaker["microphone"] = Checked(stuRequest.iMicrophoneVolume, MaxDeviceVolume);
    if (stuRequest.iSpeakerVolume != VolumeUnchanged)
        speaker["speaker"] = Checked(stuRequest.iSpeakerVolume, MaxDeviceVolume);
    Put("speaker", DeviceIdOfChannel(stuRequest.strChannelId), speaker);
}

std::vector<AudioFileInfo_t> CSpeakers::AudioFiles(const std::string& strId) const
{
    return ReadEach(OnlineSpeaker(strId)["files"], [&](const Json::Value& file) {
        return AudioFileInfo_t{strId, file["id"].asString(), file["name"].asString()};
    });
}

int CSpeakers::SirenVolume(const std::string& strChannelId) const
{
    Devices().OnlineChannel(strChannelId);
    return Find("siren", strChannelId).get("volume", MaxSirenVolume / 2).asInt();
}

void CSpeakers::SetSirenVolume(const std::string& strChannelId, int iVolume)
{
    Devices().OnlineChannel(strChannelId);
    Put("siren", strChannelId, Document({{"volume", Checked(iVolume, MaxSirenVolume)}}));
}

void CSpeakers::Play(const std::string& strChannelId, const std::string& strFileId, int iCount)
{
    for (const AudioFileInfo_t& file : AudioFiles(strChannelId)) {
        if (file.strFileId == strFileId)
            return Put("playing", strChannelId, Document({{"file", file.strFileName}, {"count", iCount}}));
    }
    throw CError(ResultCode::NotFound, "The speaker has no such audio file");
}

Json::Value CSpeakers::OnlineSpeaker(const std::string& strId) const
{
    return Find("speaker", Devices().OnlineDevice(strId).strId);
}

} // namespace Site
