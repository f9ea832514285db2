#pragma once

#include <QCoreApplication>
#include <QString>
#include <QUrl>

#include <functional>

namespace WYGUI {

/// The desktop's file browser, as the client reaches it.
class WyDesktop
{
    Q_DECLARE_TR_FUNCTIONS(WYGUI::WyDesktop)

public:
    /// Shows a folder with the desktop's opener, and tells the user through the message notifier when no program
    /// could show it. GUI thread.
    static void ShowFolder(const QString& strFolder);
    /// Opens an address with the desktop's opener and calls onFailure, on the GUI thread, when the opener cannot
    /// start or reports that no program could open it.
    static void Open(const QUrl& url, std::function<void()> onFailure);
};

} // namespace WYGUI
