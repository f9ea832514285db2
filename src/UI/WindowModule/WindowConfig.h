#pragma once

#include "WindowModule/WndTypes.h"

#include <QString>

#include <memory>

namespace WindowModule {

/// Selects the button list of the live tool bar; the values from 0 to 17 that are not named here are valid too.
enum ToolBarKind_e : int {
    ToolBarKind_Unset = -1,
    ToolBarKind_CloseOnly = 0,
    ToolBarKind_Standard = 1,
    ToolBarKind_AlarmLink = 4,
    ToolBarKind_Hidden = 5,
    ToolBarKind_NoButtons = 7,
    ToolBarKind_LocalFile = 11,
    ToolBarKind_PlayerPanel = 9,
    ToolBarKind_NoAudio = 15,
    ToolBarKind_LaserRanging = 16,
    ToolBarKind_IntercomCall = 17,
};

/// Selects the variant of the live right-click menu.
enum AreaKind_e : int { AreaKind_Unset = -1, AreaKind_AlarmLink = 4, AreaKind_NoHoverRefresh = 5 };

enum FeatureFlag_e : quint32 {
    Feature_StreamOption = 1,
    Feature_Anpr = 4,
    Feature_Entrance = 8,
    Feature_Detection = 16, // also creates the intercom control
    Feature_Door = 32,      // also creates the intercom control
    Feature_Face = 64,
    Feature_Sites = 256, // follow the notices of every connected site
    Feature_Uvss = 2048,
};

enum CloseFlag_e : quint32 {
    CloseFlag_KeepPlaybackRunning = 1, // hiding does not pause a playback
    CloseFlag_StopOnly = 2,            // closing stops the video and leaves the window as it is
};

enum WndOption_e : quint32 {
    WndOption_AnprPictures = 1,
    WndOption_EventPictures = 2,
    WndOption_AnprLogicChannel = 4,
    WndOption_AlarmLinkData = 16,
    WndOption_ReportResize = 32,
    WndOption_HostSmartTrack = 64,
};

enum PanelBarFlag_e : quint32 {
    PanelBar_NoRecordProgress = 1,
    PanelBar_NoBar = 2,
    PanelBar_NoCalendar = 4,
    PanelBar_DownloadNeedsPassword = 16,
};

enum MenuFlag_e : quint32 { MenuFlag_Favorites = 1, MenuFlag_AreaItems = 4, MenuFlag_VideoWall = 16 };

/// What the manager knows about the running area.
struct AreaState_t
{
    bool bFullScreen = false;
    bool bVideoShown = false;
    bool bServerConnected = true;
    bool bAllWndHidden = false;
    bool bIgnoreDisplayScale = false; // set by the host: the local settings do not change the proportion
};

/// How one player area behaves. A host fills one and hands it to the manager, which keeps a copy.
class CWindowConfig : public std::enable_shared_from_this<CWindowConfig>
{
public:
    CWindowConfig() = default;
    CWindowConfig(const CWindowConfig&) = default;
    CWindowConfig& operator=(const CWindowConfig&) = default;
    virtual ~CWindowConfig() = default;

    /// Takes the settings, but keeps the manager's area state and the Movix and area search switches.
    void CopyFrom(const CWindowConfig* pSource);

    /// For those who keep the pointer: windows are deleted later than their manager, and must not lose its settings.
    static std::shared_ptr<CWindowConfig> Share(CWindowConfig* pConfig);

    // Kinds and modes
    int GetToolBarKind() const { return m_iToolBarKind; }
    void SetToolBarKind(int iValue) { m_iToolBarKind = iValue; }
    int GetAreaKind() const { return m_iAreaKind; }
    void SetAreaKind(int iValue) { m_iAreaKind = iValue; }
    int GetPlaybackMode() const { return m_iPlaybackMode; }
    void SetPlaybackMode(int iValue) { m_iPlaybackMode = iValue; }
    int GetPlaybackType() const { return m_iPlaybackType; }
    void SetPlaybackType(int iValue) { m_iPlaybackType = iValue; }
    int GetPanelMode() const { return m_iPanelMode; }
    void SetPanelMode(int iValue) { m_iPanelMode = iValue; }
    int GetWndKind() const { return m_iWndKind; }
    void SetWndKind(int iValue) { m_iWndKind = iValue; }
    QString GetWndName() const { return m_strWndName; }
    void SetWndName(const QString& strName) { m_strWndName = strName; }

    // Window behaviour
    bool IsRClickMenuEnabled() const { return m_bRClickMenuEnabled; }
    void SetRClickMenuEnabled(bool bOn) { m_bRClickMenuEnabled = bOn; }
    bool IsKeepEmbedded() const { return m_bKeepEmbedded; }
    void SetKeepEmbedded(bool bOn) { m_bKeepEmbedded = bOn; }
    bool IsWheelEventEnabled() const { return m_bWheelEventEnabled; }
    void SetWheelEventEnabled(bool bOn) { m_bWheelEventEnabled = bOn; }
    bool IsKeepDisplayRect() const { return m_bKeepDisplayRect; }
    void SetKeepDisplayRect(bool bOn) { m_bKeepDisplayRect = bOn; }
    bool IsStartConfigEnabled() const { return m_bStartConfigEnabled; }
    void SetStartConfigEnabled(bool bOn) { m_bStartConfigEnabled = bOn; }

