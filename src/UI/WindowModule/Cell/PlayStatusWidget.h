#pragma once

#include "WindowModule/WndTypes.h"
#include "widgets/WyButtons.h"

#include <QPixmap>
#include <QTimer>
#include <QWidget>

class QAbstractButton;

namespace WindowModule {

class CPlayStatusOpaWidget;

enum PlaySwitchMode_e : int { PlaySwitch_Hidden = 0, PlaySwitch_On = 1, PlaySwitch_Off = 2 };

/// Stands in for the video of a cell: a still picture, buttons to go on with, or a loading animation.
/// Clicks on it also reach the window underneath.
class CPlayStatusWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CPlayStatusWidget(QWidget* pParent = nullptr);

    int GetPlayStatus() const { return m_iStatus; }
    void SetSwitchMode(int iSwitchMode);
    void SetLocalFileMode() { m_bLocalFile = true; }
    void SetOpenFileDisabled() { m_bOpenFileDisabled = true; }
    void SetAudioOnly(bool bAudioOnly) { m_bAudioOnly = bAudioOnly; }
    void SetProportionMode(bool bKeepProportion) { m_bKeepProportion = bKeepProportion; }
    /// The part of the picture to draw; null for all of it.
    void SetSourceRect(const QRect& rect) { m_sourceRect = rect; }
    /// Hides the play button and the loading animation.
    void HideAll();

public slots:
    /// iStatus is a PlayStatus_e.
    void SetPlayStatus(int iStatus, const QPixmap& picture = {});
    void SetFirstFrame(const QPixmap& picture);
    void SetPauseVideoPixmap(const QPixmap& picture);

signals:
    void SgnPlayPause(bool bPlay);
    void SgnPlaySwitchVideo(bool bOn);
    void SgnFileOpen();
    void SgnLocalReplay(int iStatus);

protected:
    void paintEvent(QPaintEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;

private slots:
    void OnPlayBtnClicked();
    void OnOpenFileBtnClicked();
    void OnLocalReplayBtnClicked();
    void OnPlaySwitchBtnClicked();
    void OnDelay();

private:
    bool IsAtRest() const { return m_iStatus == PlayStatus_Stopped || m_iStatus == PlayStatus_Ended; }
    void ShowCover(bool bDimmed);
    void StopWaiting();
    void UpdateButtons();
    void ShowUnchecked(QAbstractButton* pButton, bool bShow);
    void PlaceChildren();

    CPlayStatusOpaWidget* const m_pDimmer;
    QAbstractButton* const m_pPlayButton;
    QAbstractButton* const m_pSwitchButton;
    QAbstractButton* const m_pOpenFileButton;
    QAbstractButton* const m_pReplayButton;
    QWidget* const m_pWaitAnimation;
    QTimer m_waitTimer;

    int m_iStatus = PlayStatus_Stopped;
    int m_iSwitchMode = PlaySwitch_Hidden;
    QPixmap m_picture;
    QPixmap m_firstFrame;
    QRect m_sourceRect;
    bool m_bLocalFile = false;
    bool m_bOpenFileDisabled = false;
    bool m_bKeepProportion = false;
    bool m_bAudioOnly = false;
};

/// Dims the still picture under the buttons. Its clicks also reach the window underneath.
class CPlayStatusOpaWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CPlayStatusOpaWidget(QWidget* pParent);

signals:
    void SgnClicked();

protected:
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
};

/// A button of the cover whose presses and releases also reach the window, so that the click selects it.
class CPlayStatusButtonBase : public WYGUI::WyFloatButton
{
public:
    CPlayStatusButtonBase(const char* szName, const char* szIcon, const QSize& size, QWidget* pParent);

protected:
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
};

class CPlayStatusButton : public CPlayStatusButtonBase
{
public:
    explicit CPlayStatusButton(QWidget* pParent);
};

class CPlaySWitchButton : public CPlayStatusButtonBase
{
public:
    explicit CPlaySWitchButton(QWidget* pParent);
};

class COPenFileButton : public CPlayStatusButtonBase
{
public:
    explicit COPenFileButton(QWidget* pParent);
};

class CLocalReplayButton : public CPlayStatusButtonBase
{
public:
    explicit CLocalReplayButton(QWidget* pParent);
};

} // namespace WindowModule
