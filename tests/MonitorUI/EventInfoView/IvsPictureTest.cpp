/*
 * Checks how the rule block packed behind a JPEG is found and drawn, and how the image helper
 * turns picture files and images into pixmaps. The IvsPicture tests work on QIvsPicRuleDrawer
 * directly, mostly with files built by Pack. The ImageJobs tests start jobs inside Collect, which
 * runs the event loop until enough jobs have reported their end, and then look at the delivered
 * pixmaps. Owners are plain addresses that serve as keys.
 */
#include "MonitorUI/UI/EventInfoView/ImageHelper.h"
#include "MonitorUI/UI/EventInfoView/Private/QIvsPicRuleDrawer.h"
#include "api/alarm/IvsPictureFile.h"
#include "support/OutsidePictures.h"

#include <QBuffer>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <gtest/gtest.h>

#include <cstdio>

using namespace MonitorUI;
using AlarmLogical::IvsPictureFile::Pack;

namespace {

/// The length of the JPEG part that is found, or -1.
int Decode(const std::string& strContent)
{
    // The drawer opens the file by its name, so the bytes must be flushed first, and the temporary
    // file has to live until the call is over.
    QTemporaryFile file;
    file.open();
    file.write(strContent.data(), qint64(strContent.size()));
    file.flush();
    QIvsPicRuleDrawer drawer;
    return drawer.DecodeIvsPic(file.fileName()) == 0 ? drawer.GetJpegLength() : -1;
}

} // namespace

TEST(IvsPicture, OnlyAFileWhoseTrailerFitsItsSizeIsRead)
{
    const std::string strTwelve(12, 'x');
    // The JPEG part need not be a real picture: twelve arbitrary bytes are accepted with length
    // 12.
    EXPECT_EQ(Decode(Pack(strTwelve, {})), 12);
    // The end marker FF D9 closes the JPEG after 4 bytes, and the twelve bytes behind it are not
    // counted. With a doubled FF in front the marker is not taken as the end, so the length is all
    // 3 + 12 = 15 bytes.
    EXPECT_EQ(Decode(Pack("ab\xFF\xD9" + strTwelve, {})), 4);
    EXPECT_EQ(Decode(Pack("\xFF\xFF\xD9" + strTwelve, {})), 15);

    // Eleven bytes are one too few, since twelve passed above. The files after it disagree with
    // their own end: one byte too many in front, nothing but digits, and eight bytes in all.
    EXPECT_EQ(Decode(Pack(std::string(11, 'x'), {})), -1);
    EXPECT_EQ(Decode('x' + Pack(strTwelve, {})), -1);
    EXPECT_EQ(Decode(std::string(4000, '9')), -1);
    EXPECT_EQ(Decode("00000012"), -1);
}

TEST(IvsPicture, TheSizeOfAnOpenFileLeavesItsPosition)
{
    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    file.write("0123456789");
    file.flush();
    FILE* pFile = std::fopen(file.fileName().toLocal8Bit().constData(), "rb");
    ASSERT_TRUE(pFile);
    // The position is moved off the start first, because a function that merely rewound the file
    // would otherwise pass unnoticed.
    std::fseek(pFile, 3, SEEK_SET);
    EXPECT_EQ(QIvsPicRuleDrawer::GetFileSize(pFile), 10);
    EXPECT_EQ(std::ftell(pFile), 3);
    std::fclose(pFile);
    EXPECT_EQ(QIvsPicRuleDrawer::GetFileSize(nullptr), 0);
}

