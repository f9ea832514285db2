#pragma once

#include <QWidget>

namespace WindowModule {

enum CoverType_e : int {
    CoverType_Plain = 0,
    CoverType_SleepDeviceMask = 1,
    CoverType_WillSleepMask = 2,
    CoverType_ToolBar = 3,
    CoverType_BottomBar = 4,
    CoverType_RightBar = 5,
    CoverType_CapturePicture = 6,
    CoverType_Overlay = 7,
    CoverType_AudioState = 8,
};

/// A widget laid over a window's picture; what it leaves unpainted shows the video. Hand it to the cell's AddCover,
/// which chooses its parent and its window flags.
class CWndCover : public QWidget
{
    Q_OBJECT

public:
    explicit CWndCover(QWidget* pParent = nullptr);

    virtual CoverType_e GetCoverType() const { return CoverType_Plain; }

    /// Makes the cover a child of a video surface, or of the cell while that surface is hidden.
    void AttachToWindow(QWidget* pSurface);
    void DetachFromWindow(QWidget* pCell = nullptr);
    bool IsAttached() const { return m_bAttached; }

    /// A cover that is not re-creatable stays on the surface, and so disappears with the picture.
    void SetReCreatable(bool bReCreatable) { m_bReCreatable = bReCreatable; }
    bool IsReCreatable() const { return m_bReCreatable; }

    /// The rectangle is in the coordinates of the parent, also for a cover that floats over it.
    void SetCoverGeometry(const QRect& rect);
    void ClearToolWindowFlags();

signals:
    /// The picture under the cover appeared or disappeared, so the window may want to build the cover anew.
    void sgnReCreate(bool bAttchWindow);

private:
    void MoveInto(QWidget* pParent);

    bool m_bAttached = false;
    bool m_bReCreatable = true;
};

} // namespace WindowModule
