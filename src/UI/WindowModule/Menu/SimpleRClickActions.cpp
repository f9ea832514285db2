/*
 * Builds the short right-click menus of the smaller window kinds. A DoAction gives up with
 * WndResult_Failed when its window or something else it needs is missing. Otherwise it copies the
 * menu context, and what the window's source reports, into local data and hands ExecMenu a new
 * menu together with a function that fills it. ExecMenu calls that function, shows the menu and
 * deletes it, so nothing here frees one. The items follow the data read before the menu opens, not
 * later changes of the window.
 */
#include "WindowModule/Menu/SimpleRClickActions.h"

#include "WindowModule/Emap/EmapWnd.h"
#include "WindowModule/Menu/MenuChannel.h"
#include "WindowModule/Window/BaseWnd.h"
#include "WindowModule/WindowConfig.h"
#include "base/GlobalDataCenter.h"

namespace WindowModule {

namespace {

SimpleMenuInfo_t SimpleMenuInfo(const MenuContext_t& context)
{
    return {context.bAlarmWndItem, context.bAlarmWnd};
}

void AddAlarmWndItem(CBaseWndMenu& menu, bool bAlarmWndItem, bool bAlarmWnd)
{
    if (bAlarmWndItem)
        menu.AddMenuItem(MenuId_AlarmWnd, bAlarmWnd);
}

/// "AI Overlay" with its one item, unless image overlays are switched off for the whole client.
void AddImageOverlayItem(CBaseWndMenu& menu, int nImgOverlayType, bool bImgOverlay)
{
    // Type 0, the default, adds nothing at all: AddOverlayMenu runs only as an argument of the
    // call below, so no empty parent item is left behind.
    if (nImgOverlayType != 0
        && Common::CGlobalDataCenter::GetInstance()->GetImgOverLayEnableType() != Common::OverlayDisabled)
        menu.AddSubMenuItem(MenuId_ImageOverlay, menu.AddOverlayMenu(), bImgOverlay);
}

} // namespace

int CEmptyRClickAction::DoAction(int, int, int)
{
    if (!GetWnd())
        return WndResult_Failed;

    auto* pMenu = new CEmptyMenu(GetWnd());
    return ExecMenu(pMenu, [pMenu, info = SimpleMenuInfo(GetMenuContext())] {
        pMenu->addSeparator();
        AddAlarmWndItem(*pMenu, info.bAlarmWndItem, info.bAlarmWnd);
    });
}

int CEmapRClickAction::DoAction(int, int, int)
{
    // The cast gives null for a missing window as well as for one of another class, so one test
    // covers both before the map control is asked for.
    const auto* pWnd = qobject_cast<CEmapWnd*>(GetWnd());
    if (!pWnd || !pWnd->GetEmapControl())
        return WndResult_Failed;

    auto* pMenu = new CEmapMenu(GetWnd());
    return ExecMenu(pMenu, [pMenu, info = SimpleMenuInfo(GetMenuContext())] {
        AddAlarmWndItem(*pMenu, info.bAlarmWndItem, info.bAlarmWnd);
    });
}

CVideoIntercomRClickAction::CVideoIntercomRClickAction(QObject* pWnd, MenuInfoSource<IntercomMenuInfo_t> source,
                                                       std::function<QString()> channelOfCard)
    : CWndRClickAction(pWnd), m_source(std::move(source)), m_channelOfCard(std::move(channelOfCard))
{}

int CVideoIntercomRClickAction::DoAction(int, int, int)
{
    std::optional<IntercomMenuInfo_t> info = m_source();
    if (!GetWnd() || !info)
        return WndResult_Failed;
    const MenuContext_t context = GetMenuContext();
    info->bAlarmWndItem = context.bAlarmWndItem;
    info->bAlarmWnd = context.bAlarmWnd;
    // Calling an unset std::function would throw, so a missing one counts as a card without a
    // channel, and the overlay item is left out.
    const QString strChannelId = m_channelOfCard ? m_channelOfCard() : QString();

    auto* pMenu = new CVideoIntercomMenu(GetWnd());
    // Capturing locals by reference holds because ExecMenu calls this function before it returns
    // and does not keep it.
    return ExecMenu(pMenu, [&, pMenu] {
        if (!strChannelId.isEmpty())
            AddImageOverlayItem(*pMenu, info->nImgOverlayType, info->bImgOverlay);
        AddAlarmWndItem(*pMenu, info->bAlarmWndItem, info->bAlarmWnd);
    });
}

CDoorRClickAction::CDoorRClickAction(QObject* pWnd, MenuInfoSource<DoorMenuInfo_t> source)
    : CWndRClickAction(pWnd), m_source(std::move(source))
{}

int CDoorRClickAction::DoAction(int, int, int)
{
    std::optional<DoorMenuInfo_t> info = m_source();
    if (!GetWnd() || !info)
        return WndResult_Failed;
    const MenuContext_t context = GetMenuContext();
    // Without area settings the device items stay allowed; only a config that reports a lost
    // connection rules them out.
    info->bDeviceItems = !context.pConfig || context.pConfig->GetAreaState()->bServerConnected;
    info->bAlarmWndItem = context.bAlarmWndItem;
    info->bAlarmWnd = context.bAlarmWnd;

    auto* pMenu = new CDoorMenu(GetWnd());
    pMenu->SetInterfaceSetManager(context.pFacade);
    return ExecMenu(pMenu, [&, pMenu] {
        if (!info->strChannelId.isEmpty()) {
            AddImageOverlayItem(*pMenu, info->nImgOverlayType, info->bImgOverlay);
            // The look-up comes last, so it is made only when device items are allowed and the id
            // has no '@'. Asking for at least 1 turns away both 0 and -1.
            if (info->bDeviceItems && !info->strChannelId.contains('@')
                && DoorAlarmOutputCount(context, info->strChannelId, info->nSessionId) >= 1)
                pMenu->AddMenuItem(MenuId_AlarmOutput);
        }
        AddAlarmWndItem(*pMenu, info->bAlarmWndItem, info->bAlarmWnd);
    });
}

int CDoorRClickAction::DoorAlarmOutputCount(const MenuContext_t& context, const QString& strChannelId, int nSessionId)
{
    const CMenuChannel channel(context, nSessionId, strChannelId);
    // Access is tested before Device() and Details() are read. The caller in this file treats this
    // 0 and the -1 below alike, but other callers can tell them apart.
    if (!channel.HasDeviceAccess())
        return 0;
    if (!channel.Device().IsAccessDevice())
        return -1;
    return int(AlarmOutputsOf(channel.Details()).size());
}

} // namespace WindowModule
