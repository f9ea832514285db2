/*
 * Plays live cameras from end to end: real servers run as child processes on the local machine,
 * and a preview or a player opens their addresses. Most tests add a camera to the site, start a
 * preview on a surface and then judge it by the notices it sends and the colour it shows. The
 * cameras are killed, frozen, started again or replaced by a damaged file or a silent listener, to
 * see which result is reported, how soon, and whether a neighbouring preview stays untouched. The
 * last test drives the player directly.
 */
#include "api/preview/PreviewManager.h"
#include "media/play/LivePlayer.h"
#include "site/group/Devices.h"
#include "support/NoticeRecorder.h"
#include "support/SampleChannels.h"
#include "support/SiteTest.h"
#include "support/VideoPictures.h"

#include <QFile>
#include <QTcpServer>
#include <QTemporaryDir>

#include <csignal>

using namespace PreviewLogical;
using namespace VideoLogical;
using Notice_e = PreviewNotice_e;

namespace {

struct Coding_t
{
    EncodeType_e eType;
    // Goes to FFmpeg right after "-c:v", so the encoder's name must come first. A test also names
    // its recording after that first entry.
    QStringList encoder;
    QString payloader;
};

const Coding_t H264 = {EncodeType_e::H264, {"libx264", "-preset", "ultrafast"}, "h264parse ! rtph264pay"};
const Coding_t H265 = {EncodeType_e::H265,
                       {"libx265", "-preset", "ultrafast", "-x265-params", "log-level=none:bframes=0"},
                       "h265parse ! rtph265pay"};
// JPEG sent over RTP does not carry its Huffman tables, so the encoder has to use the default ones
// that a receiver assumes.
const Coding_t Mjpeg = {EncodeType_e::Mjpeg,
                        {"mjpeg", "-pix_fmt", "yuvj420p", "-huffman", "default", "-force_duplicated_matrix", "1"},
                        "rtpjpegpay"};
// Must match the colour 0x208070 that the FFmpeg commands draw, or ShowsTeal would wait in vain.
const QColor Teal(0x208070);

/// GStreamer's RTSP server, playing a minute of one colour.
class CCamera
{
public:
    // The clip has ten pictures a second and a key picture at every fifth, so a viewer who joins
    // late waits about half a second for one that can be decoded.
    explicit CCamera(const Coding_t& coding, QStringList login = {}) : m_login(std::move(login))
    {
        const QString clip = m_folder.filePath("clip.mkv");
        Video::Run("ffmpeg", QStringList{"-f", "lavfi", "-i", "color=0x208070:s=160x96:r=10:d=60", "-g", "5", "-c:v"}
                                 + coding.encoder + QStringList{clip});
        // GStreamer's RTSP server finds the stream to offer by the element name pay0.
        m_pipeline = "( filesrc location=" + clip + " ! matroskademux ! " + coding.payloader + " name=pay0 )";
        Start();
    }
    ~CCamera() { Kill(); }

    // The first start passes port 0 and learns the real port from the line that the server prints.
    // Later starts pass that port again, so addresses handed out before a Kill stay valid.
    void Start()
    {
        m_process.start(QCoreApplication::applicationDirPath() + "/test_rtsp_server",
                        QStringList{m_port, m_pipeline} + m_login);
        if (!m_process.waitForReadyRead(3 * Video::TimeoutMs))
            throw std::runtime_error("The RTSP server did not start");
        m_port = m_process.readLine().trimmed();
    }
    // Waits until the process has gone, so that Start can use the same QProcess and port again.
    void Kill()
    {
        m_process.kill();
        m_process.waitForFinished();
    }
    // A stopped process keeps its connections open but sends nothing, so the viewer meets silence
    // and not a closed connection. Kill still works on it.
    void Freeze() { ::kill(pid_t(m_process.processId()), SIGSTOP); }
    // The login is put in as it is: it needs its own closing "@", as in "guard:wrong@", and
    // special characters must already be percent-encoded.
    std::string Url(const std::string& strLogin = {}) const
    {
        return "rtsp://" + strLogin + "127.0.0.1:" + m_port.toStdString() + "/camera";
    }

private:
    QTemporaryDir m_folder;
    QStringList m_login;
    QString m_pipeline;
    QString m_port = "0";
    QProcess m_process;
};

class RtspTest : public CSiteTest
{
protected:
    // Members are destroyed in reverse order: first the recorder that watches the preview, then
    // this reference to the preview, and last the surface it draws on. Keep them in this order.
    struct Window_t
    {
        Common::CVideoSurface surface;
        std::shared_ptr<IPreview> pPreview;
        // Optional because the recorder needs a preview, which exists only after the window has
        // been made.
        std::optional<CNoticeRecorder<IPreviewObserver>> notices;

