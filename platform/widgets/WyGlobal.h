#pragma once

#include <QPoint>
#include <QString>

#include <functional>
#include <string>

class QFontMetrics;
class QRect;
class QWidget;

namespace WYGUI {

inline constexpr auto DefaultSkinVersion = "VazavEzud";

/// Switches to the skin of that name; a name that is not installed keeps the pictures of the current one.
void SetSkinVersion(const QString& version);
QString GetSkinVersion();

/// The language code of the interface, such as "en".
void SetLanguage(const QString& code);
QString GetLanguage();

/// Receives the library's log lines. Without a callback they go straight to the log.
using LogCallback = std::function<void(int level, const std::string& text)>;
void SetWYGUILogCallback(LogCallback callback);
void WriteLog(int level, const QString& text);

/// Waits; on the GUI thread events are handled meanwhile, any other thread sleeps.
void qWait(int milliseconds);

/// Breaks a text into lines no wider than `width` pixels, between words where it can.
QString ConvertWarpText(const QFontMetrics& metrics, const QString& text, int width);

/// A tool tip that shows `text` literally, even when it looks like markup.
QString PlainToolTip(const QString& text);

/// Sets a property that style sheets select on, and has the widget take its new look.
void SetStyleProperty(QWidget* widget, const char* name, const QVariant& value);

/// The application folder and the user's data folder.
class WyDir
{
public:
    static void SetCurrentPath(const QString& path);
    static QString GetCurrentPath();
    static void SetLocalDataDirPath(const QString& path);
    static QString GetLocalDataDirPath();
};

/// Reads whole text files.
class WyFile
{
public:
    /// The file's UTF-8 text, or `fallback` when it cannot be read.
    static QString ReadAll(const QString& path, const QString& fallback = {});
};

/// Keeps windows within the usable desktop.
class WyPoint
{
public:
    /// The position nearest to `wanted` at which the window's title can still be grabbed.
    static QPoint GetDesktopAvailableMovePoint(const QPoint& wanted, const QWidget* window);
    /// The top left corner that brings all of `wanted` onto its screen.
    static QPoint FitOnScreen(const QRect& wanted);
};

} // namespace WYGUI