    // Menus and bars
    bool IsTargetTypeBtnEnabled() const { return m_bTargetTypeBtnEnabled; }
    void SetTargetTypeBtnEnabled(bool bOn) { m_bTargetTypeBtnEnabled = bOn; }
    bool IsMenuOptionEnabled() const { return m_bMenuOptionEnabled; }
    void SetMenuOptionEnabled(bool bOn) { m_bMenuOptionEnabled = bOn; }
    bool IsPanoramaMenuEnabled() const { return m_bPanoramaMenuEnabled; }
    void SetPanoramaMenuEnabled(bool bOn) { m_bPanoramaMenuEnabled = bOn; }
    bool IsThumbnailSearchEnabled() const { return m_bThumbnailSearchEnabled; }
    void SetThumbnailSearchEnabled(bool bOn) { m_bThumbnailSearchEnabled = bOn; }
    bool IsMovixSearchEnabled() const { return m_bMovixSearchEnabled; }
    void SetMovixSearchEnabled(bool bOn) { m_bMovixSearchEnabled = bOn; }
    bool IsAreaSearchEnabled() const { return m_bAreaSearchEnabled; }
    void SetAreaSearchEnabled(bool bOn) { m_bAreaSearchEnabled = bOn; }
    bool IsDetailedTagEnabled() const { return m_bDetailedTagEnabled; }
    void SetDetailedTagEnabled(bool bOn) { m_bDetailedTagEnabled = bOn; }
    bool IsMapLocateEnabled() const { return m_bMapLocateEnabled; }
    void SetMapLocateEnabled(bool bOn) { m_bMapLocateEnabled = bOn; }
    bool IsLiveCloseHidden() const { return m_bLiveCloseHidden; }
    void SetLiveCloseHidden(bool bOn) { m_bLiveCloseHidden = bOn; }
    bool IsToolBarCloseHidden() const { return m_bToolBarCloseHidden; }
    void SetToolBarCloseHidden(bool bOn) { m_bToolBarCloseHidden = bOn; }
    bool IsCtrlBarOptionEnabled() const { return m_bCtrlBarOptionEnabled; }
    void SetCtrlBarOptionEnabled(bool bOn) { m_bCtrlBarOptionEnabled = bOn; }
    bool IsCtrlBarItemHidden() const { return m_bCtrlBarItemHidden; }
    void SetCtrlBarItemHidden(bool bOn) { m_bCtrlBarItemHidden = bOn; }

    // Masks. A test with several bits is true when any of them is set.
    quint32 GetFeatureFlags() const { return m_uFeatureFlags; }
    void SetFeatureFlags(quint32 uMask) { m_uFeatureFlags = uMask; }
    bool HasFeatureFlag(quint32 uMask) const { return m_uFeatureFlags & uMask; }
    quint32 GetCloseFlags() const { return m_uCloseFlags; }
    void SetCloseFlags(quint32 uMask) { m_uCloseFlags = uMask; }
    bool HasCloseFlag(quint32 uMask) const { return m_uCloseFlags & uMask; }
    quint32 GetWndOptions() const { return m_uWndOptions; }
    void SetWndOptions(quint32 uMask) { m_uWndOptions = uMask; }
    bool HasWndOption(quint32 uMask) const { return m_uWndOptions & uMask; }
    quint32 GetPanelBarFlags() const { return m_uPanelBarFlags; }
    void SetPanelBarFlags(quint32 uMask) { m_uPanelBarFlags = uMask; }
    bool HasPanelBarFlag(quint32 uMask) const { return m_uPanelBarFlags & uMask; }
    quint32 GetMenuFlags() const { return m_uMenuFlags; }
    void SetMenuFlags(quint32 uMask) { m_uMenuFlags = uMask; }
    bool HasMenuFlag(quint32 uMask) const { return m_uMenuFlags & uMask; }

    AreaState_t* GetAreaState() { return &m_areaState; }
    const AreaState_t* GetAreaState() const { return &m_areaState; }

private:
    int m_iToolBarKind = ToolBarKind_Unset;
    int m_iAreaKind = AreaKind_Unset;
    int m_iPlaybackMode = 0;
    int m_iPlaybackType = 0;
    int m_iPanelMode = 0;
    int m_iWndKind = WndType_Preview;
    QString m_strWndName;

    bool m_bRClickMenuEnabled = true;
    bool m_bKeepEmbedded = true; // windows may be dragged between cells
    bool m_bWheelEventEnabled = true;
    bool m_bKeepDisplayRect = true; // the digital zoom is remembered
    bool m_bStartConfigEnabled = false;
    bool m_bTargetTypeBtnEnabled = false; // also offers "Set as Alarm Window"
    bool m_bMenuOptionEnabled = false;
    bool m_bPanoramaMenuEnabled = true;
    bool m_bThumbnailSearchEnabled = false;
    bool m_bMovixSearchEnabled = false;
    bool m_bAreaSearchEnabled = false;
    bool m_bDetailedTagEnabled = false;
    bool m_bMapLocateEnabled = false;
    bool m_bLiveCloseHidden = false; // also shortens the live menu
    bool m_bToolBarCloseHidden = false;
    bool m_bCtrlBarOptionEnabled = false; // the control bar's rotate button
    bool m_bCtrlBarItemHidden = false;    // the control bar's download button

    quint32 m_uFeatureFlags = 0;
    quint32 m_uCloseFlags = 0;
    quint32 m_uWndOptions = 0;
    quint32 m_uPanelBarFlags = 0;
    quint32 m_uMenuFlags = 0;

    AreaState_t m_areaState;
};

} // namespace WindowModule
