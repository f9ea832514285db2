/*
 * Builds menu items from two static tables, one for the top level and one for sub-menus, so that a
 * caller passes only an id and a state. AddMenuItem and AddSubMenuItem look up the row and hand it
 * to AddRow, which creates the action, stores its id, picks text and icon by the state and sets
 * the check. ApplyLongTextRule then shortens wide texts. A sub-item needs its parent's action, so
 * callers add the parent first and pass it on. No command is connected here; the stored id is what
 * tells a chosen item from the others.
 */
#include "WindowModule/Menu/BaseWndMenu.h"

#include "facade/QCommon.h"
#include "widgets/Skin.h"

#include <QCursor>
#include <QToolTip>

#include <algorithm>
#include <set>

namespace WindowModule {

namespace {

// The default limit for a top-level item, used when TextWidthOf has neither a narrower limit nor a
// whole-text rule for its id.
constexpr int MaxTextWidth = 218;
constexpr auto BoxOff = "20_checkbox_off.svg";
constexpr auto BoxOn = "20_checkbox_allon.svg";

// The kind decides in AddRow which class of action is made, whether the id is stored and how the
// state is drawn as a check.
enum Kind_e {
    Command,
    Check,        // a command that is checked by its state
    OverlayCheck, // the same, as a switch of what is drawn over the picture
    Group,        // only hosts a sub-menu, and carries no data
};

/// How wide an item's text may grow before it is shortened; 0 leaves it whole.
int TextWidthOf(int iMenuId, bool bSubItem)
{
    constexpr int NarrowWidth = 203;
    constexpr int OverlayWidth = 215;
    // These ids get 0 at the top level, which makes ApplyLongTextRule leave their text alone.
    static const std::set<int> WholeItems = {MenuId_WindowMode, MenuId_InstallMode, MenuId_FisheyeView,
                                             MenuId_PosOverlay, MenuId_PosStyle,    MenuId_VideoWall,
                                             MenuId_OpenDoor,   MenuId_CloseDoor,   MenuId_OpenBarrier,
                                             MenuId_CloseVideo, MenuId_TimeSync,    MenuId_PanoramaStitching};
    // The two levels have opposite defaults. At the top level an id without a rule, such as
    // MenuId_StreamType, gets 218, while a sub-item without a case below, such as
    // MenuId_MainStream, gets 0 and stays whole.
    if (!bSubItem) {
        if (iMenuId == MenuId_AudioSelection || iMenuId == MenuId_AnprPictureMode)
            return NarrowWidth;
        return WholeItems.count(iMenuId) ? 0 : MaxTextWidth;
    }
    switch (iMenuId) {
    case MenuId_RuleOverlay:
    case MenuId_BoundingBoxOverlay:
    case MenuId_AreaOverlay:
    case MenuId_MovixBoundingBoxOverlay:
        return OverlayWidth;
    case MenuId_AdjustLocalImage:
    case MenuId_AdjustDeviceImage:
        return NarrowWidth;
    case MenuId_ImageOverlay:
        return MaxTextWidth;
    default:
        return 0;
    }
}

// Works on a built-in array, whose iterators are pointers, so the found row can be returned
// directly and null can mean no match. The tables are static, so the pointer stays valid. The
// first row with the id wins; a second row for it in the same table would never be used.
template <class Rows>
auto FindRow(const Rows& rows, int iMenuId)
{
    const auto row = std::find_if(std::begin(rows), std::end(rows), [&](auto& row) { return row.iId == iMenuId; });
    return row == std::end(rows) ? nullptr : row;
}

} // namespace

// One table row. FindItem and FindSubItem fill it by position, so the order of the fields must
// match the order of the values in both tables.
struct CBaseWndMenu::Row_t
{
    /// What an item shows normally, and in place of that while its state is set.
    struct Pair_t
    {
        // Null means that nothing is shown in the normal state. MenuId_InstallMode uses this for
        // its icon: state 0 gives none, and state 1 gives the fisheye icon.
        const char* szNormal = nullptr;
        const char* szOn = nullptr;

        // Falls back to the normal value when there is no second one. MenuId_AlarmWnd, for
        // example, changes its text with the state but keeps its single icon.
        const char* For(bool bOn) const { return bOn && szOn ? szOn : szNormal; }
    };

