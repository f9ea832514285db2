/*
 * Gives tests a video window with a fixed picture size, and helpers that hand Qt input straight to
 * a widget. The window registers with its own zoom manager as the renderer, so the region that a
 * zoom arrives at ends up in a public field. The helpers use sendEvent(), which returns after the
 * widget has handled the event, so a test can check the result on its next line.
 */
#pragma once

#include "WindowModule/Cell/SingleWnd.h"
#include "WindowModule/Cell/Window.h"
#include "WindowModule/Window/BaseVideoWnd.h"

#include <QCoreApplication>
#include <QMimeData>
#include <QMouseEvent>
#include <QSignalSpy>

/// A video window on a 1920 x 1080 picture that remembers the region it was told to show.
class CTestVideoWnd : public WindowModule::CBaseVideoWnd, public WindowModule::IZoomRenderer
{
public:
    explicit CTestVideoWnd(QWidget* pParent = nullptr) : CBaseVideoWnd(pParent)
    {
        // The rectangle is read through a callback, so a later resize counts; ZoomByWheel() has to
        // use this same window id.
        GetZoomManager().AddWnd(GetCell()->GetVideoWndId(), this, [this] { return GetCell()->GetVideoRect(); });
    }

    using CBaseVideoWnd::AddCover;
    using CBaseVideoWnd::GetZoomManager;
    QWidget* Surface() const { return findChild<WindowModule::CWindow*>(); }

    // Stays a null rectangle until SetDisplayRegion() is first called, then holds the latest
    // region.
    QRect region;
    int iToolBarsDestroyed = 0;

private:
    int SnapPicture(bool) override { return 0; }
    int LocalRecord(bool, int) override { return 0; }
    bool IsLocalRecording() const override { return false; }
    void OnEnterDelayed() override {}
    void OnWndEvent(int, WindowModule::Wnd_ActiveEvent_e, const QVariant&, const QVariant&) override {}
    void DestroyToolBar() override { ++iToolBarsDestroyed; }

    int ZoomByWheel(int iSteps) override
    {
        const int iLevel = GetZoomManager().ZoomByWheel(GetCell()->GetVideoWndId(), iSteps, {}, false);
        // Level 0 means unzoomed and takes the cell out of zoom mode again.
        SetCellZoomMode(iLevel > 0);
        return iLevel;
    }

    bool GetPictureSize(int& iWidth, int& iHeight) override
    {
        iWidth = 1920;
        iHeight = 1080;
        return true;
    }

    bool SetDisplayRegion(const VideoLogical::DisplayRegion_t& shown, Common::VideoWndId_t, bool) override
    {
        // Edges become a size: left 480 and right 1440 give a width of 960.
        region = {shown.iLeft, shown.iTop, shown.iRight - shown.iLeft, shown.iBottom - shown.iTop};
        return true;
    }
};

inline void SendMove(QWidget* pWidget, const QPoint& point, Qt::MouseButtons buttons = Qt::NoButton)
{
    QMouseEvent event(QEvent::MouseMove, point, Qt::NoButton, buttons, {});
    QCoreApplication::sendEvent(pWidget, &event);
}

inline void SendWheel(QWidget* pWidget, const QPoint& point, int iDelta)
{
    // The delta is vertical, in eighths of a degree; 120 is one notch of a common wheel.
    QWheelEvent event(point, pWidget->mapToGlobal(point), {}, {0, iDelta}, Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(pWidget, &event);
}

inline void SendDrop(QWidget* pWidget, const QMap<QString, QByteArray>& formats)
{
    QMimeData data;
    for (const QString& strFormat : formats.keys())
        data.setData(strFormat, formats[strFormat]);
    // Qt passes a drop to the widget that accepted the drag enter before it, so the drop alone
    // would reach nobody.
    QDragEnterEvent enter({5, 5}, Qt::MoveAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(pWidget, &enter);
    QDropEvent drop({5, 5}, Qt::MoveAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(pWidget, &drop);
}

/// The events that a spy on one of the (index, event, value, value) signals has heard since it was last asked.
inline std::vector<int> TakeEvents(QSignalSpy& spy)
{
    std::vector<int> events;
    // Taking each entry out leaves the spy empty, so the next call returns newer events only, in
    // order.
    while (!spy.isEmpty())
        events.push_back(spy.takeFirst()[1].toInt());
    return events;
}
