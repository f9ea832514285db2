#pragma once

#include "api/playback/RecordRecords.h"

#include <QMetaType>

#include <cstdint>
#include <string>
#include <vector>

namespace AlarmLogical {

enum class AlarmSource_e { Unknown = 0, Device = 1, Channel = 2, DevicePart = 12 };
enum class AlarmState_e { Raised = 1, Cleared = 2, Pulse = 3 };
enum class AlarmLevel_e { Unknown = -1, High = 1, Medium = 2, Low = 3 };

/// One alarm, as the site reports it.
struct AlarmInfo_t
{
    /// A camera to show with the alarm.
    struct LinkVideo_t
    {
        std::string strCameraId;
        std::string strCameraName;
        int iStreamType = 1;
    };

    std::string strAlarmCode; ///< unique
    int iAlarmType = -1;
    int iCategoryId = -1;
    AlarmState_e eState = AlarmState_e::Raised;
    AlarmLevel_e eLevel = AlarmLevel_e::Unknown;
    int64_t llTime = 0; ///< seconds since 1970
    int iSessionId = -1;
    std::string strSiteName;

    AlarmSource_e eSourceType = AlarmSource_e::Unknown;
    std::string strSourceCode;
    std::string strSourceName;
    std::string strDeviceCode;

    float fGpsX = 0;
    float fGpsY = 0;
    std::string strHydrologyName;
    std::string strHydrologyId;

    std::vector<LinkVideo_t> vecLinkVideo;
    bool bLinkControl = false;  ///< outputs, sirens or speakers are linked to it
    std::string strPictureUrls; ///< separated by ";"
    std::vector<std::string> vecDescription;
    std::string strProtocolId;
    std::string strEventRemark;
    std::string strExtData; ///< JSON
};

/// A channel whose recording belongs to an alarm.
struct AlarmLinkRecord_t
{
    std::string strChannelId;
    PlaybackLogical::RecordSource_e eRecordSource{};
    bool bOpen = true;
    int iPreRecordSeconds = 0;
};

enum class DisarmType_e { None = 0, Disable = 1 /* for everybody */, Ignore = 2 /* for this user */ };
enum class DisarmMode_e { None = 0, ForPeriod = 1, UntilTime = 2 };
enum class DisarmUnit_e { None = 0, Minute = 1, Hour = 2, Day = 3 };

inline constexpr int MaxDisarmDays = 7;

/// Holds back one type of alarm from one source for a while.
struct BlockAlarmParam_t
{
    std::string strSourceCode;
    int iAlarmType = 0;
    DisarmType_e eType = DisarmType_e::None;
    DisarmMode_e eMode = DisarmMode_e::None;
    unsigned uPeriod = 0;
    DisarmUnit_e eUnit = DisarmUnit_e::None;
    int64_t llEndTime = 0; ///< seconds since 1970
    std::string strRemark;
};

/// A press of a soft trigger, or an alarm that the operator raises by hand.
struct CustomButtonRequest_t
{
    std::string strChannelId;
    std::string strButtonId;
    std::string strRemark;
};

/// Fetches an alarm picture that is known by file name rather than by address.
struct AlarmPicDownloadReq_t
{
    int iRequestNumber = 0;
    int iAlarmType = 0;
    std::string strFtpUser;
    std::string strFtpPassword;
    std::string strRemotePath;
    std::string strLocalPath;
    std::string strSource; ///< the picture's name
};

/// Too many people stay in the areas of some channels.
struct AlarmCustomStayPesrsonRlueInfo_t
{
    struct Channel_t
    {
        std::string strChannelName;
        std::vector<std::string> vecRuleNames;
        bool bException = false;
    };

    std::string strAlarmId;
    int iThreshold = 0;
    int iStayCount = 0;
    std::vector<Channel_t> vecChannels;
};

} // namespace AlarmLogical

Q_DECLARE_METATYPE(AlarmLogical::AlarmInfo_t::LinkVideo_t)
Q_DECLARE_METATYPE(AlarmLogical::BlockAlarmParam_t)
Q_DECLARE_METATYPE(AlarmLogical::AlarmCustomStayPesrsonRlueInfo_t)
