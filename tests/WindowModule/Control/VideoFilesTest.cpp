#include "WindowModule/Control/Preview/PosReceipt.h"
#include "WindowModule/Control/Preview/PreviewWndInfo.h"
#include "WindowModule/Control/Video/SnapshotWatermark.h"
#include "WindowModule/Control/Video/ViewFiles.h"
#include "WindowModule/WindowConfig.h"
#include "base/File.h"
#include "facade/QCommon.h"

#include <QDateTime>
#include <gmock/gmock.h>

using namespace WindowModule;
using Common::FISH_MOUNT_MODE;
using Common::FISH_SHOWMODES_BASE;

namespace {

std::string FisheyePath()
{
    return RMX::QCommon::GetLocalDataDirPath().toStdString() + "/fisheye.dat";
}

FisheyeRecord_t Dewarped(const QString& strId, int iPan)
{
    return {strId,
            {FISH_MOUNT_MODE::Wall, FISH_SHOWMODES_BASE::FourViews},
            {10, 20, 300, 4, 3},
            {640, 480},
            {{1, 2, iPan}}};
}

} // namespace

TEST(FisheyeFile, OnlyACircleWithValuesIsACalibration)
{
    const auto calibrated = [](const char* szChannel) {
        EXPECT_TRUE(Common::WriteFileAtomically(FisheyePath(), std::string(";\n##\n<Fisheye><Channle id=\"a\">")
                                                                   + szChannel + "</Channle></Fisheye>"));
        return LoadFisheyeCalibration("a").has_value();
    };
    EXPECT_FALSE(calibrated(""));
    EXPECT_FALSE(calibrated("<circleInfo/>"));
    EXPECT_TRUE(calibrated("<circleInfo x=\"1\" y=\"2\" r=\"3\" width=\"16\" height=\"9\"/>"));
    Common::RemoveFile(FisheyePath());
}

TEST(FisheyeFile, KeepsItsFormatAndTheOtherChannels)
{
    Common::RemoveFile(FisheyePath());
    UpdateFisheyeFile(Dewarped("a", 100));
    EXPECT_THAT(
        *Common::ReadFile(FisheyePath()),
        testing::StartsWith(";a-2-10-4-3-10-20-300-640-480\n##\n<Fisheye>\n\t<Channle id=\"a\">\n\t\t<eptz>\n"));

    EXPECT_FALSE(SaveCircleInfo("b", {1, 2, 3, 16, 9})); // before its view has made its entry
    ASSERT_TRUE(SaveCircleInfo("a", {7, 7, 7, 7, 7}));
    ASSERT_TRUE(SaveCircleInfo("a", {1, 2, 3, 16, 9}));
    EXPECT_EQ(Common::ReadFile(FisheyePath())->find("<circleInfo x=\"1\" y=\"2\" r=\"3\" width=\"16\" height=\"9\" />"),
              Common::ReadFile(FisheyePath())->rfind("<circleInfo"));
    UpdateFisheyeFile(Dewarped("b", 200));
    UpdateFisheyeFile(Dewarped("a", 150));
    ASSERT_EQ(LoadFisheyeFile("a")->vecEptz.size(), 1u);
    EXPECT_EQ(LoadFisheyeFile("a")->vecEptz[0].iArg1, 150);
    EXPECT_EQ(LoadFisheyeFile("b")->vecEptz[0].iArg1, 200);
    EXPECT_EQ(LoadFisheyeCalibration("a")->uRadius, 3);

    UpdateFisheyeFile({"a", {}, {}, {}, {}});
    EXPECT_FALSE(LoadFisheyeFile("a"));
}

TEST(FisheyeFile, ADamagedDocumentCostsOnlyThePanes)
{
    constexpr auto Damaged = "junk;a-1-6-1-1-5-5-5-8-8\n##\n<Fish";
    Common::WriteFileAtomically(FisheyePath(), Damaged);
    EXPECT_FALSE(SaveCircleInfo("a", {1, 2, 3, 16, 9}));
    EXPECT_EQ(*Common::ReadFile(FisheyePath()), Damaged);
    ASSERT_TRUE(LoadFisheyeFile("a"));
    EXPECT_EQ(LoadFisheyeFile("a")->mode.eShow, FISH_SHOWMODES_BASE::OriginalPlusThree);
    UpdateFisheyeFile(Dewarped("b", 200));
    EXPECT_EQ(LoadFisheyeFile("b")->vecEptz.size(), 1u);

    // A document cut off after a channel's first pane gives that channel its view without panes.
    Common::WriteFileAtomically(
        FisheyePath(), ";a-1-6-1-1-5-5-5-8-8\n##\n<Fisheye><Channle id=\"a\"><eptz><wnd cmd=\"1\" arg1=\"7\" />");
    ASSERT_TRUE(LoadFisheyeFile("a"));
    EXPECT_TRUE(LoadFisheyeFile("a")->vecEptz.empty());
}

TEST(SnapshotWatermark, MarksAPortraitPictureAndLeavesOtherFilesAlone)
{
    const QTemporaryDir folder;
    QImage picture(360, 640, QImage::Format_RGB32);
    picture.fill(Qt::black);
    picture.save(folder.filePath("a.png"));
    // A copy left behind by a save that never finished does not stand in the way, and goes.
    picture.save(folder.filePath("a.png.bak"), "png");
    ASSERT_TRUE(SaveSnapshotWithWatermark(folder.filePath("a.png"), "Confidential"));
    EXPECT_NE(QImage(folder.filePath("a.png")), picture);

    picture.save(folder.filePath("b.unknown"), "png");
    EXPECT_FALSE(SaveSnapshotWithWatermark(folder.filePath("b.unknown"), "Confidential"));
    EXPECT_EQ(QImage(folder.filePath("b.unknown")), picture);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 2);
}

