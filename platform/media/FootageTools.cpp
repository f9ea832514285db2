/*
 * Inspects, copies, searches and captures recorded footage, keeping no state of its own between
 * calls. InspectFile reads back the tags that TagsOf and CopyPackets put into a file, so these
 * have to agree on them. Cut passes packets from a reader to a writer without decoding them.
 * FindMotion and GrabPicture work on pictures: a frame finder supplies the frames and a renderer
 * scales them. Success has to be the zero result code, since errors are recognised by testing the
 * plain int.
 */
#include "media/FootageTools.h"

#include "api/ResultCode.h"
#include "media/io/FileTags.h"
#include "media/io/FrameFinder.h"
#include "media/picture/Renderer.h"
#include "media/scenes/Scene.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <numeric>

namespace Media {

namespace {

constexpr int JpegQuality = 90;

const char* FormatOf(const std::string& path)
{
    return QString::fromStdString(path).endsWith(".bmp") ? "BMP" : "JPEG";
}

// Motion is a change between two small grey pictures a step apart.
constexpr Ms MotionStep = Second;
constexpr Ms ShortestRest = 5 * Second;
constexpr QSize MotionGrid(96, 54);
constexpr int ChangedLevel = 14;
constexpr int ChangedCells = 2;

// Adds up the spans alone: 0 to 10000 and 15000 to 20000 give 15000, less than the 20000 from
// first to last, which is how CopyPackets notices a gap.
Ms RecordedLength(const CFootage& footage)
{
    return std::accumulate(footage.Spans().begin(), footage.Spans().end(), Ms(0),
                           [](Ms sum, const Span_t& span) { return sum + span.end - span.begin; });
}

int CopyPackets(const CFootage& footage, const std::string& path, CFileWriter::Tags tags,
                const std::function<bool(int)>& onProgress, std::string& savedPath)
{
    const bool hasGaps = RecordedLength(footage) != footage.End() - footage.Begin();
    CFootageReader reader;
    CFileWriter writer;
    reader.Restart(footage.Begin());

    Packet_t packet;
    int result = 0;
    // A successful read goes on; the end of input and errors both leave the loop and are told
    // apart below.
    while ((result = reader.Read(footage, footage.End(), packet)) == ResultCode::Success) {
        if (!writer.IsOpen() && packet.key) {
            // Once gaps are closed up, one start time no longer gives the time of every frame.
            if (!hasGaps)
                tags[FileTag::StartTime] = std::to_string(packet.time);
            if (!writer.Open(path, packet, tags, CFileWriter::Naming_e::AtClose))
                return ResultCode::FileWriteFailed;
        }
        // Packets ahead of the first key frame are dropped, since nothing could decode them in the
        // new file.
        if (!writer.IsOpen())
            continue;
        if (!writer.Accepts(packet))
            return ResultCode::StreamUnreadable;
        if (!writer.Write(packet))
            return ResultCode::FileWriteFailed;

        // The copy may begin with a key frame before the footage does, which would give a negative
        // percentage. For footage from 10000 to 20000, a packet at 9200 counts as 0 and one at
        // 12500 as 25 percent. Progress is told at key packets only, so that is also where a
        // cancel takes effect.
        const Ms done = std::max<Ms>(packet.time - footage.Begin(), 0);
        if (packet.key && onProgress && !onProgress(int(100 * done / (footage.End() - footage.Begin()))))
            return ResultCode::Failed;
    }

    if (result != EndOfInput)
        return result;
    // The input ended without any key packet, so no file was ever opened.
    if (!writer.IsOpen())
        return ResultCode::StreamUnreadable;
    if (!writer.Close())
        return ResultCode::FileWriteFailed;
    // Read only after Close, because with this naming the final name is settled there.
    savedPath = writer.Path();
    return ResultCode::Success;
}

// Expects two pictures of equal size with one byte per pixel. A cell going from 100 to 114 counts
// as changed, one going to 113 does not, and a single changed cell is not yet motion.
bool Differ(const QImage& a, const QImage& b)
{
    int changed = 0;
    for (int y = 0; y < a.height(); ++y) {
        // Rows are fetched one by one because QImage may pad them.
        const uchar* rowA = a.constScanLine(y);
        const uchar* rowB = b.constScanLine(y);
        for (int x = 0; x < a.width(); ++x)
            changed += std::abs(rowA[x] - rowB[x]) >= ChangedLevel;
    }
    return changed >= ChangedCells;
}

/// Answers whether something moves at a time. A looped clip is looked at only once, however long its span is.
class CMotionProbe
{
public:
    CMotionProbe(const QRectF& area, const std::atomic<bool>& cancelled) : m_finder(&cancelled)
    {
        m_settings.zoom = area;
    }

