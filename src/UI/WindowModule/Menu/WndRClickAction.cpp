/*
 * Runs a right-click menu from filling to deletion and turns the chosen item into a call on the
 * command target. Derived actions read GetMenuContext, create a menu and pass it to ExecMenu,
 * which blocks until the menu closes. OnMenuTriggered then takes the id from the chosen action's
 * data, finds its row in Commands and invokes the stored method on m_pMenuCmd. An id without a row
 * does nothing when clicked.
 */
#include "WindowModule/Menu/WndRClickAction.h"

#include "WindowModule/Menu/BaseMenuCmd.h"
#include "WindowModule/Menu/BaseWndMenu.h"
#include "WindowModule/Menu/MenuIds.h"
#include "WindowModule/Window/BaseWnd.h"
#include "facade/GlobalInfo.h"

#include <QMenu>

#include <functional>
#include <map>

namespace WindowModule {

namespace {

using Cmd = CBaseMenuCmd;
using Command = std::function<void(Cmd&, bool bChecked)>;

// Binds a method and its fixed arguments, copied into the closure, to the common Command
// signature; the checked state is dropped.
template <typename Method, typename... Args>
Command Call(Method method, Args... args)
{
    return [=](Cmd& target, bool) { (target.*method)(args...); };
}

/// Also passes whether the item is checked after the click.
template <typename Method, typename... Args>
Command Toggle(Method method, Args... args)
{
    // The checked state goes last, after the fixed arguments: a click that checks the rule overlay
    // becomes OnMenuIvsOverlay(1, true).
    return [=](Cmd& target, bool bChecked) { (target.*method)(args..., bChecked); };
}

// The fixed numbers have to agree with the values by which the menus set their check marks.
// Streams count from 1 as in nStreamType, audio from 0 as in nAudioChannel, and the mounts follow
// nFishInstallMode: 1 ceiling, 2 wall, 3 ground.
const std::map<int, Command> Commands = {
    {MenuId_RemoteRecord, Call(&Cmd::OnMenuRecord)},
    {MenuId_ContinuousSnapshot, Call(&Cmd::OnMenuConCapturePic)},
    {MenuId_DetailedTag, Call(&Cmd::OnMenuTag)},
    {MenuId_DigitalZoom, Call(&Cmd::OnMenuZoom)},
    {MenuId_AlarmWnd, Call(&Cmd::OnMenuAlarmWnd)},
    {MenuId_LinkageTracking, Call(&Cmd::OnMenuScreenModeTrack)},
    {MenuId_AlarmOutput, Call(&Cmd::OnMenuAlarmOutControl)},
    {MenuId_AudioLight, Call(&Cmd::OnMenuAudioLightControl)},
    {MenuId_DeviceIntercom, Call(&Cmd::OnMenuDeviceIntercom)},
    {MenuId_PosOverlay, Toggle(&Cmd::OnMenuPosOverlay)},
    {MenuId_PosStyle, Call(&Cmd::OnMenuSetPosStyle)},
    {MenuId_VideoWall, Call(&Cmd::OnMenuPlaybackMatrix)},
    {MenuId_Privacy, Call(&Cmd::OnMenuPrivacyRecover)},
    {MenuId_OpenDoor, Call(&Cmd::OnMenuDoor, true)},
    {MenuId_CloseDoor, Call(&Cmd::OnMenuDoor, false)},
    {MenuId_CrowdMap, Call(&Cmd::OnMenuCrowdMap)},
    {MenuId_VehicleDensity, Call(&Cmd::OnMenuCarCrowd)},
    {MenuId_AnprPictureMode, Call(&Cmd::OnMenuAnprPicState)},
    {MenuId_ImageOverlay, Call(&Cmd::OnMenuShowCapture)},
    {MenuId_OpenBarrier, Call(&Cmd::OnMenuOpenBarrier)},
    {MenuId_CloseVideo, Call(&Cmd::OnMenuCloseVideo)},
    {MenuId_TimeSync, Call(&Cmd::OnMenuDeviceTiming)},
    {MenuId_Audio1, Call(&Cmd::OnMenuAudioSelection, 0)},
    {MenuId_Audio2, Call(&Cmd::OnMenuAudioSelection, 1)},
    {MenuId_AudioMix, Call(&Cmd::OnMenuAudioSelection, 2)},
    {MenuId_MainStream, Call(&Cmd::OnMenuStreamType, 1)},
    {MenuId_SubStream1, Call(&Cmd::OnMenuStreamType, 2)},
    {MenuId_SubStream2, Call(&Cmd::OnMenuStreamType, 3)},
    {MenuId_RealtimePriority, Call(&Cmd::OnMenuQualityRealtime)},
    {MenuId_FluencyPriority, Call(&Cmd::OnMenuQualityFile)},
    {MenuId_BalancePriority, Call(&Cmd::OnMenuQualityPoise)},
    {MenuId_CustomPriority, Call(&Cmd::OnMenuQualityUser)},
    {MenuId_WindowModeNormal, Call(&Cmd::OnMenuWindowMode, 0)},
    {MenuId_WindowMode1Plus1, Call(&Cmd::OnMenuWindowMode, 7)},
    {MenuId_WindowMode1Plus3, Call(&Cmd::OnMenuWindowMode, 1)},
    {MenuId_WindowMode1Plus3T, Call(&Cmd::OnMenuWindowMode, 8)},
    {MenuId_WindowMode1Plus5, Call(&Cmd::OnMenuWindowMode, 2)},
    {MenuId_AdjustLocalImage, Call(&Cmd::OnMenuAdjust)},
    {MenuId_AdjustDeviceImage, Call(&Cmd::OnMenuDevAdjust)},
    {MenuId_WallMount, Call(&Cmd::OnMenuInstallMode, 2)},
    {MenuId_CeilingMount, Call(&Cmd::OnMenuInstallMode, 1)},
    {MenuId_GroundMount, Call(&Cmd::OnMenuInstallMode, 3)},
    {MenuId_AddThisChannel, Call(&Cmd::OnMenuAddToFavorite, 0)},
    {MenuId_AddAllChannels, Call(&Cmd::OnMenuAddToFavorite, 1)},
    {MenuId_RuleOverlay, Toggle(&Cmd::OnMenuIvsOverlay, 1)},
    {MenuId_BoundingBoxOverlay, Toggle(&Cmd::OnMenuIvsOverlay, 2)},
    {MenuId_AreaOverlay, Toggle(&Cmd::OnMenuIvsOverlay, 6)},
    {MenuId_TrajectoryOverlay, Toggle(&Cmd::OnMenuIvsOverlay, 3)},
    {MenuId_MovixBoundingBoxOverlay, Toggle(&Cmd::OnMenuIvsOverlay, 4)},
    {MenuId_PanoramaStitching, Call(&Cmd::OnMenuPanoramaStitching)},
};

} // namespace

int CWndRClickAction::SetWndPtr(CBaseWnd* pWnd)
{
    m_pWnd = pWnd;
    return 0;
}

CBaseWnd* CWndRClickAction::GetWnd() const
{
    return m_pWnd;
}

MenuContext_t CWndRClickAction::GetMenuContext() const
{
    const CBaseWnd* pWnd = GetWnd();
    // An interface manager set on this action wins over the global one. Without a window the
    // config is null and the alarm flag false, so callers must test pConfig before they use it.
    return {m_pInterfaceSetManager ? m_pInterfaceSetManager : Vicore::CGlobalInfo::Instance().GetInterfaceSetManager(),
            pWnd ? pWnd->GetWindowConfig() : nullptr, m_bAlarmWndEnabled, pWnd && pWnd->IsAlarmWnd(),
            m_bFavoriteHidden};
}

// Takes over pMenu, which must come from new, and deletes it before returning. The build function
// runs exactly once, between the reset and the preparation, so it may refer to the caller's
// locals.
int CWndRClickAction::ExecMenu(CBaseWndMenu* pMenu, const std::function<void()>& build)
{
    pMenu->ResetMenu();
    build();
    pMenu->PrepareMenu();
    pMenu->raise();

    // The menu runs its own event loop, and the window may be closed meanwhile.
    const QPoint point = QCursor::pos();
    // Closing the window can destroy this action and, as a child of the window, the menu too. Both
    // pointers then turn null, which tells the code after exec what it may still touch.
    const QPointer<CWndRClickAction> self(this);
    const QPointer<QMenu> menu(pMenu);
    // A menu left without items is never shown. Its result is null, just as when the user
    // dismisses a menu without choosing.
    const QAction* pChosen = pMenu->isEmpty() ? nullptr : pMenu->exec(point);
    // The chosen action belongs to the menu, so it may be read only while the menu lives, and the
    // command has to run before the delete below. The command itself may destroy the menu; the
    // pointer is then null and the delete does nothing.
    if (self && menu)
        OnMenuTriggered(pChosen, point.x(), point.y());
    delete menu;
    // The result says that the menu was handled, not that something was chosen: a dismissed or
    // empty menu also returns WndResult_Ok.
    return WndResult_Ok;
}

void CWndRClickAction::OnMenuTriggered(const QAction* pAction, int, int)
{
    if (!pAction || !m_pMenuCmd)
        return;
    // Data that holds no number converts to 0, and the search just ends without a match for an id
    // that has no row. The checked state read here is the one after the click, which Toggle rows
    // pass on.
    if (const auto command = Commands.find(pAction->data().toInt()); command != Commands.end())
        command->second(*m_pMenuCmd, pAction->isChecked());
}

} // namespace WindowModule
