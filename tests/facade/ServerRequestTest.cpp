/*
 * Exercises requests and downloads against a running sample site, including refusals, an
 * unreachable server and damaged files. Requests go through the gatekit singleton, which returns a
 * code, fills the parsed answer and may show a notice. Downloads return a task id at once and
 * report that id, a result and the local path by signal, so the tests wait on a spy before looking
 * at the disk. Site files are written by Serve, while most downloads land in a temporary folder of
 * the fixture.
 */
#include "facade/gatekit/ChannelRequests.h"
#include "site/group/ChannelControls.h"
#include "support/FacadeTest.h"
#include "support/SampleChannels.h"
#include "widgets/WyMessageNotify.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

using namespace Gatekit;
using namespace Gatekit::CTesselModule;
using namespace Vicore;

namespace {

class ServerRequestTest : public CFacadeTest
{
protected:
    // Failures are not silenced here: "It failed" is the text for a failure that has no message of
    // its own.
    static int Execute(const Request_t& request, const Parser& parser = {})
    {
        return CGatekit::GetInstance().ExecuteFuncs(request, parser, "It failed");
    }
    bool IsOn(const char* pszId) const { return GetSite().Module<Site::CChannelControls>().IsSwitchedOn(pszId); }

    // Puts the content into the site's own folder and returns the URL for it. The file is closed
    // when the function returns, so all bytes are written before a caller can request them.
    QString Serve(const std::string& strName, const QByteArray& content) const
    {
        QFile file(QString::fromStdString(GetSite().FilePath(strName)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(content) == content.size());
        return QString::fromStdString(GetSite().FileUrl(strName));
    }

    // An unreadable file gives an empty array, which fails a comparison with real content.
    static QByteArray Contents(const QString& strPath)
    {
        QFile file(strPath);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir m_folder;
};

TEST_F(ServerRequestTest, ARequestForSeveralChannelsListsThoseThatFailed)
{
    std::vector<ChannelControlRsp> failures;
    const Request_t request = PacketAudioLightControl({Sample::GateSiren, Sample::FaultySiren, Sample::Lobby}, true);
    // The call succeeds although two of the three channels fail. The failures keep the order of
    // the request: the faulty siren first, then Lobby, which cannot be switched this way.
    ASSERT_EQ(Execute(request, ParseChannelControl(failures)), 0);
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_EQ(failures[0].strChannelId, Sample::FaultySiren);
    EXPECT_EQ(failures[1].iResult, ResultCode::InvalidParameter);
    EXPECT_TRUE(IsOn(Sample::GateSiren));
    EXPECT_FALSE(IsOn(Sample::FaultySiren));
}

TEST_F(ServerRequestTest, ImageValuesAreStoredAllOrNothing)
{
    ASSERT_EQ(Execute(PacketUpdateImageConfig({Sample::Lobby, 10, 20, 30, 40})), 0);
    // Three values are acceptable and differ from the stored ones, the fourth is out of range. Had
    // the server stored them one by one, 11, 21 or 31 would be read back below.
    EXPECT_EQ(Execute(PacketUpdateImageConfig({Sample::Lobby, 11, 21, 31, 101})), ResultCode::InvalidParameter);
    ImageConfig config;
    ASSERT_EQ(Execute(PacketGetImageConfig(Sample::Lobby), ParseGetImageConfig(config)), 0);
    EXPECT_EQ(std::tie(config.iBrightness, config.iSaturation, config.iContrast, config.iSharpness),
              std::tuple(10, 20, 30, 40));
}

TEST_F(ServerRequestTest, RefusalsComeBackAsCodesAndAreShown)
{
    QStringList shown;
    // Declared after the list, so it is destroyed first and ends the connection while the list
    // still exists.
    QObject context;
    QObject::connect(&WYGUI::WyMessageNotify::Instance(), &WYGUI::WyMessageNotify::SgnNoticeAdded, &context,
                     [&](const WYGUI::Notice_t& notice) { shown << notice.strText; });
    bool bGranted = false;
    const Request_t check = PacketFunctionChannelCheck(Sample::WallMatrix, DirectConnectionFunction, -1);
    EXPECT_EQ(Execute(check, ParseFunctionChannelCheck(bGranted)), 0);
    EXPECT_TRUE(bGranted);

    SwitchUser("visitor");
    // A denied check is a valid answer, with code 0 and bGranted false; the denied action after it
    // returns an error code.
    EXPECT_EQ(Execute(check, ParseFunctionChannelCheck(bGranted)), 0);
    EXPECT_FALSE(bGranted);
    EXPECT_EQ(Execute(PacketAlarmOutputControl({Sample::GateFloodlight}, true)), ResultCode::NoPermission);
    EXPECT_FALSE(IsOn(Sample::GateFloodlight));

    Admin({"fail", "check-function", "4711"});
    EXPECT_EQ(Execute(check), 4711);
    GetSite().SetOnline(false);
    EXPECT_EQ(CGatekit::GetInstance().ExecuteFuncs(check, {}, {}, nullptr, Failure_e::Silent),
              ResultCode::ServerUnreachable);
    // Two notices remain from five requests: the missing permission has its own text, code 4711
    // falls back to the caller's, the two checks before them succeeded, and the unreachable server
    // was asked silently.
    EXPECT_EQ(shown, (QStringList{"No permissions.", "It failed"}));
}

TEST_F(ServerRequestTest, AFailedDownloadLeavesTheOldFileAndNoOther)
{
    CDownLoadManager downloads;
    downloads.Init(Facade());
    QSignalSpy finished(&downloads, &CDownLoadManager::SignalDownLoadFinish);
    // The folder "new" does not exist yet; the download has to create it.
    const QString strPath = m_folder.filePath("new/a.bin");
    const QByteArray content(300000, 'x');
    const QString strUrl = Serve("a.bin", content);

    const int iTaskId = downloads.AddDownLoadTask(strUrl, strPath);
    ASSERT_TRUE(finished.wait(NoticeTimeoutMs));
    EXPECT_EQ(finished.takeFirst(), (QVariantList{iTaskId, 0, strPath}));

    // The failing download aims at the path of the good file, which must keep its old content.
    downloads.AddDownLoadTask(strUrl + ".missing", strPath);
    ASSERT_TRUE(finished.wait(NoticeTimeoutMs));
    EXPECT_EQ(finished.takeFirst().at(1), ResultCode::NotFound);
    EXPECT_EQ(Contents(strPath), content);
    // Hidden files are listed too, so a leftover partial file would be noticed under a hidden name
    // as well.
    EXPECT_EQ(QDir(m_folder.filePath("new")).entryList(QDir::Files | QDir::Hidden), QStringList{"a.bin"});

    // A URL that is not fetched from a server is refused at once with a negative id, even though
    // the file it names exists.
    EXPECT_LT(downloads.AddDownLoadTask("file://" + strPath, m_folder.filePath("b.bin")), 0);
}

TEST_F(ServerRequestTest, AnotherServerNeverSeesTheTokenAndACutTransferFails)
{
    QTcpServer stranger;
    ASSERT_TRUE(stranger.listen(QHostAddress::LocalHost));
    QByteArray request;
    QObject::connect(&stranger, &QTcpServer::newConnection, [&] {
        QTcpSocket* pSocket = stranger.nextPendingConnection();
        QObject::connect(pSocket, &QTcpSocket::readyRead, [&request, pSocket] {
            request += pSocket->readAll();
            // Announces 100 bytes, sends 4 and closes, so despite the status 200 the transfer is
            // incomplete and must be reported as failed.
            pSocket->write("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nhalf");
            pSocket->disconnectFromHost();
        });
    });

    CDownLoadManager downloads;
    downloads.Init(Facade());
    QSignalSpy finished(&downloads, &CDownLoadManager::SignalDownLoadFinish);
    downloads.AddDownLoadTask(QString("http://127.0.0.1:%1/a.jpg").arg(stranger.serverPort()),
                              m_folder.filePath("a.jpg"));
    ASSERT_TRUE(finished.wait(NoticeTimeoutMs));
    EXPECT_NE(finished.first().at(1), 0);
    EXPECT_TRUE(QDir(m_folder.path()).isEmpty());
    // Shows that the request was really received; with an empty one the token check below would
    // prove nothing.
    EXPECT_TRUE(request.startsWith("GET /a.jpg"));
    EXPECT_FALSE(request.contains(UserManager()->GetUser()->GetToken().c_str()));
}

TEST_F(ServerRequestTest, PhotosShareATaskAndThenComeFromTheCacheUnlessTheCopyIsDamaged)
{
    CPhotoManager* pPhotos = CGlobalPhotoManager::Instance().GetPhotoManager();
    QSignalSpy finished(pPhotos, &CPhotoManager::SignalDownLoadFinish);
    QByteArray picture;
    QBuffer buffer(&picture);
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly));
    QImage image(32, 24, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(&buffer, "JPG"));
    const QString strUrl = Serve("face.jpg", picture);
    const QString strPath = CPhotoManager::GetLocalPathByUrl(strUrl, DownloadType_e::Face);