    // Must succeed before MovesAt is asked about the span. Answers are kept only while the same
    // looped clip goes on; otherwise the same time may mean another picture.
    int Begin(const Span_t& span)
    {
        if (span.path == m_span.path && span.origin == m_span.origin && span.looped)
            return ResultCode::Success;

        LocalFile_t file;
        const int result = InspectFile(span.path, file);
        m_span = span;
        m_lap = span.looped ? file.span.end : 0;
        m_answers.clear();
        // Covers one lap from the origin, plus a step so that the second picture of the last
        // comparison still lies inside the span.
        if (span.looped)
            m_span = {span.origin, span.origin + m_lap + MotionStep + 1, span.path, span.origin, true};
        return result;
    }

    bool MovesAt(Ms time)
    {
        // Folds the time into the first lap and down to a whole step, so that later laps find
        // their answers ready. With a lap of 10000 and origin 0, 23400 becomes 3400 and then 3000.
        if (m_lap > 0)
            time = m_span.origin + (time - m_span.origin) % m_lap / MotionStep * MotionStep;
        const auto [answer, isNew] = m_answers.try_emplace(time);
        if (isNew) {
            const QImage before = Grey(time);
            const QImage after = Grey(time + MotionStep);
            // A picture that cannot be had counts as no motion, and that answer is remembered too.
            answer->second = !before.isNull() && !after.isNull() && Differ(before, after);
        }
        return answer->second;
    }

private:
    QImage Grey(Ms time)
    {
        // The end of a span is exclusive: in one that ends at 10000, the step after 9000 is looked
        // up at 9999.
        const FramePtr frame = m_finder.FrameAt(m_span, std::min(time, m_span.end - 1));
        if (!frame)
            return {};
        return m_renderer.Render({frame}, m_settings, MotionGrid).convertToFormat(QImage::Format_Grayscale8);
    }

