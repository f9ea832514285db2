#include "WindowModule/Cell/VideoWindow.h"

#include "WindowModule/Cell/Window.h"

namespace WindowModule {

CVideoWindow::CVideoWindow(QWidget* pParent)
    : QWidget(pParent), m_pWindow(new CWindow(this)), m_coverControl(m_pWindow, pParent ? pParent : this)
{
    connect(m_pWindow, &CWindow::SignalWindowMouseEvent, this, &CVideoWindow::SignalWindowMouseEvent);
}

Common::VideoWndId_t CVideoWindow::GetWinId() const
{
    return m_pWindow->Surface().Id();
}

void CVideoWindow::SetCursor(const QCursor& cursor)
{
    m_pWindow->setCursor(cursor);
}

void CVideoWindow::SetSurfaceVisible(bool bVisible)
{
    SetCoversAttached(bVisible);
    if (!bVisible && m_pWindow->hasFocus())
        PassFocusUpwards();
    setVisible(bVisible);
}

void CVideoWindow::ResizeNativeWindow()
{
    m_pWindow->resize(size());
}

void CVideoWindow::SetPictureRect(const QRect& rect)
{
    // A hidden widget gets its resize event late, but the player asks for the size before the surface shows.
    ResizeNativeWindow();
    m_pWindow->SetPictureRect(rect);
}

QImage CVideoWindow::GetLastFrame() const
{
    return m_pWindow->Surface().Frame();
}

void CVideoWindow::ClearLastFrame()
{
    m_pWindow->Surface().Clear();
}

int CVideoWindow::AddClipRegionRect(const QRegion& rc)
{
    // The number of regions stored, unless a live region has that id: its holder must not lose it.
    int id = int(m_clipRegions.size());
    if (m_clipRegions.count(id))
        id = m_clipRegions.rbegin()->first + 1;
    m_clipRegions[id] = rc;
    ApplyMask();
    return id;
}

void CVideoWindow::UpdateClipRegionRect(int id, const QRegion& rc)
{
    if (const auto region = m_clipRegions.find(id); region != m_clipRegions.end()) {
        region->second = rc;
        ApplyMask();
    }
}

void CVideoWindow::DelRegion(int id, bool bMaskRg)
{
    if (id == AllRegions)
        m_clipRegions.clear();
    else
        m_clipRegions.erase(id);
    if (bMaskRg)
        ApplyMask();
}

void CVideoWindow::resizeEvent(QResizeEvent*)
{
    ResizeNativeWindow();
    ApplyMask();
}

void CVideoWindow::ApplyMask()
{
    if (m_clipRegions.empty())
        return m_pWindow->clearMask();

    QRegion holes;
    for (const auto& [id, region] : m_clipRegions)
        holes += region;
    // The part of a hole beyond the window is added to the mask, where it shows nothing.
    const QRegion mask = QRegion(rect()).xored(holes);
    // An empty mask would show the whole surface.
    m_pWindow->setMask(mask.isEmpty() ? QRegion(0, 0, 1, 1) : mask);
}

// Left to itself Qt would move the focus out of the player area, and the area's keys would stop working.
void CVideoWindow::PassFocusUpwards()
{
    QWidget* pAncestor = parentWidget();
    while (pAncestor && pAncestor->focusPolicy() == Qt::NoFocus)
        pAncestor = pAncestor->parentWidget();
    if (pAncestor)
        pAncestor->setFocus();
}

} // namespace WindowModule
