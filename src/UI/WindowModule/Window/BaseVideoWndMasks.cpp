/*
 * Makes, places, rebuilds and removes the covers that lie over the whole window: the two sleep
 * masks and the veil. CreateMask builds each one and hands it to the cell through AddCover; the
 * pointer then stays in a member, where null means that there is no such cover. The sleep masks
 * are set up through m_pSleepDeviceControl, which is also told which strips the bars take. To
 * rebuild a sleep mask, its state is read first, then the old mask is dropped and the state is put
 * into the new one.
 */
#include "WindowModule/Window/BaseVideoWnd.h"

#include "WindowModule/Cell/SingleWnd.h"
#include "WindowModule/Cover/WndOverlay.h"
#include "WindowModule/Sleep/SleepDeviceControll.h"
#include "WindowModule/Sleep/SleepDeviceMask.h"
#include "WindowModule/Sleep/WillSleepMask.h"

namespace WindowModule {

// The mask comes back hidden and already among the cell's covers. A sleep mask learns its window
// and whether that window is shown before AddCover, so the cell gets it fully set up.
template <class Mask>
Mask* CBaseVideoWnd::CreateMask()
{
    auto* pMask = new Mask;
    pMask->hide();
    // Compiled only for masks derived from CSleepMaskBase; for the veil this block drops out.
    if constexpr (std::is_base_of_v<CSleepMaskBase, Mask>) {
        pMask->SetVideoWnd(this);
        pMask->SetWndVisible(IsWndShown());
    }
    AddCover(rect(), pMask);
    return pMask;
}

void CBaseVideoWnd::PlaceMasks()
{
    PlaceSleepMasks();
    PlaceOverlay();
}

// Sleep masks

CSleepDeviceControll* CBaseVideoWnd::CreateSleepDeviceControl()
{
    auto* pControl = new CSleepDeviceControll;
    pControl->SetVideoWnd(this);
    return pControl;
}

void CBaseVideoWnd::DestroySleepDeviceControl(CSleepDeviceControll* pControl)
{
    delete pControl;
}

void CBaseVideoWnd::ReleaseSleepDeviceControl()
{
    // The member is null before the delete runs, so a call that comes back here meanwhile finds no
    // control.
    DestroySleepDeviceControl(std::exchange(m_pSleepDeviceControl, nullptr));
}

// Holds just the masks that exist, so loops over the result need no null check.
std::vector<CSleepMask*> CBaseVideoWnd::SleepMasks() const
{
    std::vector<CSleepMask*> masks;
    for (CSleepMask* pMask : {static_cast<CSleepMask*>(m_pWillSleepMask), static_cast<CSleepMask*>(m_pSleepDeviceMask)})
        if (pMask)
            masks.push_back(pMask);
    return masks;
}

// Creates on demand and never hides: with bShow false an existing mask is returned as it is, and
// without one the result is null. pCreated may be null; it gets 1 only if this very call made the
// mask, so a caller can tell a new mask from one it already had.
template <class Mask>
Mask* CBaseVideoWnd::ShowMask(Mask*& pMember, bool bShow, int* pCreated)
{
    if (pCreated)
        *pCreated = 0;
    if (pMember || !bShow || !m_pCell)
        return pMember;

    pMember = CreateMask<Mask>();
    CSleepMaskBase* pMask = pMember;
    connect(pMask, &CSleepMaskBase::SignalPressReleaseEvent, this, &CBaseVideoWnd::OnMaskPopDialogPressRealseClick);
    connect(pMask, &CSleepMaskBase::SignalPressPressEvent, this, &CBaseVideoWnd::OnMaskPopDialogPressPressClick);
    connect(pMask, &CSleepMaskBase::SignalKeyPressed, this, &CBaseWnd::sgnKeyPressed);
    connect(pMask, &CSleepMaskBase::SignalActionSignal, this, &CBaseVideoWnd::OnMaskPopDialoActionSignal);
    if (pCreated)
        *pCreated = 1;
    return pMember;
}

CSleepDeviceMask* CBaseVideoWnd::ShowSleepDeviceMask(bool bShow, int* pCreated)
{
    return ShowMask(m_pSleepDeviceMask, bShow, pCreated);
}

CWillSleepMask* CBaseVideoWnd::ShowWillSleepMask(bool bShow, int* pCreated)
{
    return ShowMask(m_pWillSleepMask, bShow, pCreated);
}

template <class Mask>
void CBaseVideoWnd::RemoveMask(Mask*& pMask)
{
    // Taking the pointer out first makes a second call a no-op and lets ShowMask create a fresh
    // mask at once.
    Mask* pGone = std::exchange(pMask, nullptr);
    if (!pGone)
        return;
    // No notice may reach a mask that is on its way out.
    pGone->DetachSite();
    pGone->disconnect(this);
    m_pCell->RemoveCover(pGone);
    pGone->hide();
    pGone->setParent(nullptr);
    // Deferred, because RecreateSleepMask can arrive here from a signal of this same mask, which
    // must outlive its own emit.
    pGone->deleteLater();
}

void CBaseVideoWnd::HideSleepDeviceMask()
{
    RemoveMask(m_pSleepDeviceMask);
}

void CBaseVideoWnd::HideWillSleepMask()
{
    RemoveMask(m_pWillSleepMask);
}

void CBaseVideoWnd::PlaceSleepMasks()
{
    for (CSleepMask* pMask : SleepMasks())
        m_pCell->SetCoverRect(pMask, rect());
}

// Without an active mask the caller gets an empty channel and session -1, not the values it passed
// in.
void CBaseVideoWnd::GetSleepDeviceMaskInfo(QString& strChannelId, int& iSessionId) const
{
    strChannelId.clear();
    iSessionId = -1;
    if (!m_pSleepDeviceMask || !m_pSleepDeviceMask->IsMaskActive())
        return;
    SleepMaskInfo_t info;
    m_pSleepDeviceMask->GetMaskInfo(info);
    strChannelId = info.strChannelId;
    iSessionId = info.iSessionId;
}

// Only a mask that this window still holds is rebuilt; a late signal from one already removed
// matches neither member and is ignored.
void CBaseVideoWnd::RecreateSleepMask(CSleepMask* pMask)
{
    if (!pMask || !m_pSleepDeviceControl || (pMask != m_pSleepDeviceMask && pMask != m_pWillSleepMask))
        return;
    SleepMaskInfo_t info;
    // Copied before the mask is hidden, since hiding clears the member through which it is
    // reached.
    pMask->GetMaskInfo(info);
    const bool bDeviceMask = pMask == m_pSleepDeviceMask;
    bDeviceMask ? HideSleepDeviceMask() : HideWillSleepMask();

    m_pSleepDeviceControl->InitSleepMask(info.strChannelId, info.iSessionId);
    // InitSleepMask may leave the member null, in which case there is no state to carry over.
    if (CSleepMask* pNew = bDeviceMask ? static_cast<CSleepMask*>(m_pSleepDeviceMask) : m_pWillSleepMask) {
        pNew->GetListener()->SetSleepState(info.iState);
        pNew->StartShowTimer();
    }
    m_pSleepDeviceControl->SetIgnoreGroupNotify(info.bIgnoreGroupNotify);
}

// Replaces both masks from the device mask's state alone, so it does nothing when only the other
// mask exists.
void CBaseVideoWnd::RecreateSleepMasks()
{
    if (!m_pSleepDeviceControl || !m_pSleepDeviceMask)
        return;
    SleepMaskInfo_t info;
    m_pSleepDeviceMask->GetMaskInfo(info);
    HideSleepDeviceMask();
    HideWillSleepMask();

    m_pSleepDeviceControl->InitSleepMask(info.strChannelId, info.iSessionId);
    for (CSleepMask* pMask : SleepMasks()) {
        pMask->GetListener()->SetSleepState(info.iState);
        pMask->StartShowTimer();
    }
    m_pSleepDeviceControl->SetIgnoreGroupNotify(info.bIgnoreGroupNotify);
}

void CBaseVideoWnd::ShowFloatWidgets(bool bFullScreen)
{
    for (CSleepMask* pMask : SleepMasks())
        pMask->OnFullScreenChanged(bFullScreen);
}

// A hidden tool bar is reported as height 0, while the other two bars have their area removed by
// its key.
void CBaseVideoWnd::TellMasksOfBar(const CWndCover& bar, bool bShown)
{
    if (!m_pSleepDeviceControl)
        return;
    switch (bar.GetCoverType()) {
    case CoverType_ToolBar:
        return m_pSleepDeviceControl->SetTopBarHeight(bShown ? bar.height() : 0);
    case CoverType_BottomBar:
        if (!bShown)
            return m_pSleepDeviceControl->RemoveBarArea(SleepBarArea_BottomBar);
        // Worked out from the window's size: with a window 400 high and a bar 30 high the strip
        // starts at y = 370.
        return m_pSleepDeviceControl->SetBarArea(
            {SleepBarArea_BottomBar, QRect(0, height() - bar.height(), width(), bar.height())});
    case CoverType_RightBar:
        if (!bShown)
            return m_pSleepDeviceControl->RemoveBarArea(SleepBarArea_CornerItem);
        return m_pSleepDeviceControl->SetBarArea({SleepBarArea_CornerItem, bar.geometry()});
    default:
        return;
    }
}

// The pointer on a mask: as on the window

void CBaseVideoWnd::OnMaskPopDialoActionSignal(Wnd_ActiveEvent_e eEvent, const QVariant& param1, const QVariant& param2)
{
    // Entering a mask only starts the enter timer; the other events go the way of the cell's own,
    // under its index.
    if (eEvent == ActiveEvent_Enter)
        return StartEnterTimer();
    OnSingleWndEvent(m_pCell->GetWndIndex(), eEvent, param1, param2);
}

void CBaseVideoWnd::OnMaskPopDialogPressPressClick(QPoint point)
{
    EmitSingleWndEvent(ActiveEvent_MousePress, point, {});
}

void CBaseVideoWnd::OnMaskPopDialogPressRealseClick(int x, int y)
{
    OnMaskMouseRelease(x, y);
}

// The veil

void CBaseVideoWnd::CreateOverlay()
{
    if (m_pOverlay)
        return;
    m_pOverlay = CreateMask<CWndOverlay>();
    m_pOverlay->SetWndIndex(GetWndIndex());
}

void CBaseVideoWnd::PlaceOverlay()
{
    if (m_pOverlay)
        m_pOverlay->SetCoverGeometry(rect());
}

void CBaseVideoWnd::SetOverlayVisible(bool bVisible)
{
    // Remembers the wish apart from the cover itself, so RecreateOverlay can tell after
    // DestroyOverlay whether the veil has to come back.
    m_bOverlayVisible = bVisible;
    if (bVisible)
        CreateOverlay();
    if (!m_pOverlay)
        return;
    if (!bVisible)
        return m_pOverlay->hide();
    PlaceOverlay();
    m_pOverlay->show();
    m_pOverlay->raise();
}

void CBaseVideoWnd::DestroyOverlay()
{
    if (CWndOverlay* pOverlay = std::exchange(m_pOverlay, nullptr))
        ReleaseCover(pOverlay);
}

void CBaseVideoWnd::RecreateOverlay()
{
    DestroyOverlay();
    if (m_bOverlayVisible)
        SetOverlayVisible(true);
}

// No value means that the item is not answered here, which differs from an answer of false.
std::optional<bool> CBaseVideoWnd::QueryTrackItem(TrackItem_e eItem) const
{
    return eItem == TrackItem_LocalRecord ? std::optional(GetTrackStatus()) : std::nullopt;
}

} // namespace WindowModule
