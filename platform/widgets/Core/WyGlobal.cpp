/*
 * Holds the library's global settings and small helpers for logging, waiting, wrapping text,
 * restyling widgets, reading files and placing windows. The settings live in one structure behind
 * a mutex and are reached through Read() and Write(), so they can be used from several threads.
 * The widget and screen helpers keep no state of their own.
 */
#include "widgets/WyGlobal.h"

#include "base/Log.h"

#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QFontMetrics>
#include <QScreen>
#include <QStyle>
#include <QTextDocument>
#include <QThread>
#include <QTimer>
#include <QVariant>
#include <QWidget>

#include <mutex>

namespace WYGUI {
namespace {

/// How much of a dragged window stays on the desktop.
constexpr QSize GrabbableSize(120, 40);

struct State_t
{
    std::mutex mutex;
    QString language = "en";
    QString currentPath;
    QString localDataPath;
    LogCallback logCallback;
};

State_t& State()
{
    static State_t state;
    return state;
}

// Returns a copy made under the lock, so the caller can use it after the lock is released.
template <typename T>
T Read(T State_t::*field)
{
    const std::lock_guard lock(State().mutex);
    return State().*field;
}

template <typename T>
void Write(T State_t::*field, T value)
{
    const std::lock_guard lock(State().mutex);
    State().*field = std::move(value);
}

QRect AvailableGeometryAt(const QPoint& point)
{
    const QScreen* screen = QGuiApplication::screenAt(point);
    // A point in a gap between screens or outside them belongs to no screen, so the primary one is
    // used.
    return (screen ? screen : QGuiApplication::primaryScreen())->availableGeometry();
}

/// The length of the first line of a paragraph: at least one character, and never half a surrogate pair.
int FirstLineLength(const QFontMetrics& metrics, const QString& paragraph, int width)
{
    const auto next = [&](int at) { return at + (paragraph[at].isHighSurrogate() ? 2 : 1); };
    int length = next(0);
    while (length < paragraph.size() && metrics.horizontalAdvance(paragraph, next(length)) <= width)
        length = next(length);
    if (length >= paragraph.size())
        return paragraph.size();

    // The search starts at the character after the fitting part: in "hello world" both 5 and 7
    // fitting characters break after "hello". A blank at 0 does not count, since it would give an
    // empty line.
    const int blank = paragraph.lastIndexOf(' ', length);
    return blank > 0 ? blank : length;
}

} // namespace

void SetLanguage(const QString& code)
{
    Write(&State_t::language, code);
}

QString GetLanguage()
{
    return Read(&State_t::language);
}

void SetWYGUILogCallback(LogCallback callback)
{
    Write(&State_t::logCallback, std::move(callback));
}

void WriteLog(int level, const QString& text)
{
    // The callback is copied out first and runs without the lock, so it may itself read or change
    // these settings.
    if (const LogCallback callback = Read(&State_t::logCallback))
        callback(level, text.toStdString());
    else
        KLOG(level, "%s", qUtf8Printable(text));
}

void qWait(int milliseconds)
{
    // Outside the application's thread, or without an application, the wait is a plain sleep. In
    // that thread the event loop below keeps running, so other handlers can run before this
    // returns. A negative time counts as 0.
    if (!qApp || QThread::currentThread() != qApp->thread())
        return QThread::msleep(std::max(milliseconds, 0));

    QEventLoop loop;
    QTimer::singleShot(std::max(milliseconds, 0), Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

QString ConvertWarpText(const QFontMetrics& metrics, const QString& text, int width)
{
    QStringList lines;
    for (QString rest : text.split('\n')) {
        // The body runs at least once for each paragraph, so empty lines survive: "a\n\nb" stays
        // three lines.
        do {
            const int length = rest.isEmpty() ? 0 : FirstLineLength(metrics, rest, width);
            lines << rest.left(length);
            // Drops the one blank at which the line was broken; further blanks start the next
            // line.
            rest.remove(0, rest.midRef(length).startsWith(' ') ? length + 1 : length);
        } while (!rest.isEmpty());
    }
    return lines.join('\n');
}

QString PlainToolTip(const QString& text)
{
    // Tool tips detect rich text by themselves, so text such as <b>x</b> is escaped to appear as
    // typed.
    return Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text) : text;
}

void SetStyleProperty(QWidget* widget, const char* name, const QVariant& value)
{
    if (widget->property(name) == value)
        return;
    widget->setProperty(name, value);
    // A widget not yet polished will read the property at its first polish. A polished one must be
    // polished again, as style sheet rules that select on a property are not re-evaluated when it
    // changes.
    if (!widget->testAttribute(Qt::WA_WState_Polished))
        return;
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
    widget->update();
}

void WyDir::SetCurrentPath(const QString& path)
{
    Write(&State_t::currentPath, path);
}

QString WyDir::GetCurrentPath()
{
    const QString path = Read(&State_t::currentPath);
    return path.isEmpty() ? QCoreApplication::applicationDirPath() : path;
}

void WyDir::SetLocalDataDirPath(const QString& path)
{
    Write(&State_t::localDataPath, path);
}

QString WyDir::GetLocalDataDirPath()
{
    return Read(&State_t::localDataPath);
}

QString WyFile::ReadAll(const QString& path, const QString& fallback)
{
    QFile file(path);
    // The fallback stands in only for a file that cannot be opened; an empty file gives an empty
    // string.
    return file.open(QIODevice::ReadOnly | QIODevice::Text) ? QString::fromUtf8(file.readAll()) : fallback;
}

QPoint WyPoint::GetDesktopAvailableMovePoint(const QPoint& wanted, const QWidget* window)
{
    const QRect desktop = QGuiApplication::primaryScreen()->availableVirtualGeometry();
    const int width = window ? window->width() : GrabbableSize.width();
    const int grabbable = std::min(width, GrabbableSize.width());
    // On a desktop 1920 wide starting at 0, a window 400 wide may move from -280 to 1799, so about
    // 120 of it can still be reached. The top is not allowed above the desktop, where a title bar
    // would be lost.
    return {qBound(desktop.left() - width + grabbable, wanted.x(), desktop.right() - grabbable),
            qBound(desktop.top(), wanted.y(), desktop.bottom() - GrabbableSize.height())};
}

QPoint WyPoint::FitOnScreen(const QRect& wanted)
{
    const QRect screen = AvailableGeometryAt(wanted.center());
    // QRect::right() is one less than left plus width, hence the + 1: on a screen from 0 to 1919,
    // a rectangle 300 wide wanted at 1700 moves to 1620.
    return {qBound(screen.left(), wanted.x(), screen.right() + 1 - wanted.width()),
            qBound(screen.top(), wanted.y(), screen.bottom() + 1 - wanted.height())};
}

} // namespace WYGUI
