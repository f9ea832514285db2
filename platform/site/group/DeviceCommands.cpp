/*
 * Holds the operator's commands on devices and channels, with the methods that carry them out. Ids
 * and names typed by the operator go through ResolveId() before they reach a method. New devices
 * are described as JSON, numbered by NextDeviceId() and stored with Insert(), and only then is
 * DevicesChanged_t published. A login typed within a camera's main URL is cut out of it, sealed in
 * the device's row by SetCameraLogin() and put back by WithLogin().
 */
#include "base/Json.h"
#include "site/group/DeviceDescription.h"
#include "site/group/Devices.h"
#include "site/group/Sealing.h"

#include <QUrl>

namespace Site {

using namespace GroupLogical;

namespace {

// Added to the number that NextDeviceId() draws: 1 becomes device 2000001.
constexpr int FirstAddedDeviceId = 2000000;
constexpr int CamerasPerRecorder = 16;
// Together with CamerasPerRecorder this puts up to 256 sample cameras into each organization.
constexpr int RecordersPerOrganization = 16;
constexpr int MaxSampleCameras = 100000;
constexpr int MaxStreams = 3;

[[noreturn]] void Refuse(const std::string& strText)
{
    throw CError(ResultCode::InvalidParameter, strText);
}

/// A stream's source: a file's absolute path, or a URL and the login that it held.
struct Stream_t
{
    std::string strSource;
    // Empty for a file. Unlike strSource it still holds the user and password, from which
    // AddCamera() takes the login.
    QUrl url;
};

Stream_t ReadStream(const CArguments& arguments, const std::string& strName)
{
    const QString strText = QString::fromStdString(arguments.Text(strName));
    // Text without "://" is taken for a file. The URL then stays empty, so AddCamera() finds
    // neither a host nor a login in it.
    if (!strText.contains("://"))
        return {arguments.VideoFile(strName), {}};

    // The refusal does not repeat the URL, as it may hold a password.
    const QUrl url(strText);
    if (!url.isValid() || url.host().isEmpty() || !QStringList{"rtsp", "rtsps", "http", "https"}.contains(url.scheme()))
        Refuse(strName + " must be a file, or an rtsp, rtsps, http or https URL");
    // The source ends up in the channel's description, so the login is left out of it and travels
    // only in the second member.
    return {url.toEncoded(QUrl::RemoveUserInfo).toStdString(), url};
}

// Uses the member names that DeviceFromJson() reads. What is not set here takes that function's
// defaults, such as the status online.
Json::Value Describe(const std::string& strId, const std::string& strName, int iType,
                     const std::string& strOrganization)
{
    Json::Value device;
    device["id"] = strId;
    device["name"] = strName;
    device["type"] = iType;
    device["organization"] = strOrganization;
    return device;
}

} // namespace

void CDevices::AddCommands(CCommands& commands)
{
    // Turns work without a result into a command that prints nothing. The work is captured by
    // value because the command is run long after this function's locals are gone.
    const auto silent = [](std::function<void(const CArguments&)> work) {
        return [work](const CArguments& arguments) {
            work(arguments);
            return std::string();
        };
    };
    // Capturing by reference is enough here, as this is only called within AddCommands(); the
    // inner lambda, which lives on in the command, copies bOnline.
    const auto setOnline = [&](bool bOnline) {
        return silent([this, bOnline](const CArguments& arguments) {
            SetStatus(ResolveId(arguments.Text("DEVICE")), bOnline ? DeviceStatus_e::Online : DeviceStatus_e::Offline);
        });
    };
    const auto setChannelOnline = [&](bool bOnline) {
        return silent([this, bOnline](const CArguments& arguments) {
            SetChannelOnline(ResolveId(arguments.Text("CHANNEL")), bOnline);
        });
    };

    commands.Add({"add-camera NAME SOURCE [--sub SOURCE] [--organization NAME]",
                  "Add a camera that plays a video file or an RTSP or HTTP URL, and print its channel's id",
                  [this](const CArguments& arguments) { return AddCamera(arguments); }});
    commands.Add({"camera-login DEVICE USER", "Set the user and the password with which a camera's URLs are opened",
                  silent([this](const CArguments& arguments) {
                      // The password is read from the command's input and not from an argument,
                      // which is why the command is marked Command_t::Input.
                      SetCameraLogin(ResolveId(arguments.Text("DEVICE")), arguments.Text("USER"), arguments.Input());
                  }),
                  Command_t::Input});
    commands.Add({"add-sample-cameras COUNT", "Add so many sample cameras, to try a large site",
                  [this](const CArguments& arguments) { return AddSampleCameras(arguments.Number("COUNT")); }});
    commands.Add({"list-channels", "List every channel with its kind, status, name and device",
                  [this](const CArguments&) { return ListChannels(); }});
    commands.Add({"device-offline DEVICE", "Take a device offline; a name serves for an id", setOnline(false)});
    commands.Add({"device-online DEVICE", "Bring a device back online", setOnline(true)});
    commands.Add({"channel-offline CHANNEL", "Take one channel of a device offline", setChannelOnline(false)});
    commands.Add({"channel-online CHANNEL", "Bring a channel back online", setChannelOnline(true)});
    commands.Add({"rename ID NAME", "Rename a device or a channel", silent([this](const CArguments& arguments) {
                      Rename(ResolveId(arguments.Text("ID")), arguments.Text("NAME"));
                  })});
    commands.Add({"set-streams CHANNEL COUNT", "Say how many streams a camera offers, from 1 to 3",
                  silent([this](const CArguments& arguments) {
                      SetStreamCount(ResolveId(arguments.Text("CHANNEL")), arguments.Number("COUNT"));
                  })});
    commands.Add({"remove-device DEVICE [--reason NUMBER]", "Remove a device with its channels",
                  silent([this](const CArguments& arguments) {
                      Remove(ResolveId(arguments.Text("DEVICE")),
                             static_cast<DeleteReason_e>(arguments.Number("--reason")));
                  })});
}

std::string CDevices::AddCamera(const CArguments& arguments)
{
    const std::string strName = arguments.Text("NAME");
    if (strName.empty())
        Refuse("The name must not be empty");

    Json::Value channel;
    channel["name"] = strName;
    const Stream_t main = ReadStream(arguments, "SOURCE");
    channel["main"] = main.strSource;
    if (arguments.Has("--sub")) {
        // A device has one login, the main URL's; one within the sub URL is cut off and not kept.
        channel["sub"] = ReadStream(arguments, "--sub").strSource;
        // Needed because ChannelFromJson() takes a channel without "streams" to have one.
        channel["streams"] = 2;
    }

    // Drawn only after both sources were accepted, since each call inserts a row and uses up a
    // number.
    const std::string strId = NextDeviceId();
    Json::Value device =
        Describe(strId, strName, DeviceType::Camera, OrganizationNamed(arguments.Text("--organization")));
    device["ip"] = main.url.host().toStdString();
    device["channels"].append(channel);
    Insert(device);
    // Has to follow Insert(), as SetCameraLogin() updates the device's row. For a file the user
    // info is empty and no login is stored.
    if (!main.url.userInfo().isEmpty())
        SetCameraLogin(strId, main.url.userName().toStdString(), main.url.password().toStdString());

    GetSite().Publish(DevicesChanged_t{true, {strId}});
    // The camera's only channel has index 0. Its id is the text that the command prints.
    return MakeChannelId(strId, ChannelKind_e::Video, 0);
}

std::string CDevices::AddSampleCameras(int iCount)
{
    if (iCount < 1 || iCount > MaxSampleCameras)
        Refuse("COUNT must lie between 1 and " + std::to_string(MaxSampleCameras));

    const std::string scenes[] = {"gate", "lobby", "carpark", "corridor", "warehouse", "street"};
    // One event gathers all the recorders and is published once after the loop, however many there
    // are.
    DevicesChanged_t event{true, {}};
    for (int iFirst = 0; iFirst < iCount; iFirst += CamerasPerRecorder) {
        // With COUNT 40, iFirst takes 0, 16 and 32, giving three recorders with 16, 16 and 8
        // cameras. Recorders 1 to 16 go to "District 1", and the seventeenth, with iRecorder 16,
        // opens "District 2".
        const int iRecorder = iFirst / CamerasPerRecorder;
        const std::string strDistrict = "District " + std::to_string(iRecorder / RecordersPerOrganization + 1);
        Json::Value device = Describe(NextDeviceId(), "Recorder " + std::to_string(iRecorder + 1), DeviceType::Nvr,
                                      OrganizationNamed(strDistrict));
        for (int i = iFirst; i < std::min(iCount, iFirst + CamerasPerRecorder); ++i) {
            Json::Value& channel = device["channels"].append({});
            channel["name"] = "Camera " + std::to_string(i + 1);
            channel["scene"] = scenes[i % std::size(scenes)];
            channel["streams"] = 2;
        }
        Insert(device);
        event.vecDeviceIds.push_back(device["id"].asString());
    }
    GetSite().Publish(event);
    return {};
}

std::string CDevices::ListChannels() const
{
    // Collected once, so that the loop over the channels needs no query for each device's name.
    std::map<std::string, std::string> deviceNames;
    for (const DeviceInfo_t& device : Devices())
        deviceNames[device.strId] = device.strName;

    QStringList lines;
    for (const ChannelInfo_t& channel : Channels()) {
        // QString::asprintf reads %s as UTF-8, so names beyond ASCII come out right. The texts
        // from NameOf() are temporaries that live until the end of this statement, long enough for
        // their c_str().
        lines << QString::asprintf("%-22s %-13s %-8s %s (%s)", channel.strId.c_str(), NameOf(channel.eKind).c_str(),
                                   NameOf(channel.eStatus).c_str(), channel.strName.c_str(),
                                   deviceNames[channel.strDeviceId].c_str());
    }
    return lines.join('\n').toStdString();
}

void CDevices::SetCameraLogin(const std::string& strDeviceId, const std::string& strUser,
                              const std::string& strPassword)
{
    Json::Value login;
    login["user"] = strUser;
    login["password"] = strPassword;
    // User and password are sealed together as one JSON text, which Login() unseals and parses.
    Store().Execute("UPDATE device SET sealed_login = ? WHERE id = ?", Seal(GetSite(), korm::WriteJson(login)),
                    Device(strDeviceId).strId);
}

Json::Value CDevices::Login(const std::string& strDeviceId) const
{
    // In SQL a NULL login fails the comparison too, so NULL and empty both find no row. The caller
    // then gets a null value, which it must test before use.
    const auto row =
        Store().QueryOne("SELECT sealed_login FROM device WHERE id = ? AND sealed_login <> ''", strDeviceId);
    return row ? korm::ParseJson(Unseal(GetSite(), row->Text(0))) : Json::Value();
}

std::string CDevices::WithLogin(const std::string& strUrl, const std::string& strDeviceId) const
{
    // A file's path has no "://" and never gets a login. The text that this method returns for a
    // URL may hold the password in the clear.
    const Json::Value login = strUrl.find("://") == std::string::npos ? Json::Value() : Login(strDeviceId);
    if (login.isNull())
        return strUrl;

    QUrl url(QString::fromStdString(strUrl));
    url.setUserName(QString::fromStdString(login["user"].asString()));
    // Set through QUrl and not by joining text, as special characters must be escaped: the
    // password a@b becomes a%40b and does not cut the host short.
    url.setPassword(QString::fromStdString(login["password"].asString()));
    return url.toEncoded().toStdString();
}

void CDevices::SetStreamCount(const std::string& strChannelId, int iCount)
{
    if (iCount < 1 || iCount > MaxStreams)
        Refuse("COUNT must lie between 1 and " + std::to_string(MaxStreams));
    const ChannelInfo_t channel = Channel(strChannelId);
    // json_set changes just this member and keeps the rest of the stored description.
    Store().Execute("UPDATE channel SET description = json_set(description, '$.streams', ?) WHERE id = ?", iCount,
                    channel.strId);
    GetSite().Publish(DevicesChanged_t{false, {channel.strDeviceId}});
}

std::string CDevices::ResolveId(const std::string& strIdOrName) const
{
    // The order decides: ids go before names, and channels' names before devices'. AddCamera()
    // gives a device and its channel the same name, so that name yields the channel's id.
    for (const char* pszSql : {"SELECT id FROM channel WHERE id = ?1 UNION SELECT id FROM device WHERE id = ?1",
                               "SELECT id FROM channel WHERE name = ?1", "SELECT id FROM device WHERE name = ?1"}) {
        const std::vector<CRow> rows = Store().Query(pszSql, strIdOrName);
        // Only matches within one step count as ambiguous: two channels named "Gate" are refused,
        // while a channel and a device of that name are not.
        if (rows.size() > 1)
            Refuse("More than one is named " + strIdOrName + "; give its id");
        if (!rows.empty())
            return rows.front().Text(0);
    }
    throw CError(ResultCode::NotFound, "There is no device or channel " + strIdOrName);
}

/// Makes it when there is none; no name means the root.
std::string CDevices::OrganizationNamed(const std::string& strName)
{
    if (strName.empty())
        return RootOrganization;
    if (const auto row = Store().QueryOne("SELECT id FROM organization WHERE name = ?", strName))
        return row->Text(0);

    // The id is the root's followed by the number of rows so far, in at least three digits: with
    // three organizations in the table, the next one's id ends in 003.
    const int iCount = Store().QueryOne("SELECT count(*) FROM organization")->Int(0);
    const std::string strId = RootOrganization + QString::asprintf("%03d", iCount).toStdString();
    Store().Execute("INSERT INTO organization VALUES (?, ?, ?)", strId, strName, RootOrganization);
    return strId;
}

std::string CDevices::NextDeviceId() const
{
    // Despite the const this writes: the number comes from a new row, so call it only for a device
    // that will be added.
    return std::to_string(FirstAddedDeviceId + Store().Insert("INSERT INTO device_number DEFAULT VALUES"));
}

} // namespace Site
