#include "MonitorUI/UI/EventInfoView/Map/EventInfoEmapWnd.h"

#include "MonitorUI/UI/EventInfoView/Cards/CardWidgets.h"
#include "MonitorUI/UI/VideoPlayer/PlayerWnd.h"
#include "WindowModule/Container/WindowContain.h"
#include "WindowModule/WindowConfig.h"
#include "WindowModule/WindowManager/WindowManager.h"
#include "base/Log.h"
#include "widgets/WyStyleConfigMgr.h"

#include <QBoxLayout>

namespace MonitorUI {

using namespace WindowModule;

namespace {

constexpr int MapWndIndex = 0;

} // namespace

CEventInfoEmapWnd::CEventInfoEmapWnd(QWidget* parent) : QWidget(parent)
{
    setObjectName("EventInfoEmapWnd");
    MakeColumn(0, this);
}

void CEventInfoEmapWnd::UnInit()
{
    Reset();
    if (m_pPlayerWnd)
        m_pPlayerWnd->UnInit();
    delete std::exchange(m_pPlayerWnd, nullptr);
    m_pInterfaceSetManager = nullptr;
}

void CEventInfoEmapWnd::Reset()
{
    SetAlarmLocation({});
    if (m_pPlayerWnd)
        m_pPlayerWnd->StopAllWindows(false, false);
}

void CEventInfoEmapWnd::SetAlarmLocation(const AlarmLocation_t& stuLocation)
{
    m_stuLocation = stuLocation;
    m_bLoaded = false;
}

void CEventInfoEmapWnd::OpenEmap()
{
    if (std::exchange(m_bLoaded, true))
        return;
    const QString strUrl = GetEmapUrl(m_pInterfaceSetManager, m_stuLocation, true);
    if (strUrl.isEmpty())
        return KLOG_ERROR("EmapUrl is empty.");
    if (const int iResult = OpenPage(strUrl))
        KLOG_ERROR("Open Emap Failed,ret=%d.", iResult);
}

bool CEventInfoEmapWnd::OpenParkingLayer()
{
    const QString strUrl = GetParkingLayerUrl(m_pInterfaceSetManager, m_stuLocation.iSessionId, m_stuParking);
    if (strUrl.isEmpty()) {
        KLOG_ERROR("LayerUrl is empty.");
        return false;
    }
    // The parking page stands for the map until the next location.
    m_bLoaded = true;
    const int iResult = OpenPage(strUrl);
    if (iResult != 0)
        KLOG_ERROR("Open ParkingLayer Failed,ret=%d.", iResult);
    return iResult == 0;
}

void CEventInfoEmapWnd::InitPlayerWnd()
{
    CWindowConfig config;
    config.SetCloseFlags(CloseFlag_StopOnly);
    config.SetRClickMenuEnabled(false);
    config.SetPanelBarFlags(PanelBar_NoBar | PanelBar_NoRecordProgress);
    config.SetPanelMode(PanelMode_Embedded);

    m_pPlayerWnd = new CPlayerWnd;
    layout()->addWidget(m_pPlayerWnd);
    m_pPlayerWnd->SetWindowConfig(config);
    m_pPlayerWnd->UpdateBarLayout();
    m_pPlayerWnd->SetInterfaceSetManager(m_pInterfaceSetManager);
    m_pPlayerWnd->SetSplitCount(1, true);
    m_pPlayerWnd->GetWindowManager()->GetWindowContain()->SetFrameLineColor(
        WYGUI::SkinColor("neutral-stroke-2-normal"));

    connect(m_pPlayerWnd, &CPlayerWnd::SignalWndGeneralEvent, this, [this](int, Wnd_GeneralEvent_e eEvent) {
        if (eEvent == WndEvent_DoubleClick)
            emit sgnMapDoubleClicked();
    });
}

int CEventInfoEmapWnd::OpenPage(const QString& strUrl)
{
    if (!m_pPlayerWnd)
        InitPlayerWnd();
    return m_pPlayerWnd->ShowWndTip(MapWndIndex, strUrl.section('?', 0, 0));
}

} // namespace MonitorUI
