#pragma once

#include <cstdint>

namespace GroupLogical {

/// Device type codes, as the server reports them.
namespace DeviceType {
enum : int {
    Unknown = 0,

    // Encoders
    Dvr = 1,
    Camera = 2,
    VideoServer = 3,
    Mobile = 5,
    Nvr = 6,
    BodyCamera = 9,
    HybridRecorder = 10,
    MultiSensorCamera = 12,
    ThermalCamera = 26,
    StorageServer = 34,
    AnalyticsRecorder = 43,
    DialUpCamera = 53,
    LastEncoder = 110,

    // Video walls
    Decoder = 201,
    WallServer = 202,
    WallController = 205,
    Matrix = 301,
    DisplayController = 4502,

    // Traffic
    AnprCamera = 501,
    EntranceCamera = 508,
    ParkingCamera = 519,
    ParkingDetector = 520,
    ParkingTerminal = 522,
    UnderVehicleScanner = 1400,

    // Alarm hosts
    AlarmHost = 600,
    NetworkAlarmHost = 601,
    WirelessAlarmHost = 602,

    // Access control
    AccessController = 701,
    AccessTerminal = 716,
    LastAccessDevice = 799,
    LiftController = 5001,

    // Video intercom
    ManagementStation = 1901,
    DoorStation = 1902,
    IndoorMonitor = 1903,
    FenceStation = 1905,
    EmergencyStation = 1906,
    EmergencyPhone = 1907,
    IntercomPhone = 1908,
    ConfirmStation = 1910,
    MobileApp = 1911,
    VillaStation = 1920,

    // Others
    PosTerminal = 2100,
    RadarCamera = 4303,
    IpSpeaker = 4400,
    CameraSpeaker = 4401,
};
} // namespace DeviceType

/// The protocol by which the server reaches a device.
namespace AccessType {
enum : int { Unknown = 0, Native = 1, NationalStandard = 2, PictureOnly = 68, Onvif = 99 };
} // namespace AccessType

/// State of a device or a channel.
enum class DeviceStatus_e { Offline = 0, Online = 1, Asleep = 2, Unknown = 100 };

/// What a channel is. The value is also the second field of its id.
enum class ChannelKind_e {
    Video = 1,
    Decoder = 2,
    AlarmInput = 3,
    AlarmOutput = 4,
    Door = 7,
    Pos = 9,
    Lift = 10,
    Radar = 12,
    Entrance = 14,
    Scanner = 15,
    AudioLight = 18,
    Speaker = 21,
};

/// What a video channel delivers. One with pictures only opens as the ANPR monitor view.
enum class StreamKind_e { Video = 1, Pictures = 2, VideoAndPictures = 3 };

enum class CameraKind_e { Fixed = 0, Ptz = 1, HalfDome = 2 };

constexpr std::uint64_t Bit(int iNumber)
{
    return std::uint64_t{1} << iNumber;
}

/// Bits of ChannelInfo_t::ullCapabilities.
namespace ChannelCapability {
inline constexpr auto RuleAnalysis = Bit(0);
inline constexpr auto Fisheye = Bit(1);
inline constexpr auto ElectricFocus = Bit(2);
/// A thermal camera that answers with the temperature at a point.
inline constexpr auto PointQuery = Bit(3);
inline constexpr auto FaceDetection = Bit(7);
inline constexpr auto FaceRecognition = Bit(8);
inline constexpr auto TargetDetection = Bit(9);
inline constexpr auto PeopleCounting = Bit(10);
inline constexpr auto PlateRecognition = Bit(11);
inline constexpr auto PrivacyMask = Bit(17);
inline constexpr auto ParkingDetection = Bit(19);
inline constexpr auto Movix = Bit(20);
inline constexpr auto Wash = Bit(21);
inline constexpr auto LinkageTracking = Bit(24);
inline constexpr auto VideoMetadata = Bit(27);
inline constexpr auto CrowdMap = Bit(32);
inline constexpr auto VehicleDensity = Bit(33);
inline constexpr auto MultiLens = Bit(34);
inline constexpr auto AutoTracking = Bit(36);
inline constexpr auto ManualTracking = Bit(37);
} // namespace ChannelCapability

/// Bits of DeviceInfo_t::ullCapabilities.
namespace DeviceCapability {
inline constexpr auto Battery = Bit(8);
inline constexpr auto MobileData = Bit(9);
inline constexpr auto VideoIntercom = Bit(15);
inline constexpr auto AudioIntercom = Bit(16);
inline constexpr auto SmartSearch = Bit(47);
inline constexpr auto QuickTargetSearch = Bit(50);
/// A display controller that takes a stream by channel; any other works like a decoder.
inline constexpr auto ChannelPush = Bit(51);
} // namespace DeviceCapability

/// What a user may do with one channel.
enum class ChannelRight_e {
    Live = 1,
    Ptz = 2,
    Talk = 3,
    Snapshot = 4,
    Playback = 5,
    Tag = 6,
    LockRecord = 7,
    LivePrivacy = 8,
    PlaybackPrivacy = 9,
    DownloadPrivacy = 10,
    Download = 11,
    LocalRecord = 12,
    /// May call presets, tours and patterns, but not change them.
    PtzCall = 13,
    Audio = 14,
    TimeSync = 15,
    Overlay = 16,
    SoftTrigger = 19,
    /// May switch an output, set a picture, or reach a display device directly.
    Control = 22,
};

/// Alarm outputs with a signal type in this range are the relays of an alarm host.
inline constexpr int FirstRelaySignalType = 1850;
inline constexpr int LastRelaySignalType = 1867;

} // namespace GroupLogical
