#pragma once

#include "base/ThreadChecker.h"

#include <QMetaObject>
#include <QObject>

#include <utility>

#ifdef CORVANE_THREAD_CHECKER
extern "C" void __tsan_acquire(void* pAddress);
extern "C" void __tsan_release(void* pAddress);
#endif

namespace Common {
namespace Private {

/// A function on its way through Qt's event queue to another thread. The queue orders the sending thread before the
/// receiving one with a lock that the thread checker cannot see, so the function says so itself: each copy releases
/// where it was made, and the one that runs, or is dropped, acquires where it lies.
template <class Function>
class CQueuedFunction
{
public:
    explicit CQueuedFunction(Function function) : m_function(std::move(function)) { Release(); }
    CQueuedFunction(CQueuedFunction&& other) : m_function(std::move(other.m_function)) { Release(); }
    CQueuedFunction(const CQueuedFunction& other) : m_function(other.m_function) { Release(); }
    CQueuedFunction& operator=(const CQueuedFunction&) = delete;
    ~CQueuedFunction() { Acquire(); }

    void operator()()
    {
        Acquire();
        m_function();
    }

private:
#ifdef CORVANE_THREAD_CHECKER
    void Release()
    {
        __tsan_release(this);
    }
    void Acquire()
    {
        __tsan_acquire(this);
    }
#else
    void Release() {}
    void Acquire() {}
#endif

    Function m_function;
};

} // namespace Private

/// Runs the function on the context object's thread, once that thread's event loop takes the call; never if the
/// context is deleted first. The function must own copies of what it reads.
template <class Function>
void QueueCall(QObject* pContext, Function function)
{
    QMetaObject::invokeMethod(pContext, Private::CQueuedFunction<Function>(std::move(function)), Qt::QueuedConnection);
}

} // namespace Common
