#pragma once

#include "api/device/DeviceFunctionRecords.h"

#include <QMetaType>
#include <QString>

#include <string>
#include <vector>

namespace RMX {

enum EmapStateType_e : int { EmapState_Device = 1, EmapState_Channel = 2 };

struct NotifyEmapDevStateChange
{
    std::string strId;
    int iType = 0; ///< an EmapStateType_e
    int iState = 0;
};

struct NotifyEmapDevInfoChange
{
    std::string strDeviceId;
    int iChange = 0; ///< 0 added, 1 deleted, 2 modified
    int iDeviceType = 0;
    int iOnline = 0;
};

struct EMapRequestDevStatus
{
    std::string strDeviceId;
    int iState = 0; ///< what the id names: 2 a device, 3 a channel
};

struct EMapOpenVideo
{
    std::string strChannelId;
};

/// Where a page was clicked, in its own coordinates.
struct MouseClickEvent
{
    int x = 0;
    int y = 0;
    int iButton = 0; ///< 1 left, 2 right
};

/// A page asks to start or stop talk to an IP speaker.
struct OperateIPSpeakerTalk
{
    std::string strChannelId;
    int iOperation = 0; ///< 0 stop, anything else start
    int iTalkMode = 0;
};

/// A page asks to talk to a device.
struct OpenVoiceIntercom
{
    std::string strDeviceId;
    std::string strChannelId;
};

/// The JSON that the client exchanges with e-map pages.
class CJsonAnalyse
{
public:
    /// [{"id", "type", "state"}, ...]
    static std::string packEMapDevStateChange(const std::vector<NotifyEmapDevStateChange>& states);
    /// [{"id", "change", "deviceType", "online"}, ...]
    static std::string packEMapDevInfoChange(const std::vector<NotifyEmapDevInfoChange>& changes);
    /// Both: [{"id", "type", "mapId", "gpsX", "gpsY"}, ...]
    static std::string
    packEMapDevLocationDetailChange(const std::vector<DeviceFuncLogical::DevLocationDetailInfo>& locations);
    static std::string
    packEMapChnLocationDetailChange(const std::vector<DeviceFuncLogical::ChnLocationDetailInfo>& locations);
    /// {"id"}
    static std::string packEMapCloseFlush(const QString& strChannelId);
    /// {"connected"}
    static std::string packConnectCms(bool bConnected);

    // What pages send. Each returns 0, or -1 and no records for a text of another form.
    /// [{"id", "state"}, ...]
    static int parseEMapRequestDevStatusPar(const std::string& strJson, std::vector<EMapRequestDevStatus>& requests);
    /// [{"channelId"}, ...], of which the first uMaxCount are taken.
    static int parseEMapOpenVideoPar(const std::string& strJson, std::vector<EMapOpenVideo>& videos, size_t uMaxCount);
    /// {"x", "y", "button"}
    static int parseMouseClickEvent(const std::string& strJson, MouseClickEvent& click);
    /// {"channelId", "operation", "talkMode"}
    static int parseOperateIPSpeakerTalk(const std::string& strJson, OperateIPSpeakerTalk& request);
    /// {"deviceId", "channelId"}
    static int parseOpenVoiceIntercom(const std::string& strJson, OpenVoiceIntercom& request);
};

} // namespace RMX

Q_DECLARE_METATYPE(RMX::OperateIPSpeakerTalk)
Q_DECLARE_METATYPE(RMX::OpenVoiceIntercom)
