#include "WindowModule/Control/WndControlInfo.h"

#include "WindowModule/Control/WndControl.h"
#include "WindowModule/Window/BaseWnd.h"

#include <algorithm>

namespace WindowModule {

void CWndControlInfo::SetWnd(CBaseWnd* pWnd)
{
    m_pWnd = pWnd;
}

CBaseWnd* CWndControlInfo::GetWnd() const
{
    return qobject_cast<CBaseWnd*>(m_pWnd);
}

WndType_e CWndControlInfo::GetWndType() const
{
    return GetWnd() ? GetWnd()->GetWndType() : WndType_None;
}

bool CWndControlInfo::AddControl(ControlKind_e eKind, CWndControl* pControl)
{
    if (!pControl || m_controls.contains(eKind))
        return false;
    m_controls.insert(eKind, pControl);
    return true;
}

bool CWndControlInfo::IsAnyControlBusy() const
{
    return std::any_of(m_controls.begin(), m_controls.end(), std::mem_fn(&CWndControl::IsInUse));
}

bool CWndControlInfo::RemoveControl(ControlKind_e eKind)
{
    CWndControl* pControl = m_controls.take(eKind);
    if (!pControl)
        return false;
    pControl->UnInit();
    delete pControl;
    return true;
}

bool CWndControlInfo::ReleaseAll()
{
    while (!m_controls.isEmpty())
        RemoveControl(m_controls.firstKey());
    return true;
}

} // namespace WindowModule
