/*
 * Chooses a cover's concrete class from the window kind and returns it as the base type, so
 * callers need not name either class.
 */
#include "WindowModule/Door/SuspendedWgtFactory.h"

#include "WindowModule/Door/CapturePicWgt.h"
#include "WindowModule/WndTypes.h"

namespace WindowModule {

CCapturePicWgt* CSuspendedWgtFactory::CreateSuspendedWidget(QWidget* pParent, int iWndKind, bool bToolWindow) const
{
    if (iWndKind == WndType_Door)
        return new CDoorCapturePicWgt(pParent, bToolWindow);
    return new CCapturePicWgt(pParent, bToolWindow);
}

} // namespace WindowModule
