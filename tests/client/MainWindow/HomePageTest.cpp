#include "Corvane/MainWindow/Home/HomePage.h"
#include "Corvane/MainWindow/Home/CenterCard.h"
#include "Corvane/MainWindow/Home/SystemLoad.h"
#include "facade/UIPluginMessage.h"

#include <QDir>
#include <QTemporaryDir>

using namespace Corvane;
using Vicore::CUIPluginMessage;

namespace {

TEST(HomeLayout, SizesFollowTheWidth)
{
    const std::pair<int, int> cardWidths[] = {{1280, 200}, {1281, 228}, {1440, 228}, {1680, 268}, {1681, 308}};
    for (const auto& [iPage, iCard] : cardWidths)
        EXPECT_EQ(CardSizeFor(iPage).width(), iCard) << iPage;
    EXPECT_EQ(ConfigWidthFor(800), 738);
    EXPECT_EQ(ConfigWidthFor(1000), 972);
}

TEST(ModuleCard, OpensTheFirstFreePageThatIsGranted)
{
    CCenterCard card;
    CenterCardInfo_t info;
    info.strWidgetId = "Wall1";
    info.iInstanceCount = 3;
    card.SetCardInfo(info);
    card.SetSubPageRights("Wall1", {"one"});
    card.SetSubPageRights("Wall2", {"two"});
    card.SetSubPageRights("Wall3", {"two", "three"});

    QStringList open;
    QStringList asked;
    QObject::connect(&CUIPluginMessage::Instance(), &CUIPluginMessage::SignalGetValueMsg, &card,
                     [&](int, QVariant& value) { value = open; });
    QObject::connect(&CUIPluginMessage::Instance(), &CUIPluginMessage::SignalSyncMsg, &card, [&](const auto& message) {
        open << message.vtFirst.toString();
        asked << message.vtFirst.toString();
    });

    card.UpdateSubPageRights({"two"});
    EXPECT_EQ(card.GetForbiddenPages(true), QVector<std::string>{"Wall1"});
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(&card, Qt::LeftButton);
    card.UpdateSubPageRights({});
    QTest::mouseClick(&card, Qt::LeftButton);
    EXPECT_EQ(asked.join(' '), "Wall2 Wall3 Wall2");
}

TEST(SystemLoad, RatesComeFromTwoSamples)
{
    const QTemporaryDir root;
    const auto write = [&](const QString& strPath, const QByteArray& text) {
        QDir().mkpath(QFileInfo(root.filePath(strPath)).path());
        QFile file(root.filePath(strPath));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    };
    EXPECT_EQ(CSystemLoad(root.path()).SampleCpu(), CSystemLoad::Unknown);

    write("proc/stat", "cpu  100 0 100 700 100 0 0 0 50 0\ncpu0 1 1 1 1\n");
    write("proc/meminfo", "MemTotal:  1000 kB\nMemFree:  100 kB\nMemAvailable:  400 kB\n");
    write("sys/class/net/bridge/speed", "-1\n");
    write("sys/class/net/eth0/speed", "100\n");
    write("sys/class/net/eth0/statistics/rx_bytes", "5000000\n");
    CSystemLoad load(root.path());
    EXPECT_EQ(load.SampleMemory(), 60);
    EXPECT_EQ(load.SampleNetwork(0), 0);

    write("proc/stat", "cpu  150 0 125 720 105 0 0 0 90 0\n");
    write("sys/class/net/eth0/statistics/rx_bytes", "10000000\n");
    EXPECT_EQ(load.SampleCpu(), 75);
    EXPECT_EQ(load.SampleNetwork(2000), 20);
}

} // namespace
