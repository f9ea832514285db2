#include "WindowModule/WndEvents.h"

#include "WindowModule/SnapSearchInfo.h"

#include <QCoreApplication>

namespace WindowModule {

// Queued connections look argument types up by the name the signal spells, which is unqualified inside the namespace.
#define REGISTER_TYPE(Type)                                                                                            \
    qRegisterMetaType<Type>();                                                                                         \
    qRegisterMetaType<Type>(#Type)

static void RegisterEventTypes()
{
    REGISTER_TYPE(Wnd_ActiveEvent_e);
    REGISTER_TYPE(Wnd_GeneralEvent_e);
    REGISTER_TYPE(Control_GeneralEvent_e);
    REGISTER_TYPE(Wnd_ManagerEvent_e);
    REGISTER_TYPE(GeneralPreviewEvent_e);
    REGISTER_TYPE(GeneralPlaybackEvent_e);
    REGISTER_TYPE(SnapSearchInfo_t);
}
Q_COREAPP_STARTUP_FUNCTION(RegisterEventTypes)

} // namespace WindowModule
