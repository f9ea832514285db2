#include "sdk/DeviceSdk.h"

#include "base/File.h"
#include "base/GlobalDataCenter.h"
#include "base/Json.h"
#include "base/Log.h"
#include "base/Mutex.h"

#include <map>
#include <mutex>
#include <thread>

namespace DeviceSdk {

namespace {

/// A window's id tells its output and its place, so that it holds in every session with the device.
constexpr int WindowsPerOutput = 1000;

struct State_t
{
    korm::KMutex mutex;
    bool bRunning = false;
    Handle_t hLast = 0;
    std::map<Handle_t, Json::Value> sessions; // the description of each one's device
    std::vector<std::thread> logins;
};

State_t& State()
{
    // Never destroyed, since a login may still be under way when the process ends.
    static auto* pState = new State_t;
    return *pState;
}

Json::Value FindDevice(const LoginRequest_t& request)
{
    const std::string strFolder = Common::CGlobalDataCenter::GetInstance()->GetCurrentDirPath_UTF8();
    const Json::Value devices = korm::ParseJson(Common::ReadFile(strFolder + "/WallDevices.json").value_or(""));
    return korm::JsonMember(devices, (request.strAddress + ':' + std::to_string(request.iPort)).c_str());
}

std::pair<Handle_t, int> Login(const LoginRequest_t& request)
{
    const Json::Value device = FindDevice(request);
    if (!device.isObject())
        return {0, Login_Unreachable};
    if (device["user"].asString() != request.strUserName || device["password"].asString() != request.strPassword)
        return {0, Login_Refused};

    const korm::KMutexGuard lock(State().mutex);
    State().sessions[++State().hLast] = device;
    return {State().hLast, Login_Ok};
}

/// Null for an unknown session, or when the device has no such member.
Json::Value Member(Handle_t hLogin, const char* szName)
{
    const korm::KMutexGuard lock(State().mutex);
    const auto session = State().sessions.find(hLogin);
    return session == State().sessions.end() ? Json::Value() : session->second.get(szName, {});
}

template <class Read>
auto ReadList(const Json::Value& list, Read read) -> std::optional<std::vector<decltype(read(list))>>
{
    if (!list.isArray())
        return std::nullopt;
    std::vector<decltype(read(list))> records;
    for (const Json::Value& entry : list)
        records.push_back(read(entry));
    return records;
}

Json::Value Layout(Handle_t hLogin, int iOutput)
{
    return Member(hLogin, "layouts").get(std::to_string(iOutput), {});
}

bool HasWindow(Handle_t hLogin, int iWindowId)
{
    return iWindowId >= 0
           && iWindowId % WindowsPerOutput < QueryOutputWindows(hLogin, iWindowId / WindowsPerOutput).value_or(0);
}

} // namespace

// Sessions

void DeviceSdkInit()
{
    const korm::KMutexGuard lock(State().mutex);
    State().bRunning = true;
}

void DeviceSdkCleanup()
{
    std::unique_lock lock(State().mutex);
    State().bRunning = false;
    std::vector<std::thread> logins = std::exchange(State().logins, {});
    lock.unlock();
    for (std::thread& login : logins)
        login.join();
    lock.lock();
    State().sessions.clear();
}

void DeviceLoginAsync(const LoginRequest_t& request, std::function<void(Handle_t, int)> callback)
{
    const korm::KMutexGuard lock(State().mutex);
    if (State().bRunning)
        State().logins.emplace_back(
            [request, callback = std::move(callback)] { std::apply(callback, Login(request)); });
}

void DeviceLogout(Handle_t hLogin)
{
    const korm::KMutexGuard lock(State().mutex);
    State().sessions.erase(hLogin);
}

// Configuration

std::optional<DecoderCaps_t> QueryDecoderCaps(Handle_t hLogin)
{
    if (Member(hLogin, "user").isNull())
        return std::nullopt;
    return DecoderCaps_t{int(Member(hLogin, "titles").size()), int(Member(hLogin, "composites").size())};
}

std::optional<std::vector<OutputRange_t>> QueryOutputRanges(Handle_t hLogin)
{
    return ReadList(Member(hLogin, "boards"), [](const Json::Value& board) {
        return OutputRange_t{board.isMember("first"), board["first"].asInt(), board["last"].asInt()};
    });
}

std::optional<std::vector<std::string>> GetVideoOutputTitles(Handle_t hLogin)
{
    return ReadList(Member(hLogin, "titles"), [](const Json::Value& title) { return title.asString(); });
}

std::optional<std::vector<CompositeOutput_t>> GetVideoOutputComposites(Handle_t hLogin)
{
    return ReadList(Member(hLogin, "composites"), [](const Json::Value& output) {
        return CompositeOutput_t{output["name"].asString(), output["wall"].asString(), output["block"].asInt()};
    });
}

std::optional<std::vector<MonitorWall_t>> GetMonitorWalls(Handle_t hLogin)
{
    const auto readBlock = [](const Json::Value& block) {
        const auto outputs = ReadList(block["outputs"], [](const Json::Value& number) { return number.asInt(); });
        return WallBlock_t{block["name"].asString(), block["id"].asString(), outputs.value_or(std::vector<int>())};
    };
    return ReadList(Member(hLogin, "walls"), [&](const Json::Value& wall) {
        return MonitorWall_t{wall["name"].asString(), wall["disabled"].asBool(),
                             ReadList(wall["blocks"], readBlock).value_or(std::vector<WallBlock_t>())};
    });
}

std::optional<std::vector<VirtualChannel_t>> QueryVirtualChannels(Handle_t hLogin)
{
    return ReadList(Member(hLogin, "virtualChannels"), [](const Json::Value& channel) {
        return VirtualChannel_t{channel["id"].asString(), channel["number"].asInt()};
    });
}

// Windows

std::optional<int> QuerySplitMode(Handle_t hLogin, int iOutput)
{
    return Layout(hLogin, iOutput)["free"].asBool() ? FreeSplitMode : QueryOutputWindows(hLogin, iOutput);
}

std::optional<int> QueryOutputWindows(Handle_t hLogin, int iOutput)
{
    const Json::Value layout = Layout(hLogin, iOutput);
    return layout.isNull() ? std::nullopt : std::optional(layout["windows"].asInt());
}

std::optional<int> OpenOutputWindow(Handle_t hLogin, int iOutput, int iPosition, bool bDecoder)
{
    if (iPosition < 0 || iPosition >= QueryOutputWindows(hLogin, iOutput).value_or(0)
        || Layout(hLogin, iOutput)["locked"].asBool() || Member(hLogin, "decoder").asBool() != bDecoder)
        return std::nullopt;
    return iOutput * WindowsPerOutput + iPosition;
}

bool DeviceWindowCommand(Handle_t hLogin, int iWindowId)
{
    if (!HasWindow(hLogin, iWindowId))
        return false;
    KLOG_INFO("Wall window %d shows its pushed stream", iWindowId);
    return true;
}

// The pushed stream

std::optional<Handle_t> OpenPushControl(Handle_t hLogin, int iWindowId, int iOutput)
{
    if (!HasWindow(hLogin, iWindowId) || iWindowId / WindowsPerOutput != iOutput)
        return std::nullopt;
    return iWindowId + 1;
}

bool SetPushControl(Handle_t hLogin, Handle_t hControl, float fSpeed)
{
    if (!HasWindow(hLogin, int(hControl - 1)) || fSpeed <= 0)
        return false;
    KLOG_INFO("Wall window %d plays at speed %g", int(hControl - 1), double(fSpeed));
    return true;
}

} // namespace DeviceSdk
