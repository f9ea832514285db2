#pragma once

#include "api/Observer.h"

#include <QTest>

#include <algorithm>
#include <deque>
#include <mutex>
#include <stdexcept>
#include <vector>

inline constexpr int NoticeTimeoutMs = 20000;

/// Records the notices of one logic object, so that a test can wait for them.
template <class Observer>
class CNoticeRecorder : private Observer
{
public:
    using Param = typename Observer::Param;

    template <class Pointer>
    explicit CNoticeRecorder(const Pointer& pSubject)
    {
        m_registration.AttachObserver(pSubject, static_cast<Observer*>(this));
    }

    /// Runs the event loop until a notice matches, and takes it off the record. Fails the test when none comes.
    template <class Predicate>
    Param TakeIf(Predicate matches)
    {
        Param taken{};
        bool bTaken = false;
        const auto take = [&] {
            const std::lock_guard lock(m_mutex);
            const auto notice = std::find_if(m_notices.begin(), m_notices.end(), matches);
            if (!bTaken && notice != m_notices.end()) {
                taken = *notice;
                m_notices.erase(notice);
                bTaken = true;
            }
            return bTaken;
        };
        if (!QTest::qWaitFor(take, NoticeTimeoutMs))
            throw std::runtime_error("The expected notice did not come");
        return taken;
    }

    template <class Kind>
    Param Take(Kind eKind)
    {
        return TakeIf([eKind](const Param& notice) { return notice.eKind == eKind; });
    }

    /// What has come and was not taken, in order.
    std::vector<Param> Notices() const
    {
        const std::lock_guard lock(m_mutex);
        return {m_notices.begin(), m_notices.end()};
    }

private:
    void OnNotify(const Param& notice) override
    {
        const std::lock_guard lock(m_mutex);
        m_notices.push_back(notice);
    }

    mutable std::mutex m_mutex;
    std::deque<Param> m_notices;
    WyPluginAPI::CObserverRegistration m_registration;
};

template <class Pointer>
CNoticeRecorder(const Pointer& pSubject)
    -> CNoticeRecorder<typename std::remove_reference_t<decltype(*pSubject)>::ObserverType>;
