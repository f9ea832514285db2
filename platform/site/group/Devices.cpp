/*
 * Keeps the site's organisations, devices and channels in SQL tables, with some fields in columns
 * and the rest of a device or channel as one JSON text in its description column. Insert splits a
 * record into the two through Remainder, and ToDevice and ToChannel join them again on reading. A
 * channel's status is worked out from its own online flag and its device's status, so a change to
 * the device needs no write to its channels. SetStatus, SetChannelOnline, Rename and Remove write
 * first and publish their event afterwards; Insert publishes none.
 */
#include "site/group/Devices.h"

#include "base/Json.h"
#include "site/group/ChannelRights.h"
#include "site/group/DeviceDescription.h"

#include <map>

namespace Site {

using namespace GroupLogical;

SITE_MODULE(CDevices, "devices")

namespace {

const std::string SelectDevices = "SELECT id, name, organization, status, description FROM device ";
// The join supplies the device's status, from which ToChannel works out the channel's. A channel
// whose device has no row would therefore not be found.
const std::string SelectChannels = "SELECT c.id, c.name, c.device, c.number, c.online, d.status, c.description "
                                   "FROM channel c JOIN device d ON d.id = c.device ";

DeviceInfo_t ToDevice(const CRow& row)
{
    // Remainder took the fields below out of the stored text, so they have to be assigned from the
    // columns after DeviceFromJson has built the rest.
    DeviceInfo_t device = DeviceFromJson(korm::ParseJson(row.Text("description")));
    device.strId = row.Text("id");
    device.strName = row.Text("name");
    device.strOrganizationId = row.Text("organization");
    device.eStatus = row.Enum<DeviceStatus_e>("status");
    return device;
}

ChannelInfo_t ToChannel(const CRow& row)
{
    ChannelInfo_t channel = ChannelFromJson(korm::ParseJson(row.Text("description")));
    channel.strId = row.Text("id");
    channel.strName = row.Text("name");
    channel.strDeviceId = row.Text("device");
    channel.iNumber = row.Int("number");
    // The channel's own flag can only take it offline. With online = 0 it is Offline even if the
    // device is Online; with online = 1, the default for a new row, it has whatever status the
    // device has.
    channel.eStatus = row.Bool("online") ? row.Enum<DeviceStatus_e>("status") : DeviceStatus_e::Offline;
    return channel;
}

template <class Record>
std::vector<Record> ToRecords(const std::vector<CRow>& rows, Record (*convert)(const CRow&))
{
    std::vector<Record> records;
    records.reserve(rows.size());
    for (const CRow& row : rows)
        records.push_back(convert(row));
    return records;
}

/// For the search: SQLite itself ignores the case of ASCII letters only.
std::string Folded(const std::string& strText)
{
    // "CAFÉ" and "Café" both become "café". Stored names and the searched text must go through
    // this same folding, or Search misses them.
    return QString::fromStdString(strText).toCaseFolded().toStdString();
}

/// Takes out what the store keeps in columns of their own, and the password, which it keeps sealed.
std::string Remainder(Json::Value description)
{
    // Channels leave the device's text because they get rows of their own. The list also serves a
    // channel's entry, since removing an absent member changes nothing. A channel's kind stays in
    // the text, where ToChannel gets it; the kind column is for sorting.
    for (const char* pszColumn : {"id", "name", "organization", "status", "channels", "password"})
        description.removeMember(pszColumn);
    return korm::WriteJson(description);
}

} // namespace

const char* CDevices::Schema() const
{
    // IF NOT EXISTS lets the script run on a store that already has these tables. No foreign keys
    // are declared, so Remove deletes a device's channels itself. AUTOINCREMENT is what prevents
    // reuse: if 7 was the highest number and its row is deleted, the next is 8, where a plain
    // INTEGER PRIMARY KEY would give 7 again.
    return R"(
        CREATE TABLE IF NOT EXISTS organization (id TEXT PRIMARY KEY, name TEXT NOT NULL, parent TEXT NOT NULL);
        CREATE TABLE IF NOT EXISTS device (
            id TEXT PRIMARY KEY, name TEXT NOT NULL, folded_name TEXT NOT NULL, organization TEXT NOT NULL,
            status INTEGER NOT NULL, description TEXT NOT NULL, sealed_login TEXT NOT NULL DEFAULT '');
        CREATE INDEX IF NOT EXISTS device_by_organization ON device (organization);
        CREATE TABLE IF NOT EXISTS channel (
            id TEXT PRIMARY KEY, name TEXT NOT NULL, folded_name TEXT NOT NULL, device TEXT NOT NULL,
            kind INTEGER NOT NULL, number INTEGER NOT NULL, online INTEGER NOT NULL DEFAULT 1,
            description TEXT NOT NULL);
        CREATE INDEX IF NOT EXISTS channel_by_device ON channel (device);
        -- Ids are never given out again: recordings and rights may still name a device that was removed.
        CREATE TABLE IF NOT EXISTS device_number (number INTEGER PRIMARY KEY AUTOINCREMENT);)";
}

