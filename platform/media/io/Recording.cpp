/*
 * Cuts a stream of packets into recorded files for one job, with one mutex guarding the job, the
 * writer and the current file. A packet may first finish the open file, then begin another if it
 * is a key frame, and then goes to the writer. While the writer is open there is a job, which the
 * finishing step relies on for its callback.
 */
#include "media/io/Recording.h"

#include "api/ResultCode.h"
#include "media/io/FileTags.h"

#include <QDir>
#include <QFileInfo>

namespace Media {

std::string UnusedPath(const std::string& path)
{
    std::string candidate = path;
    for (int number = 2; QFileInfo::exists(QString::fromStdString(candidate)); ++number)
        candidate = NumberedPath(path, number);
    return candidate;
}

int CRecording::Start(Job_t job)
{
    const QFileInfo folder(QFileInfo(QString::fromStdString(job.path)).absolutePath());
    if (job.path.empty() || !folder.isDir())
        return ResultCode::StoragePathMissing;
    if (!folder.isWritable())
        return ResultCode::FileWriteFailed;

    const std::lock_guard lock(m_mutex);
    // The old job must still be in place here, as its callback is told of the file. A job refused
    // above leaves a running recording untouched.
    FinishFile();
    m_job = std::move(job);
    m_fileCount = 0;
    return ResultCode::Success;
}

int CRecording::Stop()
{
    const std::lock_guard lock(m_mutex);
    const bool finished = FinishFile();
    const bool wroteNothing = m_job && m_fileCount == 0;
    m_job.reset();
    if (wroteNothing)
        return ResultCode::VideoLoading;
    return finished ? ResultCode::Success : ResultCode::FileWriteFailed;
}

bool CRecording::IsRunning() const
{
    const std::lock_guard lock(m_mutex);
    return m_job.has_value();
}

bool CRecording::AwaitsFirstPacket() const
{
    const std::lock_guard lock(m_mutex);
    return m_job && m_fileCount == 0;
}

void CRecording::Write(const Packet_t& packet)
{
    const std::lock_guard lock(m_mutex);
    if (!m_job)
        return;

    bool good = !NeedsNewFile(packet) || FinishFile();
    // When a file ends at a packet that is no key frame, packets are dropped until the next key
    // frame opens a new one.
    if (good && !m_writer.IsOpen() && packet.key)
        good = BeginFile(packet);
    if (good && m_writer.IsOpen() && m_writer.Accepts(packet)) {
        good = m_writer.Write(packet);
        m_file.end = packet.video ? packet.time : m_file.end;
    }
    if (good)
        return;

    m_writer.Close();
    m_job->onWriteFailed();
    m_job.reset();
}

bool CRecording::NeedsNewFile(const Packet_t& packet) const
{
    if (!m_writer.IsOpen() || !packet.video)
        return false;
    const bool full = m_job->maxBytes > 0 && m_writer.Size() >= m_job->maxBytes;
    // Size alone splits only at a key frame, so a file can grow past maxBytes by the rest of a
    // picture group. Sound never splits.
    return (full && packet.key) || !m_writer.Accepts(packet) || !m_writer.Continues(packet);
}

bool CRecording::BeginFile(const Packet_t& packet)
{
    m_file = {UnusedPath(m_job->path), packet.time, packet.time};
    ++m_fileCount;

    // The job's own start time is that of its time 0: none for a camera, the recorded one for a local file.
    CFileWriter::Tags tags = m_job->tags;
    std::string& startTime = tags[FileTag::StartTime];
    // With a recorded start of 5000 and a first packet at 250, the file gets 5250. A missing tag
    // counts as 0. Only the copy changes, so the next file again adds to the job's own start.
    startTime = std::to_string(QByteArray::fromStdString(startTime).toLongLong() + packet.time);
    return m_writer.Open(m_file.path, packet, tags);
}

bool CRecording::FinishFile()
{
    if (!m_writer.IsOpen())
        return true;
    const bool closed = m_writer.Close();
    // Another writer may have taken the name meanwhile.
    m_file.path = m_writer.Path();
    if (!closed)
        return false;
    // Runs under the lock, which is not recursive, so the callback must not call this recording.
    m_job->onFileFinished(m_file);
    return true;
}

} // namespace Media
