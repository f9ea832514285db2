#include "WindowModule/Menu/PlaybackMenu.h"

#include "WindowModule/WindowConfig.h"
#include "facade/InterfaceSetManager.h"

namespace WindowModule {

namespace {
constexpr int PlaybackModeWithoutTags = 1;
}

CPlaybackMenu::CPlaybackMenu(const MenuContext_t& context, const PlaybackMenuInfo_t& info, QWidget* pParent)
    : CVideoWndMenu(context, info, pParent), m_info(info)
{
    if (!context.pFacade || !context.pFacade->GetUserManager() || !context.pFacade->GetGroupManager())
        return;

    if (info.ePlayState == PlayState_Stopped) {
        if (info.bStreamMenu)
            AddStreamTypeMenu();
    } else if (info.bShortMenu) {
        BuildShortMenu();
    } else {
        BuildFullMenu();
    }
    AddAlarmWndItem();
}

void CPlaybackMenu::BuildShortMenu()
{
    if (m_info.ePlayState == PlayState_Ended)
        return;
    if (m_info.ePlayState != PlayState_Paused)
        AddMenuItem(MenuId_ContinuousSnapshot);
    AddPictureItems();
}

void CPlaybackMenu::BuildFullMenu()
{
    const bool bComplete = !m_info.bMenuBlocked;

    AddAudioInputMenu();
    AddMenuItem(MenuId_ContinuousSnapshot);
    if (m_context.pConfig->GetPlaybackMode() != PlaybackModeWithoutTags)
        AddMenuItem(MenuId_DetailedTag);
    if (m_info.bStreamMenu)
        AddStreamTypeMenu();
    AddPictureItems();
    if (bComplete && m_channel.IsFisheye()) {
        AddInstallModeMenu(true);
        if (m_info.eFishMount != Common::FISH_MOUNT_MODE::None)
            AddFisheyeViewMenu(false);
    }

    addSeparator();
    if (AreIvsOverlaysOffered() && !m_channel.IsRadarCamera())
        AddIvsOverlayItems(AddMenuItem(MenuId_AiOverlay));
    if (bComplete)
        AddPrivacyItem();
    AddDensityItems(!m_info.bDigitalZoom);

    addSeparator();
    if (bComplete && m_info.bWallCapable && m_context.pConfig->HasMenuFlag(MenuFlag_VideoWall))
        AddMenuItem(MenuId_VideoWall, m_info.iWallState);
    if (bComplete && !m_channel.IsCascaded())
        AddMenuItem(MenuId_TimeSync);
}

void CPlaybackMenu::AddPictureItems()
{
    AddSubMenuItem(MenuId_AdjustLocalImage, AddMenuItem(MenuId_VideoAdjustment));
    AddMenuItem(MenuId_DigitalZoom, m_info.bDigitalZoom);
}

} // namespace WindowModule
