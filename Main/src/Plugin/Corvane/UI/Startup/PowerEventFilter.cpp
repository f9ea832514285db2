/*
 * Turns the login manager's PrepareForSleep signals into one SgnSystemResumed for each sleep.
 */
#include "Corvane/Startup/PowerEventFilter.h"

#include "base/Log.h"

#include <QDBusConnection>

namespace Corvane {

CPowerEventFilter::CPowerEventFilter(QObject* pParent) : QObject(pParent)
{
    // D-Bus finds the slot by its text signature, so its bool must match the signal's argument.
    QDBusConnection::systemBus().connect("org.freedesktop.login1", "/org/freedesktop/login1",
                                         "org.freedesktop.login1.Manager", "PrepareForSleep", this,
                                         SLOT(OnPrepareForSleep(bool)));
}

void CPowerEventFilter::OnPrepareForSleep(bool bSuspending)
{
    // A false without an earlier true is ignored.
    const bool bWasSuspended = std::exchange(m_bSuspended, bSuspending);
    if (bSuspending) {
        KLOG_INFO("[Power] System suspending");
    } else if (bWasSuspended) {
        // The system does not say who woke it.
        KLOG_INFO("[Power] System resumed (automatic)");
        emit SgnSystemResumed();
    }
}

} // namespace Corvane
