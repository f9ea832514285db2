#pragma once

#include <QString>

#include <string>

// Hands client updates and fix packs to the updater program, which runs on its own once the client has ended.

namespace Corvane {

/// True for a 32-bit process on a 64-bit system, which takes the downloads made for 32-bit clients.
bool IsWow64();

/// A server names its downloads as "<path for 32-bit clients>;<path for 64-bit clients>". A server that names one
/// path only has none for 64-bit clients.
QString SelectPatchPath(const std::string& pathPair, bool bWow64 = IsWow64());

/// "Https://" or "Http://", as the client talks to the server.
QString DownloadScheme();

/// Empty for a path that does not begin with "/": appended to the port, it could name another host.
QString MakeDownloadAddress(const QString& address, const QString& port, const QString& path);

/// False, with the reason in the log, when the updater was not started.
bool LaunchPatchUpdater(const QString& scheme, const QString& address, const QString& port,
                        const QString& downloadAddress, const QString& buildNumber, const QString& versionTag);
bool LaunchClientUpdater(const QString& downloadAddress, const QString& clientVersion, const QString& versionTag,
                         const QString& productString);

} // namespace Corvane
