#pragma once

#include "WindowModule/WndTypes.h"

#include <QMap>
#include <QPointer>

namespace WindowModule {

class CBaseWnd;
class CEmapControl;
class CPlaybackControl;
class CPlaybackWnd;
class CPreviewControl;
class CWndControl;

/// The window at one index and its controls. It deletes controls only when asked to, and never the window.
class CWndControlInfo
{
public:
    void SetWnd(CBaseWnd* pWnd);
    CBaseWnd* GetWnd() const;
    WndType_e GetWndType() const;

    /// Refuses a null control and a second one of a kind.
    bool AddControl(ControlKind_e eKind, CWndControl* pControl);
    CWndControl* GetControl(ControlKind_e eKind) const { return m_controls.value(eKind); }
    CPreviewControl* GetPreviewControl() const;
    CPlaybackControl* GetPlaybackControl() const;
    CEmapControl* GetEmapControl() const;
    /// Null unless the window plays records or a local file.
    CPlaybackWnd* GetPlaybackWnd() const;
    QList<CWndControl*> GetControls() const { return m_controls.values(); }
    bool IsAnyControlBusy() const;

    // Both run UnInit and delete at once.
    bool RemoveControl(ControlKind_e eKind);
    bool ReleaseAll();

private:
    QPointer<QObject> m_pWnd;
    QMap<ControlKind_e, CWndControl*> m_controls;
};

} // namespace WindowModule
