/*
 * Opens recorded video from a channel's records, from one named record or from a local file, and
 * reports on it to the observers. An Init method stops what is playing and stores the request;
 * Start then hands the player an opener and a check that work from copies of it. The player's
 * events come back through OnPlayerEvent, on the player's thread, and leave as notices carrying
 * the play handle and channel. Changes to the records or the range of a running playback reach the
 * player through RefreshFootage.
 */
#include "logic/playback/Playback.h"

#include "api/MenuRight.h"
#include "logic/LogicThread.h"
#include "logic/video/ChannelVideo.h"
#include "media/FootageTools.h"
#include "site/Error.h"
#include "site/group/Devices.h"
#include "site/video/Recordings.h"
#include "site/video/WallPushes.h"

using namespace PlaybackLogical;
using namespace VideoLogical;
using Media::PlayerEvent_t;
using Media::Second;

namespace Logic {

namespace {

/// The result of FileChecked.
constexpr int Playable = 1;
constexpr int NotPlayable = 0;

int OpenLocalFile(const std::string& strPath, Media::CDisplay& display, Media::CFootage& footage, bool& bHasVideo)
{
    Media::LocalFile_t file;
    // A nonzero code is passed on as it is, with the footage, the video flag and the display left
    // untouched.
    if (const int iResult = Media::InspectFile(strPath, file))
        return iResult;

    footage = Media::CFootage({file.span});
    bHasVideo = file.hasVideo;
    display.Edit([&file](Media::PictureSettings_t& settings) { file.ApplyTo(settings); });
    return ResultCode::Success;
}

} // namespace

// Collects the records to play, drops those that do not belong, and cuts the rest to the requested
// range. It touches no member of CPlayback, since the player's thread runs it on a copy of the
// request while RefreshFootage runs it on the original.
int CPlayback::Request_t::FetchFootage(const CSession& session, Media::CFootage& footage) const
{
    const int iResult = session.Call([&](Site::CSite& site) {
        RequirePlayback(session, site, strChannelId, times.eSource);
        site.Checkpoint("playback");

        std::vector<Record_Info> vecPlayed = vecRecords;
        // Playing by time uses the records handed in through SetRecordList; playing by file looks
        // up its one record by name here.
        if (eType == PlaySourceType_e::ByFile) {
            if (!bHasKey && site.Module<Site::CDevices>().Device(strChannelId).HasEncryptedRecords())
                throw Site::CError(ResultCode::WrongFileKey, "The file is encrypted");
            vecPlayed = {site.Module<Site::CRecordings>().Named(strFile)};
        }

        // The right was checked for this channel alone.
        const auto isLeftOut = [this](const Record_Info& record) {
            // The stream type only filters when filtering was asked for and a particular stream
            // was named.
            const bool bFiltered = times.bFilterPlay && times.eStreamType != StreamType_e::Any;
            return record.strChannelId != strChannelId || (bFiltered && record.eStreamType != times.eStreamType);
        };
        vecPlayed.erase(std::remove_if(vecPlayed.begin(), vecPlayed.end(), isLeftOut), vecPlayed.end());
        footage = FootageOf(site, vecPlayed, times.eStreamType);
    });

    // An end that is not after the begin means no limit. Request times are in seconds and footage
    // times in finer units, hence the factor: 100 to 160 becomes 100 * Second to 160 * Second.
    if (times.tEnd > times.tBegin)
        footage = footage.Between(times.tBegin * Second, times.tEnd * Second);
    // A successful query that leaves nothing to play counts as NoRecords; a failed one keeps its
    // own code.
    return iResult == ResultCode::Success && footage.IsEmpty() ? ResultCode::NoRecords : iResult;
}

int CPlayback::EnableVideoCallback(VideoCallback_e eType, bool bOn)
{
    // The wish is remembered here and used up by the next OnSeekDone.
    if (eType == VideoCallback_e::FirstPicture)
        m_bReportNextPicture = bOn;
    return CVideoPlayer::EnableVideoCallback(eType, bOn);
}

void CPlayback::InitPlayByTime(const std::string& strChannelId, Common::VideoWndId_t wndId,
                               const TimePlayParam_t& param)
{
    Init({PlaySourceType_e::ByTime, strChannelId, param, {}, {}}, wndId);
}

void CPlayback::InitPlayByFile(const std::string& strChannelId, Common::VideoWndId_t wndId,
                               const FilePlayParam_t& param)
{
    const TimePlayParam_t times = {param.tBegin, param.tPlayTime, param.tEnd, false, false, param.eSource};
    Init({PlaySourceType_e::ByFile, strChannelId, times, {}, param.strFileName, !param.strKey.empty()}, wndId);
}

void CPlayback::InitPlayLocalFile(Common::VideoWndId_t wndId, const LocalFileParam_t& param)
{
    Init({PlaySourceType_e::LocalFile, {}, {}, {}, param.strPath}, wndId);
}

void CPlayback::SetRecordList(const QueryRecFileSet& set)
{
    // The other source types do not play from a record list.
    if (m_request.eType != PlaySourceType_e::ByTime)
        return;

    // A set of another channel, or one whose query has only just begun, is no reason to end what is playing.
    std::vector<Record_Info> vecRecords = MergedRecords(set);
    // Without a player even an empty set is stored, so vecRecords may be empty later on. With one,
    // front() is reached only for a set that has records.
    if (m_pPlayer && (vecRecords.empty() || vecRecords.front().strChannelId != m_request.strChannelId))
        return;

    // A range that reached to an end of the records goes on doing so.
    TimePlayParam_t& times = m_request.times;
    if (m_pPlayer && !m_request.vecRecords.empty() && times.tEnd > times.tBegin) {
        // With old records from 100 to 200 and new ones from 50 to 260, a range of 100 to 200
        // grows to 50 to 260, while 120 to 180 stays as it is. The old records are needed for this
        // comparison, so they are replaced only afterwards.
        if (times.tBegin <= m_request.vecRecords.front().tBegin)
            times.tBegin = std::min(times.tBegin, vecRecords.front().tBegin);
        if (times.tEnd >= m_request.vecRecords.back().tEnd)
            times.tEnd = std::max(times.tEnd, vecRecords.back().tEnd);
    }
    m_request.vecRecords = std::move(vecRecords);
    RefreshFootage();
}

// Takes seconds. An end not after the begin lifts the limit, and a running playback gets the new
// range at once.
void CPlayback::SetPlayRange(int64_t tBegin, int64_t tEnd)
{
    m_request.times.tBegin = tBegin;
    m_request.times.tEnd = tEnd;
    RefreshFootage();
}

int CPlayback::Start()
{
    // Starting twice is refused and leaves the running player alone; Stop has to come first.
    if (m_pPlayer || m_request.eType == PlaySourceType_e::None) {
        Notify(PlaybackNotice_e::Opened, ResultCode::InvalidParameter);
        return ResultCode::InvalidParameter;
    }

    // Without a play time, the clock begins beyond the footage and skips to it.
    const TimePlayParam_t& times = m_request.times;
    Media::CPlayClock::State_t start;
    start.backward = times.bBackward;
    // Without a play time, forward play starts at 0 and backward play at UINT32_MAX seconds. The
    // int64_t operand makes the whole choice 64 bits wide, so the multiplication does not wrap at
    // 32 bits. GetPlayTime recognises this far position and reports 0 until the footage is open.
    start.time =
        (times.tPlayTime <= 0 && times.bBackward ? UINT32_MAX : std::max<int64_t>(times.tPlayTime, 0)) * Second;

    // Both flags are reset before the player exists, because its thread uses m_bPlayingReported
    // once it runs.
    m_bPlayingReported = false;
    m_bStreamReceived = false;
    // The event callback holds a bare this, so the player must be stopped before this object goes;
    // the destructor sees to that.
    m_pPlayer = std::make_shared<Media::CFootagePlayer>(
        Outputs(), [this](const PlayerEvent_t& event) { OnPlayerEvent(event); }, MakeOpener(), MakeCheck(), start);
    m_pPlayer->SetKeyFrameSpeed(m_dKeyFrameSpeed);
    m_pPlayer->Start();
    return ResultCode::Success;
}

int CPlayback::Stop()
{
    // Stopping twice does no harm, which Init and the destructor rely on.
    if (!m_pPlayer)
        return ResultCode::Success;
    StopPushMediaStream();
    // Must come before the reset below, since leaving a group hands the player another clock
    // through m_pPlayer.
    LeaveGroup();
    m_pPlayer->Stop();
    m_pPlayer.reset();
    EndOutputs();
    return ResultCode::Success;
}

int CPlayback::CapturePicture(const CaptureParam_t& param)
{
    Param answer = Notice(PlaybackNotice_e::PictureCaptured);
    // The returned id is also in the notice, so the caller can match the two. The picture's
    // outcome comes only with the notice.
    answer.iCaptureId = ++m_iLastCaptureId;
    CaptureSnapshot(SnapshotPath(param, ChannelId()), AnswerCapture(answer));
    return answer.iCaptureId;
}

int CPlayback::StartContinuousCapture(const CaptureParam_t& param)
{
    Param answer = Notice(PlaybackNotice_e::PictureCaptured);
    answer.iCaptureId = ++m_iLastCaptureId;
    answer.bContinuous = true;
    // The path is passed as a function, not as finished text, so that it can be made anew for a
    // picture. It works from copies and does not need this object.
    CaptureSeries([param, strChannelId = ChannelId()] { return SnapshotPath(param, strChannelId); },
                  AnswerCapture(answer));
    return answer.iCaptureId;
}

int CPlayback::CaptureSearchPicture(CaptureType_e eType, const std::string& strPath)
{
    // No capture id is given out here; the two kinds of search are told apart by the notice kind
    // alone.
    CaptureForSearch(
        strPath, AnswerCapture(Notice(eType == CaptureType_e::QuickSearch ? PlaybackNotice_e::QuickSearchPictureCaptured
                                                                          : PlaybackNotice_e::SearchPictureCaptured)));
    return ResultCode::Success;
}

int CPlayback::StartPushMediaStream(const WallPushParam_t& param)
{
    // A local file has no channel that could be pushed to a wall.
    if (!m_pPlayer || m_request.IsLocalFile())
        return ResultCode::NotAvailable;

    const int iResult = Session().Call([&](Site::CSite& site) {
        // The push needs both the menu right for the video wall and the right to play back this
        // channel, so both are asked for before Push.
        Session().Require(MenuRight::VideoWall);
        RequirePlayback(Session(), site, m_request.strChannelId, m_request.times.eSource);
        site.Module<Site::CWallPushes>().Push(param.strDeviceId, param.iOutput, m_request.strChannelId, Handle());
    });
    if (iResult != ResultCode::Success)
        return iResult;

    // The notice is made in advance and copied into the handler, which therefore needs the
    // observers but not this object. Comparing handles leaves out the ends of other playbacks'
    // pushes.
    m_pWallPush = std::make_shared<Param>(Notice(PlaybackNotice_e::WallPushEnded));
    SharedSession()->Subscribe(typeid(Site::WallPushEnded_t), m_pWallPush,
                               [pObservers = Observers(), ended = *m_pWallPush](const std::any& event) {
                                   if (std::any_cast<const Site::WallPushEnded_t&>(event).iPlayHandle
                                       == ended.iPlayHandle)
                                       pObservers->Notify(ended);
                               });
    Notify(PlaybackNotice_e::WallPushResult);
    return iResult;
}

bool CPlayback::StopPushMediaStream()
{
    // Clearing the pointer first gives up the wait for the push's end, so that the end is told
    // from here, and only if there was still a push to withdraw. False means there was none.
    if (!std::exchange(m_pWallPush, nullptr))
        return false;
    // An output that dropped the push already told of its end.
    bool bWithdrawn = false;
    Session().Call([&](Site::CSite& site) { bWithdrawn = site.Module<Site::CWallPushes>().Withdraw(Handle()); });
    if (bWithdrawn)
        Notify(PlaybackNotice_e::WallPushEnded);
    return bWithdrawn;
}

void CPlayback::NotifyRecord(RecordEvent_e eEvent, int iResult, const RecordInfo_t& record)
{
    // The lookup with at() throws for an event without a row, so a new event that is passed here
    // needs one.
    static const std::map<RecordEvent_e, PlaybackNotice_e> kinds = {
        {RecordEvent_e::StartFailed, PlaybackNotice_e::RecordStartResult},
        {RecordEvent_e::StopFailed, PlaybackNotice_e::RecordStopResult},
        {RecordEvent_e::WriteFailed, PlaybackNotice_e::RecordFileFailed},
        {RecordEvent_e::FileFinished, PlaybackNotice_e::RecordFinished},
    };
    // A window stops saving on RecordFileFailed without a word, so the reason travels as a failed start.
    if (eEvent == RecordEvent_e::WriteFailed)
        Notify(PlaybackNotice_e::RecordStartResult, iResult);
    Param notice = Notice(kinds.at(eEvent), iResult);
    notice.record = record;
    PostNotice(*this, notice);
}

void CPlayback::Init(Request_t request, Common::VideoWndId_t wndId)
{
    // The old player's event handlers read m_request, so the player is stopped before the request
    // is replaced.
    Stop();
    m_request = std::move(request);
    SetChannel(m_request.strChannelId);
    Display().SetSurface(wndId);
}

void CPlayback::RefreshFootage()
{
    Media::CFootage footage;
    // If the query fails or finds nothing, the player keeps the footage it has.
    if (m_pPlayer && !m_request.IsLocalFile() && m_request.FetchFootage(Session(), footage) == ResultCode::Success)
        m_pPlayer->SetFootage(std::move(footage));
}

Media::CFootagePlayer::Opener CPlayback::MakeOpener() const
{
    // Captures copies and shared pointers instead of this. Later edits of m_request therefore do
    // not reach the opener, only the player's footage through RefreshFootage. The branch for site
    // records leaves bHasVideo as the player set it.
    return [request = m_request, pSession = SharedSession(), pOutputs = Outputs()](Media::CFootage& footage,
                                                                                   bool& bHasVideo) {
        return request.IsLocalFile() ? OpenLocalFile(request.strFile, pOutputs->display, footage, bHasVideo)
                                     : request.FetchFootage(*pSession, footage);
    };
}

Media::CFootagePlayer::Check CPlayback::MakeCheck() const
{
    if (m_request.IsLocalFile())
        return [] { return ResultCode::Success; };
    // Repeats only the check of the playback right, without fetching records again.
    return [pSession = SharedSession(), strChannelId = ChannelId(), eSource = m_request.times.eSource] {
        return pSession->Call([&](Site::CSite& site) { RequirePlayback(*pSession, site, strChannelId, eSource); });
    };
}

CPlayback::Param CPlayback::Notice(PlaybackNotice_e eKind, int iResult) const
{
    Param notice;
    notice.iPlayHandle = Handle();
    notice.eKind = eKind;
    notice.iResult = iResult;
    notice.strChannelId = ChannelId();
    return notice;
}

void CPlayback::Notify(PlaybackNotice_e eKind, int iResult) const
{
    PostNotice(*this, Notice(eKind, iResult));
}

void CPlayback::NotifyRange(PlaybackNotice_e eKind, const PlayRange_t& range) const
{
    Param notice = Notice(eKind);
    notice.tBegin = range.tBegin;
    notice.tEnd = range.tEnd;
    // A stream type below Main is reported as Main, so the notice names a definite stream.
    notice.eStreamType = std::max(m_request.times.eStreamType, StreamType_e::Main);
    PostNotice(*this, notice);
}

CVideoPlayer::CaptureDone CPlayback::AnswerCapture(Param answer) const
{
    // The callback holds the observers and a copy of the answer, so it works even if this playback
    // has gone by then. The notice is delivered on the logic thread.
    return [pObservers = Observers(), answer](int iResult, const std::string& strPath, bool bLast) {
        Param notice = answer;
        notice.iResult = iResult;
        notice.strPicturePath = strPath;
        // A single picture may be the last one too, but only a series reports its end.
        notice.bSeriesEnd = answer.bContinuous && bLast;
        CLogicThread::Instance().Post([pObservers, notice] { pObservers->Notify(notice); });
    };
}

void CPlayback::OnPlayerEvent(const PlayerEvent_t& event)
{
    switch (event.kind) {
    case PlayerEvent_t::Opened:
        return OnOpened(event.result);
    case PlayerEvent_t::NewPicture:
        return OnNewPicture(event.size);
    case PlayerEvent_t::SeekDone:
        return OnSeekDone();
    case PlayerEvent_t::NextSpan:
        return NotifyRange(PlaybackNotice_e::NextFile, {event.span.begin / Second, event.span.end / Second});
    case PlayerEvent_t::Ended: {
        // A file that runs out without an error has ended. The end of a playback by time, and a
        // failure of either kind, are reported as Disconnected with the result.
        const bool bFileEnded = event.result == ResultCode::Success && m_request.eType != PlaySourceType_e::ByTime;
        return Notify(bFileEnded ? PlaybackNotice_e::FileEnded : PlaybackNotice_e::Disconnected, event.result);
    }
    case PlayerEvent_t::Reconnecting:
    case PlayerEvent_t::FirstData:
    case PlayerEvent_t::Switched:
        return;
    }
}

void CPlayback::OnOpened(int iResult)
{
    // An unreadable local file is reported as checked and not playable, in place of a failed
    // opening.
    if (m_request.IsLocalFile() && iResult == ResultCode::StreamUnreadable)
        return Notify(PlaybackNotice_e::FileChecked, NotPlayable);
    if (iResult != ResultCode::Success)
        return Notify(m_request.IsLocalFile() ? PlaybackNotice_e::LocalFileOpened : PlaybackNotice_e::Opened, iResult);

    // The opening is told before FileChecked. Only playback from the site carries the range in its
    // notice.
    if (m_request.IsLocalFile()) {
        Notify(PlaybackNotice_e::LocalFileOpened);
        Notify(PlaybackNotice_e::FileLengthKnown);
    } else {
        NotifyRange(PlaybackNotice_e::Opened, GetPlayRange());
    }
    Notify(PlaybackNotice_e::FileChecked, Playable);
}

void CPlayback::OnNewPicture(const QSize& size)
{
    Param videoSize = Notice(PlaybackNotice_e::VideoSize);
    videoSize.iWidth = size.width();
    videoSize.iHeight = size.height();
    if (size.isValid())
        PostNotice(*this, videoSize);
    // The size above is told for each valid new picture, the notices below only once per Start.
    if (std::exchange(m_bPlayingReported, true))
        return;

    Notify(PlaybackNotice_e::FirstFrame);
    Param fisheye = Notice(PlaybackNotice_e::FisheyeInfo);
    fisheye.fisheye = ReportedCircle(size);
    if (fisheye.fisheye.IsValid())
        PostNotice(*this, fisheye);
    Notify(PlaybackNotice_e::Playing);
    Notify(PlaybackNotice_e::FirstPicture);
}

void CPlayback::OnSeekDone()
{
    NotifyRange(PlaybackNotice_e::SeekDone, GetPlayRange());
    // The wish is taken and cleared in one step, so one request yields one FirstPicture. That
    // notice is sent even while paused, whereas Playing is not.
    const bool bReportPicture = m_bReportNextPicture.exchange(false);
    if (!m_pPlayer->Clock()->State().paused)
        Notify(PlaybackNotice_e::Playing);
    if (bReportPicture)
        Notify(PlaybackNotice_e::FirstPicture);
}

} // namespace Logic
