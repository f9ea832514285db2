#include "MonitorUI/UI/EventInfoView/Private/QIvsPicRuleDrawer.h"
#include "api/alarm/IvsPictureFile.h"

#include <QPainter>
#include <QTemporaryFile>
#include <gtest/gtest.h>

using namespace MonitorUI;
using AlarmLogical::IvsPictureFile::Pack;

namespace {

/// The length of the JPEG part that is found, or -1.
int Decode(const std::string& strContent)
{
    QTemporaryFile file;
    file.open();
    file.write(strContent.data(), qint64(strContent.size()));
    file.flush();
    QIvsPicRuleDrawer drawer;
    return drawer.DecodeIvsPic(file.fileName()) ? drawer.GetJpegData().size() : -1;
}

} // namespace

TEST(IvsPicture, OnlyAFileWhoseTrailerFitsItsSizeIsRead)
{
    const std::string strTwelve(12, 'x');
    EXPECT_EQ(Decode(Pack(strTwelve, {})), 12);
    EXPECT_EQ(Decode(Pack("ab\xFF\xD9" + strTwelve, {})), 4);
    EXPECT_EQ(Decode(Pack("\xFF\xFF\xD9" + strTwelve, {})), 15);

    EXPECT_EQ(Decode(Pack(std::string(11, 'x'), {})), -1);
    EXPECT_EQ(Decode('x' + Pack(strTwelve, {})), -1);
    EXPECT_EQ(Decode(std::string(4000, '9')), -1);
    EXPECT_EQ(Decode("00000012"), -1);
}

TEST(IvsPicture, TheArrowOfAnAreaRulePointsInOrOut)
{
    const auto hasHeadBelow = [](int nDirection, const QPolygonF& area) {
        QImage image(100, 100, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        QIvsPicRuleDrawer().DrawLineRuleArrows(&painter, {10, 50}, {90, 50}, nDirection, area, image.rect());
        return image.pixelColor(55, 60) == Qt::black;
    };
    const QPolygonF above(QRectF(0, 0, 100, 50));
    const QPolygonF below(QRectF(0, 50, 100, 50));
    EXPECT_TRUE(hasHeadBelow(QIvsPicRuleDrawer::Forward, below));
    EXPECT_FALSE(hasHeadBelow(QIvsPicRuleDrawer::Forward, above));
    EXPECT_TRUE(hasHeadBelow(QIvsPicRuleDrawer::Backward, above));
    EXPECT_TRUE(hasHeadBelow(QIvsPicRuleDrawer::BothWays, above));
    EXPECT_FALSE(hasHeadBelow(3, below));
}
