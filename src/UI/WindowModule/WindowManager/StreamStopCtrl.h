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
    /// With bNoteStopped, a window stopped here lets the next show restore the area.
    void Suspend(const std::vector<int>& indexes, bool bNoteStopped);
    /// Playback windows paused by this control, whatever their index.
    void ResumeAllPlayback();
    // Each says whether it stopped, paused, restarted or resumed the window.
    bool StopLive(int iWndIndex);
    bool PausePlayback(int iWndIndex);
    /// With bAnprView a window that showed plate pictures gets them back; otherwise its video is started.
    bool RestartLive(int iWndIndex, bool bAnprView = false);
    bool ResumePlayback(int iWndIndex);

    QPointer<CWindowManager> m_pManager;
    QPointer<CWindowContain> m_pContain;
    QTimer m_hideTimer;
    QTimer m_splitTimer;
    QTimer m_singleWndTimer;
    bool m_bStopped = false; // something may be stopped by this control; a show restores only then
};

} // namespace WindowModule
