#pragma once

#include "site/device/Detections.h"

#include <QImage>

#include <optional>
#include <string>
#include <vector>

namespace Logic {

/// The pictures that the play objects captured for a search, so that a picture sent for a target search without
/// naming its camera is still known as the frame of one. The search reduces and re-encodes the frame, so frames are
/// told apart by a small grey thumbnail, not by their bytes. Used from any thread.
class CSearchFrames
{
public:
    static CSearchFrames& Instance();

    /// A captured frame that a picture showed.
    struct Match_t
    {
        std::string strChannelId;
        /// Those of a sample scene's frame; none for a camera of a file or an address.
        std::optional<std::vector<Site::TargetArea_t>> targets;
    };

    /// Remembers a captured frame of a channel, with the targets that it shows when that is known; the oldest of
    /// too many is forgotten.
    void Remember(const QImage& frame, const std::string& strChannelId,
                  std::optional<std::vector<Site::TargetArea_t>> targets = std::nullopt);
    /// The captured frame that the picture shows; an empty channel when it is none of them.
    Match_t Find(const QImage& picture) const;

    /// The mean difference of two grey thumbnails, 0 to 255.
    static double Difference(const QImage& a, const QImage& b);
    static QImage Thumbnail(const QImage& picture);
};

} // namespace Logic
