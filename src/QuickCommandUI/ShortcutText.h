#pragma once

#include <QString>

namespace QuickCommandUI {

/// How quick commands spell a key press, such as "Ctrl+F1"; empty for a key that cannot be a shortcut.
/// Only a single modifier is spelled out.
QString ShortcutText(int iKey, Qt::KeyboardModifiers modifiers);

} // namespace QuickCommandUI
