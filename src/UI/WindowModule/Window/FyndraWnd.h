#pragma once

#include "WindowModule/Window/BaseWnd.h"

#include <string>

namespace MonitorUI {
class CFrameMatting;
class CFyndraSearch;
} // namespace MonitorUI

namespace Vicore {
class CInterfaceSetManager;
}

namespace WindowModule {

struct SnapSearchInfo_t;

/// Lies over a live or playback window's picture while a quick target search runs on one captured frame: shows the
/// frame, has the device find targets on it, and lets the user draw a rectangle by hand. What the user picks leaves as
/// a window event for the search module.
class CFyndraWnd : public CBaseWnd
{
    Q_OBJECT

public:
    explicit CFyndraWnd(QWidget* pParent = nullptr);
    ~CFyndraWnd() override;

    void SetInterfaceSetManager(Vicore::CInterfaceSetManager* pManager);
    /// Whether this window's video window is in quick target search.
    void SetSearchEnabled(bool bEnabled);
    bool IsSearchEnabled() const;
    /// The device's login session, handed to the search; -1 for the current one.
    void SetSessionId(int iSessionId) { m_iSessionId = iSessionId; }
    void SetDeviceID(std::string strDeviceID) { m_strDeviceId = std::move(strDeviceID); }
    const std::string& GetDeviceID() const { return m_strDeviceId; }

    /// Shows a captured frame and starts the search on it.
    void ShowCapture(const SnapSearchInfo_t& info, int iUnused = -1);
    /// Starts drawing a rectangle by hand.
    void StartFrameMatting();
    void ExitFrameMatting();
    void ResetSearch();
    /// Lets go of the logic layer; the overlay and the cover stay.
    void ReleaseViews();

    void CreateFrameMatting();
    void UpdateMattingRect();

    MonitorUI::CFyndraSearch* GetSearchOverlay() const { return m_pSearch; }
    MonitorUI::CFrameMatting* GetFrameMatting() const { return m_pMatting; }

signals:
    void SignalUpdateMatting();
    void SignalKeyPressed(QKeyEvent* event);

protected:
    void moveEvent(QMoveEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;
    void dragEnterEvent(QDragEnterEvent* pEvent) override;
    void showEvent(QShowEvent* pEvent) override;
    void hideEvent(QHideEvent* pEvent) override;

private slots:
    void OnFyndraManuSearchEnable(bool bEnable);
    void OnJumpFyndraSearch(int iObjectType, const QString& strPath);
    void OnFaceSearchByPic(const QRect& rect) { SearchByDrawnRect(rect, WndEvent_FaceSearchByPic); }
    void OnBodySearchByPic(const QRect& rect) { SearchByDrawnRect(rect, WndEvent_BodySearchByPic); }
    void OnVehicleSearchByPic(const QRect& rect) { SearchByDrawnRect(rect, WndEvent_VehicleSearchByPic); }
    void OnExitFyndra() { EmitWndGeneralEvent(WndEvent_FyndraExit); }
    void OnMattingExit(int iMatType);
    void OnUpdateMatting();

private:
    void PlaceCover();
    void SearchByDrawnRect(const QRect& rect, Wnd_GeneralEvent_e eEvent);
    void ApplyMattingRect();

    MonitorUI::CFyndraSearch* m_pSearch = nullptr;
    MonitorUI::CFrameMatting* m_pMatting = nullptr;
    std::string m_strDeviceId;
    int m_iSessionId = -1;
};

/// The search page of a search by picture.
const char* SearchPageOf(Wnd_GeneralEvent_e eEvent);

} // namespace WindowModule
