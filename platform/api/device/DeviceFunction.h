#pragma once

#include "api/Observer.h"
#include "api/device/DeviceFunctionRecords.h"
#include "api/device/PtzRecords.h"

#include <QMetaType>

#include <cstdint>

namespace ResultCode {
inline constexpr int RemoteRecordNotRunning = 101850;
} // namespace ResultCode

namespace DeviceFuncLogical {

enum class DeviceNotice_e {
    None = 0,
    PointValue = 8,
    RemoteRecordStarted = 9,
    RemoteRecordStopped = 10,
    TalkReported = 11, ///< the answer to ReportTalk
    DevicesChanged = 12,
    PictureDownloaded = 13,
    TrackResult = 17,
    TrackingPoint = 18,
    SirenVolume = 24,
    SirenVolumeSet = 25,
    AutoTracking = 26,
    DeviceLocations = 27,
    ChannelLocations = 28,
    ChannelQuery = 30, ///< answers RequestPtzStatus and RequestChannelLocations
    Volume = 34,
    VolumeSet = 35,
    AudioFileList = 36,
    AudioFileGroups = 37,
    DeviceContacts = 38,
};

enum class PointUnit_e { None = 0, Celsius = 1, Fahrenheit = 2 };

class IDeviceFunctionObserver : public WyPluginAPI::IObserver
{
public:
    struct Param
    {
        DeviceNotice_e eKind{};
        int iResult = 0;
        int iSequence = 0;
        int iSessionId = -1;
        std::string strChannelId;

        bool bOn = false;    ///< TalkReported: a talk runs; AutoTracking: it is switched on
        int iStreamType = 0; ///< remote recording

        float fPointValue = 0;
        PointUnit_e ePointUnit = PointUnit_e::None;

        // TrackingPoint
        int iLens = 0;
        int iTargetClass = 0;
        int iTargetId = 0;

        int iVolume = 0; ///< SirenVolume
        VolumeKind_e eVolumeKind = VolumeKind_e::None;
        int iMicrophoneVolume = 0;
        int iSpeakerVolume = 0;

        std::vector<std::string> vecDeviceIds; ///< DevicesChanged; AutoTracking: the channel's device
        std::vector<DevLocationDetailInfo> vecDeviceLocations;
        std::vector<ChnLocationDetailInfo> vecChannelLocations;
    };

    virtual void OnNotify(const Param& param) = 0;
};

/// What the devices of one session can do besides video and PTZ. Requests return their sequence number, by which
/// the Get operations hand out recent answers.
class IDeviceFunction : public WyPluginAPI::CObservable<IDeviceFunctionObserver>
{
public:
    virtual ~IDeviceFunction() = default;

    /// The video channels linked to a door, lift, intercom, POS terminal or alarm input.
    virtual std::vector<std::string> GetLinkedChannels(const std::string& strChannelId) = 0;

    // Recording on the server
    virtual int StartRemoteRecord(const std::string& strChannelId, int iStreamType) = 0;
    virtual int StopRemoteRecord(const std::string& strChannelId, int iStreamType) = 0;

    /// Measures at a point given in PictureUnits.
    virtual int QueryPointValue(const std::string& strChannelId, int iX, int iY) = 0;
    /// Tells the site that this client began or ended a talk with the channel.
    virtual int ReportTalk(const std::string& strChannelId, bool bTalking) = 0;

    // Tracking
    /// TrackingPoint notices come only for subscribed channels.
    virtual void SubscribeChannel(const std::string& strChannelId) = 0;
    virtual int SendTrackCommand(const TrackCommand_t& stuCommand) = 0;
    virtual int QueryAutoTracking(const std::string& strChannelId) = 0;
    /// Turns a PTZ camera to a pan and a tilt from -1 to 1 and a zoom from 1. Returns the result code.
    virtual int SetChannelPosition(const std::string& strChannelId, double dPan, double dTilt, double dZoom) = 0;
    virtual int RequestPtzStatus(const std::vector<std::string>& vecChannelIds) = 0;
    virtual std::vector<PtzStatus_t> GetPtzStatus(int iSequence) const = 0;

    /// Only channels that stand on a map are in the answer.
    virtual int RequestChannelLocations(const std::vector<std::string>& vecChannelIds) = 0;
    virtual std::vector<ChnLocationDetailInfo> GetChannelLocations(int iSequence) const = 0;

    // Volumes of audio-and-light devices; each channel is answered by a notice of its own
    virtual int QueryAudioVolume(const std::vector<std::string>& vecChannelIds) = 0;
    virtual int SetAudioVolume(const std::vector<std::string>& vecChannelIds, const std::vector<int>& vecVolumes) = 0;

    // Speakers. The session is the channel's, which may be another site than this object's.
    virtual int RequestVolume(const std::string& strChannelId, int iSessionId) = 0;
    virtual int SetVolume(const VolumeRequest_t& stuRequest, int iSessionId) = 0;
    virtual int RequestAudioFileList(const std::string& strChannelId, int iSessionId) = 0;
    virtual std::vector<AudioFileInfo_t> GetAudioFileList(const std::string& strChannelId) const = 0;
    virtual int RequestAudioFileGroups(const std::vector<std::string>& vecChannelIds, int iSessionId) = 0;
    virtual std::vector<AudioFileGroup_t> GetAudioFileGroups() const = 0;

    /// Who is responsible for the devices that raised an alarm.
    virtual int RequestDeviceContacts(const std::string& strAlarmCode) = 0;
    virtual std::vector<DeviceContactInfo> GetDeviceContacts(int iSequence) const = 0;

    /// Fetches a picture of the site by its address.
    virtual int DownloadPicture(const std::string& strUrl) = 0;
    virtual std::string GetPicture(int iSequence) const = 0;
};

} // namespace DeviceFuncLogical

Q_DECLARE_METATYPE(DeviceFuncLogical::IDeviceFunctionObserver::Param)
