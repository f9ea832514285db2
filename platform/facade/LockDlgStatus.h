#pragma once

#include "widgets/WySingleton.h"

#include <atomic>

namespace Vicore {

/// Whether the lock screen is up. Pop-ups and hot keys stay away while it is.
class CLockDlgStatus : public WYGUI::WySingleton<CLockDlgStatus>
{
public:
    void SetLocked(bool bLocked) { m_bLocked = bLocked; }
    bool IsLocked() const { return m_bLocked; }

private:
    std::atomic<bool> m_bLocked = false;
};

} // namespace Vicore
