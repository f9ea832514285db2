#include "support/QtOwnThreads.h"

#include "base/ThreadChecker.h"

// Qt starts threads of its own: the HTTP thread of the network access manager, the bus connection, the bearer
// manager and the X event reader. Only Qt's code runs there, and Qt is not built for the thread checker, which cannot
// see the locks with which Qt orders those threads and its callers: it takes every piece of data that they hand over
// for a race. So the checker leaves these threads alone, from the first object that Qt makes on them once they have
// their names, and keeps watching every thread that runs our code, Qt's thread pool included.

#ifdef CORVANE_THREAD_CHECKER

#include <QtGlobal>

#include <pthread.h>

#include <cstring>

// Qt's hooks for tools that follow its objects (qhooks_p.h): a table of callbacks, the fourth called by every new
// QObject on the thread that makes it.
extern Q_DECL_IMPORT quintptr qtHookData[];

// The checker's own calls: it stops and starts again watching the calling thread.
extern "C" void __tsan_ignore_thread_begin();
extern "C" void __tsan_ignore_thread_end();

namespace {

constexpr int AddQObjectHook = 3;

/// The names that Qt gives its own threads, as the kernel keeps them (15 characters).
constexpr const char* QtThreadNames[] = {"QNetworkAccessM", "QDBusConnection", "Qt bearer threa", "QXcbEventQueue"};

using AddQObjectCallback = void (*)(QObject*);
AddQObjectCallback previousHook = nullptr;

bool IsQtOwnThread()
{
    char name[16] = {};
    if (pthread_getname_np(pthread_self(), name, sizeof name) != 0)
        return false;
    for (const char* pszName : QtThreadNames)
        if (std::strcmp(name, pszName) == 0)
            return true;
    return false;
}

/// The checker stops the process when a thread that it leaves alone ends, so the thread's last destructors watch it
/// again.
struct CIgnoredThread
{
    bool bIgnored = false;
    ~CIgnoredThread()
    {
        if (bIgnored)
            __tsan_ignore_thread_end();
    }
};

void OnObjectMade(QObject* pObject)
{
    // Qt names a thread only after it has made the thread's event dispatcher, so each new object asks again.
    thread_local CIgnoredThread thread;
    if (!thread.bIgnored && IsQtOwnThread()) {
        thread.bIgnored = true;
        __tsan_ignore_thread_begin();
    }
    if (previousHook)
        previousHook(pObject);
}

} // namespace

void IgnoreQtOwnThreads()
{
    previousHook = reinterpret_cast<AddQObjectCallback>(qtHookData[AddQObjectHook]);
    qtHookData[AddQObjectHook] = reinterpret_cast<quintptr>(&OnObjectMade);
}

#else

void IgnoreQtOwnThreads() {}

#endif
