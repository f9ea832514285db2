#include "media/io/HiddenFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace Media {
namespace {

constexpr int HoldAttempts = 20;
constexpr std::chrono::milliseconds HoldRetryInterval{5};

/// An open file without a lock on it; -1 when it cannot be opened.
int OpenForHold(const QString& path, int extraFlags = 0)
{
    return ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | extraFlags);
}

/// Nanoseconds since 1970 of the last change, by the clock of the disk that holds the file.
int64_t ChangedAt(const struct stat& info)
{
    return int64_t(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec;
}

std::optional<int64_t> ChangedAt(const std::string& path)
{
    struct stat info = {};
    if (::stat(path.c_str(), &info) != 0)
        return std::nullopt;
    return ChangedAt(info);
}

/// The newest change that still counts as stale. A shared folder stamps its files by its server's clock, which
/// may be far from ours, and our own clock may be set meanwhile; so the writer's own hidden file, which it has
/// just opened, tells the present time when it is there.
int64_t StaleBefore(const std::string& path)
{
    const int64_t now = ChangedAt(HiddenPathFor(path)).value_or(
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count());
    return now - std::chrono::duration_cast<std::chrono::nanoseconds>(HiddenFileStaleAfter).count();
}

/// Only a file that no writer holds and that is still the stale one under that name.
void RemoveIfStale(const QString& path, int64_t staleBefore)
{
    const QByteArray name = QFile::encodeName(path);
    const int fd = OpenForHold(path, O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0)
        return;
    struct stat held = {};
    struct stat named = {};
    // A writer holds its file locked for as long as it writes, and a killed one holds nothing. The file may have
    // been written again, or replaced by a new one, since the folder was listed.
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &held) == 0 && S_ISREG(held.st_mode)
        && ChangedAt(held) <= staleBefore && ::lstat(name.constData(), &named) == 0 && named.st_dev == held.st_dev
        && named.st_ino == held.st_ino)
        ::unlink(name.constData());
    ::close(fd);
}

bool SyncFolder(const QString& folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

} // namespace

std::string HiddenPathFor(const std::string& path)
{
    const QFileInfo file(QString::fromStdString(path));
    return file.dir().filePath(HiddenPrefix + file.fileName()).toStdString();
}

void RemoveStaleHiddenFiles(const std::string& path)
{
    const QDir folder = QFileInfo(QString::fromStdString(path)).dir();
    const int64_t staleBefore = StaleBefore(path);
    const QFileInfoList candidates =
        folder.entryInfoList({QString(HiddenPrefix) + '*'}, QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QFileInfo& candidate : candidates) {
        if (candidate.fileName().startsWith(HiddenPrefix))
            RemoveIfStale(candidate.filePath(), staleBefore);
    }
}

bool RenameDurably(const std::string& from, const std::string& to)
{
    if (std::rename(from.c_str(), to.c_str()) != 0)
        return false;
    // The rename has happened; a folder that cannot be put on the disk only makes it less certain to last a crash.
    SyncFolder(QFileInfo(QString::fromStdString(to)).absolutePath());
    return true;
}

bool CFileHold::Take(const std::string& path)
{
    Release();
    m_fd = OpenForHold(QString::fromStdString(path));
    if (m_fd < 0)
        return false;
    // The clean-up of another writer may be looking at the file this moment; it lets go at once. A file that
    // another writer holds for good is still opened.
    for (int attempt = 0; attempt < HoldAttempts && ::flock(m_fd, LOCK_EX | LOCK_NB) != 0; ++attempt)
        std::this_thread::sleep_for(HoldRetryInterval);
    return true;
}

void CFileHold::Release()
{
    if (m_fd >= 0)
        ::close(std::exchange(m_fd, -1));
}

bool CFileHold::Sync() const
{
    return m_fd >= 0 && ::fsync(m_fd) == 0;
}

} // namespace Media
