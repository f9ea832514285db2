#include "site/video/WallPushes.h"

#include "site/group/Devices.h"

namespace Site {

SITE_MODULE(CWallPushes, "wall-pushes")

void CWallPushes::AddCommands(CCommands& commands)
{
    commands.Add({"wall-pushes", "Lists the playbacks that video walls show",
                  [this](const CArguments&) {
                      const std::lock_guard lock(m_mutex);
                      std::string strList;
                      for (const auto& [output, push] : m_pushes)
                          strList +=
                              output.first + '\t' + std::to_string(output.second) + '\t' + push.strChannelId + '\n';
                      return strList;
                  },
                  Command_t::RunningSite});
    commands.Add(
        {"end-wall-push DEVICE OUTPUT", "Makes an output of a video wall drop its playback",
         [this](const CArguments& arguments) {
             End({GetSite().Module<CDevices>().ResolveId(arguments.Text("DEVICE")), arguments.Number("OUTPUT")});
             return std::string();
         },
         Command_t::RunningSite});
}

void CWallPushes::Push(const std::string& strDeviceId, int iOutput, const std::string& strChannelId, int iPlayHandle)
{
    GetSite().Checkpoint("wall-push");
    const Output output(GetSite().Module<CDevices>().OnlineDevice(strDeviceId).strId, iOutput);
    Withdraw(iPlayHandle);
    End(output);

    const std::lock_guard lock(m_mutex);
    m_pushes[output] = {strChannelId, iPlayHandle};
}

bool CWallPushes::Withdraw(int iPlayHandle)
{
    const std::lock_guard lock(m_mutex);
    bool bShown = false;
    for (auto push = m_pushes.begin(); push != m_pushes.end();) {
        const bool bOurs = push->second.iPlayHandle == iPlayHandle;
        bShown |= bOurs;
        push = bOurs ? m_pushes.erase(push) : std::next(push);
    }
    return bShown;
}

void CWallPushes::End(const Output& output)
{
    std::unique_lock lock(m_mutex);
    const auto ended = m_pushes.extract(output);
    lock.unlock();
    if (ended)
        GetSite().Publish(WallPushEnded_t{ended.mapped().iPlayHandle});
}

} // namespace Site
