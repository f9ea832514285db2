/*
 * Builds the playback menu in a stopped, a short or a full form, chosen from the play state and
 * the flags in the window's info. Items appear in the order in which the methods add them, with
 * the alarm window item last. The info is copied at construction, so the menu reflects the window
 * at that moment.
 */
#include "WindowModule/Menu/PlaybackMenu.h"

#include "WindowModule/Control/Preview/PreviewWndInfo.h"
#include "WindowModule/WindowConfig.h"
#include "facade/InterfaceSetManager.h"

namespace WindowModule {

namespace {
constexpr int PlaybackModeWithoutTags = 1;
}

CPlaybackMenu::CPlaybackMenu(const MenuContext_t& context, const PlaybackMenuInfo_t& info, QWidget* pParent)
    : CVideoWndMenu(context, info, pParent), m_info(info)
{}

void CPlaybackMenu::BuildMenu()
{
    const MenuContext_t& context = m_context;
    if (!context.pFacade || !context.pFacade->GetUserManager() || !context.pFacade->GetGroupManager())
        return;

    // Stopped is tested first, so bShortMenu does not matter then, and only the stream types and
    // the alarm window item can appear.
    if (m_info.nPlayState == PlayState_Stopped) {
        if (m_info.bStreamMenu)
            AddStreamTypeMenu();
    } else if (m_info.bShortMenu) {
        BuildShortMenu();
    } else if (!BuildFullMenu()) {
        return;
    }
    AddAlarmWndItem();
}

void CPlaybackMenu::BuildShortMenu()
{
    if (m_info.nPlayState == PlayState_Ended)
        return;
    // A paused short menu drops the snapshot but keeps the picture items; an ended one has
    // neither.
    if (m_info.nPlayState != PlayState_Paused)
        AddMenuItem(MenuId_ContinuousSnapshot);
    AddPictureItems();
}

bool CPlaybackMenu::BuildFullMenu()
{
    // A blocked menu loses only the items tied to this flag, such as privacy and time sync; audio,
    // snapshot and picture items stay.
    const bool bComplete = !m_info.bMenuBlocked;

    AddAudioInputMenu();
    AddMenuItem(MenuId_ContinuousSnapshot);
    if (m_context.pConfig->GetPlaybackMode() != PlaybackModeWithoutTags)
        AddMenuItem(MenuId_DetailedTag);
    if (m_info.bStreamMenu)
        AddStreamTypeMenu();
    AddPictureItems();
    if (bComplete && m_info.HasAbility(DeviceFlag_Fisheye) && m_info.bFishEyeDevice)
        AddInstallModeMenu(true);
    else if (bComplete && m_info.bFisheyeModeUnsupported)
        AddInstallModeMenu(true);
    if (bComplete && m_info.HasAbility(DeviceFlag_Fisheye) && m_info.nFishInstallMode != 0)
        AddFisheyeViewMenu(false);

    addSeparator();
    if (AreIvsOverlaysOffered() && !m_channel.IsRadarCamera())
        AddIvsOverlayItems(AddOverlayMenu());
    // The items added so far stay in the menu, but the false result makes BuildMenu leave out the
    // alarm window item too.
    if (!m_channel.HasDeviceAccess())
        return false;
    if (bComplete)
        AddPrivacyItem();
    AddDensityItems(!m_info.bDigitalZoom, {tr("Open Crowd Distribution Map"), tr("Close Crowd Distribution Map"),
                                           tr("Enable Vehicle Density"), tr("Disable Vehicle Density")});

    addSeparator();
    if (bComplete && m_info.bWallCapable && m_context.pConfig->HasMenuFlag(MenuFlag_VideoWall))
        AddMenuItem(MenuId_VideoWall, m_info.nWallState);
    if (bComplete && !m_channel.IsCascaded())
        AddMenuItem(MenuId_TimeSync);
    return true;
}

void CPlaybackMenu::AddPictureItems()
{
    // The inner call is an argument, so it runs first and the parent exists before its sub-item is
    // added.
    AddSubMenuItem(MenuId_AdjustLocalImage, AddMenuItem(MenuId_VideoAdjustment));
    AddMenuItem(MenuId_DigitalZoom, m_info.bDigitalZoom);
}

} // namespace WindowModule
