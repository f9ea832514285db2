/*
 * Places covers on the video surface, on the cell, or as floating tool windows, and lists them by
 * guarded pointer. CanEmbedCovers decides between floating and embedding. For embedded covers,
 * SetCoversAttached moves the re-creatable ones between surface and cell, and m_bAttached tells
 * AddCover where the next one belongs.
 */
#include "WindowModule/Cover/WndCoverControl.h"

#include "WindowModule/Cover/WndCover.h"
#include "facade/ToolWnd.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace WindowModule {

CWndCoverControl::CWndCoverControl(QWidget* pSurface, QWidget* pCell) : m_pSurface(pSurface), m_pCell(pCell) {}

bool CWndCoverControl::CanEmbedCovers()
{
    // Worked out once, at the first call, so the answer stays the same even if screens change
    // later. Ratios of 1 and 1.5 give false; 1.25 on each screen gives true.
    static const bool bSameRatio = [] {
        const QList<QScreen*> screens = QGuiApplication::screens();
        return std::all_of(screens.begin(), screens.end(), [&](const QScreen* pScreen) {
            return qFuzzyCompare(pScreen->devicePixelRatio(), screens.first()->devicePixelRatio());
        });
    }();
    return bSameRatio;
}

void CWndCoverControl::AddCover(const QRect& rect, CWndCover* pCover)
{
    if (!pCover || (pCover->parent() && CanEmbedCovers()))
        return;

    if (!CanEmbedCovers()) {
        pCover->setParent(m_pCell, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
        pCover->setAttribute(Qt::WA_TranslucentBackground);
    } else if (!m_bAttached && pCover->IsReCreatable()) {
        // The cell takes the cover while the covers are off the surface.
        pCover->DetachFromWindow(m_pCell);
    } else {
        pCover->AttachToWindow(m_pSurface);
    }
    // Comes after the parent and flags are chosen, because SetCoverGeometry reads both to tell a
    // floating cover from an embedded one.
    pCover->SetCoverGeometry(rect);
    m_covers.emplace_back(pCover);
}

void CWndCoverControl::RemoveCover(CWndCover* pCover)
{
    if (!IsListed(pCover))
        return;
    // Ends the following that SetCoverGeometry set up if the cover floats.
    Vicore::CToolWnd::Instance().DelToolWnd(pCover);
    pCover->DetachFromWindow();
    // Entries whose cover has been deleted elsewhere are dropped in the same pass.
    const auto isGone = [pCover](const QPointer<CWndCover>& pListed) { return !pListed || pListed == pCover; };
    m_covers.erase(std::remove_if(m_covers.begin(), m_covers.end(), isGone), m_covers.end());
}

void CWndCoverControl::SetCoverRect(CWndCover* pCover, const QRect& rect)
{
    if (IsListed(pCover))
        pCover->SetCoverGeometry(rect);
}

void CWndCoverControl::SetCoversAttached(bool bAttached)
{
    if (!CanEmbedCovers())
        return;

    // Stored before the signals go out, so that a cover added in answer to one gets the new place.
    m_bAttached = bAttached;
    // A copy, because the window answers the signal by removing and adding covers.
    for (const QPointer<CWndCover>& pCover : std::vector(m_covers)) {
        // Checked against the live list, as an earlier signal may have removed or deleted this
        // cover.
        if (!IsListed(pCover) || !pCover->IsReCreatable() || pCover->IsAttached() == bAttached)
            continue;
        // Kept because setParent moves a widget to the origin of its new parent.
        const QRect rect = pCover->geometry();
        if (bAttached)
            pCover->AttachToWindow(m_pSurface);
        else
            pCover->DetachFromWindow(m_pCell);
        pCover->SetCoverGeometry(rect);
        emit pCover->sgnReCreate(bAttached);
    }
}

bool CWndCoverControl::IsListed(const CWndCover* pCover) const
{
    // The null test matters: a deleted cover leaves a null entry, which a null argument would
    // match.
    return pCover && std::find(m_covers.begin(), m_covers.end(), pCover) != m_covers.end();
}

} // namespace WindowModule
