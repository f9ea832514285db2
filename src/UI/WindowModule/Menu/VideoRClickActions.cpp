#include "WindowModule/Menu/PlaybackMenu.h"
#include "WindowModule/Menu/PlaybackRClickAction.h"
#include "WindowModule/Menu/PreviewMenu.h"
#include "WindowModule/Menu/PreviewRClickAction.h"
#include "WindowModule/Window/BaseWnd.h"

namespace WindowModule {

namespace {

/// Null when there is to be no menu.
template <class Menu, class Info>
Menu* CreateMenu(const MenuContext_t& context, const std::optional<Info>& info, CBaseWnd* pWnd)
{
    if (!context.pConfig || !info || (info->bMenuBlocked && !info->bMenuAllowed))
        return nullptr;

    auto* pMenu = new Menu(context, *info, pWnd);
    QObject::connect(pMenu, &Menu::sgnModelChanged, pWnd,
                     [pWnd](Common::FISH_SHOWMODES_BASE eModel, Common::FISH_VIEW_MODE eViewModel) {
                         pWnd->OnMenuFishShowModel(int(eModel), int(eViewModel));
                     });
    return pMenu;
}

} // namespace

int CPreviewRClickAction::DoAction(int, int, int)
{
    auto* pMenu = CreateMenu<CPreviewMenu>(GetMenuContext(), m_source(), GetWnd());
    if (!pMenu)
        return WndResult_Failed;
    connect(pMenu, &CPreviewMenu::sgnSplitModelChanged, this, [this](int iMode) { GetWnd()->OnMenuWindowMode(iMode); });
    return ExecMenu(pMenu);
}

int CPlaybackRClickAction::DoAction(int, int, int)
{
    auto* pMenu = CreateMenu<CPlaybackMenu>(GetMenuContext(), m_source(), GetWnd());
    return pMenu ? ExecMenu(pMenu) : WndResult_Failed;
}

} // namespace WindowModule
