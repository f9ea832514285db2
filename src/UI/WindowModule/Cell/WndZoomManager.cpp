/*
 * Keeps a digital zoom for each video window and tells its renderer which part of the picture to
 * show. Zoom picks a level, works out a region in picture pixels and publishes it. Panning
 * publishes shifted copies of zoomRect without changing it, until CommitPanRect adopts the shown
 * region as the new start. Renderers and displayRect functions are called while m_mutex is held.
 */
#include "WindowModule/Cell/WndZoomManager.h"

#include "WindowModule/WndTypes.h"
#include "base/video/VideoSurfaceRegistry.h"

#include <QCursor>
#include <QWidget>

namespace WindowModule {

namespace {

constexpr int LevelCount = 10;

// The widget is the parent of the surface registered under the id; null once no such surface
// exists.
const QWidget* SurfaceWidget(Common::VideoWndId_t id)
{
    const Common::CVideoSurface* pSurface = Common::CVideoSurfaceRegistry::Instance().Find(id);
    return pSurface ? qobject_cast<QWidget*>(pSurface->parent()) : nullptr;
}

/// A picture too narrow for ten distinct levels gets fewer.
std::vector<QSize> BuildLevels(const QSize& picture)
{
    // Level 0 is the whole picture: 1920 x 1080 goes 1920, 1728 and so on down to 192 wide. A
    // width of 5 gives 5, 4, 4 and stops at the repeat.
    std::vector<QSize> levels;
    for (int tenths = LevelCount; tenths > 0; --tenths) {
        levels.emplace_back(tenths * picture.width() / LevelCount, tenths * picture.height() / LevelCount);
        if (levels.size() > 1 && levels.back().width() == levels[levels.size() - 2].width())
            break;
    }
    return levels;
}

/// Where the region starts along one axis so that the anchor, a display pixel, stays on the same picture pixel.
int AnchoredStart(int iStart, int iOldExtent, int iNewExtent, int iAnchor, int iDisplayExtent)
{
    // With a 1000 wide region at 0, a new width of 900 and the anchor at 250 of 501 display
    // pixels, the start moves by 100 * 250 / 500 = 50, and picture pixel 500 stays put. A display
    // of one pixel or less would divide by zero.
    const float shift = iDisplayExtent > 1 ? float(iOldExtent - iNewExtent) * iAnchor / (iDisplayExtent - 1) : 0;
    return int(iStart + double(shift) + 0.5);
}

QRect KeepInside(const QRect& region, const QSize& picture)
{
    // A 900 wide region at 150 in a 1000 wide picture is moved back to 100; its size is kept.
    return {QPoint(qBound(0, region.x(), picture.width() - region.width()),
                   qBound(0, region.y(), picture.height() - region.height())),
            region.size()};
}

} // namespace

int CWndZoomManager::AddWnd(Key key, IZoomRenderer* pRenderer, std::function<QRect()> displayRect)
{
    ZoomRecord record;
    // Just the pointer is stored, so the renderer must live until RemoveWnd.
    record.pRenderer = pRenderer;
    record.displayRect = std::move(displayRect);

    const korm::KMutexGuard lock(m_mutex);
    // emplace never replaces: a key already present keeps its record and its zoom, and the call
    // fails.
    return m_records.emplace(key, std::move(record)).second ? WndResult_Ok : WndResult_Failed;
}

int CWndZoomManager::RemoveWnd(Key key)
{
    const korm::KMutexGuard lock(m_mutex);
    return m_records.erase(key) ? WndResult_Ok : WndResult_Failed;
}

bool CWndZoomManager::HasWnd(Key key) const
{
    const korm::KMutexGuard lock(m_mutex);
    return Find(key);
}

int CWndZoomManager::GetZoomLevel(Key key) const
{
    const ZoomRecord* pRecord = Find(key);
    // Level 0 stands both for an unzoomed picture and for an unknown key.
    return pRecord ? pRecord->iLevel : 0;
}

QRect CWndZoomManager::GetZoomRect(Key key) const
{
    const ZoomRecord* pRecord = Find(key);
    return pRecord ? pRecord->shownRect : QRect();
}

bool CWndZoomManager::GetShownArea(Key key, int& x, int& y, int& right, int& bottom) const
{
    const korm::KMutexGuard lock(m_mutex);
    const ZoomRecord* pRecord = Find(key);
    x = y = right = bottom = 0;
    // An unknown key still counts as success, with an area of zeros.
    if (!pRecord)
        return true;

    x = right = pRecord->lastRect.x();
    y = bottom = pRecord->lastRect.y();
    // The list is empty until the first zoom, and the area then stays empty.
    if (pRecord->iLevel < int(pRecord->levels.size())) {
        // The level's rectangle runs from 0 to its extent with both edges counted.
        const QSize level = pRecord->levels[pRecord->iLevel];
        right += level.width() + 1;
        bottom += level.height() + 1;
    }
    return true;
}

bool CWndZoomManager::GetShownAreaInDisplay(Key key, int& x, int& y, int& right, int& bottom) const
{
    // Called before the lock is taken, because it takes the same mutex itself. Its result says
    // nothing about the key, so the record is looked up again below.
    GetShownArea(key, x, y, right, bottom);

    const korm::KMutexGuard lock(m_mutex);
    const ZoomRecord* pRecord = Find(key);
    if (!pRecord)
        return false;
    const QRect display = DisplayRect(key, *pRecord);
    x += display.x();
    right += display.x();
    y += display.y();
    bottom += display.y();
    return true;
}

int CWndZoomManager::ZoomByMouse(Key key, bool bZoomIn)
{
    const korm::KMutexGuard lock(m_mutex);
    ZoomRecord* pRecord = Find(key);
    const QWidget* pWidget = SurfaceWidget(key);
    if (!pRecord || !pWidget)
        return WndResult_Failed;
    // The anchor is a display pixel counted from the corner of the display area, not of the
    // widget.
    const QPoint anchor = pWidget->mapFromGlobal(QCursor::pos()) - DisplayRect(key, *pRecord).topLeft();
    return Zoom(key, *pRecord, bZoomIn ? 1 : -1, anchor, false);
}

int CWndZoomManager::ZoomByWheel(Key key, int iSteps, const QPoint& anchor, bool bCentre)
{
    const korm::KMutexGuard lock(m_mutex);
    ZoomRecord* pRecord = Find(key);
    return pRecord && SurfaceWidget(key) ? Zoom(key, *pRecord, iSteps, anchor, bCentre) : WndResult_Failed;
}

int CWndZoomManager::Zoom(Key key, ZoomRecord& record, int iSteps, const QPoint& anchor, bool bCentre)
{
    const QSize picture = PictureSize(record);
    if (picture.isEmpty())
        return WndResult_Failed;
    // Levels are rebuilt just when a zoom starts from level 0, so they fit the present stream;
    // during a zoom they stay fixed.
    if (record.iLevel == 0) {
        record.levels = BuildLevels(picture);
        record.zoomRect = {QPoint(), picture};
    }

    // The sum is made in 64 bits so that a huge step count cannot overflow: level 8 plus 3 ends at
    // 9 of ten levels.
    const int iLevel = int(qBound<qint64>(0, qint64(record.iLevel) + iSteps, record.levels.size() - 1));
    // At either end there is nothing new to show. Zero steps go on, and with bCentre they move the
    // region to the anchor.
    if (iSteps != 0 && iLevel == record.iLevel)
        return iLevel;
    record.iLevel = iLevel;

    const QSize size = record.levels[iLevel];
    const QRect old = record.zoomRect;
    const QSize display = DisplayRect(key, record).size();
    if (iSteps >= 0 && bCentre) {
        // Here the anchor is used unscaled, as a picture position: 960 with an extent of 1728
        // starts at 96.
        const auto centredStart = [](int iAnchor, int iExtent) { return int(double(iAnchor - iExtent / 2) + 0.5); };
        record.zoomRect = {QPoint(centredStart(anchor.x(), size.width()), centredStart(anchor.y(), size.height())),
                           size};
    } else {
        const QRect region(QPoint(AnchoredStart(old.x(), old.width(), size.width(), anchor.x(), display.width()),
                                  AnchoredStart(old.y(), old.height(), size.height(), anchor.y(), display.height())),
                           size);
        // Zooming in keeps the anchor where it is, wherever that puts the region; a larger one must fit the picture.
        record.zoomRect = iSteps < 0 ? KeepInside(region, picture) : region;
    }
    Publish(key, record, record.zoomRect);
    return iLevel;
}

void CWndZoomManager::ResetZoom(Key key)
{
    const korm::KMutexGuard lock(m_mutex);
    if (ZoomRecord* pRecord = Find(key)) {
        pRecord->iLevel = 0;
        // A null rectangle makes PanZoomRect fail until the next zoom.
        pRecord->zoomRect = {};
        // right() of a null QRect is -1, so the renderer receives 0, 0, 0, 0.
        Show(key, *pRecord, {});
    }
}

int CWndZoomManager::PanZoomRect(Key key, int x1, int y1, int x2, int y2)
{
    const korm::KMutexGuard lock(m_mutex);
    ZoomRecord* pRecord = Find(key);
    if (!pRecord || pRecord->zoomRect.isNull() || !SurfaceWidget(key))
        return WndResult_Failed;
    const QSize picture = PictureSize(*pRecord);
    const QRect display = DisplayRect(key, *pRecord);
    if (picture.isEmpty() || display.isEmpty())
        return WndResult_Failed;

    // The shift is applied to the unchanged zoomRect, so the points must span the whole drag, not
    // the last move. From x = 100 to 80 on a 960 wide display, a 1920 wide picture shifts by 20 *
    // 1920 / 960 = 40.
    const QPoint shift((x1 - x2) * picture.width() / display.width(), (y1 - y2) * picture.height() / display.height());
    const QRect region = KeepInside(pRecord->zoomRect.translated(shift), picture);
    // The stream may have become smaller than the region since the zoom began.
    if (QRect(QPoint(), picture).contains(region))
        Publish(key, *pRecord, region);
    return WndResult_Ok;
}

int CWndZoomManager::CommitPanRect(Key key, int left, int top, int right, int bottom)
{
    const korm::KMutexGuard lock(m_mutex);
    ZoomRecord* pRecord = Find(key);
    // The coordinates serve only for this test; the region adopted is the one last shown.
    if (!pRecord || pRecord->iLevel == 0 || (left == 1 && top == 1 && right == 1 && bottom == 1))
        return WndResult_Failed;
    pRecord->zoomRect = pRecord->shownRect;
    return WndResult_Ok;
}

CWndZoomManager::ZoomRecord* CWndZoomManager::Find(Key key)
{
    // Casting const away is legal, as this overload runs on a non-const manager.
    return const_cast<ZoomRecord*>(std::as_const(*this).Find(key));
}

const CWndZoomManager::ZoomRecord* CWndZoomManager::Find(Key key) const
{
    const auto record = m_records.find(key);
    return record == m_records.end() ? nullptr : &record->second;
}

QSize CWndZoomManager::PictureSize(const ZoomRecord& record)
{
    QSize size;
    // Failure gives an invalid size, for which isEmpty() is true; callers test that before they
    // divide or build levels.
    return record.pRenderer && record.pRenderer->GetPictureSize(size.rwidth(), size.rheight()) ? size : QSize();
}

QRect CWndZoomManager::DisplayRect(Key key, const ZoomRecord& record)
{
    // Asked anew on each call, so a moved or resized display area is followed. Without a function
    // the whole surface widget counts.
    if (record.displayRect)
        return record.displayRect();
    const QWidget* pWidget = SurfaceWidget(key);
    return pWidget ? pWidget->rect() : QRect();
}

void CWndZoomManager::Publish(Key key, ZoomRecord& record, const QRect& region)
{
    record.lastRect = region;
    Show(key, record, region);
}

void CWndZoomManager::Show(Key key, ZoomRecord& record, const QRect& region)
{
    record.shownRect = region;
    // QRect::right() is the last pixel inside, so 1 is added for an exclusive edge: 96 with width
    // 1728 gives 1823 + 1 = 1824.
    if (record.pRenderer)
        record.pRenderer->SetDisplayRegion({region.x(), region.y(), region.right() + 1, region.bottom() + 1}, key,
                                           true);
}

} // namespace WindowModule
