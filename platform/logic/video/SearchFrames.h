#pragma once

#include <QImage>

#include <string>

namespace Logic {

/// The pictures that the play objects captured for a search, so that a picture sent for a target search without
/// naming its camera is still known as the frame of one. The search reduces and re-encodes the frame, so frames are
/// told apart by a small grey thumbnail, not by their bytes. Used from any thread.
class CSearchFrames
{
public:
    static CSearchFrames& Instance();

    /// Remembers a captured frame of a channel; the oldest of too many is forgotten.
    void Remember(const QImage& frame, const std::string& strChannelId);
    /// The channel whose captured frame the picture shows, or empty when it is none of them.
    std::string ChannelOf(const QImage& picture) const;

    /// The mean difference of two grey thumbnails, 0 to 255.
    static double Difference(const QImage& a, const QImage& b);
    static QImage Thumbnail(const QImage& picture);
};

} // namespace Logic
