#pragma once

#include "WindowModule/Control/WndControlInfo.h"
#include "WindowModule/Playback/PlaybackWndInfo.h"
#include "WindowModule/WndEvents.h"

#include <QPointer>
#include <QVariant>

namespace PlaybackLogical {
class CPlayGroup;
}

namespace WindowModule {

class CPlaybackWnd;
enum class SyncOperation_e;

/// Plays the playback windows of one area in step. A null window, or one without a control, is ignored; while the
/// group is off, its operations do nothing and fail.
class CSyncPlaybackControl : public QObject
{
    Q_OBJECT

public:
    explicit CSyncPlaybackControl(QObject* pParent = nullptr);
    ~CSyncPlaybackControl() override;

    // On and off
    /// A time below 1 stands for where the window is.
    void StartSyncPlayback(CPlaybackWnd* pWnd, int64_t tTime, int iSpeed,
                           const std::map<int, CWndControlInfo>& registry);
    /// bKeepPicture goes to each window that is stopped.
    void StopSyncPlayback(bool bShowTip, bool bStopWnds, bool bKeepPicture = false);
    void StopSyncIfGroupEmpty(bool bShowTip);
    bool IsSyncPlay() const { return m_bSync; }

    // Members
    void AddPlaybackGroup(CPlaybackWnd* pWnd);
    void RemovePlaybackGroup(CPlaybackWnd* pWnd);
    /// Ends the common clock if the window plays; the members stay, and the next to join starts a new one.
    void ClosePlayGroup(CPlaybackWnd* pWnd);
    /// By window index.
    std::vector<CPlaybackWnd*> GetSyncGroupWnds() const;

    // Playing
    int PlaySyncGroup(CPlaybackWnd* pWnd, PlayParam_t param);
    int PauseSyncPlayback(CPlaybackWnd* pWnd, bool bShowStill);
    int ResumeSyncPlayback(CPlaybackWnd* pWnd);
    void StepSyncPlayback(CPlaybackWnd* pWnd);
    int SeekSyncPlayback(CPlaybackWnd* pWnd, int64_t tTime);
    int SetSyncPlaySpeed(int iSpeed) { return SetSyncPlaySpeedByWnd(FirstWnd(), iSpeed); }
    int SetSyncPlaySpeedByWnd(CPlaybackWnd* pWnd, int iSpeed);
    /// For a paused group, which stays paused.
    int SetSyncGroupSpeedValue(int iSpeed);
    int GetSyncPlaySpeed() const;
    /// Kept for the area's host; the group itself plays by its own state and speed.
    void SetSyncFlag(bool bOn) { m_bSyncFlag = bOn; }
    void SetSyncSpeed(int iSpeed) { m_iSyncSpeed = iSpeed; }

signals:
    /// PlaybackCtrlEvent_QueryRecord for a window without records at the time, and
    /// PlaybackCtrlEvent_SyncGroupDissolved.
    void SignalSyncPlaybackEvent(int iWndIndex, WindowModule::Control_GeneralEvent_e eEvent, const QVariant& param1,
                                 const QVariant& param2);

private:
    using WndList = std::vector<QPointer<CPlaybackWnd>>;

    WndList Members() const;
    CPlaybackWnd* FirstWnd() const;
    void Register(CPlaybackWnd* pWnd);
    bool Send(CPlaybackWnd* pWnd, SyncOperation_e eOperation, float fSpeed = 1);
    void StartMember(CPlaybackWnd& wnd, const PlayParam_t& param, const PlaybackWndInfo_t& leader);
    void AskForRecords(const CPlaybackWnd& wnd, const PlaybackWndInfo_t& leader, int64_t tTime);

    WndList m_members;
    bool m_bSync = false;
    PlaybackLogical::CPlayGroup* m_pGroup = nullptr;
    /// The speed last given to the group, which every member holds.
    int m_iSpeed = NormalSpeed;
    bool m_bSyncFlag = false;
    int m_iSyncSpeed = NormalSpeed;
};

} // namespace WindowModule
