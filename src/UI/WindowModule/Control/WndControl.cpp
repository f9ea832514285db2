/*
 * Hands a control its facade and window configuration, and sends its events out as one Qt signal.
 */
#include "WindowModule/Control/WndControl.h"

#include "WindowModule/WindowConfig.h"

namespace WindowModule {

int CWndControl::SetInterfaceSetManager(Vicore::CInterfaceSetManager* pInterfaceSetManager)
{
    // The pointer is borrowed and never deleted here, so the facade must outlive its use.
    m_pInterfaceSetManager = pInterfaceSetManager;
    return WndResult_Ok;
}

void CWndControl::SetWindowConfig(CWindowConfig* pConfig)
{
    m_pWindowConfig = CWindowConfig::Share(pConfig);
}

void CWndControl::EmitControlEvent(int iWndIndex, Control_GeneralEvent_e eEvent, const QVariant& param1,
                                   const QVariant& param2)
{
    emit SignalControlGeneralEvent(iWndIndex, eEvent, param1, param2);
}

} // namespace WindowModule
