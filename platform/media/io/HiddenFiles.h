#pragma once

#include <chrono>
#include <string>

namespace Media {

/// A file that is being written carries this prefix in its folder until it is whole.
inline constexpr auto HiddenPrefix = ".partial-";
/// A hidden file that no writer holds and that has not changed for this long was left by a program that died.
inline constexpr std::chrono::seconds HiddenFileStaleAfter{60};

/// The hidden name under which `path` is written.
std::string HiddenPathFor(const std::string& path);

/// Removes from the folder of `path` the hidden files of our naming that were left behind: those that no writer
/// holds and that have not changed for a while. Nothing else in the folder is touched. Their age is told from the
/// change time of the hidden file of `path` when that exists, so that a writer calls this once it holds its own,
/// and a shared folder's clock, or a clock that was set, cannot make a file that is being written look old.
void RemoveStaleHiddenFiles(const std::string& path);

/// Renames a file that is already on the disk, then puts the folder's new entry on the disk as well, so that after
/// a crash `to` names the old file or the new one, and never an empty one.
bool RenameDurably(const std::string& from, const std::string& to);

/// Keeps a file that is being written open, so that its writer can put it on the disk and the clean-up of other
/// writers, here or in another process, leaves it alone. The hold follows the file when it is renamed.
class CFileHold
{
public:
    CFileHold() = default;
    CFileHold(const CFileHold&) = delete;
    CFileHold& operator=(const CFileHold&) = delete;
    ~CFileHold() { Release(); }

    /// False when the file cannot be opened; a file that someone else holds is still opened.
    bool Take(const std::string& path);
    void Release();
    /// Puts what was written to the file on the disk; false when the disk refuses.
    bool Sync() const;

private:
    int m_fd = -1;
};

} // namespace Media
