#include "media/io/HiddenFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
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
/// Writers that are given one name at the same moment are a few, not thousands.
constexpr int MostNumbers = 10000;
constexpr std::chrono::milliseconds HoldRetryInterval{5};

/// An open file without a lock on it; -1 when it cannot be opened.
int OpenForHold(const QString& path, int extraFlags = 0)
{
    return ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | extraFlags);
}

/// Locks a file that this writer has opened. The clean-up of another writer may be looking at it this moment, even
/// one that was just made, and lets go at once; false when someone else holds it for good.
bool LockOwnFile(int fd)
{
    for (int attempt = 0; ::flock(fd, LOCK_EX | LOCK_NB) != 0; ++attempt) {
        if (attempt == HoldAttempts)
            return false;
        std::this_thread::sleep_for(HoldRetryInterval);
    }
    return true;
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
int64_t StaleBefore(const std::string& ownHiddenPath)
{
    const int64_t now = ChangedAt(ownHiddenPath).value_or(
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

/// 0, or why `from` could not take the name `to`: EEXIST when a file or folder has it.
int RenameWithoutReplacing(const std::string& from, const std::string& to)
{
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
        return errno;
    // A file system that cannot rename so (some shared ones): a second link is made only where there is no file.
    if (::link(from.c_str(), to.c_str()) == 0) {
        ::unlink(from.c_str());
        return 0;
    }
    if (errno == EEXIST)
        return EEXIST;
    // Without links either, another writer may come in between the look and the rename.
    struct stat named = {};
    if (::lstat(to.c_str(), &named) == 0)
        return EEXIST;
    return std::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

} // namespace

std::string NumberedPath(const std::string& path, int number)
{
    if (number <= 1)
        return path;
    const QFileInfo wanted(QString::fromStdString(path));
    const QString suffix = wanted.suffix().isEmpty() ? QString() : '.' + wanted.suffix();
    return wanted.dir()
        .filePath(QStringLiteral("%1 (%2)%3").arg(wanted.completeBaseName(), QString::number(number), suffix))
        .toStdString();
}

std::string CreateHiddenFile(const std::string& path, CFileHold& hold)
{
    const QFileInfo file(QString::fromStdString(path));
    for (int number = 1; number <= MostNumbers; ++number) {
        const QString prefix = number == 1 ? QString(HiddenPrefix) : HiddenPrefix + QString::number(number) + '-';
        const std::string hiddenPath = file.dir().filePath(prefix + file.fileName()).toStdString();
        if (hold.Create(hiddenPath))
            return hiddenPath;
        if (errno != EEXIST)
            break;
    }
    return {};
}

void RemoveStaleHiddenFiles(const std::string& ownHiddenPath)
{
    const QDir folder = QFileInfo(QString::fromStdString(ownHiddenPath)).dir();
    const int64_t staleBefore = StaleBefore(ownHiddenPath);
    const QFileInfoList candidates =
        folder.entryInfoList({QString(HiddenPrefix) + '*'}, QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QFileInfo& candidate : candidates) {
        if (candidate.fileName().startsWith(HiddenPrefix))
            RemoveIfStale(candidate.filePath(), staleBefore);
    }
}

std::string PublishDurably(const std::string& hiddenPath, const std::string& path)
{
    for (int number = 1; number <= MostNumbers; ++number) {
        const std::string candidate = NumberedPath(path, number);
        const int error = RenameWithoutReplacing(hiddenPath, candidate);
        if (error == EEXIST)
            continue;
        if (error != 0)
            break;
        // The rename has happened; a folder that cannot be put on the disk only makes it less certain to last a crash.
        SyncFolder(QFileInfo(QString::fromStdString(candidate)).absolutePath());
        return candidate;
    }
    return {};
}

bool CFileHold::Create(const std::string& path)
{
    Release();
    m_fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (m_fd < 0)
        return false;
    LockOwnFile(m_fd);
    return true;
}

bool CFileHold::Take(const std::string& path)
{
    Release();
    m_fd = OpenForHold(QString::fromStdString(path));
    if (m_fd < 0)
        return false;
    // A file that another writer holds for good is still opened.
    LockOwnFile(m_fd);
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
