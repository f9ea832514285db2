/*
 * Links the panel with the web page that a window can show. OnMainCall receives an operation name
 * and a text from the page and picks the matching action, while RunScriptInWnd sends a script the
 * other way. Questions about devices are answered through the manager, and requests for videos
 * fill the free windows.
 */
#include "MonitorUI/UI/VideoPlayer/PlayerWnd.h"

#include "WindowModule/Container/WindowContain.h"
#include "WindowModule/WindowManager/WindowManager.h"
#include "base/Log.h"
#include "facade/JsonAnalyse.h"

namespace MonitorUI {

using namespace WindowModule;

namespace {
// Passed to the parser as the limit for one request of the page.
constexpr size_t MaxPageVideos = 1000;
}

int CPlayerWnd::RunScriptInWnd(int iWndIndex, const QString& strScript)
{
    m_pManager->RunEmapScript(strScript, iWndIndex);
    return WndResult_Ok;
}

void CPlayerWnd::OnEmapInitComplete()
{
    emit SignalPlayerWndEvent(PlayerEvent_PageReady, 0);
}

int CPlayerWnd::OnMainCall(int iWndIndex, const QString& szCallOperate, const QString& szExternData)
{
    KLOG_INFO("%s:%s\r\n", qUtf8Printable(szCallOperate), qUtf8Printable(szExternData));

    // The names are a contract with the page and must match letter by letter, odd spellings
    // included. A name that is not listed is logged and otherwise ignored.
    if (szCallOperate == "initComplete" || szCallOperate == "initMComplete")
        emit SignalPlayerWndEvent(PlayerEvent_PageReady, iWndIndex);
    else if (szCallOperate == "fullScreen")
        SwitchAreaFullScreen();
    else if (szCallOperate == "getDeviceState")
        AnswerDeviceStates(szExternData.toStdString());
    else if (szCallOperate == "openVedio")
        OpenPageVideos(szExternData.toStdString());
    else if (szCallOperate == "switchMenuTab")
        emit SignalSwitchMenuTab(szExternData);
    else if (szCallOperate == "getDeviceInfos")
        m_pManager->NotifyEmapDevStates(szExternData.split(','));
    return WndResult_Ok;
}

// A page takes the screen without the bars. But when it gives the screen back, bars that float must go home too.
void CPlayerWnd::SwitchAreaFullScreen()
{
    if (IsFullScreen())
        ToggleFullScreen();
    else
        m_pManager->SetFullScreen(true);
}

void CPlayerWnd::AnswerDeviceStates(const std::string& strJson)
{
    std::vector<RMX::EMapRequestDevStatus> requests;
    // Text that cannot be parsed gets no answer at all.
    if (RMX::CJsonAnalyse::parseEMapRequestDevStatusPar(strJson, requests) != 0)
        return;
    for (const RMX::EMapRequestDevStatus& request : requests)
        m_pManager->NotifyEmapDevStateChange(EmapNodeKind_e(request.iState),
                                             QString::fromStdString(request.strDeviceId));
}

void CPlayerWnd::OpenPageVideos(const std::string& strJson)
{
    std::vector<RMX::EMapOpenVideo> videos;
    if (RMX::CJsonAnalyse::parseEMapOpenVideoPar(strJson, videos, MaxPageVideos) != 0)
        return;

    int iWndIndex = 0;
    int iLastUsed = NoWndIndex;
    for (const RMX::EMapOpenVideo& video : videos) {
        // The index only moves forward. With four windows of which window 1 is busy, three videos
        // go to 0, 2 and 3, provided an opened window counts as busy at once; a fourth video is
        // dropped.
        while (iWndIndex < m_pContain->GetWndCount() && m_pManager->IsWndBusy(iWndIndex, true))
            ++iWndIndex;
        if (iWndIndex == m_pContain->GetWndCount())
            break;
        OpenVideo(iWndIndex, {QString::fromStdString(video.strChannelId)}, CWindowManager::MainStream);
        iLastUsed = iWndIndex;
    }
    // The focus goes to the last window that was filled, and stays where it is if none was free.
    if (iLastUsed != NoWndIndex)
        m_pContain->SetCurWndIndex(iLastUsed);
}

} // namespace MonitorUI
