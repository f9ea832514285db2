#pragma once

#include <QSet>
#include <QString>

namespace Vicore {

/// Makes the paths of saved pictures and videos fit the file system.
class StorageFilePathUtil
{
public:
    /// Shortens a file name that is too long, keeping its extension and leaving room for a number.
    static QString GetClipFlilePath(const QString& strPath);
    /// Numbers the name, as in "Gate(1).jpg", when the path exists or is among `setTaken`.
    static QString SameFilePathToReName(const QString& strPath, const QSet<QString>& setTaken = {});
};

} // namespace Vicore
