#pragma once

#include "media/io/FileWriter.h"
#include "media/io/Footage.h"
#include "media/picture/PictureSettings.h"

#include <QImage>
#include <QRectF>

#include <atomic>
#include <functional>

// Work on recorded video that needs no window. Each blocks until it is done, and returns a result code.
namespace Media {

/// What a local file holds.
struct LocalFile_t
{
    Span_t span;
    bool hasVideo = false;
    Origin_t origin; ///< known for our own recordings
    bool masked = false;
    std::string watermark;

    /// Has the file shown as its maker saw it.
    void ApplyTo(PictureSettings_t& settings) const;
};

int InspectFile(const std::string& path, LocalFile_t& file, const std::atomic<bool>* cancelled = nullptr);

/// The tags by which InspectFile will know a recording of such a picture again.
CFileWriter::Tags TagsOf(const PictureSettings_t& settings);

/// The picture at a time, as a capture would show it, no larger than maxSize.
int GrabPicture(const Span_t& span, Ms time, const PictureSettings_t& settings, const QSize& maxSize, QImage& picture);

/// Copies footage into one new file, beginning with the key frame at or before its start and closing up its gaps.
/// onProgress is told the percentage and cancels by returning false. No file remains after a failure. The file
/// appears whole, and never replaces one: when the path is taken it is named "name (2).suffix" or the next free
/// number, and savedPath is given the name it took.
int Cut(const CFootage& footage, const std::string& path, CFileWriter::Tags tags,
        const std::function<bool(int)>& onProgress, std::string* savedPath = nullptr);

/// The stretches in which something moves within an area, given in fractions of the picture.
int FindMotion(const CFootage& footage, const QRectF& area, const std::atomic<bool>& cancelled,
               std::vector<Span_t>& stretches);

/// Writes the whole file or nothing: a bitmap when the name ends in ".bmp", else a JPEG. Makes the folder.
int SavePicture(const QImage& picture, const std::string& path);
/// As SavePicture, into a new file that never replaces one, as a cut's; savedPath is given the name it took.
int SaveNewPicture(const QImage& picture, const std::string& path, std::string& savedPath);

} // namespace Media
