#include "WindowModule/Window/VisualTrackCheck.h"

#include "WindowModule/Window/BaseVideoWnd.h"

namespace WindowModule {

using namespace std::chrono_literals;

namespace {

constexpr auto StatusInterval = 1000ms;
constexpr int MaxStatusPolls = 11;
constexpr auto TalkInterval = 100ms;
constexpr int MaxTalkPolls = 102;

const std::map<TrackItem_e, bool WndStateRecord::*> ItemFlags = {
    {TrackItem_LocalRecord, &WndStateRecord::bLocalRecording},
    {TrackItem_Audio, &WndStateRecord::bAudioOpen},
    {TrackItem_Talk, &WndStateRecord::bTalking},
    {TrackItem_RemoteRecord, &WndStateRecord::bRemoteRecording},
};

} // namespace

CVisualTrackCheck::CVisualTrackCheck(CBaseVideoWnd* pWnd) : QObject(pWnd), m_pWnd(pWnd)
{
    connect(&m_talkPoll.timer, &QTimer::timeout, this, &CVisualTrackCheck::OnOpenTalkTimer);
}

void CVisualTrackCheck::StartCheck(TrackItem_e eItem)
{
    if (!ItemFlags.count(eItem))
        return;
    const auto [entry, bNew] = m_polls.try_emplace(eItem);
    Poll_t& poll = entry->second;
    if (bNew)
        connect(&poll.timer, &QTimer::timeout, this, [this, eItem] { OnCheckStatusTimer(eItem); });
    poll.iCount = 0;
    poll.timer.start(StatusInterval);
}

void CVisualTrackCheck::StopCheck(TrackItem_e eItem)
{
    for (auto& [ePolled, poll] : m_polls) {
        if (eItem == TrackItem_All || eItem == ePolled)
            poll.timer.stop();
    }
}

void CVisualTrackCheck::OnCheckStatusTimer(TrackItem_e eItem)
{
    // The timeout after the last poll ends the check.
    Poll_t& poll = m_polls[eItem];
    if (poll.iCount >= MaxStatusPolls)
        return StopCheck(eItem);
    ++poll.iCount;

    WndStateRecord record = m_pWnd->GetWndStateRecord();
    if (!record.bTracking)
        return;
    if (const std::optional<bool> bOn = m_pWnd->QueryTrackItem(eItem)) {
        record.*ItemFlags.at(eItem) = *bOn;
        if (*bOn)
            StopCheck(eItem);
    }
    m_pWnd->SetWndStateRecord(record);
    m_pWnd->OnTrackStateChecked(record);
}

void CVisualTrackCheck::StartTalkCheck()
{
    m_talkPoll.iCount = 0;
    m_talkPoll.timer.start(TalkInterval);
}

void CVisualTrackCheck::OnOpenTalkTimer()
{
    // Stopped while asking, because opening a talk may show a dialog, whose event loop would come here again.
    m_talkPoll.timer.stop();
    const QPointer<CVisualTrackCheck> self(this);
    const bool bDone = !m_pWnd->GetWndStateRecord().bTalking || m_pWnd->ResumeTrackTalk();
    if (self && !bDone && ++m_talkPoll.iCount < MaxTalkPolls)
        m_talkPoll.timer.start();
}

} // namespace WindowModule
