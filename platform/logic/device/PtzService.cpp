/*
 * Carries out one user's PTZ commands on the cameras of the site. Most commands build a notice
 * with Answer and pass it to Command, which checks the right, reports a lock that was lost, runs
 * the work and puts the outcome into the notice. Two maps under m_mutex remember the locks this
 * user holds and the last direction command of each channel. The site remains the authority on who
 * holds a lock, and the map of locks is the service's own record of it. That record is what Stop
 * uses to give the locks back at logout.
 */
#include "logic/device/PtzService.h"

#include "site/device/PtzCameras.h"

#include <algorithm>
#include <cmath>

namespace DeviceFuncLogical {

using GroupLogical::ChannelRight_e;
using Site::CPtzCameras;

namespace {

/// Pan and tilt, in the order of PtzDirection_e.
constexpr std::pair<int, int> Headings[] = {{0, 0},  {0, 1},   {0, -1}, {-1, 0}, {1, 0},
                                            {-1, 1}, {-1, -1}, {1, 1},  {1, -1}};

/// In ranges of travel per second.
double Rate(int speed, bool stop)
{
    // The lowest speed gives 0.3 and each step above it adds 0.1, so a speed four steps above
    // MinPtzSpeed gives 0.7. Speeds outside the range are clamped to its ends, and a stop gives 0
    // whatever the speed.
    constexpr double Slowest = 0.3;
    constexpr double PerStep = 0.1;
    return stop ? 0 : Slowest + PerStep * (std::clamp(speed, MinPtzSpeed, MaxPtzSpeed) - MinPtzSpeed);
}

// A free camera has an empty user name in its lock, and the notice then carries that empty name
// too.
void NameHolder(IPtzObserver::Param& notice, const Site::PtzLock_t& holder)
{
    notice.strLockUser = holder.strUser;
    notice.strLockDomain = holder.strDomain;
    notice.iLockLevel = holder.iLevel;
}

/// These have a notice of their own for a refusal by the lock.
bool IsMoveOrSwitch(PtzNotice_e kind)
{
    return kind == PtzNotice_e::Direction || kind == PtzNotice_e::Zoom || kind == PtzNotice_e::Light
           || kind == PtzNotice_e::Wiper || kind == PtzNotice_e::Rotation;
}

} // namespace

// Logout reaches Stop through the subscription, so the locks go back even when nobody stops the
// service by hand. A second Stop finds the map empty and does nothing.
void CPtzService::Start()
{
    CDeviceService::Start();
    Subscribe<Logic::SessionEvent_e>([this](Logic::SessionEvent_e event) {
        if (event == Logic::SessionEvent_e::LoggedOut)
            Stop();
    });
}

void CPtzService::Stop()
{
    // The map is emptied under the mutex, but the site is called after the unlock, so no site call
    // runs while the mutex is held.
    std::unique_lock lock(m_mutex);
    const auto locks = std::exchange(m_mapLocks, {});
    lock.unlock();
    for (const auto& entry : locks) {
        // The site may be gone by now, and then there is no lock left to return. ResultOf turns a
        // failure into a code that is ignored here, so one camera that refuses does not keep the
        // others locked.
        const HeldLock_t& held = entry.second;
        if (const auto pSite = held.pSite.lock())
            Logic::ResultOf([&] { pSite->Module<CPtzCameras>().SetLocked(entry.first, held.strUser, false); });
    }
}

int CPtzService::PtzDirection(const std::string& strChannelId, PtzDirection_e eDirection, bool bStop, int iSpeed)
{
    // The cast makes a negative value huge, so this one comparison guards both ends of the table
    // that is indexed below.
    if (std::size_t(eDirection) >= std::size(Headings))
        return ResultCode::Failed;
    {
        // Noted before the request is made, so GetPtzCommandState tells what was last asked for,
        // even if the camera then refuses it. A stop is stored as well, with its running flag
        // false.
        const std::lock_guard lock(m_mutex);
        m_mapCommands[strChannelId] = {strChannelId, !bStop, eDirection, iSpeed};
    }

    // For direction and zoom the notice's bOn carries the stop flag, so true means that the
    // movement was to end. For the switches it means on.
    Param answer = Answer(PtzNotice_e::Direction, strChannelId, 0, bStop);
    answer.eDirection = eDirection;
    return Command(answer, Needs_e::Control, [=](CPtzCameras& cameras, const std::string& user) {
        // Slower the closer the view is, so that the picture moves at much the same pace.
        const double rate = Rate(iSpeed, bStop) / std::sqrt(cameras.Pose(strChannelId).dZoom);
        // A diagonal such as {-1, 1} drives both axes at the full rate. With the lowest speed and
        // a zoom of 4, the rate is 0.3 / 2 = 0.15, so that heading gives a pan of -0.15 and a tilt
        // of 0.15.
        const auto [pan, tilt] = Headings[std::size_t(eDirection)];
        cameras.Drive(strChannelId, user, pan * rate, tilt * rate, 0);
    });
}

int CPtzService::PtzZoom(const std::string& strChannelId, PtzZoom_e eZoom, bool bStop, int iSpeed)
{
    // The lowest speed zooms at 0.3 * 4 = 1.2, with a minus sign for any value other than In.
    // Zooming is not entered in m_mapCommands.
    constexpr double ZoomPerRate = 4;
    const double rate = Rate(iSpeed, bStop) * (eZoom == PtzZoom_e::In ? ZoomPerRate : -ZoomPerRate);
    Param answer = Answer(PtzNotice_e::Zoom, strChannelId, 0, bStop);
    answer.eZoom = eZoom;
    return Command(answer, Needs_e::Control, [=](CPtzCameras& cameras, const std::string& user) {
        cameras.Drive(strChannelId, user, 0, 0, rate);
    });
}

PtzCommandState_t CPtzService::GetPtzCommandState(const std::string& strChannelId) const
{
    const std::lock_guard lock(m_mutex);
    const auto command = m_mapCommands.find(strChannelId);
    // A channel without a direction command so far gets a state that holds its id and defaults
    // otherwise.
    return command == m_mapCommands.end() ? PtzCommandState_t{strChannelId} : command->second;
}

int CPtzService::SetLight(const std::string& strChannelId, bool bOn)
{
    return Switch(PtzNotice_e::Light, Ptz_Func_Def_e::Light, strChannelId, bOn);
}

int CPtzService::SetWiper(const std::string& strChannelId, bool bOn)
{
    return Switch(PtzNotice_e::Wiper, Ptz_Func_Def_e::Wiper, strChannelId, bOn);
}

int CPtzService::SetRotation(const std::string& strChannelId, bool bOn)
{
    return Switch(PtzNotice_e::Rotation, Ptz_Func_Def_e::Rotation, strChannelId, bOn);
}

int CPtzService::PtzLock(const std::string& strChannelId, PtzLockOperation_e eOperation)
{
    // A query skips the change and goes straight to reading the holder. After a lock or unlock the
    // holder is read as well, even when the change failed, so a refused user learns who is in the
    // way.
    Param notice = Notice(PtzNotice_e::LockResult, strChannelId);
    notice.eLockOperation = eOperation;
    return Request(notice, [=](Site::CSite& site, Param& answer) {
        CPtzCameras& cameras = Cameras(site, strChannelId, Needs_e::Control);
        if (eOperation != PtzLockOperation_e::Query) {
            // The failure is caught here and kept as the result, since a throw would skip the
            // reading of the holder below.
            answer.iResult = Logic::ResultOf(
                [&] { cameras.SetLocked(strChannelId, UserName(), eOperation == PtzLockOperation_e::Lock); });
        }
        NameHolder(answer, cameras.Lock(strChannelId));

        // The record follows what the camera says and not the result of the operation. A query can
        // therefore add a lock this user already has, or remove one that has passed to somebody
        // else.
        const bool holds = answer.strLockUser == UserName();
        const std::lock_guard lock(m_mutex);
        if (holds)
            m_mapLocks[strChannelId] = {Session().GetSite(), answer.strLockUser};
        else
            m_mapLocks.erase(strChannelId);
    });
}

// Looks at the service's own record, which can lag behind the camera until PtzLock or
// ReportLostLock compares the two. It takes m_mutex itself, so the caller must not hold it.
bool CPtzService::HoldsLock(const std::string& strChannelId) const
{
    const std::lock_guard lock(m_mutex);
    return m_mapLocks.count(strChannelId) > 0;
}

// Forgets the record and leaves the camera alone, so Stop will no longer unlock this channel.
void CPtzService::DropLock(const std::string& strChannelId)
{
    const std::lock_guard lock(m_mutex);
    m_mapLocks.erase(strChannelId);
}

// The lists are read from the site whenever they are wanted, so a query has only to say whether that will work.

int CPtzService::QueryPresets(const std::string& strChannelId)
{
    return Command(Notice(PtzNotice_e::PresetList, strChannelId), Needs_e::ControlOrCall, {});
}

int CPtzService::QueryTours(const std::string& strChannelId)
{
    return Command(Notice(PtzNotice_e::TourQuery, strChannelId), Needs_e::ControlOrCall, {});
}

int CPtzService::QueryPatterns(const std::string& strChannelId)
{
    return Command(Notice(PtzNotice_e::PatternQuery, strChannelId), Needs_e::ControlOrCall, {});
}

std::vector<PrePointInfo_t> CPtzService::GetPresets(const std::string& strChannelId)
{
    return Read([&](Site::CSite& site) { return site.Module<CPtzCameras>().Presets(strChannelId); });
}

std::vector<CruiseInfo_t> CPtzService::GetTours(const std::string& strChannelId)
{
    return Read([&](Site::CSite& site) { return site.Module<CPtzCameras>().Tours(strChannelId); });
}

std::vector<PreTrailsInfo_t> CPtzService::GetPatterns(const std::string& strChannelId)
{
    return Read([&](Site::CSite& site) { return site.Module<CPtzCameras>().Patterns(strChannelId); });
}

int CPtzService::OperatePreset(PresetOperation_e eOperation, const std::string& strChannelId, int iPresetId,
                               const std::string& strName)
{
    // The id and name go into the notice whichever operation is chosen, so the receiver can match
    // the answer to the preset.
    const auto answer = [&](PtzNotice_e kind) {
        Param notice = Answer(kind, strChannelId, iPresetId, false);
        notice.strPresetName = strName;
        return notice;
    };
    // Going to a preset is open to users with the lesser call right, while changing the presets
    // needs full control. A value that matches no case falls through to Failed without a request
    // being made.
    switch (eOperation) {
    case PresetOperation_e::GoTo:
        return Command(
            answer(PtzNotice_e::PresetReached), Needs_e::ControlOrCall,
            [=](CPtzCameras& cameras, const auto& user) { cameras.GoToPreset(strChannelId, user, iPresetId); });
    case PresetOperation_e::Set:
        return Command(answer(PtzNotice_e::PresetSet), Needs_e::Control, [=](CPtzCameras& cameras, const auto& user) {
            cameras.SetPreset(strChannelId, user, iPresetId, strName);
        });
    case PresetOperation_e::Delete:
        return Command(
            answer(PtzNotice_e::PresetDeleted), Needs_e::Control,
            [=](CPtzCameras& cameras, const auto& user) { cameras.DeletePreset(strChannelId, user, iPresetId); });
    }
    return ResultCode::Failed;
}

int CPtzService::SaveTour(const std::string& strChannelId, const CruiseInfo_t& stuTour)
{
    // Unlike its neighbours this goes through Call and returns the outcome directly. A notice goes
    // out on success alone, so a failure shows up just in the return value.
    const int result = Session().Call([&](Site::CSite& site) {
        Cameras(site, strChannelId, Needs_e::Control).SaveTour(strChannelId, UserName(), stuTour);
    });
    if (result == ResultCode::Success)
        Notify(Answer(PtzNotice_e::TourSaved, strChannelId, stuTour.id, false));
    return result;
}

int CPtzService::DeleteTour(const std::string& strChannelId, int iTourId)
{
    return Command(Answer(PtzNotice_e::TourDeleted, strChannelId, iTourId, false), Needs_e::Control,
                   [=](CPtzCameras& cameras, const auto& user) { cameras.DeleteTour(strChannelId, user, iTourId); });
}

int CPtzService::RunTour(const std::string& strChannelId, int iTourId, bool bStart)
{
    return Command(
        Answer(PtzNotice_e::TourRun, strChannelId, iTourId, bStart), Needs_e::ControlOrCall,
        [=](CPtzCameras& cameras, const auto& user) { cameras.RunTour(strChannelId, user, iTourId, bStart); });
}

int CPtzService::RecordPattern(const std::string& strChannelId, bool bStart, int iPatternId)
{
    return Command(
        Answer(PtzNotice_e::PatternRecord, strChannelId, iPatternId, bStart), Needs_e::Control,
        [=](CPtzCameras& cameras, const auto& user) { cameras.RecordPattern(strChannelId, user, iPatternId, bStart); });
}

int CPtzService::RunPattern(const std::string& strChannelId, bool bStart, int iPatternId)
{
    return Command(
        Answer(PtzNotice_e::PatternRun, strChannelId, iPatternId, bStart), Needs_e::ControlOrCall,
        [=](CPtzCameras& cameras, const auto& user) { cameras.RunPattern(strChannelId, user, iPatternId, bStart); });
}

CPtzService::Param CPtzService::Answer(PtzNotice_e eKind, const std::string& strChannelId, int iId, bool bOn) const
{
    Param answer = Notice(eKind, strChannelId);
    answer.id = iId;
    answer.bOn = bOn;
    return answer;
}

int CPtzService::Command(Param notice, Needs_e eNeeds, Work work)
{
    // The lambda copies the work and the needed right, so it does not depend on the caller's
    // arguments staying alive.
    return Request(std::move(notice), [=](Site::CSite& site, Param& answer) {
        CPtzCameras& cameras = Cameras(site, answer.strChannelId, eNeeds);
        // An empty work is a plain query: the right has been checked by now, and there is nothing
        // to do on the camera.
        if (!work)
            return;

        // Comes before the work, so that the loss of the lock is announced ahead of the command's
        // own answer.
        ReportLostLock(cameras, answer);
        answer.iResult = Logic::ResultOf([&] { work(cameras, UserName()); });
        if (answer.iResult != ResultCode::PtzLocked)
            return;
        // A refusal by the lock names the holder. A refused zoom goes out as Locked with eRefused
        // set to Zoom, while a refused PresetSet keeps its kind and shows the refusal in iResult.
        NameHolder(answer, cameras.Lock(answer.strChannelId));
        if (IsMoveOrSwitch(answer.eKind))
            answer.eRefused = std::exchange(answer.eKind, PtzNotice_e::Locked);
    });
}

int CPtzService::Switch(PtzNotice_e eKind, Ptz_Func_Def_e eFunction, const std::string& strChannelId, bool bOn)
{
    return Command(Answer(eKind, strChannelId, 0, bOn), Needs_e::Control,
                   [=](CPtzCameras& cameras, const auto& user) { cameras.Switch(strChannelId, user, eFunction, bOn); });
}

// With ControlOrCall, the call right is enough, and without it the full PTZ right is demanded. A
// user with neither gets the error about the PTZ right. The check throws, so a caller that gets
// the reference back has passed it.
CPtzCameras& CPtzService::Cameras(Site::CSite& site, const std::string& strChannelId, Needs_e eNeeds) const
{
    const auto require = [&](ChannelRight_e right) { Logic::RequireChannelRight(Session(), strChannelId, right); };
    if (eNeeds == Needs_e::Control || Logic::ResultOf([&] { require(ChannelRight_e::PtzCall); }) != ResultCode::Success)
        require(ChannelRight_e::Ptz);
    site.Checkpoint("ptz");
    return site.Module<CPtzCameras>();
}

// Does nothing unless the record says that this user has the lock and the camera names another
// holder or none. The notice is taken by value, so the changes made here stay out of the caller's
// own answer.
void CPtzService::ReportLostLock(const CPtzCameras& cameras, Param answer)
{
    const Site::PtzLock_t holder = cameras.Lock(answer.strChannelId);
    if (!HoldsLock(answer.strChannelId) || holder.strUser == UserName())
        return;

    NameHolder(answer, holder);
    // No holder at all means that the lock has ended, and another user's name means that it was
    // taken over. In the second case the record stays, so the next command reports it again until
    // PtzLock or DropLock clears it.
    answer.eKind = holder.strUser.empty() ? PtzNotice_e::LockEnded : PtzNotice_e::LockExpired;
    if (answer.eKind == PtzNotice_e::LockEnded) {
        // Without the request's number: the request goes through, and its own answer must still be awaited.
        answer.iSequence = 0;
        DropLock(answer.strChannelId);
    }
    Notify(std::move(answer));
}

} // namespace DeviceFuncLogical
