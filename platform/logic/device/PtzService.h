/*
 * Declares the PTZ service of one session, which turns calls on IPtzFunction into requests to the
 * site's cameras. Commands report back through notices, while the getters return their data
 * directly. Presets, tours and patterns are not stored here, so what the service remembers is
 * limited to held locks and direction commands. Start has to run before a logout can release the
 * locks by itself.
 */
#pragma once

#include "api/device/PtzFunction.h"
#include "logic/DeviceService.h"

namespace Site {
// A forward declaration is enough, as the class is used here by reference alone.
class CPtzCameras;
}

namespace DeviceFuncLogical {

/// Drives the site's simulated PTZ cameras for one user.
class CPtzService : public Logic::CDeviceService<IPtzFunction>
{
public:
    using CDeviceService::CDeviceService;

    void Start() override;
    /// Gives back the user's locks.
    void Stop() override;

    int PtzDirection(const std::string& strChannelId, PtzDirection_e eDirection, bool bStop, int iSpeed) override;
    int PtzZoom(const std::string& strChannelId, PtzZoom_e eZoom, bool bStop, int iSpeed) override;
    // Knows of PtzDirection calls and not of zooming.
    PtzCommandState_t GetPtzCommandState(const std::string& strChannelId) const override;

    int SetLight(const std::string& strChannelId, bool bOn) override;
    int SetWiper(const std::string& strChannelId, bool bOn) override;
    int SetRotation(const std::string& strChannelId, bool bOn) override;

    int PtzLock(const std::string& strChannelId, PtzLockOperation_e eOperation) override;
    // Reads the service's record without asking the camera.
    bool HoldsLock(const std::string& strChannelId) const override;
    void DropLock(const std::string& strChannelId) override;

    int QueryPresets(const std::string& strChannelId) override;
    // The lists are not cached, so syncing has nothing more to do than a query. The same goes for
    // tours and patterns.
    int SyncPresets(const std::string& strChannelId) override { return QueryPresets(strChannelId); }
    int OperatePreset(PresetOperation_e eOperation, const std::string& strChannelId, int iPresetId,
                      const std::string& strName) override;
    std::vector<PrePointInfo_t> GetPresets(const std::string& strChannelId) override;

    int QueryTours(const std::string& strChannelId) override;
    int SyncTours(const std::string& strChannelId) override { return QueryTours(strChannelId); }
    int SaveTour(const std::string& strChannelId, const CruiseInfo_t& stuTour) override;
    int DeleteTour(const std::string& strChannelId, int iTourId) override;
    int RunTour(const std::string& strChannelId, int iTourId, bool bStart) override;
    std::vector<CruiseInfo_t> GetTours(const std::string& strChannelId) override;

    int QueryPatterns(const std::string& strChannelId) override;
    int SyncPatterns(const std::string& strChannelId) override { return QueryPatterns(strChannelId); }
    int RecordPattern(const std::string& strChannelId, bool bStart, int iPatternId) override;
    int RunPattern(const std::string& strChannelId, bool bStart, int iPatternId) override;
    std::vector<PreTrailsInfo_t> GetPatterns(const std::string& strChannelId) override;

private:
    /// Enough to give a lock back after the logout, when the session knows neither any more.
    struct HeldLock_t
    {
        // Weak, so that a forgotten lock does not keep the site alive.
        std::weak_ptr<Site::CSite> pSite;
        std::string strUser;
    };

    // Control demands the PTZ right. ControlOrCall also accepts the call right, which covers
    // running what is already stored, such as a tour.
    enum class Needs_e { Control, ControlOrCall };
    using Work = std::function<void(Site::CPtzCameras&, const std::string& strUser)>;

    bool Admit(Param& notice) override { return AdmitForChannel(notice); }
    // Fills the notice that goes back to the observers. What iId and bOn stand for depends on the
    // kind.
    Param Answer(PtzNotice_e eKind, const std::string& strChannelId, int iId, bool bOn) const;

    /// A request that checks the user's right and tells who holds the lock when that is in the way.
    int Command(Param notice, Needs_e eNeeds, Work work);
    int Switch(PtzNotice_e eKind, Ptz_Func_Def_e eFunction, const std::string& strChannelId, bool bOn);
    Site::CPtzCameras& Cameras(Site::CSite& site, const std::string& strChannelId, Needs_e eNeeds) const;
    // Takes the notice by value because it turns it into a different one.
    void ReportLostLock(const Site::CPtzCameras& cameras, Param answer);

    // Guards both maps. It is not recursive, so HoldsLock and DropLock must be called without it.
    mutable std::mutex m_mutex;
    // By channel id, with an entry for each lock that this user is believed to hold.
    std::map<std::string, HeldLock_t> m_mapLocks;
    std::map<std::string, PtzCommandState_t> m_mapCommands;
};

} // namespace DeviceFuncLogical
