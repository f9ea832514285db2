#pragma once

#include "api/device/PtzFunction.h"
#include "site/DocumentModule.h"
#include "site/device/PtzHead.h"

#include <map>
#include <mutex>

namespace Site {

struct PtzPose_t : PtzPosition_t
{
    bool bLight = false;
    bool bWiper = false;
};

struct PtzLock_t
{
    std::string strUser; ///< empty while the camera is free
    std::string strDomain;
    int iLevel = 0;

    bool Bars(const std::string& strOther) const { return !strUser.empty() && strUser != strOther; }
};

/// The simulated PTZ cameras. Presets, tours and patterns are stored; the pose and the lock last while the site runs.
/// Operations that take a user throw PtzLocked while somebody else holds the camera's lock.
class CPtzCameras : public CDocumentModule
{
public:
    using CDocumentModule::CDocumentModule;

    void AddCommands(CCommands& commands) override;
    void AddRoutes(CListener& listener) override;

    /// Cheap enough to be asked for every frame.
    PtzPose_t Pose(const std::string& strChannelId) const;
    /// The tour or pattern that is running.
    std::optional<DeviceFuncLogical::PtzStatus_t> Status(const std::string& strChannelId) const;

    // Moves. Rates are per second; all zero stops the camera.
    void Drive(const std::string& strChannelId, const std::string& strUser, double dPanRate, double dTiltRate,
               double dZoomRate);
    void Aim(const std::string& strChannelId, const std::string& strUser, const PtzPosition_t& stuTarget);
    /// The light, the wiper or the rotation.
    void Switch(const std::string& strChannelId, const std::string& strUser,
                DeviceFuncLogical::Ptz_Func_Def_e eFunction, bool bOn);

    PtzLock_t Lock(const std::string& strChannelId) const;
    void SetLocked(const std::string& strChannelId, const std::string& strUser, bool bLocked);

    std::vector<DeviceFuncLogical::PrePointInfo_t> Presets(const std::string& strChannelId) const;
    void SetPreset(const std::string& strChannelId, const std::string& strUser, int iId, const std::string& strName);
    void DeletePreset(const std::string& strChannelId, const std::string& strUser, int iId);
    void GoToPreset(const std::string& strChannelId, const std::string& strUser, int iId);

    std::vector<DeviceFuncLogical::CruiseInfo_t> Tours(const std::string& strChannelId) const;
    void SaveTour(const std::string& strChannelId, const std::string& strUser,
                  const DeviceFuncLogical::CruiseInfo_t& stuTour);
    void DeleteTour(const std::string& strChannelId, const std::string& strUser, int iId);
    void RunTour(const std::string& strChannelId, const std::string& strUser, int iId, bool bStart);

    std::vector<DeviceFuncLogical::PreTrailsInfo_t> Patterns(const std::string& strChannelId) const;
    void RecordPattern(const std::string& strChannelId, const std::string& strUser, int iId, bool bStart);
    void RunPattern(const std::string& strChannelId, const std::string& strUser, int iId, bool bStart);

private:
    struct Camera_t
    {
        CPtzHead head;
        bool bLight = false;
        bool bWiper = false;
        double dWashUntil = 0;
        PtzLock_t stuLock;
        DeviceFuncLogical::PtzStatus_t stuRunning;
    };

    /// `change` runs under the mutex, so it must not use the store.
    void Operate(const std::string& strChannelId, const std::string& strUser,
                 const std::function<void(Camera_t&, double dNow)>& change);
    /// Serves a web-API request, whose answer names the lock's holder in place of failing.
    Json::Value Serve(const Json::Value& request, const std::string& strUser,
                      const std::function<void(const std::string&)>& act);
    void Wash(const std::string& strChannelId, const std::string& strUser);
    void RequireControl(const std::string& strChannelId, const std::string& strUser);
    void Run(const DeviceFuncLogical::PtzStatus_t& stuWhat, const std::string& strUser, std::vector<PtzLeg_t> vecLegs);
    void Halt(const DeviceFuncLogical::PtzStatus_t& stuWhat, const std::string& strUser);
    std::map<int, Json::Value> Numbered(const std::string& strKind) const;

    mutable std::mutex m_mutex;
    mutable std::map<std::string, Camera_t> m_mapCameras;
};

} // namespace Site
