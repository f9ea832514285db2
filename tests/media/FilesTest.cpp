/*
 * Runs the media code on real files in a temporary folder: it encodes, cuts or records a numbered
 * test pattern, then reopens the results and compares frame counts and the number seen in a
 * picture with what the time line demands. Packets from a span of the looped pattern clip feed a
 * recording, a writer or a sound track, while a cut takes the spans themselves. Several tests deal
 * with the hidden ".partial-" files that stand for unfinished output: when a lock or a recent
 * change time protects them, and which final name a writer gets.
 */
#include "api/ResultCode.h"
#include "media/FootageTools.h"
#include "media/SampleClips.h"
#include "media/io/FrameFinder.h"
#include "media/io/HiddenFiles.h"
#include "media/io/Recording.h"
#include "media/picture/Renderer.h"
#include "media/play/Sound.h"
#include "support/VideoPictures.h"

#include <QDateTime>
#include <QTcpServer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>

using namespace Media;

namespace {

// GoogleTest builds a new fixture for each test, so no test sees another's files, and the folder
// is removed together with the fixture.
class FilesTest : public testing::Test
{
protected:
    std::string Path(const QString& name) const { return m_folder.filePath(name).toStdString(); }
    // Times are milliseconds on the time line of the looped clip, so a test may ask for one as
    // late as 66000. Where just the clip's file is wanted, Pattern(0, 0).path serves.
    static Span_t Pattern(Ms begin, Ms end) { return LoopedSpan(ClipPath(*FindScene("pattern"), 2), begin, end); }

    // A failed Seek ends this helper but not the test that called it, and a non-zero result from
    // Read ends the loop whatever its cause. Callers must therefore check what arrived, for
    // example by counting frames.
    static void Read(const Span_t& span, const std::function<void(const Packet_t&)>& take)
    {
        CSpanReader reader;
        ASSERT_EQ(reader.Seek(span, span.begin), 0);
        for (Packet_t packet; reader.Read(packet) == 0;)
            take(packet);
    }

    QTemporaryDir m_folder;
};

} // namespace

TEST_F(FilesTest, FindsTheExactFrameInEveryContainerAndInAnyOrder)
{
    for (const char* name : {"b-frames.mp4", "b-frames.ts", "b-frames.mkv", "plain.avi"}) {
        // With B-frames the pictures are stored in another order than they are shown, which is the
        // harder case for finding one by time. The AVI gets none, and another pixel format.
        const bool reordered = name[0] == 'b';
        Video::Run("ffmpeg",
                   {"-i", Pattern(0, 0).path.c_str(), "-an", "-t", "5", "-s", "160x90", "-c:v", "libx264", "-g", "30",
                    "-bf", reordered ? "2" : "0", "-pix_fmt", reordered ? "yuv420p" : "yuv422p", Path(name).c_str()});
        LocalFile_t file;
        ASSERT_EQ(InspectFile(Path(name), file), 0) << name;

        CFrameFinder finder;
        // One finder serves the whole list, so a position left over from an earlier request would
        // show up as a wrong picture. The times go forwards, back by a single millisecond, to the
        // very start, to the last millisecond of the five-second clip and back again.
        for (const Ms time : {3333, 3350, 3349, 0, 4999, 1499, 1500, 1450}) {
            const FramePtr frame = finder.FrameAt(file.span, time, true);
            ASSERT_TRUE(frame) << name << ' ' << time;
            // The pattern carries its frame number in the picture itself, so the check does not
            // depend on any time stamp that the finder reports.
            EXPECT_EQ(Video::FrameNumberOf(CRenderer().Render({frame}, {}, {160, 90})), Video::FrameNumberAt(time))
                << name << ' ' << time;
        }
    }
}

TEST_F(FilesTest, ACutClosesUpGapsInEveryContainer)
{
    // The spans last 2000 and 1000 ms with a gap of 54 seconds between them. The cut must hold
    // 3000 ms of frames, with nothing standing for the gap.
    const CFootage footage({Pattern(9000, 11000), Pattern(65000, 66000)});
    for (const char* name : {"cut.dav", "cut.mp4", "cut.avi", "cut.flv", "cut.asf"}) {
        ASSERT_EQ(Cut(footage, Path(name), {}, {}), 0) << name;
        EXPECT_EQ(Video::CountFrames(Path(name)), 3000 / Video::PatternFrameMs) << name;
    }

    LocalFile_t file;
    QImage picture;
    ASSERT_EQ(InspectFile(Path("cut.dav"), file), 0);
    // 2500 ms into the cut is 500 ms past the end of the first span, so the picture must be the
    // one at 65000 + 500 = 65500 in the source.
    ASSERT_EQ(GrabPicture(file.span, 2500, {}, {640, 360}, picture), 0);
    EXPECT_EQ(Video::FrameNumberOf(picture), Video::FrameNumberAt(65500));

    // A progress callback that returns false cancels the cut, which then reports a non-zero
    // result.
    EXPECT_NE(Cut(footage, Path("cancelled.dav"), {}, [](int) { return false; }), 0);
    // QDir leaves out names with a leading dot unless QDir::Hidden is given, and without it a
    // forgotten hidden file would go unnoticed.
    EXPECT_EQ(QDir(m_folder.path()).entryList({"*cancelled*"}, QDir::Files | QDir::Hidden), QStringList());
}

