#pragma once

#include "facade/gatekit/Gatekit.h"

#include <vector>

namespace Gatekit {

/// A channel on which a request for several has failed.
struct ChannelControlRsp
{
    std::string strChannelId;
    int iResult = 0;
    std::string strDetail;
};

/// The picture settings of the camera itself. Each runs from 0 to 100; -1 until an answer gives it.
struct ImageConfig
{
    std::string strChannelId;
    int iBrightness = -1;
    int iSaturation = -1;
    int iContrast = -1;
    int iSharpness = -1;
};

/// The function of reaching a display device directly, without the server.
inline constexpr auto DirectConnectionFunction = "22";

namespace CTesselModule {

// A request for one channel fails as a whole; one for several lists the channels that failed.
Request_t PacketAlarmOutputControl(const std::vector<std::string>& vecChannelIds, bool bOpen, int iSessionId = -1);
Request_t PacketAudioLightControl(const std::vector<std::string>& vecChannelIds, bool bOn, int iSessionId = -1);
Parser ParseChannelControl(std::vector<ChannelControlRsp>& vecFailures);

Request_t PacketGetImageConfig(const std::string& strChannelId, int iSessionId = -1);
Parser ParseGetImageConfig(ImageConfig& config);
Request_t PacketUpdateImageConfig(const ImageConfig& config, int iSessionId = -1);

Request_t PacketFunctionChannelCheck(const std::string& strDeviceId, const std::string& strFunction, int iSessionId);
Parser ParseFunctionChannelCheck(bool& bGranted);
/// The account with which a display device is reached directly; only for a user who may. Never log the password.
Request_t PacketGetDeviceLogin(const std::string& strDeviceId, int iSessionId);
Parser ParseGetDeviceLogin(std::string& strUserName, std::string& strPassword);

} // namespace CTesselModule
} // namespace Gatekit
