/*
 * Keeps what lies over or in place of a video picture lined up with it: the quick search window,
 * the frame matting cover, the line and area cover and the tracking cover. The picture's rectangle
 * is asked of the cell, and placing a cover turns it into screen coordinates for a top-level cover
 * or into window coordinates for a child. The show and create methods come first. After that the
 * OnUpdate methods place the covers again, and the drop and destroy methods unhook a cover before
 * they clear the pointer to it, so most entry points begin with a null check.
 */
#include "WindowModule/Window/BaseVideoWnd.h"

#include "MonitorUI/UI/FyndraSearch/FrameMatting.h"
#include "MonitorUI/UI/FyndraSearch/MixLineAndAreaSearchCover.h"
#include "MonitorUI/UI/VisualTrack/VisualTrackCover.h"
#include "WindowModule/Cell/SingleWnd.h"
#include "WindowModule/Cover/WndCoverControl.h"
#include "WindowModule/Window/FyndraWnd.h"
#include "base/Log.h"
#include "facade/ToolWnd.h"
#include "widgets/WyMessageNotify.h"

#include <QKeyEvent>

namespace WindowModule {

using MonitorUI::CFrameMatting;
using MonitorUI::CMixLineAndAreaSearchCover;
using MonitorUI::CVisualTrackCover;

namespace {

/// A selection is shown again when the picture changes its height by more than this.
constexpr int SelectionReshowHeight = 100;

/// Takes a cover that may float, or be a child, off everything that holds it.
void Discard(QWidget* pCover)
{
    Vicore::CToolWnd::Instance().DelToolWnd(pCover);
    pCover->hide();
    // Without a parent the cover is no longer found among the window's children while it waits for
    // deletion.
    pCover->setParent(nullptr);
    // Deleted from the event loop, so that a cover whose own signal led here can still return from
    // it.
    pCover->deleteLater();
}

} // namespace

CFyndraWnd* CBaseVideoWnd::GetFyndraWnd() const
{
    return m_pFyndraWnd;
}

CFrameMatting* CBaseVideoWnd::GetFrameMatting() const
{
    return m_pFrameMatting;
}

CMixLineAndAreaSearchCover* CBaseVideoWnd::GetMixLineCover() const
{
    return m_pMixLineCover;
}

CVisualTrackCover* CBaseVideoWnd::GetVisualTrackCover() const
{
    return m_pVisualTrackCover;
}

// The quick target search window

CFyndraWnd* CBaseVideoWnd::CreateFyndraWnd()
{
    // A second call hands back the same window, so the signals below are connected once per
    // window.
    if (m_pFyndraWnd)
        return m_pFyndraWnd;

    m_pFyndraWnd = new CFyndraWnd(this);
    connect(m_pFyndraWnd, &CBaseWnd::SignalSingleWndEvent, this, &CBaseVideoWnd::OnFyndraWndEvent);
    // A key event lives only while it is being delivered, so the pointer must be passed on at
    // once. A queued connection would deliver it after its end.
    connect(m_pFyndraWnd, &CFyndraWnd::SignalKeyPressed, this, &CBaseWnd::sgnKeyPressed, Qt::DirectConnection);
    m_pFyndraWnd->setGeometry(m_pCell->GetVideoRect());
    m_pFyndraWnd->hide();
    return m_pFyndraWnd;
}

bool CBaseVideoWnd::IsFyndraSearchEnabled() const
{
    return m_pFyndraWnd && m_pFyndraWnd->IsSearchEnabled();
}

void CBaseVideoWnd::ShowFyndraWnd(bool bShow)
{
    if (!m_pFyndraWnd)
        return;
    // The search window takes the surface's place, also for a later show of this window.
    if (bShow) {
        SetSurfaceVisible(false);
        m_pFyndraWnd->setGeometry(m_pCell->GetVideoRect());
        m_pFyndraWnd->show();
        m_pFyndraWnd->raise();
    } else {
        SetSurfaceVisible(true);
        m_pFyndraWnd->hide();
    }
}

void CBaseVideoWnd::DestroyFyndraWnd()
{
    // The search window gives up its views while it is still a child of this one. The member is
    // cleared at once, so later calls see no search window although the object lives on until the
    // event loop deletes it.
    if (CFyndraWnd* pWnd = m_pFyndraWnd) {
        pWnd->ReleaseViews();
        pWnd->setParent(nullptr);
        pWnd->deleteLater();
    }
    m_pFyndraWnd = nullptr;
}

// The tracking cover is destroyed here, but the matting and line covers only leave the tool window
// list. Both objects and their pointers stay as they are, and placing one as a top-level cover
// enters it in the list again.
void CBaseVideoWnd::ReleaseSearchViews()
{
    if (m_pFyndraWnd)
        m_pFyndraWnd->ReleaseViews();
    DestroyVisualTrackCover();
    RemoveSearchCoversFromToolList();
}

void CBaseVideoWnd::RemoveSearchCoversFromToolList()
{
    // The casts give both entries one type, which the braced list needs. A cover that does not
    // exist comes out as null and is passed over.
    for (QWidget* pCover :
         {static_cast<QWidget*>(m_pFrameMatting.data()), static_cast<QWidget*>(m_pMixLineCover.data())}) {
        if (pCover)
            Vicore::CToolWnd::Instance().DelToolWnd(pCover);
    }
}

void CBaseVideoWnd::OnFyndraWndEvent(int, Wnd_ActiveEvent_e eEvent, const QVariant&, const QVariant&)
{
    if (eEvent == ActiveEvent_DropTreeNode && IsFyndraSearchEnabled())
        WYGUI::WyMessageNotify::Instance().AddTextNotification(tr("Performing Fyndra...Please wait."));
}

// While the search is on, the search window looks after the matting rectangle. Otherwise this
// window's own cover is placed, which does nothing if no matting is active.
void CBaseVideoWnd::UpdateFyndraMatting()
{
    if (IsFyndraSearchEnabled())
        m_pFyndraWnd->UpdateMattingRect();
    else
        PlaceMattingCover();
}

void CBaseVideoWnd::ResetFyndraSearch()
{
    // The window's own matting ends first and does not depend on a search window. In the search
    // window, the search is reset only if it is on, while its frame matting is left in either
    // case.
    if (IsMattingActive())
        m_pFrameMatting->ExitMatting();
    if (!m_pFyndraWnd)
        return;
    if (m_pFyndraWnd->IsSearchEnabled())
        m_pFyndraWnd->ResetSearch();
    m_pFyndraWnd->ExitFrameMatting();
}

// The window's own frame matting

CFrameMatting* CBaseVideoWnd::ShowFrameMatting(int iMenuMask, bool bWithParent)
{
    // Where covers cannot be embedded the cover gets this window as its parent, whatever the
    // caller asked for. A cover left without one is handed to the cell or treated as a top-level
    // window in PlaceSearchCover. The new cover is only returned: m_pFrameMatting is not set here,
    // and PlaceMattingCover works on that member.
    const bool bParented = !CWndCoverControl::CanEmbedCovers() || bWithParent;
    auto* pCover = new CFrameMatting(bParented ? this : nullptr, 1);
    pCover->SetMenuMask(iMenuMask);
    connect(pCover, &CFrameMatting::SignalMattingExit, this, &CBaseVideoWnd::OnMattingExit);
    const QPointer<CBaseVideoWnd> self(this);
    // The cover keeps this function and, without a parent, may outlive the window. The guarded
    // pointer then lets the size through unchanged.
    pCover->SetSizeMapper([self](QSize size) { return self ? self->AdjustMattingSize(size) : size; });
    return pCover;
}

void CBaseVideoWnd::OnMattingExit(int iMatType)
{
    EmitWndGeneralEvent(WndEvent_MattingExit, iMatType);
}

bool CBaseVideoWnd::IsMattingActive() const
{
    return m_pFrameMatting && m_pFrameMatting->IsMattingActive();
}

void CBaseVideoWnd::PlaceMattingCover()
{
    if (!IsMattingActive())
        return;

    CFrameMatting* pCover = m_pFrameMatting;
    // Must be read before SetVideoRect replaces it, as the height change is measured against it
    // further down.
    const QRect old = pCover->GetVideoRect();
    const QRect inner = PlaceSearchCover(pCover, CFrameMatting::GetCoverMargins(), pCover->GetEmbedMode() == 1);
    pCover->ScaleSelectRect(inner);
    pCover->SetVideoRect(inner);
    pCover->raise();
    // A change from 400 to 520 pixels in height shows the selection again; one from 400 to 500
    // does not, since the limit itself is not enough.
    if (std::abs(inner.height() - old.height()) > SelectionReshowHeight)
        pCover->ShowSelection(pCover->GetSelectRect());
}

// The cover is larger than the picture by the margins, and the result is the picture's place
// inside the cover. With the picture at (10, 20) sized 640x360 and margins of 5 at the sides and
// 30 above and below, the cover goes to (5, -10) with 650x420, and (5, 30) with 640x360 is
// returned.
QRect CBaseVideoWnd::PlaceSearchCover(CWndCover* pCover, const QMargins& margins, bool bEmbeddable)
{
    const QRect video = m_pCell->GetVideoRect();
    const QPoint pos = video.topLeft() - QPoint(margins.left(), margins.top());
    const QRect coverRect(pos, video.size().grownBy(margins));
    const bool bEmbedded = bEmbeddable && CWndCoverControl::CanEmbedCovers();
    // An embeddable cover without a parent is given to the cell, and on later calls, now under
    // another parent than this window, it only gets a new rectangle. The rest are moved directly:
    // top-level ones in screen coordinates, children in this window's coordinates.
    if (bEmbedded && !pCover->parent()) {
        m_pCell->AddCover(coverRect, pCover);
    } else if (bEmbedded && pCover->parent() != this) {
        m_pCell->SetCoverRect(pCover, coverRect);
    } else if (pCover->isWindow()) {
        pCover->move(m_pCell->mapToGlobal(pos));
        Vicore::CToolWnd::Instance().AddToolWnd(pCover, m_pCell, pos);
    } else {
        pCover->move(m_pCell->mapTo(this, pos));
    }
    pCover->setFixedSize(coverRect.size());
    return {QPoint(margins.left(), margins.top()), video.size()};
}

void CBaseVideoWnd::DropFrameMatting()
{
    if (CFrameMatting* pCover = m_pFrameMatting) {
        // The cell lets go of the cover before Discard takes away its parent and schedules the
        // deletion.
        m_pCell->RemoveCover(pCover);
        Discard(pCover);
    }
    m_pFrameMatting = nullptr;
}

// The line and area cover of a smart search

void CBaseVideoWnd::PlaceMixLineCover()
{
    if (!m_pMixLineCover)
        return;

    CMixLineAndAreaSearchCover* pCover = m_pMixLineCover;
    // The shapes are fitted to the new rectangle before the cover is told of it, the same order as
    // for the matting selection.
    const QRect inner = PlaceSearchCover(pCover, CMixLineAndAreaSearchCover::GetCoverMargins(), true);
    pCover->RestoreScaledShapes(inner);
    pCover->SetVideoRect(inner);
}

void CBaseVideoWnd::DropMixLineCover()
{
    if (CMixLineAndAreaSearchCover* pCover = m_pMixLineCover) {
        m_pCell->RemoveCover(pCover);
        Discard(pCover);
    }
    m_pMixLineCover = nullptr;
}

// The visual tracking cover

CVisualTrackCover* CBaseVideoWnd::ShowVisualTrackCover()
{
    // Created on the first call and reused afterwards, when only its index, size and position are
    // renewed. The cover is returned without a call to show it; ApplyTrackCoverVisible does that.
    if (!m_pVisualTrackCover) {
        m_pVisualTrackCover = new CVisualTrackCover(this);
        // Where covers can be children, one over the picture needs no compositor to be see-through.
        if (CWndCoverControl::CanEmbedCovers())
            m_pVisualTrackCover->setWindowFlags(Qt::Widget | Qt::FramelessWindowHint);
        connect(m_pVisualTrackCover, &CVisualTrackCover::SignalEnterTrackingPoint, this,
                &CBaseVideoWnd::OnSwitchVisualTrackPoint);
        m_pVisualTrackCover->SetEdgeShadeVisible(m_stateRecord.iTrackMode == 0);
    }
    CVisualTrackCover* pCover = m_pVisualTrackCover;
    pCover->SetWndIndex(GetWndIndex());
    const QRect video = m_pCell->GetVideoRect();
    pCover->setFixedSize(video.size());
    // The flags set at creation decide this: as a plain child widget the cover takes window
    // coordinates, otherwise it floats and has to be in the tool window list.
    if (pCover->isWindow()) {
        pCover->move(m_pCell->mapToGlobal(video.topLeft()));
        Vicore::CToolWnd::Instance().AddToolWnd(pCover, m_pCell, video.topLeft());
    } else {
        pCover->move(m_pCell->mapTo(this, video.topLeft()));
    }
    // Repeating this on each call is harmless, because Qt moves a filter that is already installed
    // instead of adding it twice.
    pCover->installEventFilter(this);
    return pCover;
}

void CBaseVideoWnd::DestroyVisualTrackCover()
{
    if (CVisualTrackCover* pCover = m_pVisualTrackCover) {
        Vicore::CToolWnd::Instance().DelToolWnd(pCover);
        pCover->UnInit();
        pCover->setParent(nullptr);
        pCover->deleteLater();
    }
    m_pVisualTrackCover = nullptr;
}

void CBaseVideoWnd::SetVisualTrackVisible(bool bVisible)
{
    if (!m_pVisualTrackCover)
        return;
    m_pVisualTrackCover->SetWndVisible(bVisible);
    ApplyTrackCoverVisible(bVisible);
}

// Needs an existing cover; both callers check for one. Position and margins are worked out anew on
// each show, as the picture and the bars may have changed while the cover was hidden.
void CBaseVideoWnd::ApplyTrackCoverVisible(bool bVisible)
{
    if (!bVisible) {
        m_pVisualTrackCover->SetWndVisible(false);
        return m_pVisualTrackCover->hide();
    }
    m_pVisualTrackCover->show();
    m_pVisualTrackCover->raise();
    UpdateTrackCoverGeometry();
    UpdateTrackCoverMargins();
    UpdateVisualTrackCover();
}

void CBaseVideoWnd::UpdateTrackCoverMargins()
{
    int iTop = 0;
    int iBottom = 0;
    // Both margins start from zero, so a bar that is hidden or absent takes no room. If several
    // visible bars have the same type, the last one found counts.
    for (const CWndCover* pCover : findChildren<CWndCover*>()) {
        if (!pCover->isVisible())
            continue;
        if (pCover->GetCoverType() == CoverType_ToolBar)
            iTop = pCover->height();
        else if (pCover->GetCoverType() == CoverType_BottomBar)
            iBottom = pCover->height();
    }
    m_pVisualTrackCover->SetTopMargin(iTop);
    m_pVisualTrackCover->SetBottomMargin(iBottom);
}

bool CBaseVideoWnd::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    const bool bShown = pEvent->type() == QEvent::Show;
    // Bars that came or went before the tracking cover existed were not passed on to it, so all
    // are counted when it appears.
    if (bShown && m_pVisualTrackCover && pWatched == m_pVisualTrackCover.data())
        UpdateTrackCoverMargins();
    const auto* pCover = qobject_cast<const CWndCover*>(pWatched);
    if (m_pVisualTrackCover && pCover && (bShown || pEvent->type() == QEvent::Hide)) {
        // A bar being hidden still has its height, so zero is passed instead. A tool bar of 32
        // pixels sets the top margin to 32 when shown and to 0 when hidden.
        const int iHeight = bShown ? pCover->height() : 0;
        if (pCover->GetCoverType() == CoverType_ToolBar)
            m_pVisualTrackCover->SetTopMargin(iHeight);
        else if (pCover->GetCoverType() == CoverType_BottomBar)
            m_pVisualTrackCover->SetBottomMargin(iHeight);
    }
    if (pCover && (bShown || pEvent->type() == QEvent::Hide))
        TellMasksOfBar(*pCover, bShown);
    return CBaseWnd::eventFilter(pWatched, pEvent);
}