TEST_F(FilesTest, ARecordingRollsOverAtItsSizeLimitAndLosesNothing)
{
    int frames = 0;
    int files = 0;
    CRecording recording;
    // Runs once for each finished file and adds up its frames, so the total covers the recording
    // however many files it was split into.
    const auto count = [&](const CRecording::File_t& file) {
        frames += Video::CountFrames(file.path);
        ++files;
    };
    ASSERT_EQ(recording.Start({Path("a.dav"), 60'000, {}, count, [] { FAIL(); }}), 0);
    Read(Pattern(0, 6000), [&](const Packet_t& packet) { recording.Write(packet); });
    // Stop has to come before the totals are compared, because the last file is still open until
    // then.
    EXPECT_EQ(recording.Stop(), 0);
    EXPECT_GT(files, 1);
    // A frame dropped or written twice where one file gives way to the next would change this sum.
    EXPECT_EQ(frames, 6000 / Video::PatternFrameMs);
}

TEST_F(FilesTest, AFullDiskEndsARecordingAndKeepsWhatWasWritten)
{
    bool failed = false;
    CRecording recording;
    ASSERT_EQ(recording.Start({Path("a.dav"), 0, {}, [](const auto&) {}, [&] { failed = true; }}), 0);

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Lowering just the soft limit and keeping the hard one lets the process raise it again
    // afterwards without special rights.
    const rlimit small = {150'000, usual.rlim_max};
    // The default action of SIGXFSZ ends the process. Once it is ignored, a write beyond the limit
    // fails with an error instead, much as on a full disk, so this must come before the limit is
    // lowered.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    Read(Pattern(0, 20000), [&](const Packet_t& packet) { recording.Write(packet); });
    // The limit holds for the whole process, so it is put back before anything else writes a file.
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_TRUE(failed);
    EXPECT_FALSE(recording.IsRunning());
    LocalFile_t file;
    QImage picture;
    ASSERT_EQ(InspectFile(Path("a.dav"), file), 0);
    // Twenty seconds were offered. An end between 2 and 6 seconds shows that the limit stopped the
    // recording and that the part before it is still readable.
    EXPECT_GT(file.span.end, 2000);
    EXPECT_LT(file.span.end, 6000);
    ASSERT_EQ(GrabPicture(file.span, 1500, {}, {640, 360}, picture), 0);
    EXPECT_EQ(Video::FrameNumberOf(picture), Video::FrameNumberAt(1500));
}

TEST_F(FilesTest, ARecordingCutOffByAKillPlaysUpToWhereItStopped)
{
    // What a killed client leaves is what it had written: a copy of the file after each picture. From the first
    // picture on, the file by its name plays; a hidden one stands in for it until then.
    CRecording recording;
    ASSERT_EQ(recording.Start({Path("a.dav"), 0, {}, [](const auto&) {}, [] { FAIL(); }}), 0);
    std::vector<std::pair<Ms, std::string>> cuts;
    Read(Pattern(0, 3000), [&](const Packet_t& packet) {
        recording.Write(packet);
        // Sound packets are written too, but a copy is taken after pictures alone, which is why
        // the number of copies must equal the number of frames in three seconds.
        if (!packet.video)
            return;
        // The name is built before the entry is added, so the copies count up from cut0.dav. They
        // need different names because QFile::copy does not overwrite an existing file.
        cuts.emplace_back(packet.time, Path(QStringLiteral("cut%1.dav").arg(cuts.size())));
        EXPECT_TRUE(QFile::copy(Path("a.dav").c_str(), cuts.back().second.c_str())) << packet.time;
    });
    ASSERT_EQ(cuts.size(), 3000u / Video::PatternFrameMs);

    // Up to one unfinished part of the file is lost.
    constexpr Ms LostAtMost = 600;
    // The recording is still running here, so none of the copies profits from what Stop writes at
    // the end.
    for (const auto& [cutAt, path] : cuts) {
        LocalFile_t file;
        ASSERT_EQ(InspectFile(path, file), 0) << cutAt;
        // A copy taken at 2000 ms, for example, has to reach at least 1400 ms.
        EXPECT_GE(file.span.end, cutAt - LostAtMost) << cutAt;
        QImage picture;
        // The last picture starts one frame before the end. A very short copy could give a
        // negative time, which is raised to 0.
        const Ms last = std::max<Ms>(file.span.end - Video::PatternFrameMs, 0);
        ASSERT_EQ(GrabPicture(file.span, last, {}, {640, 360}, picture), 0) << cutAt;
        EXPECT_EQ(Video::FrameNumberOf(picture), Video::FrameNumberAt(last)) << cutAt;
    }
    EXPECT_EQ(recording.Stop(), 0);
    EXPECT_EQ(QDir(m_folder.path()).entryList({".partial-*"}, QDir::Files | QDir::Hidden), QStringList());
}

TEST_F(FilesTest, ANewFileRemovesOnlyTheHiddenFilesThatADeadWriterLeftInItsFolder)
{
    const auto make = [&](const QString& name, bool old) {
        QFile file(Path(name).c_str());
        ASSERT_TRUE(file.open(QFile::WriteOnly));
        file.write("half a recording");
        // The bytes must reach the file before its time is set. Otherwise closing it would write
        // them and stamp it with the present time again.
        file.flush();
        if (old)
            file.setFileTime(QDateTime::currentDateTime().addSecs(-2 * HiddenFileStaleAfter.count()),
                             QFileDevice::FileModificationTime);
    };
    // Left by a killed client; still written by another writer; not ours.
    const QStringList left = {".partial-Gate 20260101.dav", ".partial-.partial-cut.mp4"};
    // Each of these has one reason to be spared: the first is recent but not locked, the second is
    // old but locked.
    const QStringList live = {".partial-just begun.dav", ".partial-held.dav"};
    // Near misses of the hidden name: no prefix, the prefix at the end, no dash, no leading dot.
    // They are as old as the removable ones, so their names alone must save them.
    const QStringList others = {"old.dav", "old.dav.partial-", ".partial", "partial-old.dav"};
    for (const QString& name : left + others)
        make(name, true);
    make(live[0], false);
    make(live[1], true);
    CFileHold writer;
    ASSERT_TRUE(writer.Take(Path(live[1])));
    QDir(m_folder.path()).mkdir(".partial-folder");

    // Starting and writing an ordinary recording is what sets off the clean-up; the test does not
    // call it directly.
    CRecording recording;
    ASSERT_EQ(recording.Start({Path("a.dav"), 0, {}, [](const auto&) {}, [] { FAIL(); }}), 0);
    Read(Pattern(0, 1000), [&](const Packet_t& packet) { recording.Write(packet); });
    EXPECT_EQ(recording.Stop(), 0);

    const QDir folder(m_folder.path());
    for (const QString& name : left)
        EXPECT_FALSE(folder.exists(name)) << name.toStdString();
    for (const QString& name : live + others + QStringList{".partial-folder", "a.dav"})
        EXPECT_TRUE(folder.exists(name)) << name.toStdString();

    // The same for a cut, whose hidden file its writer holds while it copies.
    writer.Release();
    LocalFile_t file;
    ASSERT_EQ(InspectFile(Path("a.dav"), file), 0);
    EXPECT_EQ(Cut(CFootage({file.span}), Path("b.dav"), {}, {}), 0);
    // Without its lock the old file is now like those removed above, while the recent one is still
    // protected by its time.
    EXPECT_FALSE(folder.exists(live[1]));
    EXPECT_TRUE(folder.exists(live[0]));
    EXPECT_EQ(Video::CountFrames(Path("b.dav")), Video::CountFrames(Path("a.dav")));
}

TEST_F(FilesTest, WritersGivenOneNameAtOnceEachWriteTheirOwnFileAndReplaceNone)
{
    // Two windows record one camera in the same moment, under one name: both files are open before either has its
    // first picture on the disk.
    std::vector<Packet_t> packets;
    Read(Pattern(0, 2000), [&](const Packet_t& packet) {
        // Packets before the first key picture are dropped, since the pictures among them could
        // not be decoded in a file of their own. After it, sound and pictures are both kept.
        if (!packets.empty() || (packet.video && packet.key))
            packets.push_back(packet);
    });
    ASSERT_FALSE(packets.empty());
    CFileWriter first;
    CFileWriter second;
    ASSERT_TRUE(first.Open(Path("a.dav"), packets[0], {}));
    ASSERT_TRUE(second.Open(Path("a.dav"), packets[0], {}));
    // The second writer goes first in each round, and && keeps that order. It gets the plain name
    // although it was opened later, so opening alone does not claim a name.
    for (const Packet_t& packet : packets)
        ASSERT_TRUE(second.Write(packet) && first.Write(packet));
    EXPECT_TRUE(first.Close());
    EXPECT_TRUE(second.Close());
    EXPECT_EQ(second.Path(), Path("a.dav"));
    EXPECT_EQ(first.Path(), Path("a (2).dav"));
    for (const std::string& path : {first.Path(), second.Path()})
        EXPECT_EQ(Video::CountFrames(path), 2000 / Video::PatternFrameMs) << path;

    // The same span downloaded twice, the second while the first is being written, and again once both are there.
    const CFootage footage({Pattern(0, 1000)});
    std::string outer;
    std::string inner;
    std::string third;
    bool nested = false;
    const auto cutAgain = [&](int) {
        // The exchange is false just once, so the inner cut runs in full during the first progress
        // call of the outer one. The inner cut ends first and takes "b.mp4", leaving "b (2).mp4"
        // to the outer.
        if (!std::exchange(nested, true)) {
            EXPECT_EQ(Cut(footage, Path("b.mp4"), {}, {}, &inner), 0);
        }
        return true;
    };
    ASSERT_EQ(Cut(footage, Path("b.mp4"), {}, cutAgain, &outer), 0);
    // Half as long as the others, so if it had replaced one of them, the frame count below would
    // give it away.
    ASSERT_EQ(Cut(CFootage({Pattern(0, 500)}), Path("b.mp4"), {}, {}, &third), 0);
    EXPECT_EQ(inner, Path("b.mp4"));
    EXPECT_EQ(outer, Path("b (2).mp4"));
    EXPECT_EQ(third, Path("b (3).mp4"));
    for (const std::string& path : {inner, outer})
        EXPECT_EQ(Video::CountFrames(path), 1000 / Video::PatternFrameMs) << path;

    // Snapshots of one picture time, saved by two windows.
    const QImage picture(64, 36, QImage::Format_RGB32);
    std::string firstPicture;
    std::string secondPicture;
    ASSERT_EQ(SaveNewPicture(picture, Path("c.jpg"), firstPicture), 0);
    ASSERT_EQ(SaveNewPicture(picture, Path("c.jpg"), secondPicture), 0);
    EXPECT_EQ(firstPicture, Path("c.jpg"));
    EXPECT_EQ(secondPicture, Path("c (2).jpg"));
    EXPECT_FALSE(QImage(secondPicture.c_str()).isNull());
    EXPECT_EQ(QDir(m_folder.path()).entryList({".partial-*"}, QDir::Files | QDir::Hidden), QStringList());
}

TEST_F(FilesTest, AWriterHoldsItsNewHiddenFileThoughAnotherCleanUpLooksAtItTheMomentItIsMade)
{
    // Another client's clean-up opens each hidden file that it finds once, holds it for a moment to see whether a
    // writer has it, and lets go. It may come between the creation of a file and its writer's lock.
    const std::string hidden = Path(".partial-n.jpg");
    std::atomic<int> round = 0;
    // The round that the clean-up last looked at. It starts at -1, so that round 0 counts as not
    // yet looked at.
    std::atomic<int> looked = -1;
    std::atomic<bool> stop = false;
    std::thread cleanUp([&] {
        while (!stop) {
            const int now = round;
            if (looked == now) {
                std::this_thread::yield();
                continue;
            }
            const int fd = ::open(hidden.c_str(), O_RDONLY | O_CLOEXEC);
            // The file does not exist yet, so the thread tries again at once to catch it as early
            // as possible.
            if (fd < 0)
                continue;
            // If the lock is free, the clean-up got in before the writer. Keeping it for 2 ms
            // makes the writer meet a taken lock; closing the descriptor frees it.
            if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            ::close(fd);
            looked = now;
        }
    });

    int unheld = 0;
    for (int attempt = 0; attempt < 300; ++attempt) {
        CFileHold hold;
        ASSERT_EQ(CreateHiddenFile(Path("n.jpg"), hold), hidden);
        // Once the clean-up has looked and let go, the file must still be held.
        for (int waited = 0; looked != round && waited < 100; ++waited)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // A flock lock belongs to one opening of the file, so a second opening conflicts with the
        // writer's even inside the same process. Getting the lock here means that nobody held the
        // file.
        const int probe = ::open(hidden.c_str(), O_RDONLY | O_CLOEXEC);
        ASSERT_GE(probe, 0);
        unheld += ::flock(probe, LOCK_EX | LOCK_NB) == 0;
        ::close(probe);
        hold.Release();
        ::unlink(hidden.c_str());
        // The round advances after the file is gone, so the clean-up does not mistake the old file
        // for that of the next round.
        ++round;
    }
    stop = true;
    cleanUp.join();
    EXPECT_EQ(unheld, 0);
}

TEST_F(FilesTest, TheAgeOfAHiddenFileIsToldByTheFolderClockThatStampedTheWritersOwnFile)
{
    // A shared folder whose server's clock is ten minutes behind ours. A writer on another computer holds its file,
    // but a lock taken there is not seen here; only its change time tells that it is being written.
    const QDateTime folderNow = QDateTime::currentDateTime().addSecs(-600);
    const auto make = [&](const QString& name, const QDateTime& changed) {
        QFile file(Path(name).c_str());
        ASSERT_TRUE(file.open(QFile::WriteOnly));
        file.write("part of a recording");
        file.flush();
        ASSERT_TRUE(file.setFileTime(changed, QFileDevice::FileModificationTime));
    };
    make(".partial-ours.dav", folderNow);
    // One second old by the folder's clock but 601 seconds by ours, so its age has to be measured
    // against the file passed to the clean-up.
    make(".partial-written elsewhere.dav", folderNow.addSecs(-1));
    make(".partial-left.dav", folderNow.addSecs(-2 * HiddenFileStaleAfter.count()));
    CFileHold own;
    ASSERT_TRUE(own.Take(Path(".partial-ours.dav")));

    RemoveStaleHiddenFiles(Path(".partial-ours.dav"));

    const QDir folder(m_folder.path());
    EXPECT_TRUE(folder.exists(".partial-ours.dav"));
    EXPECT_TRUE(folder.exists(".partial-written elsewhere.dav"));
    EXPECT_FALSE(folder.exists(".partial-left.dav"));
}

TEST_F(FilesTest, ALocalFileCannotOpenAnAddressOrAnotherFile)
{
    QTcpServer listener;
    ASSERT_TRUE(listener.listen(QHostAddress::LocalHost));
    const QByteArray url = "http://127.0.0.1:" + QByteArray::number(listener.serverPort()) + "/a.ts";
    // A playable neighbour, so that the second playlist cannot fail merely because the file it
    // names is absent.
    QFile::copy(Pattern(0, 0).path.c_str(), Path("other.mkv").c_str());

    // Both texts are lists that point to other media: the first to an address, the second to the
    // file beside it.
    for (const QByteArray& text : {"#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXTINF:1,\n" + url + "\n#EXT-X-ENDLIST\n",
                                   QByteArray("ffconcat version 1.0\nfile other.mkv\n")}) {
        QFile playlist(Path("list.dav").c_str());
        // The playlist stays open while it is inspected, so it must be flushed first. Opening it
        // again for writing empties it of the previous text.
        ASSERT_TRUE(playlist.open(QIODevice::WriteOnly) && playlist.write(text) > 0 && playlist.flush());
        LocalFile_t file;
        EXPECT_EQ(InspectFile(Path("list.dav"), file), ResultCode::StreamUnreadable);
    }
    LocalFile_t file;
    EXPECT_EQ(InspectFile(url.toStdString(), file), ResultCode::NotFound);
    // A wait of 0 just asks whether a connection has arrived, which would show that the first
    // playlist or the bare address had been followed.
    EXPECT_FALSE(listener.waitForNewConnection(0));
}

TEST_F(FilesTest, EachAudioInputIsHeardOnlyWhileItIsEnabled)
{
    // The sample's inputs hum at 100 and 150 Hz.
    for (const auto& [input, pitch] : {std::pair(0, 100), std::pair(1, 150)}) {
        QByteArray heard;
        CSoundTrack track([&](const QByteArray& samples) { heard += samples; });
        track.SetOn(true);
        // With inputs 0 and 1, 1 - input is the other one. It is turned off and the input under
        // test keeps its initial state.
        track.EnableInput(1 - input, false);
        Read(Pattern(0, 1000), [&](const Packet_t& packet) { track.Play(packet); });

        const auto* samples = reinterpret_cast<const std::int16_t*>(heard.constData());
        int rises = 0;
        // A hum climbs past the level 100 once per cycle, so over one second the count equals the
        // pitch in hertz. The tolerance of 6 is far less than the 50 Hz between the inputs.
        for (int index = 1; index < heard.size() / 2; ++index)
            rises += samples[index - 1] <= 100 && samples[index] > 100;
        EXPECT_NEAR(rises, pitch, 6);
        PlayOnSpeaker(heard);
    }
}
