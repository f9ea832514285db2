#include "WindowModule/WindowManager/WindowManager.h"

#include "WindowModule/Container/WindowContain.h"
#include "WindowModule/Control/PreviewControl.h"
#include "WindowModule/POS/POSControl.h"
#include "WindowModule/Utils/AlarmOutListDlg.h"
#include "WindowModule/Utils/AudioLightListDlg.h"
#include "WindowModule/Window/PreviewWnd.h"
#include "api/MenuRight.h"
#include "api/playback/Playback.h"
#include "base/Json.h"
#include "base/Log.h"

#include "facade/UIPluginMessage.h"

namespace WindowModule {

void CWindowManager::OnWndGeneralEvent(int iWndIndex, Wnd_GeneralEvent_e eEvent, const QVariant& param1,
                                       const QVariant& param2)
{
    if (eEvent == WndEvent_CloseWnd) {
        // A playback window's close is reported once, by HandleCloseWnd, with the channel that the window showed.
        const bool bPlayback = GetWndType(iWndIndex) == WndType_Playback;
        HandleCloseWnd(iWndIndex, param1.toBool());
        if (bPlayback)
            return;
    } else if (eEvent == WndEvent_MouseRelease)
        RefreshPtzState(iWndIndex);
    else if (HandleWndEvent(iWndIndex, eEvent, param1, param2))
        return;
    emit SignalWndGeneralEvent(iWndIndex, eEvent, param1, param2);
}

// True for the events that end here, without reaching the host.
bool CWindowManager::HandleWndEvent(int iWndIndex, Wnd_GeneralEvent_e eEvent, const QVariant& param1,
                                    const QVariant& param2)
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
    case WndEvent_AddToFavorites:
        HandleAddToFavorites(iWndIndex, param1.toBool());
        return true;
    case WndEvent_AlarmOutputControl:
        ShowAlarmOutDlg(param1.toString(), param2.toInt());
        return true;
    case WndEvent_AudioLightControl:
        ShowAudioLightDlg(param1.toString());
        return true;
    case WndEvent_TalkStopped:
        if (CPreviewWnd* pWnd = GetWindowContain() ? GetPreviewWnd(iWndIndex) : nullptr)
            pWnd->RefreshWndState(iWndIndex == FocusedIndex());
        return true;
    case WndEvent_TalkInfo:
        SendTalkInfo(iWndIndex);
        return true;
    case WndEvent_StopKeyTalk:
        StopTalkByKey(param1.toString());
        return true;
    case WndEvent_VideoOpened:
        ApplyPtzStateOnOpen(param1.toInt(), iWndIndex, {param2.toString(), GetWndSessionId(iWndIndex)});
        return true;
    case WndEvent_PlaybackOnVideoWall:
        PlaybackOnVideoWall(iWndIndex, param1.toBool());
        return true;
    case WndEvent_AlarmDetails:
        ShowAlarmDetails(param1.toString());
        return true;
    case WndEvent_SetPosStyle:
        if (auto* pPos = GetPOSControl(); pPos && m_pContain)
            pPos->ShowStyleDialog(m_pContain);
        return true;
    case WndEvent_LocateOnMap: {
        SiteChannelInfo_t channel{param1.toString(), param2.toInt()};
        LocateChannelOnMap(channel);
        return true;
    }
    default:
        return false;
    }
}

void CWindowManager::OnControlGeneralEvent(int iWndIndex, Control_GeneralEvent_e eEvent, const QVariant& param1,
                                           const QVariant& param2)
{
    switch (eEvent) {
    case CtrlEvent_RemoteRecord:
        HandleRemoteRecord(iWndIndex, param1.toBool());
        return;
    case CtrlEvent_PosLinkChanged:
        return HandlePosLinkChange({param1.toString(), param2.toInt()});
    case CtrlEvent_TourStopped:
        SyncTourStateToControls();
        break;
    case PlaybackCtrlEvent_NotifyPlaybackState:
        KLOG_INFO("PlaybackCtrlEvent_NotifyPlaybackState callback %s", qUtf8Printable(param1.toString()));
        if (param1.toInt() == int(PlaybackLogical::PlaybackNotice_e::Playing))
            KLOG_INFO("PlaybackCtrlEvent_NotifyPlaybackState into %s", qUtf8Printable(param1.toString()));
        OnPlaybackState(iWndIndex, param1);
        break;
    case PlaybackCtrlEvent_RecordQueryResult:
        UpdateVideoStateOnRecord(iWndIndex, param1, param2.toInt());
        break;
    default:
        break;
    }
    emit SignalControlGeneralEvent(iWndIndex, eEvent, param1, param2);
}

void CWindowManager::ShowAlarmOutDlg(const QString& strChannelId, int iSessionId)
{
    GroupLogical::DeviceInfo_t device;
    if (!m_pContain || !ResolveSession(iSessionId) || !GetDeviceRecord(strChannelId, device, iSessionId))
        return;
    if (!m_pAlarmOutDlg)
        m_pAlarmOutDlg = new QAlarmManageAlarmOutListDlg(m_pContain, m_pFacade);
    m_pAlarmOutDlg->InitDeviceData(QString::fromStdString(device.strId), iSessionId);
    m_pAlarmOutDlg->show();
    m_pAlarmOutDlg->raise();
}

void CWindowManager::ShowAudioLightDlg(const QString& strChannelId)
{
    if (!m_pContain || !m_pFacade)
        return;
    if (!m_pAudioLightDlg)
        m_pAudioLightDlg = new QAlarmManageAudioLightListDlg(m_pContain, m_pFacade);
    m_pAudioLightDlg->InitChannelData(strChannelId);
    m_pAudioLightDlg->show();
    m_pAudioLightDlg->raise();
}

void CWindowManager::DeleteDialogs()
{
    delete m_pAlarmOutDlg;
    delete m_pAudioLightDlg;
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