        // Looks at the middle of the picture and accepts a similar colour, since lossy coding
        // shifts it a little.
        bool ShowsTeal() const
        {
            return Video::Shows(surface,
                                [](const QImage& f) { return Video::Alike(Video::ColourAt(f, .5, .5), Teal); });
        }
    };

    std::unique_ptr<Window_t> Open(const std::string& strUrl) { return Play(AddCamera(strUrl)); }

    /// Returns the camera's name.
    std::string AddCamera(const std::string& strUrl)
    {
        const std::string strName = "Camera " + std::to_string(++m_iCameras);
        Admin({"add-camera", strName, strUrl});
        return strName;
    }

    // Apart from AddCamera, so that a test can change what lies behind an address between adding
    // the camera and playing it.
    std::unique_ptr<Window_t> Play(const std::string& strName)
    {
        auto pWindow = std::make_unique<Window_t>();
        pWindow->surface.SetGeometry({320, 180});
        pWindow->pPreview = Manager<IPreviewManager>()->CreatePreview(WyPluginAPI::CurrentSession);
        // The recorder is attached before StartPlay, or the first notices could be missed.
        pWindow->notices.emplace(pWindow->pPreview);
        pWindow->pPreview->SetPlayParam(GetSite().Module<Site::CDevices>().ResolveId(strName), StreamType_e::Main,
                                        pWindow->surface.Id());
        pWindow->pPreview->StartPlay();
        return pWindow;
    }

    int m_iCameras = 0;
    QTemporaryDir m_folder;
};

} // namespace

TEST_F(RtspTest, PlaysAndRecordsEachCodec)
{
    const QTemporaryDir folder;
    for (const Coding_t& coding : {H264, H265, Mjpeg}) {
        SCOPED_TRACE(coding.payloader.toStdString());
        const CCamera camera(coding);
        const auto pWindow = Open(camera.Url());
        ASSERT_EQ(pWindow->notices->Take(Notice_e::StreamResult).iResult, 0);
        EXPECT_TRUE(pWindow->ShowsTeal());
        EXPECT_EQ(pWindow->pPreview->GetVideoEncodeType(), coding.eType);

        const QString path = folder.filePath(coding.encoder.front() + ".dav");
        ASSERT_TRUE(pWindow->pPreview->StartLocalRecord({path.toStdString(), 1, 0, false, {}}));
        // Stopping before the file has appeared under its name could leave nothing to count.
        ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(path); }, Video::TimeoutMs));
        pWindow->pPreview->StopLocalRecord();
        // The path comes from the notice, which tells where the recording really went.
        EXPECT_GT(Video::CountFrames(pWindow->notices->Take(Notice_e::RecordFinished).record.strFile), 0);
    }
}

