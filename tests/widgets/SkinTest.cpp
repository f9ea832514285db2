/*
 * Checks the skin's resources and the code that draws with them: pictures, style sheets, icon
 * colours, the style and the animated PNG reader. Several tests render into an image and search it
 * with HasPixel(), while SkinFiles() feeds those that go over the whole resource tree. The message
 * handler, the log callback and the skin version outlast a single test, so a test that changes one
 * sets it back before it ends.
 */
#include "widgets/Skin.h"
#include "widgets/WyButtons.h"
#include "widgets/WyGlobal.h"
#include "widgets/WyStyle.h"

#include <QApplication>
#include <QBuffer>
#include <QCalendarWidget>
#include <QDirIterator>
#include <QFile>
#include <QHeaderView>
#include <QImageReader>
#include <QMovie>
#include <QRegularExpression>
#include <QStandardItemModel>
#include <QStyleFactory>
#include <QTest>
#include <QToolButton>
#include <gmock/gmock.h>

using namespace WYGUI;

namespace {

QStringList SkinFiles(const QStringList& patterns)
{
    QStringList paths;
    for (QDirIterator files(":/", patterns, QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        // Leaves out the resources that Qt itself brings along under this prefix.
        if (!files.next().startsWith(":/qt-project.org"))
            paths << files.filePath();
    }
    return paths;
}

// Returns at the first match. A null image has no rows and gives false, so a picture that cannot
// be loaded fails just like a blank one.
bool HasPixel(const QImage& image, const std::function<bool(const QColor&)>& matches)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (matches(image.pixelColor(x, y)))
                return true;
        }
    }
    return false;
}

} // namespace

TEST(Skin, EveryPictureDrawsSomething)
{
    const QStringList paths = SkinFiles({"*.svg", "*.png", "*.gif"});
    // Guards the loop below, which would pass without a single check if no resources were found.
    EXPECT_GT(paths.size(), 180);
    for (const QString& path : paths)
        EXPECT_TRUE(HasPixel(SkinPixmap(path).toImage(), [](const QColor& pixel) { return pixel.alpha() > 0; }))
            << qPrintable(path);
}

// The playback bar shows its speed as a picture; each one reads as its speed, the slow ones as the fast ones.
TEST(Skin, EverySpeedPictureReadsAsItsSpeed)
{
    const struct
    {
        const char* szFile;
        const char* szShown;
    } speeds[] = {{"1_64x", "1/64×"}, {"1_32x", "1/32×"}, {"1_16x", "1/16×"}, {"1_8x", "1/8×"}, {"1_4x", "1/4×"},
                  {"1_2x", "1/2×"},   {"1x", "1×"},       {"2x", "2×"},       {"4x", "4×"},     {"8x", "8×"},
                  {"16x", "16×"},     {"32x", "32×"},     {"64x", "64×"}};
    for (const auto& speed : speeds) {
        for (const char* szSet : {"", "_new"}) {
            // For 1_64x this names 20_other_1_64x.svg and then 20_other_1_64x_new.svg; thirteen
            // speeds in two sets make 26 files.
            QFile file(RMX::IconPath(QString("20_other_%1%2.svg").arg(speed.szFile, szSet)));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(file.fileName());
            const QString svg = QString::fromUtf8(file.readAll());
            const QRegularExpressionMatch text = QRegularExpression("<text[^>]*>([^<]*)</text>").match(svg);
            ASSERT_TRUE(text.hasMatch()) << qPrintable(file.fileName());
            EXPECT_EQ(text.captured(1), QString::fromUtf8(speed.szShown)) << qPrintable(file.fileName());
        }
    }
}

TEST(Skin, EverySheetParses)
{
    // Static because the message handler is a plain function pointer, so its lambda can capture
    // nothing.
    static QStringList complaints;
    const auto previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) { complaints << text; });
    for (const QString& path : SkinFiles({"*.qss", "*.css"})) {
        complaints.clear();
        QWidget widget;
        widget.setStyleSheet(WyFile::ReadAll(path));
        // A widget that is never shown is not polished by itself; this makes the sheet take
        // effect, so that complaints come before the check.
        widget.ensurePolished();
        EXPECT_TRUE(complaints.filter("parse").isEmpty()) << qPrintable(path);
    }
    qInstallMessageHandler(previous);
}

TEST(Skin, AMissingFileIsLoggedOnce)
{
    std::vector<std::string> lines;
    SetWYGUILogCallback([&](int, const std::string& text) { lines.push_back(text); });
    QString sheet;
    EXPECT_TRUE(RMX::loadStyleSheet(RMX::GetSkinPath("public", "style.qss"), sheet));
    EXPECT_FALSE(RMX::loadStyleSheet(RMX::GetSkinPath("public", "absent.qss"), sheet));
    EXPECT_TRUE(SkinPixmap(RMX::GetSkinPath("Icon") + "absent.svg").isNull());
    SetWYGUILogCallback({});

    // Exact in number and order: the sheet that loads adds no line, and each absent file adds one.
    EXPECT_THAT(lines, testing::ElementsAre("Skin file is missing: :/public/absent.qss",
                                            "Skin file is missing: :/Icon/absent.svg"));
}

TEST(Skin, AnUnknownVersionKeepsThePictures)
{
    SetSkinVersion("NotInstalled");
    EXPECT_TRUE(QFile::exists(":/Icon/20_general_lock.svg"));
    SetSkinVersion(DefaultSkinVersion);
}

