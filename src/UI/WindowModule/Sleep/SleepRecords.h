#pragma once

#include <QMetaType>
#include <QRect>
#include <QString>

namespace WindowModule {

/// The states of a sleep mask. The device-asleep mask shows in LowPower, Asleep and Waking; the countdown mask only
/// in Countdown.
enum SleepState_e : int {
    SleepState_Awake = 0,
    SleepState_Countdown = 1,
    SleepState_LowPower = 2,
    SleepState_Asleep = 3,
    SleepState_Waking = 4,
};

/// What a window has to do because of the battery camera that it shows.
enum SleepMessage_e : int {
    SleepMessage_Usable = 1,      // live: open the channel again
    SleepMessage_GoesToSleep = 2, // live: close the stream; playback: stop
    SleepMessage_State = 3,       // both masks take the state that comes with it
    SleepMessage_WokeUp = 4,      // playback: say so
    SleepMessage_WentOffline = 5, // playback: say why that may be
};

struct SleepDeviceMsgParam_t
{
    QString strId; ///< the device key
    int iSessionID = 0;
    int eMsgType = 0; ///< a SleepMessage_e
    int nValue = 0;   ///< the state, for SleepMessage_State
};

/// What a window needs to build a mask anew.
struct SleepMaskInfo_t
{
    int iSessionId = -1;
    int iState = SleepState_Awake;
    bool bIgnoreGroupNotify = false;
    QString strDeviceKey;
    QString strChannelId;
};

/// A bar of the window that lies over a mask.
enum SleepBarAreaId_e : int { SleepBarArea_BottomBar = 1, SleepBarArea_CornerItem = 2 };

struct SleepBarArea_t
{
    int iId = 0;
    QRect rect; ///< in mask coordinates
};

/// How a mask takes the sleep state of its device. Each mask is its own listener.
class ISleepDeviceListener
{
public:
    virtual void OnSleepStateChanged(int iState) = 0;
    virtual void SetSleepState(int iState) = 0;
    virtual int GetSleepState() const = 0;
    virtual void StartWakeUp() = 0;
    /// The status of the device from a channel-status notice.
    virtual void OnDeviceStatus(int iStatus) = 0;

protected:
    ~ISleepDeviceListener() = default;
};

} // namespace WindowModule

Q_DECLARE_METATYPE(WindowModule::SleepDeviceMsgParam_t)
