#pragma once

#include "site/Module.h"

#include <map>
#include <mutex>

namespace Site {

/// Event: an output no longer takes the playback that was pushed to it.
struct WallPushEnded_t
{
    int iPlayHandle = 0;
};

/// Which playback each output of the video walls shows. Pushes last no longer than the site runs.
class CWallPushes : public CModule
{
public:
    using CModule::CModule;

    void AddCommands(CCommands& commands) override;

    /// Takes the place of what the output showed, and of this playback's earlier push.
    void Push(const std::string& strDeviceId, int iOutput, const std::string& strChannelId, int iPlayHandle);
    /// Whether an output still showed it.
    bool Withdraw(int iPlayHandle);

private:
    using Output = std::pair<std::string, int>;
    struct Push_t
    {
        std::string strChannelId;
        int iPlayHandle = 0;
    };

    void End(const Output& output);

    std::mutex m_mutex;
    std::map<Output, Push_t> m_pushes;
};

} // namespace Site
