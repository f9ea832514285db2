#include "site/video/Recordings.h"

#include "api/ResultCode.h"
#include "site/Commands.h"
#include "site/Error.h"
#include "site/Store.h"
#include "site/group/Devices.h"

#include <QDateTime>

#include <algorithm>

using namespace PlaybackLogical;

namespace Site {

SITE_MODULE(CRecordings, "recordings")

namespace {

constexpr std::int64_t Hour = 3600;
constexpr std::int64_t Day = 24 * Hour;
constexpr std::int64_t BytesPerSecond = 60'000;

// The gaps in the sample history, in UTC. From shortly before the site was made there are none, so that whatever
// happens while it is used has its video.
constexpr std::int64_t UnbrokenLead = 6 * Hour;
constexpr int MissingHour = 2;
constexpr int HalfMissingHour = 12;
constexpr int MissingDaysAgo = 5;

/// The seconds that were recorded from the beginning of an hour.
std::int64_t RecordedLength(std::int64_t tHour, std::int64_t tCreated)
{
    if (tHour + Hour > tCreated - UnbrokenLead)
        return Hour;
    if (tHour / Day == tCreated / Day - MissingDaysAgo || tHour % Day == MissingHour * Hour)
        return 0;
    return tHour % Day == HalfMissingHour * Hour ? Hour / 2 : Hour;
}

RecordType_e TypeOfHour(std::int64_t tHour)
{
    constexpr RecordType_e Types[] = {RecordType_e::Scheduled, RecordType_e::Motion,    RecordType_e::Scheduled,
                                      RecordType_e::Scheduled, RecordType_e::Scheduled, RecordType_e::Alarm,
                                      RecordType_e::Scheduled, RecordType_e::Scheduled};
    return Types[tHour / Hour % std::size(Types)];
}

std::string FileName(const std::string& strChannelId, RecordSource_e eSource, std::int64_t tBegin)
{
    return strChannelId + '/' + std::to_string(static_cast<int>(eSource)) + '/' + std::to_string(tBegin) + ".dav";
}

Record_Info MakeRecord(const std::string& strChannelId, RecordSource_e eSource, RecordType_e eType, std::int64_t tBegin,
                       std::int64_t tEnd)
{
    return {eSource,
            eType,
            VideoLogical::StreamType_e::Main,
            tBegin,
            tEnd,
            FileName(strChannelId, eSource, tBegin),
            (tEnd - tBegin) * BytesPerSecond,
            strChannelId,
            {}};
}

} // namespace

const char* CRecordings::Schema() const
{
    return R"(
        CREATE TABLE IF NOT EXISTS record_schedule (
            channel TEXT NOT NULL, source INTEGER NOT NULL, kept_days INTEGER NOT NULL, created INTEGER NOT NULL,
            PRIMARY KEY (channel, source));
        CREATE TABLE IF NOT EXISTS recording (
            channel TEXT NOT NULL, source INTEGER NOT NULL, begin_time INTEGER NOT NULL, end_time INTEGER NOT NULL,
            file TEXT NOT NULL, PRIMARY KEY (channel, source, begin_time));
    )";
}

void CRecordings::AddSampleData(const Json::Value& sample)
{
    const auto& devices = GetSite().Module<CDevices>();
    const Json::Value& without = sample["without"];
    for (const GroupLogical::ChannelInfo_t& channel : devices.Channels()) {
        if (devices.Source(channel.strId).strScene.empty()
            || std::count(without.begin(), without.end(), Json::Value(channel.strId)) > 0)
            continue;

        const auto schedule = [&](RecordSource_e eSource, const char* pszDays) {
            Store().Execute("INSERT INTO record_schedule VALUES (?, ?, ?, ?)", channel.strId, eSource,
                            sample[pszDays].asInt(), QDateTime::currentSecsSinceEpoch());
        };
        const GroupLogical::RecordLocation_e eLocation = devices.Device(channel.strId).eRecordLocation;
        if (eLocation != GroupLogical::RecordLocation_e::Device)
            schedule(RecordSource_e::Centre, "serverDays");
        if (eLocation != GroupLogical::RecordLocation_e::ServerOnly)
            schedule(RecordSource_e::Device, "deviceDays");
    }
}

void CRecordings::AddCommands(CCommands& commands)
{
    commands.Add({"add-recording CHANNEL FILE BEGIN SECONDS [--on-device]",
                  "Makes a video file a channel's recording from a date and time on. A shorter file repeats.",
                  [this](const CArguments& arguments) { return Add(arguments); }});
    commands.Add({"remove-recordings CHANNEL", "Forgets all that a channel has recorded, and stops its recording.",
                  [this](const CArguments& arguments) {
                      const std::string strId = GetSite().Module<CDevices>().ResolveId(arguments.Text("CHANNEL"));
                      Store().Execute("DELETE FROM recording WHERE channel = ?", strId);
                      Store().Execute("DELETE FROM record_schedule WHERE channel = ?", strId);
                      GetSite().Publish(RecordingsChanged_t{strId});
                      return std::string();
                  }});
}

