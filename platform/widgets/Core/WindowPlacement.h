#pragma once

class QWidget;

namespace WYGUI {

/// Keeps a frameless window that the window manager manages at the place the program gave it. Just after mapping
/// such a window, some window managers (openbox among them) report it at the corner of its frame, although it stays
/// where it was put; Qt would then map every point of the window wrongly, and menus and pop-ups placed from it would
/// open far from their buttons. Any other widget is left alone.
void KeepPlacement(QWidget* pWidget);

} // namespace WYGUI
