/*
 * Moves within an open playback and works out its position and range, mostly by acting on the
 * player's clock. Playbacks in a group share one clock, so direction, speed, pause and step given
 * to the group reach its members together. Interface times are whole seconds, while the player and
 * the footage count in finer units, so values are scaled by Second on the way in and out. Without
 * an open player, controls that need one refuse and the getters return a fallback.
 */
#include "logic/playback/Playback.h"

#include <QDateTime>

#include <list>

using namespace PlaybackLogical;
using Media::Ms;
using Media::Second;

/// A clock, and the playbacks that follow it. GUI thread only.
class PlaybackLogical::CPlayGroup
{
public:
    // The address of the list element is the handle. A std::list keeps it unchanged while other
    // groups open and close.
    static CPlayGroup* Open() { return &OpenGroups().emplace_back(); }

    /// A window may still hold the handle of a group that another has closed.
    static bool IsOpen(const CPlayGroup* pGroup)
    {
        // Compares addresses only and does not look into pGroup, so a handle already closed, or
        // null, simply yields false.
        return std::any_of(OpenGroups().begin(), OpenGroups().end(),
                           [=](const auto& group) { return &group == pGroup; });
    }

    static void Close(const CPlayGroup* pGroup)
    {
        OpenGroups().remove_if([=](const CPlayGroup& group) { return &group == pGroup; });
    }

    // Shared, because the players of the members hold the clock as well.
    const std::shared_ptr<Media::CPlayClock> pClock = std::make_shared<Media::CPlayClock>();
    // Bare pointers: a playback takes itself out through LeaveGroup when it stops, which its
    // destructor also does.
    std::set<Logic::CPlayback*> members;

private:
    static std::list<CPlayGroup>& OpenGroups()
    {
        static std::list<CPlayGroup> groups;
        return groups;
    }
};