    CFrameFinder m_finder;
    CRenderer m_renderer;
    PictureSettings_t m_settings;
    Span_t m_span;
    Ms m_lap = 0;
    std::map<Ms, bool> m_answers;
};

} // namespace

// Origin and masking are overwritten in any case, but a watermark already in the settings stays
// when the file has none.
void LocalFile_t::ApplyTo(PictureSettings_t& settings) const
{
    settings.origin = origin;
    settings.maskFaces = masked;
    if (!watermark.empty())
        settings.watermark = {true, true, watermark};
}

int InspectFile(const std::string& path, LocalFile_t& file, const std::atomic<bool>* cancelled)
{
    CInput input(cancelled);
    if (const int result = input.OpenFile(path))
        return result;

    file.span = {0, input.Duration(), path};
    file.hasVideo = input.Tracks()->video != nullptr;
    file.masked = !input.Tag(FileTag::Masked).empty();
    file.watermark = input.Tag(FileTag::Watermark);

    // A missing or unreadable number gives 0, and the origin then stays as it was. A cut with
    // closed gaps has no start time, so its caption and scene are not taken up either.
    const Ms startTime = QByteArray::fromStdString(input.Tag(FileTag::StartTime)).toLongLong();
    if (startTime > 0) {
        file.origin.caption = QString::fromStdString(input.Tag(FileTag::Caption));
        file.origin.scene = FindScene(input.Tag(FileTag::Scene));
        file.origin.timeOffset = startTime;
    }
    return ResultCode::Success;
}

CFileWriter::Tags TagsOf(const PictureSettings_t& settings)
{
    CFileWriter::Tags tags;
    if (settings.origin.scene) {
        tags[FileTag::Caption] = settings.origin.caption.toStdString();
        tags[FileTag::Scene] = settings.origin.scene->name;
    }
    if (settings.maskFaces)
        tags[FileTag::Masked] = "1";
    return tags;
}

int GrabPicture(const Span_t& span, Ms time, const PictureSettings_t& settings, const QSize& maxSize, QImage& picture)
{
    CFrameFinder finder;
    // The upper bound is kept from falling below the lower one, as std::clamp requires, even for
    // an empty span. In a span from 5000 to 8000, a request for 9000 gets 7999.
    const FramePtr frame = finder.FrameAt(span, std::clamp(time, span.begin, std::max(span.begin, span.end - 1)));
    if (!frame)
        return finder.Error();

    // Bounding by the frame's own size prevents enlargement: a 1920x1080 frame becomes 640x360
    // within 640x640, and stays as it is within 4000x4000.
    const QSize size = SizeOf(frame).scaled(maxSize.boundedTo(SizeOf(frame)), Qt::KeepAspectRatio);
    picture = CRenderer().Render({frame}, settings.ForCapture(), size);
    return picture.isNull() ? ResultCode::StreamUnreadable : ResultCode::Success;
}

// Unlike the picture functions, this does not make a missing folder. When the copy itself fails,
// savedPath is set to an empty string.
int Cut(const CFootage& footage, const std::string& path, CFileWriter::Tags tags,
        const std::function<bool(int)>& onProgress, std::string* savedPath)
{
    const QFileInfo target(QString::fromStdString(path));
    if (!target.dir().exists())
        return ResultCode::StoragePathMissing;

    std::string saved;
    const int result = CopyPackets(footage, path, std::move(tags), onProgress, saved);
    if (savedPath)
        *savedPath = saved;
    return result;
}

// Appends to stretches without clearing it. What was found before an error or a cancel stays
// there.
int FindMotion(const CFootage& footage, const QRectF& area, const std::atomic<bool>& cancelled,
               std::vector<Span_t>& stretches)
{
    CMotionProbe probe(area, cancelled);
    for (const Span_t& span : footage.Spans()) {
        if (const int result = probe.Begin(span))
            return result;

        // Marks where this span's results start, so that a stretch is never joined to one from an
        // earlier span or from the caller.
        const std::size_t firstOfSpan = stretches.size();
        for (Ms time = span.begin; time < span.end && !cancelled; time += MotionStep) {
            if (!probe.MovesAt(time))
                continue;
            // Short rests are bridged. After a stretch that ends at 4000, motion at 8000 extends
            // it to 9000, while motion first seen at 9000 starts a new one.
            if (stretches.size() == firstOfSpan || time - stretches.back().end >= ShortestRest) {
                // Copying the span keeps its path, origin and looping; only the times are
                // narrowed.
                stretches.push_back(span);
                stretches.back().begin = time;
            }
            stretches.back().end = std::min(time + MotionStep, span.end);
        }
    }
    return cancelled ? ResultCode::Failed : ResultCode::Success;
}

int SavePicture(const QImage& picture, const std::string& path)
{
    if (picture.isNull())
        return ResultCode::VideoLoading;

    QSaveFile file(QString::fromStdString(path));
    if (!QFileInfo(file.fileName()).dir().mkpath("."))
        return ResultCode::StoragePathMissing;
    // The order matters: commit is reached only after a complete write, and without it QSaveFile
    // discards its temporary file and leaves an existing picture untouched.
    const bool saved =
        file.open(QIODevice::WriteOnly) && picture.save(&file, FormatOf(path), JpegQuality) && file.commit();
    return saved ? ResultCode::Success : ResultCode::FileWriteFailed;
}

int SaveNewPicture(const QImage& picture, const std::string& path, std::string& savedPath)
{
    if (picture.isNull())
        return ResultCode::VideoLoading;
    if (!QFileInfo(QString::fromStdString(path)).dir().mkpath("."))
        return ResultCode::StoragePathMissing;

    CFileHold hold;
    // The picture is written under a hidden name first, so the final name never shows a
    // half-written file.
    const std::string hiddenPath = CreateHiddenFile(path, hold);
    if (hiddenPath.empty())
        return ResultCode::FileWriteFailed;
    RemoveStaleHiddenFiles(hiddenPath);
    QFile file(QString::fromStdString(hiddenPath));
    // Flush hands Qt's buffer to the system before Sync is asked to store it. The format goes by
    // the final name, not the hidden one.
    const bool written = file.open(QIODevice::WriteOnly) && picture.save(&file, FormatOf(path), JpegQuality)
                         && file.flush() && hold.Sync();
    file.close();
    savedPath = written ? PublishDurably(hiddenPath, path) : std::string();
    if (!savedPath.empty())
        return ResultCode::Success;
    // Reached when either writing or publishing failed; the hidden file must not stay behind.
    QFile::remove(QString::fromStdString(hiddenPath));
    return ResultCode::FileWriteFailed;
}

} // namespace Media