TEST(IvsPicture, APictureWhoseHeaderClaimsMoreThanACameraTakesIsNotDecoded)
{
    const QByteArray jpeg = OutsidePictures::HugeJpeg();
    ASSERT_FALSE(jpeg.isEmpty());
    const std::string strBlock = R"({"rules": [{"name": "Fence", "points": [[0, 4096], [8192, 4096]]}]})";
    const std::string strContent = Pack(jpeg.toStdString(), strBlock);

    QTemporaryDir folder;
    const QString strPath = folder.filePath("huge.jpg");
    QFile file(strPath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(strContent.data(), qint64(strContent.size()));
    file.close();

    QIvsPicRuleDrawer drawer;
    // Finding the rule block does not need the pixels, so this step succeeds; the refusal comes
    // when the picture would have to be decoded for drawing.
    ASSERT_EQ(drawer.DecodeIvsPic(strPath), 0);
    EXPECT_FALSE(drawer.DrawIvsPictureBySdk(strPath, 0));
    // Drawing gets the path of the snapshot itself, so the file is compared byte for byte to prove
    // that a refused drawing leaves it as it was.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().toStdString() == strContent) << "the snapshot was rewritten";
    EXPECT_EQ(ReadPictureFile(strPath, {80, 80}, true, 0).first, int(ImageJob_e::Unreadable));
}

TEST(IvsPicture, TheArrowOfAnAreaRulePointsInOrOut)
{
    // The line runs along y = 50 with its middle at x = 50. The sampled pixel lies 10 below it and
    // 5 to the right, so on the white image black there means an arrow head on the lower side.
    const auto hasHeadBelow = [](int nDirection, const QPolygonF& area) {
        QImage image(100, 100, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        QIvsPicRuleDrawer().DrawLineRuleArrows(&painter, {10, 50}, {90, 50}, nDirection, area, image.rect());
        return image.pixelColor(55, 60) == Qt::black;
    };
    const QPolygonF above(QRectF(0, 0, 100, 50));
    const QPolygonF below(QRectF(0, 50, 100, 50));
    // Forward points into the area and Backward out of it, so the head is below the line for
    // Forward with the area below, and for Backward with the area above. BothWays has a head on
    // either side, and the value 3 gives none below.
    EXPECT_TRUE(hasHeadBelow(QIvsPicRuleDrawer::Forward, below));
    EXPECT_FALSE(hasHeadBelow(QIvsPicRuleDrawer::Forward, above));
    EXPECT_TRUE(hasHeadBelow(QIvsPicRuleDrawer::Backward, above));
    EXPECT_TRUE(hasHeadBelow(QIvsPicRuleDrawer::BothWays, above));
    EXPECT_FALSE(hasHeadBelow(3, below));
}

namespace {

// Limits a single wait for the next finished job, not the whole run.
constexpr int JobTimeoutMs = 10000;

/// A grey picture; as an analysis snapshot it carries one rule straight across its middle.
QString WritePicture(const QTemporaryDir& folder, const QString& strName, const QSize& size, bool bWithRule)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::darkGray);
    // The JPEG is encoded in memory because Pack needs its bytes before anything is written.
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPG");
    // Points are on a scale of 8192, so 4096 is half the height: in a picture of 400 x 300 the
    // rule runs at y = 150 from edge to edge.
    const std::string strBlock = R"({"rules": [{"name": "Fence", "points": [[0, 4096], [8192, 4096]]}]})";
    const std::string strContent = bWithRule ? Pack(jpeg.toStdString(), strBlock) : jpeg.toStdString();

    QFile file(folder.filePath(strName));
    file.open(QIODevice::WriteOnly);
    file.write(strContent.data(), qint64(strContent.size()));
    // The QFile closes when it goes out of scope, so the content is on disk before the caller uses
    // the path.
    return file.fileName();
}

/// The rule is a thin line, and the JPEG blurs it.
bool HasRuleAcross(const QPixmap& pixmap)
{
    const QImage image = pixmap.toImage();
    // Seven rows around the middle are searched, 147 to 153 for a height of 300. Grey has equal
    // channels, so red exceeding blue by more than 60 can come only from the rule.
    for (int y = image.height() / 2 - 3; y <= image.height() / 2 + 3; ++y) {
        const QColor colour = image.pixelColor(image.width() / 2, y);
        if (colour.red() - colour.blue() > 60)
            return true;
    }
    return false;
}

struct JobResult_t
{
    QList<QList<QVariant>> listDelivered; ///< owner, shown, plain, path
    // Also counts jobs that ended without delivering a picture.
    int iFinished = 0;
};

/// Runs what was started on the helper until `iJobs` jobs have ended.
JobResult_t Collect(CImageHelper& helper, int iJobs, const std::function<void()>& start)
{
    // Both spies are attached before the start so that no early signal is lost.
    QSignalSpy delivered(
        &helper, qOverload<void*, const QPixmap&, const QPixmap&, const QString&>(&CImageHelper::sgnScaleFinished));
    QSignalSpy finished(&helper, &CImageHelper::sgnProcFinished);
    start();
    // wait() runs the event loop and returns false on a timeout, which ends the loop with too low
    // a count. Deliveries are read once the count is reached, so a job has to deliver before it
    // reports its end.
    while (finished.count() < iJobs && finished.wait(JobTimeoutMs)) {
    }
    return {delivered, int(finished.count())};
}

} // namespace

