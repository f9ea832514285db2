#pragma once

#include <chrono>
#include <string>

namespace Media {

/// A file that is being written carries this prefix in its folder until it is whole.
inline constexpr auto HiddenPrefix = ".partial-";
/// A hidden file that no writer holds and that has not changed for this long was left by a program that died.
inline constexpr std::chrono::seconds HiddenFileStaleAfter{60};

class CFileHold;

/// "name (2).suffix" for 2, and so on: the names that a file takes when its own is taken. 1 gives the path itself.
std::string NumberedPath(const std::string& path, int number);

/// Creates a new empty hidden file beside `path`, in which no other writer, here or in another process, writes:
/// ".partial-name", or when that exists ".partial-2-name" and so on; `hold` holds it. Returns its path, or an empty
/// one when the folder refuses.
std::string CreateHiddenFile(const std::string& path, CFileHold& hold);

/// Removes from the folder of `ownHiddenPath` the hidden files of our naming that were left behind: those that no
/// writer holds and that have not changed for a while. Nothing else in the folder is touched. Their age is told from
/// the change time of the writer's own hidden file, which it holds, so that a shared folder's clock, or a clock that
/// was set, cannot make a file that is being written look old.
void RemoveStaleHiddenFiles(const std::string& ownHiddenPath);

/// Gives a hidden file that is already on the disk its name, and puts the folder's new entry on the disk as well, so
/// that after a crash the name is missing or names the whole file. A file that is there, finished by another writer
/// meanwhile, is never replaced: the first free of NumberedPath(path, 2), (path, 3) and so on is taken instead.
/// Returns the name taken, or an empty one when the file could not be renamed.
std::string PublishDurably(const std::string& hiddenPath, const std::string& path);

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
    /// Creates the file and holds it; false, with errno EEXIST, when there is one by that name already.
    bool Create(const std::string& path);
    void Release();
    /// Puts what was written to the file on the disk; false when the disk refuses.
    bool Sync() const;

private:
    int m_fd = -1;
};

} // namespace Media
