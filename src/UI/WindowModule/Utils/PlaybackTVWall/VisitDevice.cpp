#include "WindowModule/Utils/PlaybackTVWall/VisitDevice.h"

#include "api/group/DeviceTypes.h"
#include "base/Log.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <string>
#include <utility>

namespace WindowModule {

using namespace DeviceSdk;

namespace {

constexpr int MaxWindowCount = 144;

std::mutex g_sdkMutex;
int g_iSdkUsers = 0;

/// A count that no output can have stands for a single window.
int PlausibleWindowCount(int iCount)
{
    return iCount > MaxWindowCount ? 1 : std::max(iCount, 0);
}

void MarkWallOutputs(const MonitorWall_t& wall, const std::vector<CompositeOutput_t>& composites, TvOutputs& outputs)
{
    for (const CompositeOutput_t& composite : composites) {
        if (composite.strWallName != wall.strName || composite.iBlock < 0
            || composite.iBlock >= int(wall.vecBlocks.size()))
            continue;
        for (const int iOutput : wall.vecBlocks[composite.iBlock].vecOutputs) {
            if (const auto output = outputs.find(iOutput); output != outputs.end())
                output->second.bInWall = true;
        }
    }
}

} // namespace

int WindowCountOfSplitMode(int iMode)
{
    switch (iMode) {
    case TwoWindowSplitMode:
        return 2;
    case FourWindowSplitMode:
        return 4;
    default:
        return iMode;
    }
}

bool IsSpliceDecoder(int iDeviceType, bool bDeviceFlag)
{
    using namespace GroupLogical::DeviceType;
    return iDeviceType == Decoder || (iDeviceType == DisplayController && !bDeviceFlag);
}

struct CVisitDevice::Login_t
{
    std::mutex mutex;
    std::condition_variable answered;
    Handle_t hLogin = 0;
    int iStatus = 0;
    bool bGivenUp = false;

