#pragma once

#include "WindowModule/PreviewParam.h"
#include "api/device/DeviceFunction.h"
#include "api/group/DeviceRecords.h"
#include "base/video/VideoSurface.h"

#include <QPoint>

#include <optional>

namespace WindowModule {

class CWindowConfig;

enum DeviceFlag_e : quint32 {
    DeviceFlag_Fisheye = 0x1,
    DeviceFlag_Focus = 0x2, // the lens can be worked from afar
    DeviceFlag_PrivacyMask = 0x8,
    DeviceFlag_LinkageTracking = 0x10,
    DeviceFlag_PlateRecognition = 0x800,
    DeviceFlag_ParkingDetection = 0x80000,
    DeviceFlag_Ptz = 0x100000,
};

/// What can be moved of the camera that plays.
enum VideoState_e : int { VideoState_Ptz = 0, VideoState_Focus = 2, VideoState_PtzAndFocus = 3, VideoState_None = 4 };

/// The events whose pictures a window shows over its video.
enum StreamState_e : int {
    StreamState_Anpr = 1,
    StreamState_Detection = 2,
    StreamState_Access = 4, // of the door on whose behalf the channel is shown
    StreamState_Face = 8,
    StreamState_Area = 16,
};

enum AnprMode_e : int { AnprMode_None = -1, AnprMode_Video = 0, AnprMode_NoVideo = 1, AnprMode_Pictures = 2 };

/// A window's part in a set that was opened together.
enum PriorityMode_e : int {
    PriorityMode_Normal = 0,
    PriorityMode_FishDome = 1,
    PriorityMode_Bare = 2,    // no bars, no dewarping
    PriorityMode_Partner = 3, // one lens of a multi-lens camera
};

/// The point at which a thermal camera was last asked to measure.
struct PointInfo_t
{
    int iSequence = 0;
    bool bAnswered = false;
    QPoint point;
    float fValue = 0;
    DeviceFuncLogical::PointUnit_e eUnit = DeviceFuncLogical::PointUnit_e::None;
};

/// What a live control knows about the stream it has open.
struct PreviewWndInfo_t
{
    /// As it was opened, but with its session resolved.
    PreviewOpenReq_t request;
    std::string strChannelId;
    int iStreamType = 1;        // of the running stream
    int iKeptStreamType = 0;    // to come back to after a switch
    int iPendingStreamType = 0; // while a switch is awaited
    int iObjectHandle = 0;

    // From the channel's and the device's record
    std::string strChannelName;
    std::string strDeviceCode;
    std::string strDeviceName;
    int iChannelNumber = -1;
    int iAccessType = -1;
    int iDeviceType = -1;
    quint32 uDeviceFlags = 0;
    bool bLowPower = false;

    VideoState_e eVideoState = VideoState_None;
    bool bTimedOut = false;
    bool bTalking = false;
    bool bLinkageTracking = false;
    int iSplitMode = 0;
    int iSavedSplitMode = 0;
    std::optional<PointInfo_t> point;

    // Set by ReopenVideo, which names a device and one of its channels by number
    bool bReopened = false;
    int iReopenChannel = 0;

    /// The till linked to the channel, looked up at each open
    QString strWatchedTillId;

    // Set by the manager on the fisheye window of a fisheye and dome pair
    bool bFishDomeLinked = false;
    qint64 iFishDomeLinkId = 0;

    bool HasDeviceFlag(quint32 uMask) const { return uDeviceFlags & uMask; }
    bool IsOnvif() const { return iAccessType == GroupLogical::AccessType::Onvif; }
    bool HasPosSource() const { return !request.strCallbackId10.isEmpty(); }
    /// The till whose receipts the window can overlay: the one it was opened for, else the one its camera watches.
    QString PosChannelId() const { return HasPosSource() ? request.strCallbackId10 : strWatchedTillId; }
    /// Of the inspection point that is shown; empty for any other video.
    QString GetPresetText() const { return request.strParam2; }

    void SetChannel(const GroupLogical::ChannelInfo_t& channel);
    void SetDevice(const GroupLogical::DeviceInfo_t& device);
    VideoState_e DeriveVideoState() const;
    /// StreamState_e bits, for a channel with these capabilities.
    int DeriveStreamState(const CWindowConfig& config, quint64 uCapabilities) const;
    /// VideoCallBackType_e bits.
    int DeriveBottomBarMask(quint64 uCapabilities, bool bLift) const;
    /// The id under which the stream counts among the running previews.
    std::string GetCountId() const;
};

/// The alarm whose linked video a window shows.
struct PreviewAlarmInfo_t
{
    bool bActive = false;
    QString strSourceId;
    int iAlarmType = -1;
    QString strAlarmCode;
    qint64 iAlarmId = 0;
    int iExtra = 0;
};

} // namespace WindowModule