TEST(PosReceipt, KeepsTheLatestLinesAndCutsLongColumns)
{
    CPosReceipt receipt;
    receipt.SetEventNames({{36, "Coupon"}});
    DeviceFuncLogical::PosEventRecord_t record;
    record.strEventCode = "36";
    record.strCouponCode = "A";

    QString strText;
    for (int i = 1; i <= 29; ++i) {
        record.strItemName = i == 29 ? std::string(40, 'W') : "item" + std::to_string(i);
        strText = receipt.BuildPosText({record});
    }
    const QStringList lines = strText.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 28);
    EXPECT_EQ(lines.first().simplified().section(' ', 0, 2), "Coupon item2 (A)");
    EXPECT_TRUE(lines.last().contains(QString("W") + QChar(0x2026)));
}

// The columns are padded with spaces, and each starts within a space of where it starts in the other lines, also when
// a column is empty and however many columns came before it.
TEST(PosReceipt, LinesUpTheColumnsOfASale)
{
    using DeviceFuncLogical::PosEventRecord_t;
    struct Row_t
    {
        const char* szCode;
        const char* szItem;
        const char* szQuantity;
        const char* szPrice;
        const char* szAmount;
    };
    const Row_t sale[] = {
        {"1", "", "", "", ""},
        {"2", "Coffee", "2", "12.50", "25.00"},
        {"2", "Sandwich", "1", "4.80", "4.80"},
        {"2", "Water", "3", "1.10", "3.30"},
        {"35", "", "", "", "-2.00"},
        {"40", "", "", "", "31.10"},
        {"41", "", "", "", "Cash"},
        {"6", "", "", "", "10482"},
    };
    CPosReceipt receipt;
    receipt.SetEventNames({{1, "Start"}, {2, "Item"}, {6, "End"}, {35, "Discount"}, {40, "Total"}, {41, "Payment"}});
    QString strText;
    for (const Row_t& row : sale) {
        PosEventRecord_t record;
        record.strEventCode = row.szCode;
        record.strItemName = row.szItem;
        record.strQuantity = row.szQuantity;
        record.strUnitPrice = row.szPrice;
        record.strAmount = row.szAmount;
        record.strEventTime = "1798630000";
        strText = receipt.BuildPosText({record});
    }
    const QStringList lines = strText.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), int(std::size(sale)));

    QFont font;
    font.setPointSize(9);
    const QFontMetricsF metrics(font);
    const QString strTime = QDateTime::fromSecsSinceEpoch(1798630000).toString("hh:mm:ss");
    // Where each column's text starts, line by line; -1 for an empty column.
    std::vector<std::array<double, 4>> starts;
    for (int i = 0; i < lines.size(); ++i) {
        const Row_t& row = sale[i];
        std::array<double, 4> at{};
        int iFrom = *row.szItem ? lines[i].indexOf(row.szItem) + int(strlen(row.szItem)) : 0;
        const QString columns[] = {row.szQuantity, row.szPrice, row.szAmount, strTime};
        for (size_t c = 0; c < at.size(); ++c) {
            at[c] = -1;
            if (columns[c].isEmpty())
                continue;
            iFrom = lines[i].indexOf(columns[c], iFrom);
            ASSERT_GE(iFrom, 0) << lines[i].toStdString() << " lacks " << columns[c].toStdString();
            at[c] = metrics.horizontalAdvance(lines[i].left(iFrom));
            iFrom += columns[c].size();
        }
        starts.push_back(at);
    }
    const double space = metrics.horizontalAdvance(' ');
    for (size_t c = 0; c < 4; ++c) {
        double first = -1;
        for (size_t i = 0; i < starts.size(); ++i) {
            if (starts[i][c] < 0)
                continue;
            if (first < 0)
                first = starts[i][c];
            EXPECT_NEAR(starts[i][c], first, space) << "column " << c + 3 << " of " << lines[int(i)].toStdString();
        }
    }
}

TEST(PreviewWndInfo, DerivesEventsAndBarFromTheDevice)
{
    using namespace GroupLogical;
    struct Case_t
    {
        int iDeviceType;
        quint64 uCapabilities;
        const char* szDoor;
        int iStreamState;
        int iBarMask;
    };
    const Case_t cases[] = {
        {DeviceType::Camera, 0, "", 0, 8},
        {DeviceType::Camera, ChannelCapability::Movix | ChannelCapability::FaceDetection, "", 10, 264},
        {DeviceType::Camera, ChannelCapability::PlateRecognition, "", 1, 1},
        {DeviceType::EntranceCamera, 0, "", 1, 128},
        {DeviceType::EntranceCamera, ChannelCapability::Movix, "door", 4, 40},
    };
    CWindowConfig config;
    config.SetWndOptions(WndOption_EventPictures);
    for (const Case_t& row : cases) {
        PreviewWndInfo_t info;
        info.iDeviceType = row.iDeviceType;
        info.request.strAccessChannelId = row.szDoor;
        EXPECT_EQ(info.DeriveStreamState(config, row.uCapabilities), row.iStreamState);
        EXPECT_EQ(info.DeriveBottomBarMask(row.uCapabilities, false), row.iBarMask);
    }
}
