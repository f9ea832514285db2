#pragma once

#include "media/io/HiddenFiles.h"
#include "media/io/Packet.h"

#include <map>
#include <string>

struct AVFormatContext;

namespace Media {

/// Copies packets into a new file. The suffix chooses the container: avi, mp4, flv and asf their own, and any other
/// (such as dav) Matroska, which stays playable up to its last half second when the program dies while writing.
/// The file is written under a hidden name of its own, and takes its name once its first picture is on the disk, or
/// once it is closed: a program that dies sooner leaves no file by that name that would not play. A file that has
/// the name by then is never replaced; the new one takes the first free of "name (2).suffix" and so on. Opening a
/// file removes the hidden files that dead writers left in its folder. A closed file is on the disk.
class CFileWriter
{
public:
    using Tags = std::map<std::string, std::string>;
    enum class Naming_e {
        AtFirstPicture, ///< what was written plays whenever the program stops
        AtClose,        ///< only a whole file is seen, and a writer that is destroyed unclosed leaves nothing
    };

    CFileWriter() = default;
    CFileWriter(const CFileWriter&) = delete;
    CFileWriter& operator=(const CFileWriter&) = delete;
    ~CFileWriter();

    /// `first` must be a key frame, and is the file's time 0. Sound that the container cannot hold is left out.
    bool Open(const std::string& path, const Packet_t& first, const Tags& tags,
              Naming_e naming = Naming_e::AtFirstPicture);
    bool IsOpen() const { return m_context != nullptr; }
    /// Closes up gaps in the packets' times. False when the disk refuses.
    bool Write(const Packet_t& packet);
    /// False when the end of the file could not be written; what was written before stays, unless the file was to
    /// take its name at the close.
    bool Close();
    /// The name that the file has taken, or the one that it was opened with while it has none.
    const std::string& Path() const { return m_path; }

    /// Whether the packet is coded like the file.
    bool Accepts(const Packet_t& packet) const;
    /// Whether the packet follows the last one written without a jump.
    bool Continues(const Packet_t& packet) const;
    std::int64_t Size() const;

private:
    bool AddTrack(const AVCodecParameters& coding);
    /// Puts the first picture on the disk and gives the file its name.
    bool Publish();
    /// Renames the hidden file, which is on the disk, to the first free name.
    bool TakeName();
    /// Ends the file without finishing it, and removes it unless it has its name.
    void Discard();

    AVFormatContext* m_context = nullptr;
    std::string m_path;
    std::string m_hiddenPath;
    CFileHold m_hold;
    Naming_e m_naming = Naming_e::AtFirstPicture;
    bool m_published = false;
    bool m_hasPicture = false;
    std::shared_ptr<const Tracks_t> m_tracks;
    Ms m_offset = 0;
    Ms m_lastVideoTime = 0;
    std::int64_t m_lastStamps[2] = {};
};

} // namespace Media
