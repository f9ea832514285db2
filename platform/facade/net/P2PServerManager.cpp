/*
 * Gives every caller the same CP2PServerManager, the one WySingleton hands out.
 */
#include "facade/net/P2PServerManager.h"

#include "widgets/WySingleton.h"

namespace Vicore {

CP2PServerManager& CP2PServerManager::Instance()
{
    return WYGUI::WySingleton<CP2PServerManager>::Instance();
}

} // namespace Vicore
