/*
 * Opens the menu of a live or a playback window and passes choices made in its dialogs back to
 * that window. DoAction asks the source for a fresh description, CreateMenu completes it from the
 * menu context and builds the menu, and ExecMenu runs it. Signals sent while the menu is open
 * reach the slots here, which look the window up again through GetWnd. Plain items take another
 * way: ExecMenu turns them into commands once the menu has closed.
 */
#include "WindowModule/Menu/PlaybackMenu.h"
#include "WindowModule/Menu/PlaybackRClickAction.h"
#include "WindowModule/Menu/PreviewMenu.h"
#include "WindowModule/Menu/PreviewRClickAction.h"
#include "WindowModule/Window/BaseWnd.h"
#include "WindowModule/WindowConfig.h"

namespace WindowModule {

namespace {

/// Null when there is to be no menu.
template <class Menu, class Info>
Menu* CreateMenu(const MenuContext_t& context, std::optional<Info> info, CBaseWnd* pWnd)
{
    // Blocked with allowed false ends here; blocked with allowed true still gets a menu. The
    // config must be tested too, because the live overload of ReadMenuContext dereferences it
    // unchecked.
    if (!context.pConfig || !info || (info->bMenuBlocked && !info->bMenuAllowed))
        return nullptr;

    // The type of the info picks the overload: live info also receives the area's flags, playback
    // info falls back to the version for its base. This has to come before the constructor, since
    // the menu works on its own copy.
    ReadMenuContext(context, *info);
    return new Menu(context, *info, pWnd);
}

} // namespace

void ReadMenuContext(const MenuContext_t& context, VideoMenuInfo_t& info)
{
    info.bAlarmWndItem = context.bAlarmWndItem;
    info.bAlarmWnd = context.bAlarmWnd;
}

void ReadMenuContext(const MenuContext_t& context, PreviewMenuInfo_t& info)
{
    // Without the cast this call would choose this same overload again and recurse without end.
    ReadMenuContext(context, static_cast<VideoMenuInfo_t&>(info));
    info.bFavoriteHidden = context.bFavoriteHidden;
    const CWindowConfig& config = *context.pConfig;
    info.bDeviceItems = config.GetAreaState()->bServerConnected;
    info.nAreaFlags = config.GetMenuFlags();
    info.bAreaRestricted = config.IsLiveCloseHidden();
    info.bPanoramaArea = config.IsPanoramaMenuEnabled();
}

int CPreviewRClickAction::DoAction(int, int, int)
{
    auto* pMenu = CreateMenu<CPreviewMenu>(GetMenuContext(), m_source(), GetWnd());
    if (!pMenu)
        return WndResult_Failed;
    // The connections are made before ExecMenu, because it returns only after the menu has closed
    // and been deleted.
    connect(pMenu, &CPreviewMenu::sgnModelChanged, this, &CPreviewRClickAction::OnFishShowModelChanged);
    connect(pMenu, &CPreviewMenu::sgnSplitModelChanged, this, &CPreviewRClickAction::OnSplitModelChanged);
    return ExecMenu(pMenu, [pMenu] { pMenu->BuildMenu(); });
}

void CPreviewRClickAction::OnFishShowModelChanged(Common::FISH_SHOWMODES_BASE eModel, Common::FISH_VIEW_MODE eViewModel)
{
    if (CBaseWnd* pWnd = GetWnd())
        pWnd->OnMenuFishShowModel(int(eModel), int(eViewModel));
}

void CPreviewRClickAction::OnSplitModelChanged(int iModel)
{
    // The window is asked for anew, as it may have gone while the menu was open.
    if (CBaseWnd* pWnd = GetWnd())
        pWnd->OnMenuWindowMode(iModel);
}

void CPreviewRClickAction::OnSplitTraceModelChanged(int iModel)
{
    OnSplitModelChanged(iModel);
}

int CPlaybackRClickAction::DoAction(int, int, int)
{
    auto* pMenu = CreateMenu<CPlaybackMenu>(GetMenuContext(), m_source(), GetWnd());
    if (!pMenu)
        return WndResult_Failed;
    connect(pMenu, &CPlaybackMenu::sgnModelChanged, this, &CPlaybackRClickAction::OnFishShowModelChanged);
    return ExecMenu(pMenu, [pMenu] { pMenu->BuildMenu(); });
}

void CPlaybackRClickAction::OnFishShowModelChanged(Common::FISH_SHOWMODES_BASE eModel,
                                                   Common::FISH_VIEW_MODE eViewModel)
{
    if (CBaseWnd* pWnd = GetWnd())
        pWnd->OnMenuFishShowModel(int(eModel), int(eViewModel));
}

void CPlaybackRClickAction::OnSplitTraceModelChanged(int iModel)
{
    if (CBaseWnd* pWnd = GetWnd())
        pWnd->OnMenuWindowMode(iModel);
}

} // namespace WindowModule
