#pragma once

#include "WindowModule/Cover/WndCoverControl.h"
#include "base/video/VideoSurface.h"

#include <QRegion>
#include <QWidget>

#include <map>

namespace WindowModule {

class CWindow;

/// A video surface with its covers and the holes cut into it.
class CVideoWindow : public QWidget
{
    Q_OBJECT

public:
    static constexpr int AllRegions = -1;

    explicit CVideoWindow(QWidget* pParent = nullptr);

    /// The id that the logic layer draws to.
    Common::VideoWndId_t GetWinId() const;
    void SetCursor(const QCursor& cursor);
    void SetSurfaceVisible(bool bVisible);
    void ResizeNativeWindow();

    // The picture
    void SetPictureRect(const QRect& rect);
    QImage GetLastFrame() const;
    void ClearLastFrame();

    // Holes through which the widgets underneath show
    Q_INVOKABLE int AddClipRegionRect(const QRegion& rc);
    Q_INVOKABLE void UpdateClipRegionRect(int id, const QRegion& rc);
    Q_INVOKABLE void DelRegion(int id, bool bMaskRg);

    // Covers
    static bool CanEmbedCovers() { return CWndCoverControl::CanEmbedCovers(); }
    void AddCover(const QRect& rect, CWndCover* pCover) { m_coverControl.AddCover(rect, pCover); }
    void RemoveCover(CWndCover* pCover) { m_coverControl.RemoveCover(pCover); }
    void SetCoverRect(CWndCover* pCover, const QRect& rect) { m_coverControl.SetCoverRect(pCover, rect); }
    void SetCoversAttached(bool bAttached) { m_coverControl.SetCoversAttached(bAttached); }

signals:
    /// iType is a SurfaceEvent_e.
    void SignalWindowMouseEvent(int iType, QEvent* pEvent);

protected:
    void resizeEvent(QResizeEvent* pEvent) override;

private:
    void ApplyMask();
    void PassFocusUpwards();

    CWindow* const m_pWindow;
    CWndCoverControl m_coverControl;
    std::map<int, QRegion> m_clipRegions;
};

} // namespace WindowModule
