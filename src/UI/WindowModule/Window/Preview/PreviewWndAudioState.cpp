#include "WindowModule/Window/PreviewWnd.h"

#include "WindowModule/Control/PreviewControl.h"
#include "WindowModule/IPSpeaker/AudioStateWgt.h"
#include "WindowModule/ToolBar/PreviewWndToolBar.h"

namespace WindowModule {

namespace {

/// From the window's right and bottom edges, where the bars leave the picture free while the badge shows.
constexpr int BadgeMargin = 12;

} // namespace

void CPreviewWnd::CreateAudioStateWidget()
{
    if (m_pAudioState)
        return;
    m_pAudioState = new CAudioStateWgt;
    m_pAudioState->hide();
    AddCover({}, m_pAudioState);
    PlaceAudioStateWidget();
}

void CPreviewWnd::PlaceAudioStateWidget()
{
    if (!m_pAudioState)
        return;
    const QSize badge = m_pAudioState->size();
    m_pAudioState->SetCoverGeometry(
        {QPoint(width() - BadgeMargin - badge.width(), height() - BadgeMargin - badge.height()), badge});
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
    PlaceAudioStateWidget();
    const bool bBarsShown = m_pToolBar && m_pToolBar->isVisible();
    m_pAudioState->setVisible(bShow && !bBarsShown);
    if (m_pAudioState->isVisible())
        m_pAudioState->raise();
}

} // namespace WindowModule
