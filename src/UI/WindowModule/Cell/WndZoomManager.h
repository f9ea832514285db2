#pragma once

#include "api/video/VideoRecords.h"
#include "base/Mutex.h"
#include "base/video/VideoSurface.h"

#include <QRect>

#include <functional>
#include <map>
#include <vector>

namespace WindowModule {

/// What the zoom store needs of a video control.
class IZoomRenderer
{
public:
    virtual bool GetPictureSize(int& iWidth, int& iHeight) = 0;
    /// A region of zeros shows the whole picture. Must not call back into the store.
    virtual bool SetDisplayRegion(const VideoLogical::DisplayRegion_t& region, Common::VideoWndId_t videoWndId,
                                  bool bEnable) = 0;

protected:
    ~IZoomRenderer() = default;
};

/// Digital zoom: works out which region of the picture each surface shows. Level n shows (10 - n) tenths of it.
/// Regions are ordinary rectangles, so their right and bottom edges are x + width and y + height.
class CWndZoomManager
{
public:
    using Key = Common::VideoWndId_t;

    /// displayRect gives the picture's place in the surface. Fails when the surface is registered already.
    int AddWnd(Key key, IZoomRenderer* pRenderer, std::function<QRect()> displayRect);
    int RemoveWnd(Key key);
    bool HasWnd(Key key) const;

    int GetZoomLevel(Key key) const;
    bool IsZoomed(Key key) const { return GetZoomLevel(key) > 0; }
    /// The region that the renderer shows; null before the first zoom and after a reset.
    QRect GetZoomRect(Key key) const;
    bool GetShownArea(Key key, int& x, int& y, int& right, int& bottom) const;
    bool GetShownAreaInDisplay(Key key, int& x, int& y, int& right, int& bottom) const;

    // Both return the level afterwards, or -1 when there is no picture to zoom.
    /// One level in or out, keeping the point under the mouse in place.
    int ZoomByMouse(Key key, bool bZoomIn);
    /// Several levels. The anchor stays in place; with bCentre it is in picture pixels and becomes the centre, and
    /// the region may then reach beyond the picture. Only zooming out keeps the region inside.
    int ZoomByWheel(Key key, int iSteps, const QPoint& anchor, bool bCentre);
    void ResetZoom(Key key);

    /// Shows the region moved by a drag from the press point (x1, y1); each move is measured from the drag's start.
    int PanZoomRect(Key key, int x1, int y1, int x2, int y2);
    /// Ends a drag, so that the next one starts from what is shown. Refused when all four values are 1.
    int CommitPanRect(Key key, int left, int top, int right, int bottom);

private:
    struct ZoomRecord
    {
        IZoomRenderer* pRenderer = nullptr;
        std::function<QRect()> displayRect;
        std::vector<QSize> levels;
        int iLevel = 0;
        QRect zoomRect;  // where a drag starts from
        QRect shownRect; // what the renderer was told last
        QRect lastRect;  // the region computed last, which a reset leaves as it was
    };

    ZoomRecord* Find(Key key);
    const ZoomRecord* Find(Key key) const;
    static QSize PictureSize(const ZoomRecord& record);
    static QRect DisplayRect(Key key, const ZoomRecord& record);
    static int Zoom(Key key, ZoomRecord& record, int iSteps, const QPoint& anchor, bool bCentre);
    static void Publish(Key key, ZoomRecord& record, const QRect& region);
    static void Show(Key key, ZoomRecord& record, const QRect& region);

    mutable korm::KMutex m_mutex;
    std::map<Key, ZoomRecord> m_records;
};

} // namespace WindowModule
