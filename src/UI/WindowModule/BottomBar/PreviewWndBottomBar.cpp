/*
 * Chooses, builds and arranges the buttons of a live window's bottom bar. GetBtnList turns a kind
 * mask, the window's configuration and the user's rights into button ids, and CreateButton builds
 * the widget for one id. Soft triggers and the PTZ status button are kept in members of their own
 * and get the room that the buttons and the selector leave, through PlaceExtras. Whatever changes
 * them therefore ends in UpdateBtnPos, which runs the whole layout again. A click on a soft
 * trigger reaches OnBtnClicked with its id, under which GetCustomBtnInfo finds the trigger's
 * record.
 */
#include "WindowModule/BottomBar/PreviewWndBottomBar.h"

#include "WindowModule/BottomBar/CustomBtnWidget.h"
#include "WindowModule/WindowConfig.h"
#include "api/MenuRight.h"
#include "facade/PermissionManager.h"
#include "widgets/Skin.h"
#include "widgets/WyButtons.h"

namespace WindowModule {

namespace {

constexpr int LinkChannelHeight = 20;
// The room that a shown button takes before the selector moves to the right end.
constexpr int RoomPerButton = 40;
constexpr int SmallRoomPerButton = 20;

constexpr QSize AckSize(90, 20);
constexpr QSize SmallAckSize(90, 16);
constexpr QSize BoxSize(40, 20);
constexpr QSize SmallBoxSize(30, 14);
// The least room worth giving the soft-trigger strip.
constexpr int StripStep = 32;
constexpr int SmallStripStep = 10;
constexpr int SmallStripGap = 10;

// The map-location check leaves the session at -1, while the disarm checks pass m_iSessionId,
// which is also -1 until SetSessionId is called.
bool HasRight(const char* szCode, int iSessionId = -1)
{
    return Vicore::CPermissionManager::Instance().IsMenuFunctionExist(szCode, iSessionId);
}

} // namespace

// In alarm state the bar takes a veil of the alarm colour.
CPreviewWndBottomBar::CPreviewWndBottomBar(QWidget* pParent) : CWndBottomBar(pParent)
{
    setProperty("alarmBgColor", WYGUI::SkinColor("bar-bg-alarm-veil"));
    SetLinkChannelHeight(LinkChannelHeight);
}

void CPreviewWndBottomBar::paintEvent(QPaintEvent* pEvent)
{
    // Runs before the base class paints. With five shown buttons a normal bar must be wider than
    // 40 * 5 + 154 = 354 pixels for the selector to move, a small one wider than 20 * 5 + 154 =
    // 254.
    PlaceLinkChannelAtEnd(IsSmallMode() ? SmallRoomPerButton : RoomPerButton);
    CWndBottomBar::paintEvent(pEvent);
}

// Buttons

std::vector<int> CPreviewWndBottomBar::GetBtnList(int iKindMask, const CWindowConfig* pConfig) const
{
    std::vector<int> ids;
    // An equality test, not a bit test: the value combined with any other bit does not empty the
    // list.
    if (iKindMask == BottomBarKind_Nothing)
        return ids;

    const auto add = [&ids](bool bWanted, std::initializer_list<int> group) {
        if (bWanted)
            ids.insert(ids.end(), group);
    };
    // A mask of 0x48 (alarm and intercom) gives map location if configured and permitted, then 14,
    // 0, 16, 15 and 9 to 12. The order of this list does not decide the places in the bar, since
    // the layout walks Buttons().
    const bool bAlarm = iKindMask & BottomBarKind_Alarm;
    add(bAlarm && pConfig && pConfig->IsMapLocateEnabled() && HasRight(MenuRight::MapLocation),
        {LiveBottomBtn_MapLocation});
    add(bAlarm, {LiveBottomBtn_CloseAlarmOutput, LiveBottomBtn_AlarmAck});
    add(true, {LiveBottomBtn_Disarm, LiveBottomBtn_QuickTag});
    add(iKindMask & BottomBarKind_Door, {LiveBottomBtn_OpenDoor, LiveBottomBtn_CloseDoor});
    add(iKindMask & BottomBarKind_Intercom,
        {LiveBottomBtn_Unlock, LiveBottomBtn_UnlockSecond, LiveBottomBtn_Call, LiveBottomBtn_HangUp});
    add(iKindMask & BottomBarKind_TargetTypes && pConfig && pConfig->IsTargetTypeBtnEnabled(),
        {LiveBottomBtn_Human, LiveBottomBtn_NonVehicle, LiveBottomBtn_Vehicle});
    // The door bit 0x20 is part of 0xE30, so asking for the door buttons brings the selector too;
    // the intercom bit 0x40 alone does not.
    add(iKindMask & BottomBarKind_WithSelector, {LiveBottomBtn_LinkChannel});
    return ids;
}

// An id found in neither table, and other than the acknowledge button's, adds nothing. The
// selector's id does not come here, because InitButtons handles it itself.
void CPreviewWndBottomBar::CreateButton(int iId)
{
    // clang-format off
    static constexpr BarButtonRow_t IconButtons[] = {
        {LiveBottomBtn_MapLocation, "BTN_MAPLOCATION", QT_TR_NOOP("Location on the map"), "20_general_locate.svg"},
        {LiveBottomBtn_OpenBarrier, "BTN_REMOTEOPENGATE", QT_TR_NOOP("Remotely Open Barrier"),
         "20_general_parkinglotpoint.svg"},
        {LiveBottomBtn_OpenDoor, "BTN_OPENDOOR", QT_TR_NOOP("Open Door"), "20_general_door_open.svg"},
        {LiveBottomBtn_CloseDoor, "BTN_CLOSEDOOR", QT_TR_NOOP("Close Door"), "20_general_door_close.svg"},
        {LiveBottomBtn_Unlock, "BTN_INTERCOMLOCK", QT_TR_NOOP("Unlock"), "20_general_unlock1.svg"},
        {LiveBottomBtn_UnlockSecond, "BTN_INTERCOMLOCKSND", QT_TR_NOOP("Unlock"), "20_general_unlock2.svg"},
        {LiveBottomBtn_Call, "BTN_INTERCOM", QT_TR_NOOP("Intercom"), "20_general_call_on.svg"},
        {LiveBottomBtn_HangUp, "BTN_CLOSEINTERCOM", QT_TR_NOOP("Close Audio Call"), "20_general_call_off.svg"},
        {LiveBottomBtn_CloseAlarmOutput, "BTN_CLOSE_ALARM", QT_TR_NOOP("Close alarm output for this channel"),
         "20_general_call_off.svg"},
        {LiveBottomBtn_QuickTag, "BTN_TAG", QT_TR_NOOP("Quick Tag"), "20_general_label.svg"},
        {LiveBottomBtn_Disarm, "BTN_DISARM", QT_TR_NOOP("Temporarily Disarm"), "20_general_defence _off.svg"},
    };
    // A table of its own, because these ids become check boxes and not plain icon buttons. Rows
    // are found by id, so their order here has no effect.
    static constexpr BarButtonRow_t TargetTypeBoxes[] = {
        {LiveBottomBtn_Human, "BTN_HUMAN", QT_TR_NOOP("Human"), "20_general_body.svg"},
        {LiveBottomBtn_Vehicle, "BTN_VEHICLE", QT_TR_NOOP("Motor Vehicle"), "20_general_car.svg"},
        {LiveBottomBtn_NonVehicle, "BTN_NONVEHICLE", QT_TR_NOOP("Non-motor Vehicle"), "20_general_bicycle.svg"},
    };
    // clang-format on

    if (iId == LiveBottomBtn_AlarmAck)
        CreateAlarmAckButton();
    else if (const BarButtonRow_t* pBox = FindButtonRow(TargetTypeBoxes, iId))
        CreateTargetTypeBox(*pBox);
    else if (const BarButtonRow_t* pRow = FindButtonRow(IconButtons, iId))
        AddButton(*pRow);
}

void CPreviewWndBottomBar::CreateAlarmAckButton()
{
    auto* pButton = new WYGUI::WyGhostButton(tr("Management"), this);
    pButton->setObjectName("BTN_ALARM_ACK");
    pButton->setToolTip(pButton->text());
    // The size follows the mode at the time of creation, so small mode has to be set before the
    // buttons are built.
    pButton->setFixedSize(IsSmallMode() ? SmallAckSize : AckSize);
    AddButton(LiveBottomBtn_AlarmAck, pButton);
}

void CPreviewWndBottomBar::CreateTargetTypeBox(const BarButtonRow_t& row)
{
    auto* pBox = new WYGUI::WyCheckBox(this);
    pBox->setObjectName(row.szObjectName);
    pBox->setToolTip(tr(row.szToolTip));
    pBox->setFixedSize(IsSmallMode() ? SmallBoxSize : BoxSize);
    pBox->setIcon(QIcon(RMX::IconPath(row.szIcon)));
    // A square as high as the box: 20 by 20 in the 40 by 20 box, 14 by 14 in the small 30 by 14
    // one.
    pBox->setIconSize({pBox->height(), pBox->height()});
    AddButton(row.iId, pBox);
    SetTargetTypeFlag();
}

bool CPreviewWndBottomBar::IsBarEmpty() const
{
    // Counts linked channels and trigger records, not what is drawn, and the wish to show the PTZ
    // status: a status button hidden for lack of room still makes the bar count as not empty.
    return !HasShownBtn() && GetLinkChannelCount() == 0 && m_triggers.empty() && !m_bPtzStatusVisible;
}

bool CPreviewWndBottomBar::IsPopupVisible() const
{
    return CWndBottomBar::IsPopupVisible() || (m_pCustomBtns && m_pCustomBtns->IsPopupVisible());
}

// Shares out the room from iLeft to iRight. The status button goes first, at the right end, and
// the soft-trigger strip gets what remains, so the order of the two blocks matters.
void CPreviewWndBottomBar::PlaceExtras(int iLeft, int iRight)
{
    if (m_pPtzStatus) {
        m_pPtzStatus->FitWidth(iRight - iLeft);
        // A small bar is lower than the button's own 32 pixels.
        m_pPtzStatus->setFixedHeight(height());
        m_pPtzStatus->setGeometry(iRight - m_pPtzStatus->width(), 0, m_pPtzStatus->width(), height());
        // Between 200 and 300, a button still 120 wide after fitting would start at 180, over the
        // buttons. It is hidden then, iRight stays 300 and the strip gets all 100 pixels.
        m_pPtzStatus->setVisible(m_bPtzStatusVisible && m_pPtzStatus->x() >= iLeft);
        if (!m_pPtzStatus->isHidden())
            iRight = m_pPtzStatus->x();
    }
    if (m_pCustomBtns) {
        // In small mode the strip keeps a gap to the buttons and stands in the middle of the lower bar.
        const int iAvailable = iRight - iLeft;
        const int iX = IsSmallMode() ? iLeft + SmallStripGap : iLeft;
        const int iY = IsSmallMode() ? (height() - m_pCustomBtns->height()) / 2 : 0;
        m_pCustomBtns->move(iX, iY);
        m_pCustomBtns->SetAvailableWidth(iAvailable);
        if (iAvailable < (IsSmallMode() ? SmallStripStep : StripStep))
            m_pCustomBtns->move(-iAvailable, iY);
        m_pCustomBtns->RefreshLayout();
    }
}

// Alarm mode

bool CPreviewWndBottomBar::IsShownInMode(int iId, bool bAlarmMode) const
{
    // Ids without a case of their own, such as door, intercom and target-type buttons, belong to
    // the normal mode only. Either of the two rights is enough for the disarm button.
    switch (iId) {
    case LiveBottomBtn_MapLocation:
        return m_bMapLocationOffered;
    case LiveBottomBtn_QuickTag:
        return true;
    case LiveBottomBtn_AlarmAck:
    case LiveBottomBtn_CloseAlarmOutput:
        return bAlarmMode;
    case LiveBottomBtn_Disarm:
        return bAlarmMode
               && (HasRight(MenuRight::DisableAlarm, m_iSessionId) || HasRight(MenuRight::IgnoreAlarm, m_iSessionId));
    default:
        return !bAlarmMode;
    }
}

void CPreviewWndBottomBar::UpdateAlarmBtnState(bool bAlarmMode, bool bMapUsable)
{
    for (const auto& [iId, pButton] : Buttons()) {
        // A button that stays keeps the enabled state that its window gave it.
        const bool bShown = IsShownInMode(iId, bAlarmMode);
        // True only when the wanted state differs from the present one: wanted but hidden, or
        // unwanted but shown.
        if (bShown == pButton->isHidden()) {
            pButton->setVisible(bShown);
            pButton->setEnabled(bShown);
        }
    }
    // Comes after the loop, which enables every button it newly shows; the map button also needs a
    // usable map.
    SetBtnEnabled(LiveBottomBtn_MapLocation, m_bMapLocationOffered && bMapUsable);
    UpdateBtnPos();
}

// Soft triggers

void CPreviewWndBottomBar::SetCustomBtns(const std::vector<RemoteConfigLogical::CustomButtonInfo_t>& triggers)
{
    // The old strip leaves the bar at once but is destroyed later from the event loop, so a click
    // handler of its own that led here can still return.
    if (m_pCustomBtns) {
        m_pCustomBtns->setParent(nullptr);
        m_pCustomBtns->deleteLater();
    }
    m_pCustomBtns = new CCustomBtnWidget(this);
    m_pCustomBtns->SetSmallMode(IsSmallMode());
    connect(m_pCustomBtns, &CCustomBtnWidget::SignalBtnClicked, this, &CPreviewWndBottomBar::OnBtnClicked);

    // A record is only ever replaced: one that a longer list left under a higher id stays.
    for (std::size_t i = 0; i < triggers.size(); ++i) {
        // The id follows the place in the list: the first trigger gets 500, the 301st gets 800,
        // and later ones are dropped.
        const int iId = LiveBottomBtn_FirstCustom + int(i);
        if (iId > LiveBottomBtn_LastCustom)
            break;
        // An id already held by an ordinary button is passed over; the triggers after it keep
        // their own numbers.
        if (GetButton(iId))
            continue;
        const auto& trigger = triggers[i];
        m_pCustomBtns->AddButton({QString::fromStdString(trigger.strIconKey), QString::fromStdString(trigger.strName),
                                  QSize(GetBtnSize(), GetBtnSize()), iId});
        m_triggers[iId] = trigger;
    }
    m_pCustomBtns->show();
    UpdateBtnPos();
}

bool CPreviewWndBottomBar::GetCustomBtnInfo(int iId, RemoteConfigLogical::CustomButtonInfo_t& trigger) const
{
    const auto stored = m_triggers.find(iId);
    if (stored == m_triggers.end())
        return false;
    trigger = stored->second;
    return true;
}

// The PTZ status button

void CPreviewWndBottomBar::CreatePtzStatusBtn()
{
    if (!m_pPtzStatus) {
        m_pPtzStatus = new CCustomBtnPtzStatus(this);
        connect(m_pPtzStatus, &CCustomBtnPtzStatus::sgnClicked, this, &CPreviewWndBottomBar::OnCustomPtzClicked);
    }
    // A second call builds nothing new and only hides the existing button again.
    SetPtzStatusVisible(false);
}

void CPreviewWndBottomBar::UpdatePtzStatusBtn(int iValue, const QString& strText, PtzStatusKind_e eKind)
{
    if (!m_pPtzStatus)
        return;
    // A new text can need another width, which PlaceExtras fits during the layout that follows.
    m_pPtzStatus->UpdateStatus(iValue, strText, eKind);
    UpdateBtnPos();
}

void CPreviewWndBottomBar::SetPtzStatusVisible(bool bVisible)
{
    // Stays false while there is no button, so IsBarEmpty does not count one that was never
    // created. The widget itself is shown or hidden in PlaceExtras.
    m_bPtzStatusVisible = bVisible && m_pPtzStatus;
    UpdateBtnPos();
}

void CPreviewWndBottomBar::OnCustomPtzClicked()
{
    // Hidden before the click is reported, so a receiver that shows the button again is not
    // overruled afterwards.
    SetPtzStatusVisible(false);
    OnBtnClicked(LiveBottomBtn_StopPtzAction);
}

} // namespace WindowModule
