#pragma once

#include "api/Observer.h"
#include "api/device/PtzRecords.h"

#include <QMetaType>

namespace ResultCode {
/// Another user holds the camera's lock: in the answers to presets, tours, patterns and moves.
inline constexpr int PtzLocked = -500;
/// The same, in the answers to lock and unlock.
inline constexpr int PtzLockRefused = -501;
inline constexpr int PatternListFailed = 2253;
inline constexpr int TourListFailed = 111900;
} // namespace ResultCode

namespace DeviceFuncLogical {

enum class PtzNotice_e {
    PresetList = 0,
    PresetSet = 1,
    PresetDeleted = 2,
    PresetReached = 3,
    TourList = 4,
    Locked = 5, ///< a move or a switch was refused; eRefused says which
    TourSaved = 6,
    LockResult = 7,
    LockEnded = 8,
    Direction = 12,
    Zoom = 13,
    Light = 15,
    Wiper = 16,
    TourRun = 18,
    PatternRecord = 19,
    PatternRun = 21,
    Rotation = 26,
    Scan = 27,
    TourDeleted = 37,
    LockExpired = 38, ///< a user of a higher level took the lock; sent with the loser's next request
    TourQuery = 41,
    PatternQuery = 42,
    PatternList = 43,
    DeviceLock = 50,
};

class IPtzObserver : public WyPluginAPI::IObserver
{
public:
    struct Param
    {
        PtzNotice_e eKind{};
        int iResult = 0;
        int iSequence = 0;
        int iSessionId = -1;
        std::string strChannelId;

        int id = 0; ///< of the preset, tour or pattern
        std::string strPresetName;
        bool bOn = false; ///< the request switched on or started; for Direction and Zoom: it stopped
        PtzDirection_e eDirection = PtzDirection_e::None;
        PtzZoom_e eZoom = PtzZoom_e::None;
        PtzLockOperation_e eLockOperation = PtzLockOperation_e::None;
        PtzNotice_e eRefused{};

        std::string strLockUser;
        std::string strLockDomain; ///< empty unless the holder belongs to a lower domain
        int iLockLevel = 0;
        bool bLockedOnDevice = false;
    };

    virtual void OnNotify(const Param& param) = 0;
};

/// The PTZ cameras of one session. Requests return their sequence number; the stored lists are up to date when the
/// answer arrives.
class IPtzFunction : public WyPluginAPI::CObservable<IPtzObserver>
{
public:
    virtual ~IPtzFunction() = default;

    // Moves. One that is neither repeated nor stopped ends by itself after ten seconds.
    virtual int PtzDirection(const std::string& strChannelId, PtzDirection_e eDirection, bool bStop, int iSpeed) = 0;
    virtual int PtzZoom(const std::string& strChannelId, PtzZoom_e eZoom, bool bStop, int iSpeed) = 0;
    virtual PtzCommandState_t GetPtzCommandState(const std::string& strChannelId) const = 0;

    // Switches
    virtual int SetLight(const std::string& strChannelId, bool bOn) = 0;
    virtual int SetWiper(const std::string& strChannelId, bool bOn) = 0;
    virtual int SetRotation(const std::string& strChannelId, bool bOn) = 0;

    // The lock
    virtual int PtzLock(const std::string& strChannelId, PtzLockOperation_e eOperation) = 0;
    virtual bool HoldsLock(const std::string& strChannelId) const = 0;
    /// Forgets a lock that was lost.
    virtual void DropLock(const std::string& strChannelId) = 0;

    // Presets
    virtual int QueryPresets(const std::string& strChannelId) = 0;
    virtual int SyncPresets(const std::string& strChannelId) = 0;
    virtual int OperatePreset(PresetOperation_e eOperation, const std::string& strChannelId, int iPresetId,
                              const std::string& strName) = 0;
    virtual std::vector<PrePointInfo_t> GetPresets(const std::string& strChannelId) = 0;

    // Tours
    virtual int QueryTours(const std::string& strChannelId) = 0;
    virtual int SyncTours(const std::string& strChannelId) = 0;
    /// Returns the result code; TourSaved follows a success.
    virtual int SaveTour(const std::string& strChannelId, const CruiseInfo_t& stuTour) = 0;
    virtual int DeleteTour(const std::string& strChannelId, int iTourId) = 0;
    virtual int RunTour(const std::string& strChannelId, int iTourId, bool bStart) = 0;
    virtual std::vector<CruiseInfo_t> GetTours(const std::string& strChannelId) = 0;

    // Patterns. One is listed once its recording has been stopped.
    virtual int QueryPatterns(const std::string& strChannelId) = 0;
    virtual int SyncPatterns(const std::string& strChannelId) = 0;
    virtual int RecordPattern(const std::string& strChannelId, bool bStart, int iPatternId) = 0;
    virtual int RunPattern(const std::string& strChannelId, bool bStart, int iPatternId) = 0;
    virtual std::vector<PreTrailsInfo_t> GetPatterns(const std::string& strChannelId) = 0;
};

} // namespace DeviceFuncLogical

Q_DECLARE_METATYPE(DeviceFuncLogical::IPtzObserver::Param)
Q_DECLARE_METATYPE(DeviceFuncLogical::Ptz_Func_Def_e)
