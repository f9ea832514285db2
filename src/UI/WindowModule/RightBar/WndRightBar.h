#pragma once

#include "MonitorUI/UI/PtzCtrlInWnd/PtzFuncExecInfo.h"
#include "WindowModule/Cover/WndBar.h"

#include <memory>

namespace MonitorUI {
class CPtzCtrlInWndControl;
}
namespace Vicore {
class CInterfaceSetManager;
}

namespace WindowModule {

enum RIGHT_BTN_PTZ_TYPE : int {
    PtzBtn_PageUp = 0,
    PtzBtn_PageDown = 1,
    PtzBtn_ZoomIn = 2,
    PtzBtn_ZoomOut = 3,
    PtzBtn_Lock = 4,
    PtzBtn_Position3D = 5,
    PtzBtn_Preset = 6,
    PtzBtn_Tour = 7,
    PtzBtn_Pattern = 8,
    PtzBtn_Rotation = 9,
    PtzBtn_Wiper = 10,
    PtzBtn_Light = 11,
};

/// The buttons on one page of a column with room for three to six, top to bottom. Pages count from 0.
std::vector<int> PtzPageButtons(int iPerPage, int iPage);

/// Where the table of a column that has this global rectangle is to appear.
void PlacePtzTable(const QRect& column, const QRect& screen, MonitorUI::PtzFuncExecInfo_t& command);

/// The column of PTZ buttons at a live window's lower right, shown a page at a time. It has all its buttons from the
/// start, and checks no rights. Its PTZ control carries out the buttons and opens the preset, tour and pattern tables.
class CWndRightBar : public CWndBar
{
    Q_OBJECT

public:
    /// The kind of use that has every button.
    static constexpr int WholeColumn = 0;

    explicit CWndRightBar(QWidget* pParent = nullptr);
    ~CWndRightBar() override;

    // Building: the ids for a kind of use, the buttons of those ids, then the look
    void GetBtnList(int iKind, std::vector<int>& ids) const;
    /// Ids that already have a button, or that the column does not know, are skipped.
    void InitButtons(const std::vector<int>& ids);
    void InitStyle();
    /// Places and shows the buttons of the current page, and hides the others.
    void ShowPageButtons();

    /// The session comes first: the control observes the PTZ object of that session.
    void SetWndInfo(int iWndIndex, int iSessionId, Vicore::CInterfaceSetManager* pFacade);
    void SetCameraId(const std::string& strCameraId);
    /// Whether the pointer is over a preset, tour or pattern table that shows.
    bool IsCursorInPtzTable() const;
    MonitorUI::CPtzCtrlInWndControl* GetPtzControl() const { return m_pPtzControl.get(); }

    CoverType_e GetCoverType() const override { return CoverType_RightBar; }
    /// Also sets the tool tip that says what a click will do.
    int SetBtnChecked(int iId, bool bChecked) override;
    void UpdateBtnPos() override;
    /// True while a zoom button is held; the column must then stay, wherever the pointer is.
    bool IsZooming() const { return m_eHeldZoom != DeviceFuncLogical::Ptz_Func_Def_e::None; }

    /// Mirrors the state of a function without running it.
    void OnNotifyUiChange(DeviceFuncLogical::Ptz_Func_Def_e eFunction, bool bOn);

signals:
    void SignalPtzFunc(const MonitorUI::PtzFuncExecInfo_t& command);
    /// 1 when 3D positioning is switched on, 3 when off.
    void sgnPtz3DSiteStatus(int nCmd);
    void sgnCruiseOrTrackStatus();

protected:
    void OnBtnClicked(int iId) override;
    void resizeEvent(QResizeEvent* pEvent) override;
    void hideEvent(QHideEvent* pEvent) override;
    void paintEvent(QPaintEvent* pEvent) override;
    /// Its rounded corners let the picture through.
    bool IsOpaque() const override { return false; }

private:
    void StartZoom(int iId);
    void StopZoom();

    int m_iPerPage = 3;
    int m_iPage = 0;
    bool m_bPaged = true; // the height holds a page
    DeviceFuncLogical::Ptz_Func_Def_e m_eHeldZoom = DeviceFuncLogical::Ptz_Func_Def_e::None;
    const std::shared_ptr<MonitorUI::CPtzCtrlInWndControl> m_pPtzControl;
};

} // namespace WindowModule
