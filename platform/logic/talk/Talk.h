#pragma once

#include "api/talk/AudioTalkManager.h"
#include "logic/Service.h"

#include <atomic>

namespace AudioTalkLogical {

/// One talk or broadcast, from its request to whichever ending comes first.
class CTalk : public Logic::CServiceBase
{
public:
    using Param = IAudioTalkObserver::Param;
    using ObserverList = std::shared_ptr<WyPluginAPI::CObserverList<IAudioTalkObserver>>;

    /// The description goes into each of the talk's notices.
    CTalk(std::shared_ptr<Logic::CSession> pSession, Param description, ObserverList pObservers);

    void Begin(const TalkMediaInfo_t& stuMedia);
    /// False when it was over already.
    bool End();

    const Param& Description() const { return m_description; }
    bool IsOver() const { return m_bOver; }
    bool WasMediaRefused() const { return m_bMediaRefused; }

private:
    void Connect(const TalkMediaInfo_t& stuMedia);
    void Interrupt(TalkBreak_e eBreak, int iResult);
    Param Notice(TalkNotice_e eKind, int iResult) const;

    const Param m_description;
    const ObserverList m_pObservers;
    std::atomic<bool> m_bOver = false;
    std::atomic<bool> m_bMediaRefused = false;
};

} // namespace AudioTalkLogical
