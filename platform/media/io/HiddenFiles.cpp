#include "media/io/HiddenFiles.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <utility>

namespace Media {
namespace {

/// An open file without a lock on it; -1 when it cannot be opened.
int OpenForHold(const QString& path, int extraFlags = 0)
{
    return ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | extraFlags);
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
    const QDateTime changedBefore = QDateTime::currentDateTimeUtc().addSecs(-HiddenFileStaleAfter.count());
    const QFileInfoList candidates =
        folder.entryInfoList({QString(HiddenPrefix) + '*'}, QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QFileInfo& candidate : candidates) {
        if (!candidate.fileName().startsWith(HiddenPrefix) || candidate.lastModified().toUTC() > changedBefore)
            continue;
        // A writer holds its file locked for as long as it writes, and a killed one holds nothing.
        const int fd = OpenForHold(candidate.filePath(), O_NOFOLLOW | O_NONBLOCK);
        if (fd < 0)
            continue;
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            QFile::remove(candidate.filePath());
        ::close(fd);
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
    ::flock(m_fd, LOCK_EX | LOCK_NB);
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
