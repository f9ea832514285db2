/*
 * Checks that pictures are refused by the size their header claims, whether read from a file or
 * from memory.
 */
#include "base/Picture.h"
#include "support/OutsidePictures.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(Picture, AHeaderThatClaimsMoreThanACameraTakesIsNotDecoded)
{
    EXPECT_TRUE(Common::IsCameraSize({8192, 8192}));
    EXPECT_FALSE(Common::IsCameraSize({8193, 8192}));
    EXPECT_FALSE(Common::IsCameraSize({65535, 65535}));
    EXPECT_FALSE(Common::IsCameraSize({}));

    QTemporaryDir folder;
    const struct
    {
        const char* szName;
        QByteArray contents;
        int iWidthRead; ///< 0 for none
    } cases[] = {
        {"small.jpg", OutsidePictures::JpegClaiming({16, 16}), 16},
        {"wide.jpg", OutsidePictures::JpegClaiming({65000, 1100}), 0},
        {"huge.jpg", OutsidePictures::HugeJpeg(), 0},
        {"huge.png", OutsidePictures::HugeJpeg(), 0},
        {"noise.jpg", QByteArray(300, '\x5a'), 0},
        {"empty.jpg", {}, 0},
    };
    // A refused picture is a null image of width 0. The wide case claims 65000 x 1100, or 71.5
    // million pixels, against 67.1 million for 8192 x 8192. The file huge.png holds JPEG data, so
    // its suffix must not get it past the check.
    for (const auto& test : cases) {
        const QString strPath = folder.filePath(test.szName);
        ASSERT_TRUE(OutsidePictures::Write(strPath, test.contents));
        EXPECT_EQ(Common::ReadPicture(strPath).width(), test.iWidthRead) << test.szName;
        // Naming the format must not change the outcome.
        EXPECT_EQ(Common::ReadPicture(strPath, "JPG").width(), test.iWidthRead) << test.szName;
        EXPECT_EQ(Common::ReadPictureData(test.contents).width(), test.iWidthRead) << test.szName;
    }
    EXPECT_TRUE(Common::ReadPicture(folder.filePath("missing.jpg")).isNull());
    EXPECT_TRUE(Common::ReadPicture({}).isNull());
}
