#pragma once

#include <QString>

#include <map>
#include <string>

namespace Vicore {

inline constexpr int NoPtzId = -1;

/// What is switched on at one PTZ camera.
struct CAMERAPTZ_INFO
{
    bool b3DPosition = false;
    bool bAutoRotation = false;
    bool bWiper = false;
    bool bLight = false;
    bool bScanning = false;
    bool bTrackRunning = false;
    bool bCruiseRunning = false;
    /// The mouse steers the camera, which excludes 3D positioning.
    bool bMouseControl = false;
    bool bLocked = false;
    bool bLockPending = false;
    int iTrackId = NoPtzId;
    int iCruiseId = NoPtzId;
    int iSpeed = 4;
};

/// The state of a channel's PTZ Control button.
enum class PtzUIStatus_e { Off = 0, Suspended = 3 /* for the digital zoom */, On = 4 };

/// The PTZ state that all windows of a camera share. GUI thread only. A session id below 1 means the current session.
/// A "cruise" is a tour and a "track" a pattern; ids are NoPtzId when none runs.
class CGlobalPtzInfo
{
public:
    static CGlobalPtzInfo& Instance();

    /// False, leaving the record alone, until UpdatePtzInfo has been called for the camera.
    bool GetPtzInfo(int iSessionId, const std::string& strChannelId, CAMERAPTZ_INFO& stuInfo) const;
    void UpdatePtzInfo(int iSessionId, const std::string& strChannelId, const CAMERAPTZ_INFO& stuInfo);
    PtzUIStatus_e GetPtzUIStatus(const std::string& strChannelId) const;
    void UpdatePtzUIStatus(const std::string& strChannelId, PtzUIStatus_e eStatus);

    // Deleting a running tour or pattern also clears its flag and id in the camera's record.
    void InsertRunningCruiseInfo(int iSessionId, const std::string& strChannelId, int iId, const QString& strName);
    void DeleteRunningCruiseInfo(int iSessionId, const std::string& strChannelId);
    int GetRunningCruiseId(int iSessionId, const std::string& strChannelId) const;
    QString GetRunningCruiseName(int iSessionId, const std::string& strChannelId) const;

    void InsertRunninTrackInfo(int iSessionId, const std::string& strChannelId, int iId);
    void DeleteRunninTrackInfo(int iSessionId, const std::string& strChannelId);
    int GetRunningTrackId(int iSessionId, const std::string& strChannelId) const;

    void InsertRecordingTrackInfo(int iSessionId, const std::string& strChannelId, int iId);
    void DeleteRecordingTrackInfo(int iSessionId, const std::string& strChannelId);
    int GetRecordingTrackId(int iSessionId, const std::string& strChannelId) const;

    /// The session has ended.
    void Clear();

private:
    struct Camera_t
    {
        bool bHasInfo = false;
        CAMERAPTZ_INFO stuInfo;
        int iCruiseId = NoPtzId;
        QString strCruiseName;
        int iTrackId = NoPtzId;
        int iRecordingTrackId = NoPtzId;
    };

    Camera_t Find(int iSessionId, const std::string& strChannelId) const;
    Camera_t& Entry(int iSessionId, const std::string& strChannelId);

    std::map<std::pair<int, std::string>, Camera_t> m_mapCameras;
    std::map<std::string, PtzUIStatus_e> m_mapUIStatus;
};

} // namespace Vicore
