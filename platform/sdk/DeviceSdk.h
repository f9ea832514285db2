#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

/// Direct sessions with display-control devices. The devices are simulated: WallDevices.json in the application folder
/// describes them by address. Any thread may call; a query that fails gives nothing.
namespace DeviceSdk {

/// Above 0 when valid.
using Handle_t = std::int64_t;

enum LoginError_e : int { Login_Ok = 0, Login_Refused = 1, Login_Unreachable = 7 };

struct LoginRequest_t
{
    std::string strAddress;
    int iPort = 0;
    std::string strUserName;
    std::string strPassword;
    int iLoginMode = 0;
};

struct DecoderCaps_t
{
    int iPlainOutputs = 0;
    int iCompositeOutputs = 0; // numbered after the plain ones
};

/// The outputs of one board.
struct OutputRange_t
{
    bool bCarriesOutputs = false;
    int iFirst = 0;
    int iLast = 0;
};

/// Several screens that show one picture, as a block of a wall.
struct CompositeOutput_t
{
    std::string strName;
    std::string strWallName;
    int iBlock = 0;
};

struct WallBlock_t
{
    std::string strName;
    std::string strCompositeId; // the name of its virtual channel
    std::vector<int> vecOutputs;
};

struct MonitorWall_t
{
    std::string strName;
    bool bDisabled = false;
    std::vector<WallBlock_t> vecBlocks;
};

struct VirtualChannel_t
{
    std::string strName;
    int iNumber = 0;
};

/// The split mode of an output whose windows are placed freely; any other mode is the number of windows.
inline constexpr int FreeSplitMode = 2000;

void DeviceSdkInit();
/// Waits for the callbacks that are under way, and ends every session.
void DeviceSdkCleanup();

/// The callback runs on a thread of the SDK. Outside Init and Cleanup it never does.
void DeviceLoginAsync(const LoginRequest_t& request, std::function<void(Handle_t hLogin, int iError)> callback);
void DeviceLogout(Handle_t hLogin);

// Configuration
std::optional<DecoderCaps_t> QueryDecoderCaps(Handle_t hLogin);
std::optional<std::vector<OutputRange_t>> QueryOutputRanges(Handle_t hLogin);
/// By output number.
std::optional<std::vector<std::string>> GetVideoOutputTitles(Handle_t hLogin);
std::optional<std::vector<CompositeOutput_t>> GetVideoOutputComposites(Handle_t hLogin);
std::optional<std::vector<MonitorWall_t>> GetMonitorWalls(Handle_t hLogin);
std::optional<std::vector<VirtualChannel_t>> QueryVirtualChannels(Handle_t hLogin);

// Windows
std::optional<int> QuerySplitMode(Handle_t hLogin, int iOutput);
/// Their number.
std::optional<int> QueryOutputWindows(Handle_t hLogin, int iOutput);
/// Makes the window at that place ready for a pushed stream, and returns its id.
std::optional<int> OpenOutputWindow(Handle_t hLogin, int iOutput, int iPosition, bool bDecoder);
/// Tells a decoder to show the pushed stream in a window that was opened.
bool DeviceWindowCommand(Handle_t hLogin, int iWindowId);

// The pushed stream
std::optional<Handle_t> OpenPushControl(Handle_t hLogin, int iWindowId, int iOutput);
bool SetPushControl(Handle_t hLogin, Handle_t hControl, float fSpeed);

} // namespace DeviceSdk
