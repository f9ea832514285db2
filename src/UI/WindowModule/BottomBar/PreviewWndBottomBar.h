#pragma once

#include "WindowModule/BottomBar/CustomBtnPtzStatus.h"
#include "WindowModule/BottomBar/WndBottomBar.h"
#include "api/config/ConfigRecords.h"

namespace WindowModule {

class CCustomBtnWidget;
class CWindowConfig;

/// The lowest id stands at the left end.
enum LiveBottomBtn_e : int {
    LiveBottomBtn_AlarmAck = 0,
    LiveBottomBtn_MapLocation = 1,
    LiveBottomBtn_OpenBarrier = 2,
    LiveBottomBtn_OpenDoor = 3,
    LiveBottomBtn_CloseDoor = 4,
    LiveBottomBtn_Human = 5,
    LiveBottomBtn_Vehicle = 6,
    LiveBottomBtn_NonVehicle = 7,
    LiveBottomBtn_LinkChannel = CWndBottomBar::LinkChannelBtn,
    LiveBottomBtn_Unlock = 9,
    LiveBottomBtn_UnlockSecond = 10,
    LiveBottomBtn_Call = 11,
    LiveBottomBtn_HangUp = 12,
    LiveBottomBtn_CloseAlarmOutput = 14,
    LiveBottomBtn_QuickTag = 15,
    LiveBottomBtn_Disarm = 16,
    LiveBottomBtn_StopPtzAction = 17, // the PTZ status button
    LiveBottomBtn_FirstCustom = 500,  // the soft triggers
    LiveBottomBtn_LastCustom = 800,
};

/// The groups of buttons that a window asks for.
enum BottomBarKind_e : int {
    BottomBarKind_Nothing = 0x1, // only on its own
    BottomBarKind_Alarm = 0x8,
    BottomBarKind_LinkChannel = 0x10,
    BottomBarKind_Door = 0x20,
    BottomBarKind_Intercom = 0x40,
    BottomBarKind_TargetTypes = 0x100,
    BottomBarKind_WithSelector = 0xE30, // any of these bits brings the linked-channel selector
};

/// The bottom bar of live windows, which also carries the channel's soft triggers and the PTZ status button.
class CPreviewWndBottomBar : public CWndBottomBar
{
    Q_OBJECT

public:
    explicit CPreviewWndBottomBar(QWidget* pParent = nullptr);

    std::vector<int> GetBtnList(int iKindMask, const CWindowConfig* pConfig) const;
    bool IsBarEmpty() const;
    bool IsPopupVisible() const override;

    // Alarm mode
    /// The session in which the rights to disarm are asked.
    void SetSessionId(int iSessionId) { m_iSessionId = iSessionId; }
    void SetMapLocationOffered(bool bOffered) { m_bMapLocationOffered = bOffered; }
    void UpdateAlarmBtnState(bool bAlarmMode, bool bMapUsable);

    // Soft triggers
    void SetCustomBtns(const std::vector<RemoteConfigLogical::CustomButtonInfo_t>& triggers);
    /// False for an id without a trigger; a record stays until a later list puts another under its id.
    bool GetCustomBtnInfo(int iId, RemoteConfigLogical::CustomButtonInfo_t& trigger) const;

    // The PTZ status button, hidden at first
    void CreatePtzStatusBtn();
    void UpdatePtzStatusBtn(int iValue, const QString& strText, PtzStatusKind_e eKind);
    void SetPtzStatusVisible(bool bVisible);

protected:
    void CreateButton(int iId) override;
    void PlaceExtras(int iLeft, int iRight) override;
    void paintEvent(QPaintEvent* pEvent) override;

private:
    void CreateAlarmAckButton();
    void CreateTargetTypeBox(const BarButtonRow_t& row);
    bool IsShownInMode(int iId, bool bAlarmMode) const;
    void OnCustomPtzClicked();

    int m_iSessionId = -1;
    bool m_bMapLocationOffered = false;
    std::map<int, RemoteConfigLogical::CustomButtonInfo_t> m_triggers; // by button id
    CCustomBtnWidget* m_pCustomBtns = nullptr;
    CCustomBtnPtzStatus* m_pPtzStatus = nullptr;
    bool m_bPtzStatusVisible = false;
};

} // namespace WindowModule
