#pragma once

#include <atomic>
#include <mutex>
#include <string>

namespace Common {

/// Values of the IVS and image-overlay switches.
enum OverlayEnableType_e { OverlayDisabled = -1, OverlayPerChannel = 0, OverlayAllOn = 1, OverlayAllOff = 2 };

/// The panoramic splicing that is being edited.
struct PanoramaInfo_t
{
    static constexpr int Spliced = 2;
    int iType = 0;
};

/// The few values that every layer reads. Any thread may use it.
class CGlobalDataCenter
{
public:
    static CGlobalDataCenter* GetInstance();

    /// $CORVANE_DATA_DIR, or else the user's own data folder. Creates it.
    static std::string DefaultLocalDataDirPath();
    /// The key of the single-instance guard of the clients that keep their data in this folder: clients with folders
    /// of their own, and so the clients of different users, may run side by side.
    static std::string InstanceKey(const std::string& strDataDir);

    // Folders, without a trailing slash. Until they are set: the program's folder and the default data folder.
    void SetCurrentDirPath(const std::string& path);
    std::string GetCurrentDirPath_UTF8() const;
    void SetLocalDataDirPath(const std::string& path);
    std::string GetLocalDataDirPath_UTF8() const;

    // Overlays (OverlayEnableType_e)
    void SetIVSEnableType(int type) { m_iIvsEnableType = type; }
    int GetIVSEnableType() const { return m_iIvsEnableType; }
    void SetImgOverLayEnableType(int type) { m_iImgOverlayEnableType = type; }
    int GetImgOverLayEnableType() const { return m_iImgOverlayEnableType; }

    // Panorama
    void SetIsOnPanorama(bool on) { m_bOnPanorama = on; }
    bool GetIsOnPanorama() const { return m_bOnPanorama; }
    void SetPanoramaInfo(const PanoramaInfo_t& info) { m_panoramaInfo = info; }
    PanoramaInfo_t GetPanoramaInfo() const { return m_panoramaInfo; }

    /// "Current Site" in the client's language.
    void SetCurrentSiteTranslate(const std::string& text);
    std::string GetCurrentSiteTranslate() const;

    /// Per cent; -1 when unknown.
    void SetCPUUseRate(int rate) { m_iCpuUseRate = rate; }
    int GetCPUUseRate() const { return m_iCpuUseRate; }

private:
    mutable std::mutex m_mutex;
    std::string m_strCurrentDir;
    std::string m_strLocalDataDir;
    std::string m_strCurrentSite = "Current Site";

    std::atomic<int> m_iIvsEnableType{OverlayPerChannel};
    std::atomic<int> m_iImgOverlayEnableType{OverlayPerChannel};
    std::atomic<bool> m_bOnPanorama{false};
    std::atomic<PanoramaInfo_t> m_panoramaInfo{PanoramaInfo_t()};
    std::atomic<int> m_iCpuUseRate{-1};
};

} // namespace Common
