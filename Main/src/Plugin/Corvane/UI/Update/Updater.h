#pragma once

#include <QString>

#include <string>

// Hands client updates and fix packs to the updater program, which runs on its own once the client has ended.

namespace Corvane {

/// A server names its downloads as "<path for 32-bit clients>;<path for 64-bit clients>". This client has 64 bits.
QString SelectPatchPath(const std::string& pathPair);

/// Empty for a path that does not begin with "/": appended to the port, it could name another host.
QString MakeDownloadAddress(const QString& address, const QString& port, const QString& path);

/// False, with the reason in the log, when the updater was not started.
bool LaunchPatchUpdater(const QString& address, const QString& port, const QString& path, const QString& buildNumber,
                        const QString& versionTag);
bool LaunchClientUpdater(const QString& downloadAddress, const QString& clientVersion, const QString& versionTag,
                         const QString& productString);

} // namespace Corvane