TEST(Skin, AButtonRecoloursOnlyNeutralIcons)
{
    const auto shows = [](const QString& icon, const char* color) {
        WyGhostButton button;
        // Disabled, so that a recoloured icon shows neutral-fg-disabled, whereas the second icon
        // has to keep its own error colour.
        button.setEnabled(false);
        button.SetBackgroundImage(RMX::IconPath(icon));
        return HasPixel(button.grab().toImage(), [&](const QColor& pixel) { return pixel == SkinColor(color); });
    };
    EXPECT_TRUE(shows("20_video_stop.svg", "neutral-fg-disabled"));
    EXPECT_TRUE(shows("20_general_video2.svg", "error-fg-normal"));
}

TEST(Skin, ACalendarTurnsItsMonthsWithTheSkinsArrows)
{
    // Declared before the calendar so that it is destroyed after it; setStyle() does not take
    // ownership.
    WyStyle style;
    QCalendarWidget calendar;
    calendar.setStyle(&style);
    calendar.show();
    for (const char* szButton : {"qt_calendar_prevmonth", "qt_calendar_nextmonth"}) {
        const QImage image = calendar.findChild<QToolButton*>(szButton)->icon().pixmap(20).toImage();
        EXPECT_TRUE(HasPixel(image, [](const QColor& pixel) { return pixel.alpha() > 128; })) << szButton;
        EXPECT_FALSE(HasPixel(image,
                              [](const QColor& pixel) {
                                  // Green has to be well ahead of both other channels: 0,128,0
                                  // counts, a grey of 128,128,128 does not.
                                  return pixel.alpha() > 128 && pixel.green() > pixel.red() + 40
                                         && pixel.green() > pixel.blue() + 40;
                              }))
            << szButton << " is green";
    }
}

// The file chooser's model aligns its column titles only sideways.
TEST(Skin, HeaderTitlesStandInTheMiddleOfTheirHeightAlsoWhenTheModelAlignsThemOnlySideways)
{
    WyStyle style;
    QStandardItemModel model(0, 1);
    model.setHeaderData(0, Qt::Horizontal, "Name");
    model.setHeaderData(0, Qt::Horizontal, int(Qt::AlignLeft), Qt::TextAlignmentRole);
    QHeaderView header(Qt::Horizontal);
    header.setStyle(&style);
    header.setModel(&model);
    header.setFixedHeight(48);
    header.resize(200, 48);
    header.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&header));

    const QImage image = header.grab().toImage();
    // The upper right corner is away from the left-aligned title and gives the background that the
    // scanned pixels are compared with.
    const QColor ground = image.pixelColor(image.width() - 2, 2);
    int iTop = image.height();
    int iBottom = -1;
    for (int y = 2; y < image.height() - 2; ++y) {
        for (int x = 2; x < image.width() / 2; ++x) {
            if (qAbs(image.pixelColor(x, y).lightness() - ground.lightness()) > 60) {
                iTop = std::min(iTop, y);
                iBottom = std::max(iBottom, y);
            }
        }
    }
    // If no pixel stands out, iTop keeps the image height and iBottom stays -1, so a header
    // without a title stops here.
    ASSERT_LE(iTop, iBottom);
    // In a 48 pixel image, rows 18 to 29 give 23.5 against 24 and pass; a title stuck to the top
    // at rows 4 to 15 gives 9.5 and fails.
    EXPECT_NEAR((iTop + iBottom) / 2.0, image.height() / 2.0, 4) << iTop << ".." << iBottom;
}

TEST(Skin, TheStylePluginIsFound)
{
    QCoreApplication::addLibraryPath(QCoreApplication::applicationDirPath() + "/plugins");
    // create() returns null for a style name that no plugin offers, and the pointer frees the
    // style otherwise.
    EXPECT_TRUE(std::unique_ptr<QStyle>(QStyleFactory::create("WyStyle_Plugin")));
}

TEST(Apng, JumpsToAnyFrameAndLoops)
{
    QMovie movie(RMX::IconPath("loading.png"), "apng");
    ASSERT_EQ(movie.frameCount(), 25);
    ASSERT_TRUE(movie.jumpToFrame(12));
    const QImage middle = movie.currentImage();
    ASSERT_TRUE(movie.jumpToFrame(0));
    EXPECT_NE(movie.currentImage(), middle);
    EXPECT_EQ(movie.currentImage().size(), QSize(46, 46));

    int shown = 0;
    QObject::connect(&movie, &QMovie::frameChanged, [&] { ++shown; });
    movie.setSpeed(1000);
    movie.start();
    // With 25 frames, more than 60 changes take over two full rounds, so the movie must have
    // started again by itself. Speed is a percentage, and 1000 plays ten times as fast to keep the
    // wait short.
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown > 60; }));
}

TEST(Apng, ReadsStillAndDamagedFiles)
{
    EXPECT_EQ(QImageReader(RMX::IconPath("login_logo.png"), "apng").imageCount(), 1);

    QFile file(RMX::IconPath("loading.png"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray half = file.read(file.size() / 2);
    QBuffer buffer(&half);
    // Half the file still holds some frames, so the count has to lie from 1 to 24: neither nothing
    // nor the full 25.
    EXPECT_THAT(QImageReader(&buffer, "apng").imageCount(), testing::AllOf(testing::Gt(0), testing::Lt(25)));
}
