#include "WindowModule/Window/PreviewWnd.h"

#include "WindowModule/Control/PreviewControl.h"
#include "WindowModule/IPSpeaker/AudioStateWgt.h"
#include "WindowModule/ToolBar/PreviewWndToolBar.h"

namespace WindowModule {

namespace {

constexpr QPoint BadgePosition(8, 8);

} // namespace

void CPreviewWnd::CreateAudioStateWidget()
{
    if (m_pAudioState)
        return;
    m_pAudioState = new CAudioStateWgt;
    AddCover({BadgePosition, m_pAudioState->size()}, m_pAudioState);
}

void CPreviewWnd::DestroyAudioStateWidget()
{
    DestroyCover(m_pAudioState);
}

/// The badge shows while the window talks or broadcasts and its bars are away.
void CPreviewWnd::UpdateAudioState(bool bShow)
{
    const bool bTalking = m_pControl && m_pControl->IsTalking();
    if (!bTalking)
        return DestroyAudioStateWidget();
    CreateAudioStateWidget();
    const bool bBroadcast = m_pControl->GetTalkKind() == AudioTalkLogical::TalkKind_e::Broadcast;
    m_pAudioState->SetAudioState(bBroadcast ? AudioState_Broadcasting : AudioState_Talking);
    m_pAudioState->SetActive(true);
    m_pAudioState->SetCoverGeometry({BadgePosition, m_pAudioState->size()});
    const bool bBarsShown = m_pToolBar && m_pToolBar->isVisible();
    m_pAudioState->setVisible(bShow && !bBarsShown);
    if (m_pAudioState->isVisible())
        m_pAudioState->raise();
}

} // namespace WindowModule
