#pragma once

#include "api/LogicalPlugin.h"
#include "api/Observer.h"
#include "api/alarm/AlarmDetails.h"
#include "api/alarm/AlarmRecords.h"
#include "api/alarm/AlarmTypes.h"

namespace AlarmLogical {

enum class AlarmNotice_e {
    TalkStarted = 0, ///< somebody began to talk to the source of an alarm
    Alarm = 1,
    DisarmResult = 5,
    TalkersChanged = 6,
    PictureAdded = 11,
    PictureDownloaded = 14,
    TypeRenamed = 15,
    SnapshotDetail = 18,
    OverSpeedDetail = 19,
    FaceDetail = 20,
    CustomButtonResult = 28,
    ManualAlarmResult = 29,
    VehicleDetail = 34,
    ParkingDetail = 39,
};

/// Which of the site's lists a renamed alarm type belongs to.
enum class TypeList_e {
    None = 0,
    AlarmInput = 30,
    VideoChannel = 105,
    VideoChannelCustom = 106,
    Access = 118,
    Custom = 131,
    CustomSubsystem = 132,
};

class IAlarmFunctionObserver : public WyPluginAPI::IObserver
{
public:
    struct Param
    {
        AlarmNotice_e eKind{};
        int iResult = 0;
        int iSequence = 0; ///< PictureDownloaded: the request's own number
        int iSessionId = -1;
        int iObjectId = 0;        ///< the sender's GetObjectId
        std::string strAlarmCode; ///< as the query gave it

        AlarmInfo_t stuAlarm;   ///< Alarm
        std::string strPicture; ///< PictureAdded, PictureDownloaded, SnapshotDetail: an address or a file name

        // TypeRenamed
        int iAlarmType = 0;
        TypeList_e eTypeList = TypeList_e::None;
        std::string strTypeName;

        // TalkStarted and TalkersChanged
        std::string strChannelId;
        std::string strTalkerClient;
        unsigned uTalkerCount = 0;

        OverSpeedDetail_t stuOverSpeed;
        FaceDetail_t stuFace;
        VehicleDetail_t stuVehicle;
        ParkingDetail_t stuParking;
    };

    virtual void OnNotify(const Param& param) = 0;
};

/// The alarms of one session. Requests return their sequence number.
class IAlarmFunction : public WyPluginAPI::CObservable<IAlarmFunctionObserver>
{
public:
    virtual ~IAlarmFunction() = default;

    /// Tells this object's notices from those of an earlier login.
    virtual int GetObjectId() const = 0;
    virtual int GetAlarmTypes(std::vector<AlarmTypeInfo_t>& vecTypes) = 0;

    virtual int BlockAlarm(const BlockAlarmParam_t& stuParam) = 0;
    virtual int RequestCustomButtonAction(const CustomButtonRequest_t& stuRequest) = 0;
    virtual int RaiseManualAlarm(const CustomButtonRequest_t& stuRequest) = 0;

    /// The latest alarms that the site keeps and the user may see, the newest first; returns the result code.
    virtual int GetAlarmHistory(int iLimit, std::vector<AlarmInfo_t>& vecAlarms) = 0;

    /// Answered by the detail notice that suits the alarm's type; FaceDetail for an unknown alarm.
    virtual int QueryAlarmDetail(const std::string& strAlarmCode) = 0;
    virtual int QueryParkingAlarm(const std::string& strPercentEncodedAlarmCode) = 0;
    virtual void DownloadAlarmPicture(const AlarmPicDownloadReq_t& stuRequest) = 0;

    /// Chooses the alarm whose recordings GetLinkRecords lists; at first it is the latest one.
    virtual void SelectAlarm(const std::string& strAlarmCode) = 0;
    virtual std::vector<AlarmLinkRecord_t> GetLinkRecords() = 0;
};

class IAlarmManager : public WyPluginAPI::IAbstractResourceManager
{
public:
    /// Null when there is no such session.
    virtual std::shared_ptr<IAlarmFunction> GetAlarmFunction(int iSessionId) = 0;
};

} // namespace AlarmLogical

Q_DECLARE_METATYPE(AlarmLogical::IAlarmFunctionObserver::Param)
