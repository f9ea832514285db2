#pragma once

#include "logic/LogicThread.h"
#include "logic/Session.h"

#include <chrono>
#include <functional>
#include <memory>
#include <type_traits>

namespace Logic {

/// A logic object that belongs to one session. It always lives in a shared pointer.
class CServiceBase : public std::enable_shared_from_this<CServiceBase>
{
public:
    explicit CServiceBase(std::shared_ptr<CSession> pSession) : m_pSession(std::move(pSession)) {}
    virtual ~CServiceBase() = default;

    /// Right after construction, perhaps before the login: the place to subscribe.
    virtual void Start() {}
    /// The session closes.
    virtual void Stop() {}

protected:
    CSession& Session() const { return *m_pSession; }

    /// Hears the site's events of one type, or SessionEvent_e, on the logic thread.
    template <class Event>
    void Subscribe(std::function<void(const Event&)> handler)
    {
        m_pSession->Subscribe(typeid(Event), weak_from_this(),
                              [handler](const std::any& event) { handler(std::any_cast<const Event&>(event)); });
    }

    /// Runs `task` on the logic thread, keeping this object alive until then.
    void Post(std::function<void()> task, std::chrono::milliseconds delay = {})
    {
        CLogicThread::Instance().Post([pSelf = shared_from_this(), task = std::move(task)] { task(); }, delay);
    }

private:
    const std::shared_ptr<CSession> m_pSession;
};

template <class Param, class = void>
inline constexpr bool HasSequence = false;
template <class Param>
inline constexpr bool HasSequence<Param, std::void_t<decltype(Param::iSequence)>> = true;

/// Implements an observable interface for one session.
template <class Interface>
class CService : public Interface, public CServiceBase
{
public:
    using Param = typename Interface::ObserverType::Param;
    using CServiceBase::CServiceBase;

protected:
    void Notify(Param param) const { PostNotice<typename Interface::ObserverType>(*this, std::move(param)); }

    /// Runs `work` on the logic thread and then sends `answer`, with `iResult` set to what the site refused with and
    /// `iSequence`, if it has one, to the number returned here. `work` may set a result itself.
    int Request(Param answer, std::function<void(Site::CSite&, Param&)> work)
    {
        const int iSequence = Session().NextSequence();
        if constexpr (HasSequence<Param>)
            answer.iSequence = iSequence;

        Post([this, answer = std::move(answer), work = std::move(work)]() mutable {
            const int iResult = Session().Call([&](Site::CSite& site) { work(site, answer); });
            if (iResult == Site::NoAnswer)
                return;
            if (iResult != ResultCode::Success)
                answer.iResult = iResult;
            Notify(std::move(answer));
        });
        return iSequence;
    }
};

/// That session's service of the class; null when there is no such session.
template <class Class>
std::shared_ptr<Class> FindService(int iSessionId)
{
    const auto pSession = CSessions::Instance().Find(iSessionId);
    return pSession ? pSession->Service<Class>() : nullptr;
}

} // namespace Logic
