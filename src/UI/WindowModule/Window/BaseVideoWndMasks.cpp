#include "WindowModule/Window/BaseVideoWnd.h"

#include "WindowModule/Cover/WndOverlay.h"
#include "WindowModule/Sleep/SleepDeviceControll.h"
#include "WindowModule/Sleep/SleepDeviceMask.h"
#include "WindowModule/Sleep/WillSleepMask.h"

namespace WindowModule {

template <class Mask>
Mask* CBaseVideoWnd::CreateMask()
{
    auto* pMask = new Mask;
    pMask->hide();
    if constexpr (std::is_base_of_v<CSleepMaskBase, Mask>) {
        pMask->SetVideoWnd(this);
        pMask->SetWndVisible(IsWndShown());
    }
    AddCover(rect(), pMask);
    return pMask;
}

template <class Action>
void CBaseVideoWnd::ForEachSleepMask(Action action)
{
    for (CSleepMaskBase* pMask : std::initializer_list<CSleepMaskBase*>{m_pWillSleepMask, m_pSleepDeviceMask}) {
        if (pMask)
            action(*pMask);
    }
}

void CBaseVideoWnd::ShowActiveSleepMasks(bool bShow)
{
    ForEachSleepMask([bShow](CSleepMaskBase& mask) {
        if (mask.IsMaskActive())
            mask.SetMaskShow(bShow, false);
    });
}

void CBaseVideoWnd::ReportShownToSleepMasks(bool bShown)
{
    ForEachSleepMask([bShown](CSleepMaskBase& mask) { mask.SetWndVisible(bShown); });
}

void CBaseVideoWnd::ShowFloatWidgets(bool bFullScreen)
{
    ForEachSleepMask([bFullScreen](CSleepMaskBase& mask) { mask.OnFullScreenChanged(bFullScreen); });
}

void CBaseVideoWnd::PlaceMasks()
{
    for (CWndCover* pMask : std::initializer_list<CWndCover*>{m_pSleepDeviceMask, m_pWillSleepMask, m_pOverlay}) {
        if (pMask)
            pMask->SetCoverGeometry(rect());
    }
}

CSleepDeviceMask* CBaseVideoWnd::ShowSleepDeviceMask(bool bCreate)
{
    if (bCreate && !m_pSleepDeviceMask) {
        m_pSleepDeviceMask = CreateMask<CSleepDeviceMask>();
        connect(m_pSleepDeviceMask, &CSleepDeviceMask::SignalWakeUpClicked, m_pSleepDeviceControl,
                &CSleepDeviceControll::SendWakeUp);
    }
    return m_pSleepDeviceMask;
}

CWillSleepMask* CBaseVideoWnd::ShowWillSleepMask(bool bCreate)
{
    if (bCreate && !m_pWillSleepMask) {
        m_pWillSleepMask = CreateMask<CWillSleepMask>();
        connect(m_pWillSleepMask, &CWillSleepMask::SignalContinueClicked, m_pSleepDeviceControl,
                &CSleepDeviceControll::SendStayAwake);
        connect(m_pWillSleepMask, &CWillSleepMask::SignalCountdownEnded, m_pSleepDeviceControl,
                &CSleepDeviceControll::OnCountdownEnded);
    }
    return m_pWillSleepMask;
}

void CBaseVideoWnd::SetOverlayVisible(bool bVisible)
{
    if (bVisible && !m_pOverlay)
        m_pOverlay = CreateMask<CWndOverlay>();
    if (m_pOverlay)
        m_pOverlay->setVisible(bVisible);
}

std::optional<bool> CBaseVideoWnd::QueryTrackItem(TrackItem_e eItem) const
{
    return eItem == TrackItem_LocalRecord ? std::optional(IsLocalRecording()) : std::nullopt;
}

} // namespace WindowModule
