#pragma once

#include <optional>
#include <vector>

namespace Site {

inline constexpr double MaxPtzZoom = 8;

struct PtzPosition_t
{
    double dPan = 0;  ///< -1 left to 1 right
    double dTilt = 0; ///< -1 down to 1 up
    double dZoom = 1; ///< 1 to MaxPtzZoom
};

/// A straight move, or a stay when the head is there already.
struct PtzLeg_t
{
    double dSeconds = 0;
    PtzPosition_t stuTarget;
};

/// The motors of one camera. Nothing ticks: every motion is a list of legs, and the position is worked out for the
/// time that is asked for. Times are seconds on any steady clock.
class CPtzHead
{
public:
    PtzPosition_t Position(double dNow) const;

    /// Rates are per second.
    void Drive(double dNow, double dPanRate, double dTiltRate, double dZoomRate);
    void GoTo(double dNow, const PtzPosition_t& stuTarget);
    /// Sweeps from side to side.
    void Sweep(double dNow);
    /// Follows the legs over and over.
    void Repeat(double dNow, std::vector<PtzLeg_t> vecLegs);
    void Stop(double dNow);

    void StartRecording(double dNow);
    /// The moves since StartRecording, led by the way to where they began.
    std::vector<PtzLeg_t> StopRecording(double dNow);

    /// How long a drive lasts unless it is repeated, so that a lost client cannot leave a camera turning.
    static constexpr double DriveSeconds = 10;
    static constexpr double TravelSeconds = 1;

private:
    void Follow(double dNow, std::vector<PtzLeg_t> vecLegs, bool bRepeat);
    void RecordUntil(double dNow);

    PtzPosition_t m_stuStart;
    double m_dStartTime = 0;
    std::vector<PtzLeg_t> m_vecLegs;
    bool m_bRepeat = false;

    std::optional<double> m_recordedUntil;
    std::vector<PtzLeg_t> m_vecRecording;
};

} // namespace Site
