#pragma once

#include <QFileInfoList>

namespace Corvane {

/// The files of the folder that are not among its `iKeep` newest, oldest first. Subfolders do not count.
QFileInfoList SurplusFiles(const QString& strFolder, int iKeep);

/// Has the SDK's thread pool remove all but the newest files of each log folder, and returns at once.
void ClearOldLogFiles();

} // namespace Corvane
