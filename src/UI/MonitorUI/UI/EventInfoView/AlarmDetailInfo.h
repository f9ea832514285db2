#pragma once

#include "api/alarm/AlarmRecords.h"

#include <QMetaType>
#include <QStringList>

#include <string>
#include <vector>

namespace MonitorUI {

/// One of the alarms that make up a combined event.
struct AlarmExtendFields_t
{
    int minTime = 0; ///< seconds after the alarm before it
    int maxTime = 0;
    bool happened = false;
    qint64 alarmDate = 0;
    int alarmTypeId = 0;
    float gpsX = 0;
    float gpsY = 0;
    std::string hydrologyMonitorName;
    std::string hydrologyMonitorId;
    std::string alarmTypeName; ///< not part of the extended data
    std::string combinationAlarmCode;
    std::string sourceCode;
    std::string sourceName;
    std::string memo;
    std::string extData; ///< JSON, like an alarm's own
};

enum class CombinationRule_e { None = 0, SecondStaysAway = 2, SecondFollows = 3 };

/// The rule and the alarms of a combined event.
struct AlarmSubRecord_t
{
    bool bCombined = false; ///< not part of the extended data
    CombinationRule_e ruleType = CombinationRule_e::None;
    int alarmCount = 0;
    std::string combinationId;
    std::string ruleId;
    std::string ruleName;
    std::string sourceName;
    std::vector<AlarmExtendFields_t> alarmConfigurations;
};

/// One alarm as the pop-up and the event views show it.
struct AlarmDetailInfo
{
    void Clear() { *this = {}; }

    QString strAlarmCode;
    int iAlarmType = -1;
    int iCategoryId = -1;
    AlarmLogical::AlarmLevel_e eAlarmLevel = AlarmLogical::AlarmLevel_e::Unknown;
    qint64 nAlarmTime = 0; ///< seconds since 1970
    int iSessionID = -1;
    QString strSiteName; ///< empty for the local site

    AlarmLogical::AlarmSource_e eSourceType = AlarmLogical::AlarmSource_e::Unknown;
    QString strSourceCode;
    QString strSourceName;
    QString strDeviceCode;

    float fGpsX = 0;
    float fGpsY = 0;
    QString strHydrologyName;
    QString strHydrologyId;

    // The detail window completes these texts where they are empty.
    QString strAlarmTime;
    QString strDeviceTime;
    QString strAlarmTypeName;
    QString strCategoryName;
    QString strDescription; ///< the remark, made of vecDescription

    std::vector<std::string> vecDescription;
    QString strEventRemark;
    QString strProtocolId;
    QString strExtData; ///< JSON
    AlarmSubRecord_t stuCombination;

    bool bLinkControl = false;
    QStringList listPicUrl;
    std::vector<AlarmLogical::AlarmInfo_t::LinkVideo_t> vecLinkVideo;
};
using AlarmDetailInfo_t = AlarmDetailInfo;

/// An alarm picture that has been downloaded.
struct AlarmPic_t
{
    QString strAlarmCode;
    QString strFilePath;
    QString strUrl; ///< the picture's name on the file server, or its address
    int iAlarmType = -1;
};

} // namespace MonitorUI

Q_DECLARE_METATYPE(MonitorUI::AlarmDetailInfo_t)
Q_DECLARE_METATYPE(MonitorUI::AlarmPic_t)
