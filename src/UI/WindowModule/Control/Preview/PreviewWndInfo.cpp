/*
 * Derives from a channel's and its device's record what a live window can offer: camera movement,
 * event pictures and bottom bar buttons. SetChannel and SetDevice copy the records and build
 * uDeviceFlags; the Derive methods only read these fields, the open request and the capabilities
 * passed in. SetChannel must run before SetDevice, because it assigns the flags to which SetDevice
 * adds.
 */
#include "WindowModule/Control/Preview/PreviewWndInfo.h"

#include "WindowModule/WindowConfig.h"

namespace WindowModule {

using namespace GroupLogical;
using namespace ChannelCapability;

namespace {

// Capabilities that map to one flag each. Ptz, fisheye and focus are missing here because they
// depend on one another or on the device, and are set by hand below.
constexpr std::pair<quint64, DeviceFlag_e> FlagsOfCapabilities[] = {
    {PrivacyMask, DeviceFlag_PrivacyMask},
    {LinkageTracking, DeviceFlag_LinkageTracking},
    {PlateRecognition, DeviceFlag_PlateRecognition},
    {ParkingDetection, DeviceFlag_ParkingDetection},
};

bool IsTrafficCamera(int iDeviceType)
{
    using namespace DeviceType;
    return iDeviceType == AnprCamera || iDeviceType == EntranceCamera || iDeviceType == ParkingCamera
           || iDeviceType == ParkingDetector || iDeviceType == ParkingTerminal;
}

} // namespace

void PreviewWndInfo_t::SetChannel(const ChannelInfo_t& channel)
{
    strChannelName = channel.strName;
    iChannelNumber = channel.iNumber;

    // An assignment, so no flag of a former channel survives.
    uDeviceFlags = channel.IsPtz() ? DeviceFlag_Ptz : 0u;
    // Fisheye wins: a channel with both capabilities gets no focus flag from here.
    if (channel.HasCapability(Fisheye))
        uDeviceFlags |= DeviceFlag_Fisheye;
    else if (channel.HasCapability(ElectricFocus))
        uDeviceFlags |= DeviceFlag_Focus;
    for (const auto& [uCapability, eFlag] : FlagsOfCapabilities) {
        if (channel.HasCapability(uCapability))
            uDeviceFlags |= eFlag;
    }
}

void PreviewWndInfo_t::SetDevice(const DeviceInfo_t& device)
{
    strDeviceCode = device.strId;
    strDeviceName = device.strName;
    iAccessType = device.iAccessType;
    iDeviceType = device.iType;
    // This flag makes UpdateTalkState limit the length of a talk.
    bLowPower = device.IsDoorStation();
    if (device.iType == DeviceType::MultiSensorCamera)
        uDeviceFlags |= DeviceFlag_Focus;
}

// With the flags Ptz and Focus, 0x100002, the result is VideoState_PtzAndFocus; with Focus alone,
// VideoState_Focus. A picture-only device has nothing to move whatever its flags say.
VideoState_e PreviewWndInfo_t::DeriveVideoState() const
{
    if (iAccessType == AccessType::PictureOnly)
        return VideoState_None;
    if (HasDeviceFlag(DeviceFlag_Ptz))
        return HasDeviceFlag(DeviceFlag_Focus) ? VideoState_PtzAndFocus : VideoState_Ptz;
    return HasDeviceFlag(DeviceFlag_Focus) ? VideoState_Focus : VideoState_None;
}

int PreviewWndInfo_t::DeriveStreamState(const CWindowConfig& config, quint64 uCapabilities) const
{
    int iState = 0;
    if (config.HasWndOption(WndOption_EventPictures)) {
        // Access stands alone: no other bit is added, not even the area bit further down.
        if (!request.strAccessChannelId.isEmpty())
            return StreamState_Access;
        if (IsTrafficCamera(iDeviceType) || uCapabilities & (PlateRecognition | ParkingDetection))
            iState |= StreamState_Anpr;
        if (uCapabilities & (TargetDetection | VideoMetadata | Movix))
            iState |= StreamState_Detection;
        if (uCapabilities & (FaceDetection | FaceRecognition))
            iState |= StreamState_Face;
    }
    if (config.HasFeatureFlag(Feature_StreamOption))
        iState |= StreamState_Area;
    // Detection can thus be on without the event picture option. A traffic camera with
    // FaceDetection, that option and Feature_StreamOption gives 1 | 8 | 16 = 25.
    if (config.HasFeatureFlag(Feature_Detection) && uCapabilities & (TargetDetection | Movix))
        iState |= StreamState_Detection;
    return iState;
}

// The first matching purpose of the request decides, so the order of the checks matters; only a
// plain preview gets as far as the device's own buttons.
int PreviewWndInfo_t::DeriveBottomBarMask(quint64 uCapabilities, bool bLift) const
{
    constexpr int Base = CallBackType_NoBottomBar;
    // An intercom's video carries its call buttons, though it names the intercom as its access channel.
    if (request.bIntercomVideo)
        return CallBackType_Intercom;
    if (!request.strAccessChannelId.isEmpty())
        return Base | (bLift ? CallBackType_Lift : CallBackType_Door);
    if (HasPosSource())
        return Base | CallBackType_Pos;
    if (!request.strCallbackId400.isEmpty())
        return Base | CallBackType_LinkedSource;
    if (!request.strCallbackId800.isEmpty())
        return Base | CallBackType_AuxSource;

    int iMask = Base;
    // A range test: it relies on the encoder types lying together between Dvr and LastEncoder.
    const bool bEncoder = iDeviceType >= DeviceType::Dvr && iDeviceType <= DeviceType::LastEncoder;
    // Replaces Base instead of adding to it, so CallBackType_NoBottomBar is gone. A plate-reading
    // channel of an encoder gets Camera, one of another device Barrier; TargetTypes may be added
    // to either.
    if (iDeviceType == DeviceType::EntranceCamera || uCapabilities & PlateRecognition)
        iMask = bEncoder ? CallBackType_Camera : CallBackType_Barrier;
    return uCapabilities & (TargetDetection | Movix) ? iMask | CallBackType_TargetTypes : iMask;
}

// The first id that is set wins, and the channel's own id is the fallback. It must give the same
// answer when counting starts and when it ends, so the request should not change in between.
std::string PreviewWndInfo_t::GetCountId() const
{
    for (const QString& strId : {request.strCallbackId10, request.strCallbackId400, request.strParam1}) {
        if (!strId.isEmpty())
            return strId.toStdString();
    }
    return strChannelId;
}

} // namespace WindowModule
