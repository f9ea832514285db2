#include "WindowModule/WindowManager/WindowManager.h"

#include "WindowModule/Container/WindowContain.h"
#include "WindowModule/Door/DoorWnd.h"
#include "WindowModule/UVSS/UVSSControl.h"
#include "WindowModule/UVSS/UVSSWnd.h"
#include "WindowModule/VideoIntercom/VideoIntercomControl.h"
#include "WindowModule/VideoIntercom/VideoIntercomWnd.h"
#include "WindowModule/Window/BaseVideoWnd.h"
#include "WindowModule/Window/PreviewWnd.h"
#include "facade/AlarmFrame.h"
#include "widgets/WyWaterMarkManager.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

namespace WindowModule {

namespace {

QScreen* ScreenOf(const QWidget& widget)
{
    return QGuiApplication::screenAt(widget.mapToGlobal(widget.rect().center()));
}

} // namespace

int CWindowManager::SetSplitByCount(int iCount)
{
    if (CWindowContain* pContain = GetWindowContain()) {
        pContain->SetSplitByCount(iCount);
        pContain->SetCurWndIndex(0);
    }
    return WndResult_Ok;
}

void CWindowManager::RepaintCell(int iWndIndex)
{
    if (QRegion region; GetWindowContain() && GetWindowContain()->GetWndFrameRegion(iWndIndex, region))
        m_pContain->update(region);
}

void CWindowManager::OnRefreshTimeOut()
{
    if (CBaseWnd* pWnd = GetWindowContain() ? GetWnd(GetWindowContain()->GetHoverWndIndex()) : nullptr)
        pWnd->OnHoverRefresh();
}

void CWindowManager::RefreshHoverWnd()
{
    OnRefreshTimeOut();
}

// Area state

void CWindowManager::SetAllWndHidden(bool bHidden)
{
    for (const int iWndIndex : GetWndIndexes()) {
        if (CBaseWnd* pWnd = GetWnd(iWndIndex))
            pWnd->SetWndHidden(bHidden);
    }
    m_pConfig->GetAreaState()->bAllWndHidden = bHidden;
}

void CWindowManager::SetAreaVideoState(bool bShown, bool bAskWindows)
{
    m_pConfig->GetAreaState()->bVideoShown = bAskWindows ? IsAnyVideoShown() : bShown;
}

// Passes the result of an open through.
int CWindowManager::NoteOpened(int iWndIndex, int iResult)
{
    if (iResult == WndResult_Ok) {
        SetAreaVideoState(true, false);
        RepaintCell(iWndIndex);
    }
    return iResult;
}

void CWindowManager::ChangeServerConnection(bool bConnected)
{
    if (bConnected != m_bDisconnected)
        return;
    m_bDisconnected = !bConnected;
    SetServerConnected(bConnected);
    NotifyMapServerConnection(bConnected);
    emit sgnManagerEvent(ManagerEvent_ServerConnection, bConnected);
}

// Full screen

int CWindowManager::GetScreenIndex() const
{
    return m_pContain ? QGuiApplication::screens().indexOf(ScreenOf(*m_pContain)) : -1;
}

void CWindowManager::SetFullScreen(bool bOn)
{
    if (!GetWindowContain())
        return;

    const bool bEnter = bOn && !m_pContain->isFullScreen();
    m_pConfig->GetAreaState()->bFullScreen = bEnter;
    if (bEnter)
        EnterFullScreen();
    else
        LeaveFullScreen();
    // The covers that live windows place by their size follow the new one.
    for (int i = 0; i < MaxWndCount; ++i) {
        if (CPreviewWnd* pWnd = GetPreviewWnd(i))
            pWnd->UpdateWndLayout();
    }
    if (QWidget* pHost = m_pContain->parentWidget())
        pHost->setFocus(Qt::OtherFocusReason);
}

void CWindowManager::EnterFullScreen()
{
    QScreen* pScreen = ScreenOf(*m_pContain);
    if (!pScreen)
        pScreen = QGuiApplication::primaryScreen();

    m_pContain->setWindowFlags(Qt::Window);
    WYGUI::WyWaterMarkManager::Instance().CreateWaterMarkWidget(m_pContain);
    m_pContain->winId(); // only a window that exists can be given a screen
    m_pContain->windowHandle()->setScreen(pScreen);
    m_pContain->setGeometry(pScreen->geometry());
    GetWindowContain()->ShowFullScreen();
    m_pContain->setWindowState(Qt::WindowFullScreen);
    m_pContain->setAttribute(Qt::WA_Mapped, true);
}

void CWindowManager::LeaveFullScreen()
{
    m_pContain->setWindowFlags(Qt::SubWindow);
    WYGUI::WyWaterMarkManager::Instance().DestroyWaterMarkWidget(m_pContain);
    GetWindowContain()->ExitFullScreen();
    m_pContain->setWindowState(Qt::WindowNoState);
}

// Alarm windows

void CWindowManager::SetAlarmWnd(int iWndIndex, bool bMarked)
{
    if (!GetWindowContain())
        return;

    Vicore::CAlarmFrame& frames = Vicore::CAlarmFrame::Instance();
    const int iArea = m_iAreaNumber - 1;
    const int iResult = bMarked ? frames.AddAlarmFrame(iArea, iWndIndex) : frames.DelAlarmFrame(iArea, iWndIndex);
    if (iResult == Vicore::CAlarmFrame::TooManyFrames)
        emit sgnManagerEvent(ManagerEvent_AlarmWndRefused);
    if (iResult != WndResult_Ok)
        return;

    GetWindowContain()->SetAlarmWnd(iWndIndex, bMarked);
    if (CBaseWnd* pWnd = GetWnd(iWndIndex))
        pWnd->SetAlarmWnd(bMarked);
}

// Exchanging

int CWindowManager::ExchangeWnd(int iFirst, int iSecond)
{
    CWindowContain* pContain = GetWindowContain();
    if (!pContain || pContain->ExchangeWnd(iFirst, iSecond) != WndResult_Ok)
        return WndResult_Failed;
    // A container that keeps its windows in their cells moved nothing, so nothing kept by index may move either.
    if (!pContain->IsExchangeEnabled())
        return WndResult_Ok;

    if (iFirst == iSecond) {
        pContain->SetCurWndIndex(iSecond);
        RepaintCell(iFirst);
        ExchangeMarks(iFirst, *this, iSecond);
    } else {
        ExchangeState(iFirst, *this, iSecond);
    }
    if (GetVideoWnd(iFirst) && GetVideoWnd(iSecond))
        GetWnd(iSecond)->EmitWndGeneralEvent(WndEvent_Selected);
    return WndResult_Ok;
}

int CWindowManager::ExchangeWndWithManager(int iWndIndex, int iOtherIndex, CWindowManager* pOther)
{
    CWindowContain* pContain = GetWindowContain();
    if (!pOther || pOther == this || !pContain
        || pContain->ExchangeWndWith(iWndIndex, iOtherIndex, pOther->GetWindowContain()) != WndResult_Ok)
        return WndResult_Failed;
    if (pContain->IsExchangeEnabled())
        ExchangeState(iWndIndex, *pOther, iOtherIndex);
    return WndResult_Ok;
}

// The windows have changed cells already; everything that is kept by window index follows them.
void CWindowManager::ExchangeState(int iWndIndex, CWindowManager& other, int iOtherIndex)
{
    other.GetWindowContain()->SetCurWndIndex(iOtherIndex);
    RepaintCell(iWndIndex);

    // Each window's state goes with it, whichever of the two areas has the control that keeps it.
    for (const AreaControl_t& control : std::vector(other.m_areaControls)) {
        if (control.pControl->KeepsWndState())
            control.getInArea(*this);
    }
    for (const AreaControl_t& control : std::vector(m_areaControls)) {
        CWndControl* pOtherControl = control.pControl->KeepsWndState() ? control.getInArea(other) : nullptr;
        if (pOtherControl)
            control.pControl->ExchangeWndState(iWndIndex, *pOtherControl, iOtherIndex);
    }

    const auto file = [](WndRegistry::node_type entry, WndRegistry& registry, int iNewIndex) {
        if (entry)
            registry.emplace(iNewIndex, entry.mapped());
    };
    auto ownEntry = m_registry.extract(iWndIndex);
    file(other.m_registry.extract(iOtherIndex), m_registry, iWndIndex);
    file(std::move(ownEntry), other.m_registry, iOtherIndex);

    ExchangeMarks(iWndIndex, other, iOtherIndex);
    AdoptWnd(iWndIndex, other);
    other.AdoptWnd(iOtherIndex, *this);

    SetAreaVideoState(false, true);
    other.SetAreaVideoState(false, true);
}

void CWindowManager::AdoptWnd(int iWndIndex, CWindowManager& former)
{
    CBaseWnd* pWnd = GetWnd(iWndIndex);
    pWnd->SetAlarmWnd(GetWindowContain()->IsAlarmWnd(iWndIndex));
    if (!m_registry.count(iWndIndex))
        return;

    for (CWndControl* pControl : m_registry[iWndIndex].GetControls()) {
        pControl->SetWndIndex(iWndIndex);
        pControl->disconnect(&former);
        pControl->setParent(this);
        ConnectControlSignals(pControl);
    }
    if (&former != this) {
        former.RemoveFromSyncGroup(pWnd);
        HandAreaControls(*pWnd, former);
    }
    pWnd->disconnect(&former);
    ConnectWndSignals(pWnd);
}

// A window from another area works with this area's controls, since the other area may be closed before it.
void CWindowManager::HandAreaControls(CBaseWnd& wnd, const CWindowManager& former)
{
    if (auto* pDoor = qobject_cast<CDoorWnd*>(&wnd); pDoor && pDoor->GetDoorControl()) {
        pDoor->SetDoorControl(GetDoorControl());
    } else if (auto* pScan = qobject_cast<CUVSSWnd*>(&wnd); pScan && former.FindAreaControl<CUVSSControl>()) {
        pScan->SetUVSSControl(GetUVSSControl());
    } else if (auto* pLive = qobject_cast<CPreviewWnd*>(&wnd);
               pLive && (pLive->GetOpenMode() == OpenMode_AnprMonitor || pLive->HasANPRControl())) {
        pLive->SetANPRControl(GetANPRControl());
    } else if (auto* pIntercom = qobject_cast<CVideoIntercomWnd*>(&wnd)) {
        // A call in progress keeps the control that knows it; the window forgets it if that area closes.
        const CVideoIntercomControl* pFormer = former.FindAreaControl<CVideoIntercomControl>();
        if (!pFormer || pFormer->GetCallState() == CallState_None)
            pIntercom->SetIntercomControl(GetIntercomControl());
    }
}

void CWindowManager::ExchangeMarks(int iWndIndex, CWindowManager& other, int iOtherIndex)
{
    // The old mark goes first, since the number of alarm windows is limited.
    const bool bAlarmHere = GetWnd(iWndIndex)->IsAlarmWnd();
    if (const bool bAlarmThere = other.GetWnd(iOtherIndex)->IsAlarmWnd(); bAlarmHere && !bAlarmThere) {
        other.SetAlarmWnd(iOtherIndex, false);
        SetAlarmWnd(iWndIndex, true);
    } else if (bAlarmThere && !bAlarmHere) {
        SetAlarmWnd(iWndIndex, false);
        other.SetAlarmWnd(iOtherIndex, true);
    }

    const CBaseVideoWnd* pHere = GetVideoWnd(iWndIndex);
    const CBaseVideoWnd* pThere = other.GetVideoWnd(iOtherIndex);
    if (!pHere || !pThere)
        return;
    const bool bFollowing = pHere->GetWndStateRecord().iTrackMode == TrackMode_Follow
                            || pThere->GetWndStateRecord().iTrackMode == TrackMode_Follow;
    const bool bTrackHere = GetWindowContain()->IsVisualTrackWnd(iWndIndex);
    const bool bTrackThere = other.GetWindowContain()->IsVisualTrackWnd(iOtherIndex);
    GetWindowContain()->SetVisualTrackWnd(iWndIndex, bTrackThere && !bFollowing);
    other.GetWindowContain()->SetVisualTrackWnd(iOtherIndex, bTrackHere && !bFollowing);
}

} // namespace WindowModule