void CDevices::AddInitialData()
{
    Store().Execute("INSERT INTO organization VALUES (?, 'Current Site', '')", RootOrganization);
}

void CDevices::AddSampleData(const Json::Value& sample)
{
    for (const Json::Value& organization : sample["organizations"]) {
        Store().Execute("INSERT INTO organization VALUES (?, ?, ?)", organization["id"].asString(),
                        organization["name"].asString(), organization["parent"].asString());
    }
    // The lists sort by rowid, so the order of the sample is the order in which devices are shown.
    for (const Json::Value& device : sample["devices"])
        Insert(device);
    GetSite().Module<CChannelRights>().AddRules(sample["rights"]);
}

void CDevices::AddToStatistics(Statistics_t& statistics) const
{
    // A comparison yields 1 or 0 in SQLite, so the sum counts the matches: three devices with two
    // online give 3 and 2. An aggregate without GROUP BY yields exactly one row, hence no test
    // before counts is dereferenced.
    const auto counts = Store().QueryOne("SELECT count(*), sum(status = ?) FROM device", DeviceStatus_e::Online);
    statistics.iDevices += counts->Int(0);
    statistics.iDevicesOnline += counts->Int(1);
}

void CDevices::Insert(const Json::Value& description)
{
    const DeviceInfo_t device = DeviceFromJson(description);
    Store().Execute(
        "INSERT INTO device (id, name, folded_name, organization, status, description) VALUES (?, ?, ?, ?, ?, ?)",
        device.strId, device.strName, Folded(device.strName), device.strOrganizationId, device.eStatus,
        Remainder(description));
    if (description.isMember("password"))
        SetCameraLogin(device.strId, device.strUserName, description["password"].asString());

    // Numbers run from 0 within each kind: two entries of one kind and then one of another get 0,
    // 1 and 0. The same number goes into the channel's id and its row, so the order of the entries
    // decides the ids.
    std::map<ChannelKind_e, int> counts;
    for (const Json::Value& entry : description["channels"]) {
        const ChannelInfo_t channel = ChannelFromJson(entry);
        const int iNumber = counts[channel.eKind]++;
        Store().Execute("INSERT INTO channel (id, name, folded_name, device, kind, number, description) "
                        "VALUES (?, ?, ?, ?, ?, ?, ?)",
                        MakeChannelId(device.strId, channel.eKind, iNumber), channel.strName, Folded(channel.strName),
                        device.strId, channel.eKind, iNumber, Remainder(entry));
    }
}

std::optional<DeviceInfo_t> CDevices::FindDevice(const std::string& strDeviceId) const
{
    const auto row = Store().QueryOne(SelectDevices + "WHERE id = ?", strDeviceId);
    return row ? std::optional(ToDevice(*row)) : std::nullopt;
}

std::optional<ChannelInfo_t> CDevices::FindChannel(const std::string& strChannelId) const
{
    const auto row = Store().QueryOne(SelectChannels + "WHERE c.id = ?", strChannelId);
    return row ? std::optional(ToChannel(*row)) : std::nullopt;
}

// DeviceIdOfChannel leaves a device's own id unchanged, which Rename relies on too, so either sort
// of id leads to the device.
DeviceInfo_t CDevices::Device(const std::string& strId) const
{
    if (auto device = FindDevice(DeviceIdOfChannel(strId)))
        return *std::move(device);
    throw CError(ResultCode::NotFound, "There is no device " + strId);
}

ChannelInfo_t CDevices::Channel(const std::string& strChannelId) const
{
    if (auto channel = FindChannel(strChannelId))
        return *std::move(channel);
    throw CError(ResultCode::NotFound, "There is no channel " + strChannelId);
}

DeviceInfo_t CDevices::OnlineDevice(const std::string& strId) const
{
    DeviceInfo_t device = Device(strId);
    if (!device.IsOnline())
        throw CError(ResultCode::DeviceOffline, device.strName + " is offline");
    return device;
}

ChannelInfo_t CDevices::OnlineChannel(const std::string& strChannelId) const
{
    ChannelInfo_t channel = Channel(strChannelId);
    if (channel.IsOnline())
        return channel;
    // A channel can be offline by its own flag or through its device, and the device's status
    // tells which: if the device is online, the flag was the cause and the code is ChannelOffline.
    throw CError(Device(strChannelId).IsOnline() ? ResultCode::ChannelOffline : ResultCode::DeviceOffline,
                 channel.strName + " is offline");
}

ChannelSource_t CDevices::Source(const std::string& strChannelId) const
{
    const auto row = Store().QueryOne("SELECT device, description FROM channel WHERE id = ?", strChannelId);
    if (!row)
        throw CError(ResultCode::NotFound, "There is no channel " + strChannelId);
    const Json::Value description = korm::ParseJson(row->Text("description"));
    // An absent member reads as null, which asString turns into an empty text. WithLogin gets the
    // device's id because a login is kept with the device, not with the channel.
    return {description["scene"].asString(), WithLogin(description["main"].asString(), row->Text("device")),
            WithLogin(description["sub"].asString(), row->Text("device"))};
}

