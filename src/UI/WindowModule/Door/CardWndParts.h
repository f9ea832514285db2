#pragma once

#include <QVariant>

class QWidget;

namespace Vicore {
class CInterfaceSetManager;
}

namespace WindowModule {

class CPreviewWndToolBar;

// What the door, intercom and speaker windows share: a close-only tool bar that shows while the pointer is over the
// window, and the switch that lets captured pictures show over them.

/// Hidden at first; the window filters its events. Small when the video settings ask for small bars.
CPreviewWndToolBar* CreateCloseToolBar(QWidget* pWnd, Vicore::CInterfaceSetManager* pFacade, int iWndIndex);
/// Across the top of the window.
void LayoutCloseToolBar(CPreviewWndToolBar* pBar, const QWidget* pWnd);
/// The pointer lies inside the window, not on its top or left edge.
bool IsCursorInside(const QWidget* pWnd);
/// What hides the bar at a leave: the pointer outside the window, or on a notice card that came up over it.
bool IsPointerGone(const QWidget* pWnd);

/// The name of a window's title, elided to the width: whole when it fits, else the first n - 4 characters and "...",
/// n being the length of the shortest part that no longer fits.
QString ElideTitle(const QString& strName, int iWidth, const class QFontMetrics& metrics);

inline constexpr auto ImageOverlayFile = "IvsOverlay_rel.ini";
inline constexpr auto ImageOverlaySection = "7";

/// Whether the captured pictures of a channel show, for an overlay type of the global settings and the value stored
/// for the channel. The type -1 keeps the flag.
bool ImageOverlayFlag(int iType, const QVariant& stored, bool bCurrent);
/// The same, reading the stored value.
bool LoadImageOverlayFlag(int iType, const QString& strChannelId, bool bCurrent);
int GlobalImageOverlayType();

} // namespace WindowModule
