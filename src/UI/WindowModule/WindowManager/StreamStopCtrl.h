#pragma once

#include <QPointer>
#include <QTimer>

#include <functional>

namespace WindowModule {

class CPreviewWnd;
class CWindowContain;
class CWindowManager;

/// Stops the live streams and pauses the playbacks that nobody can see, after a delay, and brings exactly those back.
/// The host tells it when its area is hidden, shown, split anew or enlarged.
class CStreamStopCtrl : public QObject
{
    Q_OBJECT

public:
    explicit CStreamStopCtrl(QObject* pParent = nullptr);

    void SetManager(CWindowManager* pManager, CWindowContain* pContain);
    /// Takes the delay, in milliseconds, from the local settings.
    int ReadStopStreamTime();

    // The host was hidden
    void MarkHiddenPlayStatus();
    void StartHideStopTimer() { m_hideTimer.start(); }

    // The host was shown
    void RestorePlayStatus();
    void RestoreHiddenStreams();

    /// The number of windows has changed.
    void StopHiddenWndStreams();
    bool HasPlayingPlaybackBeyondSplit() const;
    bool HasBusyLiveBeyondSplit() const;

    // One window was enlarged, or all are shown again
    void StartSingleWndHideTimer() { m_singleWndTimer.start(); }
    void RestoreSingleWndHide();

public slots:
    void OnHandleWndHideStopStream();
    void OnHandleWndSplitStopStreamTimer();
    void HandleSingleWndHide();

private:
    bool IsBound() const { return m_pManager && m_pContain; }
    std::vector<int> Indexes(const std::function<bool(int)>& filter = {}) const;
    std::vector<int> IndexesInSplit() const;
    std::vector<int> IndexesBeyondSplit() const;
    void ChangePlayStatus(int iFrom, int iTo);
    void Suspend(const std::vector<int>& indexes);
    void StopLive(int iWndIndex);
    void PausePlayback(int iWndIndex);
    void Restore(const std::vector<int>& indexes);
    void RestartLive(int iWndIndex);
    void ResumePlayback(int iWndIndex);

    QPointer<CWindowManager> m_pManager;
    QPointer<CWindowContain> m_pContain;
    QTimer m_hideTimer;
    QTimer m_splitTimer;
    QTimer m_singleWndTimer;
    bool m_bTourPaused = false; // by this control; a tour that the user paused stays paused
};

} // namespace WindowModule
