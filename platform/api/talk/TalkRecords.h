#pragma once

namespace AudioTalkLogical {

enum class TalkState_e {
    Idle = 0,
    Talking = 1,      ///< a voice talk or a broadcast with one channel
    Broadcasting = 2, ///< to a group of devices
};

/// What the id of a talk names, and so which windows show it.
enum class TalkType_e {
    None = 0,
    Device = 1,
    Channel = 2,
    DeviceDialog = 4, ///< a device, called from the talk dialog; video windows do not show it
};

enum class TalkKind_e { Voice = 0, Broadcast = 1 };

/// Why a talk broke off.
enum class TalkBreak_e {
    None = 0,
    StreamLost = 1,
    Silent = 2, ///< the user is told in another way, or not at all
};

enum class AudioEncoding_e { Pcm = 1, G711a = 2, Amr = 3, G711u = 4, G726 = 5, Aac = 8 };

struct TalkMediaInfo_t
{
    AudioEncoding_e eEncoding = AudioEncoding_e::Pcm;
    int iSampleBits = 8;
    int iSampleRate = 8000;
};

/// Recorders talk through each channel; every other device talks as a whole.
constexpr TalkType_e TalkTypeOfDevice(int iDeviceType)
{
    constexpr int ChannelTalkDeviceTypes[] = {1, 6, 10, 43, 110};
    for (const int type : ChannelTalkDeviceTypes) {
        if (type == iDeviceType)
            return TalkType_e::Channel;
    }
    return TalkType_e::Device;
}

} // namespace AudioTalkLogical