    const int iTaskId = pPhotos->DownloadPictureByUrl(strUrl, DownloadType_e::Face);
    // Asked again while the first download is under way, the manager returns the same task, and
    // one signal serves both calls.
    EXPECT_EQ(pPhotos->DownloadPictureByUrl(strUrl, DownloadType_e::Face), iTaskId);
    ASSERT_TRUE(finished.wait(NoticeTimeoutMs));
    EXPECT_EQ(finished.takeFirst(), (QVariantList{iTaskId, 0, strPath}));
    EXPECT_EQ(Contents(strPath), picture);

    // With the site offline, a success can come from nowhere but the local copy.
    GetSite().SetOnline(false);
    const int iCachedId = pPhotos->DownloadPictureByUrl(strUrl, DownloadType_e::Face);
    // Even a cached picture is reported after the call has returned, so the caller knows the id
    // before the signal arrives.
    EXPECT_TRUE(finished.isEmpty());
    ASSERT_TRUE(finished.wait(NoticeTimeoutMs));
    EXPECT_EQ(finished.takeFirst(), (QVariantList{iCachedId, 0, strPath}));

    // A copy cut short is not taken for the picture: it is fetched again.
    GetSite().SetOnline(true);
    QFile cached(strPath);
    // The file stays in place with its first 16 bytes, so a check that it merely exists would
    // still accept it.
    ASSERT_TRUE(cached.open(QIODevice::ReadWrite) && cached.resize(16));
    cached.close();
    const int iAgainId = pPhotos->DownloadPictureByUrl(strUrl, DownloadType_e::Face);
    ASSERT_TRUE(finished.wait(NoticeTimeoutMs));
    EXPECT_EQ(finished.takeFirst(), (QVariantList{iAgainId, 0, strPath}));
    EXPECT_EQ(Contents(strPath), picture);
}

} // namespace
