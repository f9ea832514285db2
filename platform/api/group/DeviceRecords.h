#pragma once

#include "api/group/ChannelId.h"
#include "api/group/DeviceTypes.h"

#include <QDateTime>
#include <QMetaType>
#include <QTimeZone>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

namespace GroupLogical {

/// The time zone that a device's clock runs in.
struct MultiTimeZoneInfo
{
    /// An IANA name; empty when the device follows the client.
    std::string strZoneId;

    QTimeZone Zone() const
    {
        const QTimeZone zone = strZoneId.empty() ? QTimeZone() : QTimeZone(QByteArray::fromStdString(strZoneId));
        return zone.isValid() ? zone : QTimeZone::systemTimeZone();
    }
    bool HasDaylightTime() const { return !strZoneId.empty() && Zone().hasDaylightTime(); }
    bool IsDaylightTime(qint64 llUtc) const { return Zone().isDaylightTime(QDateTime::fromSecsSinceEpoch(llUtc)); }
};

/// A node of the organisation tree. The root has no parent.
struct Organization_t
{
    std::string strId;
    std::string strName;
    std::string strParentId;
};

/// Where a device's recordings can be found.
enum class RecordLocation_e { ServerOnly = 0, Device = 1, DeviceAndServer = 2 };

/// One device.
struct DeviceInfo_t
{
    std::string strId;
    std::string strName;
    std::string strOrganizationId;
    int iType = DeviceType::Unknown;
    int iAccessType = AccessType::Unknown;
    DeviceStatus_e eStatus = DeviceStatus_e::Offline;
    std::uint64_t ullCapabilities = 0; ///< DeviceCapability bits

    // Direct connection
    std::string strIp;
    int iPort = 0;
    std::string strUserName;

    // Recordings
    RecordLocation_e eRecordLocation = RecordLocation_e::ServerOnly;
    int iEncryptionKind = 0;
    MultiTimeZoneInfo stuTimeZone;

    // Cameras
    std::string strPowerMode; ///< a decimal number; see IsSleepDevice
    bool bHasBattery = false;
    bool bSupportsSplicing = false;

    // Video intercom
    std::string strCallNumber; ///< a door station's reads "<building>#<unit>#<number>"
    bool bResidentPanel = false;
    std::vector<std::string> vecLinkedChannels;

    bool IsOnline() const { return eStatus == DeviceStatus_e::Online; }
    bool IsOnvif() const { return iAccessType == AccessType::Onvif; }
    /// True when any of the bits is set.
    bool HasCapability(std::uint64_t ullMask) const { return (ullCapabilities & ullMask) != 0; }

    /// A battery camera on mobile data, which sleeps between uses.
    bool IsSleepDevice() const
    {
        return HasCapability(DeviceCapability::Battery) && HasCapability(DeviceCapability::MobileData)
               && strPowerMode == "6";
    }
    /// Talk with a recorder addresses one of its channels; with any other device, the device itself.
    bool IsRecorder() const
    {
        using namespace DeviceType;
        return iType == Dvr || iType == Nvr || iType == HybridRecorder || iType == AnalyticsRecorder
               || iType == LastEncoder;
    }
    bool IsAccessDevice() const
    {
        return iType >= DeviceType::AccessController && iType <= DeviceType::LastAccessDevice;
    }
    bool IsIntercomDevice() const
    {
        return iType >= DeviceType::ManagementStation && iType <= DeviceType::VillaStation;
    }
    bool IsAlarmHost() const { return iType >= DeviceType::AlarmHost && iType <= DeviceType::WirelessAlarmHost; }
    /// An access terminal that can place and take calls.
    bool IsCallingTerminal() const
    {
        return iType == DeviceType::AccessTerminal
               && HasCapability(DeviceCapability::VideoIntercom | DeviceCapability::AudioIntercom);
    }
    /// A caller with a camera of its own.
    bool IsDoorStation() const
    {
        using namespace DeviceType;
        return iType == DoorStation || iType == FenceStation || iType == EmergencyPhone || iType == VillaStation
               || IsCallingTerminal();
    }
    bool HasEncryptedRecords() const { return iEncryptionKind == 5 || iEncryptionKind == 9; }
};

/// One channel of any kind.
struct ChannelInfo_t
{
    std::string strId;
    std::string strName;
    std::string strDeviceId;
    int iNumber = 0; ///< from 0, among the device's channels of its kind
    ChannelKind_e eKind = ChannelKind_e::Video;
    DeviceStatus_e eStatus = DeviceStatus_e::Unknown;
    /// The cameras that show a door, a lift, a till or an entrance, or a camera's neighbours.
    std::vector<std::string> vecLinkedChannels;

    // Video and radar channels
    StreamKind_e eStreamKind = StreamKind_e::Video;
    CameraKind_e eCameraKind = CameraKind_e::Fixed;
    std::uint64_t ullCapabilities = 0; ///< ChannelCapability bits
    int iStreamCount = 1;              ///< the main stream and up to two sub streams
    /// How the server relays the stream. An open stream must be opened again when either changes.
    std::string strMulticastIp;
    int iMulticastPort = 0;
    bool bFaceComparison = false; ///< the device itself compares faces
    bool bSplicingSource = false; ///< can be part of a panorama
    bool bSpliced = false;        ///< is a panorama already

    // Alarm outputs
    int iSignalType = 0;

    // Sirens and lights
    bool bLight = false;         ///< a light has no volume
    int iVideoChannelNumber = 0; ///< of the camera that it belongs to

    bool IsOnline() const { return eStatus == DeviceStatus_e::Online; }
    bool IsPtz() const { return eCameraKind == CameraKind_e::Ptz; }
    bool IsRadar() const { return eKind == ChannelKind_e::Radar; }
    /// True when any of the bits is set.
    bool HasCapability(std::uint64_t ullMask) const { return (ullCapabilities & ullMask) != 0; }
};

/// A device with the channels that the user may see.
struct DeviceChannels_t
{
    DeviceInfo_t stuDevice;
    std::vector<ChannelInfo_t> vecChannels; ///< by kind, then by number

    std::vector<ChannelInfo_t> Channels(ChannelKind_e eKind) const
    {
        std::vector<ChannelInfo_t> vecOfKind;
        std::copy_if(vecChannels.begin(), vecChannels.end(), std::back_inserter(vecOfKind),
                     [eKind](const ChannelInfo_t& stuChannel) { return stuChannel.eKind == eKind; });
        return vecOfKind;
    }
};

} // namespace GroupLogical

Q_DECLARE_METATYPE(GroupLogical::DeviceInfo_t)
Q_DECLARE_METATYPE(GroupLogical::ChannelInfo_t)
