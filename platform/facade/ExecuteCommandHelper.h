#pragma once

#include "facade/gatekit/QuickCommandRequests.h"
#include "widgets/WySingleton.h"

namespace Vicore {

/// Runs the actions of quick commands. GUI thread only.
class CExecuteCommandHelper : public WYGUI::WySingleton<CExecuteCommandHelper>
{
public:
    void Init() { m_bActive = true; }
    /// Also ends a command under way, before its next action.
    void UnInit() { m_bActive = false; }

    /// An action that fails says so, and the next one still runs.
    void ExecuteCommand(const Gatekit::QuickCommand& command) const;

private:
    bool m_bActive = false;
};

} // namespace Vicore