namespace Logic {

namespace {

bool IsValidSpeed(float fSpeed)
{
    // NaN fails both comparisons and so is no valid speed.
    return fSpeed >= Media::CFootagePlayer::SlowestSpeed && fSpeed <= Media::CFootagePlayer::FastestSpeed;
}

} // namespace

int CPlayback::Pause()
{
    if (!m_pPlayer)
        return ResultCode::NotAvailable;
    m_pPlayer->Clock()->SetPaused(true);
    return ResultCode::Success;
}

int CPlayback::StepFrame()
{
    if (!m_pPlayer)
        return ResultCode::NotAvailable;
    m_pPlayer->Clock()->RequestStep();
    return ResultCode::Success;
}

int CPlayback::SetPlaySpeed(float fSpeed)
{
    if (!m_pPlayer)
        return ResultCode::NotAvailable;
    if (!IsValidSpeed(fSpeed))
        return ResultCode::InvalidParameter;
    // The speed is set before the pause is lifted, so play does not resume at the old speed.
    m_pPlayer->Clock()->SetSpeed(fSpeed);
    m_pPlayer->Clock()->SetPaused(false);
    return ResultCode::Success;
}

int CPlayback::SetPlayDirection(bool bBackward)
{
    if (m_pPlayer)
        m_pPlayer->Clock()->SetBackward(bBackward);
    // A change of direction also returns to speed 1 and lifts a pause. Without a player this call
    // supplies the NotAvailable.
    return SetPlaySpeed(1);
}

int CPlayback::Seek(const SeekParam_t& param)
{
    if (!m_pPlayer)
        return ResultCode::NotAvailable;
    // Checked before anything is changed, so a refused seek leaves direction and position alone.
    if (!IsValidSpeed(param.fSpeed))
        return ResultCode::InvalidParameter;
    m_pPlayer->Clock()->SetBackward(param.bBackward);
    m_pPlayer->Seek(param.tTime * Second);
    return SetPlaySpeed(param.fSpeed);
}

bool CPlayback::SetPlayPos(float fPos)
{
    const auto pFootage = m_pPlayer ? m_pPlayer->Footage() : nullptr;
    // Written as a negated range so that NaN is refused too.
    if (!pFootage || pFootage->IsEmpty() || !(fPos >= 0 && fPos <= 1))
        return false;
    // With footage from 100000 to 200000, 0.25 gives 125000. Position 1 gives 200000, which the
    // next line moves to 199999, as the end itself is no longer part of the footage.
    const Ms time = pFootage->Begin() + std::llround(double(fPos) * double(pFootage->End() - pFootage->Begin()));
    m_pPlayer->Seek(std::min(time, pFootage->End() - 1));
    return true;
}

int CPlayback::SetPlayMode(int iQuarterTurns)
{
    if (iQuarterTurns < 0 || iQuarterTurns > 3)
        return ResultCode::InvalidParameter;
    // Changes only the picture settings, so it works without an open player.
    Set(&Media::PictureSettings_t::quarterTurns, iQuarterTurns);
    return ResultCode::Success;
}

int CPlayback::SetPlayConfigMode(VideoLogical::PlayPriority_e eMode)
{
    using VideoLogical::PlayPriority_e;
    m_dKeyFrameSpeed = eMode == PlayPriority_e::Fluency ? 32 : eMode == PlayPriority_e::Balance ? 16 : 8;
    if (m_pPlayer)
        m_pPlayer->SetKeyFrameSpeed(m_dKeyFrameSpeed);
    return ResultCode::Success;
}

float CPlayback::GetPlayPos() const
{
    const auto pFootage = m_pPlayer ? m_pPlayer->Footage() : nullptr;
    if (!pFootage || pFootage->IsEmpty())
        return 0;
    const double dDone = double(m_pPlayer->Position() - pFootage->Begin());
    // The position can lie outside the footage, for instance before a start time has been
    // corrected, so the share is held between 0 and 1.
    return float(std::clamp(dDone / double(pFootage->End() - pFootage->Begin()), 0.0, 1.0));
}

int64_t CPlayback::GetPlayTime() const
{
    if (!m_pPlayer)
        return 0;
    // Until the footage is open, the position is only what was asked for.
    const auto pFootage = m_pPlayer->Footage();
    return pFootage->IsEmpty() && m_pPlayer->Position() >= Ms(UINT32_MAX) * Second ? 0 : m_pPlayer->Position() / Second;
}

int CPlayback::GetPlayTimeDst() const
{
    if (!m_pPlayer || m_request.IsLocalFile())
        return -1;
    // Depends on the local time zone of this computer; -1 stands for no answer.
    return QDateTime::fromSecsSinceEpoch(GetPlayTime()).isDaylightTime() ? 1 : 0;
}

int64_t CPlayback::GetFileTimeOffset() const
{
    // -1 means nothing is open, so a position before the begin is reported as 0 and not as a
    // negative offset.
    return m_pPlayer ? std::max<int64_t>(GetPlayTime() - GetPlayRange().tBegin, 0) : -1;
}

PlayRange_t CPlayback::GetPlayRange() const
{
    const auto pFootage = m_pPlayer ? m_pPlayer->Footage() : nullptr;
    // The begin is rounded down and the end up, so the whole seconds cover all the footage. At
    // 1000 units a second, 100400 to 160200 becomes 100 to 161.
    if (pFootage && !pFootage->IsEmpty())
        return {pFootage->Begin() / Second, (pFootage->End() + Second - 1) / Second};

    // The player's thread has not opened it yet.
    const auto& vecRecords = m_request.vecRecords;
    // A requested range goes before the extent of the records.
    if (m_request.times.tEnd > m_request.times.tBegin || vecRecords.empty())
        return {m_request.times.tBegin, m_request.times.tEnd};
    return {vecRecords.front().tBegin, vecRecords.back().tEnd};
}

PlayRange_t CPlayback::GetFileTimeRange() const
{
    const auto pFootage = m_pPlayer ? m_pPlayer->Footage() : nullptr;
    const Media::Span_t* pSpan = pFootage ? pFootage->At(m_pPlayer->Position()) : nullptr;
    // Between two spans, or before the footage is open, the whole range stands in for the current
    // file.
    return pSpan ? PlayRange_t{pSpan->begin / Second, (pSpan->end + Second - 1) / Second} : GetPlayRange();
}

std::string CPlayback::GetRangeText() const
{
    const auto pFootage = m_pPlayer ? m_pPlayer->Footage() : nullptr;
    const Media::Span_t* pSpan = pFootage ? pFootage->At(m_pPlayer->Position()) : nullptr;
    if (!pSpan)
        return {};
    // Gives the length of the current span, not its place in time: 90.5 seconds become
    // "npt=0-90.500".
    return "npt=0-" + QString::number(double(pSpan->end - pSpan->begin) / Second, 'f', 3).toStdString();
}

CPlayGroup* CPlayback::OpenPlayGroup()
{
    return CPlayGroup::Open();
}

bool CPlayback::ClosePlayGroup(CPlayGroup* pGroup)
{
    if (!CPlayGroup::IsOpen(pGroup))
        return false;
    // LeaveGroup erases the member from this set, so the loop takes the first one anew each time
    // instead of iterating. The group may be destroyed only once it is empty, as members point to
    // it.
    while (!pGroup->members.empty())
        (*pGroup->members.begin())->LeaveGroup();
    CPlayGroup::Close(pGroup);
    return true;
}

bool CPlayback::SetMultiPlay(CPlayGroup* pGroup)
{
    if (pGroup == m_pGroup)
        return true;
    // Joining needs an open player to take the clock; a null group means leaving and needs none.
    if (pGroup && (!m_pPlayer || !CPlayGroup::IsOpen(pGroup)))
        return false;

    LeaveGroup();
    m_pGroup = pGroup;
    if (pGroup) {
        pGroup->members.insert(this);
        m_pPlayer->SetClock(pGroup->pClock);
    }
    return true;
}

bool CPlayback::DelFromPlayGroup(CPlayGroup* pGroup)
{
    // Null is refused explicitly, because for a playback without a group it would equal m_pGroup
    // and count as success.
    return pGroup && pGroup == m_pGroup && SetMultiPlay(nullptr);
}

bool CPlayback::SetPlayGroupDirect(CPlayGroup* pGroup, bool bBackward)
{
    if (!CPlayGroup::IsOpen(pGroup))
        return false;
    pGroup->pClock->SetBackward(bBackward);
    return true;
}

bool CPlayback::SetPlayGroupSpeed(CPlayGroup* pGroup, float fSpeed)
{
    if (!CPlayGroup::IsOpen(pGroup) || !IsValidSpeed(fSpeed))
        return false;
    // Unlike SetPlaySpeed, this does not lift a pause.
    pGroup->pClock->SetSpeed(fSpeed);
    return true;
}

bool CPlayback::PausePlayGroup(CPlayGroup* pGroup, bool bPause)
{
    if (!CPlayGroup::IsOpen(pGroup))
        return false;
    pGroup->pClock->SetPaused(bPause);
    return true;
}

bool CPlayback::StepPlayGroup(CPlayGroup* pGroup)
{
    if (!CPlayGroup::IsOpen(pGroup))
        return false;
    pGroup->pClock->RequestStep();
    return true;
}

void CPlayback::LeaveGroup()
{
    if (!m_pGroup)
        return;
    // Both sides of the link are cut together, then the player gives up the group's clock. Stop
    // calls this while m_pPlayer is still set.
    std::exchange(m_pGroup, nullptr)->members.erase(this);
    m_pPlayer->SetClock(nullptr);
}

} // namespace Logic
