#include "site/device/Speakers.h"

#include "site/group/Devices.h"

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

Json::Value CSpeakers::OnlineSpeaker(const std::string& strId) const
{
    return Find("speaker", Devices().OnlineDevice(strId).strId);
}

} // namespace Site
