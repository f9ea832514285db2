#include <QFileInfo>

#include <unistd.h>

/// Whether the updater can be trusted: a plain program that strangers cannot have replaced.
extern "C" bool CheckFileSecurity(const char* path)
{
    const auto isGuarded = [](const QFileInfo& file) {
        const bool trustedOwner = file.ownerId() == 0 || file.ownerId() == getuid();
        return trustedOwner && !file.permission(QFile::WriteOther);
    };
    const QFileInfo updater(path);
    return updater.isFile() && !updater.isSymLink() && updater.isExecutable() && isGuarded(updater)
           && isGuarded(QFileInfo(updater.absolutePath()));
}
