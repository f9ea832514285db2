#include "WindowModule/Sleep/SleepMaskBase.h"

#include "WindowModule/Cover/WndBar.h"

namespace WindowModule {

void CSleepMaskBase::SetSleepState(SleepState_e eState)
{
    m_eState = eState;
    OnSleepStateChanged();
    setVisible(IsMaskActive());
    if (!IsMaskActive() || !parentWidget())
        return;

    raise();
    for (auto* pBar : parentWidget()->findChildren<CWndBar*>(QString(), Qt::FindDirectChildrenOnly))
        pBar->raise();
}

} // namespace WindowModule
