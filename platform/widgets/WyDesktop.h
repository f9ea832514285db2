#pragma once

#include <QCoreApplication>
#include <QString>

namespace WYGUI {

/// The desktop's file browser, as the client reaches it.
class WyDesktop
{
    Q_DECLARE_TR_FUNCTIONS(WYGUI::WyDesktop)

public:
    /// Shows a folder with the desktop's opener, and tells the user through the message notifier when no program
    /// could show it. GUI thread.
    static void ShowFolder(const QString& strFolder);
};

} // namespace WYGUI
