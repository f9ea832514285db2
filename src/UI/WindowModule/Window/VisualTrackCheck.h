#pragma once

#include "WindowModule/Window/VideoWndRecords.h"

#include <QTimer>

#include <map>

namespace WindowModule {

class CBaseVideoWnd;

/// During visual tracking, watches a state that the user has just changed until the device confirms it, and keeps
/// the window's state record up to date meanwhile.
class CVisualTrackCheck : public QObject
{
    Q_OBJECT

public:
    explicit CVisualTrackCheck(CBaseVideoWnd* pWnd);

    void StartCheck(TrackItem_e eItem);
    void StopCheck(TrackItem_e eItem);
    /// Opens the window's talk as soon as the one with the previous camera has ended.
    void StartTalkCheck();

private:
    struct Poll_t
    {
        QTimer timer;
        int iCount = 0;
    };

    void OnCheckStatusTimer(TrackItem_e eItem);
    void OnOpenTalkTimer();

    CBaseVideoWnd* const m_pWnd;
    std::map<TrackItem_e, Poll_t> m_polls;
    Poll_t m_talkPoll;
};

} // namespace WindowModule
