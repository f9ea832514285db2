#pragma once

#include "WindowModule/Cover/WndCover.h"
#include "WindowModule/Sleep/SleepRecords.h"
#include "WindowModule/WndEvents.h"

#include <QVariant>

#include <map>

class QTimer;

namespace WindowModule {

class CBaseVideoWnd;

/// A cover that shows a battery camera's sleep state over a window. Towards the user it behaves like the window under
/// it: presses, double clicks, hovering, dragging the window away and dropping onto it all reach the window.
class CSleepMaskBase : public CWndCover
{
    Q_OBJECT

public:
    explicit CSleepMaskBase(QWidget* pParent = nullptr);
    ~CSleepMaskBase() override;

    virtual bool IsMaskActive() const { return false; }
    virtual bool IsDeviceAsleep() const { return false; }
    virtual void GetMaskInfo(SleepMaskInfo_t& info) const { info = {}; }
    virtual void ClearWndTip();
    virtual QString GetWndTip() const;

    void SetVideoWnd(CBaseVideoWnd* pWnd) { m_pVideoWnd = pWnd; }
    CBaseVideoWnd* GetVideoWnd() const { return m_pVideoWnd; }

    // The window's bars lie over the mask.
    void SetBarArea(const SleepBarArea_t& area);
    void RemoveBarArea(int iId);
    void SetTopBarHeight(int iHeight);

    // When the mask is on screen: while its state asks for it, its owner wants it and the window is shown, and a
    // moment after each change, so that it lands over a window that has settled.
    /// bFromState is set for a change of the mask's state, clear for the window's own showing and hiding.
    void SetMaskShow(bool bShow, bool bFromState);
    void SetWndVisible(bool bVisible);
    void OnFullScreenChanged(bool bFullScreen);
    void StartShowTimer();
    bool IsShowTimerActive() const;
    bool IsFullScreenTimerActive() const;

signals:
    void SignalPressReleaseEvent(int nPosX, int nPosY);
    void SignalPressPressEvent(QPoint ptPos);
    void SignalKeyPressed(QKeyEvent* event);
    void SignalActionSignal(WindowModule::Wnd_ActiveEvent_e eEvent, const QVariant& param1, const QVariant& param2);

public slots:
    void OnFullScreenTimeOut();
    void OnShowTimeOut();

protected:
    /// Draws the window's bar areas; a mask paints its own content first.
    void paintEvent(QPaintEvent* pEvent) override;
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
    void mouseDoubleClickEvent(QMouseEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void enterEvent(QEvent* pEvent) override;
    void leaveEvent(QEvent* pEvent) override;
    void dragEnterEvent(QDragEnterEvent* pEvent) override;
    void dragMoveEvent(QDragMoveEvent* pEvent) override;
    void dropEvent(QDropEvent* pEvent) override;

private:
    void ShowNow();
    void HideNow();
    QTimer* FullScreenTimer();
    QTimer* ShowTimer();

    CBaseVideoWnd* m_pVideoWnd = nullptr;
    bool m_bMaskShow = false;
    bool m_bWndVisible = true;
    std::map<int, SleepBarArea_t> m_barAreas;
    int m_iTopBarHeight = 0;
    QTimer* m_pFullScreenTimer = nullptr;
    QTimer* m_pShowTimer = nullptr;
    bool m_bLeftPressed = false;
};

} // namespace WindowModule
