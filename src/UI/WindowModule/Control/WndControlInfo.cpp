/*
 * Pairs a window with a map that holds one control per kind. The typed getters look up a kind and
 * cast the result, so a missing kind gives null. Removal goes through RemoveControl, which
 * ReleaseAll repeats until the map is empty.
 */
#include "WindowModule/Control/WndControlInfo.h"

#include "WindowModule/Control/PlaybackControl.h"
#include "WindowModule/Control/PreviewControl.h"
#include "WindowModule/Emap/EmapControl.h"
#include "WindowModule/Window/PlaybackWnd.h"

#include <algorithm>

namespace WindowModule {

void CWndControlInfo::SetWnd(CBaseWnd* pWnd)
{
    m_pWnd = pWnd;
}

CBaseWnd* CWndControlInfo::GetWnd() const
{
    // Null once the window is destroyed, because the QPointer clears itself.
    return qobject_cast<CBaseWnd*>(m_pWnd);
}

WndType_e CWndControlInfo::GetWndType() const
{
    return GetWnd() ? GetWnd()->GetWndType() : WndType_None;
}

CPreviewControl* CWndControlInfo::GetPreviewControl() const
{
    return qobject_cast<CPreviewControl*>(GetControl(ControlKind_Preview));
}

CPlaybackControl* CWndControlInfo::GetPlaybackControl() const
{
    return qobject_cast<CPlaybackControl*>(GetControl(ControlKind_Playback));
}

CEmapControl* CWndControlInfo::GetEmapControl() const
{
    return qobject_cast<CEmapControl*>(GetControl(ControlKind_Emap));
}

CPlaybackWnd* CWndControlInfo::GetPlaybackWnd() const
{
    return GetWndType() == WndType_Playback ? qobject_cast<CPlaybackWnd*>(GetWnd()) : nullptr;
}

bool CWndControlInfo::AddControl(ControlKind_e eKind, CWndControl* pControl)
{
    // A refused control is not stored, so it stays with the caller.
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
    // Taken out before UnInit, so that a lookup made meanwhile no longer finds a control that is
    // about to go.
    CWndControl* pControl = m_controls.take(eKind);
    if (!pControl)
        return false;
    pControl->UnInit();
    delete pControl;
    return true;
}

bool CWndControlInfo::ReleaseAll()
{
    // The first key is read afresh on each pass, since RemoveControl shrinks the map.
    while (!m_controls.isEmpty())
        RemoveControl(m_controls.firstKey());
    return true;
}

} // namespace WindowModule
