#pragma once

#include <QMetaType>

#include <string>
#include <vector>

namespace RemoteConfigLogical {

enum class Dictionary_e { CarType = 2000, CarColor = 2001, CarBrand = 2002, WatermarkColor = 3000 };

/// Colour codes that stand for no one colour.
inline constexpr int UnrecognizedCarColor = 99;
inline constexpr int OtherCarColor = 100;

struct DictionaryInfo
{
    int iCode = -1;
    std::string strName;
    std::string strColor; ///< colours only: a text that QColor reads
};

/// A soft trigger: a button on a channel's video that raises an alarm.
struct CustomButtonInfo_t
{
    std::string strId;
    std::string strName;
    std::string strIconKey;
};

/// What the operator is to do when an alarm comes.
struct AlarmProtocol_t
{
    std::string strId;
    std::string strName;
    std::string strContent;
};

struct RecordPlan_t
{
    std::string strName;
    bool bEnabled = false;
};

enum class SystemSetting_e { HomeFirstButton = 113, HomeSecondButton = 123 };

struct SystemSettingValue_t
{
    SystemSetting_e eSetting = SystemSetting_e::HomeFirstButton;
    int iValue = 0;
};

enum class TrackingShape_e { None = 0, Icon = 1, Rectangle = 2, Circle = 3 };

/// A spot in one camera's picture that leads to a neighbouring camera.
struct TrackingPointInfo
{
    std::string strChannelId; ///< the neighbour
    std::string strColor;
    bool bHasRight = true; ///< the user may see the neighbour
    double dX = 0;         ///< in 1/8192 of the picture
    double dY = 0;
    TrackingShape_e eShape = TrackingShape_e::None;
    bool bToScale = false; ///< the next three are in 1/8192 of the picture; otherwise the fixed ones apply
    double dWidth = 0;
    double dHeight = 0;
    double dRadius = 0;
    double dFixedWidth = 0; ///< in pixels
    double dFixedHeight = 0;
    double dFixedRadius = 0;
    int iTransparency = 0; ///< percent
    int iLayoutSlot = -1;  ///< for the receiver to fill
};
using TrackingPointInfoVec = std::vector<TrackingPointInfo>;

/// Signal and battery of a wireless camera; -1 where the device reports nothing.
struct DeviceCommuicaTionInfo_t
{
    std::string strDeviceId;
    int iSignalLevel = -1; ///< 0 to 5
    int iPowerLevel = -1;  ///< percent
    bool bCharging = false;
};

struct WakeUpResult_t
{
    std::string strDeviceId;
    bool bWaking = false;
};

enum class SleepControl_e { StayAwake = 1, Sleep = 2 };

struct SleepControlRequest_t
{
    std::string strDeviceId;
    SleepControl_e eControl = SleepControl_e::StayAwake;
    int iRemindMinutes = 0; ///< ask again after this long; 0 for never
    std::string strNoticeText;
};

struct StorageServer_t
{
    std::string strName;
    std::string strAddress;
};

} // namespace RemoteConfigLogical

Q_DECLARE_METATYPE(RemoteConfigLogical::DeviceCommuicaTionInfo_t)
