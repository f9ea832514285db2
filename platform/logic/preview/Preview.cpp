#include "logic/preview/Preview.h"

#include "api/localconfig/LocalConfig.h"
#include "logic/Plugin.h"
#include "logic/group/Group.h"
#include "logic/video/ChannelVideo.h"
#include "site/Error.h"
#include "site/group/Devices.h"
#include "site/video/RecordMarks.h"
#include "site/video/ViewingHours.h"

#include <QDir>
#include <QUuid>

using namespace PreviewLogical;
using namespace VideoLogical;
using GroupLogical::ChannelRight_e;
using Media::PlayerEvent_t;

namespace Logic {

namespace {

using Media::Ms;

constexpr Ms MobileTimeout = 30 * Media::Second;
constexpr Ms FluentDelay = 500;
constexpr Ms BalancedDelay = 200;
constexpr Ms LongestDelay = 2 * Media::Second;
constexpr Ms RestartRefusalTime = 2 * Media::Second;

/// A window that is told "outside the viewing hours" starts again at once. That one start has to fail on the spot,
/// or the two would go round in a circle.
class CTurnedAwayWindows
{
public:
    void Add(Common::VideoWndId_t wndId)
    {
        const std::lock_guard lock(m_mutex);
        m_since[wndId] = Media::SteadyNow();
    }

