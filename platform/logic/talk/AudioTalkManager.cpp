#include "logic/talk/AudioTalkManager.h"

#include "logic/talk/Talk.h"

namespace AudioTalkLogical {

void CAudioTalkManager::GetTalkMediaInfo(TalkMediaInfo_t& stuMedia) const
{
    const std::lock_guard lock(m_mutex);
    stuMedia = m_media.value_or(stuMedia);
}

void CAudioTalkManager::SetTalkMediaInfo(const TalkMediaInfo_t& stuMedia)
{
    const std::lock_guard lock(m_mutex);
    m_media = stuMedia;
    m_bMediaChosenSince = true;
}

bool CAudioTalkManager::IsTalkMediaDialogSkipped() const
{
    const std::lock_guard lock(m_mutex);
    const bool wasRefused = !m_bMediaChosenSince && m_pLatestTalk && m_pLatestTalk->WasMediaRefused();
    return m_media && !wasRefused;
}

int CAudioTalkManager::StartTalk(const std::string& strId, TalkType_e eType, const void* pOwner, int iSessionId,
                                 TalkKind_e eKind)
{
    const auto pSession = Logic::CSessions::Instance().Find(iSessionId);
    if (!pSession || strId.empty())
        return ResultCode::NotAvailable;

    const std::lock_guard lock(m_mutex);
    if (RunningTalk())
        return ResultCode::TalkBusy;

    IAudioTalkObserver::Param description;
    description.iSessionId = pSession->Id();
    description.strId = strId;
    description.pOwner = pOwner;
    description.eTalkType = eType;
    description.eTalkKind = eKind;
    m_pLatestTalk = std::make_shared<CTalk>(pSession, description, Observers());
    m_bMediaChosenSince = false;
    m_bBound = false;
    m_pLatestTalk->Begin(m_media.value_or(TalkMediaInfo_t()));
    return ResultCode::Success;
}

int CAudioTalkManager::StopTalk(const std::string& strId)
{
    const auto pTalk = RunningTalk();
    return pTalk && pTalk->Description().strId == strId && pTalk->End() ? ResultCode::Success
                                                                        : ResultCode::NoTalkToStop;
}

TalkState_e CAudioTalkManager::GetTalkState() const
{
    return RunningTalk() ? TalkState_e::Talking : TalkState_e::Idle;
}

std::string CAudioTalkManager::GetTalkingChannel() const
{
    const auto pTalk = RunningTalk();
    return pTalk ? pTalk->Description().strId : std::string();
}

TalkKind_e CAudioTalkManager::GetTalkKind() const
{
    // The latest talk's, because callers ask right after they have stopped it.
    const std::lock_guard lock(m_mutex);
    return m_pLatestTalk ? m_pLatestTalk->Description().eTalkKind : TalkKind_e::Voice;
}

void CAudioTalkManager::SetBindChannelTalk(bool bBound)
{
    const std::lock_guard lock(m_mutex);
    m_bBound = bBound;
}

bool CAudioTalkManager::IsTalkOwnedByOther() const
{
    const std::lock_guard lock(m_mutex);
    return m_bBound && RunningTalk();
}

std::shared_ptr<CTalk> CAudioTalkManager::RunningTalk() const
{
    const std::lock_guard lock(m_mutex);
    return m_pLatestTalk && !m_pLatestTalk->IsOver() ? m_pLatestTalk : nullptr;
}

} // namespace AudioTalkLogical
