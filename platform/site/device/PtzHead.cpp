#include "site/device/PtzHead.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

namespace Site {

namespace {

constexpr double SweepSeconds = 10;
constexpr double SampleSeconds = 0.25;
constexpr size_t MaxSamples = 2400;

PtzPosition_t Clamped(const PtzPosition_t& position)
{
    return {std::clamp(position.dPan, -1.0, 1.0), std::clamp(position.dTilt, -1.0, 1.0),
            std::clamp(position.dZoom, 1.0, MaxPtzZoom)};
}

PtzPosition_t Between(const PtzPosition_t& from, const PtzPosition_t& to, double share)
{
    const auto mix = [share](double a, double b) { return a + (b - a) * share; };
    return {mix(from.dPan, to.dPan), mix(from.dTilt, to.dTilt), mix(from.dZoom, to.dZoom)};
}

PtzPosition_t Along(PtzPosition_t from, const std::vector<PtzLeg_t>& legs, double seconds)
{
    for (const PtzLeg_t& leg : legs) {
        if (seconds < leg.dSeconds)
            return Between(from, leg.stuTarget, seconds / leg.dSeconds);
        seconds -= leg.dSeconds;
        from = leg.stuTarget;
    }
    return from;
}

} // namespace

PtzPosition_t CPtzHead::Position(double dNow) const
{
    const double elapsed = std::max(0.0, dNow - m_dStartTime);
    const double round = std::accumulate(m_vecLegs.begin(), m_vecLegs.end(), 0.0,
                                         [](double sum, const PtzLeg_t& leg) { return sum + leg.dSeconds; });
    if (m_bRepeat && round > 0 && elapsed > round)
        return Clamped(Along(m_vecLegs.back().stuTarget, m_vecLegs, std::fmod(elapsed, round)));
    return Clamped(Along(m_stuStart, m_vecLegs, elapsed));
}

void CPtzHead::Drive(double dNow, double dPanRate, double dTiltRate, double dZoomRate)
{
    // The target may lie beyond the end stops; Position holds the head at them.
    const PtzPosition_t from = Position(dNow);
    const PtzPosition_t target{from.dPan + dPanRate * DriveSeconds, from.dTilt + dTiltRate * DriveSeconds,
                               from.dZoom + dZoomRate * DriveSeconds};
    Follow(dNow, {{DriveSeconds, target}}, false);
}

void CPtzHead::GoTo(double dNow, const PtzPosition_t& stuTarget)
{
    Follow(dNow, {{TravelSeconds, Clamped(stuTarget)}}, false);
}

void CPtzHead::Sweep(double dNow)
{
    const PtzPosition_t from = Position(dNow);
    Repeat(dNow, {{SweepSeconds, {1, from.dTilt, from.dZoom}}, {SweepSeconds, {-1, from.dTilt, from.dZoom}}});
}

void CPtzHead::Repeat(double dNow, std::vector<PtzLeg_t> vecLegs)
{
    Follow(dNow, std::move(vecLegs), true);
}

void CPtzHead::Stop(double dNow)
{
    Follow(dNow, {}, false);
}

void CPtzHead::StartRecording(double dNow)
{
    m_recordedUntil = dNow;
    m_vecRecording = {{TravelSeconds, Position(dNow)}};
}

std::vector<PtzLeg_t> CPtzHead::StopRecording(double dNow)
{
    RecordUntil(dNow);
    m_recordedUntil.reset();
    return std::exchange(m_vecRecording, {});
}

void CPtzHead::Follow(double dNow, std::vector<PtzLeg_t> vecLegs, bool bRepeat)
{
    RecordUntil(dNow);
    m_stuStart = Position(dNow);
    m_dStartTime = dNow;
    m_vecLegs = std::move(vecLegs);
    m_bRepeat = bRepeat;
}

void CPtzHead::RecordUntil(double dNow)
{
    while (m_recordedUntil && *m_recordedUntil < dNow && m_vecRecording.size() < MaxSamples) {
        const double next = std::min(*m_recordedUntil + SampleSeconds, dNow);
        m_vecRecording.push_back({next - *m_recordedUntil, Position(next)});
        m_recordedUntil = next;
    }
}

} // namespace Site
