#pragma once

#include "api/Observer.h"
#include "base/QueuedCall.h"

#include <QObject>

#include <map>
#include <vector>

namespace Vicore {

class CInterfaceSetManager;

/// Base of the event centres. While anybody uses it, a centre observes one logic object of every logged-in site and
/// turns its notices into signals on the GUI thread. Pointers in those signals are valid during the slot only.
class CEventCenter : public QObject
{
    Q_OBJECT

public:
    void SetInterfaceSetManager(CInterfaceSetManager* pManager);

    /// Counted: the centre works from the first Init to the last UnInit.
    void Init();
    void UnInit();
    bool IsStarted() const { return m_iUsers > 0; }
    void UnlistenSite(int iSessionId);

signals:
    /// The centre hears a site from now on.
    void SignalSiteListened(int iSessionId);

protected:
    CEventCenter() = default;

    /// Called only with a facade.
    virtual void Observe(int iSessionId, WyPluginAPI::CObserverRegistration& registration) = 0;

    CInterfaceSetManager* Facade() const { return m_pInterfaceSetManager; }
    /// The sites that the centre hears.
    std::vector<int> Sessions() const;

    /// From a logic thread: runs the function on the GUI thread, unless the centre has stopped by then.
    template <class Function>
    void Deliver(Function function)
    {
        Common::QueueCall(this, [this, function]() mutable {
            if (m_iUsers > 0)
                function();
        });
    }

private:
    void ListenSite(int iSessionId);

    CInterfaceSetManager* m_pInterfaceSetManager = nullptr;
    int m_iUsers = 0;
    std::map<int, WyPluginAPI::CObserverRegistration> m_mapRegistrations;
};

/// A manager owns one centre; the centre's users start and stop it through the manager, and the shell hands it the
/// facade and the sites that went away.
template <class Centre>
class CEventCenterOwner
{
public:
    void SetInterfaceSetManager(CInterfaceSetManager* pManager) { m_centre.SetInterfaceSetManager(pManager); }
    void Init() { m_centre.Init(); }
    void UnInit() { m_centre.UnInit(); }
    void UnlistenSite(int iSessionId) { m_centre.UnlistenSite(iSessionId); }
    /// The centre while somebody has started it, else null.
    Centre* FindStartedCentre() { return m_centre.IsStarted() ? &m_centre : nullptr; }

protected:
    Centre m_centre;
};

} // namespace Vicore