std::vector<Record_Info> CRecordings::Find(const std::string& strChannelId, RecordSource_e eSource, std::int64_t tBegin,
                                           std::int64_t tEnd) const
{
    const auto& devices = GetSite().Module<CDevices>();
    if (eSource == RecordSource_e::Device)
        devices.OnlineDevice(strChannelId);

    const RecordSource_e eFirst = eSource == RecordSource_e::Device ? eSource : RecordSource_e::Centre;
    std::vector<Record_Info> records = Whole(strChannelId, eFirst, tBegin, tEnd);
    if (records.empty() && eSource == RecordSource_e::All && devices.Device(strChannelId).IsOnline())
        records = Whole(strChannelId, RecordSource_e::Device, tBegin, tEnd);

    for (Record_Info& record : records) {
        record.tBegin = std::max(record.tBegin, tBegin);
        record.tEnd = std::min(record.tEnd, tEnd);
    }
    return records;
}

Record_Info CRecordings::Named(const std::string& strFileName) const
{
    const QStringList parts = QString::fromStdString(strFileName).split('/');
    const std::int64_t tBegin = parts.value(2).section('.', 0, 0).toUInt();
    const auto eSource = static_cast<RecordSource_e>(parts.value(1).toInt());
    for (const Record_Info& record : Whole(parts.value(0).toStdString(), eSource, tBegin, tBegin + 1)) {
        if (record.strFileName == strFileName)
            return record;
    }
    throw CError(ResultCode::NoRecords, "There is no such record file");
}

std::map<std::string, CRecordings::File_t> CRecordings::AddedFiles(const std::string& strChannelId) const
{
    std::map<std::string, File_t> files;
    for (const CRow& row :
         Store().Query("SELECT source, begin_time, file FROM recording WHERE channel = ?", strChannelId))
        files[FileName(strChannelId, row.Enum<RecordSource_e>(0), row.Int64(1))] = {row.Text(2), row.Int64(1)};
    return files;
}

std::vector<Record_Info> CRecordings::Whole(const std::string& strChannelId, RecordSource_e eSource,
                                            std::int64_t tBegin, std::int64_t tEnd) const
{
    if (tBegin >= tEnd)
        return {};

    std::vector<Record_Info> records = Scheduled(strChannelId, eSource, tBegin, tEnd);
    for (const CRow& row : Store().Query("SELECT begin_time, end_time FROM recording WHERE channel = ? AND source = ?",
                                         strChannelId, eSource)) {
        // An added recording takes the place of the scheduled files that it touches.
        const Record_Info added = MakeRecord(strChannelId, eSource, RecordType_e::Manual, row.Int64(0), row.Int64(1));
        const auto touches = [&added](const Record_Info& r) { return r.tBegin < added.tEnd && added.tBegin < r.tEnd; };
        records.erase(std::remove_if(records.begin(), records.end(), touches), records.end());
        if (added.tBegin < tEnd && tBegin < added.tEnd)
            records.push_back(added);
    }
    for (Record_Info& record : records)
        record.strSiteId = GetSite().Info().strAddress + ':' + std::to_string(GetSite().Info().iPort);
    std::sort(records.begin(), records.end(), [](const auto& a, const auto& b) { return a.tBegin < b.tBegin; });
    return records;
}

std::vector<Record_Info> CRecordings::Scheduled(const std::string& strChannelId, RecordSource_e eSource,
                                                std::int64_t tBegin, std::int64_t tEnd) const
{
    const auto schedule = Store().QueryOne(
        "SELECT kept_days, created FROM record_schedule WHERE channel = ? AND source = ?", strChannelId, eSource);
    if (!schedule)
        return {};

    const std::int64_t tNow = QDateTime::currentSecsSinceEpoch();
    const std::int64_t tOldest = tNow - schedule->Int("kept_days") * Day;
    std::vector<Record_Info> records;
    for (std::int64_t tHour = std::max(tBegin, tOldest) / Hour * Hour; tHour < std::min(tEnd, tNow); tHour += Hour) {
        const std::int64_t tStop = std::min(tHour + RecordedLength(tHour, schedule->Int64("created")), tNow);
        if (tStop > std::max(tHour, tBegin))
            records.push_back(MakeRecord(strChannelId, eSource, TypeOfHour(tHour), tHour, tStop));
    }
    return records;
}

std::string CRecordings::Add(const CArguments& arguments)
{
    const auto& devices = GetSite().Module<CDevices>();
    const std::string strId = devices.Channel(devices.ResolveId(arguments.Text("CHANNEL"))).strId;
    const RecordSource_e eSource = arguments.Has("--on-device") ? RecordSource_e::Device : RecordSource_e::Centre;
    const std::int64_t tBegin = arguments.Time("BEGIN");
    const std::int64_t tEnd = tBegin + arguments.Number("SECONDS");
    if (tBegin <= 0 || tEnd <= tBegin)
        throw CError(ResultCode::InvalidParameter, "A recording must begin after 1970 and last at least a second");
    if (Store().QueryOne("SELECT 1 FROM recording WHERE channel = ? AND source = ? AND begin_time < ? AND end_time > ?",
                         strId, eSource, tEnd, tBegin))
        throw CError(ResultCode::InvalidParameter, "The channel already has an added recording at that time");

    Store().Execute("INSERT INTO recording VALUES (?, ?, ?, ?, ?)", strId, eSource, tBegin, tEnd,
                    arguments.VideoFile("FILE"));
    GetSite().Publish(RecordingsChanged_t{strId});
    return FileName(strId, eSource, tBegin);
}

} // namespace Site