TEST_F(RtspTest, PlaysACameraThatSendsOverHttp)
{
    const QStringList mjpeg = {"-c:v", "mjpeg", "-pix_fmt", "yuvj420p", "-f", "mpjpeg"};
    const QStringList h264 = {"-c:v", "libx264", "-preset", "ultrafast", "-f", "mpegts"};
    for (const QStringList& coding : {mjpeg, h264}) {
        SCOPED_TRACE(coding.last().toStdString());
        // Listening for a moment lets the system choose a free port. It is closed again so that
        // FFmpeg can listen there.
        QTcpServer free;
        ASSERT_TRUE(free.listen(QHostAddress::LocalHost));
        const QString url = "http://127.0.0.1:" + QString::number(free.serverPort()) + "/camera";
        free.close();

        // FFmpeg as the camera: it serves one viewer. A first attempt that comes too soon is tried again.
        QProcess camera;
        camera.start("ffmpeg",
                     QStringList{"-loglevel", "quiet", "-re", "-f", "lavfi", "-i", "color=0x208070:s=160x96:r=10:d=60"}
                         + coding + QStringList{"-listen", "1", url});
        // Tells that the process runs, not that it is listening yet.
        ASSERT_TRUE(camera.waitForStarted());
        const auto pWindow = Open(url.toStdString());
        EXPECT_TRUE(pWindow->ShowsTeal());
        EXPECT_EQ(pWindow->pPreview->GetVideoEncodeType(),
                  coding[1] == "mjpeg" ? EncodeType_e::Mjpeg : EncodeType_e::H264);

        // Motion JPEG over HTTP carries no times in its container.
        const QString path = m_folder.filePath(coding.last() + ".dav");
        ASSERT_TRUE(pWindow->pPreview->StartLocalRecord({path.toStdString(), 1, 0, false, {}}));
        // At ten pictures a second this gives about fifteen. More than five must arrive, which
        // leaves room for a slow start.
        QTest::qWait(1500);
        pWindow->pPreview->StopLocalRecord();
        EXPECT_GT(Video::CountFrames(pWindow->notices->Take(Notice_e::RecordFinished).record.strFile), 5);
    }
}

TEST_F(RtspTest, NeedsTheRightPassword)
{
    // The password contains ":" and "@", which also separate the parts of an address, so the right
    // login below has them percent-encoded.
    const CCamera camera(H264, {"guard", "s3cr:t@"});
    EXPECT_TRUE(Open(camera.Url("guard:s3cr%3At%40@"))->ShowsTeal());
    for (const char* pszLogin : {"", "guard:wrong@"})
        EXPECT_EQ(Open(camera.Url(pszLogin))->notices->Take(Notice_e::StreamResult).iResult,
                  ResultCode::StreamUnauthorized);
}

TEST_F(RtspTest, ReportsALostCameraAndOpensItAgainWithoutDisturbingAnother)
{
    CCamera camera(H264);
    const CCamera neighbour(H264);
    const auto pWindow = Open(camera.Url());
    const auto pOther = Open(neighbour.Url());
    // The stream must be running before the camera is killed, so that this is a loss and not a
    // failed opening.
    pWindow->notices->Take(Notice_e::FirstFrame);

    camera.Kill();
    EXPECT_EQ(pWindow->notices->Take(Notice_e::StreamEnded).iResult, ResultCode::StreamLost);
    // With the server gone nothing listens on its port, so a new window is refused at once, while
    // the old one is still trying to come back.
    EXPECT_EQ(Open(camera.Url())->notices->Take(Notice_e::StreamResult).iResult, ResultCode::StreamRefused);

    // The server returns on the same port, so the first window recovers without being opened
    // again.
    camera.Start();
    pWindow->notices->Take(Notice_e::Reconnecting);
    pWindow->notices->Take(Notice_e::FirstFrame);
    EXPECT_TRUE(pOther->ShowsTeal());
    for (const auto& notice : pOther->notices->Notices())
        EXPECT_EQ(notice.iResult, 0);
}

TEST_F(RtspTest, AStalledOrCorruptCameraIsReportedInTimeAndDisturbsNoOther)
{
    CCamera stalled(H264);
    const CCamera neighbour(H264);
    const QTemporaryDir folder;
    // A file that played when it was added is damaged later: the container is sound, and every picture's data is
    // scrambled.
    const QString corrupt = folder.filePath("corrupt.mkv");
    const QStringList clip = {"-f", "lavfi", "-i", "color=s=160x96:r=10:d=2", "-c:v", "libx264"};
    Video::Run("ffmpeg", clip + QStringList{corrupt});
    // The camera is added while its file is still sound; the damage comes before it is first
    // played.
    const std::string strCorrupt = AddCamera(corrupt.toStdString());
    ASSERT_TRUE(QFile::remove(corrupt));
    Video::Run("ffmpeg", clip + QStringList{"-bsf:v", "noise=1", corrupt});

    const auto pStalled = Open(stalled.Url());
    const auto pCorrupt = Play(strCorrupt);
    const auto pOther = Open(neighbour.Url());
    pStalled->notices->Take(Notice_e::FirstFrame);
    // The clock starts before the freeze, so the measured time cannot come out too short.
    QElapsedTimer clock;
    clock.start();
    stalled.Freeze();

    EXPECT_EQ(pStalled->notices->Take(Notice_e::DataTimeout).iResult, ResultCode::RequestTimedOut);
    EXPECT_LT(clock.elapsed(), Media::CLivePlayer::UsualTimeout + 3 * Media::Second);
    // It is tried again and again, and reported once.
    std::vector<Notice_e> kinds;
    for (const auto& notice : pCorrupt->notices->Notices())
        kinds.push_back(notice.eKind);
    // The exact list matters: a retry that reported its own result would make it longer.
    EXPECT_EQ(kinds, (std::vector{Notice_e::StreamResult, Notice_e::StreamEnded}));
    EXPECT_EQ(pCorrupt->notices->Take(Notice_e::StreamEnded).iResult, ResultCode::StreamUnreadable);
    EXPECT_TRUE(pOther->ShowsTeal());
    for (const auto& notice : pOther->notices->Notices())
        EXPECT_EQ(notice.iResult, 0);
}

