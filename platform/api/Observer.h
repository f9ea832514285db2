#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace WyPluginAPI {

/// Base of every observer interface. Each adds a record `Param` and `virtual void OnNotify(const Param&) = 0`, which
/// is called on a logic thread and should do no more than copy the record into a queued signal.
class IObserver
{
public:
    virtual ~IObserver() = default;
};

/// The observers of one object. Any thread may use it, also from inside a notification.
template <class Observer>
class CObserverList
{
public:
    /// Adding an observer twice counts once.
    void Add(Observer* pObserver)
    {
        const std::lock_guard lock(m_mutex);
        if (pObserver && Find(pObserver) == m_entries.end())
            m_entries.push_back(std::make_shared<Entry_t>(pObserver));
    }

    /// Waits for a call that runs on another thread, so the observer is never called once this has returned.
    void Remove(Observer* pObserver)
    {
        std::unique_lock listLock(m_mutex);
        const auto position = Find(pObserver);
        if (position == m_entries.end())
            return;
        const std::shared_ptr<Entry_t> pEntry = *position;
        listLock.unlock();

        // The entry stays listed until it is silent: a second Remove must wait for the running call too.
        {
            const std::lock_guard callLock(pEntry->callMutex);
            pEntry->bRemoved = true;
        }
        listLock.lock();
        m_entries.erase(std::remove(m_entries.begin(), m_entries.end(), pEntry), m_entries.end());
    }

    /// Calls the observers on this thread, in the order in which they were added.
    void Notify(const typename Observer::Param& param) const
    {
        for (const std::shared_ptr<Entry_t>& pEntry : Snapshot()) {
            const std::lock_guard callLock(pEntry->callMutex);
            if (!pEntry->bRemoved)
                pEntry->pObserver->OnNotify(param);
        }
    }

private:
    struct Entry_t
    {
        explicit Entry_t(Observer* pTarget) : pObserver(pTarget) {}

        Observer* const pObserver;
        std::recursive_mutex callMutex;
        bool bRemoved = false;
    };
    using Entries = std::vector<std::shared_ptr<Entry_t>>;

    typename Entries::iterator Find(const Observer* pObserver)
    {
        return std::find_if(m_entries.begin(), m_entries.end(),
                            [pObserver](const auto& pEntry) { return pEntry->pObserver == pObserver; });
    }

    Entries Snapshot() const
    {
        const std::lock_guard lock(m_mutex);
        return m_entries;
    }

    mutable std::mutex m_mutex;
    Entries m_entries;
};

/// Base of every logic interface that sends notices.
template <class Observer>
class CObservable
{
public:
    using ObserverType = Observer;

    void AddObserver(Observer* pObserver) { m_pObservers->Add(pObserver); }
    void RemoveObserver(Observer* pObserver) { m_pObservers->Remove(pObserver); }

    /// Shared, so that notices in flight and registrations may outlive the object.
    const std::shared_ptr<CObserverList<Observer>>& Observers() const { return m_pObservers; }

protected:
    ~CObservable() = default;

private:
    const std::shared_ptr<CObserverList<Observer>> m_pObservers = std::make_shared<CObserverList<Observer>>();
};

/// Registrations that end with their owner, whether or not the observed objects still exist.
/// Make it the observer's last member, or call DetachObservers first thing in the destructor.
class CObserverRegistration
{
public:
    CObserverRegistration() = default;
    CObserverRegistration(const CObserverRegistration&) = delete;
    CObserverRegistration& operator=(const CObserverRegistration&) = delete;
    ~CObserverRegistration() { DetachObservers(); }

    /// `pSubject` is a plain or shared pointer to an observable; a null one is ignored.
    template <class Pointer, class Observer>
    void AttachObserver(const Pointer& pSubject, Observer* pObserver)
    {
        if (!pSubject)
            return;
        pSubject->AddObserver(pObserver);
        m_removals.emplace_back(pSubject->Observers().get(),
                                [pList = pSubject->Observers(), pObserver] { pList->Remove(pObserver); });
    }

    template <class Pointer>
    void DetachObserver(const Pointer& pSubject)
    {
        if (!pSubject)
            return;
        const void* pList = pSubject->Observers().get();
        for (Removal& removal : std::exchange(m_removals, {})) {
            if (removal.first == pList)
                removal.second();
            else
                m_removals.push_back(std::move(removal));
        }
    }

    void DetachObservers()
    {
        for (const Removal& removal : std::exchange(m_removals, {}))
            removal.second();
    }

private:
    using Removal = std::pair<const void*, std::function<void()>>;
    std::vector<Removal> m_removals;
};

} // namespace WyPluginAPI
