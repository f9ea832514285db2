/*
 * Shows one user the alarms meant for them and carries out what the user does about them. Actions
 * and detail queries go through Request and are answered by notices that Answer prepares, while
 * types, history and link records are returned directly. History and incoming notices pass the
 * same test, IsShown, so both leave out alarms that are hidden from or disarmed for the user.
 * SelectAlarm has to come before GetLinkRecords, which works on the alarm stored there.
 */
#include "logic/alarm/AlarmService.h"

#include "api/MenuRight.h"
#include "base/File.h"
#include "site/alarm/Alarms.h"
#include "site/pictures/Pictures.h"

#include <atomic>
#include <map>

namespace AlarmLogical {

using GroupLogical::ChannelRight_e;
using Site::CAlarms;
using Site::CSite;

namespace {

constexpr int PreRecordSeconds = 10;

} // namespace

int CAlarmService::GetAlarmTypes(std::vector<AlarmTypeInfo_t>& vecTypes)
{
    return Session().Call([&](CSite& site) { vecTypes = site.Module<CAlarms>().Types(); });
}

int CAlarmService::BlockAlarm(const BlockAlarmParam_t& stuParam)
{
    return Request(Answer(AlarmNotice_e::DisarmResult), [=](CSite& site, Param&) {
        // Disabling an alarm takes a different menu right from the other ways of disarming it.
        Session().Require(stuParam.eType == DisarmType_e::Disable ? MenuRight::DisableAlarm : MenuRight::IgnoreAlarm);
        Logic::RequireVisible(Session(), stuParam.strSourceCode);
        site.Checkpoint("disarm");
        // The user name goes along because IsShown asks with it whether a source and alarm type
        // are disarmed.
        site.Module<CAlarms>().Disarm(stuParam, UserName());
    });
}

int CAlarmService::RequestCustomButtonAction(const CustomButtonRequest_t& stuRequest)
{
    return Request(Answer(AlarmNotice_e::CustomButtonResult), [=](CSite& site, Param& answer) {
        Logic::RequireChannelRight(Session(), stuRequest.strChannelId, ChannelRight_e::SoftTrigger);
        site.Checkpoint("soft-trigger");
        // Tells the client which alarm its button raised.
        answer.strAlarmCode = site.Module<CAlarms>().RaiseSoftTrigger(stuRequest);
    });
}

// Needs the same channel right and checkpoint as the custom button, but raises the alarm through
// RaiseManual.
int CAlarmService::RaiseManualAlarm(const CustomButtonRequest_t& stuRequest)
{
    return Request(Answer(AlarmNotice_e::ManualAlarmResult), [=](CSite& site, Param& answer) {
        Logic::RequireChannelRight(Session(), stuRequest.strChannelId, ChannelRight_e::SoftTrigger);
        site.Checkpoint("soft-trigger");
        answer.strAlarmCode = site.Module<CAlarms>().RaiseManual(stuRequest);
    });
}

int CAlarmService::GetAlarmHistory(int iLimit, std::vector<AlarmInfo_t>& vecAlarms)
{
    // Stays empty if the call fails, so the caller then gets an empty list along with the error
    // code.
    std::vector<AlarmInfo_t> latest;
    const int iResult = Session().Call([&](CSite& site) {
        Session().Require(MenuRight::EventCenter);
        // The limit applies before the filter below, so fewer alarms may come back: with a limit
        // of 50 and 10 of them hidden, the user gets 40.
        latest = site.Module<CAlarms>().Latest(iLimit);
    });
    vecAlarms.clear();
    // Most alarms come from a few sources.
    std::map<std::pair<std::string, int>, bool> shown;
    for (AlarmInfo_t& alarm : latest) {
        alarm.iSessionId = Session().Id();
        // Asks IsShown once for each pair of source and type, so 100 alarms from 3 such pairs cost
        // 3 checks. The map lasts for this call only, so a later disarming counts the next time.
        const auto [known, bNew] = shown.try_emplace({alarm.strSourceCode, alarm.iAlarmType});
        if (bNew)
            known->second = IsShown(alarm);
        if (known->second)
            vecAlarms.push_back(std::move(alarm));
    }
    return iResult;
}

int CAlarmService::QueryAlarmDetail(const std::string& strAlarmCode)
{
    return QueryDetail(Answer(AlarmNotice_e::FaceDetail, strAlarmCode), strAlarmCode);
}

int CAlarmService::QueryParkingAlarm(const std::string& strPercentEncodedAlarmCode)
{
    // The notice carries the code as the client sent it, so that the client can match it, while
    // the lookup needs the decoded form. For example, "A%2F1" is looked up as "A/1".
    return QueryDetail(Answer(AlarmNotice_e::ParkingDetail, strPercentEncodedAlarmCode),
                       Logic::PercentDecoded(strPercentEncodedAlarmCode));
}

void CAlarmService::DownloadAlarmPicture(const AlarmPicDownloadReq_t& stuRequest)
{
    Param notice = Answer(AlarmNotice_e::PictureDownloaded);
    // The client's own request number serves as the sequence number here, as this method returns
    // none.
    notice.iSequence = stuRequest.iRequestNumber;
    notice.strPicture = stuRequest.strSource;
    // Mutable, because the closure writes the result into its own copy of the notice.
    Post([=]() mutable {
        notice.iResult = Session().Call([&](CSite& site) {
            site.Checkpoint("picture");
            if (!Common::WriteFileAtomically(stuRequest.strLocalPath, Site::CPictures::Draw(stuRequest.strRemotePath)))
                throw Site::CError(ResultCode::Failed, "The picture cannot be saved");
        });
        // Sent after success and failure alike, with the result telling them apart.
        Notify(notice);
    });
}

void CAlarmService::SelectAlarm(const std::string& strAlarmCode)
{
    const std::lock_guard lock(m_mutex);
    m_strSelectedAlarm = strAlarmCode;
}

std::vector<AlarmLinkRecord_t> CAlarmService::GetLinkRecords()
{
    std::unique_lock lock(m_mutex);
    // Copied so that the mutex can be released before the site is read.
    const std::string code = m_strSelectedAlarm;
    lock.unlock();

    return Read([&](CSite& site) {
        std::vector<AlarmLinkRecord_t> records;
        // Cameras the user may not see stay in the list, with their visibility flag set to false.
        for (const auto& video : site.Module<CAlarms>().Alarm(code).vecLinkVideo) {
            records.push_back({video.strCameraId, PlaybackLogical::RecordSource_e::Centre,
                               Logic::IsVisible(Session(), video.strCameraId), PreRecordSeconds});
        }
        return records;
    });
}

int CAlarmService::NextObjectId()
{
    // Shared by all instances, and atomic so that services created on different threads get
    // different ids. The first id is 1.
    static std::atomic<int> lastId = 0;
    return ++lastId;
}

// Stamps the notice with the ids of this object and session, then tests the channel before the
// costlier question of whether the alarm is shown.
bool CAlarmService::Admit(Param& notice)
{
    AlarmInfo_t& alarm = notice.stuAlarm;
    notice.iObjectId = m_iObjectId;
    alarm.iSessionId = Session().Id();
    return AdmitForChannel(notice) && IsShown(alarm);
}

bool CAlarmService::IsShown(const AlarmInfo_t& stuAlarm) const
{
    // An alarm without a source has nothing to check rights or disarming against, so it is shown
    // to everyone.
    if (stuAlarm.strSourceCode.empty())
        return true;
    // Visibility comes first, so a hidden source never leads to a disarm lookup.
    return Logic::IsVisible(Session(), stuAlarm.strSourceCode) && !Read([&](CSite& site) {
               return site.Module<CAlarms>().IsDisarmed(stuAlarm.strSourceCode, stuAlarm.iAlarmType, UserName());
           });
}

CAlarmService::Param CAlarmService::Answer(AlarmNotice_e eKind, const std::string& strAlarmCode) const
{
    Param answer = Notice(eKind);
    answer.iObjectId = m_iObjectId;
    answer.strAlarmCode = strAlarmCode;
    return answer;
}

// The alarm code is passed apart from the notice because the two can differ, as they do for
// parking alarms.
int CAlarmService::QueryDetail(const Param& notice, const std::string& strAlarmCode)
{
    return Request(notice, [=](CSite& site, Param& answer) {
        Session().Require(MenuRight::EventCenter);
        // The alarm is read first to learn its source, and the detail is filled in only once that
        // source proves visible.
        Logic::RequireVisible(Session(), site.Module<CAlarms>().Alarm(strAlarmCode).strSourceCode);
        site.Checkpoint("alarm-detail");
        site.Module<CAlarms>().ReadDetail(strAlarmCode, answer);
    });
}

} // namespace AlarmLogical
