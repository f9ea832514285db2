#include "WindowModule/Sleep/SleepMaskBase.h"

#include "WindowModule/Cover/WndBar.h"

namespace WindowModule {

CSleepMaskBase::CSleepMaskBase(QWidget* pParent) : CWndCover(pParent)
{
    m_showTimer.setSingleShot(true);
    m_showTimer.setInterval(ShowDelayMs);
    connect(&m_showTimer, &QTimer::timeout, this, &CSleepMaskBase::OnShowTimeOut);
    m_fullScreenTimer.setSingleShot(true);
    m_fullScreenTimer.setInterval(FullScreenDelayMs);
    connect(&m_fullScreenTimer, &QTimer::timeout, this, &CSleepMaskBase::OnFullScreenTimeOut);
}

void CSleepMaskBase::SetSleepState(SleepState_e eState)
{
    m_eState = eState;
    OnSleepStateChanged();
    SetMaskShow(IsMaskActive(), true);
}

void CSleepMaskBase::SetMaskShow(bool bShow, bool bFromState)
{
    m_bMaskShow = bShow;
    if (!bShow)
        return hide();
    if (!IsMaskActive())
        return;
    if (bFromState && !m_bWndVisible)
        return StartShowTimer();
    if (m_fullScreenTimer.isActive())
        return;
    hide();
    StartShowTimer();
}

void CSleepMaskBase::SetWndVisible(bool bVisible)
{
    if (bVisible == m_bWndVisible)
        return;
    m_bWndVisible = bVisible;
    if (!bVisible || !m_bMaskShow)
        return hide();
    if (IsMaskActive() && !m_fullScreenTimer.isActive()) {
        hide();
        StartShowTimer();
    }
}

void CSleepMaskBase::OnFullScreenChanged(bool bFullScreen)
{
    if (bFullScreen) {
        m_fullScreenTimer.stop();
        if (m_bMaskShow && MayShow())
            ShowNow();
        return StartShowTimer();
    }
    if (m_pVideoWnd)
        m_pVideoWnd->setFocus(Qt::OtherFocusReason);
    hide();
    m_fullScreenTimer.start();
}

void CSleepMaskBase::StartShowTimer()
{
    m_showTimer.start();
}

void CSleepMaskBase::OnShowTimeOut()
{
    if (m_bMaskShow && MayShow())
        ShowNow();
}

void CSleepMaskBase::OnFullScreenTimeOut()
{
    if (MayShow())
        ShowNow();
}

void CSleepMaskBase::ShowNow()
{
    show();
    raise();
    if (!parentWidget())
        return;
    for (auto* pBar : parentWidget()->findChildren<CWndBar*>(QString(), Qt::FindDirectChildrenOnly))
        pBar->raise();
}

} // namespace WindowModule