void CBaseVideoWnd::UpdateTrackCoverGeometry()
{
    CVisualTrackCover* pCover = m_pVisualTrackCover;
    if (!pCover || !GetVideoControl())
        return;

    const QRect video = m_pCell->GetVideoRect();
    pCover->setFixedSize(video.size());
    if (pCover->isWindow())
        pCover->move(m_pCell->mapToGlobal(video.topLeft()));
    else
        pCover->move(m_pCell->mapTo(this, video.topLeft()));
    pCover->SetVideoRect(video);
    pCover->InitBaseRect(video);

    // The scale is picture size over zoomed region: a region 640 wide in a picture 1280 wide gives
    // 2.0. An empty region is skipped, which also keeps the division from zero.
    const QRect zoom = m_zoomManager.GetZoomRect(m_pCell->GetVideoWndId());
    if (zoom.width() > 0 && zoom.height() > 0)
        pCover->SetViewRect(zoom, double(video.width()) / zoom.width(), double(video.height()) / zoom.height());
}

void CBaseVideoWnd::OnSwitchVisualTrackPoint(const QVariant& param1, const QVariant& param2)
{
    // Whoever hears the event may delete this window or its cover, so both are checked before
    // members are touched again. A zoomed picture keeps its tracking view.
    const QPointer<CBaseVideoWnd> self(this);
    EmitWndGeneralEvent(WndEvent_VisualTrackPoint, param1, param2);
    if (self && m_pVisualTrackCover && !m_zoomManager.IsZoomed(m_pCell->GetVideoWndId()))
        m_pVisualTrackCover->ResetTrackView(false);
}

// The covers follow the window, through queued requests

void CBaseVideoWnd::OnUpdateMatting()
{
    if (!IsMattingActive())
        return;
    // Matting is enabled before the cover is placed, and only if one is active already; this
    // request does not start one.
    m_pFrameMatting->SetMattingEnabled(true);
    PlaceMattingCover();
}

void CBaseVideoWnd::OnUpdateMixLineCover()
{
    if (m_pMixLineCover && m_pMixLineCover->isVisible())
        PlaceMixLineCover();
}

void CBaseVideoWnd::OnUpdateTrackCover()
{
    // The cover shows only if its own flag, this window's visibility and the recorded state all
    // agree.
    if (m_pVisualTrackCover)
        ApplyTrackCoverVisible(m_pVisualTrackCover->IsWndVisible() && isVisible() && m_stateRecord.ShowsTrackCover());
}

} // namespace WindowModule
