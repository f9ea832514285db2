#pragma once

#include "facade/gatekit/ChannelRequests.h"

#include <QMetaType>

namespace Gatekit {

enum class IPSpeakerOperation_e { None = -1, Stop = 0, Play = 1 };

struct IPSpeakerControlEntry_t
{
    std::string strChannelId;
    std::string strFileId; ///< empty for a stop
    int iPlayCount = 1;
};

struct IPSpeakerControlReq_t
{
    std::vector<IPSpeakerControlEntry_t> vecEntries;
    IPSpeakerOperation_e eOperation = IPSpeakerOperation_e::None;
};

struct AlarmLinkChannel_t
{
    std::string strChannelId;
    std::string strName;
    std::string strFileId; ///< a speaker's first audio file
};

/// What can be switched in answer to an alarm.
struct AlarmLinkControl
{
    std::vector<AlarmLinkChannel_t> vecOutputs;
    std::vector<AlarmLinkChannel_t> vecAudioLights;
    std::vector<AlarmLinkChannel_t> vecSpeakers;
};

/// The answer to washing and to going home.
struct PtzActionResult_t
{
    bool bDone = false;
    std::string strLockUser; ///< empty unless another user's lock was in the way
    std::string strLockDomain;
};

namespace CTesselModule {

/// Its parser is ParseChannelControl.
Request_t PacketIPSpeakerControl(const IPSpeakerControlReq_t& control, int iSessionId);

Request_t PacketGetAlarmLinkControlList(const std::string& strSourceCode, int iAlarmType, int iSessionId);
Parser ParseGetAlarmLinkControlList(AlarmLinkControl& controls);

} // namespace CTesselModule

namespace CTelmModule {

Request_t PackeWashOpen(const std::string& strChannelId, int iSessionId);
Request_t PackeGotoHomePosition(const std::string& strChannelId, int iSessionId);
Parser ParsePtzAction(PtzActionResult_t& result);

} // namespace CTelmModule
} // namespace Gatekit

Q_DECLARE_METATYPE(Gatekit::IPSpeakerControlReq_t)
