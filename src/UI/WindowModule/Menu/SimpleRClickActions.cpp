#include "WindowModule/Menu/SimpleRClickActions.h"

#include "WindowModule/Emap/EmapWnd.h"
#include "WindowModule/Menu/BaseWndMenu.h"
#include "WindowModule/Menu/MenuChannel.h"
#include "WindowModule/Window/BaseWnd.h"
#include "base/GlobalDataCenter.h"

namespace WindowModule {

namespace {

void AddAlarmWndItem(CBaseWndMenu& menu, const MenuContext_t& context)
{
    if (context.bAlarmWndItem)
        menu.AddMenuItem(MenuId_AlarmWnd, context.bAlarmWnd);
}

} // namespace

int CEmptyRClickAction::DoAction(int, int, int)
{
    if (!GetWnd())
        return WndResult_Failed;

    auto* pMenu = new CBaseWndMenu(GetWnd());
    return ExecMenu(pMenu, [pMenu, context = GetMenuContext()] {
        pMenu->addSeparator();
        AddAlarmWndItem(*pMenu, context);
    });
}

int CEmapRClickAction::DoAction(int, int, int)
{
    const auto* pWnd = qobject_cast<CEmapWnd*>(GetWnd());
    if (!pWnd || !pWnd->GetEmapControl())
        return WndResult_Failed;

    auto* pMenu = new CBaseWndMenu(GetWnd());
    return ExecMenu(pMenu, [pMenu, context = GetMenuContext()] { AddAlarmWndItem(*pMenu, context); });
}

CVideoIntercomRClickAction::CVideoIntercomRClickAction(QObject* pWnd, MenuInfoSource<CardMenuInfo_t> source)
    : CWndRClickAction(pWnd), m_source(std::move(source))
{}

int CVideoIntercomRClickAction::DoAction(int, int, int)
{
    const std::optional<CardMenuInfo_t> info = m_source();
    if (!GetWnd() || !info)
        return WndResult_Failed;

    auto* pMenu = new CBaseWndMenu(GetWnd());
    pMenu->SetInterfaceSetManager(GetMenuContext().pFacade);
    return ExecMenu(pMenu, [&, pMenu] {
        if (!info->strChannelId.isEmpty()) {
            if (info->bHasImgOverlay
                && Common::CGlobalDataCenter::GetInstance()->GetImgOverLayEnableType() != Common::OverlayDisabled)
                pMenu->AddSubMenuItem(MenuId_ImageOverlay, pMenu->AddOverlayMenu(), info->bImgOverlay);
            if (OffersAlarmOutputs(*info))
                pMenu->AddMenuItem(MenuId_AlarmOutput);
        }
        AddAlarmWndItem(*pMenu, GetMenuContext());
    });
}

bool CDoorRClickAction::OffersAlarmOutputs(const CardMenuInfo_t& info) const
{
    const CMenuChannel channel(GetMenuContext(), info.iSessionId, info.strChannelId);
    return channel.Device().IsAccessDevice() && channel.OffersAlarmOutputs();
}

} // namespace WindowModule
