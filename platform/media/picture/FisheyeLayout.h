#pragma once

#include "api/video/Fisheye.h"

#include <QRectF>

namespace Media {

/// The panes of a dewarped fisheye picture and where each of them looks.
class CFisheyeLayout
{
public:
    using Kind_e = VideoLogical::FisheyePane_t::Kind_e;

    /// Angles are in degrees; tilt is positive above the horizon.
    struct Pane_t
    {
        Kind_e kind = Kind_e::Circle;
        QRectF place; ///< fractions of the picture rectangle
        double pan = 0;
        double tilt = 0;
        double fieldOfView = 0; ///< from side to side
    };

    void SetCircle(const VideoLogical::FisheyeCircle_t& circle) { m_circle = circle; }
    /// The lens's circle in the pixels of a picture.
    QRectF CircleIn(const QSize& picture) const;

    /// False for an unknown mode.
    bool SetMode(Common::FISH_MOUNT_MODE mount, Common::FISH_SHOWMODES_BASE show);
    bool IsOn() const { return !m_panes.empty(); }
    const std::vector<Pane_t>& Panes() const { return m_panes; }

    /// Where in the circle (-1 to 1 on both axes) a point of a pane (0 to 1) is seen. aspect is width by height.
    QPointF Locate(const Pane_t& pane, const QPointF& point, double aspect) const;

    // The mouse, in fractions of the picture rectangle
    void Select(const QPointF& point);
    void Drag(const QPointF& moved);
    void Zoom(int steps);

    std::vector<VideoLogical::FisheyeEptz_t> Save() const;
    void Restore(const std::vector<VideoLogical::FisheyeEptz_t>& entries);

private:
    void Limit(Pane_t& pane) const;

    VideoLogical::FisheyeCircle_t m_circle;
    Common::FISH_MOUNT_MODE m_mount = Common::FISH_MOUNT_MODE::None;
    std::vector<Pane_t> m_panes;
    std::size_t m_selected = 0;
};

} // namespace Media
