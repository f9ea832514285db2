/*
 * Watches frameless windows through one event filter and moves them back when the window system
 * reports a wrong position soon after they are shown. Showing a window records its position and
 * starts a clock; the program's own moves update that record, and foreign moves are compared with
 * it. Hiding the window or changing its state discards the record, so moves are then ignored until
 * the program shows it again.
 */
#include "widgets/Core/WindowPlacement.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QHash>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QWidget>

namespace WYGUI {
namespace {

/// How long after showing a window a report of another position is taken for the window manager's mistake.
constexpr qint64 SettleMs = 1500;
/// The window is put back at most this often, so that a window manager that insists keeps its way.
constexpr int MaxRestores = 3;

bool IsManagedFrameless(const QWidget* pWidget)
{
    if (!pWidget->isWindow())
        return false;
    const Qt::WindowFlags flags = pWidget->windowFlags();
    const Qt::WindowType eType = pWidget->windowType();
    return (flags & Qt::FramelessWindowHint) && !(flags & Qt::BypassWindowManagerHint) && eType != Qt::Popup
           && eType != Qt::ToolTip && eType != Qt::SplashScreen && eType != Qt::Desktop;
}

class CPlacementKeeper : public QObject
{
public:
    using QObject::QObject;

    void Watch(QWidget* pWidget)
    {
        // A second call for the same widget must not connect to destroyed again.
        if (m_watched.contains(pWidget))
            return;
        m_watched.insert(pWidget);
        pWidget->installEventFilter(this);
        // By now the widget part of the object is gone, so the pointer serves only as a key.
        // Removing it keeps a new widget at the same address from being taken for a watched one.
        connect(pWidget, &QObject::destroyed, this, [this](QObject* pGone) {
            m_watched.remove(pGone);
            m_placements.remove(pGone);
        });
    }

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override
    {
        switch (pEvent->type()) {
        case QEvent::Show:
            OnShow(static_cast<QWidget*>(pWatched), pEvent->spontaneous());
            break;
        case QEvent::Move:
            OnMove(static_cast<QWidget*>(pWatched), pEvent->spontaneous());
            break;
        case QEvent::Hide:
        case QEvent::WindowStateChange:
            // A maximised, full-screen or minimised window is the window manager's to place.
            m_placements.remove(pWatched);
            break;
        default:
            break;
        }
        // The filter only observes; the widget still receives each event.
        return false;
    }

private:
    struct Placement_t
    {
        QPoint ptRequested;
        QElapsedTimer shown;
        int iRestores = 0;
    };

    void OnShow(QWidget* pWidget, bool bSpontaneous)
    {
        // The flags are tested at each show rather than in Watch(), so they may change between the
        // two. A spontaneous show comes from the window system and starts no new record.
        if (bSpontaneous || !IsManagedFrameless(pWidget)
            || (pWidget->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)))
            return;
        Placement_t& placement = m_placements[pWidget];
        placement = {pWidget->pos(), {}, 0};
        placement.shown.start();
    }

    void OnMove(QWidget* pWidget, bool bSpontaneous)
    {
        const auto found = m_placements.find(pWidget);
        if (found == m_placements.end())
            return;
        Placement_t& placement = *found;
        // The program's own moves, its first placement included, say where the window belongs.
        if (!bSpontaneous) {
            placement.ptRequested = pWidget->pos();
            return;
        }
        // If the window was put at (400, 300) and 200 ms later is reported at (395, 280), it is
        // moved back. After three such restores, or after 1500 ms, the reported position stands.
        if (placement.shown.elapsed() > SettleMs || pWidget->pos() == placement.ptRequested
            || placement.iRestores >= MaxRestores)
            return;
        ++placement.iRestores;
        const QPointer<QWidget> widget(pWidget);
        const QPoint ptRequested = placement.ptRequested;
        // The move waits until the current event has been handled. The widget may be deleted or
        // hidden by then, hence the guarded pointer and the visibility test.
        QTimer::singleShot(0, this, [widget, ptRequested] {
            if (widget && widget->isVisible())
                widget->move(ptRequested);
        });
    }

    QSet<QObject*> m_watched;
    QHash<QObject*, Placement_t> m_placements;
};

CPlacementKeeper& Keeper()
{
    // The keeper is owned by the application and dies with it; the QPointer then turns null, and a
    // later application gets a new keeper.
    static QPointer<CPlacementKeeper> keeper;
    if (!keeper)
        keeper = new CPlacementKeeper(qApp);
    return *keeper;
}

} // namespace

void KeepPlacement(QWidget* pWidget)
{
    if (pWidget && pWidget->isWindow() && qApp)
        Keeper().Watch(pWidget);
}

} // namespace WYGUI