    bool Take(Common::VideoWndId_t wndId)
    {
        const std::lock_guard lock(m_mutex);
        const auto entry = m_since.extract(wndId);
        return entry && Media::SteadyNow() - entry.mapped() < RestartRefusalTime;
    }

private:
    std::mutex m_mutex;
    std::map<Common::VideoWndId_t, Ms> m_since;
} g_turnedAway;

} // namespace

void CPreview::SetPlayParam(const std::string& strChannelId, StreamType_e eStreamType, Common::VideoWndId_t wndId)
{
    StopPlay();
    m_eStreamType = eStreamType;
    SetChannel(strChannelId);
    FollowPtzCamera();
    Display().SetSurface(wndId);
}

void CPreview::SetPlayParamEx(const std::string& strDeviceCode, Common::VideoWndId_t wndId, int iChannelNumber,
                              StreamType_e eStreamType)
{
    using namespace GroupLogical;
    SetPlayParam(MakeChannelId(DeviceIdOfChannel(strDeviceCode), ChannelKind_e::Video, iChannelNumber), eStreamType,
                 wndId);
}

int CPreview::StartPlay()
{
    if (m_pPlayer || ChannelId().empty() || g_turnedAway.Take(Display().Surface()))
        return ResultCode::Failed;

    const bool bMobile = m_iDeviceType == GroupLogical::DeviceType::Mobile;
    m_eState = PreviewState_e::Requesting;
    m_pPlayer = std::make_shared<Media::CLivePlayer>(
        Outputs(), [this](const PlayerEvent_t& event) { OnPlayerEvent(event); }, LocatorFor(m_eStreamType),
        bMobile ? MobileTimeout : Media::CLivePlayer::UsualTimeout);
    m_pPlayer->SetDelay(m_delay);
    m_pPlayer->Start();
    return ResultCode::Success;
}

int CPreview::StopPlay()
{
    if (m_pPlayer)
        std::exchange(m_pPlayer, nullptr)->Stop();
    m_eState = PreviewState_e::Stopped;
    EndOutputs();
    return ResultCode::Success;
}

int CPreview::SwitchStreamType(StreamType_e eStreamType)
{
    int iStreams = 0;
    Session().Call(
        [&](Site::CSite& site) { iStreams = site.Module<Site::CDevices>().Channel(ChannelId()).iStreamCount; });
    if (m_eState != PreviewState_e::Playing || eStreamType < StreamType_e::Main
        || static_cast<int>(eStreamType) > iStreams)
        return ResultCode::Failed;

    m_eWantedStreamType = eStreamType;
    m_pPlayer->SwitchTo(LocatorFor(eStreamType));
    return ResultCode::Success;
}

bool CPreview::SetPlayPriority(PlayPriority_e ePriority, int iBufferMs)
{
    const std::map<PlayPriority_e, Ms> delays = {
        {PlayPriority_e::RealTime, 0},
        {PlayPriority_e::Fluency, FluentDelay},
        {PlayPriority_e::Balance, BalancedDelay},
        {PlayPriority_e::Custom, iBufferMs > 0 ? std::min<Ms>(iBufferMs, LongestDelay) : BalancedDelay},
    };
    if (delays.count(ePriority) == 0)
        return false;

    m_ePriority = ePriority;
    m_delay = delays.at(ePriority);
    if (m_pPlayer)
        m_pPlayer->SetDelay(m_delay);
    return true;
}

int CPreview::CapturePicture()
{
    CaptureSnapshot(SnapshotNamer()(), AnswerCapture(Notice(PreviewNotice_e::PictureCaptured)));
    return ResultCode::Success;
}

int CPreview::StartContinuousCapture()
{
    Param answer = Notice(PreviewNotice_e::PictureCaptured);
    answer.picture.bContinuous = true;
    CaptureSeries(SnapshotNamer(), AnswerCapture(answer));
    return ResultCode::Success;
}

int CPreview::CaptureSearchPicture(CaptureType_e eType, const std::string& strPath)
{
    Param answer = Notice(PreviewNotice_e::SearchPictureCaptured);
    answer.eCaptureType = eType;
    CaptureForSearch(strPath, AnswerCapture(answer));
    return ResultCode::Success;
}

int CPreview::CapturePictureToFile(CaptureType_e eType, const std::string& strPath)
{
    Param answer = Notice(PreviewNotice_e::FilePictureCaptured);
    answer.eCaptureType = eType;
    Capture(strPath, AnswerCapture(answer));
    return ResultCode::Success;
}

int CPreview::StartCaptureCache(const std::string& strFolder)
{
    const QString name = QUuid::createUuid().toString(QUuid::Id128) + ".jpg";
    Capture(QDir(QString::fromStdString(strFolder)).filePath(name).toStdString(),
            AnswerCapture(Notice(PreviewNotice_e::CachePictureCaptured)));
    return m_iCacheCaptures++;
}

int CPreview::AddTag(const LiveTag_t& tag)
{
    CLogicThread::Instance().Post([tag, pSession = SharedSession(), pObservers = Observers(),
                                   answer = Notice(PreviewNotice_e::TagResult)]() mutable {
        answer.iResult = pSession->Call([&](Site::CSite& site) {
            RequireChannelRight(*pSession, tag.strChannelId, ChannelRight_e::Tag);
            site.Module<Site::CRecordMarks>().AddTag({0, tag.strChannelId, tag.strName, tag.strText, tag.tTime,
                                                      tag.iSecondsBefore, tag.iSecondsAfter, tag.strUserId,
                                                      pSession->User().strName},
                                                     nullptr);
        });
        pObservers->Notify(answer);
    });
    return ResultCode::Success;
}

void CPreview::NotifyRecord(RecordEvent_e eEvent, int iResult, const RecordInfo_t& record)
{
    static const std::map<RecordEvent_e, PreviewNotice_e> kinds = {
        {RecordEvent_e::StartFailed, PreviewNotice_e::RecordStartResult},
        {RecordEvent_e::StopFailed, PreviewNotice_e::RecordStopResult},
        {RecordEvent_e::WriteFailed, PreviewNotice_e::RecordFileFailed},
        {RecordEvent_e::FileFinished, PreviewNotice_e::RecordFinished},
    };
    Param notice = Notice(kinds.at(eEvent), iResult);
    notice.record = record;
    PostNotice(*this, notice);
}

CPreview::Param CPreview::Notice(PreviewNotice_e eKind, int iResult) const
{
    Param notice;
    notice.eKind = eKind;
    notice.iResult = iResult;
    notice.strChannelId = ChannelId();
    notice.iObjectHandle = Handle();
    notice.iSessionId = Session().Id();
    return notice;
}

void CPreview::Notify(PreviewNotice_e eKind, int iResult) const
{
    PostNotice(*this, Notice(eKind, iResult));
}

Media::CLivePlayer::Locator CPreview::LocatorFor(StreamType_e eStreamType) const
{
    return [pSession = SharedSession(), strChannelId = ChannelId(), eStreamType](std::string& strLocation) {
        // A camera can be away for weeks, and the session would log every attempt.
        int iRefusal = ResultCode::Success;
        const int iResult = pSession->Call([&](Site::CSite& site) {
            try {
                RequireChannelRight(*pSession, strChannelId, ChannelRight_e::Live);
                site.Module<Site::CViewingHours>().Require(pSession->User().strName);
                site.Checkpoint("live");
                strLocation = LiveLocation(site, strChannelId, eStreamType);
            } catch (const Site::CError& error) {
                iRefusal = error.Code() == Site::NoAnswer ? ResultCode::RequestTimedOut : error.Code();
            }
        });
        return iResult != ResultCode::Success ? iResult : iRefusal;
    };
}

void CPreview::OnPlayerEvent(const PlayerEvent_t& event)
{
    switch (event.kind) {
    case PlayerEvent_t::Opened:
        if (event.result != ResultCode::Success)
            return OnFailure(PreviewNotice_e::StreamResult, event.result);
        m_eState = PreviewState_e::Playing;
        return Notify(PreviewNotice_e::StreamResult);
    case PlayerEvent_t::Reconnecting:
        return Notify(PreviewNotice_e::Reconnecting);
    case PlayerEvent_t::FirstData:
        return Notify(PreviewNotice_e::FirstData);
    case PlayerEvent_t::NewPicture:
        return OnNewPicture(event.size);
    case PlayerEvent_t::Switched: {
        Param notice = Notice(PreviewNotice_e::StreamSwitched, event.result);
        notice.eStreamType = m_eWantedStreamType;
        return PostNotice(*this, notice);
    }
    case PlayerEvent_t::Ended:
        return OnFailure(event.result == ResultCode::RequestTimedOut ? PreviewNotice_e::DataTimeout
                                                                     : PreviewNotice_e::StreamEnded,
                         event.result);
    case PlayerEvent_t::SeekDone:
    case PlayerEvent_t::NextSpan:
        return;
    }
}

void CPreview::OnNewPicture(const QSize& size)
{
    Param resolution = Notice(PreviewNotice_e::Resolution);
    resolution.iWidth = size.width();
    resolution.iHeight = size.height();
    PostNotice(*this, resolution);
    Notify(PreviewNotice_e::FirstFrame);

    Param fisheye = Notice(PreviewNotice_e::FisheyeInfo);
    fisheye.fisheye = ReportedCircle(size);
    if (fisheye.fisheye.IsValid())
        PostNotice(*this, fisheye);
    Notify(PreviewNotice_e::PictureReady);
}

void CPreview::OnFailure(PreviewNotice_e eKind, int iResult)
{
    m_eState = PreviewState_e::Failed;
    Notify(eKind, iResult);
    if (iResult == ResultCode::NoPermission) {
        Notify(PreviewNotice_e::NoRight, iResult);
    } else if (iResult == ResultCode::OutsideViewingHours) {
        g_turnedAway.Add(Display().Surface());
        Notify(PreviewNotice_e::PeriodRight);
    } else if (!Session().IsLoggedIn()) {
        Notify(PreviewNotice_e::Closed, iResult);
    }
}

CVideoPlayer::CaptureDone CPreview::AnswerCapture(Param answer) const
{
    return [pObservers = Observers(), answer](int iResult, const std::string& strPath, bool bLast) {
        Param notice = answer;
        notice.iResult = iResult;
        notice.picture.strPath = strPath;
        notice.picture.bLast = bLast;
        CLogicThread::Instance().Post([pObservers, notice] { pObservers->Notify(notice); });
    };
}

std::function<std::string()> CPreview::SnapshotNamer() const
{
    PlaybackLogical::CaptureParam_t param;
    if (auto* pConfig = FindManager<LocalConfigLogical::ILocalConfig>()) {
        const LocalConfigLogical::FileStorageConfig_t storage = pConfig->GetFileStorageConfig()->Get();
        param.strFolder = storage.strPicturePath;
        param.eNaming = storage.ePictureNaming;
        param.eFormat = storage.ePictureFormat;
    }

    GroupLogical::ChannelInfo_t channel;
    GroupLogical::DeviceInfo_t device;
    const auto pGroup = Session().Service<CGroup>();
    if (pGroup && pGroup->GetChannelInfoByCode(ChannelId(), channel) && pGroup->GetDevInfoByChnID(ChannelId(), device))
        pGroup->GetDepartrmentNameByCodeDev(device.strId, param.strOrgName);
    param.strChannelName = channel.strName;
    param.strDeviceName = device.strName;
    return [param, strChannelId = ChannelId()] { return SnapshotPath(param, strChannelId); };
}

} // namespace Logic