std::vector<Organization_t> CDevices::Organizations() const
{
    // The record type is named here because it cannot be deduced from a lambda; ToDevice and
    // ToChannel are functions and supply it themselves.
    return ToRecords<Organization_t>(Store().Query("SELECT id, name, parent FROM organization ORDER BY rowid"),
                                     [](const CRow& row) {
                                         return Organization_t{row.Text(0), row.Text(1), row.Text(2)};
                                     });
}

std::vector<DeviceInfo_t> CDevices::Devices(const std::string& strOrganizationId) const
{
    return ToRecords(strOrganizationId.empty()
                         ? Store().Query(SelectDevices + "ORDER BY rowid")
                         : Store().Query(SelectDevices + "WHERE organization = ? ORDER BY rowid", strOrganizationId),
                     ToDevice);
}

std::vector<ChannelInfo_t> CDevices::Channels(const std::string& strDeviceId) const
{
    // Sorting by the device's rowid first keeps the channels of one device together, with the
    // devices in the order they were added.
    return ToRecords(strDeviceId.empty()
                         ? Store().Query(SelectChannels + "ORDER BY d.rowid, c.kind, c.number")
                         : Store().Query(SelectChannels + "WHERE c.device = ? ORDER BY c.kind, c.number", strDeviceId),
                     ToChannel);
}

std::vector<DeviceInfo_t> CDevices::Search(const std::string& strText) const
{
    // Unlike LIKE, instr gives % and _ no special meaning. It returns 1 for an empty text, so an
    // empty search lists every device. The IN subquery yields a device once, however many of its
    // channels match.
    return ToRecords(Store().Query(SelectDevices
                                       + "WHERE instr(folded_name, ?1) OR id IN "
                                         "(SELECT device FROM channel WHERE instr(folded_name, ?1)) ORDER BY rowid",
                                   Folded(strText)),
                     ToDevice);
}

void CDevices::SetStatus(const std::string& strDeviceId, DeviceStatus_e eStatus)
{
    const DeviceInfo_t device = Device(strDeviceId);
    // The condition on the old status makes the update touch no row when nothing changes, and then
    // no event is published.
    if (Store().Execute("UPDATE device SET status = ?1 WHERE id = ?2 AND status <> ?1", eStatus, device.strId) > 0)
        GetSite().Publish(DeviceStatusChanged_t{device.strId, eStatus});
}

void CDevices::SetChannelOnline(const std::string& strChannelId, bool bOnline)
{
    // The status is compared, not the flag. While the device is offline the channel is Offline
    // before and after, so the new flag is stored without an event and shows once the device is
    // back.
    const DeviceStatus_e eBefore = Channel(strChannelId).eStatus;
    Store().Execute("UPDATE channel SET online = ? WHERE id = ?", bOnline, strChannelId);
    if (const DeviceStatus_e eNow = Channel(strChannelId).eStatus; eNow != eBefore)
        GetSite().Publish(ChannelStatusChanged_t{strChannelId, eNow});
}

void CDevices::Rename(const std::string& strId, const std::string& strName)
{
    if (strName.empty())
        throw CError(ResultCode::InvalidParameter, "The name must not be empty");
    // The table's name cannot be a bound parameter; it is one of two fixed words, while the name
    // and id are bound.
    const std::string strTable = strId == DeviceIdOfChannel(strId) ? "device" : "channel";
    if (Store().Execute("UPDATE " + strTable + " SET name = ?, folded_name = ? WHERE id = ?", strName, Folded(strName),
                        strId)
        == 0)
        throw CError(ResultCode::NotFound, "There is no " + strTable + ' ' + strId);
    // The event names the device even when a channel was renamed.
    GetSite().Publish(DevicesChanged_t{false, {DeviceIdOfChannel(strId)}});
}

void CDevices::Remove(const std::string& strDeviceId, DeleteReason_e eReason)
{
    const DeviceInfo_t device = Device(strDeviceId);
    // The event is filled before the deletion, because the name, type and channel ids can no
    // longer be read afterwards.
    DeviceDeleted_t event{{device.strId, device.strName, eReason, device.iType}, {}};
    for (const ChannelInfo_t& channel : Channels(device.strId))
        event.vecChannelIds.push_back(channel.strId);

    // Both deletions take effect or neither does, so no channel is left without its device.
    // Publishing waits until the rows are gone.
    Store().Transaction([&] {
        Store().Execute("DELETE FROM channel WHERE device = ?", device.strId);
        Store().Execute("DELETE FROM device WHERE id = ?", device.strId);
    });
    GetSite().Publish(event);
}

} // namespace Site
