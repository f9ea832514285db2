#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <vector>

namespace Common {

// Paths are UTF-8.

/// True for a folder too.
bool FileExists(const std::string& path);
/// Creates the missing parents too; true when the folder exists afterwards.
bool MakeDir(const std::string& path);
bool RemoveFile(const std::string& path);
/// The names of the folder's files that match the regular expression as a whole, sorted.
std::vector<std::string> GetFileNameList(const std::string& folder, const std::string& pattern);
/// Seconds since 1970; nothing for a missing file.
std::optional<std::time_t> GetLastWriteTime(const std::string& path);

std::optional<std::string> ReadFile(const std::string& path);
/// Replaces the file in one step, creating its folder when needed; a failure leaves the old contents.
bool WriteFileAtomically(const std::string& path, const std::string& contents);

} // namespace Common