    int iId;
    Kind_e eKind;
    // Must not be null, because AddRow reads its first character.
    const char* szObjectName;
    Pair_t text;
    Pair_t icon = {};
};

// Looks up a top-level item. The texts are only marked for translation in the table and are
// translated when a row is added. MenuId_ImageOverlay is also in the table of FindSubItem: here it
// is a plain command, there an overlay switch.
const CBaseWndMenu::Row_t* CBaseWndMenu::FindItem(int iMenuId)
{
    // clang-format off
    static const Row_t Rows[] = {
        {MenuId_AudioSelection, Command, "MENU_AUDIO_SELECTION", {QT_TR_NOOP("Select Audio Input")}},
        {MenuId_RemoteRecord, Command, "MENU_RECORD",
         {QT_TR_NOOP("Start Remote Recording"), QT_TR_NOOP("Stop Remote Recording")}, {BoxOff, BoxOn}},
        {MenuId_ContinuousSnapshot, Command, "MENU_CON_CAPTURE_PIC", {QT_TR_NOOP("Continuous Snapshot")},
         {"20_general_camera.svg"}},
        {MenuId_DetailedTag, Command, "MENU_TAG", {QT_TR_NOOP("Detailed Tag")}, {"20_general_label.svg"}},
        {MenuId_DigitalZoom, Command, "MENU_ZOOM", {QT_TR_NOOP("Digital Zoom")}, {BoxOff, BoxOn}},
        {MenuId_AlarmWnd, Command, "MENU_ALAEM_WND",
         {QT_TR_NOOP("Set as Alarm Window"), QT_TR_NOOP("Remove as Alarm Window")}, {"20_general_alarm.svg"}},
        {MenuId_StreamType, Group, "MENU_STREAM_TYPE", {QT_TR_NOOP("Stream Type")}},
        {MenuId_PlayMode, Group, "MENU_QUALITY", {QT_TR_NOOP("Play Mode")}},
        {MenuId_WindowMode, Group, "", {QT_TR_NOOP("Window Mode")}},
        {MenuId_LinkageTracking, OverlayCheck, "SCREEN_MODE_TRACK",
         {QT_TR_NOOP("Enable Linkage Tracking"), QT_TR_NOOP("Disable Linkage Tracking")}},
        {MenuId_VideoAdjustment, Group, "MENU_VIDEO", {QT_TR_NOOP("Video Adjustment")}, {"20_general_adjust.svg"}},
        {MenuId_AlarmOutput, Command, "", {QT_TR_NOOP("Alarm Output Control")}},
        {MenuId_AudioLight, Command, "", {QT_TR_NOOP("Audio and Light Control")}},
        {MenuId_DeviceIntercom, Command, "", {QT_TR_NOOP("Device Intercom")}},
        {MenuId_InstallMode, Group, "", {QT_TR_NOOP("Installation Mode")}, {nullptr, "20_chn_fisheye.svg"}},
        {MenuId_FisheyeView, Group, "", {QT_TR_NOOP("Fisheye View")}},
        {MenuId_AddToFavorites, Command, "MENU_ADD_TO_FAVORITE", {QT_TR_NOOP("Add to Favorites")},
         {"20_general_collect.svg"}},
        {MenuId_PosOverlay, Check, "ITEM_SET_POS_ENVNET_ENABLE", {QT_TR_NOOP("POS Overlay")}, {BoxOff, BoxOn}},
        {MenuId_PosStyle, Command, "ITEM_SET_POS_VIDEO_OVERLAY", {QT_TR_NOOP("Set POS Style")},
         {"20_general_interphone.svg"}},
        {MenuId_VideoWall, Command, "MENU_PLAYBACKMATRIX",
         {QT_TR_NOOP("Playback on Video Wall"), QT_TR_NOOP("Stop decoding to wall")}},
        {MenuId_AiOverlay, Group, "MENU_IVS_OVERLAY", {QT_TR_NOOP("AI Overlay")}},
        {MenuId_MovixOverlay, Group, "MENU_IVS_Movix_OVERLAY", {QT_TR_NOOP("Movix Overlay")}},
        {MenuId_Privacy, Command, "MENU_PRIVACY_RECOVER",
         {QT_TR_NOOP("Enable Video Privacy Protection"), QT_TR_NOOP("Disable Video Privacy Protection")},
         {"20_general_unlock.svg", "20_general_lock.svg"}},
        {MenuId_OpenDoor, Command, "MENU_OPEN_DOOR", {QT_TR_NOOP("Open Door")}, {"20_general_door_open.svg"}},
        {MenuId_CloseDoor, Command, "MENU_CLOSE_DOOR", {QT_TR_NOOP("Close Door")}, {"20_general_door_close.svg"}},
        {MenuId_AnprPictureMode, Command, "MENU_ANPR_PICSTATE",
         {QT_TR_NOOP("Live Video Preview"), QT_TR_NOOP("Live Image Preview")}},
        {MenuId_ImageOverlay, Command, "MENU_SHOW_CAPTURE",
         {QT_TR_NOOP("Start Image Overlay"), QT_TR_NOOP("Stop Image Overlay")}},
        {MenuId_OpenBarrier, Command, "MENU_OPEN_BARRIER", {QT_TR_NOOP("Remotely Open Barrier")}},
        {MenuId_CloseVideo, Command, "MENU_CLOSE_VIDEO", {QT_TR_NOOP("Close Video")}},
        {MenuId_TimeSync, Command, "MENU_DEVICE_TIMING", {QT_TR_NOOP("Time Sync")}},
        {MenuId_CloseOthers, Command, "", {QT_TR_NOOP("Close Others")}},
        {MenuId_Close, Command, "", {QT_TR_NOOP("Close")}},
        {MenuId_Rename, Command, "", {QT_TR_NOOP("Rename")}},
        {MenuId_IPSpeaker, Command, "", {QT_TR_NOOP("IPSpeaker")}, {"20_devsort_ipspeaker.svg"}},
        {MenuId_Voxlane, Command, "", {QT_TR_NOOP("Voxlane")}, {"20_devsort_intercom.svg"}},
        {MenuId_PanoramaStitching, Command, "MENU_PANORAMA_STITCHING", {QT_TR_NOOP("Panoramic Splicing")}},
    };
    // clang-format on
    return FindRow(Rows, iMenuId);
}

// Looks up a sub-item. An id that exists only at the top level gives null here, so using it at the
// wrong level adds no item instead of a wrongly styled one.
const CBaseWndMenu::Row_t* CBaseWndMenu::FindSubItem(int iMenuId)
{
    // clang-format off
    static const Row_t Rows[] = {
        {MenuId_Audio1, Check, "MENU_AUDIO_1", {QT_TR_NOOP("Audio 1")}},
        {MenuId_Audio2, Check, "MENU_AUDIO_2", {QT_TR_NOOP("Audio 2")}},
        {MenuId_AudioMix, Check, "MENU_AUDIO_MIX", {QT_TR_NOOP("Audio Mix")}},
        {MenuId_MainStream, Check, "MENU_MAIN_STREAM", {QT_TR_NOOP("Main Stream")}},
        {MenuId_SubStream1, Check, "MENU_ASSIST_STREAM", {QT_TR_NOOP("Sub Stream 1")}},
        {MenuId_SubStream2, Check, "MENU_THIRD_STREAM", {QT_TR_NOOP("Sub Stream 2")}},
        {MenuId_RealtimePriority, Check, "MENU_QUALITY_STREAMEREALTIME", {QT_TR_NOOP("Real-time Play Priority")}},
        {MenuId_FluencyPriority, Check, "MENU_QUALITY_STREAMEFILE", {QT_TR_NOOP("Fluency Priority")}},
        {MenuId_BalancePriority, Check, "MENU_QUALITY_STREAMEPOISE", {QT_TR_NOOP("Balance Priority")}},
        {MenuId_CustomPriority, Check, "MENU_QUALITY_STREAMEUSER", {QT_TR_NOOP("Custom")}},
        {MenuId_WindowModeNormal, Check, "NORMAL_MODE", {QT_TR_NOOP("Normal")}},
        {MenuId_WindowMode1Plus1, Check, "1+1_MODE", {"1+1"}},
        {MenuId_WindowMode1Plus3, Check, "1+3_MODE", {"1+3"}},
        {MenuId_WindowMode1Plus3T, Check, "1+3_T_MODE", {"1+3T"}},
        {MenuId_WindowMode1Plus5, Check, "1+5_MODE", {"1+5"}},
        {MenuId_AdjustLocalImage, Command, "MENU_ADJUST", {QT_TR_NOOP("Adjust Local Image")}},
        {MenuId_AdjustDeviceImage, Command, "MENU_DEVADJUST", {QT_TR_NOOP("Adjust Device Image Parameter")}},
        {MenuId_VideoEnhancement, Command, "MENU_ENHANCE", {QT_TR_NOOP("Video Enhancement")}},
        {MenuId_WallMount, Check, "", {QT_TR_NOOP("Wall Mount")}},
        {MenuId_CeilingMount, Check, "", {QT_TR_NOOP("Ceiling Mount")}},
        {MenuId_GroundMount, Check, "", {QT_TR_NOOP("Ground Mount")}},
        {MenuId_AddThisChannel, Command, "MENU_ADD_TO_FAVORITE_ONE", {QT_TR_NOOP("Add This Channel")}},
        {MenuId_AddAllChannels, Command, "MENU_ADD_TO_FAVORITE_ALL", {QT_TR_NOOP("Add All Channels")}},
        {MenuId_RuleOverlay, OverlayCheck, "MENU_IVS_RULE", {QT_TR_NOOP("Rule Overlay")}},
        {MenuId_BoundingBoxOverlay, OverlayCheck, "MENU_IVS_OBJECT", {QT_TR_NOOP("Bounding Box Overlay")}},
        {MenuId_AreaOverlay, OverlayCheck, "MENU_IVS_REGION", {QT_TR_NOOP("Area Overlay")}},
        {MenuId_TrajectoryOverlay, OverlayCheck, "MENU_IVS_TRACK", {QT_TR_NOOP("Trajectory Overlay")}},
        {MenuId_MovixBoundingBoxOverlay, OverlayCheck, "MENU_IVS_Movix_RULE", {QT_TR_NOOP("Movix Bounding Box Overlay")}},
        {MenuId_ImageOverlay, OverlayCheck, "MENU_SHOW_CAPTURE",
         {QT_TR_NOOP("Start Image Overlay"), QT_TR_NOOP("Stop Image Overlay")}},
    };
    // clang-format on
    return FindRow(Rows, iMenuId);
}

// Creates the action in the given menu, which is this menu or one of its sub-menus, and sets it up
// from the row. The width rule comes last because it measures the text chosen here and may replace
// it.
QAction* CBaseWndMenu::AddRow(WYGUI::WyMenu& menu, const Row_t& row, bool bOn, bool bSubItem)
{
    // Commands are plain actions; the widget library's serve what is checked, and linkage tracking.
    const bool bWyAction = bSubItem ? row.eKind != Command : row.iId == MenuId_LinkageTracking;
    // Translation happens on each call and in the context of this class, so the marked literals
    // have to stay inside its member functions to be found under the same context.
    const QString strText = tr(row.text.For(bOn));
    QAction* pAction = bWyAction ? menu.AddAction(strText) : menu.addAction(strText);

    if (row.eKind != Group)
        pAction->setData(row.iId);
    if (*row.szObjectName)
        pAction->setObjectName(row.szObjectName);
    if (const char* szIcon = row.icon.For(bOn))
        pAction->setIcon(QIcon(RMX::GetSkinPath("Icon", {}) + szIcon));
    if (row.eKind == Check && bSubItem) {
        SetActionChecked(pAction, bOn, false);
    } else if (row.eKind == OverlayCheck) {
        // At the top level the check is set only when the state is on: linkage tracking with state
        // 0 just reads "Enable Linkage Tracking", and with state 1 it reads "Disable Linkage
        // Tracking" and is checked. Sub-items set their check in both states.
        if (bSubItem || bOn)
            SetActionChecked(pAction, bOn, true);
    } else if (row.iId == MenuId_PosOverlay) {
        // This item is a plain Qt action, because bWyAction is false for it, and Qt shows a check
        // only on an action that has been made checkable.
        pAction->setCheckable(true);
        pAction->setChecked(bOn);
    }
    ApplyLongTextRule(menu, pAction, row.iId, bSubItem);
    return pAction;
}

/// A text that is too wide for the menu is shortened, and shown whole while the pointer rests on the item.
void CBaseWndMenu::ApplyLongTextRule(QMenu& menu, QAction* pAction, int iMenuId, bool bSubItem)
{
    // Must equal the value of the same name in TextWidthOf, because the comparison below uses it
    // to recognise the narrow items.
    constexpr int NarrowWidth = 203;
    menu.ensurePolished(); // for its font
    const int iWidth = TextWidthOf(iMenuId, bSubItem);
    const QString strText = pAction->text();
    // A limit of 0 keeps the whole text and connects no tooltip. Otherwise the library decides
    // from the menu and the full text whether shortening is needed.
    if (iWidth <= 0 || !RMX::QCommon::IsAddToolTipByControlWidth(&menu, strText))
        return;

    // The full text is copied into the lambda because setText below replaces it on the action.
    // With the menu as the receiver, Qt drops the connection when the menu is destroyed.
    connect(pAction, &QAction::hovered, &menu,
            [strText, pMenu = &menu] { QToolTip::showText(QCursor::pos(), strText, pMenu); });
    // At the limit of 203 the text is measured with the action's own font; at 215 and 218 the
    // overload without a font is used.
    pAction->setText(iWidth == NarrowWidth
                         ? RMX::QCommon::CheckStringWidth(QFontMetrics(pAction->font()), strText, iWidth)
                         : RMX::QCommon::CheckStringWidth(strText, iWidth));
}

// Empties the menu so that it can be built again. Qt deletes actions that the menu owns and no
// other widget shows, so pointers returned by AddMenuItem must not be used after this.
void CBaseWndMenu::ResetMenu()
{
    if (!isEmpty())
        clear();
}

// A state other than 0 selects the second text and icon where the row has them. For
// MenuId_VideoWall, state 1 gives "Stop decoding to wall", while state 2 keeps "Playback on Video
// Wall" and disables the item.
QAction* CBaseWndMenu::AddMenuItem(int iMenuId, int iState)
{
    const Row_t* pRow = FindItem(iMenuId);
    if (!pRow)
        return nullptr;

    // The wall item keeps its own text while it cannot be used.
    const bool bOn = iState != 0 && !(iMenuId == MenuId_VideoWall && iState == WallState_Unavailable);
    QAction* pAction = AddRow(*this, *pRow, bOn, false);
    // For the intercom, state 1 means that it cannot be used; CPreviewMenu passes it for a device
    // that is not online.
    if ((iMenuId == MenuId_DeviceIntercom && iState == 1)
        || (iMenuId == MenuId_VideoWall && iState == WallState_Unavailable))
        pAction->setEnabled(false);
    return pAction;
}

// The first call for a parent creates its sub-menu, and later calls find it again through the
// parent, so items appear in the order of the calls. The sub-menu is created even if the id then
// proves to be no sub-item.
QAction* CBaseWndMenu::AddSubMenuItem(int iMenuId, QAction* pParent, int iState)
{
    if (!pParent)
        return nullptr;

    // A parent's menu of another class fails this cast and is replaced by a new sub-menu.
    auto* pSubMenu = qobject_cast<WYGUI::WyMenu*>(pParent->menu());
    if (!pSubMenu) {
        // This menu becomes the owner, because QAction::setMenu does not take ownership of the
        // menu it is given.
        pSubMenu = new WYGUI::WyMenu(this);
        pParent->setMenu(pSubMenu);
    }
    const Row_t* pRow = FindSubItem(iMenuId);
    return pRow ? AddRow(*pSubMenu, *pRow, iState != 0, true) : nullptr;
}

QAction* CBaseWndMenu::AddOverlayMenu()
{
    QAction* pAction = AddMenuItem(MenuId_AiOverlay);
    // The table row has no icon, so it is set here. The action is used without a null check, so
    // the row for MenuId_AiOverlay must stay in the table of FindItem.
    pAction->setIcon(QIcon(RMX::GetSkinPath("Icon", {}) + "20_general_ivssetting.svg"));
    return pAction;
}

// A null action is ignored, since both the cast and the second test fail on it. The last parameter
// has no effect here.
void CBaseWndMenu::SetActionChecked(QAction* pAction, bool bChecked, bool /*bOverlay*/)
{
    // Our widget library draws both kinds of check alike.
    if (auto* pWyAction = qobject_cast<WYGUI::WyAction*>(pAction))
        pWyAction->SetChecked(bChecked);
    else if (pAction)
        pAction->setChecked(bChecked);
}

// Compares the id that AddRow stored on each action. Only this menu's own actions are searched,
// not those in its sub-menus, and a Group cannot be addressed this way because AddRow stores no id
// on it. A hidden item stays in the menu and can be shown again.
void CBaseWndMenu::SetActionVisible(int iMenuId, bool bVisible)
{
    for (QAction* pAction : actions()) {
        if (pAction->data() == iMenuId)
            pAction->setVisible(bVisible);
    }
}

} // namespace WindowModule