TEST_F(RtspTest, StopsAtOnceWhileTheNetworkHangs)
{
    for (const std::string strScheme : {"rtsp", "http"}) {
        SCOPED_TRACE(strScheme);
        // The system accepts the connection on the listener's behalf, but nothing ever answers, so
        // the viewer is left waiting for a reply.
        QTcpServer silent;
        ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
        const auto pWindow = Open(strScheme + "://127.0.0.1:" + std::to_string(silent.serverPort()) + "/camera");
        // Once the connection has arrived, the stop below falls in the middle of opening the
        // stream and not before it.
        ASSERT_TRUE(silent.waitForNewConnection(Video::TimeoutMs));

        QElapsedTimer clock;
        clock.start();
        pWindow->pPreview->StopPlay();
        Media::CPlayer::WaitForAll();
        // A quarter of the usual timeout rules out that the hanging request simply ran out by
        // itself.
        EXPECT_LT(clock.elapsed(), Media::CLivePlayer::UsualTimeout / 4);
        // Gives late notices time to arrive before the list is checked. A stop that was asked for
        // must not be reported as a failure.
        Settle();
        EXPECT_TRUE(pWindow->notices->Notices().empty());
    }
}

// Works without a site or a preview, on the player's own events, and with a timeout of three
// seconds in place of the usual one.
TEST(LivePlayer, ReportsAStalledCameraAndACorruptStream)
{
    CCamera camera(H264);
    const QTemporaryDir folder;
    // Every picture's data is scrambled, and the container is sound.
    const QString corrupt = folder.filePath("corrupt.mkv");
    Video::Run("ffmpeg",
               {"-f", "lavfi", "-i", "color=s=160x96:r=10:d=2", "-c:v", "libx264", "-bsf:v", "noise=1", corrupt});

    for (const std::string& strLocation : {camera.Url(), corrupt.toStdString()}) {
        // Both are atomic because the player's callback may run on another thread than the waits
        // below.
        std::atomic<bool> bShown = false;
        std::atomic<int> iEnd = 0;
        const auto pPlayer = std::make_shared<Media::CLivePlayer>(
            std::make_shared<Media::Outputs_t>(),
            [&](const Media::PlayerEvent_t& event) {
                bShown = bShown || event.kind == Media::PlayerEvent_t::NewPicture;
                // Other events leave the stored result alone, so the end stays readable whatever
                // follows it.
                iEnd = event.kind == Media::PlayerEvent_t::Ended ? event.result : iEnd.load();
            },
            [strLocation](std::string& strWhere) { return strWhere = strLocation, 0; }, 3 * Media::Second);
        pPlayer->Start();
        if (strLocation == camera.Url()) {
            // Freezing the camera before a picture has been shown would test a failed opening and
            // not a stall.
            EXPECT_TRUE(QTest::qWaitFor([&] { return bShown.load(); }, Video::TimeoutMs));
            camera.Freeze();
        }
        EXPECT_TRUE(QTest::qWaitFor([&] { return iEnd != 0; }, Video::TimeoutMs));
        pPlayer->Stop();
        // The camera has shown a picture and must time out; the damaged file must be unreadable.
        // Had the latter shown any picture, the other result would be expected and the check would
        // fail.
        EXPECT_EQ(iEnd, bShown ? ResultCode::RequestTimedOut : ResultCode::StreamUnreadable) << strLocation;
    }
}
