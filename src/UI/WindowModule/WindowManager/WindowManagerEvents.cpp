#include "WindowModule/WindowManager/WindowManager.h"

#include "WindowModule/Container/WindowContain.h"
#include "api/MenuRight.h"
#include "base/Json.h"
#include "base/Log.h"
#include "facade/UIPluginMessage.h"

namespace WindowModule {

void CWindowManager::OnWndGeneralEvent(int iWndIndex, Wnd_GeneralEvent_e eEvent, const QVariant& param1,
                                       const QVariant& param2)
{
    if (eEvent == WndEvent_CloseWnd)
        HandleCloseWnd(iWndIndex, param1.toBool());
    else if (HandleWndEvent(iWndIndex, eEvent, param1, param2))
        return;
    emit SignalWndGeneralEvent(iWndIndex, eEvent, param1, param2);
}

// True for the events that end here, without reaching the host.
bool CWindowManager::HandleWndEvent(int iWndIndex, Wnd_GeneralEvent_e eEvent, const QVariant& param1,
                                    const QVariant& /*param2*/)
{
    switch (eEvent) {
    case WndEvent_SetFocus:
        if (GetWindowContain())
            GetWindowContain()->SetCurWndIndex(iWndIndex);
        return true;
    case WndEvent_AutoTracking:
        m_wndParam.bAutoTracking = param1.toBool();
        if (!m_wndParam.bAutoTracking)
            OnUpdateVideoConfigState({LocalConfigLogical::VideoChange_e::DisplayScale});
        return true;
    case WndEvent_AlarmDetails:
        ShowAlarmDetails(param1.toString());
        return true;
    default:
        return false;
    }
}

void CWindowManager::OnControlGeneralEvent(int iWndIndex, Control_GeneralEvent_e eEvent, const QVariant& param1,
                                           const QVariant& param2)
{
    emit SignalControlGeneralEvent(iWndIndex, eEvent, param1, param2);
}

void CWindowManager::ShowAlarmDetails(const QString& strAlarmCode)
{
    constexpr auto Page = "realTimeEvent";
    korm::Json::Value data;
    data["name"] = Page;
    data["extentData"]["query"]["action"] = "jumpToAlarmDetails";
    data["extentData"]["query"]["alarmCode"] = strAlarmCode.toStdString();
    Vicore::CUIPluginMessage::Instance().PostEvent(
        {Vicore::PluginEvent::SwitchMenu, QStringList{MenuRight::AlarmLinkPopup, "EventCenter", "EventCenter", Page},
         QString::fromStdString(data.toStyledString())});
}

} // namespace WindowModule
