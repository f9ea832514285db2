#pragma once

#include "api/group/DeviceRecords.h"
#include "sdk/DeviceSdk.h"

#include <chrono>
#include <map>
#include <memory>

namespace WindowModule {

/// One TV output or splice screen of a display-control device.
struct TvOutputInfo_t
{
    int iOutput = -1;
    int iEntry = -1;    // of a titled output: the index of its group entry
    int iPosition = -1; // of a titled output: its place inside that entry
    int iField4 = 0;
    int iWindowCount = 0; // known only for a decoder's screens
    bool bInWall = false; // it is reached through the composite output of its block
    bool bSplice = false;
    std::string strName;
};

/// By output number.
using TvOutputs = std::map<int, TvOutputInfo_t>;

/// The output number of a splice screen that no virtual channel addresses.
inline constexpr int NoOutput = -1;

/// Split modes that are codes rather than the number of windows.
inline constexpr int TwoWindowSplitMode = 1001;
inline constexpr int FourWindowSplitMode = 1003;
int WindowCountOfSplitMode(int iMode);

/// Set for a display controller that is chosen by channel, and so is no splice-screen decoder.
inline bool HasDeviceFlag(const GroupLogical::DeviceInfo_t& device)
{
    return device.HasCapability(GroupLogical::DeviceCapability::ChannelPush);
}

/// Whether a device of this type shows its pictures on splice screens.
bool IsSpliceDecoder(int iDeviceType, bool bDeviceFlag);

/// A login straight to a display-control device, past the server. The device SDK runs while any of these exists.
class CVisitDevice
{
public:
    static constexpr int LoginPending = -1000;
    static constexpr std::chrono::milliseconds LoginTimeout{10000};

    CVisitDevice();
    ~CVisitDevice();
    CVisitDevice(const CVisitDevice&) = delete;
    CVisitDevice& operator=(const CVisitDevice&) = delete;

    /// 0 says only that the request has left. Fails without an address, a user name or a password, and while logged in.
    int Login(const DeviceSdk::LoginRequest_t& request, int iDeviceType, bool bDeviceFlag);
    /// Returns the status, which is still LoginPending when the time has run out.
    int WaitForLogin(std::chrono::milliseconds timeout = LoginTimeout) const;
    int GetLoginStatus() const { return WaitForLogin({}); }
    bool IsLogin() const { return Handle() > 0; }
    /// Also gives up a login that is under way. Always true.
    bool Logout();

    // These block until the device has answered, and fail while not logged in.
    bool QueryOutputs(TvOutputs& outputs) const;
    std::optional<int> GetOutputWindowCount(int iOutput) const;
    int GetSplitWindowCount(int iOutput) const;
    /// Each plain output as "TV<number>", with the windows of its split mode.
    bool ListTvOutputs(TvOutputs& outputs) const;
    std::optional<std::vector<DeviceSdk::MonitorWall_t>> GetMonitorWall() const;
    std::optional<std::vector<DeviceSdk::CompositeOutput_t>> GetVideoOutputComposite() const;
    /// Open a window of the output for a new source and return its id; a matrix and a decoder are told apart in the
    /// source.
    std::optional<int> OpenMatrixWindow(int iWindowRow, int iOutput) const;
    std::optional<int> OpenDecoderWindow(int iOutput, int iWindowRow) const;
    bool OpenWindow(int iWindowRow, int iOutput) const { return OpenDecoderWindow(iOutput, iWindowRow).has_value(); }
    bool SendWindowCommand(int iWindowId) const;
    /// 1.0 is the normal speed.
    bool SetPushSpeed(int iWindowId, int iOutput, float fSpeed);

private:
    struct Login_t;

    DeviceSdk::Handle_t Handle() const;
    void GetVideoOutputTitle(TvOutputs& outputs) const;
    void GetCompositeOutputs(int iFirstOutput, int iCount, TvOutputs& outputs) const;
    void GetNoPlexaDeccoChannel(TvOutputs& outputs) const;

    std::shared_ptr<Login_t> m_pLogin; // shared with the SDK's callback, which may come after this object has gone
    std::optional<DeviceSdk::Handle_t> m_hPushControl;
    bool m_bSpliceDecoder = false;
};

} // namespace WindowModule
