/*
 * Recognises a picture as one of the frames captured lately and tells which channel it came from.
 * Remember reduces each frame to a thumbnail and queues it; Find reduces its picture the same way
 * and takes the closest entry. The queue and its mutex are shared by the whole process, and
 * thumbnails are made before locking to keep the lock short.
 */
#include "logic/video/SearchFrames.h"

#include <QMutex>

#include <deque>
#include <limits>
#include <utility>

namespace Logic {

namespace {

constexpr QSize ThumbnailSize(32, 18);
constexpr std::size_t KeptFrames = 32;
// JPEG and scaling move a grey level by one or two; another moment of a moving scene by far more.
constexpr double SameFrame = 4.0;

struct Frame_t
{
    QImage thumbnail;
    CSearchFrames::Match_t match;
};

QMutex g_mutex;
std::deque<Frame_t> g_frames;

} // namespace

CSearchFrames& CSearchFrames::Instance()
{
    static CSearchFrames frames;
    return frames;
}

QImage CSearchFrames::Thumbnail(const QImage& picture)
{
    return picture.convertToFormat(QImage::Format_Grayscale8)
        .scaled(ThumbnailSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

double CSearchFrames::Difference(const QImage& a, const QImage& b)
{
    // The largest double can not pass as a match, and leaving here also avoids a division by zero.
    if (a.size() != b.size() || a.isNull())
        return std::numeric_limits<double>::max();
    qint64 sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        // Reads row by row because QImage pads its rows, and assumes one byte per pixel.
        const uchar* pA = a.constScanLine(y);
        const uchar* pB = b.constScanLine(y);
        for (int x = 0; x < a.width(); ++x)
            sum += std::abs(int(pA[x]) - int(pB[x]));
    }
    // If each of the 576 pixels differs by 3, the result is 1728 / 576 = 3.0, which still counts
    // as the same frame.
    return double(sum) / (a.width() * a.height());
}

void CSearchFrames::Remember(const QImage& frame, const std::string& strChannelId,
                             std::optional<std::vector<Site::TargetArea_t>> targets)
{
    // An empty channel is how Find reports no match, so such an entry would be useless.
    if (frame.isNull() || strChannelId.empty())
        return;
    Frame_t entry{Thumbnail(frame), {strChannelId, std::move(targets)}};
    QMutexLocker lock(&g_mutex);
    g_frames.push_back(std::move(entry));
    if (g_frames.size() > KeptFrames)
        g_frames.pop_front();
}

CSearchFrames::Match_t CSearchFrames::Find(const QImage& picture) const
{
    if (picture.isNull())
        return {};
    const QImage thumbnail = Thumbnail(picture);
    QMutexLocker lock(&g_mutex);
    Match_t best;
    double dBest = SameFrame;
    // The newest first, so that of two equal frames the later capture wins.
    for (auto it = g_frames.crbegin(); it != g_frames.crend(); ++it) {
        const double d = Difference(thumbnail, it->thumbnail);
        // Strictly less, so a difference of exactly 4.0 is no match.
        if (d < dBest) {
            dBest = d;
            best = it->match;
        }
    }
    return best;
}

} // namespace Logic