TEST(ImageJobs, APictureFileKeepsItsSizeAndGetsItsRulesOnlyWhenAskedFor)
{
    QTemporaryDir folder;
    CImageHelper helper;
    int iOwner = 0;

    const QString strDrawn = WritePicture(folder, "drawn.jpg", {400, 300}, true);
    // The requested 80 x 80 does not scale a picture file: it arrives at 400 x 300. The second
    // pixmap is the same picture without rules.
    JobResult_t result = Collect(helper, 1, [&] { helper.StartImageJob(&iOwner, strDrawn, {80, 80}, true); });
    ASSERT_EQ(result.listDelivered.size(), 1);
    const QPixmap shown = result.listDelivered[0][1].value<QPixmap>();
    const QPixmap plain = result.listDelivered[0][2].value<QPixmap>();
    EXPECT_EQ(shown.size(), QSize(400, 300));
    EXPECT_TRUE(HasRuleAcross(shown));
    EXPECT_FALSE(HasRuleAcross(plain));

    const QString strUndrawn = WritePicture(folder, "undrawn.jpg", {400, 300}, true);
    result = Collect(helper, 1, [&] { helper.StartImageJob(&iOwner, strUndrawn, {80, 80}, false); });
    ASSERT_EQ(result.listDelivered.size(), 1);
    EXPECT_FALSE(HasRuleAcross(result.listDelivered[0][1].value<QPixmap>()));

    const QString strPlain = WritePicture(folder, "plain.jpg", {200, 100}, false);
    result = Collect(helper, 1, [&] { helper.StartImageJob(&iOwner, strPlain, {}, true); });
    ASSERT_EQ(result.listDelivered.size(), 1);
    EXPECT_EQ(result.listDelivered[0][1].value<QPixmap>().size(), QSize(200, 100));
    // Without a rule block there is no separate plain picture, so the second pixmap is null.
    EXPECT_TRUE(result.listDelivered[0][2].value<QPixmap>().isNull());

    QFile text(folder.filePath("text.jpg"));
    text.open(QIODevice::WriteOnly);
    text.write("no picture");
    text.close();
    // An unreadable file delivers nothing but must still report its end, or callers that count
    // jobs would wait in vain.
    result = Collect(helper, 1, [&] { helper.StartImageJob(&iOwner, text.fileName(), {}, true); });
    EXPECT_TRUE(result.listDelivered.isEmpty());
    EXPECT_EQ(result.iFinished, 1);
}

TEST(ImageJobs, OnlyTheLatestJobOfAnOwnerIsDeliveredAndSizesAreStretched)
{
    QTemporaryDir folder;
    CImageHelper helper;
    int iFirst = 0;
    int iSecond = 0;
    const QImage wide(1920, 1080, QImage::Format_RGB32);

    // The jobs are started in one go. "old" is superseded by "new" of the same owner, and "other"
    // has no valid size, so three jobs end but one is delivered.
    JobResult_t result = Collect(helper, 3, [&] {
        helper.StartScaleJob(&iFirst, wide, "old", {160, 160});
        helper.StartScaleJob(&iFirst, wide, "new", {160, 160});
        helper.StartScaleJob(&iSecond, wide, "other", QSize());
    });
    ASSERT_EQ(result.listDelivered.size(), 1);
    EXPECT_EQ(result.listDelivered[0][0].value<void*>(), &iFirst);
    EXPECT_EQ(result.listDelivered[0][3].toString(), "new");
    // The aspect ratio is not kept; 1920 x 1080 would otherwise become 160 x 90.
    EXPECT_EQ(result.listDelivered[0][1].value<QPixmap>().size(), QSize(160, 160));
    EXPECT_EQ(result.iFinished, 3);
}

TEST(ImageJobs, EachPictureSizeGetsADrawingWindowOfItsOwnOnlyWhenAsked)
{
    QTemporaryDir folder;
    const QStringList listPictures = {
        WritePicture(folder, "a.jpg", {100, 100}, true), WritePicture(folder, "b.jpg", {200, 100}, true),
        WritePicture(folder, "c.jpg", {300, 100}, true), WritePicture(folder, "d.jpg", {100, 100}, true)};
    for (const bool bPerSize : {false, true}) {
        CImageHelper helper;
        helper.SetWindowPerSize(bPerSize);
        // An owner for each picture, since a later job of the same owner would suppress the
        // earlier delivery. The vector has its full size before the start, so the addresses stay
        // valid.
        std::vector<int> vecOwners(size_t(listPictures.size()));
        const JobResult_t result = Collect(helper, listPictures.size(), [&] {
            for (int i = 0; i < listPictures.size(); ++i)
                helper.StartImageJob(&vecOwners[size_t(i)], listPictures[i], {}, true);
        });
        EXPECT_EQ(result.listDelivered.size(), listPictures.size());
        // Without the option one drawing window serves all the pictures, whatever their sizes.
        EXPECT_EQ(helper.GetWindowCount(), bPerSize ? 4 : 1);
    }
}