    void OnLoginResult(Handle_t hResult, int iError)
    {
        const std::lock_guard lock(mutex);
        if (bGivenUp)
            return DeviceLogout(hResult);
        hLogin = std::max<Handle_t>(hResult, 0);
        iStatus = iError;
        answered.notify_all();
    }
};

CVisitDevice::CVisitDevice() : m_pLogin(std::make_shared<Login_t>())
{
    const std::lock_guard lock(g_sdkMutex);
    if (g_iSdkUsers++ == 0)
        DeviceSdkInit();
}

CVisitDevice::~CVisitDevice()
{
    Logout();
    const std::lock_guard lock(g_sdkMutex);
    if (--g_iSdkUsers == 0)
        DeviceSdkCleanup();
}

// The login

int CVisitDevice::Login(const LoginRequest_t& request, int iDeviceType, bool bDeviceFlag)
{
    if (request.strAddress.empty() || request.strUserName.empty() || request.strPassword.empty() || IsLogin())
        return -1;

    // Each attempt has a record of its own, so a late answer of one device cannot pass for the next one's.
    Logout();
    m_pLogin->iStatus = LoginPending;
    m_bSpliceDecoder = IsSpliceDecoder(iDeviceType, bDeviceFlag);
    DeviceLoginAsync(request,
                     [pLogin = m_pLogin](Handle_t hLogin, int iError) { pLogin->OnLoginResult(hLogin, iError); });
    return 0;
}

int CVisitDevice::WaitForLogin(std::chrono::milliseconds timeout) const
{
    std::unique_lock lock(m_pLogin->mutex);
    m_pLogin->answered.wait_for(lock, timeout, [this] { return m_pLogin->iStatus != LoginPending; });
    return m_pLogin->iStatus;
}

Handle_t CVisitDevice::Handle() const
{
    const std::lock_guard lock(m_pLogin->mutex);
    return m_pLogin->hLogin;
}

bool CVisitDevice::Logout()
{
    const std::shared_ptr<Login_t> pFormer = std::exchange(m_pLogin, std::make_shared<Login_t>());
    m_hPushControl.reset();
    const std::lock_guard lock(pFormer->mutex);
    pFormer->bGivenUp = true;
    if (pFormer->hLogin > 0)
        DeviceLogout(pFormer->hLogin);
    return true;
}

// Outputs

bool CVisitDevice::QueryOutputs(TvOutputs& outputs) const
{
    outputs.clear();
    if (!IsLogin())
        return false;
    const std::optional<DecoderCaps_t> caps = QueryDecoderCaps(Handle());
    if (!caps)
        return false;

    if (m_bSpliceDecoder) {
        GetNoPlexaDeccoChannel(outputs);
        return true;
    }
    if (caps->iPlainOutputs > 0)
        GetVideoOutputTitle(outputs);
    if (caps->iCompositeOutputs > 0)
        GetCompositeOutputs(caps->iPlainOutputs, caps->iCompositeOutputs, outputs);
    return true;
}

void CVisitDevice::GetVideoOutputTitle(TvOutputs& outputs) const
{
    const auto ranges = QueryOutputRanges(Handle());
    const auto titles = GetVideoOutputTitles(Handle());
    if (!ranges || !titles)
        return;

    for (int iEntry = 0; iEntry < int(ranges->size()); ++iEntry) {
        const OutputRange_t& range = (*ranges)[iEntry];
        if (!range.bCarriesOutputs || range.iLast == 0)
            continue;
        for (int i = std::max(range.iFirst, 0); i <= range.iLast && i < int(titles->size()); ++i) {
            if (!(*titles)[i].empty())
                outputs[i] = {i, iEntry, i - range.iFirst, 0, 0, false, false, (*titles)[i]};
        }
    }
}

void CVisitDevice::GetCompositeOutputs(int iFirstOutput, int iCount, TvOutputs& outputs) const
{
    const auto composites = GetVideoOutputComposite();
    if (!composites)
        return;
    for (int i = 0; i < iCount && i < int(composites->size()); ++i) {
        if (!(*composites)[i].strName.empty())
            outputs[iFirstOutput + i] = {iFirstOutput + i, -1, -1, 0, 0, false, true, (*composites)[i].strName};
    }

    for (const MonitorWall_t& wall : GetMonitorWall().value_or(std::vector<MonitorWall_t>())) {
        if (!wall.bDisabled)
            return MarkWallOutputs(wall, *composites, outputs);
    }
}

/// The blocks of one screen in a decoder's wall, by the virtual channel that addresses each. A block that no channel
/// addresses keeps the output NoOutput, where the last of them in the order of their ids is listed.
void CVisitDevice::GetNoPlexaDeccoChannel(TvOutputs& outputs) const
{
    struct Screen_t
    {
        std::string strName;
        int iOutput = NoOutput;
        int iWindowCount = 0;
    };
    std::map<std::string, Screen_t> screens; // by the block's id
    if (const auto walls = GetMonitorWall(); walls && !walls->empty()) {
        for (const WallBlock_t& block : walls->front().vecBlocks) {
            if (block.vecOutputs.size() <= 1 && !block.strName.empty())
                screens[block.strCompositeId].strName = block.strName;
        }
    }

    const auto channels = QueryVirtualChannels(Handle());
    if (!channels || channels->empty()) {
        KLOG_INFO("There is no splice screen");
        return;
    }
    for (const VirtualChannel_t& channel : *channels) {
        if (channel.strName.empty())
            continue;
        KLOG_INFO("nVirtualChannel id is %d", channel.iNumber);
        if (const auto screen = screens.find(channel.strName); screen != screens.end()) {
            screen->second.iOutput = channel.iNumber;
            screen->second.iWindowCount = GetSplitWindowCount(channel.iNumber);
        }
    }
    for (const auto& [strId, screen] : screens)
        outputs[screen.iOutput] = {screen.iOutput, -1, -1, 0, screen.iWindowCount, false, false, screen.strName};
}

std::optional<std::vector<MonitorWall_t>> CVisitDevice::GetMonitorWall() const
{
    return IsLogin() ? GetMonitorWalls(Handle()) : std::nullopt;
}

std::optional<std::vector<CompositeOutput_t>> CVisitDevice::GetVideoOutputComposite() const
{
    return IsLogin() ? GetVideoOutputComposites(Handle()) : std::nullopt;
}

bool CVisitDevice::ListTvOutputs(TvOutputs& outputs) const
{
    outputs.clear();
    const std::optional<DecoderCaps_t> caps = QueryDecoderCaps(Handle());
    if (!caps)
        return false;
    for (int iOutput = 0; iOutput < caps->iPlainOutputs; ++iOutput) {
        const int iMode = QuerySplitMode(Handle(), iOutput).value_or(0);
        outputs[iOutput] = {iOutput, -1, -1, 0, WindowCountOfSplitMode(iMode), false, false, "TV" + std::to_string(iOutput)};
    }
    return true;
}

// Windows

std::optional<int> CVisitDevice::GetOutputWindowCount(int iOutput) const
{
    const std::optional<int> iCount = QueryOutputWindows(Handle(), iOutput);
    return iCount ? std::optional(PlausibleWindowCount(*iCount)) : std::nullopt;
}

int CVisitDevice::GetSplitWindowCount(int iOutput) const
{
    const int iMode = QuerySplitMode(Handle(), iOutput).value_or(0);
    return iMode == FreeSplitMode ? QueryOutputWindows(Handle(), iOutput).value_or(0) : iMode;
}

std::optional<int> CVisitDevice::OpenMatrixWindow(int iWindowRow, int iOutput) const
{
    return OpenOutputWindow(Handle(), iOutput, iWindowRow, false);
}

std::optional<int> CVisitDevice::OpenDecoderWindow(int iOutput, int iWindowRow) const
{
    return OpenOutputWindow(Handle(), iOutput, iWindowRow, true);
}

bool CVisitDevice::SendWindowCommand(int iWindowId) const
{
    return DeviceWindowCommand(Handle(), iWindowId);
}

bool CVisitDevice::SetPushSpeed(int iWindowId, int iOutput, float fSpeed)
{
    if (!IsLogin())
        return false;
    if (!m_hPushControl)
        m_hPushControl = OpenPushControl(Handle(), iWindowId, iOutput);
    return m_hPushControl && SetPushControl(Handle(), *m_hPushControl, fSpeed);
}

} // namespace WindowModule
