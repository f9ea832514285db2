#pragma once

// What every fuzz target shares: one Qt application for the whole run, and a data folder of its own.

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace Fuzz {

/// The data folder that the readers find their files in; made once, before any reader runs. It lies in memory
/// where it can, as the writers wait for the disk.
inline QString DataDir()
{
    static const QString path = [] {
        const QDir parent(QDir("/dev/shm").exists() ? "/dev/shm" : QDir::tempPath());
        const QString dir = parent.filePath(QStringLiteral("corvane-fuzz-%1").arg(QCoreApplication::applicationPid()));
        QDir().mkpath(dir);
        qputenv("CORVANE_DATA_DIR", QFile::encodeName(dir));
        return dir;
    }();
    return path;
}

/// Starts the application of type App once; widgets and painting need one. It draws off the screen, and lives
/// until the process ends, as libFuzzer leaves by exit() while static objects of Qt are being torn down.
template <typename App>
void StartApplication()
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    if (QCoreApplication::instance())
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Complaints about bad input are what the fuzzer is expected to cause; only a fatal message counts.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtFatalMsg) {
            std::fprintf(stderr, "%s\n", qPrintable(message));
            std::abort();
        }
    });
    new App(argc, argv);
    DataDir();
}

inline bool WriteFile(const QString& path, const uint8_t* data, size_t size)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
           && file.write(reinterpret_cast<const char*>(data), qint64(size)) == qint64(size);
}

inline QString FromBytes(const uint8_t* data, size_t size)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(data), int(size));
}

} // namespace Fuzz
